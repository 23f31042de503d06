// Test controls of the face libraries.
#include "svc_test_control.h"

#include "control_core.h"
#include "face/face_history.h"
#include "face/face_live.h"
#include "face/face_painter.h"
#include "face/face_rows.h"
#include "core/store_transaction.h"

#include <QDateTime>
#include <QDir>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

// Inserts n generated members into the library in one transaction and returns how far the loop
// counted. Members alternate gender and have birthdays cycling through days 1 to 28.
int SeedFaceMembers(long long libId, int n)
{
    // Eight photos, seeded 500 to 507, are drawn once and reused, so any n costs only eight
    // drawings.
    QByteArray photos[8];
    for (int i = 0; i < 8; ++i)
        photos[i] = DrawFaceJpeg(500 + unsigned(i));
    int added = 0;
    WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        for (int i = 0; i < n; ++i) {
            CFaceInfo m;
            m.strName = "Member " + std::to_string(i + 1);
            m.nGender = i % 2;
            m.strBirth = "1990/1/" + std::to_string(1 + i % 28);
            // The id number joins the library id and the member's position, e.g. SEED3-12 for the
            // twelfth member of library 3.
            m.strIdNo = "SEED" + std::to_string(libId) + "-" + std::to_string(i + 1);
            m.strLibPicName = "seed.jpg";
            m.byLibPic = photos[i % 8];
            // Property 1 holds the member's zero-based index as text.
            m.mapCustomProperty[1] = std::to_string(i);
            if (!InsertFaceMember(q, libId, m))
                return false;
            ++added;
        }
        return true;
    });
    return added;
}

// Creates a library named "Fixture 17" of the given type holding 17 members with varied data.
// Returns its id, or -1 if any insert fails.
long long AddFixtureFaceLibrary(int type)
{
    long long libId = -1;
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        if (!RunStatement(
                q,
                QStringLiteral("INSERT INTO face_lib(type, name) VALUES(?, 'Fixture 17')"),
                {type}))
            return false;
        // The library's id is taken from the insert, so the member rows below can refer to it.
        libId = q.lastInsertId().toLongLong();
        for (int i = 0; i < 17; ++i) {
            CFaceInfo m;
            // Only the first member has a non-ASCII name; the others are "Person 2" to "Person
            // 17".
            m.strName = i == 0 ? "张三" : "Person " + std::to_string(i + 1);
            m.nGender = i % 2;
            m.strBirth = "1985/2/" + std::to_string(1 + i);
            m.strCountry = "China";
            m.strProvince = "Beijing";
            m.strCity = "Haidian";
            m.nIdType = i % 4;
            m.strIdNo = "ID" + std::to_string(100 + i);
            m.strLibPicName = "p" + std::to_string(i) + ".jpg";
            // Member 7 gets bytes that are not an image, member 6 gets no picture at all, and the
            // rest get a 100x120 drawn face seeded 700 plus the index.
            if (i == 7)
                m.byLibPic = QByteArrayLiteral("no picture");
            else if (i != 6)
                m.byLibPic = DrawFaceJpeg(700 + unsigned(i), QSize(100, 120));
            // Properties 1, 3 and 4 are set on every member except indexes 2, 5, 8, 11 and 14.
            if (i % 3 != 2) {
                m.mapCustomProperty[1] = "A" + std::to_string(i);
                m.mapCustomProperty[3] = "C" + std::to_string(i);
                m.mapCustomProperty[4] = "D" + std::to_string(i);
            }
            if (!InsertFaceMember(q, libId, m))
                return false;
        }
        return true;
    });
    return rc == 0 ? libId : -1;
}

// Inserts the task and its channel links in one transaction. On success it writes the new id back
// into task, raises the task-changed event and returns the id; otherwise it returns -1 and leaves
// task unchanged.
long long AddFaceTask(CFaceTaskInfo& task)
{
    long long id = -1;
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        if (!RunStatement(
                q,
                QStringLiteral("INSERT INTO face_task(status, lib_id, lib_type, name, remark,"
                               " threshold, begin_time, end_time) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                {task.nStatus,
                 task.nLibId,
                 int(task.nLibType),
                 QString::fromStdString(task.strName),
                 QString::fromStdString(task.strRemark),
                 task.nThreshold,
                 task.nBeginTime,
                 task.nEndTime}))
            return false;
        id = q.lastInsertId().toLongLong();
        // A repeated channel id is skipped by INSERT OR IGNORE instead of failing the task.
        for (long long chn : task.listChnId) {
            if (!RunStatement(
                    q,
                    QStringLiteral(
                        "INSERT OR IGNORE INTO face_task_chn(task_id, chn_id) VALUES(?, ?)"),
                    {id, chn}))
                return false;
        }
        return true;
    });
    if (rc)
        return -1;
    task.nId = id;
    RaiseFaceTaskChanged(core().dispatcher());
    return id;
}

// Channel links are deleted before the task itself. The result is true even for an unknown id,
// because both deletes succeed with no rows.
bool RemoveFaceTask(long long taskId)
{
    const int rc = WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        return RunStatement(
                   q, QStringLiteral("DELETE FROM face_task_chn WHERE task_id = ?"), {taskId}) &&
               RunStatement(q, QStringLiteral("DELETE FROM face_task WHERE id = ?"), {taskId});
    });
    if (rc)
        return false;
    RaiseFaceTaskChanged(core().dispatcher());
    return true;
}

QString FaceLibraryFolder(long long libId)
{
    return FaceLibraryDir(libId);
}

// True when the library's folder holds any file named after the member id, with any extension,
// e.g. 42.jpg for member 42.
bool FacePhotoExists(long long libId, long long memberId)
{
    const QStringList files =
        QDir(FaceLibraryDir(libId)).entryList({QStringLiteral("%1.*").arg(memberId)}, QDir::Files);
    return !files.isEmpty();
}

// The calls from here on forward to the core's live face component.
long long RaiseFaceCapture(long long channel, int time, long long memberId)
{
    return core().faceLive().capture(channel, time, memberId);
}

long long StoreFaceRecord(const CFaceAlarmLogInfo& record, int recordType)
{
    return core().faceLive().storeRecord(record, recordType);
}

// Seeds capture and alarm history in one transaction, stamped relative to the current time.
// Returns true only on commit.
bool SeedFaceRecords(int captures, int alarms)
{
    return WriteInTransaction(core().store(), [&](QSqlQuery& q) {
               return SeedFaceHistory(q, captures, alarms, QDateTime::currentSecsSinceEpoch());
           })
           == 0;
}

// A static check that needs no core instance.
bool FaceCaptureDue(long long channel, long long second, bool subscribed)
{
    return FaceLive::CaptureDue(channel, second, subscribed);
}

void RunFaceDetection(long long second)
{
    core().faceLive().tick(second);
}

int FacePhotoSimilarity(long long memberId, long long otherId)
{
    return core().faceLive().photoSimilarity(memberId, otherId);
}

int FaceCaptureSimilarity(long long memberId, unsigned seed, long long photoOf)
{
    return core().faceLive().captureSimilarity(memberId, seed, photoOf);
}

// Hands the given time to the live component as now.
void PruneFaceRecords(long long now)
{
    core().faceLive().prune(now);
}

} // namespace SvcTest
