/*
 * Fills a database with vehicle tasks and captures: a demo set placed relative to the given
 * second, and a fixture set around a fixed epoch second. Tasks go in first, then captures, each
 * group through one QSqlQuery. The first failed insert makes the function return false; rows
 * already inserted stay in place. Each capture gets its id from its index plus one, so ids rise
 * with time. Attributes cycle with the index, and markEdge overwrites the newest captures with
 * unusual values.
 */
#include "vehicle/vehicle_seed.h"

#include "vehicle/vehicle_pictures.h"
#include "vehicle/vehicle_rows.h"

#include "svc_types.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <vector>

namespace omnilo::svc {

namespace {

struct SeedCamera
{
    long long channel;
    const char* name;
};

// The photo is a snapshot scene with only its plate and colours set; camera, time and speed stay
// empty.
QByteArray taskPhoto(const char* plate)
{
    VehicleScene scene;
    scene.plate = QString::fromUtf8(plate);
    scene.plateColor = 4;
    scene.vehicleColor = 1;
    return DrawSnapshotJpeg(scene);
}

CVehicleTaskInfo seedTask(int id, int state, const char* name, const char* plate, int cause,
                          qint64 start, qint64 end)
{
    CVehicleTaskInfo t;
    t.id = id;
    t.state = state;
    t.name = name;
    t.plateNo = plate;
    t.cause = cause;
    t.startTime = int32_t(start);
    t.endTime = int32_t(end);
    return t;
}

bool insertTasks(QSqlDatabase& db, const std::vector<CVehicleTaskInfo>& tasks)
{
    QSqlQuery q(db);
    for (const CVehicleTaskInfo& t : tasks) {
        if (!InsertVehicleTask(q, t))
            return false;
    }
    return true;
}

// The attributes of an ordinary capture, varied by its number.
VehicleCapture plainCapture(int i, const SeedCamera& camera, qint64 time, const char* plate)
{
    VehicleCapture c;
    // Ids start at 1 and follow i, and so follow the order of the capture times.
    c.id = std::uint32_t(i + 1);
    c.channel = camera.channel;
    c.camera = QString::fromUtf8(camera.name);
    c.time = time;
    c.plate = QString::fromUtf8(plate);
    // Both colours cycle through all 13 codes, since a step of 7 modulo 13 reaches every value.
    c.plateColor = i % 13;
    c.plateType = i % 2;
    c.vehicleType = (i / 2) % 2;
    c.vehicleColor = (i * 7) % 13;
    // Speeds run from 20 to 109.
    c.speed = std::uint32_t(20 + (i * 13) % 90);
    return c;
}

// The odd cases, one capture each, from the newest back: picture states, speeds, units and
// codes without a text, and two captures of one picture name.
void markEdge(int fromNewest, VehicleCapture& c)
{
    // A count of 1 is the newest capture: the demo passes n - i, so i = 2999 gives 1.
    switch (fromNewest) {
    case 1: c.picState = VEHICLE_PIC_NO_PLATE; break;
    case 2: c.picState = VEHICLE_PIC_SPOILED_PLATE; break;
    case 3: c.picState = VEHICLE_PIC_NO_SNAPSHOT; break;
    // This speed lies beyond the signed 32-bit range but fits the unsigned field.
    case 4: c.speed = 3000000000u; break;
    case 5: c.speedUnit = 2; break;
    case 6: c.plateColor = 13; c.vehicleColor = 99; break;
    case 7: c.vehicleType = 2; break;
    case 8: c.vehicleType = 999; break;
    case 9: c.plateType = 22; break;
    case 10:
    // The two neighbouring captures share one picture name.
    case 11: c.picName = QStringLiteral("shared_plate.jpg"); break;
    default: break;
    }
}

bool insertCaptures(QSqlDatabase& db, std::vector<VehicleCapture>& captures)
{
    QSqlQuery q(db);
    for (VehicleCapture& c : captures) {
        if (!InsertVehicleCapture(q, c))
            return false;
    }
    return true;
}

const char* const kOtherPlates[] = {"沪B67890", "苏E13579", "浙D5X7Y9", "川A9Z8Y7",
                                    "鄂F11223", "湘G0K4M2", "粤C2468E"};

} // namespace

bool SeedDemoVehicles(QSqlDatabase& db, qint64 now)
{
    const qint64 day = 86400;
    // Tasks 1 and 3 share this photo, task 4 gets a spoiled copy of it, and task 2 gets none.
    const QByteArray photo = taskPhoto("京A12345");
    std::vector<CVehicleTaskInfo> tasks = {
        seedTask(1, 1, "Watched 京A12345", "京A12345", 0, now - 60 * day, now + 365 * day),
        seedTask(2, 1, "No photo 沪A88888", "沪A88888", 1, now - 60 * day, now + 365 * day),
        seedTask(3, 0, "Disabled 粤B00001", "粤B00001", 2, now - 60 * day, now + 365 * day),
        seedTask(4, 1, "Bad photo 浙C12345", "浙C12345", 3, now - 60 * day, now + 365 * day),
        seedTask(5, 1, "Expired 苏E99999", "苏E99999", 4, now - 2000 * day, now - 1500 * day),
    };
    tasks[0].photo = photo;
    tasks[2].photo = photo;
    tasks[3].photo = SpoilPicture(photo);
    tasks[0].remarks = "Seen at the north gate";
    if (!insertTasks(db, tasks))
        return false;
    const SeedCamera cameras[] = {
        {MakeChannelId(41, 0), "Gate, North 北门-Camera 1"},
        {MakeChannelId(42, 0), "Toll Station 收费站-Camera 1"},
        {MakeChannelId(42, 1), "Toll Station 收费站-Camera 2"},
        {MakeChannelId(42, 2), "Toll Station 收费站-Camera 3"},
        {MakeChannelId(42, 3), "Toll Station 收费站-Camera 4"},
        {MakeChannelId(43, 0), "Gate, South 南门-Camera 1"},
    };
    const struct
    {
        const char* plate;
        int task;
        int cause;
    } watched[] = {{"京A12345", 1, 0}, {"沪A88888", 2, 1}, {"浙C12345", 4, 3}};
    // The captures are spread over the last 30 days: 30 * 86400 / 3000 = 864 seconds apart, plus 0
    // to 6 seconds of i % 7, so their times still rise with i.
    const int n = 3000;
    std::vector<VehicleCapture> captures;
    captures.reserve(n);
    for (int i = 0; i < n; ++i) {
        const qint64 time = now - 30 * day + qint64(i) * (30 * day / n) + i % 7;
        // Captures with i % 20 == 10 carry the expired task's plate and are never alarms; the rest
        // cycle through seven other plates.
        const char* plate = i % 20 == 10 ? "苏E99999" : kOtherPlates[i % 7];
        VehicleCapture c = plainCapture(i, cameras[i % 6], time, plate);
        // Every 20th capture is an alarm, cycling over the three watched tasks: i = 0 goes to task
        // 1, i = 20 to task 2 and i = 40 to task 4, which gives 50 alarms each out of 150.
        if (i % 20 == 0) {
            const auto& w = watched[(i / 20) % 3];
            c.plate = QString::fromUtf8(w.plate);
            c.alarm = true;
            c.taskId = w.task;
            c.cause = w.cause;
        }
        // Only the last 11 captures are changed, since markEdge ignores counts above 11.
        markEdge(n - i, c);
        captures.push_back(c);
    }
    return insertCaptures(db, captures);
}

bool SeedFixtureVehicles(QSqlDatabase& db)
{
    // A fixed epoch second keeps the fixture's times the same on every run.
    const qint64 march1 = 1709251200; // 2024-03-01 00:00:00 UTC
    const qint64 day = 86400;
    std::vector<CVehicleTaskInfo> tasks = {
        seedTask(1, 1, "Watched", "京A12345", 2, march1 - 10 * day, march1 + 30 * day),
        seedTask(2, 0, "Disabled", "", 1, march1 - 10 * day, march1 + 30 * day),
        seedTask(3, 1, "Other cause", "粤C2468E", 65535, march1 - 10 * day, march1 + 30 * day),
    };
    tasks[0].photo = taskPhoto("京A12345");
    tasks[1].photo = taskPhoto("沪B67890");
    tasks[1].reserved = "kept by the library";
    if (!insertTasks(db, tasks))
        return false;
    const SeedCamera cameras[] = {
        {MakeChannelId(3, 0), "Gate, North 北门-Camera 1"},
        {MakeChannelId(3, 1), "Gate, North 北门-Camera 2"},
    };
    const char* const others[] = {"沪B67890", "苏E13579", "浙D5X7Y9"};
    std::vector<VehicleCapture> captures;
    for (int i = 0; i < 100; ++i) {
        // One capture per hour, alternating between the two cameras.
        VehicleCapture c = plainCapture(i, cameras[i % 2], march1 + qint64(i) * 3600,
                                        others[i % 3]);
        // Even i below 80 gives 40 alarms for task 1; odd i from 1 to 9, such as i = 3, gives 5
        // alarms for task 3 with cause 65535.
        if (i % 2 == 0 && i < 80) {
            c.plate = QStringLiteral("京A12345");
            c.alarm = true;
            c.taskId = 1;
            c.cause = 2;
        } else if (i >= 1 && i <= 9 && i % 2 == 1) {
            c.plate = QStringLiteral("粤C2468E");
            c.alarm = true;
            c.taskId = 3;
            c.cause = 65535;
        }
        // For i from 88 to 99 the count runs 12 down to 1; 12 changes nothing, so 11 captures are
        // altered.
        if (i >= 88)
            markEdge(100 - i, c);
        // Capture 87 carries a picture name with parent-directory and subdirectory parts.
        if (i == 87)
            c.picName = QStringLiteral("../Image/sub/evil.jpg");
        captures.push_back(c);
    }
    return insertCaptures(db, captures);
}

} // namespace omnilo::svc
