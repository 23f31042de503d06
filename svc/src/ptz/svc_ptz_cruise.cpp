// Presets, patrol routes, the recorded track and the guard of the PTZ cameras: stored in the
// store, run by the PTZ simulation.
#include "service_manager.h"

#include "core/op_args.h"
#include "ptz/ptz_rows.h"
#include "site/ptz_sim.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Shown in the patrol list as the name of the recorded track, which takes number 0 ahead of the
// numbered routes.
const char kRecordedPatrolName[] = "Recorded Patrol";

// Route numbers run to 15, to 4 on the small cloud cameras.
int maxCruiseNumber(Store& store, CHN_ID channel)
{
    // Stays 0 when the device has no row, which gives the limit of 15.
    int type = 0;
    SelectRows(store, QStringLiteral("SELECT dev_type FROM device WHERE id = ?"),
               {DevIdOfChannel(channel)}, [&](const QSqlQuery& q) { type = q.value(0).toInt(); });
    return type == 36865 || type == 36871 ? 4 : 15;
}

// Returns 0 or SVC_ERR_INVALID_PARAM at the first failed rule. The number must be within the
// camera's limit, the route must have 2 to 32 points, and each point needs a dwell of 5 to 1800
// and a preset of 1 to 255, the range doPtzSetPreset accepts. A route with one valid point still
// fails the count.
int checkCruise(Store& store, CHN_ID channel, const CCruiseBean& cruise)
{
    if (cruise.m_nId < 1 || cruise.m_nId > maxCruiseNumber(store, channel))
        return SVC_ERR_INVALID_PARAM;
    if (cruise.m_tracks.size() < 2 || cruise.m_tracks.size() > 32)
        return SVC_ERR_INVALID_PARAM;
    for (const CTrackBean& t : cruise.m_tracks)
        if (t.m_nDwell < 5 || t.m_nDwell > 1800 || t.m_nPresetNo < 1 || t.m_nPresetNo > 255)
            return SVC_ERR_INVALID_PARAM;
    return 0;
}

// Only a returned row sets found, so a failed query reads as no route.
bool cruiseExists(Store& store, CHN_ID channel, int number)
{
    bool found = false;
    SelectRows(store, QStringLiteral("SELECT 1 FROM ptz_cruise WHERE chn_id = ? AND no = ?"),
               {channel, number}, [&](const QSqlQuery&) { found = true; });
    return found;
}

// Rewrites the route inside one WriteInTransaction call. Points get order_no 0, 1, 2 and so on in
// list order, the order PtzGetCruise and doPtzStartCruise sort by. The first failing statement
// ends the lambda with false.
int writeCruise(Store& store, CHN_ID channel, const CCruiseBean& cruise)
{
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        // Old points are deleted before the new ones are written. For example, a route cut from 5
        // points to 3 keeps only the 3 new ones.
        if (!RunStatement(q, QStringLiteral("DELETE FROM ptz_cruise_point WHERE chn_id = ? AND cruise_no = ?"),
                          {channel, cruise.m_nId})
            || !RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_cruise(chn_id, no, name) VALUES(?, ?, ?)"),
                             {channel, cruise.m_nId, QString::fromUtf8(cruise.m_strName.c_str())}))
            return false;
        int order = 0;
        for (const CTrackBean& t : cruise.m_tracks)
            if (!RunStatement(q, QStringLiteral("INSERT INTO ptz_cruise_point(chn_id, cruise_no, order_no,"
                                                " preset, dwell, speed) VALUES(?, ?, ?, ?, ?, ?)"),
                              {channel, cruise.m_nId, order++, t.m_nPresetNo, t.m_nDwell, t.m_nSpeed}))
                return false;
        return true;
    });
}

// The track's motions as "start,pan,tilt,zoom" joined by ";".
QString trackMovesText(const PtzTrackPath& track)
{
    // A move starting at 1500 with rates 0.5, 0 and 0 gives "1500,0.5,0,0"; two moves give two
    // such groups joined by ";". readTrack splits this text back into moves.
    QStringList parts;
    for (const PtzMove& m : track.moves)
        parts << QStringLiteral("%1,%2,%3,%4").arg(m.startMs).arg(m.panRate).arg(m.tiltRate).arg(m.zoomRate);
    // A track without motions is an empty text, not a null one.
    return parts.isEmpty() ? QStringLiteral("") : parts.join(QLatin1Char(';'));
}

