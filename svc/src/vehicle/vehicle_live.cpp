/*
 * Simulates vehicle plate captures for the cameras in the store and serves searches and pictures
 * over them. tick walks the seconds since the previous tick, at most the last 60, for each channel
 * of type 0 and state 0 on a device of class 5 and state 0; a deterministic hash decides whether a
 * capture falls on a second. capture stores each one, marks it an alarm when an active task
 * watches its plate at that time, and posts a live event for subscribed channels. count runs a
 * search and saves the matching ids per kind, and fetch pages through that saved list, so count
 * must come before fetch for the same kind. m_mutex guards the tick mark, task plate, saved lists
 * and provinces, while count and fetch query under the store's own mutex.
 */
#include "vehicle/vehicle_live.h"

#include "core/dispatcher.h"
#include "core/query_where.h"
#include "core/store.h"
#include "core/store_transaction.h"
#include "site/site_rows.h"
#include "stream/smart_subscriptions.h"
#include "svc_errors.h"
#include "vehicle/vehicle_pictures.h"

#include "event_records.h"
#include "face_records.h"
#include "service_manager.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace omnilo::svc {

namespace {

// Returned by provinces() until setProvinces replaces it, and again after reset.
const char* const kProvinces[] = {"京", "津", "沪", "渝", "冀", "豫", "云", "辽", "黑", "湘",
                                  "皖", "鲁", "新", "苏", "浙", "赣", "鄂", "桂", "甘", "晋",
                                  "蒙", "陕", "吉", "闽", "贵", "粤", "青", "藏", "川", "宁",
                                  "琼"};

// The demo's plates; the first is the watched plate of the demo's first task.
const char* const kDemoPlates[] = {"京A12345", "沪B67890", "粤C2468E", "苏E13579",
                                   "浙D5X7Y9", "川A9Z8Y7", "鄂F11223", "湘G0K4M2"};

// Mixes the two values into 32 deterministic bits, so the same camera and second always give the
// same decision, plate and attributes.
unsigned vehicleHash(long long a, long long b)
{
    quint64 x = quint64(a) * 0x9e3779b97f4a7c15ull ^ (quint64(b) + 0x7f4a7c159e3779b9ull);
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return unsigned(x);
}

// The search's keys: the capture time in seconds, the texts contained ignoring case.
const std::vector<QueryKey>& vehicleQueryKeys()
{
    static const std::vector<QueryKey> keys = {
        {0, "camera_name", QueryKeyKind::Text, true},
        {1, "snap_time", QueryKeyKind::Number},
        {15, "plate_no", QueryKeyKind::Text, true},
        {16, "vehicle_type", QueryKeyKind::Number},
        {17, "plate_color", QueryKeyKind::Number},
        {18, "vehicle_color", QueryKeyKind::Number},
        {19, "cause", QueryKeyKind::Number},
    };
    return keys;
}

bool isUnsigned(const std::string& value)
{
    bool ok = false;
    QString::fromStdString(value).toUInt(&ok);
    return ok;
}

// The items as search terms: only the pairs the record pages send, the closing item last.
bool vehicleTerms(const CAlarmQueryCond& cond, std::vector<QueryTerm>& terms)
{
    int index = 0;
    const int last = int(cond.items.size()) - 1;
    for (const CAlarmQueryCondItem& item : cond.items) {
        const int at = index++;
        const int k = item.key;
        const int op = item.op;
        // Key 1 with op 7 may appear only as the final item, with an empty value, and adds no
        // term.
        if (k == 1 && op == 7) {
            if (at != last || !item.value.empty())
                return false;
            continue;
        }
        // The accepted pairs: key 1 with op 3 or 4 and an unsigned value, keys 0 and 15 with op 5,
        // keys 16 to 19 with op 0; any other item fails the whole search.
        const bool fits = (k == 1 && (op == 3 || op == 4) && isUnsigned(item.value))
                          || ((k == 0 || k == 15) && op == 5)
                          || ((k >= 16 && k <= 19) && op == 0);
        if (!fits)
            return false;
        if (k == 19 && item.value == "5")
            continue; // every cause
        terms.push_back({k, op, item.value});
    }
    return true;
}

} // namespace

