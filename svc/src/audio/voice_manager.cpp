/*
 * Keeps the voice state (talk, broadcast, speaker and microphone) behind one mutex and reports
 * each change to the sound layer and the dispatcher's voice topic. Talk and broadcast starts and
 * stops become jobs. A job runs at once, or, when a test delay is set, is queued with a due time
 * for the worker thread started in the constructor, while m_request shows what is in flight.
 * carryOut applies a job, tracks the talk handle and calls the hook outside the lock. Direct
 * setters change m_state under the lock and report the copy after unlocking.
 */
#include "audio/voice_manager.h"

#include "audio/voice_sound.h"
#include "core/dispatcher.h"
#include "site/site_rows.h"
#include "core/store.h"

#include "device_records.h"
#include "event_records.h"
#include "service_manager.h"
#include "svc_errors.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace omnilo::svc {

namespace {

bool voiceVolumeValid(int volume)
{
    // 0 to 255 inclusive: 255 passes, while 256 and -1 are refused.
    return volume >= 0 && volume <= 255;
}

} // namespace

VoiceManager::VoiceManager(Store& store, Dispatcher& dispatcher)
    : m_store(store)
    , m_dispatcher(dispatcher)
    , m_sound(std::make_unique<VoiceSound>())
{
    m_thread = std::thread([this] { run(); });
}

VoiceManager::~VoiceManager()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Jobs still queued at destruction are dropped, not carried out.
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void VoiceManager::setTalkHandleHook(TalkHandleHook hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_talkHook = std::move(hook);
}

// ---- two-way audio ----

int VoiceManager::startTalk(CHN_ID audioChannel, N_HWND handle)
{
    // type stays -1 when no row matches, so an unknown channel gets SVC_ERR_NOT_FOUND just like a
    // non-audio one.
    int type = -1;
    int state = 0;
    const bool ok = SelectRows(m_store,
                               QStringLiteral("SELECT chn_type, state FROM channel WHERE id = ?"),
                               {audioChannel},
                               [&](const QSqlQuery& q) {
                                   type = q.value(0).toInt();
                                   state = q.value(1).toInt();
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (type != CHN_AUDIO)
        return SVC_ERR_NOT_FOUND;
    if (!IsOnlineState(state))
        return SVC_ERR_CAMERA_OFFLINE;
    // Starting a talk ends any broadcast in the same state change and opens the speaker and
    // microphone. startsTalk makes carryOut record handle as the talk handle.
    submit(
        [audioChannel](CVoiceStateInfo& s) {
            stopBroadcastIn(s);
            s.talkChannel = audioChannel;
            s.talkActive = 1;
            s.speakerOpen = 1;
            s.micOpen = 1;
        },
        1, audioChannel, true, handle);
    return 0;
}

int VoiceManager::stopTalk()
{
    CHN_ID channel = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns without a job only when no talk runs and no job is queued. A stop behind a
        // queued start is queued after it.
        if (!m_state.talkActive && m_jobs.empty())
            return 0;
        // The channel is read before submitting, for m_request while the job waits.
        channel = m_state.talkChannel;
    }
    submit([](CVoiceStateInfo& s) { stopTalkIn(s); }, 3, channel);
    return 0;
}

void VoiceManager::handleEnded(N_HWND handle)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only the end of the current talk handle counts; a null or different handle is ignored.
        // The state is changed directly, bypassing the job queue and the hook.
        if (!handle || m_talkHandle != handle)
            return;
        m_talkHandle = 0;
        stopTalkIn(m_state);
        now = m_state;
    }
    changed(now);
}

// ---- broadcast ----

int VoiceManager::memberResult(CHN_ID channel) const
{
    int type = -1;
    int chnState = 0;
    int devState = 0;
    // A failed query and a missing row both leave type at -1 and give SVC_ERR_CAMERA_NOT_EXIST.
    // The device is checked before the channel, so an offline device reports
    // SVC_ERR_DEVICE_OFFLINE even when its channel is also offline.
    SelectRows(m_store,
               QStringLiteral("SELECT c.chn_type, c.state, d.state FROM channel c"
                              " JOIN device d ON d.id = c.dev_id WHERE c.id = ?"),
               {channel},
               [&](const QSqlQuery& q) {
                   type = q.value(0).toInt();
                   chnState = q.value(1).toInt();
                   devState = q.value(2).toInt();
               });
    if (type != CHN_AUDIO)
        return SVC_ERR_CAMERA_NOT_EXIST;
    if (!IsOnlineState(devState))
        return SVC_ERR_DEVICE_OFFLINE;
    if (!IsOnlineState(chnState))
        return SVC_ERR_CAMERA_OFFLINE;
    return 0;
}

std::list<CBroadcastMember> VoiceManager::readMembers(const std::list<long long>& channels) const
{
    std::list<CBroadcastMember> members;
    // One member per id in input order, with duplicates kept, each carrying its own code.
    for (long long id : channels)
        members.emplace_back(id, memberResult(id));
    return members;
}

