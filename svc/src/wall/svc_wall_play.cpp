// Video walls decoding: live and playback on panes, window layouts, locks, full screen and
// window sequences, the decoding state of a pane.
#include "service_manager.h"

#include "common_util.h"
#include "core/dispatcher.h"
#include "core/op_args.h"
#include "record/record_lists.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "stream/stream_choice.h"
#include "stream/stream_engine.h"
#include "core/svc_core.h"
#include "wall/wall_rows.h"
#include "recplan/plan_timeline.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Compared with CVideoWallLiveParam::playKind in wallPlayLive; only this value stores the pane as
// WALL_PANE_ALARM_LIVE, and any other kind stores WALL_PANE_LIVE.
constexpr int kWallPlayAlarmKind = 10;
// Highest layout value that doVideoWallSetLayout accepts and AduGetLayoutItems lists; the accepted
// range runs from 0 up to and including this value.
constexpr int kWallPlayLastLayout = 20;
// Reported by wallPlayFillDecode as the source port of every pane that decodes.
constexpr int kWallPlayStreamPort = 554;

// One window of a wall's current scene, with what its panes play through.
struct WallPlayWnd
{
    // View layout of the window; it fixes the pane count in wallPlayReadPane and goes into
    // SwitchWallStreamId when live starts.
    int layout = 0;
    // Above 0 while a window sequence is assigned, which limits the window to a single pane; a
    // stopped sequence writes 0.
    long long seqId = 0;
    // Output channel the window sits on; 0 makes wallPlayDecoder fall back to firstBound.
    long long output = 0;
    int kind = 0;
    // The wall's dev_id, used as the decoder only for WALL_KIND_DX walls.
    long long decoderId = 0;
    // Channel bound at the wall's lowest screen number, or 0 through IFNULL when nothing is bound.
    long long firstBound = 0;
};

// 8 for an unknown wall or window, 1001 when the store cannot be read.
int wallPlayReadWnd(Store& store, WALL_ID wallId, int wndId, WallPlayWnd& wnd)
{
    bool found = false;
    // Only scene_id 0, the current scene, is read, and the subquery brings firstBound into the
    // same row so no second query is needed.
    const bool ok = SelectRows(
        store,
        QStringLiteral("SELECT w.layout, w.seq_id, w.output, v.kind, v.dev_id,"
                       " IFNULL((SELECT b.chn_id FROM video_wall_bind b WHERE b.wall_id = v.id"
                       " ORDER BY b.screen_no LIMIT 1), 0)"
                       " FROM video_wall_wnd w JOIN video_wall v ON v.id = w.wall_id"
                       " WHERE w.wall_id = ? AND w.scene_id = 0 AND w.wnd_id = ?"),
        {wallId, wndId},
        [&](const QSqlQuery& q) {
            found = true;
            wnd.layout = q.value(0).toInt();
            wnd.seqId = q.value(1).toLongLong();
            wnd.output = q.value(2).toLongLong();
            wnd.kind = q.value(3).toInt();
            wnd.decoderId = q.value(4).toLongLong();
            wnd.firstBound = q.value(5).toLongLong();
        });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return found ? 0 : SVC_ERR_NOT_FOUND;
}

// The window, and 2 when the pane index lies outside its panes (one while a sequence runs).
int wallPlayReadPane(Store& store, WALL_ID wallId, int wndId, int paneIndex, WallPlayWnd& wnd)
{
    if (const int rc = wallPlayReadWnd(store, wallId, wndId, wnd))
        return rc;
    // With a layout that GetWndCountByViewLayout maps to 4 panes, indices 0 to 3 pass and 4 or -1
    // fail; while seqId is above 0 only index 0 passes, whatever the layout.
    const int panes = wnd.seqId > 0 ? 1 : CCommonUtil::GetWndCountByViewLayout(wnd.layout);
    return paneIndex < 0 || paneIndex >= panes ? SVC_ERR_INVALID_PARAM : 0;
}

// The decoding device behind the window: a DX wall's ADU, else the device of the output the
// window sits on (or of the wall's first bound output).
DEV_ID wallPlayDecoder(const WallPlayWnd& wnd)
{
    if (wnd.kind == WALL_KIND_DX)
        return wnd.decoderId;
    // DevIdOfChannel gets firstBound, which is 0 when the wall has no binding, whenever the window
    // has no output of its own.
    return DevIdOfChannel(wnd.output > 0 ? wnd.output : wnd.firstBound);
}

