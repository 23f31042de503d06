// The wall page's camera tree over a large site: 2,000 recorders with 32 cameras each. A
// rebuild of the wall's tree beside one of the plain LogicDevicePanel in the same run (the
// goal: at most 1.5 times), and a keystroke's filter (the goal: under 16 ms). The wall's tree
// looks each device up once a rebuild ("device_reads" per rebuild, against the devices).
#include "tree/logic_device_panel.h"
#include "wall/page/wall_channel_panel.h"

#include "bench_site.h"
#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kWallBenchDevices = 2000;
const int kWallBenchChannels = 32;

template<class Base>
class WallBenchPanel : public Base
{
public:
    using Base::ReloadTree;
};

std::unique_ptr<WallBenchPanel<WallChannelPanel>> g_wallPanel;
std::unique_ptr<WallBenchPanel<LogicDevicePanel>> g_plainPanel;

template<class Panel>
void wallBenchShow(Panel& panel)
{
    panel.resize(320, 900);
    panel.show();
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

template<class Panel>
double wallBenchRebuildMs(Panel& panel)
{
    QElapsedTimer timer;
    timer.start();
    panel.ReloadTree(true);
    SettleWidgets();
    return timer.nsecsElapsed() / 1e6;
}

void BM_WallTreeRebuild(benchmark::State& state)
{
    if (!g_wallPanel) {
        g_wallPanel.reset(new WallBenchPanel<WallChannelPanel>);
        wallBenchShow(*g_wallPanel);
        g_plainPanel.reset(new WallBenchPanel<LogicDevicePanel>);
        wallBenchShow(*g_plainPanel);
    }
    double wallMs = 0;
    double plainMs = 0;
    int runs = 0;
    int reads = 0;
    for (auto _ : state) {
        SvcTest::ClearCalls();
        wallMs += wallBenchRebuildMs(*g_wallPanel);
        reads += SvcTest::CountCalls("DevGetElement");
        plainMs += wallBenchRebuildMs(*g_plainPanel);
        state.SetIterationTime(wallMs / 1e3 / (runs + 1));
        ++runs;
    }
    state.counters["wall_ms"] = wallMs / runs;
    state.counters["plain_ms"] = plainMs / runs;
    state.counters["x_plain"] = plainMs > 0 ? wallMs / plainMs : 0;
    state.counters["device_reads"] = double(reads) / runs;
}
BENCHMARK(BM_WallTreeRebuild)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// An operator types a keyword and takes it back, one keystroke at a time.
void BM_WallTreeFilter(benchmark::State& state)
{
    WallBenchPanel<WallChannelPanel>* p = g_wallPanel.get();
    RunFilterKeystrokes(state, QStringLiteral("nvr-1234 gate"),
                        [p](const QString& text) { p->on_Filter(text); });
}
BENCHMARK(BM_WallTreeFilter)->Iterations(26)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv, [] { return SvcTest::SeedLargeSite(kWallBenchDevices, kWallBenchChannels); },
        [] {
            g_wallPanel.reset();
            g_plainPanel.reset();
        });
}
