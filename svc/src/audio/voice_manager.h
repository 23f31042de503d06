#pragma once

#include "play_records.h"

#include <condition_variable>
#include <chrono>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace omnilo::svc {

class Dispatcher;
class Store;
class VoiceSound;

// The client's one voice activity: two-way audio with one audio channel or a broadcast to
// up to 128. A request is checked and answered at once and carried out after a processing
// time on the manager's own thread; every change reaches the voice observers through the
// dispatcher. Every member is safe to call from any thread.
class VoiceManager
{
public:
    static constexpr int kDefaultDelayMs = 300;
    static constexpr int kMaxBroadcast = 128;
    // The handle whose two-way audio starts (0 none) and the one whose stops (0 none); called
    // without the manager's lock.
    using TalkHandleHook = std::function<void(N_HWND started, N_HWND stopped)>;

    VoiceManager(Store& store, Dispatcher& dispatcher);
    ~VoiceManager();
    VoiceManager(const VoiceManager&) = delete;
    VoiceManager& operator=(const VoiceManager&) = delete;

    void setTalkHandleHook(TalkHandleHook hook);

    // ---- two-way audio ----
    // 8 for an id that is no audio channel, 2020 offline. handle: the pane it runs for, or 0.
    int startTalk(CHN_ID audioChannel, N_HWND handle);
    int stopTalk();
    // The pane of the two-way audio stopped playing: the talk ends at once, without the
    // hook (the engine has cleared its own flags).
    void handleEnded(N_HWND handle);

    // ---- broadcast ----
    int startBroadcast(const std::list<long long>& channels);
    int modifyBroadcast(const std::list<long long>& channels);
    int stopBroadcast();
    int ctrlBroadcastVoice(CHN_ID channel, int on);
    int refreshBroadcast();
    // A device's state changed: event 39 of group 1 for each broadcast member on it.
    void deviceChanged(long long deviceId);

    // ---- speaker and microphone ----
    void setSpeakerOpen(bool open);
    void setMicOpen(bool open);
    int setSpeakerVolume(int volume);
    int setMicVolume(int volume);

    CVoiceStateInfo state() const;
    CVoiceOpenState request() const;

    // ---- test controls ----
    void setDelay(int ms);
    void setRequest(const CVoiceOpenState& request);
    void setBroadcast(bool active, const std::list<CHN_ID>& channels);
    void setKeepRunning(long long mark);
    VoiceSound& sound() { return *m_sound; }
    // Idle, volumes 100, no request, processing time 0, nothing reported.
    void reset();

private:
    struct Job
    {
        std::chrono::steady_clock::time_point due;
        std::function<void(CVoiceStateInfo&)> apply;
        bool clearsRequest = false;
        bool startsTalk = false;
        N_HWND talkHandle = 0; // the pane whose talk this job starts, or 0
    };

    // The member results of a broadcast list, read now.
    std::list<CBroadcastMember> readMembers(const std::list<long long>& channels) const;
    int memberResult(CHN_ID channel) const;
    // Queues a change; with no processing time it is carried out before the call returns.
    void submit(std::function<void(CVoiceStateInfo&)> apply, int request, CHN_ID channel,
                bool startsTalk = false, N_HWND talkHandle = 0);
    void run();
    // Carries out one job; called without the lock.
    void carryOut(const Job& job);
    // The change is reported and the sound follows it; called without the lock.
    void changed(const CVoiceStateInfo& state);
    static void stopTalkIn(CVoiceStateInfo& s);
    static void stopBroadcastIn(CVoiceStateInfo& s);

    Store& m_store;
    Dispatcher& m_dispatcher;
    std::unique_ptr<VoiceSound> m_sound;
    TalkHandleHook m_talkHook;

    mutable std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    CVoiceStateInfo m_state;
    CVoiceOpenState m_request;
    std::set<CHN_ID> m_mutedMembers;
    N_HWND m_talkHandle = 0;
    int m_delayMs = kDefaultDelayMs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace omnilo::svc