struct WallPlayDevice
{
    bool found = false;
    int state = 0;
    QString name;
    QString ip;
};

// ok tells whether the query ran and found tells whether the row existed, so callers can tell
// SVC_ERR_DB_OPERATE apart from a missing device; a null ip reads as an empty string.
WallPlayDevice wallPlayReadDevice(Store& store, DEV_ID dev, bool& ok)
{
    WallPlayDevice d;
    ok = SelectRows(store,
                    QStringLiteral("SELECT state, name, IFNULL(ip, '') FROM device WHERE id = ?"),
                    {dev},
                    [&d](const QSqlQuery& q) {
                        d.found = true;
                        d.state = q.value(0).toInt();
                        d.name = q.value(1).toString();
                        d.ip = q.value(2).toString();
                    });
    return d;
}

struct WallPlayChannel
{
    bool found = false;
    int state = 0;
    int caps = 0;
    QString name;
};

// Same ok and found split as wallPlayReadDevice; caps holds the channel's cap_flags for callers to
// test against a CHN_RIGHT_ bit.
WallPlayChannel wallPlayReadChannel(Store& store, CHN_ID chn, bool& ok)
{
    WallPlayChannel c;
    ok = SelectRows(store,
                    QStringLiteral("SELECT state, cap_flags, name FROM channel WHERE id = ?"),
                    {chn},
                    [&c](const QSqlQuery& q) {
                        c.found = true;
                        c.state = q.value(0).toInt();
                        c.caps = q.value(1).toInt();
                        c.name = q.value(2).toString();
                    });
    return c;
}

