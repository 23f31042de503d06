// Streams, playback, snapshots and local recordings of window handles.
#include "service_manager.h"

#include "common_util.h"
#include "core/config_record.h"
#include "stream/video_data.h"

#include <QImage>
#include "core/op_args.h"
#include "stream/stream_engine.h"
#include "core/svc_core.h"

#include <QRect>

using namespace omnilo::svc;

// A failure forced on a play call reaches the handle as event 63, as a real one would. The
// arguments after the handle are the call's, in order, as the call log shows them.
#define SVC_ENTER_PLAY(op, handle, ...)                                                            \
    do {                                                                                           \
        if (const int forced_ = m_core->enter(op, OpArgs(__VA_ARGS__))) {                          \
            m_core->streams().failPlay(handle, forced_);                                           \
            return forced_;                                                                        \
        }                                                                                          \
    } while (false)

namespace {

// The configured folder, or the default one when the record leaves it empty.
template<class Record> QString folderOf(const Record& record, const Record& defaults)
{
    return QString::fromStdString(FolderOf(record).empty() ? FolderOf(defaults)
                                                           : FolderOf(record));
}

} // namespace

// ---- streams ----

int CServiceManager::doAvPlayLive(long long channel, N_HWND handle, int stream)
{
    // Play calls use SVC_ENTER_PLAY so a forced failure also reaches the window through failPlay.
    // The handle comes first as that target, then the logged arguments follow AvPlayLive's own
    // order, channel first.
    SVC_ENTER_PLAY("AvPlayLive", handle, channel, handle, stream);
    // enter runs before this check, so even a call with a null handle is logged and can be forced
    // to fail.
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // A missing live-view right goes to streams().refuse for this handle, and whatever refuse
    // returns becomes the call's result.
    if (const int rc = m_core->refusedOnChannel(kLiveViewRight, channel))
        return m_core->streams().refuse(handle, rc);
    // Channel records are warmed before the stream starts. doAvRecordPlay does the same, but
    // doAvPlayTransByTime does not.
    m_core->channelRecords().warm(*m_core, channel);
    return m_core->streams().playLive(handle, channel, stream);
}

// This is not a play call, so it uses plain SVC_ENTER: a forced failure is returned without
// notifying the handle.
int CServiceManager::AvRealPlayChangeStream(N_HWND handle, int stream)
{
    SVC_ENTER("AvRealPlayChangeStream", handle, stream);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().changeStream(handle, stream);
}