VehicleLive::VehicleLive(Store& store, Dispatcher& dispatcher, SmartSubscriptions& subscriptions)
    : m_store(store)
    , m_dispatcher(dispatcher)
    , m_subscriptions(subscriptions)
{
}

bool VehicleLive::CaptureDue(long long channel, qint64 second, bool subscribed)
{
    const unsigned own = vehicleHash(channel, -1);
    if (subscribed) {
        // Subscribed cameras capture every 4 to 12 seconds; for own 22, every is 4 + 22 % 9 = 8
        // and the phase is 22 / 9 % 8 = 2, so seconds 2, 10, 18 and on.
        const unsigned every = 4 + own % 9;
        return unsigned(second % every) == (own / 9) % every;
    }
    // Unsubscribed cameras capture once in a due minute, at the second picked by that minute's
    // hash; for own 22, every is 1 + 22 % 3 = 2 and the phase is 22 / 3 % 2 = 1, so odd minutes
    // only.
    const qint64 minute = second / 60;
    const unsigned every = 1 + own % 3;
    return unsigned(minute % every) == (own / 3) % every
           && second % 60 == qint64(vehicleHash(channel, minute) % 60);
}

QString VehicleLive::PlateAt(long long channel, qint64 second)
{
    // Picks one of the eight demo plates; the modulus must match the table's size.
    return QString::fromUtf8(kDemoPlates[vehicleHash(channel, second * 7 + 3) % 8]);
}

void VehicleLive::tick(qint64 now)
{
    qint64 from = now;
    QString taskPlate;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A tick at or before the last handled second does nothing, so repeated or backward ticks
        // add no captures.
        if (m_lastTick >= now)
            return;
        // The first tick handles now alone; later ones fill the gap but at most 60 seconds, e.g.
        // last 100 and now 200 give from = max(101, 141) = 141.
        if (m_lastTick > 0)
            from = std::max(m_lastTick + 1, now - 59);
        m_lastTick = now;
        taskPlate = m_taskPlate;
    }
    const QString watched = QString::fromUtf8(kDemoPlates[0]);
    std::vector<long long> cameras;
    // If the select finds no camera, the seconds are still marked handled and produce no capture.
    SelectRows(m_store,
               QStringLiteral("SELECT c.id FROM channel c JOIN device d ON d.id = c.dev_id"
                              " WHERE d.dev_class = 5 AND c.chn_type = 0 AND c.state = 0"
                              " AND d.state = 0 ORDER BY c.id"),
               {},
               [&cameras](const QSqlQuery& q) { cameras.push_back(q.value(0).toLongLong()); });
    for (qint64 second = from; second <= now; ++second) {
        for (long long camera : cameras) {
            const bool subscribed =
                m_subscriptions.isSubscribed(SMART_SUBSCRIBE_VEHICLE, camera);
            if (!CaptureDue(camera, second, subscribed))
                continue;
            const unsigned h = vehicleHash(camera, second);
            VehicleCapture c;
            c.channel = camera;
            c.time = second;
            c.plate = PlateAt(camera, second);
            // Only the demo's first plate is swapped, and only while a task plate is set.
            if (c.plate == watched && !taskPlate.isEmpty())
                c.plate = taskPlate;
            // Attributes come from separate bit ranges of one hash: plate colour 0 to 12, plate
            // and vehicle type 0 or 1, vehicle colour 0 to 12, speed 20 to 99.
            c.plateColor = int(h % 13);
            c.plateType = int((h >> 4) % 2);
            c.vehicleType = int((h >> 8) % 2);
            c.vehicleColor = int((h >> 12) % 13);
            c.speed = 20 + (h >> 16) % 80;
            capture(c);
        }
    }
}

