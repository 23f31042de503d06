// The vehicle records at 100,000 captures over 30 days: counts over the range with a plate or
// camera filter, fetches of 50 at the first, middle and last offset, and the passing page's
// "Search", "Next" and "Last" (a count or a fetch with 50 thumbnailed rows). Goal: a count
// with a filter within 50 ms.
#include "bench_site.h"

#include "vehicle/vehicle_recordpassing.h"

#include "common_util.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace {

const int kVehicleBenchCaptures = 100000;

CServiceManager* VehicleBenchSvc()
{
    return CServiceManager::GetInstance();
}

CAlarmQueryCond VehicleBenchCond(const std::string& plate, const std::string& camera)
{
    const qint64 now = CCommonUtil::GetCurTime();
    CAlarmQueryCond cond;
    cond.items.push_back({1, 3, std::to_string(now - 31 * 86400)});
    cond.items.push_back({1, 4, std::to_string(now)});
    if (!camera.empty())
        cond.items.push_back({0, 5, camera});
    if (!plate.empty())
        cond.items.push_back({15, 5, plate});
    cond.items.push_back({1, 7, ""});
    return cond;
}

// Arg: 0 the range alone, 1 "A1", 2 "京A", 3 part of a camera name.
void BM_VehicleCount(benchmark::State& state)
{
    const char* plates[] = {"", "A1", "京A", ""};
    const char* cameras[] = {"", "", "", "收费站"};
    const int which = int(state.range(0));
    const CAlarmQueryCond cond = VehicleBenchCond(plates[which], cameras[which]);
    int total = 0;
    RunTimedSteps(state, [&](int) {
        if (VehicleBenchSvc()->VehicleRecordQueryElement(cond, VEHICLE_RECORD_PASSING, total) != 0)
            state.SkipWithError("count failed");
    });
    state.counters["matches"] = total;
}

// Arg: 0 the first, 1 the middle, 2 the last offset.
void BM_VehicleFetch(benchmark::State& state)
{
    int total = 0;
    VehicleBenchSvc()->VehicleRecordQueryElement(VehicleBenchCond("", ""), VEHICLE_RECORD_PASSING,
                                                 total);
    const int offsets[] = {0, total / 2, std::max(0, total - 50)};
    const int offset = offsets[state.range(0)];
    std::list<CVehicleRecordLogInfo> out;
    RunTimedSteps(state, [&](int) {
        if (VehicleBenchSvc()->VehicleRecordGetElement(offset, 50, VEHICLE_RECORD_PASSING, out)
                != 0
            || out.size() != 50)
            state.SkipWithError("fetch failed");
    });
}

// Arg: 0 "Search", 1 "Next", 2 "Last", on the passing page at 50 a page.
void BM_VehiclePassingPage(benchmark::State& state)
{
    VehicleRecordPassing page;
    page.resize(1600, 900);
    page.show();
    page.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->setCurrentIndex(2);
    page.findChild<QDateTimeEdit*>(QStringLiteral("oStartTimeEdit"))
        ->setDateTime(QDateTime::currentDateTime().addDays(-31));
    page.on_queryBtn_clicked();
    SettleWidgets();
    const int which = int(state.range(0));
    RunTimedSteps(state, [&](int) {
        if (which == 0) {
            page.on_queryBtn_clicked();
        } else if (which == 1) {
            page.on_nextBtn_clicked(); // 2,000 pages: never at the last
        } else {
            page.on_lastBtn_clicked();
        }
    });
    state.counters["total"] = page.TotalCount();
}

} // namespace

BENCHMARK(BM_VehicleCount)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VehicleFetch)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_VehiclePassingPage)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        if (!SvcTest::ResetStore(SvcTest::Site::Fixture))
            return false;
        if (VehicleBenchSvc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0)
            return false;
        return SvcTest::SeedVehicleRecords(kVehicleBenchCaptures) == kVehicleBenchCaptures;
    });
}
