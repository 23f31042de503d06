/*
 * Simulates a face-recognition camera feed on top of the store. tick steps through each second
 * since its last call, asks CaptureDue which face cameras capture in that second, and calls
 * capture for each one. capture draws a person, either a stranger or a library member, and matches
 * the drawn face against each running task's library. It then stores the capture and any alarms in
 * one transaction through insertRecords, and posts events when the channel is subscribed. Member
 * photo features are cached in m_features under m_mutex, keyed on the file's path, size and
 * modification time. prune deletes records older than kKeepDays at most once an hour.
 */
#include "face/face_live.h"

#include "core/data_paths.h"
#include "core/dispatcher.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "face/face_painter.h"
#include "face/face_record_rows.h"
#include "face/face_rows.h"
#include "service_manager.h"
#include "site/site_rows.h"
#include "stream/smart_subscriptions.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace omnilo::svc {

namespace {

constexpr int kCaptureSceneWidth = 640;
constexpr int kCaptureSceneHeight = 360;
const char kCaptureFolder[] = "Face/Capture/";

// Mixes two numbers into 32 bits. Every choice in this file comes from this hash: capture timing,
// who appears, where, and how the scene looks. So the same channel and time always give the same
// result.
unsigned faceLiveHash(long long a, long long b)
{
    quint64 x = quint64(a) * 0x9e3779b97f4a7c15ull ^ (quint64(b) + 0x632be59bd9b4e019ull);
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return unsigned(x);
}

QString liveText(const std::string& text)
{
    // Passing the size keeps any embedded zero bytes.
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// A missing custom property binds as a null string.
QVariant memberProp(const CFaceInfo& member, int index)
{
    const auto found = member.mapCustomProperty.find(index);
    return found == member.mapCustomProperty.end() ? QVariant(QVariant::String)
                                                   : QVariant(liveText(found->second));
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Writes the bytes under the day's folder; the path relative to the data folder, empty
// (never null: the columns hold no NULL) when there is nothing to write or the write failed.
QString writeCaptureFile(int time, const QString& name, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("");
    // The day folder comes from the local date of the time.
    const QString day = QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyyMMdd"));
    const QString relative = QLatin1String(kCaptureFolder) + day + QLatin1Char('/') + name;
    if (!QDir().mkpath(DataDir() + QLatin1String(kCaptureFolder) + day))
        return QStringLiteral("");
    QFile file(DataDir() + relative);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QStringLiteral("");
    return relative;
}

// A room seen from above a door, the same for a camera, with the person at the place.
QImage drawScene(long long channel, const QImage& face, const QRect& at)
{
    QImage scene(kCaptureSceneWidth, kCaptureSceneHeight, QImage::Format_RGB32);
    // The same channel always gets the same wall colour and furniture.
    const unsigned look = faceLiveHash(channel, 7);
    QPainter p(&scene);
    QLinearGradient wall(0, 0, 0, kCaptureSceneHeight);
    wall.setColorAt(0, QColor::fromHsv(int(look % 360), 30, 205));
    wall.setColorAt(1, QColor::fromHsv(int(look % 360), 40, 120));
    p.fillRect(scene.rect(), wall);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const unsigned h = faceLiveHash(channel, 100 + i);
        p.setBrush(QColor::fromHsv(int(h % 360), 60, 90 + int(h % 80)));
        p.drawRect(int(h % 560), 40 + int((h >> 9) % 200), 40 + int((h >> 3) % 80),
                   60 + int((h >> 5) % 90));
    }
    // The person's shoulders below the face.
    p.setBrush(QColor::fromHsv(int((look >> 9) % 360), 90, 110));
    // The shoulders start a third of a face width to the left and are 5/3 of a face wide, so they
    // sit centred under the face. Their height runs past the bottom edge, and the painter clips it
    // there.
    p.drawRoundedRect(QRect(at.left() - at.width() / 3, at.top() + at.height() * 3 / 4,
                            at.width() * 5 / 3, kCaptureSceneHeight),
                      at.width() / 4, at.width() / 4);
    // The face is drawn last, so it covers the top of the shoulders.
    p.drawImage(at, face);
    return scene;
}

} // namespace

FaceLive::FaceLive(Store& store, Dispatcher& dispatcher, SmartSubscriptions& subscriptions)
    : m_store(store)
    , m_dispatcher(dispatcher)
    , m_subscriptions(subscriptions)
{
}

bool FaceLive::CaptureDue(long long channel, qint64 second, bool subscribed)
{
    const qint64 minute = second / 60;
    const unsigned h = faceLiveHash(channel, minute);
    // A subscribed camera captures every period seconds within the minute, with period between 10
    // and 30 and an offset taken from the hash. For example, period 15 with offset 4 gives seconds
    // 4, 19, 34 and 49.
    if (subscribed) {
        const unsigned period = 10 + h % 21;
        return unsigned(second % 60) % period == (h / 21) % period;
    }
    // An unsubscribed camera captures in one minute out of every 2 to 5, fixed per channel. Within
    // that minute it captures at a single second chosen by the minute's hash.
    const unsigned own = faceLiveHash(channel, -1);
    const unsigned every = 2 + own % 4;
    return unsigned(minute % every) == (own / 4) % every && second % 60 == qint64(h % 60);
}

void FaceLive::tick(qint64 now)
{
    qint64 from = now;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The first call runs only now. A later call catches up from the second after the last
        // one, but starts no more than 59 seconds back, so it covers at most 60 seconds. A call
        // whose now is at or before the last one returns at once.
        if (m_lastTick > 0 && m_lastTick < now)
            from = std::max(m_lastTick + 1, now - 59);
        else if (m_lastTick >= now)
            return;
        // This is stored under the lock before any work, so a concurrent tick with the same now
        // returns without repeating the captures.
        m_lastTick = now;
    }
    std::vector<long long> cameras;
    // The camera list is read once per tick, not once per second.
    SelectRows(m_store,
               QStringLiteral("SELECT c.id FROM channel c JOIN device d ON d.id = c.dev_id"
                              " WHERE (d.face_cap & 12) != 0 AND c.chn_type = 0"
                              " AND c.state IN (0, 2014, 5095) AND d.state IN (0, 2014, 5095)"
                              " ORDER BY c.id"),
               {},
               [&cameras](const QSqlQuery& q) { cameras.push_back(q.value(0).toLongLong()); });
    for (qint64 second = from; second <= now; ++second) {
        for (long long camera : cameras) {
            const bool subscribed = m_subscriptions.isSubscribed(SMART_SUBSCRIBE_FACE, camera);
            if (CaptureDue(camera, second, subscribed))
                capture(camera, int(second), pickPerson(camera, second));
        }
    }
    bool pruneNow = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_lastPrune is cleared by reset, so the first tick after a reset prunes.
        if (now - m_lastPrune >= 3600) {
            m_lastPrune = now;
            pruneNow = true;
        }
    }
    if (pruneNow)
        prune(now);
}