// 2059 while the window's decoder is offline; an output without a device row counts online.
int wallPlayCheckDecoder(Store& store, const WallPlayWnd& wnd)
{
    bool ok = false;
    const WallPlayDevice dev = wallPlayReadDevice(store, wallPlayDecoder(wnd), ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return dev.found && !IsOnlineState(dev.state) ? SVC_ERR_DECODER_OFFLINE : 0;
}

// 2019 an unknown channel, 2026 without the right, 2020 an offline camera.
int wallPlayCheckChannel(Store& store, CHN_ID chn, int right)
{
    bool ok = false;
    const WallPlayChannel c = wallPlayReadChannel(store, chn, ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!c.found)
        return SVC_ERR_CAMERA_NOT_EXIST;
    // right is tested as a bit mask, so any one of its bits present in caps passes; with caps
    // 0b0101 a right of 0b0100 passes and 0b0010 fails.
    if (!(c.caps & right))
        return SVC_ERR_NO_DEVICE_PERMISSION;
    return IsOnlineState(c.state) ? 0 : SVC_ERR_CAMERA_OFFLINE;
}

// Writes the pane's record; a state other than 0 gets the next task id of the site.
int wallPlayWritePane(Store& store, WALL_ID wallId, int wndId, CVideoWallSceneSubWndInfo& pane)
{
    return InTransaction(store, [&](QSqlQuery& q) {
        // An idle write keeps whatever taskId the caller left in the pane.
        if (pane.playState != WALL_PANE_IDLE) {
            // The maximum is read inside the same transaction as the write, across every pane of
            // every wall. A highest task_id of 41 gives the pane 42, and an empty table gives 1.
            if (!RunStatement(q,
                              QStringLiteral("SELECT IFNULL(MAX(task_id), 0) FROM video_wall_pane"),
                              {}) ||
                !q.next())
                return int(SVC_ERR_DB_OPERATE);
            pane.taskId = q.value(0).toUInt() + 1;
        }
        // INSERT OR REPLACE lets this one statement serve both a pane's first write and every
        // later rewrite of it.
        return RunStatement(q,
                            QStringLiteral("INSERT OR REPLACE INTO video_wall_pane(wall_id,"
                                           " scene_id, wnd_id, pane_idx, chn_id, chn_type, stream,"
                                           " state, task_id, preset) VALUES(?, 0, ?, ?, ?, ?, ?, ?,"
                                           " ?, ?)"),
                            {wallId, wndId, pane.paneIndex, pane.chnId, pane.chnType, pane.stream,
                             pane.playState, pane.taskId, pane.preset})
                   ? 0
                   : int(SVC_ERR_DB_OPERATE);
    });
}

// The stored pane, or an idle one of that index.
int wallPlayStoredPane(Store& store,
                       WALL_ID wallId,
                       int wndId,
                       int paneIndex,
                       CVideoWallSceneSubWndInfo& pane)
{
    // Reset first so no field of the caller's pane survives when no row matches; a query that runs
    // but finds no row still returns 0.
    pane = CVideoWallSceneSubWndInfo();
    pane.paneIndex = paneIndex;
    return SelectRows(store,
                      QStringLiteral("SELECT chn_id, chn_type, stream, state, task_id, preset"
                                     " FROM video_wall_pane WHERE wall_id = ? AND scene_id = 0"
                                     " AND wnd_id = ? AND pane_idx = ?"),
                      {wallId, wndId, paneIndex},
                      [&pane](const QSqlQuery& q) {
                          pane.chnId = q.value(0).toLongLong();
                          pane.chnType = q.value(1).toInt();
                          pane.stream = q.value(2).toInt();
                          pane.playState = q.value(3).toInt();
                          pane.taskId = q.value(4).toUInt();
                          pane.preset = q.value(5).toInt();
                      })
               ? 0
               : int(SVC_ERR_DB_OPERATE);
}

// Runs one statement on the window's row.
int wallPlayUpdateWnd(Store& store, const QString& sql, const QVariantList& binds)
{
    // The statement's effect is not checked, so an update matching no row still returns 0; callers
    // read the window first to report an unknown one.
    return WriteInTransaction(store,
                              [&](QSqlQuery& q) { return RunStatement(q, sql, binds); });
}

void wallPlayRaise(Dispatcher& dispatcher, WALL_ID wallId, int wndId)
{
    // Each window-level change in this file ends here, after its store write succeeded, naming
    // just the one changed window.
    RaiseWallItemsChanged(dispatcher, EVT_WALL_WND_CHANGED, wallId, WALL_OP_MODIFIED, {wndId});
}

// The live start of VideoWallRealPlay and VideoWallStartLive.
int wallPlayLive(SvcCore& core, CVideoWallLiveParam& param, unsigned int& taskId)
{
    Store& store = core.store();
    WallPlayWnd wnd;
    // Checks run pane, then channel, then decoder, so a bad pane index is reported before any
    // camera or decoder problem.
    if (const int rc = wallPlayReadPane(store, param.wallId, param.wndId, param.paneIndex, wnd))
        return rc;
    if (const int rc = wallPlayCheckChannel(store, param.chnId, CHN_RIGHT_LIVE))
        return rc;
    if (const int rc = wallPlayCheckDecoder(store, wnd))
        return rc;
    CVideoWallSceneSubWndInfo pane;
    pane.paneIndex = param.paneIndex;
    pane.chnId = param.chnId;
    pane.chnType = param.chnType;
    // The requested stream is passed through SwitchWallStreamId with the window's layout, so the
    // stored stream can differ from param.stream.
    pane.stream = CCommonUtil::SwitchWallStreamId(wnd.layout, param.stream);
    pane.playState = param.playKind == kWallPlayAlarmKind ? WALL_PANE_ALARM_LIVE : WALL_PANE_LIVE;
    // The pane is written from scratch, so the preset and any earlier task of that pane are
    // replaced by this start.
    if (const int rc = wallPlayWritePane(store, param.wallId, param.wndId, pane))
        return rc;
    // taskId is set only on success; on any error it keeps the caller's value.
    taskId = pane.taskId;
    wallPlayRaise(core.dispatcher(), param.wallId, param.wndId);
    return 0;
}

// A pane's decoding ends; the channel stays. A task id other than the pane's gives 8.
int wallPlayStop(SvcCore& core, WALL_ID wallId, int wndId, int paneIndex, const unsigned int* task)
{
    Store& store = core.store();
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadPane(store, wallId, wndId, paneIndex, wnd))
        return rc;
    CVideoWallSceneSubWndInfo pane;
    if (const int rc = wallPlayStoredPane(store, wallId, wndId, paneIndex, pane))
        return rc;
    // An idle pane counts as already stopped and returns 0, even when a task id is passed that
    // would not match.
    if (pane.playState == WALL_PANE_IDLE)
        return 0;
    // task is null from doVideoWallStopPlay, which ends whatever the pane decodes; the other stop
    // calls must name the running task.
    if (task && *task != pane.taskId)
        return SVC_ERR_NOT_FOUND;
    pane.playState = WALL_PANE_IDLE;
    pane.taskId = 0;
    // chnId, chnType and stream are kept, so the pane stays bound to its channel after decoding
    // ends.
    pane.preset = 0;
    if (const int rc = wallPlayWritePane(store, wallId, wndId, pane))
        return rc;
    wallPlayRaise(core.dispatcher(), wallId, wndId);
    return 0;
}

