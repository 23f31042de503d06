// Streams, playback, snapshots and local recordings of window handles.
#include "service_manager.h"

#include "common_util.h"
#include "op_args.h"
#include "svc_core.h"

#include <QRect>

using namespace omnilo::svc;

int CServiceManager::AvSetScreenWnd(int screen, const N_HWND* handles)
{
    SVC_ENTER("AvSetScreenWnd", screen);
    // Only the pointer is checked; its elements and screen are not read.
    return handles ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSetLayout(int screen, tagVideoLayout layout)
{
    SVC_ENTER("AvSetLayout", screen, static_cast<int>(layout));
    // Accepted when layout lies between LAYOUT_1 and LAYOUT_64 in the enum's numeric order.
    return layout >= LAYOUT_1 && layout <= LAYOUT_64 ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::SetLastScreenState(int screen, tagVideoLayout layout, long long view)
{
    SVC_ENTER("SetLastScreenState", screen, static_cast<int>(layout), view);
    // The state is not kept; GetLastScreenState answers LAYOUT_4 and view 0 for any screen.
    return 0;
}

int CServiceManager::GetLastScreenState(int screen, tagVideoLayout& layout, long long& view)
{
    SVC_ENTER("GetLastScreenState", screen);
    layout = LAYOUT_4;
    view = 0;
    return 0;
}

int CServiceManager::AvPlayLive(long long channel, N_HWND handle, int stream)
{
    SVC_ENTER("AvPlayLive", channel, handle, stream);
    // Channel and stream are only logged; any non-null handle succeeds.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvRealPlayChangeStream(N_HWND handle, int stream)
{
    SVC_ENTER("AvRealPlayChangeStream", handle, stream);
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStopPlay(N_HWND handle)
{
    SVC_ENTER("AvStopPlay", handle);
    // Succeeds for any non-null handle, even one that never played.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvPlayGetStatus(N_HWND handle, CPlayStatusBean& status)
{
    SVC_ENTER("AvPlayGetStatus", handle);
    // Reset before the handle check, so a failed call also leaves status at its defaults.
    status = CPlayStatusBean();
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvPlayGetCapability(N_HWND handle, unsigned int* capability)
{
    SVC_ENTER("AvPlayGetCapability", handle);
    // Both pointers must be non-null; the capability word is then set to 0, with no capability
    // bit.
    if (!handle || !capability)
        return SVC_ERR_INVALID_PARAM;
    *capability = 0;
    return 0;
}

int CServiceManager::AvSetPlayAreaRect(N_HWND handle, const QRect& rect)
{
    SVC_ENTER("AvSetPlayAreaRect", handle, rect.width(), rect.height());
    // Only the width and height of rect are logged; its position is not.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSetCtrlPanel(N_HWND handle, float bottom, float stripHeight,
                                    float stripWidth)
{
    SVC_ENTER("AvSetCtrlPanel", handle, bottom, stripHeight, stripWidth);
    // Panel sizes are only logged; any non-null handle succeeds.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStopDigital(N_HWND handle)
{
    SVC_ENTER("AvStopDigital", handle);
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvOnReportEvent(N_HWND handle, CEventBean* event)
{
    // A null event is logged as type 0 and refused like a null handle.
    SVC_ENTER("AvOnReportEvent", handle, event ? event->eventType : 0);
    return handle && event ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvRecordPlay(N_HWND handle, CVideoRecordParam& param)
{
    SVC_ENTER("AvRecordPlay", handle, param.channel, param.playTime);
    // Channel and play time of param are read for the log only.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvPlayTransByTime(N_HWND handle, long long channel, N_TIME_T begin,
                                       N_TIME_T end, unsigned int source, unsigned int transcode)
{
    SVC_ENTER("AvPlayTransByTime", handle, channel, begin, end, source, transcode);
    // The time range is not checked, so begin after end still succeeds for a non-null handle.
    return handle ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvFilePlay(N_HWND handle, const char* path)
{
    SVC_ENTER("AvFilePlay", handle, path);
    // The path must point at at least one character.
    return handle && path && *path ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvGetFileTime(N_HWND handle, int* length)
{
    SVC_ENTER("AvGetFileTime", handle);
    // Valid arguments give not found and length is not written; only null arguments give an
    // invalid parameter.
    return handle && length ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSetPlayTime(N_HWND handle, N_TIME_T time)
{
    SVC_ENTER("AvSetPlayTime", handle, time);
    // The playback controls from here to AvStartSound answer not found for any non-null handle and
    // leave their out-parameters unwritten.
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvGetPlayTime(N_HWND handle, N_TIME_T& time)
{
    SVC_ENTER("AvGetPlayTime", handle);
    Q_UNUSED(time)
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvGetPlaySrc(N_HWND handle, tagRecordSrc& source)
{
    SVC_ENTER("AvGetPlaySrc", handle);
    Q_UNUSED(source)
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvPausePlay(N_HWND handle, int pause)
{
    SVC_ENTER("AvPausePlay", handle, pause);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSpeedPlay(N_HWND handle, int speed)
{
    SVC_ENTER("AvSpeedPlay", handle, speed);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvGetPlaySpeed(N_HWND handle, int& speed)
{
    SVC_ENTER("AvGetPlaySpeed", handle);
    Q_UNUSED(speed)
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStepForward(N_HWND handle)
{
    SVC_ENTER("AvStepForward", handle);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStepBack(N_HWND handle)
{
    SVC_ENTER("AvStepBack", handle);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvSnapshot(N_HWND handle, int manual, std::string& path)
{
    SVC_ENTER("AvSnapshot", handle, manual);
    // path is not written on any return.
    Q_UNUSED(path)
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStartRecord(N_HWND handle)
{
    SVC_ENTER("AvStartRecord", handle);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStopRecord(N_HWND handle)
{
    SVC_ENTER("AvStopRecord", handle);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStartSound(N_HWND handle)
{
    SVC_ENTER("AvStartSound", handle);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStopSound()
{
    SVC_ENTER("AvStopSound");
    // Stopping sound or intercom succeeds even when nothing was started.
    return 0;
}

int CServiceManager::AvStartIntercom(N_HWND handle)
{
    SVC_ENTER("AvStartIntercom", handle);
    return handle ? SVC_ERR_NOT_FOUND : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::AvStartIntercom(CHN_ID channel)
{
    SVC_ENTER("AvStartIntercom", channel);
    // The channel form answers not found for every channel.
    return SVC_ERR_NOT_FOUND;
}

int CServiceManager::AvStopIntercom()
{
    SVC_ENTER("AvStopIntercom");
    return 0;
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& voice)
{
    SVC_ENTER("AvGetVoiceStatus");
    // voice is reset to a default-constructed value.
    voice = CVoiceStateInfo();
    return 0;
}

int CServiceManager::PatrolGetElement(long long id, CPatrolBean& patrol)
{
    SVC_ENTER("PatrolGetElement", id);
    Q_UNUSED(patrol)
    return SVC_ERR_NOT_FOUND;
}

int CServiceManager::PtzGotoPreset(CHN_ID channel, int preset)
{
    SVC_ENTER("PtzGotoPreset", channel, preset);
    return SVC_ERR_NOT_FOUND;
}

int CServiceManager::DevGetElement(const std::string& key, CDeviceBean& device)
{
    SVC_ENTER("DevGetElement", key);
    // Any key answers not found and device is left as it was.
    Q_UNUSED(device)
    return SVC_ERR_NOT_FOUND;
}

int CServiceManager::AttachServiceEvent(IObserver<CEventBean>* observer,
                                        const std::list<int>& groups)
{
    // Groups are attached in list order and the first failing code is returned at once; groups
    // attached before it stay attached. An empty list succeeds.
    for (int group : groups) {
        if (const int rc = AttachServiceEvent(observer, group))
            return rc;
    }
    return 0;
}

int CServiceManager::DetachServiceEvent(IObserver<CEventBean>* observer,
                                        const std::list<int>& groups)
{
    // Detaches in list order, stopping at the first failure; earlier groups stay detached.
    for (int group : groups) {
        if (const int rc = DetachServiceEvent(observer, group))
            return rc;
    }
    return 0;
}

int CServiceManager::GetSysConfig(int id, CSnapshotParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    // param is reset before the id check, so a wrong id still clears it.
    param = CSnapshotParam();
    return id == CFG_SNAPSHOT ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::SetSysConfig(int id, const CSnapshotParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    // Only CFG_SNAPSHOT is accepted; param itself is not kept.
    Q_UNUSED(param)
    return id == CFG_SNAPSHOT ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::GetSysConfig(int id, CRecordParam& param)
{
    SVC_ENTER("GetSysConfig", id);
    param = CRecordParam();
    // Same as the snapshot form, for CFG_RECORD.
    return id == CFG_RECORD ? 0 : SVC_ERR_INVALID_PARAM;
}

int CServiceManager::SetSysConfig(int id, const CRecordParam& param)
{
    SVC_ENTER("SetSysConfig", id);
    // Only CFG_RECORD is accepted; param is not kept.
    Q_UNUSED(param)
    return id == CFG_RECORD ? 0 : SVC_ERR_INVALID_PARAM;
}

int CCommonUtil::IsPlayForward(int speed)
{
    // Forward means a positive magnification; since GetPlaybackSpeedMagnification gives 1.0 for
    // every speed, the answer is 1 for any speed, negative ones too.
    return CCommonUtil::GetPlaybackSpeedMagnification(speed) > 0 ? 1 : 0;
}

double CCommonUtil::GetPlaybackSpeedMagnification(int speed)
{
    // Every speed maps to 1.0.
    Q_UNUSED(speed)
    return 1.0;
}