long long FaceLive::pickPerson(long long channel, qint64 second)
{
    // Uses second * 31 + 1 so that this hash differs from the hash(channel, time) that capture
    // uses.
    const unsigned h = faceLiveHash(channel, second * 31 + 1);
    const unsigned kind = h % 10; // 0-3 a watched library's member, 4-5 another's, else nobody known
    if (kind >= 6)
        return kStranger;
    const QString watched = QStringLiteral("SELECT t.lib_id FROM face_task t JOIN face_task_chn c"
                                           " ON c.task_id = t.id WHERE c.chn_id = ?");
    // A kind below 4 picks from the libraries that a task on this channel watches, and 4 or 5
    // picks from every other library. Members with no photo format, or with format 'dat', are left
    // out. With three candidates, the pick is (h / 10) % 3.
    const QString sql = QStringLiteral("SELECT id FROM face_member WHERE lib_id %1 IN (%2)"
                                       " AND pic_format NOT IN ('', 'dat') ORDER BY id")
                            .arg(kind < 4 ? QString() : QStringLiteral("NOT"), watched);
    std::vector<long long> members;
    SelectRows(m_store, sql, {channel}, [&members](const QSqlQuery& q) {
        members.push_back(q.value(0).toLongLong());
    });
    return members.empty() ? kStranger : members[(h / 10) % members.size()];
}