// 0 when some recording of the source holds the time.
int wallPlayCovered(Store& store, CHN_ID chn, int source, N_TIME_T begin, N_TIME_T end)
{
    // The recordings checked are those SimulatedRecords derives from the channel's plan timeline,
    // with the current time passed in.
    const PlanTimeline plans = PlanTimeline::Load(store, chn);
    const RECORD_LIST records =
        SimulatedRecords(chn, static_cast<tagRecordSrc>(source), 18, begin, end,
                         QDateTime::fromSecsSinceEpoch(CCommonUtil::GetCurTime()), &plans);
    // Only the begin time is tested, with endTime exclusive: a record from 100 to 200 covers a
    // begin of 150 but not one of 200, whatever end is.
    for (const auto& r : records) {
        if (r.beginTime <= begin && begin < r.endTime)
            return 0;
    }
    return SVC_ERR_NOT_FOUND;
}

// The panes of the wall's current scene that decode, against the decoder's limit.
int wallPlayBusyPanes(Store& store, WALL_ID wallId, bool& ok)
{
    int busy = 0;
    // Counts over every window of the wall's current scene, not just one window; ok reports
    // whether the count ran.
    ok = SelectRows(store,
                    QStringLiteral("SELECT COUNT(*) FROM video_wall_pane WHERE wall_id = ?"
                                   " AND scene_id = 0 AND state <> 0"),
                    {wallId},
                    [&busy](const QSqlQuery& q) { busy = q.value(0).toInt(); });
    return busy;
}

void wallPlayFillDecode(Store& store,
                        const CVideoWallSceneSubWndInfo& pane,
                        CVideoWallWndDeCodeInfo& info)
{
    bool ok = false;
    const WallPlayChannel chn = wallPlayReadChannel(store, pane.chnId, ok);
    // The device read is the one owning pane.chnId, the encoding side, not the decoder of the
    // window.
    const WallPlayDevice dev = wallPlayReadDevice(store, DevIdOfChannel(pane.chnId), ok);
    info.taskId = static_cast<int>(pane.taskId);
    info.sourcePort = kWallPlayStreamPort;
    info.encodeDevice = dev.name.toUtf8().toStdString();
    info.streamSource = dev.ip.toUtf8().toStdString();
    info.encodeChannel = chn.name.toUtf8().toStdString();
    // Codecs, frame rate and loss rate are fixed values here, not read from the store.
    info.audio = "G.711A";
    info.video = "H.264";
    // Playback panes are described by the main stream, which is what doVideoWallPlaybackByTime
    // stores for them.
    const int stream = pane.playState == WALL_PANE_PLAYBACK ? STREAM_MAIN : pane.stream;
    info.streamType = StreamName(stream).toStdString();
    const QSize size = StreamSize(stream);
    info.frameRate = 25;
    info.resWidth = size.width();
    info.resHeight = size.height();
    info.packetLossRate = 0.5f;
}

} // namespace

int CServiceManager::doVideoWallRealPlay(CVideoWallLiveParam& param)
{
    SVC_ENTER("VideoWallRealPlay", param.wallId, param.wndId, param.paneIndex, param.chnId,
              param.stream, param.playKind, param.chnType);
    // Two rights are needed: the video wall catalogue right, then live view on the requested
    // channel; both are checked before any store read.
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    if (const int rc = m_core->requireChannelRight(kLiveViewRight, param.chnId))
        return rc;
    unsigned int task = 0;
    // The task id is dropped here; doVideoWallStartLive is the variant that hands it back through
    // param.
    return wallPlayLive(*m_core, param, task);
}

