// The encoding device page on a large site: a reload, a burst of 1,000 status events within
// a second (the longest stall of the UI thread), and a keystroke of the filter.
#include "bench_site.h"

#include "devices/dev_encode.h"

#include <QEventLoop>
#include <QTimer>

#include <list>
#include <thread>

namespace {

// The page under test, created and shown once in main's setup over the seeded site and deleted in
// its teardown; the reload and filter benchmarks share it, so each leaves it unfiltered.
DevEncode* g_page = nullptr;

void BM_DevEncodeReload(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        g_page->OnRefreshAllDelay();
        SettleWidgets();
        // The reload and the settling of the widgets are timed together, reported in seconds as
        // manual time.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = g_page->Devices().size();
}
BENCHMARK(BM_DevEncodeReload)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_DevEncodeStatusBurst(benchmark::State& state)
{
    std::list<long long> ids;
    CServiceManager::GetInstance()->DevGetDeviceList(DEV_KIND_ENCODE, ids);
    const std::vector<long long> devices(ids.begin(), ids.end());
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<long long> raised{0};
        qint64 worstLateMs = 0;
        QElapsedTimer tick;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        QEventLoop loop;
        QElapsedTimer clock;
        // Every 10 ms tick measures its own lateness: a gap of 37 ms since the previous tick
        // counts as a 27 ms stall, and the worst is kept.
        QObject::connect(&probe, &QTimer::timeout, [&] {
            worstLateMs = std::max(worstLateMs, tick.restart() - 10);
            // The raiser stops at 1 s, but the loop runs to 1.6 s so that stalls while the page
            // still works through the queued events are caught too.
            if (clock.elapsed() >= 1600)
                loop.quit();
        });
        clock.start();
        tick.start();
        probe.start();
        std::thread raiser([&] {
            RaiseAtRate(1000, stop, raised, [&devices](long long n) {
                CEventBean event;
                event.eventType = EVT_DEVICE_STATUS;
                // Events go round-robin over the encoding devices: with 2,000 of them, event 2,500
                // reports device index 500.
                event.lParam1 = devices[static_cast<size_t>(n) % devices.size()];
                SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
            });
        });
        QTimer::singleShot(1000, [&stop] { stop = true; });
        loop.exec();
        stop = true;
        raiser.join();
        // Delivers what the library still holds, so no event of this burst reaches the page during
        // a later benchmark.
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();
        state.counters["events"] = double(raised);
        state.counters["worst_stall_ms"] = double(worstLateMs);
    }
}
BENCHMARK(BM_DevEncodeStatusBurst)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DevEncodeFilterKeystroke(benchmark::State& state)
{
    // Typing "1", "12" and back to "1" alternately narrows and widens the match set; 30 iterations
    // make ten such rounds.
    const QString keywords[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1")};
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        g_page->onFilter(keywords[i++ % 3]);
        SettleWidgets();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    // Clears the filter so that every row is listed again.
    g_page->onFilter(QString());
}
BENCHMARK(BM_DevEncodeFilterKeystroke)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv,
        [] {
            if (!SvcTest::SeedLargeSite(2000, 4))
                return false;
            g_page = new DevEncode(nullptr);
            g_page->resize(1280, 600);
            g_page->show();
            SettleWidgets();
            return true;
        },
        [] {
            delete g_page;
            g_page = nullptr;
        });
}