int CServiceManager::doAvStopPlay(N_HWND handle)
{
    SVC_ENTER("AvStopPlay", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().stop(handle);
}

// Once the handle is non-null, this always returns 0; whatever status() yields for the handle is
// copied out.
int CServiceManager::AvPlayGetStatus(N_HWND handle, CPlayStatusBean& status)
{
    SVC_ENTER("AvPlayGetStatus", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    status = m_core->streams().status(handle);
    return 0;
}

int CServiceManager::AvPlayGetCapability(N_HWND handle, unsigned int* capability)
{
    SVC_ENTER("AvPlayGetCapability", handle);
    if (!handle || !capability)
        return SVC_ERR_INVALID_PARAM;
    *capability = m_core->streams().capability(handle);
    return 0;
}

// Zero width or height is accepted. Only negative extents are refused, such as a QRect built from
// reversed corners; x and y are not checked.
int CServiceManager::AvSetPlayAreaRect(N_HWND handle, const QRect& rect)
{
    SVC_ENTER("AvSetPlayAreaRect", handle, rect.x(), rect.y(), rect.width(), rect.height());
    if (!handle || rect.width() < 0 || rect.height() < 0)
        return SVC_ERR_INVALID_PARAM;
    m_core->streams().setAreaRect(handle, rect);
    return 0;
}

int CServiceManager::AvSetCtrlPanel(N_HWND handle,
                                    float bottom,
                                    float stripHeight,
                                    float stripWidth)
{
    SVC_ENTER("AvSetCtrlPanel", handle, bottom, stripHeight, stripWidth);
    // Zero is allowed for each panel measure; only negatives are refused.
    if (!handle || bottom < 0 || stripHeight < 0 || stripWidth < 0)
        return SVC_ERR_INVALID_PARAM;
    m_core->streams().setCtrlPanel(handle, bottom, stripHeight, stripWidth);
    return 0;
}

int CServiceManager::AvStopDigital(N_HWND handle)
{
    SVC_ENTER("AvStopDigital", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().stopDigital(handle);
}

int CServiceManager::AvOnReportEvent(N_HWND handle, CEventBean* event)
{
    // The event type is logged as 0 when the event is null, because logging happens before the
    // null check.
    SVC_ENTER("AvOnReportEvent", handle, event ? event->eventType : 0);
    if (!handle || !event)
        return SVC_ERR_INVALID_PARAM;
    const bool handleEvent =
        event->eventType == EVT_PLAY_CHANNEL_CHANGED || event->eventType == EVT_PLAY_EVENT;
    // Only the two play event types are accepted, and only when lParam3 names this same window; an
    // event meant for another window is refused.
    if (!handleEvent || static_cast<N_HWND>(event->lParam3) != handle)
        return SVC_ERR_INVALID_PARAM;
    // The engine has already acted on its own events; handing them back completes them.
    return 0;
}

// ---- playback ----

namespace {

// Local files (storage 8) play under the right of local recordings, the others remotely.
int StreamRecordPlayRight(int recordSrc)
{
    // Any source other than REC_SRC_LOCAL, unknown values included, falls to the remote playback
    // right.
    return recordSrc == REC_SRC_LOCAL ? 200 : kRemotePlaybackRight;
}

// The right on the camera a handle plays; a handle that plays no camera (a local file, or
// nothing) needs a session only.
int StreamHandleRightRefused(SvcCore& core, int right, N_HWND handle)
{
    // A positive channel means the handle plays a camera, and that camera's right is checked. Zero
    // or a negative channel checks only that rights are loaded, failing as offline otherwise.
    const CHN_ID channel = core.streams().status(handle).channel;
    if (channel > 0)
        return core.requireChannelRight(right, channel);
    return core.rights() ? 0 : int(SVC_ERR_USER_OFFLINE);
}

} // namespace

int CServiceManager::doAvRecordPlay(N_HWND handle, CVideoRecordParam& param)
{
    SVC_ENTER_PLAY("AvRecordPlay",
                   handle,
                   handle,
                   param.channel,
                   param.windowBegin,
                   param.windowEnd,
                   param.playTime,
                   param.recordSrc,
                   param.recordType,
                   param.smartPlay);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Unlike live play, a missing right is returned directly and does not go through
    // streams().refuse.
    if (const int rc = m_core->requireChannelRight(StreamRecordPlayRight(param.recordSrc), param.channel))
        return rc;
    m_core->channelRecords().warm(*m_core, param.channel);
    return m_core->streams().recordPlay(handle, param);
}

int CServiceManager::doAvPlayTransByTime(N_HWND handle,
                                       long long channel,
                                       N_TIME_T begin,
                                       N_TIME_T end,
                                       unsigned int source,
                                       unsigned int transcode)
{
    SVC_ENTER_PLAY("AvPlayTransByTime", handle, handle, channel, begin, end, source, transcode);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = m_core->requireChannelRight(StreamRecordPlayRight(int(source)), channel))
        return rc;
    // Fields not set here keep their default-constructed values. playTime equals begin, so
    // playback starts at the window's start.
    CVideoRecordParam param;
    param.channel = channel;
    param.windowBegin = begin;
    param.windowEnd = end;
    param.playTime = begin;
    param.recordSrc = static_cast<int>(source);
    return m_core->streams().recordPlay(handle, param);
}

int CServiceManager::doAvFilePlay(N_HWND handle, const char* path)
{
    SVC_ENTER_PLAY("AvFilePlay", handle, handle, path);
    // An empty path is refused like a null one. No right is checked for file playback.
    if (!handle || !path || !*path)
        return SVC_ERR_INVALID_PARAM;
    // The path is decoded from the local 8-bit encoding.
    return m_core->streams().filePlay(handle, QString::fromLocal8Bit(path));
}

int CServiceManager::AvGetFileTime(N_HWND handle, int* length)
{
    SVC_ENTER("AvGetFileTime", handle);
    if (!handle || !length)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().fileTime(handle, *length);
}

int CServiceManager::AvSetPlayTime(N_HWND handle, N_TIME_T time)
{
    SVC_ENTER("AvSetPlayTime", handle, time);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().setPlayTime(handle, time);
}

int CServiceManager::AvGetPlayTime(N_HWND handle, N_TIME_T& time)
{
    SVC_ENTER("AvGetPlayTime", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().playTime(handle, time);
}

int CServiceManager::AvGetPlaySrc(N_HWND handle, tagRecordSrc& source)
{
    SVC_ENTER("AvGetPlaySrc", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().playSource(handle, source);
}

int CServiceManager::doAvPausePlay(N_HWND handle, int pause)
{
    SVC_ENTER("AvPausePlay", handle, pause);
    // pause must be exactly 0 or 1; for example, 2 is refused rather than read as true.
    if (!handle || (pause != 0 && pause != 1))
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().pause(handle, pause == 1);
}

int CServiceManager::AvSpeedPlay(N_HWND handle, int speed)
{
    SVC_ENTER("AvSpeedPlay", handle, speed);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // The speed value is not range-checked here; setSpeed decides what it accepts.
    return m_core->streams().setSpeed(handle, speed);
}

int CServiceManager::AvGetPlaySpeed(N_HWND handle, int& speed)
{
    SVC_ENTER("AvGetPlaySpeed", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().speed(handle, speed);
}

int CServiceManager::AvStepForward(N_HWND handle)
{
    SVC_ENTER("AvStepForward", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // true steps forward, and AvStepBack passes false.
    return m_core->streams().step(handle, true);
}

int CServiceManager::AvStepBack(N_HWND handle)
{
    SVC_ENTER("AvStepBack", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().step(handle, false);
}

// ---- snapshots and local recordings ----

int CServiceManager::AvGetVideoData(N_HWND handle, CVideoData& data)
{
    SVC_ENTER("AvGetVideoData", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    QImage picture;
    // A failed grab returns its code and leaves data untouched; only a captured picture is
    // converted to I420.
    if (const int rc = m_core->streams().picture(handle, picture))
        return rc;
    data = ToVideoData(picture);
    return 0;
}

int CServiceManager::doAvSnapshot(N_HWND handle, int manual, std::string& path)
{
    SVC_ENTER("AvSnapshot", handle, manual);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // The snapshot right is checked on the camera the handle plays, or only the session when it
    // plays none.
    if (const int rc = StreamHandleRightRefused(*m_core, kSnapshotRight, handle))
        return rc;
    CSnapshotParam param;
    if (const int rc = ReadConfigRecord(m_core->store(), CFG_SNAPSHOT, param,
                                        DefaultSnapshotParam()))
        return rc;
    // Manual snapshots wait in a temporary folder until the operator keeps them.
    const QString folder =
        manual == 1
            ? QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("Manual/")
            : folderOf(param, DefaultSnapshotParam());
    QString saved;
    if (const int rc = m_core->streams().snapshot(handle, folder, param.snapFormat, saved))
        return rc;
    // The saved path is handed back in the local 8-bit encoding. On failure, path is left as the
    // caller passed it.
    path = saved.toLocal8Bit().toStdString();
    return 0;
}

int CServiceManager::doAvStartRecord(N_HWND handle)
{
    SVC_ENTER("AvStartRecord", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = StreamHandleRightRefused(*m_core, kLocalRecordRight, handle))
        return rc;
    CRecordParam param;
    if (const int rc = ReadConfigRecord(m_core->store(), CFG_RECORD, param, DefaultRecordParam()))
        return rc;
    // The third argument is true only when localFormat is 0; any other value gives false.
    return m_core->streams().startRecord(handle, folderOf(param, DefaultRecordParam()),
                                         param.localFormat == 0);
}

int CServiceManager::doAvStopRecord(N_HWND handle)
{
    SVC_ENTER("AvStopRecord", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Stopping a local recording needs no right.
    return m_core->streams().stopRecord(handle);
}

// ---- sound and two-way audio ----

int CServiceManager::AvStartSound(N_HWND handle)
{
    SVC_ENTER("AvStartSound", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().startSound(handle);
}

int CServiceManager::AvStopSound()
{
    SVC_ENTER("AvStopSound");
    // Takes no handle, so it stops sound for the stream layer as a whole, not for one window.
    return m_core->streams().stopSound();
}

// ---- central recording, display and the client's load ----

int CServiceManager::QueryCpuUtilization(int* rate)
{
    SVC_ENTER("QueryCpuUtilization");
    if (!rate)
        return SVC_ERR_INVALID_PARAM;
    *rate = m_core->streams().cpuRate();
    return 0;
}

int CServiceManager::doAvStartManualRec(N_HWND handle)
{
    SVC_ENTER("AvStartManualRec", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // The centre records the camera: the schedule right decides what the centre records.
    if (const int rc = StreamHandleRightRefused(*m_core, kRecordScheduleRight, handle))
        return rc;
    // Ends in startCentralRecord, not in the local recording path that doAvStartRecord uses.
    return m_core->streams().startCentralRecord(handle);
}

int CServiceManager::doAvStopManualRec(N_HWND handle)
{
    SVC_ENTER("AvStopManualRec", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().stopCentralRecord(handle);
}

int CServiceManager::AvSetRenderScale(N_HWND handle, int scale)
{
    SVC_ENTER("AvSetRenderScale", handle, scale);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().setRenderScale(handle, scale);
}

int CServiceManager::AvSetIvaState(N_HWND handle, int on)
{
    SVC_ENTER("AvSetIvaState", handle, on);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Any nonzero value turns the state on.
    return m_core->streams().setIvaState(handle, on != 0);
}

int CServiceManager::SetImageMarks(const char* marks, const char* path)
{
    // Null pointers are logged as empty strings, because a std::string cannot be built from null;
    // the check that refuses them follows.
    SVC_ENTER("SetImageMarks", std::string(marks ? marks : ""), std::string(path ? path : ""));
    if (!marks || !path)
        return SVC_ERR_INVALID_PARAM;
    return 0;
}

// ---- stream statistics ----

int CServiceManager::AvVideoGetStatistics(N_HWND handle, CStreamStatBean& statistics)
{
    SVC_ENTER("AvVideoGetStatistics", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Filling the statistics and the result code are both left to the stream layer.
    return m_core->streams().statistics(handle, statistics);
}

int CServiceManager::AvVideoGetPictureSize(N_HWND handle, int& width, int& height)
{
    SVC_ENTER("AvVideoGetPictureSize", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().pictureSize(handle, width, height);
}

int CServiceManager::AvVideoGetEncodeType(N_HWND handle, tagVideoEnc& type)
{
    SVC_ENTER("AvVideoGetEncodeType", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    return m_core->streams().encodeType(handle, type);
}

int CServiceManager::AvVideoResetLostPacketRate(N_HWND handle)
{
    SVC_ENTER("AvVideoResetLostPacketRate", handle);
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    // Only the lost-packet count is reset; the other statistics are left as they are.
    return m_core->streams().resetLostPackets(handle);
}
