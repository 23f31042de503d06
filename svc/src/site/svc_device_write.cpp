// The device registry's writes: adding, changing and deleting managed devices.
#include "service_manager.h"

#include "site/cloud_own.h"
#include "site/device_group_rows.h"
#include "site/device_removal.h"
#include "site/device_state.h"
#include "core/op_args.h"
#include "site/site_rows.h"
#include "core/store_transaction.h"
#include "core/svc_core.h"
#include "site/tree_change.h"
#include "core/password_cipher.h"
#include "core/netkb_notice.h"

#include <QSqlQuery>
#include <QVariant>

#include <set>
#include <utility>
#include <vector>

using namespace omnilo::svc;

namespace {

// With group -1, the new cameras join this group if it exists, and otherwise join no group.
constexpr long long kDefaultGroupOfAdd = 1;
// A device of this type goes to JoinCloudDevice before any name, address or discovery checks.
constexpr int kCloudJoinType = 36867;
// This count applies only to decoders with no discovery answer. An answer's channel count replaces
// it.
constexpr int kDecoderOutputsOfAdd = 4;

// What a new device becomes: its kind, type and channels.
struct NewDeviceShape
{
    // Starts from the caller's class. A discovery answer of type "ADU" overrides it.
    int deviceClass = 0;
    int deviceType = 0;
    int channelType = CHN_VIDEO;
    // Replaced whenever a discovery answer exists, with zero or negative counts read as 1.
    int channels = 1;
};

// The answer's type text is checked before the caller's class, so an "ADU" answer forces class 1
// and type 128 whatever the caller sent. With no answer, class 1 gets type 130 and four decode
// outputs, while any other class keeps type 0 and one video channel. For example, an "NVR" answer
// reporting 16 channels on a class 0 device gives type 1 with 16 video channels.
NewDeviceShape shapeOfNewDevice(const CDeviceBean& device, const CDiscoveryBean* answer)
{
    NewDeviceShape shape;
    shape.deviceClass = device.deviceClass;
    if (answer && answer->deviceTypeText == "ADU") {
        shape.deviceClass = 1;
        shape.deviceType = 128;
    } else if (device.deviceClass == 1) {
        shape.deviceType = 130;
    } else if (answer && answer->deviceTypeText == "NVR") {
        shape.deviceType = 1;
    }
    if (shape.deviceClass == 1) {
        shape.channelType = CHN_DECODE;
        shape.channels = kDecoderOutputsOfAdd;
    }
    if (answer)
        shape.channels = answer->channelCount > 0 ? answer->channelCount : 1;
    return shape;
}

// The one who adds an encoder may configure it and set its clock.
int deviceRightsOfAdd(int deviceClass)
{
    // The bits are stored in device.cap_flags at insert time. Class 1 devices start with none.
    return deviceClass == 1 ? 0 : int(CHN_RIGHT_REMOTE_CONFIG | CHN_RIGHT_TIME_SYNC);
}

// Adding, changing or deleting a device needs device management and the right of its kind.
constexpr int kDeviceManagementRight = 605;

// The class is tested before the type, so a class 1 device of type 1 needs 602, not 603.
int deviceKindRightOfWrite(int deviceClass, int deviceType)
{
    if (deviceClass == 1)
        return 602; // decoding devices
    if (deviceType == 1 || deviceType == 36869)
        return 603; // recorders store the recordings
    return 601;     // encoding devices
}

// Returns 0 when the right is held; otherwise it returns requireCatalogueRight's nonzero refusal,
// which callers pass straight back.
int refuseDeviceWrite(const SvcCore& core, int deviceClass, int deviceType)
{
    return core.requireCatalogueRight(deviceKindRightOfWrite(deviceClass, deviceType));
}

// 1 when another device than except has the address, 0 when none, -1 on failure.
int addressTaken(QSqlQuery& q, const std::string& address, long long except)
{
    // On add, except is 0; on modify, it is the device's own id, so keeping the same address is
    // not a clash. Addresses are compared as exact text.
    return QueryFlag(q, QStringLiteral("SELECT COUNT(*) FROM device WHERE ip = ? AND id <> ?"),
                     {QString::fromUtf8(address.c_str()), except});
}

// Channel ids come from MakeChannelId with indexes 0 to channels-1, while names use 1-based
// numbers. For example, device "Gate" with two video channels gives "Gate-Camera 1" and
// "Gate-Camera 2". Returns false at the first failing statement, leaving the transaction's outcome
// to the caller.
bool insertNewChannels(QSqlQuery& q, const CDeviceBean& device, const NewDeviceShape& shape,
                       long long group)
{
    const QString name = QString::fromUtf8(device.name.c_str());
    for (int i = 0; i < shape.channels; ++i) {
        const long long id = MakeChannelId(device.id, i);
        const bool video = shape.channelType == CHN_VIDEO;
        const QString channelName =
            video ? QStringLiteral("%1-Camera %2").arg(name).arg(i + 1)
                  : QStringLiteral("%1-Output %2").arg(name).arg(i + 1);
        const int rights =
            video ? CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD : 0;
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO channel(id, dev_id, chn_index, chn_type,"
                                         " state, name, order_no, cap_flags)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                          {id, static_cast<qlonglong>(device.id), i, shape.channelType,
                           device.status, channelName, i, rights}))
            return false;
        // Each decode output gets modes 0, 1 and 2. Video channels instead join the group when
        // group is above 0.
        if (!video) {
            for (int mode = 0; mode <= 2; ++mode) {
                if (!RunStatement(q,
                                  QStringLiteral("INSERT INTO decode_output_mode(chn_id, mode)"
                                                 " VALUES(?, ?)"),
                                  {id, mode}))
                    return false;
            }
        } else if (group > 0
                   && !RunStatement(q,
                                    QStringLiteral("INSERT OR IGNORE INTO logic_group_channel("
                                                   "group_id, chn_id, order_no) SELECT ?, ?,"
                                                   " COALESCE(MAX(order_no), 0) + 1 FROM"
                                                   " logic_group_channel WHERE group_id = ?"),
                                    {group, id, group})) {
            return false;
        }
    }
    return true;
}

} // namespace

