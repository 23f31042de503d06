#include "site/seed.h"
#include "site/cloud_share_seed.h"
#include "site/channel_settings.h"
#include "core/password_cipher.h"
#include "core/password_hash.h"
#include "core/user_rights.h"

#include "access/acs_log_rows.h"
#include "access/person_rows.h"
#include "alarm/alarm_history_seed.h"
#include "alarm/alarm_plan_seed.h"
#include "core/copy_codec.h"
#include "emap/emap_rows.h"
#include "record/playback_media_seed.h"
#include "face/face_rows.h"
#include "netkb/netkb_rows.h"
#include "core/config_codec.h"
#include "recplan/plan_store.h"

#include "wall/wall_seed.h"
#include "log/op_log_seed.h"
#include "vehicle/vehicle_seed.h"

#include "common_util.h"
#include "svc_types.h"
#include "device_records.h"

#include <QDateTime>
#include <QMutex>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <vector>

namespace omnilo::svc {

namespace {

const int kOffline = 2005;

// Hashing is slow on purpose and tests seed the same accounts again and again: each
// account's hash, with its own salt, is made once a process.
StoredPassword seedHash(const char* name, const char* password)
{
    static QMutex mutex;
    static std::map<std::string, StoredPassword> made;
    QMutexLocker lock(&mutex);
    const std::string key = std::string(name) + '\n' + password;
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, PasswordHash::Make(PasswordHash::Encrypt(password))).first;
    return it->second;
}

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
    explicit Seeder(QSqlDatabase& db) : m_db(db)
    {
        PasswordCipher::SealInPlace(m_devicePassword);
    }

    bool org(const OrgSeed& o, int kind = ORG_PHYSICAL)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO org(id, parent_id, kind, name, order_no)"
                                 " VALUES(?, ?, ?, ?, ?)"));
        q.addBindValue(o.id);
        q.addBindValue(o.parent);
        q.addBindValue(kind);
        q.addBindValue(QString::fromUtf8(o.name));
        q.addBindValue(static_cast<int>(o.id));
        return q.exec();
    }

    bool device(const DeviceSeed& d)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral(
            "INSERT INTO device(id, parent_id, org_id, dev_class, dev_type, state, name, ip, port,"
            " user_name, password, model, serial, version, order_no)"
            " VALUES(?, 0, ?, ?, ?, ?, ?, ?, 8000, 'admin', ?, ?, ?, 'V2.1.0', ?)"));
        q.addBindValue(d.id);
        q.addBindValue(d.org);
        q.addBindValue(d.devClass);
        q.addBindValue(d.devType);
        q.addBindValue(d.state);
        q.addBindValue(QString::fromUtf8(d.name));
        q.addBindValue(QString::fromLatin1(d.ip));
        q.addBindValue(QString::fromStdString(m_devicePassword));
        q.addBindValue(QStringLiteral("OM-%1%2").arg(d.devClass).arg(d.devType));
        q.addBindValue(QStringLiteral("SN%1").arg(d.id, 8, 10, QLatin1Char('0')));
        q.addBindValue(static_cast<int>(d.id));
        if (!q.exec())
            return false;
        int index = 0;
        for (const ChannelRun& run : d.channels) {
            for (int i = 0; i < run.count; ++i, ++index) {
                const bool offline = d.state != 0
                                     || (run.offlineEvery > 0 && (i + 1) % run.offlineEvery == 0);
                const bool ptz = run.ptzEvery > 0 && i % run.ptzEvery == 0;
                if (!channel(d.id, index, run.type, offline ? kOffline : 0,
                             channelName(d, run.type, i), ptz, run.audioKind))
                    return false;
            }
        }
        return true;
    }

    bool user(int id, const char* name, const char* password, int level,
              const std::vector<int>& permissions)
    {
        const StoredPassword h = seedHash(name, password);
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO usr(id, name, password, is_admin, level, pw_salt,"
                                 " pw_iterations) VALUES(?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(id);
        q.addBindValue(QString::fromUtf8(name));
        q.addBindValue(h.hash);
        q.addBindValue(level == 0 ? 1 : 0);
        q.addBindValue(level);
        q.addBindValue(h.salt);
        q.addBindValue(h.iterations);
        return q.exec() && UserRights::GrantNumbers(m_db, id, level, permissions);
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
            " order_no, smart_search, cap_flags) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(MakeChannelId(dev, index));
        q.addBindValue(dev);
        q.addBindValue(index);
        q.addBindValue(type);
        q.addBindValue(state);
        q.addBindValue(name);
        q.addBindValue(ptz ? 1 : 0);
        q.addBindValue(audioKind);
        q.addBindValue(index);
        q.addBindValue(type == CHN_VIDEO && index % 2 == 0 ? 1 : 0);
        // The users' rights on the cameras: live, playback and download; PTZ on PTZ cameras.
        const int rights = type == CHN_VIDEO
                               ? CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD
                                     | (ptz ? CHN_RIGHT_PTZ : 0)
                               : 0;
        q.addBindValue(rights);
        return q.exec();
    }

    QSqlDatabase& m_db;
    std::string m_devicePassword = "admin12345"; // enciphered, as every stored password
};

// The operator may watch, play back, use maps, audio, views, sequences and people counting,
// and exit; device, user and client management stay with the administrator.
const std::vector<int> kOperatorRights = {0, 1, 3, 5, 9, 11, 13, 33};
// The fixture's administrators hold every right the numbers name.
const std::vector<int> kManagerRights = {0, 1, 2, 3, 5, 6, 7, 8, 13, 28, 29, 31, 32, 33};

// Levels order who sees whose alarm acknowledgements: a user sees those of larger levels.
bool seedUsers(Seeder& s)
{
    return s.user(1, "admin", "admin123", 0, {})
           && s.user(2, "operator", "operator123", 2, kOperatorRights);
}

// Two more users of the demo site, between and below the two above.
bool seedDemoUsers(Seeder& s)
{
    return s.user(3, "张伟", "zhangwei123", 1, kOperatorRights)
           && s.user(4, "guard", "guard123", 3, kOperatorRights);
}

// Administrators and operators below the fixture's super administrator.
bool seedFixtureUsers(Seeder& s)
{
    return s.user(3, "mgr1", "mgr1pass", 1, kManagerRights)
           && s.user(4, "mgr2", "mgr2pass", 1, kManagerRights)
           && s.user(5, "op1", "op1pass", 2, kOperatorRights)
           && s.user(6, "op2", "op2pass", 2, kOperatorRights);
}

// Presets of the PTZ cameras; those of the Beijing NVR (device 3) have none stored yet.
bool seedPresets(QSqlDatabase& db)
{
    const struct
    {
        int no;
        const char* name;
    } presets[] = {{1, "Gate"}, {2, "大门"}, {5, "Door"}, {12, "Parking 停车场"}};
    for (const auto& p : presets) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO ptz_preset(chn_id, no, name) SELECT id, ?, ? FROM channel"
                                 " WHERE ptz = 1 AND chn_type = ? AND dev_id <> 3"));
        q.addBindValue(p.no);
        q.addBindValue(QString::fromUtf8(p.name));
        q.addBindValue(static_cast<int>(CHN_VIDEO));
        if (!q.exec())
            return false;
    }
    return true;
}