int CServiceManager::doVideoWallStartLive(CVideoWallLiveParam& param)
{
    SVC_ENTER("VideoWallStartLive", param.wallId, param.wndId, param.paneIndex, param.chnId,
              param.stream, param.playKind, param.chnType);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    if (const int rc = m_core->requireChannelRight(kLiveViewRight, param.chnId))
        return rc;
    unsigned int task = 0;
    const int rc = wallPlayLive(*m_core, param, task);
    // param.taskId is written only when the start succeeded.
    if (rc == 0)
        param.taskId = static_cast<int>(task);
    return rc;
}

int CServiceManager::doVideoWallStopPlay(WALL_ID wallId, int wndId, int paneIndex)
{
    SVC_ENTER("VideoWallStopPlay", wallId, wndId, paneIndex);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return wallPlayStop(*m_core, wallId, wndId, paneIndex, nullptr);
}

int CServiceManager::doVideoWallStopLinkLive(WALL_ID wallId,
                                           int wndId,
                                           int paneIndex,
                                           unsigned int taskId)
{
    SVC_ENTER("VideoWallStopLinkLive", wallId, wndId, paneIndex, taskId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // The task id must match the pane's stored one, so only the task that started the pane can end
    // it this way; doVideoWallStopPlayback works the same.
    return wallPlayStop(*m_core, wallId, wndId, paneIndex, &taskId);
}

int CServiceManager::doVideoWallStopPlayback(WALL_ID wallId,
                                           int wndId,
                                           int paneIndex,
                                           unsigned int taskId)
{
    SVC_ENTER("VideoWallStopPlayback", wallId, wndId, paneIndex, taskId);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return wallPlayStop(*m_core, wallId, wndId, paneIndex, &taskId);
}

int CServiceManager::doVideoWallSubWndBindChn(WALL_ID wallId,
                                            int wndId,
                                            int paneIndex,
                                            CHN_ID channel,
                                            int stream,
                                            int flag)
{
    SVC_ENTER("VideoWallSubWndBindChn", wallId, wndId, paneIndex, channel, stream, flag);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadPane(store, wallId, wndId, paneIndex, wnd))
        return rc;
    CVideoWallSceneSubWndInfo pane;
    if (const int rc = wallPlayStoredPane(store, wallId, wndId, paneIndex, pane))
        return rc;
    // Only an idle pane changes its channel.
    if (pane.playState != WALL_PANE_IDLE)
        return SVC_ERR_NOT_SUPPORTED;
    // A flag of 0 unbinds by storing channel 0, while the given stream is still written.
    pane.chnId = flag ? channel : 0;
    pane.stream = stream;
    if (const int rc = wallPlayWritePane(store, wallId, wndId, pane))
        return rc;
    wallPlayRaise(m_core->dispatcher(), wallId, wndId);
    return 0;
}

int CServiceManager::doVideoWallPlaybackByTime(CVideoWallPlaybackParam& param)
{
    SVC_ENTER("VideoWallPlaybackByTime", param.wallId, param.wndId, param.paneIndex, param.chnId,
              param.beginTime, param.endTime, param.recordType, param.recordSrc);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadPane(store, param.wallId, param.wndId, param.paneIndex, wnd))
        return rc;
    // Checked after the pane, so an unknown window or bad index wins; equal times such as begin
    // 300 and end 300 are refused.
    if (param.beginTime >= param.endTime)
        return SVC_ERR_INVALID_PARAM;
    bool ok = false;
    // The channel checks match wallPlayCheckChannel except that no online state is needed; the
    // playback cap bit comes first, then the user's remote playback right.
    const WallPlayChannel chn = wallPlayReadChannel(store, param.chnId, ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!chn.found)
        return SVC_ERR_CAMERA_NOT_EXIST;
    if (!(chn.caps & CHN_RIGHT_PLAYBACK))
        return SVC_ERR_NO_DEVICE_PERMISSION;
    if (const int rc = m_core->requireChannelRight(kRemotePlaybackRight, param.chnId))
        return rc;
    if (const int rc = wallPlayCheckDecoder(store, wnd))
        return rc;
    // The decoder must be online and a recording must cover beginTime before anything is stored.
    if (const int rc = wallPlayCovered(store, param.chnId, param.recordSrc, param.beginTime,
                                       param.endTime))
        return rc;
    CVideoWallSceneSubWndInfo pane;
    pane.paneIndex = param.paneIndex;
    pane.chnId = param.chnId;
    // Playback always stores the main stream and leaves chnType at the default of a fresh pane.
    pane.stream = STREAM_MAIN;
    pane.playState = WALL_PANE_PLAYBACK;
    if (const int rc = wallPlayWritePane(store, param.wallId, param.wndId, pane))
        return rc;
    param.taskId = pane.taskId;
    wallPlayRaise(m_core->dispatcher(), param.wallId, param.wndId);
    return 0;
}

