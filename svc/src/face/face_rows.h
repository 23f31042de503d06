#pragma once

#include "face_records.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>

#include <list>
#include <string>
#include <vector>

class QSqlDatabase;
class QSqlQuery;

namespace omnilo::svc {

class Dispatcher;

// The columns of a member as ReadFaceMember reads them, of table face_member.
extern const char kFaceMemberColumns[];
// The member of a row of kFaceMemberColumns, with its photo read from its file.
CFaceInfo ReadFaceMember(const QSqlQuery& q);

// The folder of a library's photos, <data>/Face/Library/<library>/.
QString FaceLibraryDir(long long libId);
// The photo's file: <library folder><member>.<format>.
QString FacePhotoPath(long long libId, long long memberId, const QString& format);
// The format a photo is stored under: its image format read from the bytes ("jpg", "png",
// ...), "dat" for bytes that are no image, empty for none.
QString FacePhotoFormat(const QByteArray& bytes);
// The same for the format a QImageReader named.
QString FacePhotoFormatNamed(const QByteArray& imageFormat);
// Writes the photo's file; false when it cannot be written.
bool WriteFacePhoto(long long libId,
                    long long memberId,
                    const QByteArray& bytes,
                    const QString& format);
void RemoveFacePhoto(long long libId, long long memberId, const QString& format);
void RemoveFaceLibraryDir(long long libId);

// 0 when every text of the member fits kFaceMemberTextMax characters and holds no NUL, else
// SVC_ERR_INVALID_PARAM: the same for a member typed or imported.
int CheckFaceMemberTexts(const CFaceInfo& member);
// Whether a library name holds 1 to kFaceLibNameMax characters.
bool FaceLibNameFits(const std::string& name);

// Adds a member with its photo file (when it has one) and writes its new id into it.
bool InsertFaceMember(QSqlQuery& q, long long libId, CFaceInfo& member);
// The statement that adds one member row, and its values for a member whose photo is
// stored under the format (see FacePhotoFormat).
extern const char kInsertFaceMemberSql[];
QVariantList FaceMemberRowValues(long long libId, const CFaceInfo& member, const QString& format);

// The face library events: 79 to groups 19 and 21, 80 and 81 to group 19,
// 82 to group 21.
void RaiseFaceLibChanged(Dispatcher& dispatcher, long long libId, long long kind);
void RaiseFacePropertyChanged(Dispatcher& dispatcher);
void RaiseFaceMembersChanged(Dispatcher& dispatcher, const std::list<long long>& libIds);
void RaiseFaceTaskChanged(Dispatcher& dispatcher);

// The demo site's stored face history.
constexpr int kDemoFaceCaptures = 2000;
constexpr int kDemoFaceAlarms = 600;

// The demo site's libraries, members, attributes, a monitoring task and the history; the fixture's five
// attributes. Both start from an empty photo folder.
bool SeedDemoFaces(QSqlDatabase& db);
bool SeedFixtureFaces(QSqlDatabase& db);

} // namespace omnilo::svc
