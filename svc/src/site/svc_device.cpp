// Devices and channels of the site, and the channels of logic groups.
#include "service_manager.h"

#include "site/cloud_own.h"

#include "site/decoder_rows.h"
#include "site/device_refresh.h"
#include "core/op_args.h"
#include "site/device_index.h"
#include "site/site_rows.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QVariant>

using namespace omnilo::svc;

namespace {

constexpr unsigned int kEveryChannelUse = 0xFFFFFFFFu;

// The capability bits a use narrows the list by. The use 0xFFFFFFFF asks for every channel.
int CapabilityMask(unsigned int useType)
{
    return useType == kEveryChannelUse ? 0 : static_cast<int>(useType) & CHN_CAP_MASK;
}

// The channels of one type of an owner (a logic group), read with the owner in
// one query: no row at all means there is no such owner. The capability bits above 0xfff
// of useType keep only the channels that have them all. The second column, where not null,
// is the channel's name within the owner.
int selectOwnedChannels(Store& store, const QString& sql, long long owner, tagChannelType type,
                        unsigned int useType, std::list<CChannelBean>& channels)
{
    const int capMask = CapabilityMask(useType);
    bool ownerFound = false;
    std::list<CChannelBean> found;
    const bool ok = SelectRows(store, sql, {static_cast<int>(type), owner},
                               [&](const QSqlQuery& q) {
                                   ownerFound = true;
                                   if (q.value(2).isNull())
                                       return;
                                   CChannelBean channel = ReadChannel(q, 2);
                                   if (!q.value(1).isNull())
                                       channel.name = q.value(1).toString().toUtf8().toStdString();
                                   if ((channel.capFlags & capMask) == capMask)
                                       found.push_back(channel);
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    if (!ownerFound)
        return SVC_ERR_NOT_FOUND;
    channels.swap(found);
    return 0;
}

// The device row that matches a condition on table device as d.
int selectOneDevice(Store& store, const char* condition, const QVariant& value, CDeviceBean& device)
{
    bool found = false;
    const bool ok = SelectRows(store,
                               QStringLiteral("SELECT %1 FROM device d WHERE %2")
                                   .arg(QLatin1String(kDeviceColumns), QLatin1String(condition)),
                               {value},
                               [&](const QSqlQuery& q) {
                                   device = ReadDevice(q);
                                   found = true;
                               });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    return found ? 0 : SVC_ERR_NOT_FOUND;
}

// The download windows' use (4) lists only the channels the user may download.
void KeepDownloadableChannels(unsigned int useType, std::list<CChannelBean>& channels)
{
    const unsigned int kDownloadUse = 4;
    if (useType == kEveryChannelUse)
        return;
    if ((useType & 0xfff) != kDownloadUse)
        return;
    channels.remove_if([](const CChannelBean& c) { return !(c.capFlags & CHN_RIGHT_DOWNLOAD); });
}

} // namespace

int CServiceManager::DevGetChannelList(long long deviceId, tagChannelType type,
                                       unsigned int useType, std::list<CChannelBean>& channels)
{
    SVC_ENTER("DevGetChannelList", deviceId, static_cast<int>(type), useType);
    channels.clear();
    std::list<CChannelBean> found;
    if (const int rc = m_core->channelIndex().channels(
            m_core->store(), deviceId, type, CapabilityMask(useType), found))
        return rc;
    channels.swap(found);
    m_core->maskChannelRights(channels);
    KeepDownloadableChannels(useType, channels);
    if (type == CHN_RESERVED)
        return FillInputKinds(m_core->store(), channels);
    return type == CHN_DECODE ? FillOutputModes(m_core->store(), channels) : 0;
}

int CServiceManager::DevGetLogicChannelList(long long groupId, tagChannelType type,
                                            unsigned int useType,
                                            std::list<CChannelBean>& channels)
{
    SVC_ENTER("DevGetLogicChannelList", groupId, static_cast<int>(type), useType);
    channels.clear();
    const int rc = selectOwnedChannels(
        m_core->store(),
        QStringLiteral("SELECT lg.id, g.name, %1 FROM logic_group lg"
                       " LEFT JOIN logic_group_channel g ON g.group_id = lg.id"
                       " LEFT JOIN channel c ON c.id = g.chn_id AND c.chn_type = ?"
                       " WHERE lg.id = ? ORDER BY g.order_no, c.id")
            .arg(QLatin1String(kChannelColumns)),
        groupId, type, useType, channels);
    m_core->maskChannelRights(channels);
    KeepDownloadableChannels(useType, channels);
    return rc;
}

int CServiceManager::DevGetElement(long long deviceId, CDeviceBean& device)
{
    SVC_ENTER("DevGetElement", deviceId);
    CDeviceBean parent;
    // From the site as the trees read it: the device windows ask for each device in turn.
    if (const int rc = m_core->deviceIndex().device(m_core->store(), DevIdOfChannel(deviceId),
                                                    parent)) {
        // An own device of the cloud account that the site does not manage answers too.
        CloudOwnRow row;
        if (rc != SVC_ERR_NOT_FOUND || FindCloudDevice(*m_core, DevIdOfChannel(deviceId), row))
            return rc;
        device = row.device;
        return 0;
    }
    if (parent.deviceType >= 36867 && parent.deviceType <= 36871) {
        CloudOwnRow row;
        if (FindCloudDevice(*m_core, parent.id, row) == 0) {
            parent.managed = 1;
            parent.online = row.device.online;
            parent.registerCode = row.device.registerCode;
            parent.owner = row.device.owner;
            parent.expiry = row.device.expiry;
        }
    }
    if (ChannelIndexOf(deviceId) == 0) {
        device = parent;
        return 0;
    }
    // A further camera of a multi-channel device answers as a sub-device of its own below
    // it; a cloud recorder's cameras keep recordings to preview. Any other id of the device reads
    // the device.
    bool found = false;
    CDeviceBean camera = parent;
    if (!SelectRows(m_core->store(),
                    QStringLiteral("SELECT name, state FROM channel WHERE id = ? AND chn_type = ?"),
                    {deviceId, int(CHN_VIDEO)}, [&](const QSqlQuery& q) {
                        camera.name = q.value(0).toString().toUtf8().toStdString();
                        camera.status = q.value(1).toInt();
                        found = true;
                    }))
        return SVC_ERR_DB_OPERATE;
    if (!found) {
        // Zones, doors and other inputs stay the device's own.
        device = parent;
        return 0;
    }
    camera.id = deviceId;
    camera.parentId = parent.id;
    camera.deviceType = parent.deviceType == 36868 ? 36865 : 36866;
    camera.channelCount = 1;
    device = camera;
    return 0;
}

int CServiceManager::DevRefreshElements(long long deviceId)
{
    SVC_ENTER("DevRefreshElements", deviceId);
    // Re-reading a recorder's channels manages the device: 605, then the recorders' 603.
    if (const int rc = m_core->requireCatalogueRight(605))
        return rc;
    CDeviceBean device;
    if (const int rc = selectOneDevice(m_core->store(), "d.id = ?", deviceId, device))
        return rc;
    if (device.deviceType != 1 && device.deviceType != 36869)
        return SVC_ERR_NOT_SUPPORTED;
    if (const int rc = m_core->requireCatalogueRight(603))
        return rc;
    DeviceRefresh::Start(m_core->dispatcher(), deviceId);
    return 0;
}

int CServiceManager::DevGetElement(const std::string& lookupKey, CDeviceBean& device)
{
    SVC_ENTER("DevGetElement", lookupKey);
    // Devices without a key all have it empty.
    if (lookupKey.empty())
        return SVC_ERR_INVALID_PARAM;
    return selectOneDevice(
        m_core->store(), "d.lookup_key = ?", QString::fromStdString(lookupKey), device);
}

int CServiceManager::GetSubDevList(long long deviceId, std::list<CDeviceBean>& devices)
{
    SVC_ENTER("GetSubDevList", deviceId);
    devices.clear();
    // 0 stands for the top level: the devices without a parent, by id.
    if (deviceId != 0) {
        CDeviceBean parent;
        if (const int rc = selectOneDevice(m_core->store(), "d.id = ?", deviceId, parent))
            return rc;
    }
    std::list<CDeviceBean> found;
    const bool ok = SelectRows(m_core->store(),
                               QStringLiteral("SELECT %1 FROM device d WHERE d.parent_id = ?"
                                              " ORDER BY %2")
                                   .arg(QLatin1String(kDeviceColumns),
                                        deviceId == 0 ? QStringLiteral("d.id")
                                                      : QStringLiteral("d.order_no, d.id")),
                               {deviceId},
                               [&found](const QSqlQuery& q) { found.push_back(ReadDevice(q)); });
    if (!ok)
        return SVC_ERR_DB_OPERATE;
    devices.swap(found);
    return 0;
}

int CServiceManager::GetChnInfo(long long channelId, CChannelBean& channel)
{
    SVC_ENTER("GetChnInfo", channelId);
    return m_core->channelRecords().record(*m_core, channelId, channel);
}
