/*
 * Service entry points for two-way audio, broadcast and the client's speaker and microphone. Each
 * logs its call and forwards to the voice manager, except a talk on a window handle, which goes to
 * the stream engine. Starting talk, starting a broadcast and changing its members first check a
 * right through voiceRight. Stopping, status reads, member voice control and the local speaker and
 * microphone check none. Voice state observers attach to the dispatcher's voice topic, where the
 * manager posts each change.
 */
#include "service_manager.h"

#include "audio/voice_manager.h"
#include "core/op_args.h"
#include "stream/stream_engine.h"
#include "core/svc_core.h"

#include <QMutexLocker>
#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

// Two-way audio needs right 5, a broadcast 6. Without a session the client's own checks
// stand (the library's rights for every operation come with the users' rights).
int voiceRight(SvcCore& core, int permission)
{
    return core.requireRightWhenLoggedIn(permission);
}

constexpr int kTalkRight = 5;
constexpr int kBroadcastRight = 6;

} // namespace

// ---- two-way audio ----

int CServiceManager::doAvStartIntercom(N_HWND handle)
{
    SVC_ENTER("AvStartIntercom", handle);
    // A null handle is refused before the right check. The talk is then started by the stream
    // engine, not by the voice manager.
    if (!handle)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = voiceRight(*m_core, kTalkRight))
        return rc;
    return m_core->streams().startIntercom(handle);
}

int CServiceManager::doAvStartIntercom(CHN_ID channel)
{
    SVC_ENTER("AvStartIntercom", channel);
    // Non-positive channels are refused. startTalk receives handle 0 here, so this talk carries no
    // window handle.
    if (channel <= 0)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = voiceRight(*m_core, kTalkRight))
        return rc;
    return m_core->voice().startTalk(channel, 0);
}

int CServiceManager::doAvStopIntercom()
{
    SVC_ENTER("AvStopIntercom");
    // No right is checked to stop. The manager returns 0 when nothing runs.
    return m_core->voice().stopTalk();
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& voice)
{
    SVC_ENTER("AvGetVoiceStatus");
    // A copy of the manager's state taken under its mutex; the call always returns 0.
    voice = m_core->voice().state();
    return 0;
}

int CServiceManager::QueryVoiceStatus(CVoiceOpenState& state)
{
    SVC_ENTER("QueryVoiceStatus");
    state = m_core->voice().request();
    return 0;
}

int CServiceManager::AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    SVC_ENTER("AvAttachVoiceTalkManager");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    // A null observer is refused. Otherwise it joins the same voice topic that
    // VoiceManager::changed posts every state copy to.
    AttachObserver(m_core->dispatcher(), Dispatcher::TopicVoice, observer);
    return 0;
}

int CServiceManager::AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    SVC_ENTER("AvDetachVoiceTalkManager");
    if (!observer)
        return SVC_ERR_INVALID_PARAM;
    m_core->dispatcher().detach(Dispatcher::TopicVoice, observer);
    return 0;
}

// ---- broadcast ----

int CServiceManager::doAvStartBroadcast(const std::list<long long>& channels)
{
    SVC_ENTER("AvStartBroadcast", channels);
    if (const int rc = voiceRight(*m_core, kBroadcastRight))
        return rc;
    // The member checks, including the count limit, happen in the manager. When no member can take
    // part, the code returned is the first member's.
    return m_core->voice().startBroadcast(channels);
}

int CServiceManager::doAvModifyBroadcast(const std::list<long long>& channels)
{
    SVC_ENTER("AvModifyBroadcast", channels);
    if (const int rc = voiceRight(*m_core, kBroadcastRight))
        return rc;
    return m_core->voice().modifyBroadcast(channels);
}

int CServiceManager::doAvStopBroadcast()
{
    SVC_ENTER("AvStopBroadcast");
    return m_core->voice().stopBroadcast();
}

int CServiceManager::AvCtrlBroadcastVoice(long long channel, int on)
{
    SVC_ENTER("AvCtrlBroadcastVoice", channel, on);
    // Mutes or unmutes one member. SVC_ERR_NOT_FOUND comes back when no broadcast runs or the
    // channel is not a member.
    return m_core->voice().ctrlBroadcastVoice(channel, on);
}

int CServiceManager::AvRefreshBroadcastStatus()
{
    SVC_ENTER("AvRefreshBroadcastStatus");
    return m_core->voice().refreshBroadcast();
}

// ---- the client's speaker and microphone ----

int CServiceManager::AvSpeakerOpen()
{
    SVC_ENTER("AvSpeakerOpen");
    // Speaker and microphone switches always return 0, and each posts the new state to the voice
    // observers.
    m_core->voice().setSpeakerOpen(true);
    return 0;
}

int CServiceManager::AvSpeakerClose()
{
    SVC_ENTER("AvSpeakerClose");
    m_core->voice().setSpeakerOpen(false);
    return 0;
}

int CServiceManager::AvMicOpen()
{
    SVC_ENTER("AvMicOpen");
    m_core->voice().setMicOpen(true);
    return 0;
}

int CServiceManager::AvMicClose()
{
    SVC_ENTER("AvMicClose");
    m_core->voice().setMicOpen(false);
    return 0;
}

int CServiceManager::AvSetSpeakerVolume(int volume)
{
    SVC_ENTER("AvSetSpeakerVolume", volume);
    // The manager refuses volumes outside 0 to 255.
    return m_core->voice().setSpeakerVolume(volume);
}

int CServiceManager::AvSetMicVolume(int volume)
{
    SVC_ENTER("AvSetMicVolume", volume);
    return m_core->voice().setMicVolume(volume);
}