int CServiceManager::doVideoWallSetLayout(WALL_ID wallId, int wndId, int layout)
{
    SVC_ENTER("VideoWallSetLayout", wallId, wndId, layout);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    Store& store = m_core->store();
    WallPlayWnd wnd;
    // The window is read first, so an unknown window gives SVC_ERR_NOT_FOUND before the layout
    // value is checked.
    if (const int rc = wallPlayReadWnd(store, wallId, wndId, wnd))
        return rc;
    if (layout < 0 || layout > kWallPlayLastLayout)
        return SVC_ERR_INVALID_PARAM;
    // The layout change and the pane deletion share one transaction, so stored panes of the old
    // layout cannot outlive it with indices the new layout may lack. Decoding panes are dropped
    // without going through wallPlayStop.
    if (const int rc = WriteInTransaction(store, [&](QSqlQuery& q) {
            return RunStatement(q,
                                QStringLiteral("UPDATE video_wall_wnd SET layout = ? WHERE"
                                               " wall_id = ? AND scene_id = 0 AND wnd_id = ?"),
                                {layout, wallId, wndId}) &&
                   RunStatement(q,
                                QStringLiteral("DELETE FROM video_wall_pane WHERE wall_id = ?"
                                               " AND scene_id = 0 AND wnd_id = ?"),
                                {wallId, wndId});
        }))
        return rc;
    wallPlayRaise(m_core->dispatcher(), wallId, wndId);
    return 0;
}

int CServiceManager::VideoWallSetLocked(WALL_ID wallId, int wndId, int locked)
{
    SVC_ENTER("VideoWallSetLocked", wallId, wndId, locked);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadWnd(m_core->store(), wallId, wndId, wnd))
        return rc;
    // Only 0 and 1 are stored; any other value is refused rather than reduced.
    if (locked != 0 && locked != 1)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = wallPlayUpdateWnd(
            m_core->store(),
            QStringLiteral("UPDATE video_wall_wnd SET locked = ? WHERE wall_id = ?"
                           " AND scene_id = 0 AND wnd_id = ?"),
            {locked, wallId, wndId}))
        return rc;
    wallPlayRaise(m_core->dispatcher(), wallId, wndId);
    return 0;
}

int CServiceManager::VideoWallMaxWnd(WALL_ID wallId, int wndId, int on)
{
    SVC_ENTER("VideoWallMaxWnd", wallId, wndId, on);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadWnd(m_core->store(), wallId, wndId, wnd))
        return rc;
    // on is reduced to 0 or 1 before it is stored, unlike VideoWallSetLocked.
    if (const int rc = wallPlayUpdateWnd(
            m_core->store(),
            QStringLiteral("UPDATE video_wall_wnd SET full_screen = ? WHERE wall_id = ?"
                           " AND scene_id = 0 AND wnd_id = ?"),
            {on ? 1 : 0, wallId, wndId}))
        return rc;
    wallPlayRaise(m_core->dispatcher(), wallId, wndId);
    return 0;
}

int CServiceManager::VideoWallMaxSubWnd(WALL_ID wallId, int wndId, int paneIndex, int on)
{
    SVC_ENTER("VideoWallMaxSubWnd", wallId, wndId, paneIndex, on);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadPane(m_core->store(), wallId, wndId, paneIndex, wnd))
        return rc;
    // The pane index is only validated; the column written is the window's full_screen, the same
    // one VideoWallMaxWnd sets.
    if (const int rc = wallPlayUpdateWnd(
            m_core->store(),
            QStringLiteral("UPDATE video_wall_wnd SET full_screen = ? WHERE wall_id = ?"
                           " AND scene_id = 0 AND wnd_id = ?"),
            {on ? 1 : 0, wallId, wndId}))
        return rc;
    wallPlayRaise(m_core->dispatcher(), wallId, wndId);
    return 0;
}

