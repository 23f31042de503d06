/*
 * Fills the face_capture and face_alarm tables with reproducible demo records. drawHistoryPool
 * writes a small set of pictures to disk from bytes drawn once per process, and historySources
 * picks the channels and names the rows report. SeedFaceHistory then inserts the captures, keeps
 * their inserted ids, and inserts alarms that point back at those captures. Because the random
 * generator has a fixed seed, the same inputs and channel rows give the same records on every run.
 */
#include "face/face_history.h"

#include "core/data_paths.h"
#include "face/face_live.h"
#include "face/face_painter.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <random>
#include <vector>

namespace omnilo::svc {

namespace {

// Each capture picks one of these picture sets, and alarm member k uses the library picture of set
// k % 8.
constexpr int kHistoryPool = 8;
// Sets the first day of the seeded time range, counted back from the day of now.
constexpr int kHistoryDays = 30;
const char kHistoryPoolFolder[] = "Face/Pool/";

// File paths are relative to the data folder, and box holds the face rectangle in the units
// DrawCapture produces.
struct HistoryPicture
{
    QString snapFile;
    QString faceFile;
    QString libFile;
    int box[4] = {0, 0, 0, 0};
};

// channel is 0 for the made-up sources, which no channel row backs.
struct HistorySource
{
    long long channel;
    QString name;
};

// The strings point at UTF-8 literals, and gender is written straight into the gender column.
struct HistoryMember
{
    const char* name;
    int gender;
    const char* birth;
    const char* province;
    const char* city;
    const char* idNo;
};

// The alarm loop picks a member by index k and stores k + 1 as member_id.
const HistoryMember kHistoryMembers[] = {
    {"张伟", 1, "1985/3/7", "北京", "海淀", "110108198503070019"},
    {"王芳", 0, "1990/11/21", "上海", "徐汇", "310104199011210026"},
    {"李娜", 0, "1987/6/2", "广东", "深圳", "440304198706020047"},
    {"刘洋", 1, "1979/1/15", "四川", "成都", "510104197901150038"},
    {"陈静", 0, "1995/9/30", "浙江", "杭州", "330106199509300021"},
    {"杨磊", 1, "1982/12/8", "湖北", "武汉", "420102198212080057"},
    {"赵敏", 0, "1988/3/14", "江苏", "南京", "320102198803140063"},
    {"周杰", 1, "1993/7/19", "山东", "济南", "370102199307190011"},
};

// relative is joined to DataDir. Returns false when the file will not open or the write is short.
bool writeHistoryFile(const QString& relative, const QByteArray& bytes)
{
    QFile file(DataDir() + relative);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The encoded bytes of one pool entry, kept in memory so a later reset does not draw them again.
struct HistoryPoolBytes
{
    QByteArray snap;
    QByteArray face;
    QByteArray lib;
    int box[4];
};

// Drawn once a process: every store reset writes the same pictures again.
const std::vector<HistoryPoolBytes>& historyPoolBytes()
{
    // This is a function-local static, so the language runs the initializer once, on the first
    // call, even with several threads.
    static const std::vector<HistoryPoolBytes> pool = [] {
        std::vector<HistoryPoolBytes> out;
        for (int i = 0; i < kHistoryPool; ++i) {
            // The face comes from seed 9100 + i, and the library picture is drawn from seed 9200 +
            // i.
            const QImage face = DrawFace(9100 + unsigned(i));
            CFaceAlarmLogInfo drawn;
            // Every pool scene carries its face picture: the rows decide which ones lack it.
            FaceLive::DrawCapture(900 + i, 0x5a5a5a01u * unsigned(i + 1) | 0x01000000u, face, drawn);
            // DrawCapture leaves out the face picture for some hash values. This puts it back from
            // the same seed, so every pool set has all three pictures.
            if (drawn.byFacePic.isEmpty())
                drawn.byFacePic = DrawFaceJpeg(9100 + unsigned(i));
            out.push_back({drawn.bySnapPic, drawn.byFacePic, DrawFaceJpeg(9200 + unsigned(i)),
                           {drawn.nFaceLeft, drawn.nFaceTop, drawn.nFaceRight, drawn.nFaceBottom}});
        }
        return out;
    }();
    return pool;
}

bool drawHistoryPool(std::vector<HistoryPicture>& pool)
{
    // Any failure to create the folder or write a file stops the whole seed with false.
    if (!QDir().mkpath(DataDir() + QLatin1String(kHistoryPoolFolder)))
        return false;
    const QString folder = QLatin1String(kHistoryPoolFolder);
    int i = 0;
    for (const HistoryPoolBytes& bytes : historyPoolBytes()) {
        HistoryPicture p;
        // The names depend only on the index, so each reset overwrites the same files.
        p.snapFile = folder + QStringLiteral("scene_%1.jpg").arg(i);
        p.faceFile = folder + QStringLiteral("face_%1.jpg").arg(i);
        p.libFile = folder + QStringLiteral("lib_%1.jpg").arg(i);
        ++i;
        if (!writeHistoryFile(p.snapFile, bytes.snap) || !writeHistoryFile(p.faceFile, bytes.face)
            || !writeHistoryFile(p.libFile, bytes.lib))
            return false;
        std::copy(std::begin(bytes.box), std::end(bytes.box), std::begin(p.box));
        pool.push_back(p);
    }
    return true;
}

std::vector<HistorySource> historySources(QSqlQuery& q)
{
    std::vector<HistorySource> sources;
    // Takes up to six face-capable channels of type 0, lowest ids first.
    if (q.exec(QStringLiteral("SELECT c.id, c.name FROM channel c JOIN device d ON d.id = c.dev_id"
                              " WHERE d.face_cap != 0 AND c.chn_type = 0 ORDER BY c.id LIMIT 6"))) {
        while (q.next())
            sources.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    }
    // When no channel qualifies, the rows still get a source with channel 0.
    if (sources.empty())
        sources.push_back({0, QStringLiteral("Lobby Camera")});
    // A name a CSV file has to quote.
    sources.push_back({0, QStringLiteral("Gate 2, North 北门")});
    return sources;
}

// Kept in memory after each insert so the alarms can copy the capture's id, channel, time and
// source.
struct HistoryCaptureRow
{
    long long id;
    long long channel;
    int time;
    QString source;
    int pool;
    bool hasSnap;
    bool hasFace;
};

} // namespace

bool SeedFaceHistory(QSqlQuery& q, int captures, int alarms, qint64 now)
{
    std::vector<HistoryPicture> pool;
    if (!drawHistoryPool(pool))
        return false;
    const std::vector<HistorySource> sources = historySources(q);
    // The order of the random() calls fixes every value. Adding or reordering a call changes every
    // row after it.
    std::mt19937 random(79);
    // Whole seconds within the last 30 calendar days, so every record falls in the range
    // of "Last 30 days".
    const QDateTime end = QDateTime::fromSecsSinceEpoch(now);
    // This is 00:00 of the day 29 days before the day of now. Counting the day of now, the range
    // covers 30 calendar days.
    const qint64 first = QDateTime(end.date().addDays(1 - kHistoryDays), QTime(0, 0)).toSecsSinceEpoch();
    // At least 1, so the modulo below never divides by zero when now is not past first.
    const auto span = quint64(std::max<qint64>(1, now - first));

    std::vector<HistoryCaptureRow> rows;
    rows.reserve(size_t(std::max(0, captures)));
    if (!q.prepare(QStringLiteral(
            "INSERT INTO face_capture(chn_id, time, alarm_src, snap_name, snap_file, face_name,"
            " face_file, face_left, face_top, face_right, face_bottom)"
            " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return false;
    for (int i = 0; i < captures; ++i) {
        const HistorySource& src = sources[random() % sources.size()];
        // A braced list is evaluated left to right, so the three random() calls run in this order.
        // i % 97 == 11 drops both pictures (i = 11, 108, ...), and i % 23 == 5 drops the face
        // picture (i = 5, 28, ...).
        HistoryCaptureRow row{0, src.channel, int(first + qint64(random() % span)), src.name,
                       int(random() % kHistoryPool), i % 97 != 11, i % 23 != 5};
        // A face picture is kept only when the scene is kept, so row 11 has neither picture.
        row.hasFace = row.hasFace && row.hasSnap;
        const HistoryPicture& p = pool[size_t(row.pool)];
        // The first two share their pictures' names, as two cameras may name them alike.
        const QString stem = i < 2 ? QStringLiteral("shared") : QString::number(i + 1);
        q.addBindValue(row.channel);
        q.addBindValue(row.time);
        q.addBindValue(row.source);
        // A missing picture binds an empty string rather than NULL, for both its name and its
        // file.
        q.addBindValue(row.hasSnap ? stem + QStringLiteral("_scene.jpg") : QStringLiteral(""));
        q.addBindValue(row.hasSnap ? p.snapFile : QStringLiteral(""));
        q.addBindValue(row.hasFace ? stem + QStringLiteral("_face.jpg") : QStringLiteral(""));
        q.addBindValue(row.hasFace ? p.faceFile : QStringLiteral(""));
        // The four box values fill the last four placeholders: left, top, right, bottom.
        for (int b : p.box)
            q.addBindValue(b);
        if (!q.exec())
            return false;
        // The alarm loop needs this id to link each alarm to its capture.
        row.id = q.lastInsertId().toLongLong();
        rows.push_back(row);
    }

    if (!q.prepare(QStringLiteral(
            "INSERT INTO face_alarm(capture_id, lib_type, chn_id, time, alarm_src, similarity,"
            " member_id, name, gender, birth, country, province, city, id_type, id_no, pic_name,"
            " lib_pic_file, prop1, prop2) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
            " ?, ?, ?)")))
        return false;
    const int memberCount = int(sizeof(kHistoryMembers) / sizeof(kHistoryMembers[0]));
    for (int j = 0; j < alarms; ++j) {
        // When captures is 0 or less, every alarm uses a made-up capture with id 0 on sources[0]
        // at a random time.
        const bool fromCapture = !rows.empty();
        const HistoryCaptureRow capture =
            fromCapture ? rows[size_t(qint64(j) * qint64(rows.size()) / alarms)]
                        : HistoryCaptureRow{0, sources[0].channel, int(first + qint64(random() % span)),
                                     sources[0].name, 0, false, false};
        const int k = int(random() % unsigned(memberCount));
        const HistoryMember& m = kHistoryMembers[k];
        q.addBindValue(capture.id);
        q.addBindValue(j % 4 == 3 ? 1 : 0); // a whitelist alarm in four
        q.addBindValue(capture.channel);
        q.addBindValue(capture.time);
        q.addBindValue(capture.source);
        // The similarity ranges from 80 to 99.
        q.addBindValue(80 + int(random() % 20));
        q.addBindValue(k + 1);
        q.addBindValue(QString::fromUtf8(m.name));
        q.addBindValue(m.gender);
        q.addBindValue(QString::fromUtf8(m.birth));
        q.addBindValue(QStringLiteral("中国"));
        q.addBindValue(QString::fromUtf8(m.province));
        q.addBindValue(QString::fromUtf8(m.city));
        q.addBindValue(0);
        q.addBindValue(QString::fromUtf8(m.idNo));
        q.addBindValue(QStringLiteral("member_%1.jpg").arg(k + 1));
        // The same member always gets the same pool library picture.
        q.addBindValue(pool[size_t(k % kHistoryPool)].libFile);
        q.addBindValue(QStringLiteral("%1 cm").arg(160 + k * 3));
        // prop2 is bound as a null string value.
        q.addBindValue(QVariant(QVariant::String));
        if (!q.exec())
            return false;
    }
    return true;
}

} // namespace omnilo::svc
