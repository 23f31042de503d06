#pragma once

#include "svc_types.h"

#include <list>
#include <mutex>
#include <vector>

namespace omnilo::svc {

// The client's smart subscriptions: which window handle wants the smart events (kind 0 faces,
// 1 vehicles) of which channel. The library raises those events only for subscribed channels.
class SmartSubscriptions
{
public:
    // Both give true when the kind's set of channels changed. A handle holds one channel of a
    // kind: subscribing it again moves it.
    bool subscribe(int kind, CHN_ID channel, N_HWND handle);
    bool unsubscribe(int kind, N_HWND handle);
    // The kind's channels, each once, in the order they were first subscribed.
    std::list<long long> channels(int kind) const;
    bool isSubscribed(int kind, CHN_ID channel) const;
    void clear();
    void clear(int kind);

private:
    struct Entry
    {
        int kind;
        CHN_ID channel;
        N_HWND handle;
    };
    std::list<long long> channelsLocked(int kind) const;

    mutable std::mutex m_mutex; // guards m_entries
    std::vector<Entry> m_entries; // in subscribing order
};

} // namespace omnilo::svc