int CServiceManager::VideoWallStartSeqDisplay(WALL_ID wallId,
                                              long long resId,
                                              COMMON_ID seqId,
                                              int resType)
{
    SVC_ENTER("VideoWallStartSeqDisplay", wallId, resId, seqId, resType);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // resType 1 passes resId on as the group to the group sequence path, 0 treats resId as a
    // window id, and any other value is refused.
    if (resType == 1)
        return WallGroupSeqStart(*m_core, wallId, resId, seqId);
    if (resType != 0)
        return SVC_ERR_NOT_SUPPORTED;
    Store& store = m_core->store();
    const int wndId = static_cast<int>(resId);
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadWnd(store, wallId, wndId, wnd))
        return rc;
    bool found = false;
    // seqId must name an existing patrol row.
    if (!SelectRows(store, QStringLiteral("SELECT id FROM patrol WHERE id = ?"), {seqId},
                    [&found](const QSqlQuery&) { found = true; }))
        return SVC_ERR_DB_OPERATE;
    if (!found)
        return SVC_ERR_NOT_FOUND;
    if (const int rc = wallPlayCheckDecoder(store, wnd))
        return rc;
    // Starting always clears seq_paused, so a start over a paused sequence leaves it running.
    if (const int rc = wallPlayUpdateWnd(
            store,
            QStringLiteral("UPDATE video_wall_wnd SET seq_id = ?, seq_paused = 0 WHERE"
                           " wall_id = ? AND scene_id = 0 AND wnd_id = ?"),
            {seqId, wallId, wndId}))
        return rc;
    wallPlayRaise(m_core->dispatcher(), wallId, wndId);
    return 0;
}

namespace {

// Pause (1), resume (0) or stop (-1) a window's running sequence; 2 when none runs.
int wallPlaySeqControl(SvcCore& core, WALL_ID wallId, long long resId, int resType, int action)
{
    // The same resType routing as VideoWallStartSeqDisplay: 1 goes to the group path, 0 is a
    // window.
    if (resType == 1)
        return WallGroupSeqControl(core, wallId, resId, action);
    if (resType != 0)
        return SVC_ERR_NOT_SUPPORTED;
    const int wndId = static_cast<int>(resId);
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadWnd(core.store(), wallId, wndId, wnd))
        return rc;
    if (wnd.seqId <= 0)
        return SVC_ERR_INVALID_PARAM;
    // Stop (-1) writes seq 0 and paused 0; pause (1) keeps the sequence and writes paused 1;
    // resume (0) keeps it and writes paused 0.
    const long long seq = action < 0 ? 0 : wnd.seqId;
    const int paused = action > 0 ? 1 : 0;
    if (const int rc = wallPlayUpdateWnd(
            core.store(),
            QStringLiteral("UPDATE video_wall_wnd SET seq_id = ?, seq_paused = ? WHERE"
                           " wall_id = ? AND scene_id = 0 AND wnd_id = ?"),
            {seq, paused, wallId, wndId}))
        return rc;
    wallPlayRaise(core.dispatcher(), wallId, wndId);
    return 0;
}

} // namespace

int CServiceManager::VideoWallPauseSeqDisplay(WALL_ID wallId, long long resId, int resType)
{
    SVC_ENTER("VideoWallPauseSeqDisplay", wallId, resId, resType);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return wallPlaySeqControl(*m_core, wallId, resId, resType, 1);
}

int CServiceManager::VideoWallResumeSeqDisplay(WALL_ID wallId, long long resId, int resType)
{
    SVC_ENTER("VideoWallResumeSeqDisplay", wallId, resId, resType);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return wallPlaySeqControl(*m_core, wallId, resId, resType, 0);
}

int CServiceManager::VideoWallStopSeqDisplay(WALL_ID wallId, long long resId, int resType)
{
    SVC_ENTER("VideoWallStopSeqDisplay", wallId, resId, resType);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    return wallPlaySeqControl(*m_core, wallId, resId, resType, -1);
}

