// The network keyboard's numbers of cameras and video walls.
#include "service_manager.h"

#include "core/netkb_notice.h"
#include "core/op_args.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "netkb/netkb_rows.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// The device management right guards every change of the numbering.
constexpr int kNetKBRight = 28;

// True when the session status is anything but 1; the two read calls use this instead of a right
// check, so any logged-in session can list the numbering and any other session gets
// SVC_ERR_USER_OFFLINE.
bool netkbLoggedOut(SvcCore& core)
{
    return core.session().status != 1;
}

// The numbers of a table, for the lowest free one; false when the store fails.
bool netkbTakenNumbers(QSqlQuery& q, const QString& table, std::set<int>& taken)
{
    // Collects every keyboard_no already in the table into taken before any insert, so
    // TakeLowestFreeNumber can hand out numbers without asking the store again; the table name is
    // spliced into the SQL text, and callers pass only the literal names netkb_camera and
    // netkb_wall.
    if (!RunStatement(q, QStringLiteral("SELECT keyboard_no FROM %1").arg(table), {}))
        return false;
    while (q.next())
        taken.insert(q.value(0).toInt());
    return true;
}

// 1 when the query finds a row, 0 when not, -1 on failure.
int netkbRowExists(QSqlQuery& q, const QString& sql, const QVariantList& binds)
{
    // Only the presence of a first row matters; the selected column is never read.
    if (!RunStatement(q, sql, binds))
        return -1;
    return q.next() ? 1 : 0;
}

// Removes the entry of the number from the table: 0, 8 none, 1001 the store failed.
int netkbRemoveNumbered(Store& store, const QString& table, int keyboardNo)
{
    // Reads numRowsAffected to tell a missing number from a success, so removing an unused number
    // returns SVC_ERR_NOT_FOUND and its caller raises no update.
    return InTransaction(store, [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM %1 WHERE keyboard_no = ?").arg(table),
                          {keyboardNo}))
            return int(SVC_ERR_DB_OPERATE);
        return q.numRowsAffected() > 0 ? 0 : int(SVC_ERR_NOT_FOUND);
    });
}

} // namespace

int CServiceManager::NetKBGetCamera(std::list<CNetKBCameraInfo>& cameras)
{
    SVC_ENTER("NetKBGetCamera");
    if (netkbLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    // Any store failure in SelectNetKBCameras becomes SVC_ERR_DB_OPERATE; success is 0.
    return SelectNetKBCameras(m_core->store(), cameras) ? 0 : int(SVC_ERR_DB_OPERATE);
}

int CServiceManager::NetKBSetCamera(std::list<long long>& cameraIds)
{
    SVC_ENTER("NetKBSetCamera", cameraIds);
    if (const int rc = m_core->requireRight(kNetKBRight))
        return rc;
    // Counts the rows inserted, so a call whose ids are all already numbered, or an empty list,
    // succeeds without raising an update.
    int added = 0;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        std::set<int> taken;
        if (!netkbTakenNumbers(q, QStringLiteral("netkb_camera"), taken))
            return int(SVC_ERR_DB_OPERATE);
        // Each id must be a video channel (chn_type 0) in channel; the first id that is not stops
        // the whole call with SVC_ERR_CAMERA_NOT_EXIST, even after earlier ids were inserted in
        // this transaction.
        for (long long id : cameraIds) {
            const int video = netkbRowExists(
                q, QStringLiteral("SELECT 1 FROM channel WHERE id = ? AND chn_type = 0"), {id});
            if (video <= 0)
                return video < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_CAMERA_NOT_EXIST);
            const int numbered =
                netkbRowExists(q, QStringLiteral("SELECT 1 FROM netkb_camera WHERE chn_id = ?"), {id});
            if (numbered < 0)
                return int(SVC_ERR_DB_OPERATE);
            // An id that already has a number keeps it and is skipped, so calling twice with the
            // same ids adds nothing the second time.
            if (numbered)
                continue;
            // Numbers come from the in-memory taken set, filled at the start and grown by each
            // take: with 1, 2 and 4 taken, the next camera gets 3 and the one after gets 5; 0
            // means every number up to NETKB_CAMERA_NO_MAX is used.
            const int no = TakeLowestFreeNumber(taken, NETKB_CAMERA_NO_MAX);
            if (no == 0)
                return int(SVC_ERR_NETKB_CAMERA_NO);
            // New entries start with stream_type 0; NetKBModifyCamera can change it later.
            if (!RunStatement(q,
                              QStringLiteral("INSERT INTO netkb_camera(keyboard_no, stream_type,"
                                             " chn_id) VALUES(?, 0, ?)"),
                              {no, id}))
                return int(SVC_ERR_DB_OPERATE);
            ++added;
        }
        return 0;
    });
    // The update is raised only after the transaction returns 0 and at least one row was inserted.
    if (rc == 0 && added > 0)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_CAMERA);
    return rc;
}