// Returns whether the channel has a track row, so a failed query also reads as no track. Moves are
// appended to those already in track.
bool readTrack(Store& store, CHN_ID channel, PtzTrackPath& track)
{
    bool found = false;
    SelectRows(store, QStringLiteral("SELECT pan, tilt, zoom, length_ms, moves FROM ptz_track WHERE chn_id = ?"),
               {channel}, [&](const QSqlQuery& q) {
                   found = true;
                   track.start = {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
                   track.lengthMs = q.value(3).toLongLong();
                   // An entry without exactly four fields, such as "1500,0.5,0", is skipped.
                   // SkipEmptyParts makes the empty text of a track without motions give no moves.
                   for (const QString& part : q.value(4).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                       const QStringList f = part.split(QLatin1Char(','));
                       if (f.size() == 4)
                           track.moves.push_back({f[0].toLongLong(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
                   }
               });
    return found;
}

// The recorded-track calls need a camera that records tracks.
int checkTrackCamera(Store& store, CHN_ID channel)
{
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    // A channel without a row leaves support at 0 and gives SVC_ERR_NOT_SUPPORTED. Only a failed
    // query gives SVC_ERR_DB_OPERATE.
    int support = 0;
    if (!SelectRows(store, QStringLiteral("SELECT track_support FROM channel WHERE id = ?"), {channel},
                    [&](const QSqlQuery& q) { support = q.value(0).toInt(); }))
        return SVC_ERR_DB_OPERATE;
    return support ? 0 : SVC_ERR_NOT_SUPPORTED;
}

// Stops the patrol numbered `number` when it is the one running; raises 75 then.
void stopRunningPatrol(SvcCore& core, CHN_ID channel, int number)
{
    // Number 0 stands for the recorded track, matching how PtzGetCruiseList lists it and what the
    // track calls pass. The event is raised only when stopPatrol returns true.
    const CCruiseStatus s = core.ptz().status(channel);
    if (s.m_nRunning && s.m_nCruiseNo == number && core.ptz().stopPatrol(channel))
        RaisePtzEvent(core, EVT_PTZ_CRUISE, channel);
}

} // namespace

// Checks run as right, range, then camera. A caller without the right therefore gets the rights
// error even for a speed outside 1 to 9.
int CServiceManager::PtzSetSpeed(CHN_ID channel, int speed)
{
    SVC_ENTER("PtzSetSpeed", channel, speed);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if (speed < 1 || speed > 9)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("UPDATE channel SET ptz_speed = ? WHERE id = ?"), {speed, channel});
    });
}

// Stores the camera's current pose from the simulation, not a pose given by the caller. Reusing a
// number overwrites that preset's name and pose. The pose is read before the transaction starts.
int CServiceManager::doPtzSetPreset(CHN_ID channel, const CResourceBean& preset)
{
    SVC_ENTER("PtzSetPreset", channel, preset.m_nNo, preset.m_strName);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if (preset.m_nNo < 1 || preset.m_nNo > 255)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    const PtzPose pose = m_core->ptz().pose(channel);
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_preset(chn_id, no, name, pan, tilt, zoom)"
                                              " VALUES(?, ?, ?, ?, ?, ?)"),
                            {channel, preset.m_nNo, QString::fromUtf8(preset.m_strName.c_str()), pose.pan,
                             pose.tilt, pose.zoom});
    });
}

// Returns SVC_ERR_NOT_FOUND when no preset had this number. Route points that name the deleted
// preset stay stored, and doPtzStartCruise passes over them.
int CServiceManager::doPtzDelPreset(CHN_ID channel, int preset)
{
    SVC_ENTER("PtzDelPreset", channel, preset);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    return InTransaction(store, [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM ptz_preset WHERE chn_id = ? AND no = ?"), {channel, preset}))
            return int(SVC_ERR_DB_OPERATE);
        return q.numRowsAffected() > 0 ? 0 : int(SVC_ERR_NOT_FOUND);
    });
}

