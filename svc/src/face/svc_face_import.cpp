// Members added one at a time from an import file: the photo check and the add itself.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "face/face_rows.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Large enough for any camera's picture; a larger one is not decoded at all.
constexpr qint64 kImportPhotoMaxPixels = 64LL * 1000 * 1000;

bool importPhotoUsable(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kImportPhotoMaxPixels)
        return false;
    const QImage image = reader.read();
    return !image.isNull() && image.width() >= kFacePhotoMinSide &&
           image.height() >= kFacePhotoMinSide;
}

QString importText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// The library's member count: read from the store once, then counted on by each import
// while no other change touches the members.
bool memberCount(QSqlQuery& q, Store& store, CountedRows& counted, long long libId, long long& n)
{
    if (counted.key == libId && counted.read.current(store)) {
        n = counted.count;
        return true;
    }
    if (!RunStatement(
            q, QStringLiteral("SELECT COUNT(*) FROM face_member WHERE lib_id = ?"), {libId}) ||
        !q.next())
        return false;
    n = q.value(0).toLongLong();
    counted.key = libId;
    counted.count = n;
    counted.read.taken(store);
    return true;
}

// The checks of the library and the member against what the store holds.
int importAllowed(QSqlQuery& q, SvcCore& core, long long libId, const CFaceInfo& member)
{
    if (!RunStatement(q, QStringLiteral("SELECT COUNT(*) FROM face_lib WHERE id = ?"), {libId}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    if (q.value(0).toLongLong() == 0)
        return SVC_ERR_NOT_FOUND;
    if (!RunStatement(
            q,
            QStringLiteral("SELECT COUNT(*) FROM face_member WHERE lib_id = ? AND id_no = ?"),
            {libId, importText(member.strIdNo)}) ||
        !q.next())
        return SVC_ERR_DB_OPERATE;
    if (q.value(0).toLongLong() > 0)
        return SVC_ERR_FACE_ID_NO_EXISTS;
    long long members = 0;
    if (!memberCount(q, core.store(), core.importedMembers(), libId, members))
        return SVC_ERR_DB_OPERATE;
    if (members >= kFaceMemberLimit)
        return SVC_ERR_FACE_MEMBER_LIMIT;
    return 0;
}

} // namespace

int CServiceManager::FaceProcessPic(CFaceInfo& member)
{
    SVC_ENTER("FaceProcessPic", member.strName, int(member.byLibPic.size()));
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    return importPhotoUsable(member.byLibPic) ? 0 : SVC_ERR_IMAGE_OPEN;
}

int CServiceManager::FaceImport(long long libId, CFaceInfo& member)
{
    SVC_ENTER("FaceImport", libId, member.strName, member.strIdNo);
    if (m_core->session().status != 1)
        return SVC_ERR_USER_OFFLINE;
    if (member.strIdNo.empty())
        return SVC_ERR_FACE_EMPTY_ID_NO;
    if (member.strName.empty())
        return SVC_ERR_INVALID_PARAM;
    if (const int refused = CheckFaceMemberTexts(member))
        return refused;
    if (!importPhotoUsable(member.byLibPic))
        return SVC_ERR_IMAGE_OPEN;
    const QString format = FacePhotoFormat(member.byLibPic);
    QString placed; // the photo's final file once renamed, removed again on a rollback
    long long newId = 0;
    Store& store = m_core->store();
    // Held across the commit, so that the count taken on below is the store's.
    QMutexLocker lock(&store.mutex());
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        if (const int refused = importAllowed(q, *m_core, libId, member))
            return refused;
        CFaceInfo row = member;
        row.byLibPic.clear(); // the photo goes to its file below, not through the row
        if (!InsertFaceMember(q, libId, row) ||
            !RunStatement(q,
                          QStringLiteral("UPDATE face_member SET pic_format = ? WHERE id = ?"),
                          {format, row.nId}))
            return int(SVC_ERR_DB_OPERATE);
        // Written aside and renamed last, so a failure or a crash leaves no half photo
        // under a member's name.
        const QString path = FacePhotoPath(libId, row.nId, format);
        const QString aside = path + QStringLiteral(".new");
        QFile::remove(path);
        if (!WriteFacePhoto(libId, row.nId, member.byLibPic, format + QStringLiteral(".new")) ||
            !QFile::rename(aside, path)) {
            QFile::remove(aside);
            return int(SVC_ERR_IO);
        }
        placed = path;
        newId = row.nId;
        return 0;
    });
    if (rc) {
        if (!placed.isEmpty())
            QFile::remove(placed);
        return rc;
    }
    CountedRows& counted = m_core->importedMembers();
    if (counted.key == libId) {
        ++counted.count;
        counted.read.taken(store);
    }
    lock.unlock();
    member.nId = newId;
    RaiseFaceMembersChanged(m_core->dispatcher(), {libId});
    return 0;
}