std::uint32_t VehicleLive::capture(VehicleCapture c)
{
    std::uint32_t id = 0;
    // The camera is looked up again inside the transaction; one no longer of dev_class 5 and type
    // 0 makes the transaction return false and nothing is written, so id stays 0.
    WriteInTransaction(m_store, [&](QSqlQuery& q) {
        if (!RunStatement(q,
                          QStringLiteral("SELECT c.name FROM channel c JOIN device d"
                                         " ON d.id = c.dev_id WHERE c.id = ? AND d.dev_class = 5"
                                         " AND c.chn_type = 0"),
                          {c.channel})
            || !q.next())
            return false;
        if (c.camera.isEmpty())
            c.camera = q.value(0).toString();
        // Task match: state 1, a non-empty plate equal ignoring case, and the capture time within
        // start and end inclusive; the lowest id wins.
        if (!RunStatement(q,
                          QStringLiteral("SELECT id, cause FROM vehicle_task WHERE state = 1"
                                         " AND plate_no <> '' AND lower(plate_no) = lower(?)"
                                         " AND start_time <= ? AND end_time >= ?"
                                         " ORDER BY id LIMIT 1"),
                          {c.plate, qlonglong(c.time), qlonglong(c.time)}))
            return false;
        c.alarm = q.next();
        c.taskId = c.alarm ? q.value(0).toInt() : 0;
        c.cause = c.alarm ? q.value(1).toInt() : 0;
        // id is cleared so that the value read back after the insert is the new row's.
        c.id = 0;
        if (!InsertVehicleCapture(q, c))
            return false;
        id = c.id;
        return true;
    });
    // The event goes only for a written capture on a channel subscribed at that moment.
    if (id != 0 && m_subscriptions.isSubscribed(SMART_SUBSCRIBE_VEHICLE, c.channel)) {
        auto event = std::make_shared<CEventBean>();
        event->eventType = EVT_VEHICLE_CAPTURE;
        event->lParam1 = c.channel;
        if (c.picName.isEmpty())
            c.picName = VehiclePicName(c.plate, c.time);
        event->vehicleRecord = VehicleRecordOf(c);
        m_dispatcher.post(EVT_GROUP_VEHICLE_LIVE, event);
    }
    return id;
}

void VehicleLive::setTaskPlate(const QString& plate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_taskPlate = plate;
}

int VehicleLive::count(const CAlarmQueryCond& cond, int kind, int& total)
{
    if (kind != VEHICLE_RECORD_PASSING && kind != VEHICLE_RECORD_ALARM)
        return SVC_ERR_INVALID_PARAM;
    std::vector<QueryTerm> terms;
    QString where;
    QVariantList binds;
    // An item outside vehicleTerms' pairs, or terms QueryWhere cannot build, give an invalid
    // parameter before any query.
    if (!vehicleTerms(cond, terms) || !QueryWhere(vehicleQueryKeys(), terms, where, binds))
        return SVC_ERR_INVALID_PARAM;
    if (kind == VEHICLE_RECORD_ALARM)
        where += QStringLiteral(" AND alarm = 1");
    std::vector<std::uint32_t> ids;
    {
        QMutexLocker lock(&m_store.mutex());
        QSqlQuery q(m_store.db());
        q.setForwardOnly(true);
        // Newest first, with id breaking ties, so fetch pages follow a stable order.
        if (!RunStatement(q,
                          QStringLiteral("SELECT id FROM vehicle_capture WHERE ") + where
                              + QStringLiteral(" ORDER BY snap_time DESC, id DESC"),
                          binds))
            return SVC_ERR_DB_OPERATE;
        while (q.next())
            ids.push_back(std::uint32_t(q.value(0).toLongLong()));
    }
    // Ids are narrowed to 32 bits; the saved list of this kind is replaced whole.
    total = int(ids.size());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sets[kind] = std::move(ids);
    return 0;
}