// cruises is cleared first, so after an error it holds only the entries read so far. The recorded
// track comes first, as number 0 with the fixed name, when a track row exists. Routes follow in
// number order. No entry carries points; PtzGetCruise supplies them.
int CServiceManager::PtzGetCruiseList(CHN_ID channel, std::list<CCruiseBean>& cruises)
{
    SVC_ENTER("PtzGetCruiseList", channel);
    cruises.clear();
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    PtzTrackPath track;
    if (readTrack(store, channel, track))
        cruises.push_back({0, kRecordedPatrolName, {}});
    const bool ok = SelectRows(store, QStringLiteral("SELECT no, name FROM ptz_cruise WHERE chn_id = ? ORDER BY no"),
                               {channel}, [&](const QSqlQuery& q) {
                                   cruises.push_back({q.value(0).toInt(), q.value(1).toString().toUtf8().toStdString(), {}});
                               });
    return ok ? 0 : SVC_ERR_DB_OPERATE;
}

// Name and points are read into locals, and cruise is assigned only when both queries succeed and
// the route row exists. On any error cruise keeps what the caller passed. The point query runs
// only when the name query succeeded.
int CServiceManager::PtzGetCruise(CHN_ID channel, CCruiseBean& cruise)
{
    SVC_ENTER("PtzGetCruise", channel, cruise.m_nId);
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    bool found = false;
    std::string name;
    std::list<CTrackBean> tracks;
    const bool ok =
        SelectRows(store, QStringLiteral("SELECT name FROM ptz_cruise WHERE chn_id = ? AND no = ?"),
                   {channel, cruise.m_nId}, [&](const QSqlQuery& q) {
                       found = true;
                       name = q.value(0).toString().toUtf8().toStdString();
                   })
        && SelectRows(store, QStringLiteral("SELECT order_no, dwell, speed, preset FROM ptz_cruise_point"
                                            " WHERE chn_id = ? AND cruise_no = ? ORDER BY order_no"),
                      {channel, cruise.m_nId}, [&](const QSqlQuery& q) {
                          tracks.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                                            q.value(3).toInt(), 0});
                      });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_CRUISE_NOT_EXIST;
    cruise.m_strName = name;
    cruise.m_tracks = tracks;
    return 0;
}

// Validation runs before the lock. The existence check and the write then run under one hold of
// the store mutex, so a number cannot be taken between them by another holder of that mutex. A
// taken number gives SVC_ERR_NAME_IN_USE instead of replacing the route.
int CServiceManager::doPtzAddCruise(CHN_ID channel, CCruiseBean& cruise)
{
    SVC_ENTER("PtzAddCruise", channel, cruise.m_nId, cruise.m_strName, int(cruise.m_tracks.size()));
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    if (const int rc = checkCruise(store, channel, cruise))
        return rc;
    QMutexLocker lock(&store.mutex());
    if (cruiseExists(store, channel, cruise.m_nId))
        return SVC_ERR_NAME_IN_USE;
    return writeCruise(store, channel, cruise);
}

// Unlike the add, existence is checked before validation. An unknown number therefore gives
// SVC_ERR_CRUISE_NOT_EXIST even when the route is also invalid.
int CServiceManager::doPtzModifyCruise(CHN_ID channel, CCruiseBean& cruise)
{
    SVC_ENTER("PtzModifyCruise", channel, cruise.m_nId, cruise.m_strName, int(cruise.m_tracks.size()));
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    QMutexLocker lock(&store.mutex());
    if (!cruiseExists(store, channel, cruise.m_nId))
        return SVC_ERR_CRUISE_NOT_EXIST;
    if (const int rc = checkCruise(store, channel, cruise))
        return rc;
    return writeCruise(store, channel, cruise);
}

// The route row is deleted first. When nothing was deleted, the call returns
// SVC_ERR_CRUISE_NOT_EXIST before the points are touched.
int CServiceManager::doPtzDelCruise(CHN_ID channel, int cruise)
{
    SVC_ENTER("PtzDelCruise", channel, cruise);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM ptz_cruise WHERE chn_id = ? AND no = ?"), {channel, cruise}))
            return int(SVC_ERR_DB_OPERATE);
        if (q.numRowsAffected() == 0)
            return int(SVC_ERR_CRUISE_NOT_EXIST);
        return RunStatement(q, QStringLiteral("DELETE FROM ptz_cruise_point WHERE chn_id = ? AND cruise_no = ?"),
                            {channel, cruise})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
    // Number 0 is skipped, so deleting a route never stops the recorded track, which
    // stopRunningPatrol also knows as number 0.
    if (rc == 0 && cruise != 0)
        stopRunningPatrol(*m_core, channel, cruise);
    return rc;
}

