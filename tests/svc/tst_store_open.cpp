// The store as it opens a data folder: older versions migrated with every row kept, newer or
// damaged files refused and left as they were, the folder and its files for their owner alone.
#include "common_util.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtSql>
#include <QtTest>

#include <sys/stat.h>

namespace svc_tst_store_open {

namespace {

const char kPeek[] = "peek";

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

QString StorePath()
{
    return TestSupport::DataDir() + QStringLiteral("omnilo.db");
}

// The test's own connection to the store file, removed when it goes.
class Peek
{
public:
    Peek()
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kPeek));
        db.setDatabaseName(StorePath());
        db.open();
    }
    ~Peek() { QSqlDatabase::removeDatabase(QLatin1String(kPeek)); }

    QSqlDatabase db() const { return QSqlDatabase::database(QLatin1String(kPeek)); }
    bool exec(const QString& sql) const
    {
        QSqlQuery q(db());
        if (q.exec(sql))
            return true;
        qWarning() << sql << q.lastError().text();
        return false;
    }
    bool hasIndex(const QString& name) const
    {
        QSqlQuery q(db());
        q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
        q.addBindValue(name);
        return q.exec() && q.next();
    }
    int version() const
    {
        QSqlQuery q(db());
        return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
    }
};

using Columns = QMap<QString, QStringList>;      // by table
using Rows = QMap<QString, QList<QVariantList>>; // by table, sorted

Columns TableColumns(const Peek& peek)
{
    Columns columns;
    QSqlQuery tables(peek.db());
    tables.exec(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery info(peek.db());
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next())
            columns[table] << info.value(1).toString();
    }
    return columns;
}

// Every row of the tables, by the given columns.
Rows TableRows(const Peek& peek, const Columns& columns)
{
    Rows rows;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        QSqlQuery q(peek.db());
        if (!q.exec(QStringLiteral("SELECT %1 FROM %2")
                        .arg(it.value().join(QLatin1Char(',')), it.key())))
            continue; // a table or column missing leaves the table's rows out
        QList<QVariantList>& list = rows[it.key()];
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < it.value().size(); ++i)
                row << q.value(i);
            list << row;
        }
        std::sort(list.begin(), list.end(), [](const QVariantList& a, const QVariantList& b) {
            return QVariant(a).toStringList() < QVariant(b).toStringList();
        });
    }
    return rows;
}

QString ClearPassword(const QString& stored)
{
    std::string clear;
    CCommonUtil::ClearTextDecrypt(stored.toStdString(), clear);
    return QString::fromStdString(clear);
}

// Passwords as they read: the stored form changes when they are enciphered, and a record
// is written again in the order of its keys.
void ClearPasswords(Rows& rows, const Columns& columns)
{
    const int password = columns.value(QStringLiteral("device")).indexOf(QStringLiteral("password"));
    for (QVariantList& row : rows[QStringLiteral("device")]) {
        if (password >= 0 && !row.at(password).isNull())
            row[password] = ClearPassword(row.at(password).toString());
    }
    const int value = columns.value(QStringLiteral("config")).indexOf(QStringLiteral("value"));
    for (QVariantList& row : rows[QStringLiteral("config")]) {
        if (value < 0)
            continue;
        QJsonObject record = QJsonDocument::fromJson(row.at(value).toString().toUtf8()).object();
        for (const char* key : {"password", "cloudPassword", "sysPassword"}) {
            if (record.value(QLatin1String(key)).isString())
                record.insert(QLatin1String(key),
                              ClearPassword(record.value(QLatin1String(key)).toString()));
        }
        row[value] = QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
    }
}

// A store file from the statements of a fixture, one a line.
bool WriteStore(const QString& fixture)
{
    QFile file(TestSupport::TestData(QStringLiteral("svc/") + fixture));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(StorePath() + QLatin1String(suffix));
    const Peek peek;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("--")) && !peek.exec(line))
            return false;
    }
    return true;
}

