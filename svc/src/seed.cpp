/*
 * Fills an empty database with a fixed site: organisations, devices, their channels and users.
 * Seeder writes one row per call through prepared statements. device expands each ChannelRun into
 * channel rows, and the channel indexes continue from one run to the next. SeedDemoSite and
 * SeedFixture feed it fixed tables and return false at the first failed insert. Channel ids come
 * from MakeChannelId(device, index), as in plan_store.cpp.
 */
#include "seed.h"

#include "svc_types.h"
#include "device_records.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace omnilo::svc {

namespace {

// This is the state written for offline channels and the offline device; isOnline in
// plan_store.cpp treats it as not online.
const int kOffline = 2005;

struct OrgSeed
{
    long long id;
    long long parent;
    const char* name;
};

struct ChannelRun
{
    int type;
    int count;
    int ptzEvery;     // every n-th video channel is PTZ, 0 none
    int offlineEvery; // every n-th channel is offline, 0 none
    int audioKind;
};

// The runs are expanded in order, and their channels share one index sequence per device.
struct DeviceSeed
{
    DEV_ID id;
    long long org;
    int devClass;
    int devType;
    int state;
    const char* name;
    const char* ip;
    std::initializer_list<ChannelRun> channels;
};

class Seeder
{
public:
    explicit Seeder(QSqlDatabase& db) : m_db(db) {}

    bool org(const OrgSeed& o, int kind = ORG_PHYSICAL)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO org(id, parent_id, kind, name, order_no)"
                                 " VALUES(?, ?, ?, ?, ?)"));
        q.addBindValue(o.id);
        q.addBindValue(o.parent);
        q.addBindValue(kind);
        q.addBindValue(QString::fromUtf8(o.name));
        // order_no copies the id, so organisations keep their id order.
        q.addBindValue(static_cast<int>(o.id));
        return q.exec();
    }

    bool device(const DeviceSeed& d)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral(
            "INSERT INTO device(id, parent_id, org_id, dev_class, dev_type, state, name, ip, port,"
            " user_name, password, model, serial, version, order_no)"
            " VALUES(?, 0, ?, ?, ?, ?, ?, ?, 8000, 'admin', 'admin12345', ?, ?, 'V2.1.0', ?)"));
        q.addBindValue(d.id);
        q.addBindValue(d.org);
        q.addBindValue(d.devClass);
        q.addBindValue(d.devType);
        q.addBindValue(d.state);
        q.addBindValue(QString::fromUtf8(d.name));
        q.addBindValue(QString::fromLatin1(d.ip));
        // The model is "OM-" followed by class and type: class 0, type 1 gives "OM-01". The serial
        // pads the id to eight digits: id 3 gives "SN00000003".
        q.addBindValue(QStringLiteral("OM-%1%2").arg(d.devClass).arg(d.devType));
        q.addBindValue(QStringLiteral("SN%1").arg(d.id, 8, 10, QLatin1Char('0')));
        q.addBindValue(static_cast<int>(d.id));
        if (!q.exec())
            return false;
        int index = 0;
        for (const ChannelRun& run : d.channels) {
            for (int i = 0; i < run.count; ++i, ++index) {
                // Any nonzero device state, including 2014 and 5095, marks every channel of the
                // device with kOffline. Otherwise the count starts at 1: offlineEvery 5 over 32
                // channels makes i = 4, 9, 14, 19, 24 and 29 offline, six channels in all.
                const bool offline = d.state != 0
                                     || (run.offlineEvery > 0 && (i + 1) % run.offlineEvery == 0);
                // This count starts at 0: ptzEvery 8 over 32 channels makes i = 0, 8, 16 and 24
                // PTZ, and ptzEvery 1 makes every channel PTZ.
                const bool ptz = run.ptzEvery > 0 && i % run.ptzEvery == 0;
                // The name numbers channels within the run, while `index` runs across the device.
                // Device 2's audio run gets indexes 38 and 39 (32 + 4 + 2) but the names "Audio 1"
                // and "Audio 2".
                if (!channel(d.id, index, run.type, offline ? kOffline : 0,
                             channelName(d, run.type, i), ptz, run.audioKind))
                    return false;
            }
        }
        return true;
    }

    // One permission row is written per right. The admin user gets none.
    bool user(int id, const char* name, const char* password, bool admin,
              std::initializer_list<int> permissions)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO usr(id, name, password, is_admin) VALUES(?, ?, ?, ?)"));
        q.addBindValue(id);
        q.addBindValue(QString::fromUtf8(name));
        q.addBindValue(QString::fromUtf8(password));
        q.addBindValue(admin ? 1 : 0);
        if (!q.exec())
            return false;
        for (int p : permissions) {
            QSqlQuery pq(m_db);
            pq.prepare(QStringLiteral("INSERT INTO user_permission(user_id, permission) VALUES(?, ?)"));
            pq.addBindValue(id);
            pq.addBindValue(p);
            if (!pq.exec())
                return false;
        }
        return true;
    }

