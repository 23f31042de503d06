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
// rebuild. A record's refresh state is not stored: it is read as the record is given.
class DeviceIndex
{
public:
    // Appends the organisation's devices by order number and id; SVC_ERR_DB_OPERATE when the
    // store cannot be read. Takes the store's lock.
    int devices(Store& store, long long orgId, std::list<CDeviceBean>& out);
    // The device's record: 0, SVC_ERR_NOT_FOUND or SVC_ERR_DB_OPERATE. Takes the store's lock.
    int device(Store& store, long long deviceId, CDeviceBean& out);
    // As ChannelIndex::deviceStateChanged: the copy takes over the device's new state.
    void deviceStateChanged(Store& store, quint64 before, long long deviceId, int state);

private:
    int readSite(Store& store);

    StoreReading m_read{&Store::deviceChanges};
    std::vector<CDeviceBean> m_devices; // by organisation, order number and id
    std::unordered_map<long long, std::pair<quint32, quint32>> m_orgs; // first, end
    std::unordered_map<long long, quint32> m_byId; // where a device stands in m_devices
};

} // namespace omnilo::svc
