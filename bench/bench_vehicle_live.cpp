// Four plate cameras playing on the live vehicle tab raise 200 captures a second, a third of
// them alarms, for 60 s, with the lower area (alarm table and preview) shown: the longest
// stall of the UI thread (a 10 ms timer's lateness), the resident memory at 10 s and at the
// end, and what the strip and the table hold.
#include "vehicle/vehicle_alarm_record_ex.h"
#include "vehicle/vehicle_live_form.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include "bench_site.h"
#include "face_records.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

const char kWatched[] = "鲁K77777";

// Raises `perSecond` captures a second on the four channels, every third of the watched plate.
void RaiseCaptures(int perSecond, std::atomic<bool>& stop, std::atomic<long long>& raised)
{
    RaiseAtRate(perSecond, stop, raised, [](long long n) {
        const long long now = QDateTime::currentSecsSinceEpoch();
        const std::string plate = n % 3 == 0 ? std::string(kWatched)
                                             : "京B" + std::to_string(10000 + n % 90000);
        SvcTest::RaisePlateCapture(MakeChannelId(42, int(n % 4)), now, plate);
    });
}

void BM_VehicleLive(benchmark::State& state)
{
    // OMNILO_FLOOD_SECONDS shortens a trial run; the figures are those of 60 s.
    const int seconds = qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS") > 10
                            ? qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS")
                            : static_cast<int>(state.range(0));
    const int perSecond = 200;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
    CVehicleTaskInfo task;
    task.name = "Bench";
    task.plateNo = kWatched;
    task.startTime = int32_t(QDateTime::currentSecsSinceEpoch() - 86400);
    task.endTime = int32_t(QDateTime::currentSecsSinceEpoch() + 86400);
    SvcTest::AddVehicleTask(task);
    for (auto _ : state) {
        VehicleLiveForm page;
        page.resize(1600, 900);
        page.ResetPage();
        page.show();
        for (int i = 0; i < 4; ++i)
            page.Grid()->Pane(i)->PlayLive(MakeChannelId(42, i), 255);
        QElapsedTimer waited;
        waited.start();
        while (page.SubscribedChannels().size() < 4 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        std::atomic<bool> stop{false};
        std::atomic<long long> raised{0};
        std::thread raiser;
        const StallRun run = RunWatchingStalls(seconds, [&] {
            raiser = std::thread(RaiseCaptures, perSecond, std::ref(stop), std::ref(raised));
        });
        stop = true;
        raiser.join();
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();

        state.counters["raised"] = double(raised);
        state.counters["subscribed"] = page.SubscribedChannels().size();
        state.counters["strip_items"] = page.SnapList()->count();
        state.counters["alarm_rows"] = page.AlarmTable()->model()->rowCount();
        run.Report(state);
        page.ClosePage();
    }
}
BENCHMARK(BM_VehicleLive)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { return SvcTest::ResetStore(SvcTest::Site::Demo); });
}