FaceFeature FaceLive::memberFeature(long long libId, long long memberId, const QString& format)
{
    // A photo replaced under a reused id is a new file: its time and size tell.
    const QFileInfo file(FacePhotoPath(libId, memberId, format));
    // The key joins path, size and modification time with '/', so a stale entry is replaced rather
    // than removed.
    const QString key = file.filePath() + QLatin1Char('/') + QString::number(file.size())
                        + QLatin1Char('/')
                        + QString::number(file.lastModified().toMSecsSinceEpoch());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_features.find(memberId);
        if (found != m_features.end() && found->second.first == key)
            return found->second.second;
    }
    // The feature is computed outside the lock. A missing or unreadable file gives an empty
    // feature, which matches nothing.
    const FaceFeature feature = FaceFeature::Of(QImage(file.filePath()));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_features[memberId] = {key, feature};
    return feature;
}

bool FaceLive::drawPerson(long long memberId, unsigned seed, Person& person)
{
    if (memberId == kStranger) {
        // A stranger's face comes from a seed in 700000 to 799999, so it does not depend on any
        // library.
        person.face = VaryFace(DrawFace(700000 + seed % 100000), seed);
        return true;
    }
    long long libId = -1;
    QString format;
    if (!memberPhoto(memberId, libId, format))
        return false;
    const QImage photo(FacePhotoPath(libId, memberId, format));
    if (photo.isNull())
        return false;
    const FaceFeature own = memberFeature(libId, memberId, format);
    // Pose and light within what the recognition still knows as the same person: at least
    // the demo's highest threshold, never the photo itself. Failing that, the closest change.
    int closest = -1;
    // Each attempt moves the seed by 7919. A score of 100 counts as the photo itself and is never
    // kept. Among the other scores the highest is kept, and a score in range ends the search
    // early.
    for (unsigned attempt = 0; attempt < 16; ++attempt) {
        QImage face = VaryFace(photo, seed + attempt * 7919u);
        const int similarity = FaceFeature::Of(face).similarity(own);
        if (similarity <= 99 && similarity > closest) {
            closest = similarity;
            person.face = face;
        }
        if (similarity >= kLeastOwnSimilarity && similarity <= 99)
            break;
    }
    // When all 16 attempts scored 100, the first variation is used anyway.
    if (closest < 0)
        person.face = VaryFace(photo, seed);
    person.memberId = memberId;
    person.libId = libId;
    return true;
}

bool FaceLive::memberPhoto(long long memberId, long long& libId, QString& format)
{
    libId = -1;
    SelectRows(m_store,
               QStringLiteral("SELECT lib_id, pic_format FROM face_member WHERE id = ?"),
               {memberId},
               [&](const QSqlQuery& q) {
                   libId = q.value(0).toLongLong();
                   format = q.value(1).toString();
               });
    // Returns false when the member row is missing or has no usable photo format. libId of -1
    // marks a missing row.
    return libId >= 0 && !format.isEmpty() && format != QLatin1String("dat");
}

// Returns -1 when either member lacks a photo, and otherwise the 0-100 score between their cached
// features.
int FaceLive::photoSimilarity(long long memberId, long long otherId)
{
    long long libId = -1;
    long long otherLib = -1;
    QString format;
    QString otherFormat;
    if (!memberPhoto(memberId, libId, format) || !memberPhoto(otherId, otherLib, otherFormat))
        return -1;
    return memberFeature(libId, memberId, format)
        .similarity(memberFeature(otherLib, otherId, otherFormat));
}

