#include "channel_index.h"

#include "site_rows.h"
#include "sqlite_rows.h"
#include "store.h"
#include "svc_errors.h"

#include <QMutexLocker>

#include <string>

namespace omnilo::svc {

int ChannelIndex::channels(
    Store& store, long long deviceId, int type, int capMask, std::list<CChannelBean>& out)
{
    QMutexLocker lock(&store.mutex());
    // Writers hold the lock, so the count cannot move between this check and the read.
    const quint64 changes = store.changes() + 1; // never 0, which nothing has read yet
    if (m_changes != changes) {
        if (const int rc = readSite(store))
            return rc;
        m_changes = changes;
    }
    const auto found = m_devices.find(deviceId);
    if (found == m_devices.end())
        return SVC_ERR_NOT_FOUND;
    if (type < 0 || type >= int(found->second.size()))
        return 0;
    for (const CChannelBean& channel : found->second[size_t(type)]) {
        if ((channel.capFlags & capMask) == capMask)
            out.push_back(channel);
    }
    return 0;
}

// One query for the whole site: a tree asks for every device after each change, and one
// query a device costs more than its rows.
int ChannelIndex::readSite(Store& store)
{
    m_devices.clear();
    static const std::string sql = std::string("SELECT d.id, ") + kChannelColumnsOfDevice +
                                   " FROM device d LEFT JOIN channel c ON c.dev_id = d.id"
                                   " ORDER BY d.id, c.chn_type, c.chn_index";
    std::unordered_map<long long, ByType> devices;
    ByType* device = nullptr;
    long long deviceId = 0;
    SqliteRows rows(store, sql.c_str());
    while (rows.next()) {
        const long long id = rows.integer(0);
        if (!device || id != deviceId) {
            device = &devices[id];
            deviceId = id;
        }
        if (rows.isNull(1))
            continue;
        CChannelBean channel = ReadChannelOf(rows, 1);
        // No query asks for another type; such a row is kept by nobody.
        if (channel.chnType >= 0 && channel.chnType < int(device->size()))
            (*device)[size_t(channel.chnType)].push_back(std::move(channel));
    }
    if (!rows.ok())
        return SVC_ERR_DB_OPERATE;
    // Two-way audio runs on the device's first audio channel, read in channel order.
    for (auto& entry : devices) {
        const std::vector<CChannelBean>& audio = entry.second[CHN_AUDIO];
        if (audio.empty())
            continue;
        for (CChannelBean& video : entry.second[0])
            video.audioChannel = audio.front().id;
    }
    m_devices.swap(devices);
    return 0;
}

} // namespace omnilo::svc