int VehicleLive::fetch(int start, int count, int kind, std::list<CVehicleRecordLogInfo>& out)
{
    out.clear();
    if (kind != VEHICLE_RECORD_PASSING && kind != VEHICLE_RECORD_ALARM)
        return SVC_ERR_INVALID_PARAM;
    std::vector<std::uint32_t> slice;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::vector<std::uint32_t>& set = m_sets[kind];
        // Paging beyond the saved list, a start below zero, or a count of zero or less returns 0
        // with out empty.
        if (start < 0 || count <= 0 || start >= int(set.size()))
            return 0;
        // Summed in 64 bits against overflow; with 10 saved ids, start 8 and count 5 give end =
        // min(13, 10) = 10, ids 8 and 9.
        const int end = int(std::min<qint64>(qint64(start) + count, qint64(set.size())));
        slice.assign(set.begin() + start, set.begin() + end);
    }
    QStringList marks;
    QVariantList binds;
    for (std::uint32_t id : slice) {
        marks << QStringLiteral("?");
        binds << qlonglong(id);
    }
    // The map restores the saved order, which IN does not keep.
    std::unordered_map<std::uint32_t, VehicleCapture> rows;
    {
        QMutexLocker lock(&m_store.mutex());
        QSqlQuery q(m_store.db());
        q.setForwardOnly(true);
        if (!RunStatement(q,
                          QStringLiteral("SELECT %1 FROM vehicle_capture WHERE id IN (%2)")
                              .arg(QLatin1String(kVehicleCaptureColumns), marks.join(',')),
                          binds))
            return SVC_ERR_DB_OPERATE;
        while (q.next()) {
            VehicleCapture c = ReadVehicleCapture(q);
            rows.emplace(c.id, c);
        }
    }
    // A record removed since the count is left out.
    for (std::uint32_t id : slice) {
        const auto found = rows.find(id);
        if (found != rows.end())
            out.push_back(VehicleRecordOf(found->second));
    }
    return 0;
}

bool VehicleLive::readCapture(std::uint32_t id, VehicleCapture& out)
{
    bool found = false;
    SelectRows(m_store,
               QStringLiteral("SELECT %1 FROM vehicle_capture WHERE id = ?")
                   .arg(QLatin1String(kVehicleCaptureColumns)),
               {qlonglong(id)},
               [&](const QSqlQuery& q) {
                   out = ReadVehicleCapture(q);
                   found = true;
               });
    return found;
}

int VehicleLive::snapshot(CVehicleRecordLogInfo& record)
{
    VehicleCapture c;
    if (!readCapture(record.recordId, c))
        return SVC_ERR_NOT_FOUND;
    if (c.picState == VEHICLE_PIC_NO_SNAPSHOT)
        return SVC_ERR_FILE_NOT_EXIST;
    VehicleScene scene;
    scene.plate = c.plate;
    scene.plateColor = c.plateColor;
    scene.vehicleColor = c.vehicleColor;
    scene.vehicleType = c.vehicleType;
    scene.camera = c.camera;
    scene.time = QDateTime::fromSecsSinceEpoch(c.time).toString(
        QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Unit 0 gives km/h, 1 mph, any other value the bare number.
    scene.speed = QString::number(c.speed)
                  + (c.speedUnit == 0 ? QStringLiteral(" km/h")
                                      : c.speedUnit == 1 ? QStringLiteral(" mph") : QString());
    record.bigPic = DrawSnapshotJpeg(scene);
    return 0;
}

int VehicleLive::taskPhoto(CVehicleRecordLogInfo& record)
{
    VehicleCapture c;
    // A passing capture has no task, so it reports not found like an unknown id.
    if (!readCapture(record.recordId, c) || !c.alarm)
        return SVC_ERR_NOT_FOUND;
    QByteArray photo;
    SelectRows(m_store, QStringLiteral("SELECT photo FROM vehicle_task WHERE id = ?"),
               {c.taskId}, [&photo](const QSqlQuery& q) { photo = q.value(0).toByteArray(); });
    // Empty also when the task row is gone, as photo then stays empty.
    if (photo.isEmpty())
        return SVC_ERR_FILE_NOT_EXIST;
    record.conPic = photo;
    return 0;
}

std::list<std::string> VehicleLive::provinces() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_provincesSet)
        return m_provinces;
    return std::list<std::string>(std::begin(kProvinces), std::end(kProvinces));
}

void VehicleLive::setProvinces(const std::list<std::string>& provinces)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_provincesSet = true;
    m_provinces = provinces;
}

void VehicleLive::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Clears both saved searches, so fetch returns nothing until count runs again; with the tick
    // mark at 0 the next tick handles only its own second.
    m_sets[0].clear();
    m_sets[1].clear();
    m_lastTick = 0;
    m_taskPlate.clear();
    m_provincesSet = false;
    m_provinces.clear();
}

} // namespace omnilo::svc