// Draws the face that capture would draw for this member and seed, and scores it against photoOf's
// photo. Returns -1 when either step fails.
int FaceLive::captureSimilarity(long long memberId, unsigned seed, long long photoOf)
{
    Person person;
    long long libId = -1;
    QString format;
    if (!drawPerson(memberId, seed, person) || !memberPhoto(photoOf, libId, format))
        return -1;
    return FaceFeature::Of(person.face).similarity(memberFeature(libId, photoOf, format));
}

int FaceLive::bestMatch(long long libId, const FaceFeature& feature, long long& memberId)
{
    std::vector<std::pair<long long, QString>> members;
    SelectRows(m_store,
               QStringLiteral("SELECT id, pic_format FROM face_member WHERE lib_id = ? ORDER BY id"),
               {libId},
               [&members](const QSqlQuery& q) {
                   members.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
               });
    // A member wins only with a score above 0. Rows come ordered by id, so on a tie the lowest id
    // stays. memberId stays 0 when no member scores above 0.
    int best = 0;
    memberId = 0;
    for (const auto& [id, format] : members) {
        if (format.isEmpty() || format == QLatin1String("dat"))
            continue;
        const int similarity = memberFeature(libId, id, format).similarity(feature);
        if (similarity > best) {
            best = similarity;
            memberId = id;
        }
    }
    return best;
}

// A task runs at time when its status is 1 and time lies between begin_time and end_time, both
// included.
std::vector<FaceLive::TaskMatch> FaceLive::runningTasks(long long channel, int time)
{
    std::vector<TaskMatch> tasks;
    SelectRows(m_store,
               QStringLiteral("SELECT t.id, t.lib_id, t.lib_type, t.threshold FROM face_task t"
                              " JOIN face_task_chn c ON c.task_id = t.id WHERE c.chn_id = ?"
                              " AND t.status = 1 AND t.begin_time <= ? AND t.end_time >= ?"
                              " ORDER BY t.id"),
               {channel, time, time},
               [&tasks](const QSqlQuery& q) {
                   tasks.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(),
                                    q.value(2).toInt(), q.value(3).toInt()});
               });
    return tasks;
}

void FaceLive::DrawCapture(long long channel, unsigned h, const QImage& face,
                           CFaceAlarmLogInfo& record)
{
    // The face is 72 to 119 pixels wide and 6/5 as tall: a width of 100 gives a height of 120.
    const int faceWidth = 72 + int(h % 48);
    const int faceHeight = faceWidth * 6 / 5;
    // The modulo keeps the box at least 16 pixels inside every edge of the scene.
    const QRect at(16 + int((h >> 8) % unsigned(kCaptureSceneWidth - faceWidth - 32)),
                   16 + int((h >> 16) % unsigned(kCaptureSceneHeight - faceHeight - 32)), faceWidth,
                   faceHeight);
    record.bySnapPic = jpegOf(drawScene(channel, face, at));
    // One capture in ten comes without its face picture: clients cut it from the scene.
    record.byFacePic.clear();
    if ((h >> 24) % 10 != 0)
        record.byFacePic = jpegOf(face);
    // The box is stored in ten-thousandths of the scene. A left edge at 320 in a 640-wide scene
    // becomes 5000. QRect's right() and bottom() are the last pixel inside the box.
    record.nFaceLeft = at.left() * 10000 / kCaptureSceneWidth;
    record.nFaceTop = at.top() * 10000 / kCaptureSceneHeight;
    record.nFaceRight = at.right() * 10000 / kCaptureSceneWidth;
    record.nFaceBottom = at.bottom() * 10000 / kCaptureSceneHeight;
}