namespace {

// 0 when one member takes part, else the first member's code.
int broadcastListResult(const std::list<CBroadcastMember>& members)
{
    // Callers pass a non-empty list. For example, codes {camera offline, 0} give 0, and {camera
    // offline, not exist} give camera offline.
    for (const auto& m : members) {
        if (m.second == 0)
            return 0;
    }
    return members.front().second;
}

} // namespace

int VoiceManager::startBroadcast(const std::list<long long>& channels)
{
    // At most kMaxBroadcast channels, inclusive.
    if (channels.empty() || channels.size() > size_t(kMaxBroadcast))
        return SVC_ERR_INVALID_PARAM;
    const std::list<CBroadcastMember> members = readMembers(channels);
    if (const int rc = broadcastListResult(members))
        return rc;
    // The broadcast starts when any member is usable. Unusable members stay in the list with their
    // codes. Starting ends any talk.
    submit(
        [members](CVoiceStateInfo& s) {
            stopTalkIn(s);
            s.broadcastActive = 1;
            s.broadcastChannels = members;
            s.broadcastMicOpen = 1;
        },
        1, members.front().first);
    return 0;
}

int VoiceManager::modifyBroadcast(const std::list<long long>& channels)
{
    if (channels.empty() || channels.size() > size_t(kMaxBroadcast))
        return SVC_ERR_INVALID_PARAM;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A broadcast must already be active. The job checks again, because a stop may be queued
        // ahead of it.
        if (!m_state.broadcastActive)
            return SVC_ERR_NOT_FOUND;
    }
    const std::list<CBroadcastMember> members = readMembers(channels);
    if (const int rc = broadcastListResult(members))
        return rc;
    submit(
        [members](CVoiceStateInfo& s) {
            if (s.broadcastActive)
                s.broadcastChannels = members;
        },
        0, -1);
    return 0;
}

int VoiceManager::stopBroadcast()
{
    CHN_ID channel = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_state.broadcastActive && m_jobs.empty())
            return 0;
        // The first member becomes the request's channel; it stays -1 when the list is empty.
        if (!m_state.broadcastChannels.empty())
            channel = m_state.broadcastChannels.front().first;
    }
    submit([](CVoiceStateInfo& s) { stopBroadcastIn(s); }, 3, channel);
    return 0;
}

int VoiceManager::ctrlBroadcastVoice(CHN_ID channel, int on)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto& members = m_state.broadcastChannels;
        const bool member = m_state.broadcastActive
                            && std::any_of(members.begin(), members.end(),
                                           [channel](const CBroadcastMember& m) {
                                               return m.first == channel;
                                           });
        if (!member)
            return SVC_ERR_NOT_FOUND;
        // Mutes live beside m_state, not in it, and carryOut empties them once no broadcast is
        // active.
        if (on)
            m_mutedMembers.erase(channel);
        else
            m_mutedMembers.insert(channel);
        now = m_state;
    }
    changed(now);
    return 0;
}

int VoiceManager::refreshBroadcast()
{
    // The members are re-read outside the lock from this snapshot of ids. The change is posted
    // whether or not the new results were stored.
    std::list<long long> ids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& m : m_state.broadcastChannels)
            ids.push_back(m.first);
    }
    const std::list<CBroadcastMember> members = readMembers(ids);
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only when the list is still the one read: a change meanwhile has its own results.
        std::list<long long> current;
        for (const auto& m : m_state.broadcastChannels)
            current.push_back(m.first);
        if (current == ids)
            m_state.broadcastChannels = members;
        now = m_state;
    }
    changed(now);
    return 0;
}

void VoiceManager::deviceChanged(long long deviceId)
{
    std::list<CHN_ID> affected;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Nothing happens unless a broadcast runs. Each affected member is reported once, even if
        // listed twice, with its fresh code, and m_state is not changed.
        if (!m_state.broadcastActive)
            return;
        for (const auto& m : m_state.broadcastChannels) {
            if (DevIdOfChannel(m.first) == deviceId
                && std::find(affected.begin(), affected.end(), m.first) == affected.end())
                affected.push_back(m.first);
        }
    }
    for (CHN_ID channel : affected) {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_BROADCAST_MEMBER_CHANGED;
        event->lParam1 = channel;
        event->lParam2 = memberResult(channel);
        m_dispatcher.post(EVT_GROUP_AUDIO, event);
    }
}

// ---- speaker and microphone ----

void VoiceManager::setSpeakerOpen(bool open)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.speakerOpen = open ? 1 : 0;
        now = m_state;
    }
    changed(now);
}

void VoiceManager::setMicOpen(bool open)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The microphone of what runs: the broadcast's while one runs.
        if (m_state.broadcastActive)
            m_state.broadcastMicOpen = open ? 1 : 0;
        else
            m_state.micOpen = open ? 1 : 0;
        now = m_state;
    }
    changed(now);
}

int VoiceManager::setSpeakerVolume(int volume)
{
    if (!voiceVolumeValid(volume))
        return SVC_ERR_INVALID_PARAM;
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.speakerVolume = volume;
        now = m_state;
    }
    changed(now);
    return 0;
}