// A row in each table that the small site leaves empty, by name: the tables are the library's
// own, with whatever columns they have since.
const char* const kOneRowEach[] = {
    "INSERT OR IGNORE INTO image_enhance(chn_id, brightness) VALUES(900, 90)",
    "INSERT OR IGNORE INTO org(id, parent_id, kind, name) VALUES(900, 0, 0, 'Kept 保留')",
    "INSERT OR IGNORE INTO device(id, org_id, dev_class, dev_type, state, name)"
    " VALUES(900, 900, 0, 2, 1, 'Kept IPC')",
    "INSERT OR IGNORE INTO channel(id, dev_id, chn_index, chn_type, state, name)"
    " VALUES(900, 900, 0, 0, 1, 'Kept IPC')",
    "INSERT OR IGNORE INTO logic_group(id, parent_id, kind, name) VALUES(900, 0, 1, 'Kept')",
    "INSERT OR IGNORE INTO logic_group_channel(group_id, chn_id) VALUES(900, 900)",
    "INSERT OR IGNORE INTO usr(id, name, password) VALUES(900, 'kept', 'kept123')",
    "INSERT OR IGNORE INTO config(id, value) VALUES(100, '{\"server\":\"127.0.0.1\"}')",
    // The alarm below is older than any keep but "permanent", which the start applies.
    "INSERT OR IGNORE INTO config(id, value) VALUES(102, '{\"alarmLogKeep\":3}')",
    "INSERT OR IGNORE INTO cloud_account(name, password) VALUES('kept@omnilo.cloud', 'Kept1234')",
    "INSERT OR IGNORE INTO cloud_device(account, order_no, cloud_id, dev_key, name, address,"
    " version, add_time, last_seen, state, user_name) VALUES('kept@omnilo.cloud', 0, 'CLD-9',"
    " 'OMNVMSKEPT01', 'Kept VMS', '127.0.0.1', 'V1.0.0', 1700000000, 1700000000, 1, 'admin')",
    "INSERT OR IGNORE INTO ptz_preset(chn_id, no, name) VALUES(900, 1, 'Kept')",
    "INSERT OR IGNORE INTO ptz_cruise(chn_id, no, name) VALUES(900, 1, 'Kept')",
    "INSERT OR IGNORE INTO ptz_cruise_point(chn_id, cruise_no, order_no, preset, dwell, speed)"
    " VALUES(900, 1, 0, 1, 5, 5)",
    "INSERT OR IGNORE INTO ptz_track(chn_id, pan, tilt, zoom, length_ms, moves)"
    " VALUES(900, 0, 0, 1, 1000, '')",
    "INSERT OR IGNORE INTO ptz_guard(chn_id, enabled, mode, target, idle) VALUES(900, 1, 0, 1, 10)",
    "INSERT OR IGNORE INTO alarm_input_cfg(dev_id, switch_id, enable, reserve, status, name,"
    " alarm_id) VALUES(900, 0, 1, 0, 1, 'Kept', 'K1')",
    "INSERT OR IGNORE INTO recording_state(code, recording) VALUES('KEPT', 1)",
    "INSERT OR IGNORE INTO decode_output_mode(chn_id, mode) VALUES(900, 1)",
    "INSERT OR IGNORE INTO adu_capability(dev_id, max_wall_num) VALUES(900, 2)",
    "INSERT OR IGNORE INTO video_wall(id, kind, dev_id, name) VALUES(900, 1, 900, 'Kept')",
    "INSERT OR IGNORE INTO video_wall_bind(wall_id, screen_no, chn_id) VALUES(900, 0, 900)",
    "INSERT OR IGNORE INTO video_wall_output_mode(wall_id, screen_no, mode) VALUES(900, 1, 18)",
    "INSERT OR IGNORE INTO video_wall_scene(id, wall_id, name) VALUES(900, 900, 'Kept')",
    "INSERT OR IGNORE INTO video_wall_led(id, wall_id, scene_id, enable, save_flag, x1, y1, x2,"
    " y2, back_color, transparency, font, font_size, font_color, spacing, h_align, v_align,"
    " move_mode, move_speed, text) VALUES(900, 900, 0, 1, 1, 0, 0, 10080, 2520, 0, 0, 0, 7,"
    " 255, 1, 0, 0, 0, 1, 'Kept')",
    "INSERT OR IGNORE INTO alarm_link(src_id, alarm_type, input_name, cfg)"
    " VALUES(900, 1, 'in', '{}')",
    "INSERT OR IGNORE INTO rec_plan(chn_id, plan) VALUES(900, '{}')",
    "INSERT OR IGNORE INTO emap_pic(id, name, file_name) VALUES(900, 'Kept', 'kept.png')",
    "INSERT OR IGNORE INTO emap_element(id, parent_id, name, kind, target_id)"
    " VALUES(900, 0, 'Kept', 1, 900)",
    "INSERT OR IGNORE INTO emap_alarm(element_id, alarm_id) VALUES(900, 900)",
    "INSERT OR IGNORE INTO download_task(id, progress, state, chn_id, start_time, end_time,"
    " folder, file_name) VALUES(900, 50, 3, 900, 1700000000, 1700003600, '/tmp/', 'kept.mp4')",
    "INSERT OR IGNORE INTO alarm_sub_type(grp, order_no, type) VALUES(5005, 0, 1)",
    "INSERT OR IGNORE INTO play_history(chn_id) VALUES(900)",
    "INSERT OR IGNORE INTO patrol(id, enable, interval, name) VALUES(900, 1, 10, 'Kept')",
    "INSERT OR IGNORE INTO patrol_res(patrol_id, order_no, chn_id, stream, preset)"
    " VALUES(900, 0, 900, 255, 0)",
    "INSERT OR IGNORE INTO screen_state(user_name, screen, layout, view)"
    " VALUES('kept', 0, 3, 0)",
    "INSERT OR IGNORE INTO alarm(id, type, sub_type, source_id, source_name, alarm_time, level)"
    " VALUES(4294967396, 501, -1, 900, 'Kept IPC', '2024-05-01 08:00:00', 2)",
    "INSERT OR IGNORE INTO record_tag(id, chn_id, source, tag_time, name)"
    " VALUES(900, 900, 1, 1700000000, 'Kept')",
    "INSERT OR IGNORE INTO record_lock(id, chn_id, source, begin_time, end_time)"
    " VALUES(900, 900, 1, 1700000000, 1700003600)",
    "INSERT OR IGNORE INTO video_wall_com(wall_id, order_no, port_id) VALUES(900, 1, 5)",
    "INSERT OR IGNORE INTO video_wall_screen_ctrl(wall_id, protocol, port_id, address)"
    " VALUES(900, 2, 5, 1)",
    "INSERT OR IGNORE INTO video_wall_timing(wall_id, on_enable, off_enable, on_time, off_time)"
    " VALUES(900, 1, 0, '07:30:00', '')",
    "INSERT OR IGNORE INTO decoder_input(chn_id, input_kind) VALUES(900, 2)",
    "INSERT OR IGNORE INTO face_lib(id, type, name) VALUES(900, 0, 'Kept 保留')",
    "INSERT OR IGNORE INTO face_member(id, lib_id, name, prop2) VALUES(900, 900, 'Kept', 'x')",
    "INSERT OR IGNORE INTO face_property(idx, enabled, name) VALUES(1, 0, 'Kept')",
    "INSERT OR IGNORE INTO face_task(id, lib_id, name) VALUES(900, 900, 'Kept')",
    "INSERT OR IGNORE INTO face_task_chn(task_id, chn_id) VALUES(900, 900)",
    "INSERT OR IGNORE INTO netkb_camera(keyboard_no, stream_type, chn_id) VALUES(900, 1, 900)",
    "INSERT OR IGNORE INTO netkb_wall(keyboard_no, wall_id) VALUES(200, 900)",
    "INSERT OR IGNORE INTO face_capture(id, chn_id, time) VALUES(900, 900, 1700000000)",
    "INSERT OR IGNORE INTO face_alarm(id, capture_id, lib_type, chn_id, time)"
    " VALUES(900, 900, 0, 900, 1700000000)",
    "INSERT OR IGNORE INTO acs_person(id, name) VALUES(900, 'Kept 保留')",
    "INSERT OR IGNORE INTO acs_card(id, person_id, card_no) VALUES(900, 900, 'KEPT-900')",
    "INSERT OR IGNORE INTO acs_log(id, event_code, event_time, person_name)"
    " VALUES(900, 100505, 1700000000, 'Kept 保留')",
    "INSERT OR IGNORE INTO channel_cfg(chn_id, image) VALUES(900, x'00')",
    "INSERT OR IGNORE INTO rec_plan_template(id, name, plan) VALUES(900, 'Kept', '{}')",
    "INSERT OR IGNORE INTO rec_plan_change(id, chn_id, effective, plan)"
    " VALUES(900, 900, 1700000000, '{}')",
};

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Mode(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

bool Logged(const char* words)
{
    const auto lines = SvcTest::LogLines();
    return std::any_of(lines.begin(), lines.end(), [words](const SvcTest::LogLine& line) {
        return line.level == 5 && QString::fromStdString(line.text).contains(QLatin1String(words));
    });
}

} // namespace

