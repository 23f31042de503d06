// Central recordings, display settings and the client's load of the stream engine.
#include "stream/stream_engine.h"

#include "core/dispatcher.h"
#include "service_manager.h"
#include "svc_errors.h"

namespace omnilo::svc {

// Only a live session that is not a retry, and whose capability has the central record bit, can
// start. A repeated start still returns 0 and calls changed again.
int StreamEngine::startCentralRecord(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s || s->kind != Kind::Live || s->status.playType == PLAY_TYPE_RETRY)
        return SVC_ERR_NOT_FOUND;
    if (!(capabilityLocked(handle) & PLAY_CAP_CENTRAL_RECORD))
        return SVC_ERR_NOT_SUPPORTED;
    // changed compares the status with this copy taken before the edit; each status setter in
    // these files follows the same pattern.
    const CPlayStatusBean before = s->status;
    s->status.centralRecording = 1;
    changed(handle, before);
    return 0;
}

int StreamEngine::stopCentralRecord(N_HWND handle)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    // A session that is not centrally recording gives the same NOT_FOUND as a missing handle.
    if (!s || !s->status.centralRecording)
        return SVC_ERR_NOT_FOUND;
    endCentralRecordLocked(handle, *s);
    return 0;
}

// Every session whose channel belongs to the device is visited. Central recording ends for any
// kind of session, but only live plays of type PLAY_TYPE_LIVE go on to the retry step below.
void StreamEngine::deviceOffline(DEV_ID device)
{
    QMutexLocker lock(&m_mutex);
    for (auto& [handle, s] : m_sessions) {
        if (DevIdOfChannel(s.status.channel) != device)
            continue;
        if (s.status.centralRecording)
            endCentralRecordLocked(handle, s);
        // A live play of the device has lost its stream: it turns into a retry, as a play
        // of an offline device starts, and its local recording ends with the video.
        if (s.kind != Kind::Live || s.status.playType != PLAY_TYPE_LIVE)
            continue;
        const CPlayStatusBean before = s.status;
        // The local recording is finished before the type changes, so the one changed call reports
        // both edits against the same earlier status.
        finishRecording(handle, s);
        s.status.playType = PLAY_TYPE_RETRY;
        s.capability = 0;
        changed(handle, before);
        // The error is posted after the status change, once per affected live session.
        postError(handle, SVC_ERR_DEVICE_OFFLINE);
    }
}

// The caller must hold m_mutex. When nothing is recording it returns quietly, so deviceOffline and
// stopCentralRecord can share it. Otherwise it posts a central-record-stopped event with the
// handle and the channel in the record group.
void StreamEngine::endCentralRecordLocked(N_HWND handle, Session& s)
{
    if (!s.status.centralRecording)
        return;
    const CPlayStatusBean before = s.status;
    s.status.centralRecording = 0;
    changed(handle, before);
    auto event = std::make_shared<CEventBean>();
    event->eventType = EVT_CENTRAL_RECORD_STOPPED;
    event->lParam1 = static_cast<long long>(handle);
    event->lParam2 = s.status.channel;
    m_dispatcher.post(EVT_GROUP_RECORD, event);
}

int StreamEngine::setRenderScale(N_HWND handle, int scale)
{
    // Only 0 and 1 are accepted. This is checked before the lock, so a bad value never touches the
    // session.
    if (scale != 0 && scale != 1)
        return SVC_ERR_INVALID_PARAM;
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    const CPlayStatusBean before = s->status;
    s->status.displayRatio = scale;
    changed(handle, before);
    return 0;
}

int StreamEngine::setIvaState(N_HWND handle, bool on)
{
    QMutexLocker lock(&m_mutex);
    Session* s = find(handle);
    if (!s)
        return SVC_ERR_NOT_FOUND;
    // ivaShown is outside status, so no changed notification follows.
    s->ivaShown = on;
    return 0;
}

int StreamEngine::cpuRate() const
{
    QMutexLocker lock(&m_mutex);
    return m_cpuRate;
}

void StreamEngine::setCpuRate(int rate)
{
    QMutexLocker lock(&m_mutex);
    m_cpuRate = rate;
}

} // namespace omnilo::svc
