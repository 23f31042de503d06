#pragma once

#include "device_records.h"
#include "core/store.h"

#include <QtGlobal>

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace omnilo::svc {

// The devices of every organisation, read with one query and kept while the device and
// channel tables do not change: a tree asks for the devices of every organisation on each
// rebuild.
class DeviceIndex
{
public:
    // Appends the organisation's devices by order number and id; SVC_ERR_DB_OPERATE when the
    // store cannot be read. Takes the store's lock.
    int devices(Store& store, long long orgId, std::list<CDeviceBean>& out);

private:
    int readSite(Store& store);

    StoreReading m_read{&Store::deviceChanges};
    std::vector<CDeviceBean> m_devices; // by organisation, order number and id
    std::unordered_map<long long, std::pair<quint32, quint32>> m_orgs; // first, end
};

} // namespace omnilo::svc