// The management right is checked first for every add, including cloud joins. The kind right is
// then checked against the discovered shape, not the caller's class, so discovery can change which
// right is needed.
int CServiceManager::doDevAddElement(CDeviceBean& device, long long group)
{
    SVC_ENTER("DevAddElement", device.name, device.address, group);
    if (const int rc = m_core->requireCatalogueRight(kDeviceManagementRight))
        return rc;
    // A cloud device joins the cloud account by its register code; it has no address.
    if (device.deviceType == kCloudJoinType) {
        if (const int rc = refuseDeviceWrite(*m_core, device.deviceClass, device.deviceType))
            return rc;
        return JoinCloudDevice(*m_core, device);
    }
    if (device.name.empty() || device.address.empty())
        return SVC_ERR_INVALID_PARAM;
    // The network is asked before anything is written. An empty result leaves the caller's class
    // and a default shape.
    const std::optional<CDiscoveryBean> answer = m_core->network().deviceAt(device.address);
    const NewDeviceShape shape = shapeOfNewDevice(device, answer ? &*answer : nullptr);
    if (const int rc = refuseDeviceWrite(*m_core, shape.deviceClass, shape.deviceType))
        return rc;
    // Only a copy is sealed. device.password stays plain for SimulatedDeviceState and for the
    // device handed back.
    std::string sealedPassword = device.password;
    if (!PasswordCipher::SealInPlace(sealedPassword))
        return SVC_ERR_FAILED;
    CDeviceBean added = device;
    added.deviceClass = shape.deviceClass;
    added.deviceType = shape.deviceType;
    added.status = SimulatedDeviceState(device.address, device.password);
    added.channelCount = shape.channels;
    if (answer) {
        added.model = answer->model;
        added.versionInfo = answer->versionInfo;
        added.deviceConfig = answer->deviceConfig;
        added.serial = answer->serialNo;
    }
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        long long memberGroup = group;
        // -1 means the default group if the site has it, and otherwise 0, which adds the cameras
        // to no group. Any other value must name an existing group, or the add fails with
        // SVC_ERR_NOT_FOUND.
        if (group == -1) {
            // The default group takes the cameras where the site has it.
            const int exists = IsDeviceGroup(q, kDefaultGroupOfAdd);
            if (exists < 0)
                return int(SVC_ERR_DB_OPERATE);
            memberGroup = exists ? kDefaultGroupOfAdd : 0;
        } else {
            const int exists = IsDeviceGroup(q, group);
            if (exists <= 0)
                return exists < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_NOT_FOUND);
        }
        // The address check runs in the same transaction as the insert that follows it.
        const int taken = addressTaken(q, device.address, 0);
        if (taken != 0)
            return taken < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_IP_EXISTS);
        // The new id is one above the largest id below kFirstCloudDeviceId, so higher ids are not
        // counted; for example, existing ids 1, 2 and 5 give 6. The second column picks the first
        // top-level org of kind 0 by order.
        if (!RunStatement(q,
                          QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1, (SELECT id FROM org"
                                         " WHERE parent_id = 0 AND kind = 0 ORDER BY order_no,"
                                         " id LIMIT 1) FROM device WHERE id < ?"),
                          {kFirstCloudDeviceId})
            || !q.next())
            return int(SVC_ERR_DB_OPERATE);
        added.id = q.value(0).toLongLong();
        // With no such org, org 1 is used.
        added.orgId = q.value(1).isNull() ? 1 : q.value(1).toLongLong();
        added.parentId = 0;
        added.orderNo = static_cast<int>(added.id);
        if (added.serial.empty())
            added.serial = QStringLiteral("SN%1").arg(added.id, 8, 10, QLatin1Char('0')).toStdString();
        // The sealed password is stored, and parent_id is 0, which places the device at the top
        // level.
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO device(id, parent_id, org_id, dev_class,"
                                         " dev_type, state, name, ip, port, user_name, password,"
                                         " model, serial, version, order_no, device_config,"
                                         " address_mode, cap_flags) VALUES(?, 0, ?, ?, ?, ?, ?,"
                                         " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {static_cast<qlonglong>(added.id), added.orgId, added.deviceClass,
                           added.deviceType, added.status, QString::fromUtf8(added.name.c_str()),
                           QString::fromUtf8(added.address.c_str()), added.port,
                           QString::fromUtf8(added.userName.c_str()),
                           QString::fromUtf8(sealedPassword.c_str()),
                           QString::fromUtf8(added.model.c_str()),
                           QString::fromUtf8(added.serial.c_str()),
                           QString::fromUtf8(added.versionInfo.c_str()), added.orderNo,
                           QString::fromUtf8(added.deviceConfig.c_str()), added.addressMode,
                           deviceRightsOfAdd(added.deviceClass)})
            || !insertNewChannels(q, added, shape, memberGroup))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    // The caller's bean is replaced only on success. It then carries the new id, org, class, type,
    // status, channel count and plain password.
    device = added;
    // The flag tells listeners whether a decoder (class 1) changed.
    RaiseDeviceListChanged(*m_core, added.deviceClass == 1);
    return 0;
}