int CServiceManager::VideoWallGetWndDeCodeInfo(WALL_ID wallId,
                                               int wndId,
                                               int paneIndex,
                                               CVideoWallWndDeCodeInfo& info)
{
    SVC_ENTER("VideoWallGetWndDeCodeInfo", wallId, wndId, paneIndex);
    // Unlike the changes in this file, reading decoding state asks for no right.
    Store& store = m_core->store();
    WallPlayWnd wnd;
    if (const int rc = wallPlayReadPane(store, wallId, wndId, paneIndex, wnd))
        return rc;
    CVideoWallSceneSubWndInfo pane;
    if (const int rc = wallPlayStoredPane(store, wallId, wndId, paneIndex, pane))
        return rc;
    bool ok = false;
    const WallPlayDevice decoder = wallPlayReadDevice(store, wallPlayDecoder(wnd), ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    CADUCapability cap;
    CVideoWallInfo wall;
    wall.wallId = wallId;
    wall.kind = wnd.kind;
    wall.decoderId = wnd.decoderId;
    // The capability is looked up by the key WallCapKeyOf builds from a partly filled wall; only
    // its id, kind and decoder are set.
    if (!ReadWallCap(store, WallCapKeyOf(wall), wnd.kind, cap))
        return SVC_ERR_DB_OPERATE;
    const int busy = wallPlayBusyPanes(store, wallId, ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    CVideoWallWndDeCodeInfo found;
    found.wndId = wndId;
    // splitId is one-based, so pane index 0 reports as split 1.
    found.splitId = paneIndex + 1;
    found.decodeDevice = decoder.name.toUtf8().toStdString();
    // An offline decoder (4) wins over everything and an idle pane gives 0. A decoding pane gives
    // 5 when busy panes exceed a positive maxPaneNum, else 1: with a maxPaneNum of 16, 17 busy
    // give 5 and 16 give 1, and a maxPaneNum of 0 always gives 1.
    if (decoder.found && !IsOnlineState(decoder.state))
        found.streamStatus = 4;
    else if (pane.playState == WALL_PANE_IDLE)
        found.streamStatus = 0;
    else
        found.streamStatus = cap.maxPaneNum > 0 && busy > cap.maxPaneNum ? 5 : 1;
    if (pane.playState != WALL_PANE_IDLE)
        wallPlayFillDecode(store, pane, found);
    // info is assigned as a whole and only on success.
    info = found;
    return 0;
}

int CServiceManager::AduGetLayoutItems(long long deviceId, std::list<tagVideoLayout>& layouts)
{
    SVC_ENTER("AduGetLayoutItems", deviceId);
    bool ok = false;
    const WallPlayDevice dev = wallPlayReadDevice(m_core->store(), deviceId, ok);
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    // The device only has to exist; its kind and state are not checked, and the list returned is
    // the same for every device.
    if (!dev.found)
        return SVC_ERR_NOT_FOUND;
    std::list<tagVideoLayout> found;
    // Every layout from 0 to kWallPlayLastLayout is listed except LAYOUT_5.
    for (int layout = 0; layout <= kWallPlayLastLayout; ++layout) {
        if (layout != LAYOUT_5)
            found.push_back(static_cast<tagVideoLayout>(layout));
    }
    layouts.swap(found);
    return 0;
}

int CServiceManager::doAvPlayTransByWnd(N_HWND handle,
                                      WALL_ID wallId,
                                      int wndId,
                                      int paneIndex,
                                      unsigned int& taskId)
{
    SVC_ENTER("AvPlayTransByWnd", handle, wallId, wndId, paneIndex);
    if (const int rc = m_core->requireCatalogueRight(kVideoWallRight))
        return rc;
    // Channel and stream come from the local player behind handle; an idle player, or one without
    // a channel, is refused.
    const CPlayStatusBean status = m_core->streams().status(handle);
    if (status.playType == PLAY_TYPE_IDLE || status.channel <= 0)
        return SVC_ERR_INVALID_PARAM;
    // The pane plays the window's camera live, whatever the window plays.
    if (const int rc = m_core->requireChannelRight(kLiveViewRight, status.channel))
        return rc;
    // Fields not set here keep the defaults of CVideoWallLiveParam, playKind and chnType among
    // them.
    CVideoWallLiveParam param;
    param.wallId = wallId;
    param.wndId = wndId;
    param.paneIndex = paneIndex;
    param.chnId = status.channel;
    param.stream = status.stream;
    unsigned int task = 0;
    const int rc = wallPlayLive(*m_core, param, task);
    if (rc == 0)
        taskId = task;
    return rc;
}