class TstStoreOpen : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void olderStoreKeepsEveryRow_data();
    void olderStoreKeepsEveryRow();
    void unusableStoreIsLeftAsItWas_data();
    void unusableStoreIsLeftAsItWas();
    void dataFolderIsOwnerOnly();
};

void TstStoreOpen::init()
{
    TestSupport::FreshSite();
    // Each test writes the file itself, with the library's connections closed.
    CServiceManager::DelInstance();
}

void TstStoreOpen::olderStoreKeepsEveryRow_data()
{
    // No fixture: the library's own tables, less those dropped to stand for an older version.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("dropped");
    const QStringList since1{QStringLiteral("patrol"), QStringLiteral("patrol_res"),
                             QStringLiteral("screen_state"), QStringLiteral("record_tag"),
                             QStringLiteral("record_lock")};
    // A table, a table's column as "table.column", or an index as "index.name".
    QStringList since2{QStringLiteral("channel.frame_step"), QStringLiteral("alarm"),
                       QStringLiteral("video_wall_output_mode"), QStringLiteral("wall_capability"),
                       QStringLiteral("video_wall_scene"), QStringLiteral("video_wall_wnd"),
                       QStringLiteral("video_wall_pane"), QStringLiteral("video_wall_led")};
    for (const char* column : {"col_count", "row_count", "video_fmt", "irregular", "screen_width",
                               "screen_height", "last_col_width", "last_row_height", "cur_scene",
                               "group_seq_running", "group_seq_id"})
        since2 << QLatin1String("video_wall.") + QLatin1String(column);
    since2 << QStringLiteral("device.device_config") << QStringLiteral("device.alt_address")
           << QStringLiteral("device.address_mode") << QStringLiteral("logic_group_channel.name")
           << QStringLiteral("index.channel_name");
    const QStringList since3{QStringLiteral("view_def"), QStringLiteral("view_pane"),
                             QStringLiteral("emap_element"), QStringLiteral("emap_pic"),
                             QStringLiteral("emap_alarm")};
    const QStringList since4{QStringLiteral("usr.level")};
    const QStringList since5{QStringLiteral("image_enhance")};
    const QStringList since6{QStringLiteral("channel.ptz_speed"),
                             QStringLiteral("channel.track_support"), QStringLiteral("ptz_preset.pan"),
                             QStringLiteral("ptz_preset.tilt"), QStringLiteral("ptz_preset.zoom"),
                             QStringLiteral("ptz_cruise"), QStringLiteral("ptz_cruise_point"),
                             QStringLiteral("ptz_track"), QStringLiteral("ptz_guard")};
    const QStringList since7{QStringLiteral("channel.alarm_out_state"),
                             QStringLiteral("alarm_input_cfg")};
    // Stores older than version 3 lack the LED table itself.
    const QStringList since8Tables{QStringLiteral("video_wall_com"),
                                   QStringLiteral("video_wall_screen_ctrl"),
                                   QStringLiteral("video_wall_timing")};
    const QStringList since8 = since8Tables + QStringList{QStringLiteral("video_wall_led.auto_size")};
    const QStringList since9{QStringLiteral("download_task.source"),
                             QStringLiteral("download_task.rec_type"),
                             QStringLiteral("download_task.speed"),
                             QStringLiteral("download_task.result")};
    const QStringList since10{QStringLiteral("decoder_input")};
    const QStringList since12{QStringLiteral("face_lib"), QStringLiteral("face_member"),
                              QStringLiteral("face_property"), QStringLiteral("face_task"),
                              QStringLiteral("face_task_chn")};
    const QStringList since13{QStringLiteral("rec_plan_template"),
                              QStringLiteral("rec_plan_change")};
    const QStringList since14{QStringLiteral("channel.linked_video")};
    const QStringList since15{QStringLiteral("channel.door_state"),
                              QStringLiteral("channel.alarm_point_kind"),
                              QStringLiteral("channel.alarm_point_state")};
    const QStringList since16{QStringLiteral("device.face_cap")};
    const QStringList since17{QStringLiteral("channel.people_count")};
    // The rights as permission numbers stand in their old table (below) in these stores.
    const QStringList since18{QStringLiteral("usr.pw_salt"), QStringLiteral("usr.pw_iterations"),
                              QStringLiteral("cloud_account.pw_salt"),
                              QStringLiteral("cloud_account.pw_iterations"),
                              QStringLiteral("user_menu_right"),
                              QStringLiteral("user_resource_right")};
    const QStringList since19{QStringLiteral("netkb_camera"), QStringLiteral("netkb_wall")};
    // The steps after version 19, which every older version lacks too: a new step adds its list
    // here and its row below.
    const QStringList since20{QStringLiteral("face_capture"), QStringLiteral("face_alarm")};
    const QStringList since21{QStringLiteral("acs_person"), QStringLiteral("acs_card")};
    const QStringList since22{QStringLiteral("alarm_plan"), QStringLiteral("alarm_plan_rule"),
                              QStringLiteral("alarm_plan_act"), QStringLiteral("alarm_task"),
                              QStringLiteral("alarm_task_wnd"), QStringLiteral("alarm_task_pane")};
    const QStringList since23{QStringLiteral("channel_cfg")};
    const QStringList since24{QStringLiteral("op_log")};
    const QStringList since25{QStringLiteral("cloud_own_device"), QStringLiteral("cloud_alias"),
                              QStringLiteral("cloud_register_code")};
    const QStringList since26{QStringLiteral("channel.bell_kind")};
    const QStringList since27{QStringLiteral("acs_log")};
    const QStringList since28{QStringLiteral("index.face_capture_search"),
                              QStringLiteral("index.face_alarm_search")};
    const QStringList since29{QStringLiteral("vehicle_capture"), QStringLiteral("vehicle_task")};
    const QStringList since30{QStringLiteral("cloud_own_device.share_permissions"),
                              QStringLiteral("cloud_share")};
    const QStringList since31{QStringLiteral("index.vehicle_capture_search"),
                              QStringLiteral("index.op_log_search"),
                              QStringLiteral("index.op_log_devname")};
    const QStringList since32{QStringLiteral("wall_capability.layout_source"),
                              QStringLiteral("wall_capability.layouts")};
    // An index goes before the table it indexes: this one leads every older version's list.
    const QStringList since33{QStringLiteral("index.face_member_id_no")};
    // The indexes of steps 28 and 31 go before the tables they index.
    const QStringList after19 = since31 + since28 + since19 + since20 + since21 + since22 + since23 + since24
                                + since25 + since26 + since27 + since29 + since30 + since32;
    QTest::newRow("latest version") << QString() << SvcTest::LatestStoreVersion() << QStringList();
    QTest::newRow("version 1, without the tables added since")
        << QString() << 1 << since33 + since1 + since2 + since3 + since4 + since5 + since6 + since7 + since8Tables + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 2, without the columns, tables and indexes added since")
        << QString() << 2 << since33 + since2 + since3 + since4 + since5 + since6 + since7 + since8Tables + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 3, without the alarm search index, the views and the maps")
        << QString() << 3
        << since33 + since3 + QStringList{QStringLiteral("index.alarm_time_id")} + since4 + since5 + since6
               + since7 + since8 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 4, without the users' levels, the picture settings and the PTZ tables")
        << QString() << 4 << since33 + since4 + since5 + since6 + since7 + since8 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 5, without the picture settings and the PTZ tables")
        << QString() << 5 << since33 + since5 + since6 + since7 + since8 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 6, without the PTZ speeds, poses, routes, tracks and guards")
        << QString() << 6 << since33 + since6 + since7 + since8 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 7, without the alarm outputs' states and the alarm inputs' settings")
        << QString() << 7 << since33 + since7 + since8 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 8, without the walls' screen control and the LEDs' automatic size")
        << QString() << 8 << since33 + since8 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 9, without the download tasks' storage, type, speed and result")
        << QString() << 9 << since33 + since9 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 10, without the decoders' input kinds")
        << QString() << 10 << since33 + since10 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 11, passwords in clear") << QString() << 11 << since33 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 12, without the face libraries, members, attributes and tasks")
        << QString() << 12 << since33 + since12 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 13, without the plan templates and the plans' changes")
        << QString() << 13 << since33 + since13 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 14, without the audio channels' linked video")
        << QString() << 14 << since33 + since14 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 15, without the doors' and alarm points' states")
        << QString() << 15 << since33 + since15 + since16 + since17 + since18 + after19;
    QTest::newRow("version 16, without the devices' face capability")
        << QString() << 16 << since33 + since16 + since17 + since18 + after19;
    QTest::newRow("version 17, without the cameras' people-counting flag")
        << QString() << 17 << since33 + since17 + since18 + after19;
    QTest::newRow("version 18, rights as numbers and login passwords in clear")
        << QString() << 18 << since33 + since18 + after19;
    QTest::newRow("version 19, without the network keyboard's numbers")
        << QString() << 19 << since33 + after19;
    QTest::newRow("version 20, without the face captures and alarms")
        << QString() << 20 << since33 + since31 + since28 + since20 + since21 + since22 + since23 + since24 + since25 + since26 + since27 + since29 + since30 + since32;
    QTest::newRow("version 21, without the access control persons and cards")
        << QString() << 21 << since33 + since31 + since21 + since22 + since23 + since24 + since25 + since26 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 22, without the alarm plans and alarm-to-wall tasks")
        << QString() << 22 << since33 + since31 + since22 + since23 + since24 + since25 + since26 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 23, without the video channels' image, stream and OSD settings")
        << QString() << 23 << since33 + since31 + since23 + since24 + since25 + since26 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 24, without the operation log")
        << QString() << 24 << since33 + since31 + since24 + since25 + since26 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 25, without the cloud accounts' own devices")
        << QString() << 25 << since33 + since31 + since25 + since26 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 26, without the bell channels' kinds")
        << QString() << 26 << since33 + since31 + since26 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 27, without the door events")
        << QString() << 27 << since33 + since31 + since27 + since28 + since29 + since30 + since32;
    QTest::newRow("version 28, without the face record searches' indexes")
        << QString() << 28 << since33 + since31 + since28 + since29 + since30 + since32;
    QTest::newRow("version 29, without the plate captures and vehicle tasks")
        << QString() << 29 << since33 + since31 + since29 + since30 + since32;
    QTest::newRow("version 30, without the cloud devices' shares")
        << QString() << 30 << since33 + since31 + since30 + since32;
    QTest::newRow("version 31, without the vehicle and log searches' indexes")
        << QString() << 31 << since33 + since31 + since32;
    QTest::newRow("version 32, without the wall capabilities' layout source and layouts")
        << QString() << 32 << since33 + since32;
    QTest::newRow("version 33, without the index of the members' ID numbers")
        << QString() << 33 << since33;
    QTest::newRow("latest tables, no version") << QString() << 0 << QStringList();
    QTest::newRow("before columns were added, no version")
        << "store_unversioned.sql" << 0 << QStringList();
}