// DevGetElement also answers for a channel id and for a cloud-only device. The kind right
// therefore uses the stored class and type, and a channel id is refused only after that lookup.
int CServiceManager::doDevModifyElement(CDeviceBean& device)
{
    SVC_ENTER("DevModifyElement", device.id, device.name, device.address);
    if (const int rc = m_core->requireCatalogueRight(kDeviceManagementRight))
        return rc;
    if (device.name.empty() || device.address.empty())
        return SVC_ERR_INVALID_PARAM;
    CDeviceBean stored;
    if (const int rc = DevGetElement(device.id, stored))
        return rc;
    if (const int rc = refuseDeviceWrite(*m_core, stored.deviceClass, stored.deviceType))
        return rc;
    if (DevIdOfChannel(device.id) != device.id)
        return SVC_ERR_NOT_FOUND;
    // The state is derived from the new address and plain password before sealing.
    const int state = SimulatedDeviceState(device.address, device.password);
    std::string sealedPassword = device.password;
    if (!PasswordCipher::SealInPlace(sealedPassword))
        return SVC_ERR_FAILED;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        const int taken = addressTaken(q, device.address, device.id);
        if (taken != 0)
            return taken < 0 ? int(SVC_ERR_DB_OPERATE) : int(SVC_ERR_IP_EXISTS);
        // Only connection fields change. Class, type, channels and group memberships stay as
        // stored.
        if (!RunStatement(q,
                          QStringLiteral("UPDATE device SET name = ?, ip = ?, port = ?,"
                                         " user_name = ?, password = ?, address_mode = ?"
                                         " WHERE id = ?"),
                          {QString::fromUtf8(device.name.c_str()),
                           QString::fromUtf8(device.address.c_str()), device.port,
                           QString::fromUtf8(device.userName.c_str()),
                           QString::fromUtf8(sealedPassword.c_str()), device.addressMode,
                           static_cast<qlonglong>(device.id)}))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    RaiseDeviceListChanged(*m_core, stored.deviceClass == 1);
    // A state change is raised only when the derived state differs from the stored status, and
    // only after the list change.
    if (state != stored.status)
        ChangeDeviceState(*m_core, device.id, state);
    return 0;
}