int CServiceManager::NetKBModifyCamera(const CNetKBCameraInfo& camera)
{
    SVC_ENTER("NetKBModifyCamera", camera.keyboardNo, camera.streamType, camera.cameraId);
    if (const int rc = m_core->requireRight(kNetKBRight))
        return rc;
    // Stream type must be 0, 1 or 2 and the number must lie in 1..NETKB_CAMERA_NO_MAX; both are
    // checked before the store is touched.
    if (camera.streamType < 0 || camera.streamType > 2)
        return SVC_ERR_INVALID_PARAM;
    if (camera.keyboardNo < 1 || camera.keyboardNo > NETKB_CAMERA_NO_MAX)
        return SVC_ERR_NETKB_CAMERA_NO;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        // The entry is found by its camera id, not its number; a camera without an entry gives
        // SVC_ERR_NOT_FOUND.
        const int entry = netkbRowExists(
            q, QStringLiteral("SELECT 1 FROM netkb_camera WHERE chn_id = ?"), {camera.cameraId});
        if (entry <= 0)
            return entry < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        // The new number is refused when another camera holds it; the camera's own row is excluded
        // by chn_id <> ?, so resubmitting its current number just updates stream_type.
        const int taken = netkbRowExists(
            q, QStringLiteral("SELECT 1 FROM netkb_camera WHERE keyboard_no = ? AND chn_id <> ?"),
            {camera.keyboardNo, camera.cameraId});
        if (taken != 0)
            return taken < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NETKB_CAMERA_NO);
        return RunStatement(q,
                            QStringLiteral("UPDATE netkb_camera SET keyboard_no = ?,"
                                           " stream_type = ? WHERE chn_id = ?"),
                            {camera.keyboardNo, camera.streamType, camera.cameraId})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    // Any successful update raises the event, even when the row's values did not change.
    if (rc == 0)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_CAMERA);
    return rc;
}

int CServiceManager::NetKBRemoveCamera(int keyboardNo)
{
    SVC_ENTER("NetKBRemoveCamera", keyboardNo);
    if (const int rc = m_core->requireRight(kNetKBRight))
        return rc;
    // Cameras are removed by keyboard number, while they are modified by camera id.
    const int rc = netkbRemoveNumbered(m_core->store(), QStringLiteral("netkb_camera"), keyboardNo);
    if (rc == 0)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_CAMERA);
    return rc;
}

int CServiceManager::NetKBGetXWWall(std::list<CNetKBXWWallInfo>& walls)
{
    SVC_ENTER("NetKBGetXWWall");
    if (netkbLoggedOut(*m_core))
        return SVC_ERR_USER_OFFLINE;
    return SelectNetKBWalls(m_core->store(), walls) ? 0 : int(SVC_ERR_DB_OPERATE);
}