// The presets stand around the panorama; the lobby camera has two routes, a recorded track
// and a guard that runs the track. One NVR camera records no tracks, one on another NVR lacks
// the PTZ right, and the hall sub-device (type 36865, routes 1 to 4) turns.
bool seedPtzControl(QSqlDatabase& db)
{
    const CHN_ID lobby = MakeChannelId(1, 0);
    const QString lobbyId = QString::number(lobby);
    const QStringList statements = {
        QStringLiteral("UPDATE ptz_preset SET pan = 30, tilt = -10, zoom = 1 WHERE no = 1"),
        QStringLiteral("UPDATE ptz_preset SET pan = 110, tilt = -25, zoom = 2 WHERE no = 2"),
        QStringLiteral("UPDATE ptz_preset SET pan = 200, tilt = -15, zoom = 1.5 WHERE no = 5"),
        QStringLiteral("UPDATE ptz_preset SET pan = 300, tilt = -35, zoom = 4 WHERE no = 12"),
        QStringLiteral("INSERT INTO ptz_cruise(chn_id, no, name) VALUES(%1, 1, '大堂 Lobby Round'),"
                       " (%1, 2, 'Parking 停车场')").arg(lobbyId),
        QStringLiteral("INSERT INTO ptz_cruise_point(chn_id, cruise_no, order_no, preset, dwell, speed)"
                       " VALUES(%1, 1, 0, 1, 10, 5), (%1, 1, 1, 2, 10, 5), (%1, 1, 2, 5, 10, 5),"
                       " (%1, 2, 0, 12, 15, 5), (%1, 2, 1, 1, 5, 5)").arg(lobbyId),
        QStringLiteral("INSERT INTO ptz_track(chn_id, pan, tilt, zoom, length_ms, moves)"
                       " VALUES(%1, 0, -20, 1, 8000, '0,45,0,0;4000,0,-10,0;6000,0,0,0')").arg(lobbyId),
        QStringLiteral("INSERT INTO ptz_guard(chn_id, enabled, mode, target, idle)"
                       " VALUES(%1, 1, 2, 16, 60)").arg(lobbyId),
        QStringLiteral("UPDATE channel SET track_support = 0 WHERE id = %1").arg(MakeChannelId(2, 8)),
        QStringLiteral("UPDATE channel SET cap_flags = cap_flags & ~%1 WHERE id = %2")
            .arg(int(CHN_RIGHT_PTZ)).arg(MakeChannelId(3, 32)),
        QStringLiteral("UPDATE channel SET ptz = 1, cap_flags = cap_flags | %1 WHERE id = %2")
            .arg(int(CHN_RIGHT_PTZ)).arg(MakeChannelId(35, 0)),
        // One camera the operator may not watch live, one whose recordings are closed to him.
        QStringLiteral("UPDATE channel SET cap_flags = cap_flags & ~%1 WHERE id = %2")
            .arg(int(CHN_RIGHT_LIVE)).arg(MakeChannelId(3, 29)),
        QStringLiteral("UPDATE channel SET cap_flags = cap_flags & ~%1 WHERE id = %2")
            .arg(int(CHN_RIGHT_PLAYBACK)).arg(MakeChannelId(3, 28)),
    };
    for (const QString& statement : statements) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            return false;
    }
    return true;
}

