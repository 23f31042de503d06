// Test controls of the plate cameras' records.
#include "svc_test_control.h"

#include "common_util.h"
#include "control_core.h"
#include "core/store_transaction.h"
#include "site/site_rows.h"
#include "vehicle/vehicle_live.h"
#include "vehicle/vehicle_rows.h"

#include <QSqlQuery>
#include <QVariant>

#include <vector>

using namespace omnilo::svc;

namespace SvcTest {

// Builds a capture from only the channel, time and plate, with a fixed speed of 60; every other
// field keeps its default, and the stored record, any alarm and the returned id are all decided by
// the live vehicle component's capture.
unsigned RaisePlateCapture(long long channel, long long time, const std::string& plate)
{
    VehicleCapture c;
    c.channel = channel;
    c.time = time;
    c.plate = QString::fromStdString(plate);
    c.speed = 60;
    return core().vehicleLive().capture(c);
}

void RunPlateCameras(long long second)
{
    core().vehicleLive().tick(second);
}

void SetPlateProvinces(const std::list<std::string>& provinces)
{
    core().vehicleLive().setProvinces(provinces);
}

int SeedVehicleRecords(int n)
{
    // Plate cameras are the video channels (chn_type 0) of devices of class 5, ordered by id so
    // that the round robin below gives the same channel to the same index on every run.
    std::vector<std::pair<long long, QString>> cameras;
    SelectRows(core().store(),
               QStringLiteral("SELECT c.id, c.name FROM channel c JOIN device d"
                              " ON d.id = c.dev_id WHERE d.dev_class = 5 AND c.chn_type = 0"
                              " ORDER BY c.id"),
               {}, [&cameras](const QSqlQuery& q) {
                   cameras.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
               });
    // Without a plate camera, or for n of zero or less, nothing is written and 0 is returned.
    if (cameras.empty() || n <= 0)
        return 0;
    const qint64 now = CCommonUtil::GetCurTime();
    const qint64 span = 30 * 86400;
    int added = 0;
    WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        for (int i = 0; i < n; ++i) {
            const auto& camera = cameras[size_t(i) % cameras.size()];
            VehicleCapture c;
            c.channel = camera.first;
            c.camera = camera.second;
            // Multiplying before dividing spreads the captures evenly over the 30 days: with n = 4
            // the times are now minus 30, 22.5, 15 and 7.5 days, so the newest one still lies span
            // / n before now.
            c.time = now - span + qint64(i) * span / n;
            c.plate = VehicleLive::PlateAt(c.channel, c.time);
            c.plateColor = i % 13;
            c.vehicleType = i % 2;
            c.vehicleColor = (i / 3) % 13;
            c.speed = std::uint32_t(20 + i % 90);
            // Every 20th capture (i = 0, 20, 40, ...) is marked as an alarm of task 1; the others
            // have no task.
            c.alarm = i % 20 == 0;
            c.taskId = c.alarm ? 1 : 0;
            // A failed insert returns false from the transaction's function, ending the loop;
            // added keeps counting only the inserts that succeeded before it.
            if (!InsertVehicleCapture(q, c))
                return false;
            ++added;
        }
        return true;
    });
    return added;
}

int AddVehicleTask(const CVehicleTaskInfo& task)
{
    int id = 0;
    WriteInTransaction(core().store(), [&](QSqlQuery& q) {
        if (!InsertVehicleTask(q, task))
            return false;
        // The new task's id comes from the insert; id stays 0 when the insert fails.
        id = q.lastInsertId().toInt();
        return true;
    });
    return id;
}

} // namespace SvcTest