// Runs three passes: find which ids the cloud account owns, check the kind right of every id that
// has a site row, then delete all of them in one transaction. A refused kind therefore deletes
// nothing.
int CServiceManager::doDevDelElements(std::list<long long>& ids)
{
    SVC_ENTER("DevDelElements", ids);
    if (const int rc = m_core->requireCatalogueRight(kDeviceManagementRight))
        return rc;
    if (ids.empty())
        return SVC_ERR_INVALID_PARAM;
    // The cloud account's own devices leave the account as well as the site.
    const std::string cloudAccount = m_core->myCloudAccount();
    std::set<long long> cloudOwn;
    // With no account, no id counts as cloud-own, so an id without a site row fails with
    // SVC_ERR_NOT_FOUND.
    if (!cloudAccount.empty()) {
        const std::set<long long> all = CloudOwnIds(m_core->store(), cloudAccount);
        for (long long id : ids) {
            if (all.count(id))
                cloudOwn.insert(id);
        }
    }
    // Each kind is checked before anything goes; unknown ids fail below.
    std::vector<std::pair<int, int>> kinds;
    // Ids with no site row add no kind here, so they pass this check. An unknown id that is not
    // cloud-own fails inside the transaction.
    for (long long id : ids) {
        if (!SelectRows(m_core->store(),
                        QStringLiteral("SELECT dev_class, dev_type FROM device WHERE id = ?"), {id},
                        [&kinds](const QSqlQuery& q) {
                            kinds.emplace_back(q.value(0).toInt(), q.value(1).toInt());
                        }))
            return SVC_ERR_DB_OPERATE;
    }
    for (const auto& [deviceClass, deviceType] : kinds) {
        if (const int rc = refuseDeviceWrite(*m_core, deviceClass, deviceType))
            return rc;
    }
    bool decoder = false;
    bool keyboardChanged = false;
    std::set<long long> siteIds;
    const int rc = InTransaction(m_core->store(), [&](QSqlQuery& q) {
        for (long long id : ids) {
            if (!RunStatement(q, QStringLiteral("SELECT dev_class FROM device WHERE id = ?"), {id}))
                return int(SVC_ERR_DB_OPERATE);
            // Every id is looked up before any removal, so one unknown id stops the whole list
            // before anything is removed.
            if (!q.next()) {
                // An own device of the cloud account that the site does not manage.
                if (cloudOwn.count(id))
                    continue;
                return int(SVC_ERR_NOT_FOUND);
            }
            siteIds.insert(id);
            decoder = decoder || q.value(0).toInt() == 1;
        }
        for (long long id : ids) {
            // After the first loop, every id that is not cloud-own has a site row. This removes
            // each id with a site row and skips cloud-only ones.
            if (!cloudOwn.count(id) || siteIds.count(id)) {
                if (!RemoveSiteDevice(q, id, keyboardChanged))
                    return int(SVC_ERR_DB_OPERATE);
            }
        }
        // Runs even when cloudOwn is empty.
        if (!DropCloudOwnRows(q, cloudOwn))
            return int(SVC_ERR_DB_OPERATE);
        return 0;
    });
    if (rc)
        return rc;
    // Every requested id is marked offline, including cloud-only ones. Only ids with site rows are
    // announced as leaving the site.
    for (long long id : ids)
        m_core->deviceOffline(id);
    RaiseDevicesLeftSite(*m_core, std::list<long long>(siteIds.begin(), siteIds.end()), decoder);
    // Clears the stored cloud name of each own device that was removed.
    for (long long id : cloudOwn)
        m_core->setMyCloudName(id, std::string());
    if (!cloudOwn.empty())
        RaiseCloudListsChanged(*m_core);
    // Raised only when removing a device reported a keyboard change.
    if (keyboardChanged)
        RaiseNetKBUpdate(m_core->dispatcher(), NETKB_UPDATE_CAMERA);
    return 0;
}

// Any device with the same address, compared as exact text, is answered with SVC_ERR_NAME_EXISTS
// rather than SVC_ERR_IP_EXISTS.
int CServiceManager::DevCheckExist(CDeviceBean& device)
{
    SVC_ENTER("DevCheckExist", device.address, device.deviceType);
    if (device.address.empty())
        return SVC_ERR_INVALID_PARAM;
    bool taken = false;
    if (!SelectRows(m_core->store(), QStringLiteral("SELECT 1 FROM device WHERE ip = ? LIMIT 1"),
                    {QString::fromUtf8(device.address.c_str())},
                    [&taken](const QSqlQuery&) { taken = true; }))
        return SVC_ERR_DB_OPERATE;
    return taken ? int(SVC_ERR_NAME_EXISTS) : 0;
}

std::string CServiceManager::MakeupDevCamName(int kind, const char* model, const char* address)
{
    m_core->enter("MakeupDevCamName", OpArgs(kind, model, address));
    // Null pointers read as empty. Model "X1" with address "hall" gives "X1_hall". If only one is
    // given, the result is that one alone, and if both are empty, the result is empty.
    const std::string m = model ? model : "";
    const std::string a = address ? address : "";
    if (m.empty())
        return a;
    return a.empty() ? m : m + "_" + a;
}