int CServiceManager::NetKBSetXWWall(std::list<long long>& wallIds)
{
    SVC_ENTER("NetKBSetXWWall", wallIds);
    if (const int rc = m_core->requireRight(kNetKBRight))
        return rc;
    int added = 0;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        std::set<int> taken;
        if (!netkbTakenNumbers(q, QStringLiteral("netkb_wall"), taken))
            return int(SVC_ERR_DB_OPERATE);
        // Same flow as NetKBSetCamera against video_wall and netkb_wall: an unknown wall id stops
        // the call with SVC_ERR_NOT_FOUND, an already numbered wall is skipped, and running out of
        // numbers up to NETKB_WALL_NO_MAX gives SVC_ERR_NETKB_DECODER_NO.
        for (long long id : wallIds) {
            const int wall =
                netkbRowExists(q, QStringLiteral("SELECT 1 FROM video_wall WHERE id = ?"), {id});
            if (wall <= 0)
                return wall < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
            const int numbered =
                netkbRowExists(q, QStringLiteral("SELECT 1 FROM netkb_wall WHERE wall_id = ?"), {id});
            if (numbered < 0)
                return int(SVC_ERR_DB_OPERATE);
            if (numbered)
                continue;
            const int no = TakeLowestFreeNumber(taken, NETKB_WALL_NO_MAX);
            if (no == 0)
                return int(SVC_ERR_NETKB_DECODER_NO);
            if (!RunStatement(
                    q,
                    QStringLiteral("INSERT INTO netkb_wall(keyboard_no, wall_id) VALUES(?, ?)"),
                    {no, id}))
                return int(SVC_ERR_DB_OPERATE);
            ++added;
        }
        return 0;
    });
    if (rc == 0 && added > 0)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_WALL);
    return rc;
}

int CServiceManager::NetKBModifyXWWall(const CNetKBXWWallInfo& wall)
{
    SVC_ENTER("NetKBModifyXWWall", wall.wallId, wall.keyboardNo);
    if (const int rc = m_core->requireRight(kNetKBRight))
        return rc;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        const int entry = netkbRowExists(
            q, QStringLiteral("SELECT 1 FROM netkb_wall WHERE wall_id = ?"), {wall.wallId});
        if (entry <= 0)
            return entry < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        // Unlike the camera path, the number's range is checked only after the entry is found, so
        // a missing wall reports SVC_ERR_NOT_FOUND even with an out-of-range number.
        if (wall.keyboardNo < 1 || wall.keyboardNo > NETKB_WALL_NO_MAX)
            return int(SVC_ERR_NETKB_DECODER_NO);
        // As for cameras, a number held by another wall is refused, while keeping the wall's own
        // number succeeds.
        const int taken = netkbRowExists(
            q, QStringLiteral("SELECT 1 FROM netkb_wall WHERE keyboard_no = ? AND wall_id <> ?"),
            {wall.keyboardNo, wall.wallId});
        if (taken != 0)
            return taken < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NETKB_DECODER_NO);
        return RunStatement(q,
                            QStringLiteral("UPDATE netkb_wall SET keyboard_no = ? WHERE wall_id = ?"),
                            {wall.keyboardNo, wall.wallId})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    if (rc == 0)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_WALL);
    return rc;
}

int CServiceManager::NetKBRemoveXWWall(int keyboardNo)
{
    SVC_ENTER("NetKBRemoveXWWall", keyboardNo);
    if (const int rc = m_core->requireRight(kNetKBRight))
        return rc;
    const int rc = netkbRemoveNumbered(m_core->store(), QStringLiteral("netkb_wall"), keyboardNo);
    if (rc == 0)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_WALL);
    return rc;
}

int CServiceManager::NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    SVC_ENTER("NetKBAttachDeviceUpdateEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    // Registers the observer on the dispatcher's TopicNetKB topic; a null pointer has already been
    // refused with SVC_ERR_INVALID_PARAM before the dispatcher is touched.
    AttachObserver(m_core->dispatcher(), Dispatcher::TopicNetKB, observer);
    return 0;
}

int CServiceManager::NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* observer)
{
    SVC_ENTER("NetKBDetachDeviceUpdateEvent");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    // Detaching goes straight to the dispatcher, where attaching uses the AttachObserver helper.
    m_core->dispatcher().detach(Dispatcher::TopicNetKB, observer);
    return 0;
}
