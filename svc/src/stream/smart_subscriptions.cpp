/*
 * Keeps, in one mutex-guarded vector, which handle subscribes to which channel for each kind. It
 * tells callers when a kind's set of distinct channels changes, because only that set decides what
 * the library raises. Entries stay in subscribing order, and the channel lists are built from them
 * on demand.
 */
#include "stream/smart_subscriptions.h"

#include <algorithm>

namespace omnilo::svc {

bool SmartSubscriptions::subscribe(int kind, CHN_ID channel, N_HWND handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto same = [&](const Entry& e) { return e.kind == kind && e.handle == handle; };
    const auto held = std::find_if(m_entries.begin(), m_entries.end(), same);
    // Asking again for the channel the handle already holds changes nothing.
    if (held != m_entries.end() && held->channel == channel)
        return false;
    std::list<long long> before = channelsLocked(kind);
    // Removes the handle's old entry of this kind, so at most one entry per kind and handle
    // remains.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), same), m_entries.end());
    m_entries.push_back({kind, channel, handle});
    std::list<long long> after = channelsLocked(kind);
    // Only the set counts, not the order. With A on 7, B on 5 and C on 7, moving A to 5 turns the
    // list 7, 5 into 5, 7. After sorting the two lists are equal, so the result is false.
    before.sort();
    after.sort();
    return after != before;
}

bool SmartSubscriptions::unsubscribe(int kind, N_HWND handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Comparing sizes is enough because removing entries cannot add a channel.
    const size_t before = channelsLocked(kind).size();
    m_entries.erase(std::remove_if(m_entries.begin(),
                                   m_entries.end(),
                                   [&](const Entry& e) { return e.kind == kind && e.handle == handle; }),
                    m_entries.end());
    // Removing a handle can only drop channels.
    return channelsLocked(kind).size() != before;
}

std::list<long long> SmartSubscriptions::channels(int kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return channelsLocked(kind);
}

bool SmartSubscriptions::isSubscribed(int kind, CHN_ID channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.kind == kind && e.channel == channel;
    });
}

void SmartSubscriptions::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

void SmartSubscriptions::clear(int kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(),
                                   m_entries.end(),
                                   [kind](const Entry& e) { return e.kind == kind; }),
                    m_entries.end());
}

// Keeps the order of the entries and skips channels already listed; the linear search makes this
// quadratic in the entries of the kind.
std::list<long long> SmartSubscriptions::channelsLocked(int kind) const
{
    std::list<long long> out;
    for (const Entry& e : m_entries) {
        if (e.kind == kind && std::find(out.begin(), out.end(), e.channel) == out.end())
            out.push_back(e.channel);
    }
    return out;
}

} // namespace omnilo::svc
