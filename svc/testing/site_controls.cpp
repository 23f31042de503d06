// Test controls that change the organisation, device and channel tree of the site.
#include "svc_test_control.h"
#include "svc_test_counting.h"

#include "control_core.h"
#include "service_manager.h"
#include "site/decoder_rows.h"
#include "site/device_state.h"
#include "site/site_rows.h"
#include "stream/stream_engine.h"
#include "core/svc_core.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

using namespace omnilo::svc;

namespace SvcTest {

namespace {

// Groups devices into organisations: devices 1 to 50 go under org 100, and 51 to 100 under org
// 101.
const int kDevicesPerOrg = 50;
// State value written for offline devices and channels.
const int kOffline = 2005;

// Runs the statements in one transaction, then tells the observers.
bool change(const std::function<bool(QSqlDatabase&)>& statements)
{
    Store& store = core().store();
    {
        QMutexLocker lock(&store.mutex());
        QSqlDatabase db = store.db();
        // The store mutex is held from here until the commit or rollback, so no other user of the
        // store sees the transaction half done.
        if (!db.transaction())
            return false;
        // A failed statement or a failed commit rolls back and returns false, and no observer is
        // told.
        if (!statements(db) || !db.commit()) {
            db.rollback();
            return false;
        }
    }
    // This runs outside the locked block, so observers run without the store mutex and only after
    // a commit.
    RaiseDeviceTreeChanged(core().dispatcher());
    return true;
}

// Binds values by position 0, 1, and so on in list order.
bool exec(QSqlQuery& q, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q.exec();
}

bool exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    // A statement that fails to prepare is not executed and gives false.
    return q.prepare(sql) && exec(q, values);
}

bool insertLargeSite(QSqlDatabase& db, int devices, int channelsPerDevice)
{
    const QStringList places = {QStringLiteral("Lobby"),    QStringLiteral("Gate"),
                                QStringLiteral("Parking"),  QStringLiteral("Corridor"),
                                QStringLiteral("大门"),     QStringLiteral("走廊"),
                                QStringLiteral("仓库"),     QStringLiteral("Stairs")};
    // All five tables are emptied before the inserts, so the tree holds only the generated site.
    for (const char* table : {"org", "device", "channel", "logic_group", "logic_group_channel"}) {
        if (!exec(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    }
    // Each of the three statements is prepared once and run again for every row.
    QSqlQuery org(db), dev(db), chn(db);
    const bool prepared =
        org.prepare(QStringLiteral("INSERT INTO org(id, parent_id, kind, name, order_no)"
                                   " VALUES(?, ?, 0, ?, ?)"))
        && dev.prepare(QStringLiteral(
            "INSERT INTO device(id, org_id, dev_class, dev_type, state, name, ip, port, order_no)"
            " VALUES(?, ?, 0, 1, ?, ?, ?, 8000, ?)"))
        && chn.prepare(QStringLiteral(
            "INSERT INTO channel(id, dev_id, chn_index, chn_type, state, name, order_no, cap_flags)"
            " VALUES(?, ?, ?, 0, ?, ?, ?, 7)")); // live, playback and download rights
    // Org 1 is the root, and every regional org below uses it as parent.
    if (!prepared || !exec(org, {1, 0, QStringLiteral("Site 总部"), 1}))
        return false;
    for (int d = 1; d <= devices; ++d) {
        // d = 1 to 50 gives org 100, and d = 51 gives org 101.
        const int orgId = 100 + (d - 1) / kDevicesPerOrg;
        // The org row is inserted with the first device of its group. Odd ids get the Chinese
        // name, even ids "Region".
        if ((d - 1) % kDevicesPerOrg == 0) {
            const QString name = orgId % 2 ? QStringLiteral("区域 %1").arg(orgId)
                                           : QStringLiteral("Region %1").arg(orgId);
            if (!exec(org, {orgId, 1, name, orgId}))
                return false;
        }
        // Every seventh device (7, 14, ...) is offline.
        const bool offline = d % 7 == 0;
        const QString devName = QStringLiteral("NVR-%1").arg(d, 4, 10, QLatin1Char('0'));
        // The IP address is built from d: d = 300 gives 10.0.1.44.
        if (!exec(dev, {d, orgId, offline ? kOffline : 0, devName,
                        QStringLiteral("10.%1.%2.%3").arg(d / 65536).arg(d / 256 % 256).arg(d % 256),
                        d}))
            return false;
        for (int i = 0; i < channelsPerDevice; ++i) {
            // A channel is offline when its device is, and also every fifth channel (i = 4, 9,
            // ...).
            const int state = offline || (i + 1) % 5 == 0 ? kOffline : 0;
            // Names cycle through the eight places: on device 1, i = 9 gives "NVR-0001 Gate 10".
            const QString name = devName + QLatin1Char(' ') + places.at(i % places.size())
                                 + QLatin1Char(' ') + QString::number(i + 1);
            if (!exec(chn, {MakeChannelId(d, i), d, i, state, name, i}))
                return false;
        }
    }
    return true;
}

} // namespace

// Negative counts are rejected before anything changes. ResetStore also resets the runtime. Zero
// devices leaves only the root org.
bool SeedLargeSite(int devices, int channelsPerDevice)
{
    if (devices < 0 || channelsPerDevice < 0 || !ResetStore(Site::Fixture))
        return false;
    return change([=](QSqlDatabase& db) { return insertLargeSite(db, devices, channelsPerDevice); });
}

// Only channels with chn_type 0 are marked.
bool MarkAllCamerasCounting()
{
    return change([](QSqlDatabase& db) {
        return exec(db, QStringLiteral("UPDATE channel SET people_count = 1 WHERE chn_type = 0"));
    });
}

// ChangeDeviceState returns 0 on success.
bool SetDeviceState(long long deviceId, int state)
{
    return ChangeDeviceState(core(), deviceId, state) == 0;
}

void SetNetworkDevices(const std::vector<CDiscoveryBean>& devices)
{
    core().network().setDevices(devices);
}

std::vector<CDiscoveryBean> NetworkDevices()
{
    return core().network().devices();
}

// An UPDATE that matches no row still executes, so an unknown id returns true and still notifies
// observers.
bool SetDeviceParent(long long deviceId, long long parentId)
{
    return change([=](QSqlDatabase& db) {
        return exec(db, QStringLiteral("UPDATE device SET parent_id = ? WHERE id = ?"), {parentId, deviceId});
    });
}

bool SetDeviceName(long long deviceId, const std::string& name)
{
    // Capturing by reference is enough because change runs the lambda before it returns.
    return change([&](QSqlDatabase& db) {
        return exec(db, QStringLiteral("UPDATE device SET name = ? WHERE id = ?"),
                    {QString::fromUtf8(name.c_str()), deviceId});
    });
}

bool SetChannelName(long long channelId, const std::string& name)
{
    return change([&](QSqlDatabase& db) {
        return exec(db, QStringLiteral("UPDATE channel SET name = ? WHERE id = ?"),
                    {QString::fromUtf8(name.c_str()), channelId});
    });
}

bool SetFaceCapability(long long deviceId, int bits)
{
    return change([&](QSqlDatabase& db) {
        return exec(db, QStringLiteral("UPDATE device SET face_cap = ? WHERE id = ?"),
                    {bits, deviceId});
    });
}

bool SetDeviceClass(long long deviceId, int deviceClass)
{
    return change([&](QSqlDatabase& db) {
        return exec(db, QStringLiteral("UPDATE device SET dev_class = ? WHERE id = ?"),
                    {deviceClass, deviceId});
    });
}

// Upserts the group row and replaces its channel list rather than merging it. order_no runs from 1
// in the order of channelIds.
bool SetLogicGroup(const COrgBean& group, const std::vector<long long>& channelIds)
{
    return change([&](QSqlDatabase& db) {
        if (!exec(db,
                  QStringLiteral("INSERT OR REPLACE INTO logic_group(id, parent_id, kind, name,"
                                 " order_no) VALUES(?, ?, ?, ?, ?)"),
                  {group.id, group.parentId, group.kind, QString::fromUtf8(group.name.c_str()),
                   group.orderNo})
            || !exec(db, QStringLiteral("DELETE FROM logic_group_channel WHERE group_id = ?"),
                     {group.id}))
            return false;
        int order = 0;
        for (long long chn : channelIds) {
            if (!exec(db,
                      QStringLiteral("INSERT OR REPLACE INTO logic_group_channel(group_id, chn_id,"
                                     " order_no) VALUES(?, ?, ?)"),
                      {group.id, chn, ++order}))
                return false;
        }
        return true;
    });
}

bool ClearLogicGroups()
{
    return change([](QSqlDatabase& db) {
        // Channel rows are deleted before their groups, in one transaction.
        return exec(db, QStringLiteral("DELETE FROM logic_group_channel"))
               && exec(db, QStringLiteral("DELETE FROM logic_group"));
    });
}

} // namespace SvcTest
