#pragma once

#include "device_records.h"
#include "core/store.h"

#include <QtGlobal>

#include <array>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace omnilo::svc {

// The channels of every device of the site by type, read with one query and kept while the
// device and channel tables do not change: a tree asks for every channel type of every device
// on each rebuild, and other writes (a login, each line of the operation log) come between.
class ChannelIndex
{
public:
    // Appends the device's channels of one type in channel order, those without every
    // capability bit of capMask left out; SVC_ERR_NOT_FOUND for an unknown device,
    // SVC_ERR_DB_OPERATE when the store cannot be read. Takes the store's lock.
    int
    channels(Store& store, long long deviceId, int type, int capMask, std::list<CChannelBean>& out);
    // Calls device() for every device of the site, in no order, each followed by channel()
    // for its channels of one type in channel order; SVC_ERR_DB_OPERATE when the store cannot
    // be read. Takes the store's lock: the calls must not call the library.
    int eachChannel(Store& store, int type, const std::function<void(long long deviceId)>& device,
                    const std::function<void(const CChannelBean& channel)>& channel);
    // The store's one write since `before` (its deviceChanges() then) set the state of every
    // channel of the device: the copy takes it over instead of reading the site again. The
    // caller holds the store's lock from before the write, so no other change came between.
    void deviceStateChanged(Store& store, quint64 before, long long deviceId, int state);

private:
    static const int kTypes = CHN_RING + 1; // the types asked for: 0 to 9

    // Where a device's channels stand in m_order: type t at [first[t], first[t + 1]).
    using Ranges = std::array<quint32, kTypes + 1>;

    int readSite(Store& store);

    StoreReading m_read{&Store::deviceChanges};
    std::vector<CChannelBean> m_channels; // as the table lists them
    std::vector<quint32> m_order; // m_channels by device, type and channel index
    std::unordered_map<long long, quint32> m_devices; // the device's entry in m_ranges
    std::vector<Ranges> m_ranges;

    // Where a row of m_channels goes, while the site is read.
    struct Place
    {
        quint32 device;
        int type;
        long long index;
    };
    std::vector<Place> m_places;
};

} // namespace omnilo::svc
