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
        qint64 worstLateMs = 0;
        qint64 worstAtMs = 0;
        int lateTicks = 0; // ticks more than 100 ms late
        double rssAt10 = 0;
        QElapsedTimer clock;
        QElapsedTimer tick;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        QEventLoop loop;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 late = tick.restart() - 10;
            lateTicks += late > 100 ? 1 : 0;
            if (late > worstLateMs) {
                worstLateMs = late;
                worstAtMs = clock.elapsed();
            }
            if (rssAt10 == 0 && clock.elapsed() >= 10000)
                rssAt10 = ResidentMb();
            if (clock.elapsed() >= seconds * 1000)
                loop.quit();
        });
        clock.start();
        tick.start();
        probe.start();
        std::thread raiser(RaiseCaptures, perSecond, std::ref(stop), std::ref(raised));
        loop.exec();
        const double rssAtEnd = ResidentMb();
        stop = true;
        raiser.join();
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();

        state.counters["raised"] = double(raised);
        state.counters["subscribed"] = page.SubscribedChannels().size();
        state.counters["strip_items"] = page.SnapList()->count();
        state.counters["alarm_rows"] = page.AlarmTable()->model()->rowCount();
        state.counters["worst_stall_ms"] = double(worstLateMs);
        state.counters["worst_at_s"] = double(worstAtMs) / 1000.0;
        state.counters["stalls_over_100ms"] = lateTicks;
        state.counters["rss_10s_mb"] = rssAt10;
        state.counters["rss_end_mb"] = rssAtEnd;
        state.counters["rss_growth_pct"] = rssAt10 > 0 ? (rssAtEnd - rssAt10) * 100.0 / rssAt10 : 0;
        page.ClosePage();
    }
}
BENCHMARK(BM_VehicleLive)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { return SvcTest::ResetStore(SvcTest::Site::Demo); });
}