void TstStoreOpen::olderStoreKeepsEveryRow()
{
    QFETCH(QString, fixture);
    QFETCH(int, version);
    QFETCH(QStringList, dropped);
    if (fixture.isEmpty()) {
        QVERIFY(SvcTest::ResetStore(SvcTest::Site::Fixture));
        CServiceManager::DelInstance();
        const Peek peek;
        for (const char* statement : kOneRowEach)
            QVERIFY(peek.exec(QString::fromUtf8(statement)));
        for (const QString& dropping : dropped) {
            const QStringList part = dropping.split(QLatin1Char('.'));
            // A column goes with its table.
            if (part.size() == 2 && dropped.contains(part.at(0)))
                continue;
            const QString statement =
                part.size() != 2 ? QStringLiteral("DROP TABLE %1").arg(dropping)
                : part.at(0) == QLatin1String("index")
                    ? QStringLiteral("DROP INDEX %1").arg(part.at(1))
                    : QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(part.at(0), part.at(1));
            QVERIFY2(peek.exec(statement), qPrintable(statement));
        }
        if (dropped.contains(QStringLiteral("user_menu_right"))) {
            QVERIFY(peek.exec(QStringLiteral("CREATE TABLE user_permission (user_id INTEGER NOT NULL,"
                                             " permission INTEGER NOT NULL,"
                                             " PRIMARY KEY (user_id, permission))")));
            QVERIFY(peek.exec(QStringLiteral("INSERT INTO user_permission VALUES(900, 0)")));
            QVERIFY(peek.exec(QStringLiteral("UPDATE usr SET password = name || '123'")));
            QVERIFY(peek.exec(QStringLiteral("UPDATE cloud_account SET password = 'Cloud1234'")));
        }
    } else {
        QVERIFY(WriteStore(fixture));
    }
    Columns columns;
    Rows before;
    {
        const Peek peek;
        QVERIFY(peek.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
        columns = TableColumns(peek);
        before = TableRows(peek, columns);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key() + QLatin1String(" has no rows")));

    SvcTest::SetCurTime(N_TIME_T(QDateTime(QDate(2024, 3, 10), QTime(12, 0)).toSecsSinceEpoch()));
    QCOMPARE(Svc()->StartupService(), 0);
    // What the older file lacked works: devices with the newer columns, the newer tables.
    CDeviceBean device;
    QCOMPARE(Svc()->DevGetElement(1, device), 0);
    std::list<long long> history;
    QCOMPARE(Svc()->HisGetHistoryList(history), 0);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    const bool numbers = before.contains(QStringLiteral("user_permission"));
    if (numbers) {
        // Old passwords still log in, old rights stand: live view, not devices.
        const char* user = fixture.isEmpty() ? "kept" : "operator";
        QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, user,
                                     (std::string(user) + "123").c_str()),
                 0);
        QCOMPARE(Svc()->SessionQueryUserPermission(0), 1);
        QCOMPARE(Svc()->SessionQueryUserPermission(28), 0);
    }
    if (dropped.contains(QStringLiteral("channel.frame_step"))) {
        // Channels of an older store can step frames, as they could before.
        CChannelBean channel;
        QCOMPARE(Svc()->GetChnInfo(1, channel), 0);
        QCOMPARE(channel.frameStep, 1);
    }
    CServiceManager::DelInstance();

    const Peek peek;
    QCOMPARE(peek.version(), SvcTest::LatestStoreVersion());
    for (const QString& item : dropped) {
        const QStringList part = item.split(QLatin1Char('.'));
        if (part.size() == 2 && part.at(0) == QLatin1String("index")) {
            QVERIFY2(peek.hasIndex(part.at(1)), qPrintable(item));
            continue;
        }
        QVERIFY(peek.exec(QStringLiteral("SELECT COUNT(%1) FROM %2")
                              .arg(part.size() == 2 ? part.at(1) : QStringLiteral("*"), part.at(0))));
    }
    Rows after = TableRows(peek, columns);
    // Passwords now rest enciphered: they are kept when they read back the same.
    ClearPasswords(before, columns);
    ClearPasswords(after, columns);
    // Login passwords in clear became hashes, checked by logging in above; the numbers
    // became the rights of their own tables, and a user of level 0 without the
    // administrator's flag an administrator of level 1.
    before.remove(QStringLiteral("user_permission"));
    // The logins above add their entries to the operation log after the rows it had.
    const QList<QVariantList> logAfter = after.take(QStringLiteral("op_log"));
    for (const QVariantList& row : before.take(QStringLiteral("op_log")))
        QVERIFY(logAfter.contains(row));
    for (const char* table : {"usr", "cloud_account"}) {
        const QStringList& names = columns.value(QLatin1String(table));
        for (Rows* rows : {&before, &after}) {
            for (QVariantList& row : (*rows)[QLatin1String(table)]) {
                for (const char* column : {"password", "level", "pw_salt", "pw_iterations"}) {
                    const int i = names.indexOf(QLatin1String(column));
                    if (i >= 0)
                        row[i] = QVariant();
                }
            }
        }
    }
    if (numbers) {
        const QByteArray file = FileBytes(StorePath()) + FileBytes(StorePath() + QStringLiteral("-wal"));
        for (const char* clear : {"admin123", "operator123", "kept123", "Cloud1234"})
            QVERIFY2(!file.contains(clear), clear);
    }
    // A store from before the recording schedules gains the day they start, the day after.
    const QVariantList started{QStringLiteral("schedule_start"), QStringLiteral("2024-03-11")};
    QList<QVariantList>& meta = after[QStringLiteral("meta")];
    if (!before.value(QStringLiteral("meta")).contains(started) && meta.contains(started))
        meta.removeOne(started);
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
}

