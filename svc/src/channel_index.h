#pragma once

#include "device_records.h"

#include <QtGlobal>

#include <array>
#include <list>
#include <unordered_map>
#include <vector>

namespace omnilo::svc {

class Store;

// The channels of every device of the site by type, read with one query and kept while the
// store does not change: a tree asks for every channel type of every device on each rebuild.
class ChannelIndex
{
public:
    // Appends the device's channels of one type in channel order, those without every
    // capability bit of capMask left out; SVC_ERR_NOT_FOUND for an unknown device,
    // SVC_ERR_DB_OPERATE when the store cannot be read. Takes the store's lock.
    int
    channels(Store& store, long long deviceId, int type, int capMask, std::list<CChannelBean>& out);

private:
    // A device's channels by type (0 to 9), each type in channel order.
    using ByType = std::array<std::vector<CChannelBean>, CHN_RING + 1>;

    int readSite(Store& store);

    quint64 m_changes = 0; // the store's count (plus one) when the devices below were read
    std::unordered_map<long long, ByType> m_devices;
};

} // namespace omnilo::svc