int VoiceManager::setMicVolume(int volume)
{
    if (!voiceVolumeValid(volume))
        return SVC_ERR_INVALID_PARAM;
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.micVolume = volume;
        now = m_state;
    }
    changed(now);
    return 0;
}

CVoiceStateInfo VoiceManager::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

CVoiceOpenState VoiceManager::request() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_request;
}

// ---- test controls ----

void VoiceManager::setDelay(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Negative values become 0, and a delay of 0 turns queuing off.
    m_delayMs = std::max(0, ms);
}

void VoiceManager::setRequest(const CVoiceOpenState& request)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_request = request;
        now = m_state;
    }
    changed(now);
}

void VoiceManager::setBroadcast(bool active, const std::list<CHN_ID>& channels)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.broadcastActive = active ? 1 : 0;
        m_state.broadcastChannels.clear();
        // Each member is listed with code 0.
        for (CHN_ID id : channels)
            m_state.broadcastChannels.emplace_back(id, 0);
        now = m_state;
    }
    changed(now);
}

void VoiceManager::setKeepRunning(long long mark)
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state.keepRunning = mark;
        now = m_state;
    }
    changed(now);
}

void VoiceManager::reset()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Clears queued jobs but leaves the worker running and the talk hook set, and posts no
        // change.
        m_jobs.clear();
        m_state = CVoiceStateInfo();
        m_request = CVoiceOpenState();
        m_mutedMembers.clear();
        m_talkHandle = 0;
        m_delayMs = 0;
    }
    m_sound->reset();
}

// ---- carrying out ----

void VoiceManager::submit(std::function<void(CVoiceStateInfo&)> apply,
                          int request,
                          CHN_ID channel,
                          bool startsTalk,
                          N_HWND talkHandle)
{
    Job job;
    job.apply = std::move(apply);
    job.startsTalk = startsTalk;
    job.talkHandle = talkHandle;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With a 200 ms delay the job is due 200 ms from now, and m_request shows its request and
        // channel meanwhile. Without a delay, or while stopping, the job runs on the caller's
        // thread.
        if (m_delayMs > 0 && !m_stopping) {
            job.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_delayMs);
            job.clearsRequest = request != 0;
            if (request != 0) {
                m_request.request = request;
                m_request.channel = channel;
            }
            m_jobs.push_back(std::move(job));
            m_wake.notify_all();
            return;
        }
    }
    carryOut(job);
}

void VoiceManager::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_stopping)
            return;
        if (m_jobs.empty()) {
            m_wake.wait(lock);
            continue;
        }
        // Only the front job's due time is waited on, so jobs run in insertion order.
        const auto due = m_jobs.front().due;
        if (std::chrono::steady_clock::now() < due) {
            m_wake.wait_until(lock, due);
            continue;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // m_request is cleared when the last queued job that set it is taken, before that job
        // runs.
        if (job.clearsRequest && std::none_of(m_jobs.begin(), m_jobs.end(),
                                              [](const Job& j) { return j.clearsRequest; }))
            m_request = CVoiceOpenState();
        // Unlocked because carryOut takes the mutex itself and then calls the hook and observers.
        lock.unlock();
        carryOut(job);
        lock.lock();
    }
}

void VoiceManager::carryOut(const Job& job)
{
    CVoiceStateInfo now;
    N_HWND started = 0;
    N_HWND stopped = 0;
    TalkHandleHook hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        job.apply(m_state);
        // Mutes belong to one broadcast and are dropped as soon as none is active.
        if (!m_state.broadcastActive)
            m_mutedMembers.clear();
        const N_HWND before = m_talkHandle;
        // With no talk the handle is 0. A talk-starting job brings its own handle, and any other
        // job keeps the current one. For example, handle 7 running and a start with 9 give hook(9,
        // 7).
        const N_HWND after = !m_state.talkActive ? 0 : job.startsTalk ? job.talkHandle : before;
        if (before != after) {
            stopped = before;
            started = after;
            m_talkHandle = after;
        }
        // The hook is copied under the lock and called after it, so setTalkHandleHook may run at
        // the same time.
        hook = m_talkHook;
        now = m_state;
    }
    if (hook && (started || stopped))
        hook(started, stopped);
    changed(now);
}

void VoiceManager::changed(const CVoiceStateInfo& state)
{
    // Every report goes to the sound layer first, then as a copy to voice observers. Every caller
    // calls this without m_mutex held.
    m_sound->follow(state);
    m_dispatcher.post(Dispatcher::TopicVoice, std::make_shared<CVoiceStateInfo>(state));
}

void VoiceManager::stopTalkIn(CVoiceStateInfo& s)
{
    // Ending a talk leaves the speaker and microphone flags as they are.
    s.talkChannel = -1;
    s.talkActive = 0;
}

void VoiceManager::stopBroadcastIn(CVoiceStateInfo& s)
{
    s.broadcastActive = 0;
    s.broadcastChannels.clear();
    s.broadcastMicOpen = 0;
}

} // namespace omnilo::svc