long long FaceLive::capture(long long channel, int time, long long memberId)
{
    std::string camera;
    bool known = false;
    SelectRows(m_store, QStringLiteral("SELECT name FROM channel WHERE id = ?"), {channel},
               [&](const QSqlQuery& q) {
                   camera = q.value(0).toString().toStdString();
                   known = true;
               });
    const unsigned h = faceLiveHash(channel, time);
    Person person;
    // An unknown channel returns -1 before any drawing.
    if (!known || !drawPerson(memberId, h, person))
        return -1;

    CFaceAlarmLogInfo record;
    record.nTime = time;
    record.nChnId = channel;
    record.strAlarmSrc = camera;
    DrawCapture(channel, h, person.face, record);

    const FaceFeature feature = FaceFeature::Of(person.face);
    std::vector<CFaceAlarmLogInfo> alarms;
    // Each running task gives at most one alarm. A blacklist alarm needs the best match to reach
    // the threshold. A whitelist alarm fires when no member reaches it and carries no member
    // details.
    for (const TaskMatch& task : runningTasks(channel, time)) {
        long long best = 0;
        const int similarity = bestMatch(task.libId, feature, best);
        // The copy has no id or picture names yet: insertRecords sets them.
        CFaceAlarmLogInfo alarm = record;
        alarm.nLibType = tagFaceLibType(task.libType);
        if (task.libType == FACE_LIB_BLACK && similarity >= task.threshold) {
            alarm.nSimilarity = unsigned(similarity);
            // The alarm takes the details of the best-matching member.
            SelectRows(m_store,
                       QStringLiteral("SELECT %1 FROM face_member WHERE id = ?")
                           .arg(QLatin1String(kFaceMemberColumns)),
                       {best},
                       [&alarm](const QSqlQuery& q) { alarm.faceInfo = ReadFaceMember(q); });
            alarms.push_back(alarm);
        } else if (task.libType == FACE_LIB_WHITE && similarity < task.threshold) {
            alarms.push_back(alarm);
        }
    }

    // insertRecords sets record.nId and the picture names, and gives each alarm its nId.
    const long long captureId = insertRecords(record, alarms);
    if (captureId < 0)
        return -1;
    // Records are stored whether or not anyone is subscribed, but events are posted only to
    // subscribers.
    if (!m_subscriptions.isSubscribed(SMART_SUBSCRIBE_FACE, channel))
        return captureId;
    auto snap = std::make_shared<CEventBean>();
    snap->eventType = EVT_FACE_CAPTURE;
    snap->lParam1 = channel;
    snap->faceSnap.nId = captureId;
    snap->faceSnap.nTime = time;
    snap->faceSnap.strSnapPicName = record.strSnapPicName;
    snap->faceSnap.strFacePicName = record.strFacePicName;
    snap->faceSnap.strAlarmSrc = camera;
    snap->faceSnap.bySnapPic = record.bySnapPic;
    snap->faceSnap.byFacePic = record.byFacePic;
    snap->faceSnap.nFaceLeft = record.nFaceLeft;
    snap->faceSnap.nFaceTop = record.nFaceTop;
    snap->faceSnap.nFaceRight = record.nFaceRight;
    snap->faceSnap.nFaceBottom = record.nFaceBottom;
    m_dispatcher.post(EVT_GROUP_FACE_LIVE, snap);
    for (const CFaceAlarmLogInfo& alarm : alarms) {
        if (alarm.nId < 0)
            continue;
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_FACE_ALARM;
        event->lParam1 = channel;
        event->faceAlarm = alarm;
        m_dispatcher.post(EVT_GROUP_FACE_LIVE, event);
    }
    return captureId;
}

