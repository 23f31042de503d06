/*
 * Simulates the network that discovery probes reach, with one worker thread that posts the
 * answers. probe copies the matching devices into a queue under the mutex and starts the worker on
 * first use. run takes one answer at a time, posts it with the mutex released, and waits m_gapMs
 * before the next while more remain. m_posting and the m_idle condition let cancel and waitIdle
 * wait out a post in progress. The destructor sets m_stopping, empties the queue and joins the
 * worker.
 */
#include "site/network_sim.h"

#include "core/dispatcher.h"

#include "common_util.h"
#include "svc_errors.h"

#include <chrono>
#include <memory>

namespace omnilo::svc {

NetworkSim::NetworkSim(Dispatcher& dispatcher)
    : m_dispatcher(dispatcher)
    , m_devices(DemoDevices())
{
}

NetworkSim::~NetworkSim()
{
    // The thread is moved out under the lock and joined only after the lock is released, because
    // the worker needs the mutex to see m_stopping and leave run.
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
        thread.swap(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

std::vector<CDiscoveryBean> NetworkSim::DemoDevices()
{
    // Two answer at managed devices' addresses ("Lobby Camera", "NVR-32 主楼"); two are
    // decoders.
    const struct
    {
        const char* address;
        const char* model;
        const char* typeText;
        int channels;
        int port;
    } rows[] = {
        {"192.168.0.64", "OM-IPC2130", "IPC", 1, 80},
        {"192.168.0.65", "OM-IPC2140", "IPC", 1, 80},
        {"192.168.0.108", "OM-NVR3208", "NVR", 8, 80},
        {"192.168.0.120", "OM-ADU8600", "ADU", 4, 80},
        {"192.168.1.64", "OM-IPC5120", "IPC", 1, 80},
        {"192.168.1.121", "OM-ADU8620", "ADU", 8, 8080},
        {"192.168.1.10", "OM-IPC2130", "IPC", 1, 80},
        {"192.168.1.20", "OM-NVR3232", "NVR", 32, 80},
    };
    std::vector<CDiscoveryBean> out;
    int n = 0;
    for (const auto& r : rows) {
        CDiscoveryBean d;
        d.address = r.address;
        d.model = r.model;
        d.deviceTypeText = r.typeText;
        d.channelCount = r.channels;
        d.port = r.port;
        // ADU rows get the DO suffix and the others CH: an NVR with 8 channels gives "8CH", and an
        // ADU with 4 gives "4DO".
        d.deviceConfig = std::to_string(r.channels) + (d.deviceTypeText == "ADU" ? "DO" : "CH");
        // These texts grow with the row index n. The third row (n 2) gets serial OMD20240003,
        // version "V3.2.1 build 240812" and an identity text ending in 1002.
        d.serialNo = "OMD" + std::to_string(20240001 + n);
        d.versionInfo = "V3." + std::to_string(n % 3) + ".1 build 2408" + std::to_string(10 + n);
        d.identText = "urn:uuid:omnilo-" + std::to_string(1000 + n);
        d.extraText = "onvif://www.onvif.org/type/" + d.deviceTypeText;
        out.push_back(d);
        ++n;
    }
    return out;
}

void NetworkSim::setDevices(std::vector<CDiscoveryBean> devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices = std::move(devices);
}

std::vector<CDiscoveryBean> NetworkSim::devices() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices;
}

std::optional<CDiscoveryBean> NetworkSim::deviceAt(const std::string& address) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns the first device whose address string is exactly equal; the address is not
    // normalised first.
    for (const CDiscoveryBean& d : m_devices) {
        if (d.address == address)
            return d;
    }
    return std::nullopt;
}

void NetworkSim::probe(bool ranged, unsigned int start, unsigned int end)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        for (const CDiscoveryBean& d : m_devices) {
            // Addresses are compared as the numbers ToULongIp gives, inclusive at both ends.
            // Answers from an earlier probe that are still queued stay ahead of these, so a device
            // can be answered twice.
            const unsigned long ip = CCommonUtil::ToULongIp(d.address);
            if (!ranged || (ip >= start && ip <= end))
                m_queue.push_back(d);
        }
        // The worker is started under the lock, so it waits on the mutex until this probe's
        // answers are all queued.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_all();
}

int NetworkSim::modifyAddress(const std::string& serialNo, const std::string& address)
{
    // An address that converts to 0 is rejected before the lock is taken.
    if (CCommonUtil::ToULongIp(address) == 0)
        return SVC_ERR_INVALID_PARAM;
    std::lock_guard<std::mutex> lock(m_mutex);
    CDiscoveryBean* found = nullptr;
    bool taken = false;
    // One pass finds the device and checks whether another device already answers at the new
    // address. Giving a device its own address again succeeds, because its own entry only counts
    // as found.
    for (CDiscoveryBean& d : m_devices) {
        if (d.serialNo == serialNo)
            found = &d;
        else if (d.address == address)
            taken = true;
    }
    if (!found)
        return SVC_ERR_NOT_FOUND;
    if (taken)
        return SVC_ERR_IP_EXISTS;
    found->address = address;
    return 0;
}

void NetworkSim::cancel()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_queue.clear();
    // The queue was just emptied, so only the answer in flight is waited for. m_posting stays set
    // through the gap wait, so cancel can also wait out one gap.
    m_idle.wait(lock, [this] { return !m_posting; });
}

void NetworkSim::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // m_stopping ends the wait too, since the destructor drops the queue and the worker stops
    // without emptying it.
    m_idle.wait(lock, [this] { return m_stopping || (m_queue.empty() && !m_posting); });
}

void NetworkSim::setGapMs(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_gapMs = ms < 0 ? 0 : ms;
}

void NetworkSim::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            break;
        // The answer is copied into a shared object before the mutex is released. Once the mutex
        // is free, cancel or the destructor may clear the queue.
        auto answer = std::make_shared<CDiscoveryBean>(m_queue.front());
        m_queue.pop_front();
        m_posting = true;
        // Posting happens without the mutex, so probe, cancel and the other calls are not held up
        // by the dispatcher.
        lock.unlock();
        m_dispatcher.post(Dispatcher::TopicDiscovery, answer);
        lock.lock();
        // With nothing left to post, the gap is skipped and idle waiters are woken at once.
        if (m_queue.empty()) {
            m_posting = false;
            m_idle.notify_all();
            continue;
        }
        // Answers of one probe come a little apart, as from a real network.
        m_wake.wait_for(lock, std::chrono::milliseconds(m_gapMs), [this] { return m_stopping; });
        m_posting = false;
        m_idle.notify_all();
    }
    // Clearing m_posting on the way out releases any cancel or waitIdle still waiting when the
    // worker stops.
    m_posting = false;
    m_idle.notify_all();
}

} // namespace omnilo::svc