void TstStoreOpen::unusableStoreIsLeftAsItWas_data()
{
    QTest::addColumn<bool>("newer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("cause");
    QTest::newRow("newer version") << true << int(SVC_ERR_NOT_MATCH) << "newer";
    QTest::newRow("not a database") << false << int(SVC_ERR_FILE_CORRUPTED) << "not a database";
}

void TstStoreOpen::unusableStoreIsLeftAsItWas()
{
    QFETCH(bool, newer);
    QFETCH(int, code);
    QFETCH(QString, cause);
    if (newer) {
        const Peek peek;
        QVERIFY(peek.exec(
            QStringLiteral("PRAGMA user_version = %1").arg(SvcTest::LatestStoreVersion() + 1)));
    } else {
        QFile file(StorePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    }
    const QByteArray bytes = FileBytes(StorePath());

    QCOMPARE(Svc()->TakeImportCfgEffect(), code);
    QCOMPARE(Svc()->StartupService(), code);
    QVERIFY(Logged(qPrintable(cause)));
    // Nothing reads or writes the file behind the refusal: no defaults, no overwriting.
    CStartupParam startup;
    startup.server = "kept";
    QVERIFY(Svc()->GetSysConfig(CFG_STARTUP, startup) != 0);
    QCOMPARE(startup.server, std::string("kept"));
    QVERIFY(Svc()->SetSysConfig(CFG_STARTUP, startup) != 0);
    QVERIFY(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0);
    CServiceManager::DelInstance();
    QCOMPARE(FileBytes(StorePath()), bytes);
}

void TstStoreOpen::dataFolderIsOwnerOnly()
{
    const QString dir = TestSupport::DataDir();
    QVERIFY(QDir(dir).removeRecursively());
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(Mode(dir), 0700);
    QCOMPARE(Mode(StorePath()), 0600);
    CServiceManager::DelInstance();

    // Loosened by an older client or by hand: taken back at the next start.
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(StorePath()).constData(), 0644) == 0);
    const QString settings = dir + QStringLiteral("config.ini");
    QFile(settings).open(QIODevice::WriteOnly);
    QVERIFY(::chmod(QFile::encodeName(settings).constData(), 0664) == 0);
    QCOMPARE(Svc()->StartupService(), 0);
    QCOMPARE(Mode(dir), 0700);
    QCOMPARE(Mode(StorePath()), 0600);
    QCOMPARE(Mode(settings), 0600);
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files);
    for (const QFileInfo& file : files)
        QVERIFY2((Mode(file.filePath()) & 077) == 0, qPrintable(file.fileName()));
}

} // namespace svc_tst_store_open

OMNILO_TEST_GUILESS_MAIN(svc_tst_store_open::TstStoreOpen)
#include "tst_store_open.moc"