long long FaceLive::insertRecords(CFaceAlarmLogInfo& record, std::vector<CFaceAlarmLogInfo>& alarms)
{
    long long captureId = -1;
    QStringList written;
    // The capture row goes in first because its id names the picture files. The files are written
    // inside the transaction. On a nonzero result, every file written so far is removed.
    const int rc = InTransaction(m_store, [&](QSqlQuery& q) {
        if (!RunStatement(q,
                          QStringLiteral("INSERT INTO face_capture(chn_id, time, alarm_src,"
                                         " face_left, face_top, face_right, face_bottom)"
                                         " VALUES(?, ?, ?, ?, ?, ?, ?)"),
                          {record.nChnId, record.nTime, liveText(record.strAlarmSrc),
                           record.nFaceLeft, record.nFaceTop, record.nFaceRight,
                           record.nFaceBottom}))
            return int(SVC_ERR_DB_OPERATE);
        captureId = q.lastInsertId().toLongLong();
        const QString snapName = QStringLiteral("%1_scene.jpg").arg(captureId);
        const QString faceName = QStringLiteral("%1_face.jpg").arg(captureId);
        const QString snapFile = writeCaptureFile(record.nTime, snapName, record.bySnapPic);
        const QString faceFile = writeCaptureFile(record.nTime, faceName, record.byFacePic);
        written << snapFile << faceFile;
        // An empty path with non-empty bytes means the write failed. An empty picture is allowed
        // and leaves its name empty.
        if ((snapFile.isEmpty() && !record.bySnapPic.isEmpty())
            || (faceFile.isEmpty() && !record.byFacePic.isEmpty()))
            return int(SVC_ERR_IO);
        record.nId = captureId;
        record.strSnapPicName = snapFile.isEmpty() ? std::string() : snapName.toStdString();
        record.strFacePicName = faceFile.isEmpty() ? std::string() : faceName.toStdString();
        // The names and paths are set only once the files are on disk, so the row never names a
        // file that was not written.
        if (!RunStatement(q,
                          QStringLiteral("UPDATE face_capture SET snap_name = ?, snap_file = ?,"
                                         " face_name = ?, face_file = ? WHERE id = ?"),
                          {QString::fromStdString(record.strSnapPicName), snapFile,
                           QString::fromStdString(record.strFacePicName), faceFile, captureId}))
            return int(SVC_ERR_DB_OPERATE);
        for (CFaceAlarmLogInfo& alarm : alarms) {
            const CFaceInfo& m = alarm.faceInfo;
            if (!RunStatement(
                    q,
                    QStringLiteral(
                        "INSERT INTO face_alarm(capture_id, lib_type, chn_id, time, alarm_src,"
                        " similarity, member_id, name, gender, birth, country, province, city,"
                        " id_type, id_no, pic_name, prop1, prop2, prop3, prop4, prop5)"
                        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {captureId, int(alarm.nLibType), alarm.nChnId, alarm.nTime,
                     liveText(alarm.strAlarmSrc), alarm.nSimilarity, m.nId, liveText(m.strName),
                     m.nGender, liveText(m.strBirth), liveText(m.strCountry),
                     liveText(m.strProvince), liveText(m.strCity), m.nIdType, liveText(m.strIdNo),
                     QString::fromLocal8Bit(m.strLibPicName.c_str()), memberProp(m, 1),
                     memberProp(m, 2), memberProp(m, 3), memberProp(m, 4), memberProp(m, 5)}))
                return int(SVC_ERR_DB_OPERATE);
            // The alarm id names the library picture file written next.
            alarm.nId = q.lastInsertId().toLongLong();
            alarm.strSnapPicName = record.strSnapPicName;
            alarm.strFacePicName = record.strFacePicName;
            // The alarm keeps the photo it was matched with, whatever becomes of the member.
            const QString libFile = writeCaptureFile(
                alarm.nTime, QStringLiteral("%1_lib.jpg").arg(alarm.nId), m.byLibPic);
            written << libFile;
            if (!RunStatement(q, QStringLiteral("UPDATE face_alarm SET lib_pic_file = ? WHERE id = ?"),
                              {libFile, alarm.nId}))
                return int(SVC_ERR_DB_OPERATE);
        }
        return 0;
    });
    if (rc == 0)
        return captureId;
    for (const QString& file : qAsConst(written)) {
        if (!file.isEmpty())
            QFile::remove(DataDir() + file);
    }
    return -1;
}

long long FaceLive::storeRecord(const CFaceAlarmLogInfo& record, int recordType)
{
    CFaceAlarmLogInfo pass = record;
    std::vector<CFaceAlarmLogInfo> alarms;
    // FACE_RECORD_ALARM adds one alarm copied from the same record. The return value is then the
    // alarm's id; for any other type it is the capture's id.
    if (recordType == FACE_RECORD_ALARM)
        alarms.push_back(record);
    const long long captureId = insertRecords(pass, alarms);
    if (captureId < 0)
        return -1;
    return alarms.empty() ? captureId : alarms.front().nId;
}

// Returns SVC_ERR_NOT_FOUND when no alarm has both this id and this lib type. Otherwise it fills
// out, including the pictures loaded from disk.
int FaceLive::alarmDetail(long long id, int libType, CFaceAlarmLogInfo& out)
{
    bool found = false;
    FaceRowFiles files;
    CFaceAlarmLogInfo a;
    SelectRows(m_store,
               QLatin1String(kFaceAlarmSelect) + QStringLiteral("WHERE a.id = ? AND a.lib_type = ?"),
               {id, libType},
               [&](const QSqlQuery& q) {
                   found = true;
                   ReadFaceAlarmRow(q, a, files);
               });
    if (!found)
        return SVC_ERR_NOT_FOUND;
    LoadFacePictures(a, files);
    out = a;
    return 0;
}

void FaceLive::reset()
{
    // Clears the feature cache and both clocks, so the next tick starts fresh and prunes.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_features.clear();
    m_lastTick = 0;
    m_lastPrune = 0;
}

void FaceLive::prune(qint64 now)
{
    // kKeepDays whole days of 86400 seconds each.
    const qint64 cutoff = now - qint64(kKeepDays) * 86400;
    QStringList files;
    const int rc = InTransaction(m_store, [&](QSqlQuery& q) {
        // File paths are collected before the rows are deleted, and the files are removed only
        // after the transaction succeeds.
        if (!RunStatement(q,
                          QStringLiteral("SELECT lib_pic_file FROM face_alarm WHERE capture_id IN"
                                         " (SELECT id FROM face_capture WHERE time < ?)"),
                          {cutoff}))
            return int(SVC_ERR_DB_OPERATE);
        while (q.next())
            files << q.value(0).toString();
        if (!RunStatement(q,
                          QStringLiteral("SELECT snap_file, face_file FROM face_capture WHERE time < ?"),
                          {cutoff}))
            return int(SVC_ERR_DB_OPERATE);
        while (q.next())
            files << q.value(0).toString() << q.value(1).toString();
        // Alarms go first because they are found through their captures' times.
        const bool ok =
            RunStatement(q,
                         QStringLiteral("DELETE FROM face_alarm WHERE capture_id IN"
                                        " (SELECT id FROM face_capture WHERE time < ?)"),
                         {cutoff})
            && RunStatement(q, QStringLiteral("DELETE FROM face_capture WHERE time < ?"), {cutoff});
        return ok ? 0 : int(SVC_ERR_DB_OPERATE);
    });
    if (rc != 0)
        return;
    for (const QString& file : qAsConst(files)) {
        // The seeded history's pictures are shared by many records: they stay.
        if (file.startsWith(QLatin1String(kCaptureFolder)))
            QFile::remove(DataDir() + file);
    }
    QDir root(DataDir() + QLatin1String(kCaptureFolder));
    for (const QString& day : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        root.rmdir(day); // only the emptied ones go
}

} // namespace omnilo::svc
