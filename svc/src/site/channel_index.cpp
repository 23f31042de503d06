#include "site/channel_index.h"

#include "site/site_rows.h"
#include "core/sqlite_rows.h"
#include "core/store.h"
#include "svc_errors.h"

#include <QMutexLocker>

#include <algorithm>
#include <string>

namespace omnilo::svc {

int ChannelIndex::channels(
    Store& store, long long deviceId, int type, int capMask, std::list<CChannelBean>& out)
{
    QMutexLocker lock(&store.mutex());
    // Writers hold the lock, so the count cannot move between this check and the read.
    if (const int rc = m_read.refresh(store, [&] { return readSite(store); }))
        return rc;
    const auto found = m_devices.find(deviceId);
    if (found == m_devices.end())
        return SVC_ERR_NOT_FOUND;
    if (type < 0 || type >= kTypes)
        return 0;
    const Ranges& ranges = m_ranges[found->second];
    for (quint32 i = ranges[size_t(type)]; i < ranges[size_t(type) + 1]; ++i) {
        const CChannelBean& channel = m_channels[m_order[i]];
        if ((channel.capFlags & capMask) == capMask)
            out.push_back(channel);
    }
    return 0;
}

int ChannelIndex::eachChannel(Store& store, int type,
                              const std::function<void(long long deviceId)>& device,
                              const std::function<void(const CChannelBean& channel)>& channel)
{
    QMutexLocker lock(&store.mutex());
    if (const int rc = m_read.refresh(store, [&] { return readSite(store); }))
        return rc;
    for (const auto& entry : m_devices) {
        device(entry.first);
        if (type < 0 || type >= kTypes)
            continue;
        const Ranges& ranges = m_ranges[entry.second];
        for (quint32 i = ranges[size_t(type)]; i < ranges[size_t(type) + 1]; ++i)
            channel(m_channels[m_order[i]]);
    }
    return 0;
}

void ChannelIndex::deviceStateChanged(Store& store, quint64 before, long long deviceId, int state)
{
    QMutexLocker lock(&store.mutex());
    if (!m_read.currentAt(before))
        return; // stale already: the next query reads the site
    const auto found = m_devices.find(deviceId);
    if (found != m_devices.end()) {
        const Ranges& ranges = m_ranges[found->second];
        for (quint32 i = ranges[0]; i < ranges[kTypes]; ++i)
            m_channels[m_order[i]].state = state;
    }
    m_read.taken(store);
}

// The channel table is read once for the whole site, in the table's own order, and put in
// order here by counting: SQLite's sort, or a look-up through an index a row, costs several
// times the scan. The tables keep their memory from one read to the next.
int ChannelIndex::readSite(Store& store)
{
    m_channels.clear();
    m_order.clear();
    m_devices.clear();
    m_ranges.clear();
    m_places.clear();
    // The device's columns a channel carries, read once a device rather than joined a row.
    struct DeviceFacts
    {
        long long ownerKey;
        int devType;
    };
    std::vector<DeviceFacts> facts;
    SqliteRows deviceRows(store, "SELECT id, owner_key, dev_type FROM device");
    while (deviceRows.next()) {
        m_devices.emplace(deviceRows.integer(0), quint32(m_devices.size()));
        facts.push_back({deviceRows.integer(1), int(deviceRows.integer(2))});
    }
    SqliteRows count(store, "SELECT COUNT(*) FROM channel");
    if (!deviceRows.ok() || !count.next()) {
        m_devices.clear();
        return SVC_ERR_DB_OPERATE;
    }

    // First the rows and, in ranges[type + 1], how many of each type a device has.
    m_channels.reserve(size_t(count.integer(0)));
    m_places.reserve(m_channels.capacity());
    m_ranges.resize(m_devices.size(), Ranges{});
    static const std::string sql =
        std::string("SELECT c.dev_id, c.chn_index, ") + kChannelColumnsOwn + " FROM channel c";
    SqliteRows rows(store, sql.c_str());
    long long lastDeviceId = 0;
    quint32 device = 0;
    bool listed = false;
    while (rows.next()) {
        const int type = int(rows.integer(3));
        // No query asks for another type; such a row is kept by nobody.
        if (type < 0 || type >= kTypes)
            continue;
        // The table lists a device's channels together: look the device up once a run.
        const long long deviceId = rows.integer(0);
        if (deviceId != lastDeviceId || !listed) {
            const auto found = m_devices.find(deviceId);
            listed = found != m_devices.end();
            lastDeviceId = deviceId;
            if (listed)
                device = found->second;
        }
        if (!listed)
            continue; // a channel of no device is nobody's
        ++m_ranges[device][size_t(type) + 1];
        m_places.push_back({device, type, rows.integer(1)});
        CChannelBean& channel = m_channels.emplace_back();
        ReadChannelInto(rows, 2, channel);
        channel.ownerKey = facts[device].ownerKey;
        channel.streamCount = ChannelStreamCount(type, facts[device].devType);
    }
    if (!rows.ok()) {
        m_devices.clear();
        return SVC_ERR_DB_OPERATE;
    }

    // Then where each device's types begin, and every row in its place, in table order
    // within its type.
    quint32 next = 0;
    for (Ranges& r : m_ranges) {
        r[0] = next;
        for (int type = 0; type < kTypes; ++type)
            r[size_t(type) + 1] += r[size_t(type)];
        next = r[kTypes];
    }
    std::vector<Ranges> cursors = m_ranges;
    m_order.resize(m_places.size());
    for (quint32 row = 0; row < m_places.size(); ++row)
        m_order[cursors[m_places[row].device][size_t(m_places[row].type)]++] = row;
    // Channel ids put the index above the device, so the table lists a device's channels
    // by index already; other ids are sorted here.
    const auto byIndex = [this](quint32 a, quint32 b) {
        return m_places[a].index < m_places[b].index;
    };
    for (const Ranges& r : m_ranges) {
        for (int type = 0; type < kTypes; ++type) {
            const auto begin = m_order.begin() + r[size_t(type)];
            const auto end = m_order.begin() + r[size_t(type) + 1];
            if (!std::is_sorted(begin, end, byIndex))
                std::stable_sort(begin, end, byIndex);
        }
        // Two-way audio runs on the device's first audio channel, read in channel order.
        if (r[CHN_AUDIO] < r[CHN_AUDIO + 1]) {
            const CHN_ID audio = m_channels[m_order[r[CHN_AUDIO]]].id;
            for (quint32 v = r[CHN_VIDEO]; v < r[CHN_VIDEO + 1]; ++v)
                m_channels[m_order[v]].audioChannel = audio;
        }
    }
    return 0;
}

} // namespace omnilo::svc
