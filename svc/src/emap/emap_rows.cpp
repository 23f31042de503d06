/*
 * Writes map rows and map pictures. insertEmapRows takes seed tables of pictures and elements,
 * inserts each row, and draws each picture as a PNG into the picture folder through
 * DrawEmapPicture. SeedDemoMaps and SeedFixtureMaps use it with the same QSqlDatabase. The demo
 * seed then overwrites one picture file with text and links two seeded alarms to hot spots.
 * LinkAlarmsToMaps joins incoming alarms to the hot spots on their source channel inside one write
 * transaction on a Store, and RaiseEmapEvent posts a CEventBean payload to the dispatcher under
 * the map event group.
 */
#include "emap/emap_rows.h"

#include "common_util.h"
#include "core/dispatcher.h"
#include "core/drawn_once.h"
#include "service_manager.h"
#include "core/store_transaction.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace omnilo::svc {

namespace {

// Below the ids the alarm store hands out, above those tests give their alarms.
const long long kEmapSeedAlarm = (1LL << 32) - 16;

// One emap_pic row plus how to draw its file. Width, height and rgb are used only by
// DrawEmapPicture; they are not stored in the table.
struct EmapPicSeed
{
    long long id;
    const char* name;
    const char* file;
    int width;
    int height;
    unsigned int rgb;
};

// One emap_element row. Kind 0 is a hot spot whose target is a channel; any other kind is a map or
// zone whose target is a picture id, as LinkAlarmsToMaps and PicDelElements query them.
struct EmapElementSeed
{
    long long id;
    long long parent;
    const char* name;
    int kind;
    long long target; // a channel, or the picture of a zone
    int x;
    int y;
    int colour;
    const char* serial;
    const char* account;
};

// Inserts all pictures first, then all elements, through one query object and stops at the first
// failed statement. This function opens no transaction, so rows already inserted stay unless the
// caller rolls back.
bool insertEmapRows(QSqlDatabase& db, std::initializer_list<EmapPicSeed> pictures,
                    std::initializer_list<EmapElementSeed> elements)
{
    QSqlQuery q(db);
    for (const EmapPicSeed& p : pictures) {
        if (!RunStatement(q, QStringLiteral("INSERT INTO emap_pic(id, name, file_name) VALUES(?, ?, ?)"),
                          {p.id, QString::fromUtf8(p.name), QString::fromLatin1(p.file)}))
            return false;
        // A picture that cannot be drawn is logged by the map that misses it.
        DrawEmapPicture(QString::fromLatin1(p.file), p.width, p.height, p.rgb);
    }
    // order_no counts across the whole element list, not per parent. In SeedFixtureMaps element 1
    // gets 0, element 2 gets 1 and element 13 gets 5.
    int order = 0;
    for (const EmapElementSeed& e : elements) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO emap_element(id, parent_id, name, kind, target_id,"
                                         " x, y, colour, dev_serial, cloud_account, order_no)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {e.id, e.parent, QString::fromUtf8(e.name), e.kind, e.target, e.x, e.y,
                           e.colour, QString::fromLatin1(e.serial), QString::fromLatin1(e.account),
                           order++}))
            return false;
    }
    return true;
}

// Stamps the alarm with local now, level 2 and state 0, then links it to the element. INSERT OR
// IGNORE keeps an alarm row that already holds that id, and the link is still added. The link
// insert runs only when the first statement succeeded.
bool insertEmapAlarm(QSqlQuery& q, long long alarmId, long long elementId, long long channel,
                     const char* source, int type)
{
    return RunStatement(q,
                        QStringLiteral("INSERT OR IGNORE INTO alarm (id, type, sub_type, source_id,"
                                       " source_name, alarm_time, level, state, ack_user, ack_time,"
                                       " remarks) VALUES (?, ?, 0, ?, ?, datetime('now', 'localtime'),"
                                       " 2, 0, '', '', '')"),
                        {alarmId, type, channel, QString::fromUtf8(source)})
           && RunStatement(q, QStringLiteral("INSERT INTO emap_alarm(element_id, alarm_id) VALUES(?, ?)"),
                           {elementId, alarmId});
}

} // namespace

