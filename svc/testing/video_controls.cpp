// Test controls of the stream engine and the sequences.
#include "svc_test_control.h"

#include "ptz/patrol_rows.h"
#include "ptz/ptz_rows.h"
#include "view/view_rows.h"
#include "service_manager.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "stream/stream_engine.h"
#include "core/svc_core.h"
#include "stream/ts_writer.h"
#include <QImage>

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace SvcTest {

namespace {
// Reaches the stream engine through the service manager's instance on each call, so every control
// below acts on the engine of the running library.
StreamEngine& engine()
{
    return CServiceManager::GetInstance()->core().streams();
}
} // namespace

void SetVideoClock(bool running)
{
    engine().setClockRunning(running);
}

void StepVideo(int n)
{
    engine().stepClock(n);
}

// The update runs under the store's mutex in its own scope, so the lock is released before the
// engine is told of the change.
bool SetChannelFlags(long long channelId, int capFlags)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    {
        QMutexLocker lock(&store.mutex());
        QSqlQuery q(store.db());
        q.prepare(QStringLiteral("UPDATE channel SET cap_flags = ? WHERE id = ?"));
        q.addBindValue(capFlags);
        q.addBindValue(channelId);
        // An unknown channel updates no row and counts as a failure; then the engine is not
        // notified and no event reaches the handles.
        if (!q.exec() || q.numRowsAffected() != 1)
            return false;
    }
    engine().channelChanged(channelId);
    return true;
}

void SetPlayCapability(N_HWND handle, unsigned int capability)
{
    engine().setCapabilityOverride(handle, capability);
}

void SetCpuUtilization(int rate)
{
    engine().setCpuRate(rate);
}

void SetCruiseState(long long channelId, int state)
{
    // Only running or not is kept: any nonzero state, for example 2, is stored as running.
    CServiceManager::GetInstance()->core().ptz().setRunning(channelId, state != 0);
}

void HoldPtzClock(bool hold)
{
    CServiceManager::GetInstance()->core().ptz().holdClock(hold);
}

void AdvancePtzClock(int ms)
{
    CServiceManager::GetInstance()->core().ptz().advanceClock(ms);
}

// Copies the PTZ component's pose for the channel into the three outputs and returns true for any
// channel id.
bool PtzPosition(long long channelId, double& pan, double& tilt, double& zoom)
{
    const PtzPose pose = CServiceManager::GetInstance()->core().ptz().pose(channelId);
    pan = pose.pan;
    tilt = pose.tilt;
    zoom = pose.zoom;
    return true;
}

bool SetStoredPtzSpeed(long long channelId, int speed)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    // WriteInTransaction returning 0 counts as success here; the speed is written as given, with
    // no range check.
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("UPDATE channel SET ptz_speed = ? WHERE id = ?"),
                            {speed, channelId});
    }) == 0;
}

bool SetStoredPtzGuard(long long channelId, const CWatchBean& guard)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        return RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_guard(chn_id, enabled, mode,"
                                              " target, idle) VALUES(?, ?, ?, ?, ?)"),
                            {channelId, guard.m_nEnable, guard.m_nMode, guard.m_nTarget,
                             guard.m_nIdleTime});
    }) == 0;
}

bool SetStoredPtzCruise(long long channelId, const CCruiseBean& cruise)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    return WriteInTransaction(store, [&](QSqlQuery& q) {
        // The cruise row comes first, then one row per track with its index as the order number;
        // any failed statement makes the function return false and the whole call fail.
        if (!RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_cruise(chn_id, no, name) VALUES(?, ?, ?)"),
                          {channelId, cruise.m_nId, QString::fromUtf8(cruise.m_strName.c_str())}))
            return false;
        for (const CTrackBean& t : cruise.m_tracks)
            if (!RunStatement(q, QStringLiteral("INSERT OR REPLACE INTO ptz_cruise_point(chn_id, cruise_no,"
                                                " order_no, preset, dwell, speed) VALUES(?, ?, ?, ?, ?, ?)"),
                              {channelId, cruise.m_nId, t.m_nIndex, t.m_nPresetNo, t.m_nDwell, t.m_nSpeed}))
                return false;
        return true;
    }) == 0;
}

void StopPtzPatrol(long long channelId)
{
    SvcCore& c = CServiceManager::GetInstance()->core();
    // The cruise event is raised only when the PTZ component reports that it stopped a patrol on
    // the channel.
    if (c.ptz().stopPatrol(channelId))
        RaisePtzEvent(c, EVT_PTZ_CRUISE, channelId);
}

void SetAreaZoomStatus(N_HWND handle, int state)
{
    engine().setAreaZoomStatus(handle, state);
}

void ClearPlayCapability(N_HWND handle)
{
    // Passing nullopt removes the handle's override, so the engine's own capability word applies
    // again.
    engine().setCapabilityOverride(handle, std::nullopt);
}

void SetStreamStatistics(N_HWND handle, const CStreamStatBean& statistics)
{
    engine().setStatisticsOverride(handle, statistics);
}

void ClearStreamStatistics(N_HWND handle)
{
    engine().setStatisticsOverride(handle, std::nullopt);
}

FrameStats VideoFrameStats()
{
    const FrameSlots::Stats s = engine().frameStats();
    // The engine's slot statistics are copied field by field, in the order FrameStats declares
    // them.
    return {s.due, s.rendered, s.shown, s.dropped, s.latenessMs};
}

void ResetFrameStats()
{
    engine().resetFrameStats();
}

bool SetPatrol(const CPatrolBean& patrol)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    // The sequence's rows are written in one transaction and no event is raised, so observers
    // learn of the change only from another source.
    return WriteInTransaction(store,
                              [&patrol](QSqlQuery& q) { return WritePatrolRows(q, patrol); }) == 0;
}

bool RemovePatrol(long long id)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    return WriteInTransaction(store, [id](QSqlQuery& q) { return DeletePatrolRows(q, id); }) == 0;
}

bool SetView(const CViewBean& view)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    return WriteInTransaction(store, [&view](QSqlQuery& q) { return WriteViewRows(q, view); }) == 0;
}

bool RemoveView(long long id)
{
    Store& store = CServiceManager::GetInstance()->core().store();
    return WriteInTransaction(store, [id](QSqlQuery& q) { return DeleteViewRows(q, id); }) == 0;
}

bool WriteVideoFile(const std::string& path, int width, int height, int frames,
                    unsigned int rgb)
{
    TsWriter writer;
    // The file is written at 25 frames per second with the requested size; an open that fails
    // returns false before any frame.
    if (!writer.open(QString::fromStdString(path), QSize(width, height), 25))
        return false;
    QImage picture(width, height, QImage::Format_RGB32);
    // QRgb takes the value as 0xRRGGBB, so every frame is the same solid colour; with frames of 0
    // the file is only opened and closed.
    picture.fill(QColor(QRgb(rgb)));
    for (int i = 0; i < frames; ++i) {
        // A failed frame returns false at once, without calling close.
        if (!writer.write(picture))
            return false;
    }
    return writer.close();
}

} // namespace SvcTest