// The join gives each stop the pose stored with its preset, in order_no order. A dwell below 5 is
// raised to 5, so a stored 3 becomes 5. When every point's preset is gone, no stops remain and the
// call returns SVC_ERR_PRESET_NOT_EXIST without starting anything.
int CServiceManager::doPtzStartCruise(CHN_ID channel, int cruise)
{
    SVC_ENTER("PtzStartCruise", channel, cruise);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    if (!cruiseExists(store, channel, cruise))
        return SVC_ERR_CRUISE_NOT_EXIST;
    // Points whose preset was deleted are passed over.
    std::vector<PtzRouteStop> stops;
    if (!SelectRows(store, QStringLiteral("SELECT p.pan, p.tilt, p.zoom, c.dwell FROM ptz_cruise_point c"
                                          " JOIN ptz_preset p ON p.chn_id = c.chn_id AND p.no = c.preset"
                                          " WHERE c.chn_id = ? AND c.cruise_no = ? ORDER BY c.order_no"),
                    {channel, cruise}, [&](const QSqlQuery& q) {
                        stops.push_back({{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()},
                                         qMax(5, q.value(3).toInt())});
                    }))
        return SVC_ERR_DB_OPERATE;
    if (stops.empty())
        return SVC_ERR_PRESET_NOT_EXIST;
    m_core->ptz().startRoute(channel, cruise, std::move(stops));
    RaisePtzEvent(*m_core, EVT_PTZ_CRUISE, channel);
    return 0;
}

// Acts only when the running patrol has this number. Otherwise it does nothing and still returns
// 0.
int CServiceManager::doPtzStopCruise(CHN_ID channel, int cruise)
{
    SVC_ENTER("PtzStopCruise", channel, cruise);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if (const int rc = CheckPtzCamera(m_core->store(), channel))
        return rc;
    stopRunningPatrol(*m_core, channel, cruise);
    return 0;
}

// Any running patrol is stopped, and its event raised, before recording starts. Listeners
// therefore see the patrol end before the recording event.
int CServiceManager::doPtzRecordCruiseTrackRec(CHN_ID channel, CTrackCruiseBean& track)
{
    SVC_ENTER("PtzRecordCruiseTrackRec", channel, track.m_nId);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if (const int rc = checkTrackCamera(m_core->store(), channel))
        return rc;
    if (m_core->ptz().stopPatrol(channel))
        RaisePtzEvent(*m_core, EVT_PTZ_CRUISE, channel);
    m_core->ptz().startRecording(channel);
    RaisePtzEvent(*m_core, EVT_PTZ_TRACK_RECORD, channel);
    return 0;
}

// When stopRecording returns false, the call gives SVC_ERR_FAILED and stores nothing. The
// recording event is raised before the write, so it fires even if the write fails. Each channel
// keeps one track row, and a new track replaces the old one.
int CServiceManager::doPtzRecordCruiseTrackRecStop(CHN_ID channel, CTrackCruiseBean& track)
{
    SVC_ENTER("PtzRecordCruiseTrackRecStop", channel, track.m_nId);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = checkTrackCamera(store, channel))
        return rc;
    PtzTrackPath path;
    if (!m_core->ptz().stopRecording(channel, path))
        return SVC_ERR_FAILED;
    RaisePtzEvent(*m_core, EVT_PTZ_TRACK_RECORD, channel);
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_track(chn_id, pan, tilt, zoom, length_ms,"
                                              " moves) VALUES(?, ?, ?, ?, ?, ?)"),
                            {channel, path.start.pan, path.start.tilt, path.start.zoom, path.lengthMs,
                             trackMovesText(path)});
    });
}