bool DrawEmapPicture(const QString& fileName, int width, int height, unsigned int rgb)
{
    // The key string combines width, height and colour. The lambda returns PNG bytes, or an empty
    // array when encoding fails.
    const QByteArray png = DrawnOnce(
        QStringLiteral("emap %1x%2 %3").arg(width).arg(height).arg(rgb), [=] {
            // Shapes only: the library may run without a GUI application, so no fonts.
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(QColor(0xe8, 0xec, 0xf0));
            QPainter painter(&image);
            painter.setPen(QPen(QColor(0xb0, 0xb8, 0xc0), 1));
            // Grid lines run every 50 px from 0, so a 400-wide picture gets vertical lines at x =
            // 0, 50, … 350.
            for (int x = 0; x < width; x += 50)
                painter.drawLine(x, 0, x, height);
            for (int y = 0; y < height; y += 50)
                painter.drawLine(0, y, width, y);
            painter.setPen(QPen(QColor(0x40, 0x48, 0x50), 4));
            painter.setBrush(QColor::fromRgb(rgb));
            // Each box is a fifth of each side but never under 10 px, so a 40x30 picture still
            // gets 10x10 boxes.
            const int bw = std::max(width / 5, 10);
            const int bh = std::max(height / 5, 10);
            // Draws one box per quarter, inset by a tenth of the side. For 1200x700 the 240x140
            // boxes sit at (120,70), (720,70), (120,420) and (720,420).
            for (int i = 0; i < 4; ++i)
                painter.drawRect((i % 2) * width / 2 + width / 10, (i / 2) * height / 2 + height / 10,
                                 bw, bh);
            painter.end();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // Encodes into memory. A failed encode leaves bytes empty, which the caller below
            // treats as failure.
            image.save(&buffer, "PNG");
            return bytes;
        });
    // The file name is appended straight to the folder string, with no separator added.
    QFile file(QString::fromStdString(CCommonUtil::GetPicTempDir()) + fileName);
    // Returns false for empty PNG bytes, a file that will not open, or a short write. Truncate
    // keeps an older, longer file from leaving a tail.
    return !png.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(png) == png.size();
}

bool LinkAlarmsToMaps(Store& store, const std::vector<CAlarmBean>& alarms)
{
    bool placed = false;
    // All inserts share one write transaction. A failing statement returns false from the body and
    // ends the loop.
    WriteInTransaction(store, [&](QSqlQuery& q) {
        for (const CAlarmBean& a : alarms) {
            // An alarm is linked to every hot spot placed on its source channel, so a channel
            // shown on two maps gives two rows. Rows the table rejects as duplicates are skipped
            // without error.
            if (!RunStatement(q,
                              QStringLiteral("INSERT OR IGNORE INTO emap_alarm(element_id, alarm_id)"
                                             " SELECT id, ? FROM emap_element WHERE kind = 0"
                                             " AND target_id = ?"),
                              {a.alarmId, a.sourceId}))
                return false;
            // numRowsAffected counts only rows actually inserted. If every link of every alarm
            // already existed, placed stays false.
            placed = placed || q.numRowsAffected() > 0;
        }
        return true;
    });
    return placed;
}

void RaiseEmapEvent(Dispatcher& dispatcher, int type, long long mapId, long long reset)
{
    // The payload is shared with the dispatcher queue. Observers attached through AttachObserver
    // each get their own copy of this bean.
    auto event = std::make_shared<CEventBean>();
    event->eventType = type;
    event->lParam1 = mapId;
    event->lParam2 = reset;
    dispatcher.post(EVT_GROUP_EMAP, event);
}