// The equipment room holds a device of every kind the resource tree draws, online and
// offline; the cloud devices stand in a device group.
bool seedEquipmentRoom(Seeder& s, QSqlDatabase& db)
{
    if (!s.org({8, 1, "Equipment Room 机房"}) || !s.org({9, 1, "云设备 Cloud"}, ORG_LOGIC_GROUP))
        return false;
    const DeviceSeed devices[] = {
        {11, 8, 0, 1, kOffline, "NVR-16 备用", "10.30.8.11", {{CHN_VIDEO, 16, 0, 0, 0}}},
        {12, 8, 0, 1, 0, "NVR-08 Upgrade", "10.30.8.12", {{CHN_VIDEO, 8, 4, 0, 0}}},
        {13, 8, 0, 1, 0, "Mini NVR 迷你", "10.30.8.13", {{CHN_VIDEO, 1, 0, 0, 0}}},
        {14, 8, 0, 256, 0, "Fisheye IPC 鱼眼", "10.30.8.14",
         {{CHN_VIDEO, 1, 0, 0, 0}, {CHN_ALARM_IN, 1, 0, 0, 0}}},
        {15, 8, 0, 2, kOffline, "Corridor IPC 走廊", "10.30.8.15", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {16, 8, 0, 4, 0, "DC-4 Controller", "10.30.8.16", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {17, 8, 0, 8, kOffline, "DC-8 Controller", "10.30.8.17", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {18, 8, 0, 16, 0, "EC Encoder 编码器", "10.30.8.18",
         {{CHN_VIDEO, 4, 0, 2, 0}, {CHN_AUDIO, 1, 0, 0, 0}}},
        {19, 8, 0, 16, kOffline, "EC Encoder Old", "10.30.8.19", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {20, 8, 0, 32, 0, "VMS Gateway", "10.30.8.20", {{CHN_VIDEO, 3, 0, 0, 0}}},
        {21, 8, 0, 32, kOffline, "VMS Gateway Old", "10.30.8.21", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {22, 8, 0, 64, 0, "DA Unit", "10.30.8.22",
         {{CHN_VIDEO, 2, 0, 0, 0}, {CHN_ALARM_OUT, 1, 0, 0, 0}}},
        {23, 8, 0, 4096, kOffline, "DA Unit Old", "10.30.8.23", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {24, 8, 1, 512, kOffline, "ADU-02", "10.30.8.24", {{CHN_DECODE, 4, 0, 0, 0}}},
        {31, 8, 1, 4, 0, "DC Decoder 解码器", "10.30.8.31", {{CHN_DECODE, 6, 0, 0, 0}}},
        {32, 8, 1, 8, kOffline, "DC-8 Decoder", "10.30.8.32", {{CHN_DECODE, 4, 0, 0, 0}}},
        {33, 8, 1, 512, 0, "Decoding Card 解码卡", "10.30.8.33", {{CHN_DECODE, 4, 0, 0, 0}}},
        {34, 8, 1, 512, 0, "Decoding Card B", "10.30.8.34", {{CHN_DECODE, 2, 0, 0, 0}}},
        {29, 8, 0, 2, 0, "Spare IPC 无通道", "10.30.8.29", {}},
        {30, 8, 0, 1024, 0, "Thermal IPC 热成像", "10.30.8.30", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {40, 8, 0, 16, 0, "Broadcast Bank 广播", "10.30.8.35", {{CHN_AUDIO, 140, 0, 9, 0}}},
        {25, 9, 0, 36868, 0, "Cloud NVR 云录像机", "10.40.9.25", {{CHN_VIDEO, 4, 0, 4, 0}}},
        {26, 9, 0, 36869, kOffline, "Cloud IPC", "10.40.9.26", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {27, 9, 0, 36870, 0, "Cloud Camera 云摄像机", "10.40.9.27", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {28, 9, 0, 36871, kOffline, "Cloud Doorbell", "10.40.9.28",
         {{CHN_VIDEO, 1, 0, 0, 0}, {CHN_RING, 1, 0, 0, 0}}},
        {35, 8, 0, 36865, 0, "Hall Sub-device 大厅", "10.30.8.35", {{CHN_VIDEO, 2, 0, 0, 0}}},
        {36, 8, 0, 36866, kOffline, "Stairs Sub-device", "10.30.8.36", {{CHN_VIDEO, 1, 0, 0, 0}}},
        {37, 9, 0, 36867, 0, "Cloud Gateway 云网关", "10.40.9.37", {{CHN_VIDEO, 1, 0, 0, 0}}},
    };
    for (const DeviceSeed& d : devices) {
        if (!s.device(d))
            return false;
    }
    QSqlQuery q(db);
    // The mini recorder cannot step its recordings frame by frame.
    return q.exec(QStringLiteral("UPDATE device SET update_flag = 1 WHERE id IN (12, 25)"))
           && q.exec(QStringLiteral("UPDATE channel SET frame_step = 0 WHERE dev_id = 13"));
}

// Sub-devices carry the recorder or cloud device above them in parent_id. IP camera
// devices (types 2 and 36868) are listed under a device code; every cloud device (36867-36871)
// has a unique lookup key, and a cloud recorder's sub-device (36870) extends its parent's key
// by two characters.
bool seedSubDevicesAndKeys(QSqlDatabase& db)
{
    const char* const statements[] = {
        "UPDATE device SET parent_id = 12 WHERE id IN (35, 36)",
        "UPDATE device SET parent_id = 26 WHERE id = 27",
        "UPDATE device SET parent_id = 37 WHERE id = 28",
        // The spare camera has not been given its code yet: the group import leaves it out.
        "UPDATE device SET device_code = printf('IPC%06d', id) WHERE dev_type IN (2, 36868)"
        " AND id <> 29",
        "UPDATE device SET alt_address = 'nvr32.omnilo.example' WHERE id = 2",
        "UPDATE device SET lookup_key = printf('CLD%06d', id)"
        " WHERE dev_type BETWEEN 36867 AND 36871 AND dev_type <> 36870",
        "UPDATE device SET lookup_key = (SELECT p.lookup_key FROM device p"
        " WHERE p.id = device.parent_id) || '01' WHERE dev_type = 36870",
    };
    QSqlQuery q(db);
    for (const char* sql : statements) {
        if (!q.exec(QLatin1String(sql)))
            return false;
    }
    return true;
}

// Logic groups arrange channels apart from their devices: the root -1 with the default
// group 1, nested groups (one of them empty), and a second root.
bool seedLogicGroups(QSqlDatabase& db)
{
    const struct
    {
        long long id;
        long long parent;
        int kind;
        const char* name;
        int order;
    } groups[] = {
        {-1, 0, ORG_PHYSICAL, "Logic Root", 1},      {1, -1, ORG_LOGIC_GROUP, "default", 1},
        {11, -1, ORG_LOGIC_GROUP, "Entrances 出入口", 2}, {12, -1, ORG_LOGIC_GROUP, "停车场 Parking", 3},
        {13, 12, ORG_LOGIC_GROUP, "Level B1 负一层", 1}, {14, 12, ORG_LOGIC_GROUP, "空组 Empty", 2},
        {15, -1, ORG_LOGIC_GROUP, "Unused", 4},      {16, 15, ORG_LOGIC_GROUP, "Unused Inner", 1},
        {20, 0, ORG_LOGIC_GROUP, "Patrol Route 巡逻路线", 2},
        // The favourites root with one folder of two cameras.
        {30, 0, ORG_FAVORITES, "Favorites", 9},      {31, 30, ORG_FAVORITES, "Lobby 大堂", 1},
    };
    // Channels by device and channel index, in the group's order.
    const struct
    {
        long long group;
        DEV_ID dev;
        int index;
    } members[] = {
        {1, 1, 0},   {1, 2, 0},   {1, 2, 1},   {1, 2, 2},   {1, 2, 3},
        {11, 2, 5},  {11, 10, 0}, {11, 5, 0},  {11, 2, 4},
        {12, 2, 9},  {13, 3, 0},  {13, 3, 1},  {13, 3, 2},  {13, 3, 3},  {13, 3, 4},  {13, 3, 5},
        // An offline camera and a cloud camera, which the keyboard's camera picker leaves out.
        {13, 4, 0},  {13, 27, 0},
        {20, 2, 19}, {20, 2, 20}, {20, 6, 1},  {20, 2, 40},
        {31, 1, 0},  {31, 2, 1},
    };
    QSqlQuery q(db);
    for (const auto& g : groups) {
        q.prepare(QStringLiteral("INSERT INTO logic_group(id, parent_id, kind, name, order_no)"
                                 " VALUES(?, ?, ?, ?, ?)"));
        q.addBindValue(g.id);
        q.addBindValue(g.parent);
        q.addBindValue(g.kind);
        q.addBindValue(QString::fromUtf8(g.name));
        q.addBindValue(g.order);
        if (!q.exec())
            return false;
    }
    int order = 0;
    for (const auto& m : members) {
        q.prepare(QStringLiteral("INSERT INTO logic_group_channel(group_id, chn_id, order_no)"
                                 " VALUES(?, ?, ?)"));
        q.addBindValue(m.group);
        q.addBindValue(MakeChannelId(m.dev, m.index));
        q.addBindValue(++order);
        if (!q.exec())
            return false;
    }
    // A camera of the default group renamed within it.
    q.prepare(QStringLiteral("UPDATE logic_group_channel SET name = ? WHERE group_id = 1"
                             " AND chn_id = ?"));
    q.addBindValue(QString::fromUtf8("Main Entrance 主入口"));
    q.addBindValue(MakeChannelId(2, 1));
    return q.exec();
}

// For the live page: a recorder without channels, a group of more cameras than one sequence
// page holds (30 of the Beijing recorder), and a group mixing cameras the operator may watch
// live with cameras whose live flag (0x1) is clear, which a group play leaves out.
bool seedLiveDemo(Seeder& s, QSqlDatabase& db)
{
    if (!s.device({38, 8, 0, 1, 0, "NVR-16 空录像机", "10.30.8.38", {}}))
        return false;
    QSqlQuery q(db);
    const struct
    {
        long long id;
        const char* name;
        int order;
    } groups[] = {{17, "Lanes 车道", 5}, {18, "Restricted 受限", 6}};
    for (const auto& g : groups) {
        q.prepare(QStringLiteral("INSERT INTO logic_group(id, parent_id, kind, name, order_no)"
                                 " VALUES(?, -1, ?, ?, ?)"));
        q.addBindValue(g.id);
        q.addBindValue(int(ORG_LOGIC_GROUP));
        q.addBindValue(QString::fromUtf8(g.name));
        q.addBindValue(g.order);
        if (!q.exec())
            return false;
    }
    std::vector<std::pair<long long, CHN_ID>> members;
    for (int index = 32; index < 62; ++index)
        members.emplace_back(17, MakeChannelId(3, index));
    for (int index : {27, 29, 62, 63})
        members.emplace_back(18, MakeChannelId(3, index));
    int order = 0;
    for (const auto& m : members) {
        q.prepare(QStringLiteral("INSERT INTO logic_group_channel(group_id, chn_id, order_no)"
                                 " VALUES(?, ?, ?)"));
        q.addBindValue(m.first);
        q.addBindValue(m.second);
        q.addBindValue(++order);
        if (!q.exec())
            return false;
    }
    // 29 has no live flag already.
    return q.exec(QStringLiteral("UPDATE channel SET cap_flags = cap_flags & ~%1 WHERE id IN (%2, %3)")
                      .arg(int(CHN_RIGHT_LIVE))
                      .arg(MakeChannelId(3, 62))
                      .arg(MakeChannelId(3, 63)));
}

// Cloud accounts: one with devices online (1), offline (0) and not reachable yet (2), one
// without devices. The devices stand for the demo server, so their users are its users.
bool seedCloudAccounts(QSqlDatabase& db)
{
    const char* const accounts[][2] = {{"demo@omnilo.cloud", "Cloud1234"},
                                       {"empty@omnilo.cloud", "Cloud1234"},
                                       {"partner@omnilo.cloud", "Cloud1234"}};
    for (const auto& a : accounts) {
        QSqlQuery q(db);
        const StoredPassword h = seedHash(a[0], a[1]);
        q.prepare(QStringLiteral("INSERT INTO cloud_account(name, password, pw_salt,"
                                 " pw_iterations) VALUES(?, ?, ?, ?)"));
        q.addBindValue(QString::fromUtf8(a[0]));
        q.addBindValue(h.hash);
        q.addBindValue(h.salt);
        q.addBindValue(h.iterations);
        if (!q.exec())
            return false;
    }
    const struct
    {
        const char* cloudId;
        const char* key;
        const char* name;
        const char* address;
        int state;
        const char* user;
    } devices[] = {
        {"C-1001", "OMNVMS7K2Q9A", "Head Office VMS", "127.0.0.1", 1, "admin"},
        {"C-1002", "OMNVMS4T8W1B", "分部 VMS", "127.0.0.2", 0, "admin"},
        {"C-1003", "OMNVMS9P3L6C", "Warehouse VMS", "127.0.0.3", 2, "operator"},
        {"C-1004", "OMNVMS2M5N8D", "Shop VMS 商店", "127.0.0.4", 1, "operator"},
    };
    int order = 0;
    for (const auto& d : devices) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO cloud_device(account, order_no, cloud_id, dev_key, name, address, version,"
            " add_time, last_seen, state, user_name) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(QStringLiteral("demo@omnilo.cloud"));
        q.addBindValue(order);
        q.addBindValue(QString::fromUtf8(d.cloudId));
        q.addBindValue(QString::fromUtf8(d.key));
        q.addBindValue(QString::fromUtf8(d.name));
        q.addBindValue(QString::fromUtf8(d.address));
        q.addBindValue(QStringLiteral("V1.0.0"));
        q.addBindValue(1700000000LL + order * 86400LL);
        q.addBindValue(1733900000LL);
        q.addBindValue(d.state);
        q.addBindValue(QString::fromUtf8(d.user));
        if (!q.exec())
            return false;
        ++order;
    }
    return true;
}

// The cloud device page's accounts. The demo account owns the site's cloud recorder, cloud
// IPC and cloud camera (managed) and seven devices outside the site; the fixture's owns three
// outside it. Free register codes let a device join; one is registered elsewhere.
bool seedCloudOwnDevices(QSqlDatabase& db, bool demo)
{
    const struct
    {
        long long id;
        int type;
        const char* name;
        const char* code;
        int state;
        int online;
        int timeSync;
        int channels;
    } demoDevices[] = {
        {25, 36868, "Cloud NVR 云录像机", "OMC25NVR0001", 0, 1, 1, 4},
        {26, 36869, "Cloud IPC", "OMC26IPC0002", 2005, 0, 1, 2},
        {27, 36870, "Cloud Camera 云摄像机", "OMC27CAM0003", 0, 1, 1, 2},
        {800001, 36867, "Lobby Cloud Cam 大堂", "OMC80LOB0004", 0, 1, 1, 1},
        {800002, 36867, "Garage Cloud Cam", "OMC80GAR0005", 2014, 1, 1, 1},
        {800003, 36867, "Gate Cloud Cam", "OMC80GAT0006", 5095, 1, 1, 1},
        {800004, 36867, "Roof Cloud Cam", "OMC80ROO0007", 4, 0, 0, 1},
        {800005, 36867, "Storage Cloud Cam 仓储", "OMC80STO0008", 5023, 1, 1, 2},
        {800006, 36867, "Office Cloud Cam", "OMC80OFF0009", 0, 1, 0, 1},
        {800007, 36867, "Backyard Cloud Cam", "OMC80BAC0010", 5023, 0, 1, 1},
    },
      fixtureDevices[] = {
          {800001, 36867, "Cloud Cam A", "OMCFIXA00001", 0, 1, 1, 1},
          {800002, 36867, "Cloud Cam B", "OMCFIXB00002", 2014, 1, 1, 1},
          {800003, 36867, "Cloud Cam C", "OMCFIXC00003", 4, 0, 1, 1},
      };
    QSqlQuery q(db);
    int order = 0;
    const auto addDevice = [&](const auto& d) {
        const QString ip = QStringLiteral("10.40.%1.%2").arg(d.id / 1000 % 256).arg(d.id % 256);
        q.prepare(QStringLiteral("INSERT INTO cloud_own_device(id, account, order_no, name,"
                                 " register_code, dev_type, model, device_config, ip, state,"
                                 " online, time_sync, channels)"
                                 " VALUES(?, 'demo@omnilo.cloud', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : QVariantList{d.id, ++order, QString::fromUtf8(d.name),
                                               QString::fromLatin1(d.code), d.type,
                                               QStringLiteral("OM-%1").arg(d.type),
                                               QStringLiteral("%1CH/H.264").arg(d.channels), ip,
                                               d.state, d.online, d.timeSync, d.channels})
            q.addBindValue(v);
        if (!q.exec())
            return false;
        q.prepare(QStringLiteral("INSERT INTO cloud_register_code(code, model, device_config, ip,"
                                 " channels, owner) VALUES(?, ?, ?, ?, ?, 'demo@omnilo.cloud')"));
        for (const QVariant& v : QVariantList{QString::fromLatin1(d.code),
                                               QStringLiteral("OM-%1").arg(d.type),
                                               QStringLiteral("%1CH/H.264").arg(d.channels), ip,
                                               d.channels})
            q.addBindValue(v);
        return q.exec();
    };
    if (demo) {
        for (const auto& d : demoDevices) {
            if (!addDevice(d))
                return false;
        }
    } else {
        for (const auto& d : fixtureDevices) {
            if (!addDevice(d))
                return false;
        }
    }
    const char* const statements[] = {
        "INSERT INTO cloud_register_code(code, model, device_config, ip, channels, owner) VALUES"
        " ('OMCFREE00001', 'OM-36867', '1CH/H.264', '10.40.90.1', 1, ''),"
        " ('OMCFREE00002', 'OM-36867', '2CH/H.265', '10.40.90.2', 2, ''),"
        " ('OMCFREE00003', 'OM-36867', '1CH/H.264', '10.40.90.3', 1, ''),"
        " ('OMCTAKEN0001', 'OM-36867', '1CH/H.264', '10.40.90.4', 1, 'other@omnilo.cloud')",
        "INSERT INTO cloud_alias(id, alias) VALUES (800002, '车库 Garage'),"
        " (800006, 'Front Office 前台')",
    };
    for (const char* sql : statements) {
        if (!demo && QByteArray(sql).contains("cloud_alias"))
            continue;
        if (!q.exec(QString::fromUtf8(sql)))
            return false;
    }
    return demo
           || q.exec(QStringLiteral("INSERT INTO cloud_alias(id, alias) VALUES (800003, '后门 Back Door')"));
}

// Capabilities and owners: every camera records by a plan; alarm linkage is offered by most
// cameras and some devices (the thermal camera and the last camera of the NVR-32 have none;
// the door controller has it but is no encoding device); the device rights of the encoders. The Beijing devices are recorded
// by the branch (owner 3), the cloud devices by the cloud (owner 2), the rest by 1.
bool seedCapabilities(QSqlDatabase& db)
{
    const QString statements[] = {
        QStringLiteral("UPDATE channel SET cap_flags = cap_flags | %1 WHERE chn_type = %2")
            .arg(CHN_CAP_RECORD_PLAN).arg(CHN_VIDEO),
        QStringLiteral("UPDATE channel SET cap_flags = cap_flags | %1 WHERE chn_type = %2"
                       " AND dev_id <> 30 AND id <> %3")
            .arg(CHN_CAP_CAMERA_ALARM).arg(CHN_VIDEO).arg(MakeChannelId(2, 31)),
        QStringLiteral("UPDATE device SET cap_flags = cap_flags | %1"
                       " WHERE id IN (1, 2, 3, 4, 5, 10, 11, 13, 27, 29)")
            .arg(CHN_CAP_DEVICE_ALARM),
        // The logged-in user may configure and set the clock of every encoder, but for the
        // thermal camera's clock and the DA unit's configuration.
        QStringLiteral("UPDATE device SET cap_flags = cap_flags | %1 WHERE dev_class <> 1"
                       " AND id <> 30")
            .arg(int(CHN_RIGHT_TIME_SYNC)),
        QStringLiteral("UPDATE device SET cap_flags = cap_flags | %1 WHERE dev_class <> 1"
                       " AND id <> 22")
            .arg(int(CHN_RIGHT_REMOTE_CONFIG)),
        QStringLiteral("UPDATE device SET owner_key = 3 WHERE id IN (3, 7, 10)"),
        QStringLiteral("UPDATE device SET owner_key = 2 WHERE id BETWEEN 25 AND 28 OR id = 37"),
    };
    QSqlQuery q(db);
    for (const QString& sql : statements) {
        if (!q.exec(sql))
            return false;
    }
    return true;
}

// Output modes of the decoding outputs, the ADUs' wall limits and the walls that use the
// decoders: the DC wall takes an output of the second decoding card, the card wall two of
// the first; the ADU "Decoder D1" carries as many walls as it can.
bool seedDecoderWalls(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO decode_output_mode(chn_id, mode) SELECT c.id, m.mode"
                               " FROM channel c, (SELECT 0 AS mode UNION ALL SELECT 1"
                               " UNION ALL SELECT 2) m WHERE c.chn_type = 1")))
        return false;
    const struct
    {
        DEV_ID dev;
        int index;
        std::initializer_list<int> modes;
    } outputs[] = {{31, 1, {1, 3}}, {31, 2, {}}, {31, 3, {2, 5, 6}}, {31, 4, {0}},
                   {34, 1, {3}},    {9, 7, {}}};
    for (const auto& o : outputs) {
        q.prepare(QStringLiteral("DELETE FROM decode_output_mode WHERE chn_id = ?"));
        q.addBindValue(MakeChannelId(o.dev, o.index));
        if (!q.exec())
            return false;
        for (int mode : o.modes) {
            q.prepare(QStringLiteral("INSERT INTO decode_output_mode(chn_id, mode) VALUES(?, ?)"));
            q.addBindValue(MakeChannelId(o.dev, o.index));
            q.addBindValue(mode);
            if (!q.exec())
                return false;
        }
    }
    if (!q.exec(QStringLiteral("INSERT INTO adu_capability(dev_id, max_wall_num) VALUES (8, 1), (9, 4)"))
        || !q.exec(QStringLiteral("INSERT INTO video_wall(id, kind, dev_id, name) VALUES"
                                  " (1, 0, 0, 'DC Wall 大屏'), (2, 2, 0, 'Card Wall 解码卡墙'),"
                                  " (3, 1, 8, 'DX Wall D1'), (4, 1, 9, 'DX Wall ADU-01')")))
        return false;
    const struct
    {
        int wall;
        int screen;
        DEV_ID dev;
        int index;
    } binds[] = {{1, 1, 34, 0}, {1, 2, 31, 1}, {1, 4, 31, 2}, {2, 1, 33, 0}, {2, 2, 33, 1},
                 {3, 1, 8, 0},  {3, 2, 8, 1},  {3, 3, 8, 2},  {3, 4, 8, 3},  {4, 1, 9, 0},
                 {4, 2, 9, 1},  {4, 3, 9, 2},  {4, 4, 9, 3},  {4, 5, 9, 4},  {4, 6, 9, 5},
                 {4, 7, 9, 6},  {4, 8, 9, 7}};
    for (const auto& b : binds) {
        q.prepare(QStringLiteral("INSERT INTO video_wall_bind(wall_id, screen_no, chn_id) VALUES(?, ?, ?)"));
        q.addBindValue(b.wall);
        q.addBindValue(b.screen);
        q.addBindValue(MakeChannelId(b.dev, b.index));
        if (!q.exec())
            return false;
    }
    return SeedDemoWallScenes(db);
}

// Tags and a lock of the lobby camera's centre recordings yesterday: two tags share a time,
// and the lock runs over midnight into today.
bool seedTagsAndLocks(QSqlDatabase& db)
{
    const CHN_ID lobby = MakeChannelId(1, 0);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const auto at = [&yesterday](int days, int hour, int minute) {
        return static_cast<N_TIME_T>(
            QDateTime(yesterday.addDays(days), QTime(hour, minute)).toSecsSinceEpoch());
    };
    const struct
    {
        N_TIME_T time;
        const char* name;
    } tags[] = {{at(0, 9, 30), "Delivery 送货"}, {at(0, 9, 30), "Visitor 访客"},
                {at(0, 14, 5), "Door open"}};
    QSqlQuery q(db);
    for (const auto& t : tags) {
        q.prepare(QStringLiteral(
            "INSERT INTO record_tag(chn_id, source, tag_time, name) VALUES(?, 1, ?, ?)"));
        q.addBindValue(lobby);
        q.addBindValue(t.time);
        q.addBindValue(QString::fromUtf8(t.name));
        if (!q.exec())
            return false;
    }
    q.prepare(QStringLiteral("INSERT INTO record_lock(chn_id, source, begin_time, end_time,"
                             " remarks) VALUES(?, 1, ?, ?, ?)"));
    q.addBindValue(lobby);
    q.addBindValue(at(0, 23, 0));
    q.addBindValue(at(1, 1, 0));
    q.addBindValue(QStringLiteral("Night shift 夜班"));
    return q.exec();
}

struct PatrolSeed
{
    long long id;
    int enable;
    int interval;
    const char* name;
};

struct PatrolResSeed
{
    long long patrol;
    DEV_ID dev;
    int index;
    int stream;
    int preset;
    const char* devKey;
};

bool seedPatrolRows(QSqlDatabase& db, std::initializer_list<PatrolSeed> patrols,
                    std::initializer_list<PatrolResSeed> elements)
{
    QSqlQuery q(db);
    for (const PatrolSeed& p : patrols) {
        q.prepare(QStringLiteral("INSERT INTO patrol(id, enable, interval, name) VALUES(?, ?, ?, ?)"));
        q.addBindValue(p.id);
        q.addBindValue(p.enable);
        q.addBindValue(p.interval);
        q.addBindValue(QString::fromUtf8(p.name));
        if (!q.exec())
            return false;
    }
    int order = 0;
    for (const PatrolResSeed& e : elements) {
        q.prepare(QStringLiteral("INSERT INTO patrol_res(patrol_id, order_no, chn_id, stream, preset,"
                                 " dev_key) VALUES(?, ?, ?, ?, ?, ?)"));
        q.addBindValue(e.patrol);
        q.addBindValue(++order);
        q.addBindValue(MakeChannelId(e.dev, e.index));
        q.addBindValue(e.stream);
        q.addBindValue(e.preset);
        q.addBindValue(QString::fromUtf8(e.devKey));
        if (!q.exec())
            return false;
    }
    return true;
}

// Sequence resources: a tour with an automatic stream, a preset and a cloud camera named by
// its device code; recorder channels; a disabled one and an empty one.
bool seedPatrols(QSqlDatabase& db)
{
    return seedPatrolRows(db,
                          {{1, 1, 10, "大堂巡视 Lobby Tour"},
                           {2, 1, 5, "Parking 停车场"},
                           {3, 0, 10, "Night 夜间"},
                           {4, 1, 10, "Empty"}},
                          {{1, 1, 0, 255, 0, ""},
                           {1, 2, 8, 0, 5, ""},
                           {1, 27, 0, 255, 0, "CLD00002601"},
                           {2, 2, 1, 1, 0, ""},
                           {2, 2, 2, 255, 0, ""},
                           {2, 3, 5, 0, 0, ""},
                           {3, 4, 0, 0, 0, ""}});
}

struct ViewSeed
{
    long long id;
    int kind;
    int layout;
    const char* name;
};

struct ViewPaneSeed
{
    long long view;
    int pane;
    int resType;
    int seqId;
    DEV_ID dev;
    int index;
    int stream;
    int preset;
    const char* devKey;
};

bool seedViewRows(QSqlDatabase& db, std::initializer_list<ViewSeed> views,
                  std::initializer_list<ViewPaneSeed> panes)
{
    QSqlQuery q(db);
    for (const ViewSeed& v : views) {
        q.prepare(QStringLiteral("INSERT INTO view_def(id, kind, layout, name) VALUES(?, ?, ?, ?)"));
        q.addBindValue(v.id);
        q.addBindValue(v.kind);
        q.addBindValue(v.layout);
        q.addBindValue(QString::fromUtf8(v.name));
        if (!q.exec())
            return false;
    }
    for (const ViewPaneSeed& p : panes) {
        q.prepare(QStringLiteral("INSERT INTO view_pane(view_id, pane, res_type, seq_id, chn_id,"
                                 " stream, preset, dev_key) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(p.view);
        q.addBindValue(p.pane);
        q.addBindValue(p.resType);
        q.addBindValue(p.seqId);
        q.addBindValue(p.dev ? MakeChannelId(p.dev, p.index) : 0LL);
        q.addBindValue(p.stream);
        q.addBindValue(p.preset);
        q.addBindValue(QString::fromUtf8(p.devKey));
        if (!q.exec())
            return false;
    }
    return true;
}

// The built-in splits of 1, 4, 9, 16 and 25 panes.
const std::initializer_list<ViewSeed> kBuiltInViews = {{1, 0, 0, "1-Split"},
                                                       {2, 0, 3, "4-Split"},
                                                       {3, 0, 11, "9-Split"},
                                                       {4, 0, 15, "16-Split"},
                                                       {5, 0, 17, "25-Split"}};

// Views: the built-ins, a kind-0 record no list shows, custom views of cameras, recorder
// channels, a preset, sequences and a cloud camera by its device code, and an imported view.
bool seedViews(QSqlDatabase& db)
{
    if (!seedViewRows(db, kBuiltInViews, {}))
        return false;
    std::vector<ViewPaneSeed> overview;
    for (int pane = 0; pane < 25; ++pane)
        overview.push_back({10, pane, 0, 0, 3, pane, 255, 0, ""});
    for (const ViewPaneSeed& p : overview) {
        if (!seedViewRows(db, {}, {p}))
            return false;
    }
    return seedViewRows(db,
                        {{6, 0, 0, "Reserved"},
                         {7, 1, 3, "大堂 Lobby"},
                         {8, 1, 11, "Sequences"},
                         {9, 1, 0, "Cloud 云"},
                         {10, 1, 17, "Overview 全景"},
                         {11, 2, 0, "Imported"}},
                        {{7, 0, 0, 0, 1, 0, 255, 0, ""},
                         {7, 1, 0, 0, 2, 3, 1, 0, ""},
                         {7, 2, 0, 0, 10, 0, 0, 5, ""},
                         {8, 0, 1, 1, 0, 0, 255, 0, ""},
                         {8, 1, 1, 2, 0, 0, 255, 0, ""},
                         {9, 0, 0, 0, 27, 0, 255, 0, "CLD00002601"},
                         {11, 0, 0, 0, 1, 0, 255, 0, ""}});
}

struct AlarmLinkSeed
{
    long long source;
    int alarmType;
    int sendMail;
    std::vector<std::pair<long long, int>> live; // target, seconds
};

// A few sources bring up the linked video now and then: the lobby camera mails too, one
// recorder camera plays five cameras, and the hall sub-device (36865) shows itself.
bool seedAlarmLinks(QSqlDatabase& db)
{
    const AlarmLinkSeed links[] = {
        {1, 501, 1, {{1, 30}}},
        {1, 502, 0, {{1, 20}, {MakeChannelId(2, 0), 30}}},
        {MakeChannelId(2, 1), 501, 0,
         {{MakeChannelId(2, 0), 10}, {MakeChannelId(2, 1), 20}, {MakeChannelId(2, 2), 30},
          {MakeChannelId(2, 3), 30}, {MakeChannelId(2, 4), 60}}},
        {35, 501, 1, {{35, 30}, {MakeChannelId(35, 1), 30}}},
        {35, 503, 0, {{35, 30}}},
    };
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO alarm_link(src_id, alarm_type, input_name, cfg)"
                                  " VALUES(?, ?, '', ?)")))
        return false;
    for (const AlarmLinkSeed& l : links) {
        CAlarmLinkActCfg cfg;
        cfg.m_nSendMail = l.sendMail;
        for (const auto& target : l.live) {
            CAlarmLinkActBean act;
            act.m_llDevId = target.first;
            act.m_nLiveSeconds = target.second;
            cfg.m_mapLinkAct[target.first] = act;
        }
        q.addBindValue(l.source);
        q.addBindValue(l.alarmType);
        q.addBindValue(EncodeLinkCfg(cfg));
        if (!q.exec())
            return false;
    }
    return true;
}

// The main NVR's alarm inputs have settings, the Beijing NVR's none, the mini NVR has no
// inputs. The lobby camera's output is triggered, the NVR's are cleared and unknown, and the
// DA unit's output is offline.
bool seedAlarmInOut(QSqlDatabase& db)
{
    const QString statements[] = {
        QStringLiteral("INSERT INTO alarm_input_cfg(dev_id, switch_id, enable, reserve, status,"
                       " name, alarm_id) VALUES(2, 0, 1, 5, 1, 'Front Door', 'A01'),"
                       " (2, 1, 0, 10, 2, 'Back_Door', 'A02'), (2, 2, 1, 15, 1, 'Window', 'A03'),"
                       " (2, 3, 1, 20, 2, 'Smoke', 'A04')"),
        QStringLiteral("UPDATE channel SET alarm_out_state = 0 WHERE id = %1")
            .arg(MakeChannelId(1, 3)),
        QStringLiteral("UPDATE channel SET alarm_out_state = 2 WHERE id = %1")
            .arg(MakeChannelId(2, 37)),
        QStringLiteral("UPDATE channel SET state = %1 WHERE dev_id = 22 AND chn_type = %2")
            .arg(kOffline).arg(int(CHN_ALARM_OUT)),
    };
    QSqlQuery q(db);
    for (const QString& sql : statements) {
        if (!q.exec(sql))
            return false;
    }
    return true;
}

// What the playback page shows apart: a terminal of class 3 whose camera the page never
// lists, a camera whose recordings may be played but not downloaded, and the local
// recordings and pictures of the first start.
bool seedPlaybackDemo(Seeder& s, QSqlDatabase& db)
{
    if (!s.device({39, 8, 3, 0, 0, "Access Terminal 门禁终端", "10.30.8.39", {{CHN_VIDEO, 1, 0, 0, 0}}}))
        return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("UPDATE channel SET cap_flags = cap_flags & ~%1 WHERE id = %2")
                      .arg(int(CHN_RIGHT_DOWNLOAD))
                      .arg(MakeChannelId(3, 27)))
           && SeedDemoPlaybackMedia(QDateTime::currentDateTime());
}

// Cameras' audio (kind 1, linked to their camera) on the lobby camera, the intercom and the
// second audio channel of the NVR-32 (its camera 4); the NVR's first is the recorder's own
// (kind 0). These four take two-way audio; every third channel of the broadcast bank lets a
// broadcast switch its audio.
bool seedAudioKinds(QSqlDatabase& db)
{
    QSqlQuery q(db);
    const struct
    {
        CHN_ID audio;
        int kind;
        CHN_ID video;
    } talks[] = {
        {MakeChannelId(1, 1), 1, MakeChannelId(1, 0)},
        {MakeChannelId(6, 2), 1, MakeChannelId(6, 0)},
        {MakeChannelId(2, 38), 0, 0},
        {MakeChannelId(2, 39), 1, MakeChannelId(2, 3)},
    };
    for (const auto& t : talks) {
        q.prepare(QStringLiteral("UPDATE channel SET audio_kind = ?, linked_video = ?,"
                                 " cap_flags = cap_flags | ? WHERE id = ?"));
        q.addBindValue(t.kind);
        q.addBindValue(t.video);
        q.addBindValue(int(CHN_CAP_TWO_WAY_AUDIO));
        q.addBindValue(t.audio);
        if (!q.exec())
            return false;
    }
    q.prepare(QStringLiteral("UPDATE channel SET cap_flags = cap_flags | ?"
                             " WHERE dev_id = 40 AND chn_index % 3 = 0"));
    q.addBindValue(int(CHN_CAP_BROADCAST_VOICE));
    return q.exec();
}

// The access control and alarm host pages' devices: a security panel with doors, zones and
// partitions in every state and one of each offline; a door controller without doors; a host
// with partitions only. The alarm host's last three points are partitions, one of the door
// controller's doors is open.
bool seedAccessDemo(Seeder& s, QSqlDatabase& db)
{
    const DeviceSeed devices[] = {
        {51, 2, 3, 64, 0, "Security Panel 安防主机", "192.168.1.51",
         {{CHN_DOOR, 4, 0, 4, 0}, {CHN_ALARM_POINT, 8, 0, 4, 0}}},
        {52, 4, 7, 64, 0, "Door Controller B", "10.20.4.52", {}},
        {53, 6, 3, 64, 0, "Partition Host 分区主机", "10.10.6.53", {{CHN_ALARM_POINT, 3, 0, 0, 0}}},
        // The external alarm group's emergency bells, one of each make.
        {54, 2, 0, 8192, 0, "Emergency Bells 紧急报警柱", "192.168.1.54", {{CHN_RING, 2, 0, 0, 0}}},
    };
    for (const DeviceSeed& d : devices) {
        if (!s.device(d))
            return false;
    }
    QStringList statements;
    const auto set = [&statements](DEV_ID dev, int index, const char* assignments) {
        statements << QStringLiteral("UPDATE channel SET %1 WHERE id = %2")
                          .arg(QLatin1String(assignments))
                          .arg(MakeChannelId(dev, index));
    };
    set(51, 0, "door_state = 0");
    set(51, 1, "door_state = 1");
    set(51, 2, "door_state = 2");
    set(51, 4, "alarm_point_state = 2");
    set(51, 5, "alarm_point_state = 3");
    set(51, 6, "alarm_point_state = 5");
    set(51, 8, "alarm_point_kind = 1, alarm_point_state = 0");
    set(51, 9, "alarm_point_kind = 1, alarm_point_state = 1");
    set(51, 10, "alarm_point_kind = 1, alarm_point_state = 4");
    set(51, 11, "alarm_point_kind = 1, alarm_point_state = 0");
    set(53, 0, "alarm_point_kind = 1, alarm_point_state = 0");
    set(53, 1, "alarm_point_kind = 1, alarm_point_state = 1");
    set(53, 2, "alarm_point_kind = 2, alarm_point_state = 1");
    set(7, 0, "alarm_point_state = 2");
    set(7, 5, "alarm_point_kind = 1, alarm_point_state = 0");
    set(7, 6, "alarm_point_kind = 1, alarm_point_state = 1");
    set(7, 7, "alarm_point_kind = 1, alarm_point_state = 1");
    set(5, 0, "door_state = 0");
    set(54, 1, "bell_kind = 1");
    // Partitions carry their own names.
    statements << QStringLiteral("UPDATE channel SET name = REPLACE(name, '-Zone ', '-Partition ')"
                                 " WHERE chn_type = %1 AND alarm_point_kind <> 0")
                      .arg(int(CHN_ALARM_POINT));
    QSqlQuery q(db);
    for (const QString& sql : qAsConst(statements)) {
        if (!q.exec(sql))
            return false;
    }
    return true;
}

// Counting cameras: camera devices whose first channel has the device's id, at the top level
// (the lobby, the warehouse, the offline gate) and below a recorder (the hall and the
// stairs below NVR-08), and the cloud camera.
bool seedPeopleCounting(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("UPDATE channel SET people_count = 1"
                                 " WHERE chn_type = 0 AND id IN (1, 4, 10, 27, 35, 36)"));
}

// The demo's product offers the network keyboard page and names its smart codec.
bool seedCustomization(QSqlDatabase& db)
{
    CCustomizedInfo info = DefaultCustomizedInfo();
    info.networkKeyboard = 1;
    info.smartCodecName = "Smart Encoding";
    info.cloudDevice = 1;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO config(id, value) VALUES(?, ?)"));
    q.addBindValue(int(CFG_CUSTOMIZED));
    q.addBindValue(QString::fromUtf8(QJsonDocument(ToJson(info)).toJson(QJsonDocument::Compact)));
    return q.exec();
}

} // namespace

bool SeedDemoSite(QSqlDatabase& db)
{
    Seeder s(db);
    const OrgSeed orgs[] = {
        {1, 0, "Headquarters"},  {2, 1, "Building A"}, {3, 1, "北京分公司"},
        {4, 1, "上海分公司"},    {5, 2, "Parking"},    {6, 3, "仓库"},
        {7, 1, "Empty Branch"},
    };
    for (const OrgSeed& o : orgs) {
        if (!s.org(o))
            return false;
    }
    const DeviceSeed devices[] = {
        {1, 2, 0, 0, 0, "Lobby Camera", "192.168.1.10",
         {{CHN_VIDEO, 1, 1, 0, 0}, {CHN_AUDIO, 1, 0, 0, 0}, {CHN_ALARM_IN, 1, 0, 0, 0},
          {CHN_ALARM_OUT, 1, 0, 0, 0}}},
        {2, 2, 0, 1, 0, "NVR-32 主楼", "192.168.1.20",
         {{CHN_VIDEO, 32, 8, 5, 0}, {CHN_ALARM_IN, 4, 0, 0, 0}, {CHN_ALARM_OUT, 2, 0, 0, 0},
          {CHN_AUDIO, 2, 0, 0, 0}, {CHN_RESERVED, 1, 0, 0, 0}}},
        {3, 3, 0, 1, 0, "北京 NVR", "10.10.3.30",
         {{CHN_VIDEO, 64, 16, 7, 0}, {CHN_ALARM_IN, 8, 0, 0, 0}}},
        {4, 5, 0, 0, kOffline, "Gate Camera", "192.168.1.40", {{CHN_VIDEO, 1, 0, 0, 0}}},
        {5, 4, 7, 0, 0, "Door Controller", "10.20.4.50", {{CHN_DOOR, 4, 0, 0, 0}}},
        {6, 4, 4, 0, 0, "Intercom 对讲", "10.20.4.60",
         {{CHN_VIDEO, 1, 0, 0, 0}, {CHN_RING, 1, 0, 0, 0}, {CHN_AUDIO, 1, 0, 0, 0}}},
        {7, 6, 6, 2, 2014, "Alarm Host 报警主机", "10.10.6.70", {{CHN_ALARM_POINT, 8, 0, 3, 0}}},
        {8, 1, 1, 129, 0, "Decoder D1", "192.168.1.80",
         {{CHN_DECODE, 4, 0, 0, 0}, {CHN_AUDIO, 1, 0, 0, 0}}},
        {9, 1, 1, 128, 0, "ADU-01", "192.168.1.90",
         {{CHN_DECODE, 8, 0, 0, 0}, {CHN_ADU_ENC, 2, 0, 0, 0}}},
        {10, 6, 0, 0, 5095, "Warehouse PTZ", "10.10.6.100", {{CHN_VIDEO, 1, 1, 0, 0}}},
        // The plate cameras of the car park.
        {41, 5, 5, 2, 0, "Gate, North 北门", "192.168.1.41", {{CHN_VIDEO, 1, 0, 0, 0}}},
        {42, 5, 5, 16, 0, "Toll Station 收费站", "192.168.1.42", {{CHN_VIDEO, 4, 0, 0, 0}}},
        {43, 5, 5, 2, kOffline, "Gate, South 南门", "192.168.1.43", {{CHN_VIDEO, 1, 0, 0, 0}}},
    };
    for (const DeviceSeed& d : devices) {
        if (!s.device(d))
            return false;
    }
    // Recording devices and cameras by their codes (serial, camera name).
    QSqlQuery rec(db);
    if (!rec.exec(QStringLiteral("INSERT INTO recording_state(code, recording) VALUES"
                                 " ('SN00000002', 1), ('北京 NVR-Camera 1', 1),"
                                 " ('NVR-32 主楼-Camera 2', 1)")))
        return false;
    return seedPresets(db) && seedEquipmentRoom(s, db) && seedSubDevicesAndKeys(db)
           && seedDecoderWalls(db) && seedLogicGroups(db) && seedCloudAccounts(db) && seedCapabilities(db) && seedLiveDemo(s, db) && seedPatrols(db)
           && seedTagsAndLocks(db) && seedViews(db) && SeedDemoMaps(db)
           && SeedDemoAlarmHistory(db) && seedPtzControl(db) && seedAlarmLinks(db)
           && seedAlarmInOut(db) && seedPlaybackDemo(s, db) && seedAudioKinds(db)
           && seedPeopleCounting(db) && SeedDemoFaces(db) && SeedRecPlans(db, true)
           && seedAccessDemo(s, db) && SeedDemoPersons(db)
           && SeedDemoAcsLogs(db, CCommonUtil::GetCurTime()) && SeedDemoNetKB(db) && seedCustomization(db)
           && SeedDemoAlarmPlans(db) && SeedChannelSettings(db) && SeedDemoOperationLog(db)
           && seedCloudOwnDevices(db, true) && SeedCloudShares(db, true, CCommonUtil::GetCurTime())
           && SeedDemoVehicles(db, CCommonUtil::GetCurTime())
           && seedUsers(s) && seedDemoUsers(s); // last: an operator's rights list every camera
}

bool SeedFixture(QSqlDatabase& db)
{
    Seeder s(db);
    if (!s.org({1, 0, "Site"}) || !s.org({2, 1, "分部"}))
        return false;
    const DeviceSeed devices[] = {
        {1, 1, 0, 0, 0, "Camera", "127.0.0.2", {{CHN_VIDEO, 1, 1, 0, 0}}},
        {2, 2, 0, 1, 0, "Recorder", "127.0.0.3", {{CHN_VIDEO, 4, 0, 4, 0}}},
        {3, 1, 5, 2, 0, "Gate, North 北门", "127.0.0.5", {{CHN_VIDEO, 2, 0, 0, 0}}},
    };
    for (const DeviceSeed& d : devices) {
        if (!s.device(d))
            return false;
    }
    QSqlQuery counting(db);
    // The camera counts people; the recorder's cameras do not.
    if (!counting.exec(QStringLiteral("UPDATE channel SET people_count = 1 WHERE id = 1")))
        return false;
    return seedUsers(s) && seedFixtureUsers(s) && seedCloudAccounts(db)
           && seedPatrolRows(db, {{1, 1, 10, "Tour"}}, {{1, 1, 0, 255, 0, ""}, {1, 2, 1, 1, 0, ""}})
           && seedViewRows(db, kBuiltInViews, {})
           && seedViewRows(db, {{6, 1, 3, "View"}},
                           {{6, 0, 0, 0, 1, 0, 255, 0, ""}, {6, 1, 0, 0, 2, 1, 1, 0, ""}})
           && SeedFixtureWalls(db) && SeedFixtureMaps(db) && SeedFixtureFaces(db)
           && SeedRecPlans(db, false) && SeedFixtureNetKB(db) && SeedFixturePersons(db)
           && SeedFixtureAlarmPlans(db) && SeedFixtureOperationLog(db)
           && seedCloudOwnDevices(db, false) && SeedCloudShares(db, false, 0)
           && SeedFixtureAcsLogs(db) && SeedFixtureVehicles(db);
}

} // namespace omnilo::svc