// Plays the stored track and raises the same patrol event as doPtzStartCruise. With no stored
// track it returns SVC_ERR_NOT_FOUND.
int CServiceManager::doPtzRecordCruiseTrackStart(CHN_ID channel, CTrackCruiseBean& track)
{
    SVC_ENTER("PtzRecordCruiseTrackStart", channel, track.m_nId);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = checkTrackCamera(store, channel))
        return rc;
    PtzTrackPath path;
    if (!readTrack(store, channel, path))
        return SVC_ERR_NOT_FOUND;
    m_core->ptz().startTrack(channel, path);
    RaisePtzEvent(*m_core, EVT_PTZ_CRUISE, channel);
    return 0;
}

// Stops only a running patrol numbered 0, which is the track's number. A running route keeps
// going.
int CServiceManager::doPtzRecordCruiseTrackStop(CHN_ID channel, CTrackCruiseBean& track)
{
    SVC_ENTER("PtzRecordCruiseTrackStop", channel, track.m_nId);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if (const int rc = checkTrackCamera(m_core->store(), channel))
        return rc;
    stopRunningPatrol(*m_core, channel, 0);
    return 0;
}

// Track playback is stopped only after its row has been deleted successfully.
int CServiceManager::doPtzRecordCruiseTrackDel(CHN_ID channel, CTrackCruiseBean& track)
{
    SVC_ENTER("PtzRecordCruiseTrackDel", channel, track.m_nId);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    Store& store = m_core->store();
    if (const int rc = checkTrackCamera(store, channel))
        return rc;
    const int rc = InTransaction(store, [&](QSqlQuery& q) {
        if (!RunStatement(q, QStringLiteral("DELETE FROM ptz_track WHERE chn_id = ?"), {channel}))
            return int(SVC_ERR_DB_OPERATE);
        return q.numRowsAffected() > 0 ? 0 : int(SVC_ERR_NOT_FOUND);
    });
    if (rc == 0)
        stopRunningPatrol(*m_core, channel, 0);
    return rc;
}

// Needs only a PTZ camera, with no right check. UpdateCruiseStatus returns the same status but
// requires kPtzRight.
int CServiceManager::GetCruiseStatus(CHN_ID channel, CCruiseStatus& status)
{
    SVC_ENTER("GetCruiseStatus", channel);
    if (const int rc = CheckPtzCamera(m_core->store(), channel))
        return rc;
    status = m_core->ptz().status(channel);
    return 0;
}

int CServiceManager::UpdateCruiseStatus(CHN_ID channel, CCruiseStatus& status)
{
    SVC_ENTER("UpdateCruiseStatus", channel);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if (const int rc = CheckPtzCamera(m_core->store(), channel))
        return rc;
    status = m_core->ptz().status(channel);
    return 0;
}

// With no guard row, the default CWatchBean is returned with success. guard is assigned only when
// the query succeeds.
int CServiceManager::PtzGetGuard(CHN_ID channel, CWatchBean& guard)
{
    SVC_ENTER("PtzGetGuard", channel);
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    CWatchBean read;
    if (!SelectRows(store, QStringLiteral("SELECT enabled, mode, target, idle FROM ptz_guard WHERE chn_id = ?"),
                    {channel}, [&](const QSqlQuery& q) {
                        read = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
                    }))
        return SVC_ERR_DB_OPERATE;
    guard = read;
    return 0;
}

// enabled must be 0 or 1, mode 0 to 2, and idle 10 to 3600; target is stored unchecked. These
// checks run before the camera check.
int CServiceManager::doPtzSetGuard(CHN_ID channel, CWatchBean& guard)
{
    SVC_ENTER("PtzSetGuard", channel, guard.m_nEnable, guard.m_nMode, guard.m_nTarget, guard.m_nIdleTime);
    if (const int rc = m_core->requireChannelRight(kPtzRight, channel))
        return rc;
    if ((guard.m_nEnable != 0 && guard.m_nEnable != 1) || guard.m_nMode < 0 || guard.m_nMode > 2
        || guard.m_nIdleTime < 10 || guard.m_nIdleTime > 3600)
        return SVC_ERR_INVALID_PARAM;
    Store& store = m_core->store();
    if (const int rc = CheckPtzCamera(store, channel))
        return rc;
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_guard(chn_id, enabled, mode, target, idle)"
                                              " VALUES(?, ?, ?, ?, ?)"),
                            {channel, guard.m_nEnable, guard.m_nMode, guard.m_nTarget, guard.m_nIdleTime});
    });
}