private:
    static QString channelName(const DeviceSeed& d, int type, int i)
    {
        const QString dev = QString::fromUtf8(d.name);
        switch (type) {
        case CHN_VIDEO: return QStringLiteral("%1-Camera %2").arg(dev).arg(i + 1);
        case CHN_DECODE: return QStringLiteral("%1-Output %2").arg(dev).arg(i + 1);
        case CHN_ALARM_IN: return QStringLiteral("%1-Alarm In %2").arg(dev).arg(i + 1);
        case CHN_ALARM_OUT: return QStringLiteral("%1-Alarm Out %2").arg(dev).arg(i + 1);
        case CHN_AUDIO: return QStringLiteral("%1-Audio %2").arg(dev).arg(i + 1);
        case CHN_ADU_ENC: return QStringLiteral("%1-Encoder %2").arg(dev).arg(i + 1);
        case CHN_ALARM_POINT: return QStringLiteral("%1-Zone %2").arg(dev).arg(i + 1);
        case CHN_DOOR: return QStringLiteral("%1-Door %2").arg(dev).arg(i + 1);
        case CHN_RING: return QStringLiteral("%1-Ring %2").arg(dev).arg(i + 1);
        default: return QStringLiteral("%1-Channel %2").arg(dev).arg(i + 1);
        }
    }

    bool channel(DEV_ID dev, int index, int type, int state, const QString& name, bool ptz,
                 int audioKind)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral(
            "INSERT INTO channel(id, dev_id, chn_index, chn_type, state, name, ptz, audio_kind,"
            " order_no, smart_search) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(MakeChannelId(dev, index));
        q.addBindValue(dev);
        q.addBindValue(index);
        q.addBindValue(type);
        q.addBindValue(state);
        q.addBindValue(name);
        q.addBindValue(ptz ? 1 : 0);
        q.addBindValue(audioKind);
        q.addBindValue(index);
        // Only even-indexed video channels get smart search: on device 2, indexes 0, 2, ..., 30.
        q.addBindValue(type == CHN_VIDEO && index % 2 == 0 ? 1 : 0);
        return q.exec();
    }

    QSqlDatabase& m_db;
};

// The operator may watch, play back, use maps, audio, views, sequences and people counting,
// and exit; device, user and client management stay with the administrator.
const std::initializer_list<int> kOperatorRights = {0, 1, 3, 5, 9, 11, 13, 33};

// Both sites get the same two users with ids 1 and 2.
bool seedUsers(Seeder& s)
{
    return s.user(1, "admin", "admin123", true, {})
           && s.user(2, "operator", "operator123", false, kOperatorRights);
}

} // namespace

bool SeedDemoSite(QSqlDatabase& db)
{
    Seeder s(db);
    // Parents come before their children in the array, and parent 0 marks the root.
    const OrgSeed orgs[] = {
        {1, 0, "Headquarters"},  {2, 1, "Building A"}, {3, 1, "北京分公司"},
        {4, 1, "上海分公司"},    {5, 2, "Parking"},    {6, 3, "仓库"},
        {7, 1, "Empty Branch"},
    };
    for (const OrgSeed& o : orgs) {
        if (!s.org(o))
            return false;
    }
    // Each row gives id, organisation, class, type, state, name and address, then the channel
    // runs. Devices 4, 7 and 10 have nonzero states, so all their channels are written offline.
    const DeviceSeed devices[] = {
        {1, 2, 0, 0, 0, "Lobby Camera", "192.168.1.10",
         {{CHN_VIDEO, 1, 1, 0, 0}, {CHN_AUDIO, 1, 0, 0, 0}, {CHN_ALARM_IN, 1, 0, 0, 0},
          {CHN_ALARM_OUT, 1, 0, 0, 0}}},
        {2, 2, 0, 1, 0, "NVR-32 主楼", "192.168.1.20",
         {{CHN_VIDEO, 32, 8, 5, 0}, {CHN_ALARM_IN, 4, 0, 0, 0}, {CHN_ALARM_OUT, 2, 0, 0, 0},
          {CHN_AUDIO, 2, 0, 0, 1}, {CHN_RESERVED, 1, 0, 0, 0}}},
        {3, 3, 0, 1, 0, "北京 NVR", "10.10.3.30",
         {{CHN_VIDEO, 64, 16, 7, 0}, {CHN_ALARM_IN, 8, 0, 0, 0}}},
        {4, 5, 0, 0, kOffline, "Gate Camera", "192.168.1.40", {{CHN_VIDEO, 1, 0, 0, 0}}},
        {5, 4, 4, 0, 0, "Door Controller", "10.20.4.50", {{CHN_DOOR, 4, 0, 0, 0}}},
        {6, 4, 5, 0, 0, "Intercom 对讲", "10.20.4.60",
         {{CHN_VIDEO, 1, 0, 0, 0}, {CHN_RING, 1, 0, 0, 0}, {CHN_AUDIO, 1, 0, 0, 0}}},
        {7, 6, 0, 2, 2014, "Alarm Host 报警主机", "10.10.6.70", {{CHN_ALARM_POINT, 8, 0, 3, 0}}},
        {8, 1, 1, 129, 0, "Decoder D1", "192.168.1.80", {{CHN_DECODE, 4, 0, 0, 0}}},
        {9, 1, 1, 128, 0, "ADU-01", "192.168.1.90",
         {{CHN_DECODE, 8, 0, 0, 0}, {CHN_ADU_ENC, 2, 0, 0, 0}}},
        {10, 6, 0, 0, 5095, "Warehouse PTZ", "10.10.6.100", {{CHN_VIDEO, 1, 1, 0, 0}}},
    };
    for (const DeviceSeed& d : devices) {
        if (!s.device(d))
            return false;
    }
    return seedUsers(s);
}

bool SeedFixture(QSqlDatabase& db)
{
    Seeder s(db);
    if (!s.org({1, 0, "Site"}) || !s.org({2, 1, "分部"}))
        return false;
    // Device 2 has four video channels with offlineEvery 4, so only index 3 is offline. Device 1's
    // single channel is PTZ.
    const DeviceSeed devices[] = {
        {1, 1, 0, 0, 0, "Camera", "127.0.0.2", {{CHN_VIDEO, 1, 1, 0, 0}}},
        {2, 2, 0, 1, 0, "Recorder", "127.0.0.3", {{CHN_VIDEO, 4, 0, 4, 0}}},
    };
    for (const DeviceSeed& d : devices) {
        if (!s.device(d))
            return false;
    }
    return seedUsers(s);
}

} // namespace omnilo::svc
