#pragma once

#include "discovery_records.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace omnilo::svc {

class Dispatcher;

// The simulated network that discovery probes reach; no packet is ever sent. A probe queues
// the answering devices, and one worker posts them to the dispatcher a little apart.
class NetworkSim
{
public:
    explicit NetworkSim(Dispatcher& dispatcher);
    ~NetworkSim();

    // The demo network's devices.
    static std::vector<CDiscoveryBean> DemoDevices();

    void setDevices(std::vector<CDiscoveryBean> devices);
    std::vector<CDiscoveryBean> devices() const;
    // The device answering at a dotted address.
    std::optional<CDiscoveryBean> deviceAt(const std::string& address) const;
    // Every device answers (ranged false), or those whose address lies in [start, end].
    void probe(bool ranged, unsigned int start, unsigned int end);
    // 0, 8 for an unknown serial number, 2 for an invalid address, 2032 for an address
    // another device answers at.
    int modifyAddress(const std::string& serialNo, const std::string& address);
    // Drops the answers not posted yet; waits for the one being posted.
    void cancel();
    // Waits until every answer queued so far has been posted.
    void waitIdle();
    // The gap between two answers (tests: 0).
    void setGapMs(int ms);

private:
    void run();

    Dispatcher& m_dispatcher; // not owned

    mutable std::mutex m_mutex; // guards everything below
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::vector<CDiscoveryBean> m_devices;
    std::deque<CDiscoveryBean> m_queue;
    bool m_posting = false;
    bool m_stopping = false;
    int m_gapMs = 40;
    std::thread m_thread; // started on the first probe
};

} // namespace omnilo::svc