bool SeedDemoMaps(QSqlDatabase& db)
{
    // The same channel is used for hot spot 100 and for the first seeded alarm, so the alarm's
    // source matches the spot it is linked to.
    const long long lobby = MakeChannelId(1, 0);
    const bool ok = insertEmapRows(
        db,
        {{1, "Campus", "emap_campus.png", 3200, 2000, 0x7fa87f},
         {2, "Building", "emap_building.png", 1600, 1000, 0x8f9fc0},
         {3, "Floor", "emap_floor.png", 1400, 900, 0xc0a080},
         {4, "Parking", "emap_parking.png", 1800, 1200, 0x9090a0},
         {5, "仓库", "emap_warehouse.png", 500, 340, 0xc0b060},
         // Library pictures no map uses yet, and one whose file is damaged below.
         {6, "Lobby Plan 大堂", "emap_lobby.png", 1200, 700, 0xa0c0d0},
         {7, "Spare Plan", "emap_spare.png", 900, 600, 0xd0b0a0},
         {8, "Damaged 损坏", "emap_damaged.png", 400, 300, 0x808080}},
        {
            {1, 0, "Campus 园区", 1, 1, 0, 0, 0, "", ""},
            {9, 0, "仓库 Warehouse", 1, 5, 0, 0, 3, "", ""},
            // Zones down to layer 6.
            {2, 1, "Building A", 1, 2, -900, -500, 4, "", ""},
            {3, 2, "Floor 2", 1, 3, 200, 100, 1, "", ""},
            {4, 3, "Server Room 机房", 1, 3, -300, 0, 5, "", ""},
            {5, 4, "Rack Row", 1, 3, 100, 200, 6, "", ""},
            {6, 5, "Rack 7", 1, 3, 0, 0, 2, "", ""},
            {7, 6, "Shelf", 1, 3, 0, 0, 0, "", ""},
            {8, 1, "Parking", 1, 4, 1000, 600, 3, "", ""},
            // Hot spots: every colour, online, offline and PTZ cameras, an alarm input, an
            // alarm point, doors, audio and cloud cameras.
            {100, 1, "Lobby Camera", 0, lobby, -400, -200, 0, "", ""},
            {101, 1, "Main Gate (offline)", 0, MakeChannelId(4, 0), 1300, -800, 1, "", ""},
            {102, 1, "NVR Camera 1", 0, MakeChannelId(2, 0), 300, -300, 2, "", ""},
            {103, 1, "NVR Camera 5 (offline)", 0, MakeChannelId(2, 4), 500, 300, 3, "", ""},
            {104, 1, "Lobby Alarm Input", 0, MakeChannelId(1, 2), -600, 100, 4, "", ""},
            {105, 1, "Fence Zone 1", 0, MakeChannelId(7, 0), -1400, 800, 5, "", ""},
            {106, 1, "Front Door", 0, MakeChannelId(5, 0), -200, 400, 6, "", ""},
            {107, 1, "Back Door", 0, MakeChannelId(5, 1), 800, 100, 0, "", ""},
            {108, 1, "Lobby Microphone", 0, MakeChannelId(1, 1), -350, -50, 1, "", ""},
            {109, 1, "Cloud Gateway 云网关", 0, MakeChannelId(37, 0), 1200, -200, 2,
             "CLD000037", "demo@omnilo.cloud"},
            {110, 1, "Cloud NVR (other account)", 0, MakeChannelId(25, 0), 1100, 200, 4,
             "CLD000025", "other@omnilo.cloud"},
            {111, 2, "NVR Camera 2", 0, MakeChannelId(2, 1), 0, 0, 0, "", ""},
            {112, 2, "NVR Camera 3", 0, MakeChannelId(2, 2), 300, 200, 1, "", ""},
            {113, 8, "Parking PTZ", 0, MakeChannelId(2, 8), 0, 0, 3, "", ""},
            {114, 9, "Warehouse PTZ 仓库球机", 0, MakeChannelId(10, 0), -100, 50, 2, "", ""},
            {115, 9, "Warehouse Door", 0, MakeChannelId(5, 2), 120, -60, 6, "", ""},
        });
    // Replaces the PNG that insertEmapRows drew for picture 8 with plain text. Its row and file
    // both exist, but the file cannot be decoded. Whether this write succeeds does not change the
    // return value.
    QFile damaged(QString::fromStdString(CCommonUtil::GetPicTempDir()) + QStringLiteral("emap_damaged.png"));
    if (damaged.open(QIODevice::WriteOnly | QIODevice::Truncate))
        damaged.write("not an image");
    // The alarms are inserted only when the rows went in. They link to hot spots 100 and 102,
    // whose channels are the alarm sources.
    QSqlQuery q(db);
    // Camera alarms of kinds a camera raises (motion, video lost), so History names them.
    return ok && insertEmapAlarm(q, kEmapSeedAlarm, 100, lobby, "Lobby Camera", 501)
           && insertEmapAlarm(q, kEmapSeedAlarm + 1, 102, MakeChannelId(2, 0), "NVR-32 主楼-Camera 1", 505);
}

bool SeedFixtureMaps(QSqlDatabase& db)
{
    // Two pictures, root map 1, and zone 2 on it. Hot spots 10 to 12 sit on the root and hot spot
    // 13 on the zone. Both pictures are drawn as in the demo seed.
    return insertEmapRows(db,
                          {{1, "Site", "emap_site.png", 1200, 800, 0x7fa87f},
                           {2, "Zone", "emap_zone.png", 400, 300, 0x8f9fc0}},
                          {{1, 0, "Site Map", 1, 1, 0, 0, 0, "", ""},
                           {2, 1, "Zone", 1, 2, 200, 100, 4, "", ""},
                           {10, 1, "Camera", 0, MakeChannelId(1, 0), -300, -200, 0, "", ""},
                           {11, 1, "Recorder 1", 0, MakeChannelId(2, 0), 100, -100, 2, "", ""},
                           {12, 1, "Recorder 4", 0, MakeChannelId(2, 3), 400, 200, 3, "", ""},
                           {13, 2, "Recorder 2", 0, MakeChannelId(2, 1), 0, 0, 0, "", ""}});
}

} // namespace omnilo::svc
