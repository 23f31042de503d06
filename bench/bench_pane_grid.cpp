// Layout switches of a pane grid on the UI thread, with the layout's geometry applied.
// Goals: a switch among layouts 3, 15 and 20 of existing panes under 16 ms; the first switch
// from 3 to 20, which creates 60 panes, under 500 ms. Besides the wall time it reports the UI
// thread's CPU time (ui_cpu_ms), which a loaded machine does not inflate. Run it offscreen:
//   QT_QPA_PLATFORM=offscreen ./bench_pane_grid
// and under a virtual X server, where each shown or moved native window costs round trips to
// the server instead of the offscreen activation event:
//   QT_QPA_PLATFORM=xcb DISPLAY=:NN ./bench_pane_grid --benchmark_filter=Existing
#include "bench_site.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<VideoManager> ShownGrid()
{
    auto grid = std::make_unique<VideoManager>();
    grid->resize(1280, 800);
    grid->show();
    grid->Init(0, true, 0);
    QApplication::processEvents();
    return grid;
}

struct SwitchTime
{
    double wallMs = 0;
    double cpuMs = 0;
};

// One switch as the operator sees it: the layout set and its geometry laid out.
SwitchTime TimedSwitch(VideoManager& grid, VIDEO_LAYOUT_E layout)
{
    const double cpu = ThreadCpuMs();
    QElapsedTimer timer;
    timer.start();
    grid.SetPaneLayout(layout);
    QApplication::processEvents();
    return {timer.nsecsElapsed() / 1e6, ThreadCpuMs() - cpu};
}

// Per-run figures: worst wall time and the UI thread's mean and worst CPU time.
struct SwitchFigures
{
    void Add(const SwitchTime& t)
    {
        worstWall = std::max(worstWall, t.wallMs);
        worstCpu = std::max(worstCpu, t.cpuMs);
        cpuSum += t.cpuMs;
        ++count;
    }
    void Report(benchmark::State& state, double goalMs) const
    {
        state.counters["worst_ms"] = worstWall;
        state.counters["ui_cpu_ms"] = count ? cpuSum / count : 0;
        state.counters["ui_cpu_worst_ms"] = worstCpu;
        state.counters["goal_ms"] = goalMs;
    }
    double worstWall = 0;
    double worstCpu = 0;
    double cpuSum = 0;
    int count = 0;
};

void BM_FirstSwitchCreates60Panes(benchmark::State& state)
{
    SwitchFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = ShownGrid();
        state.ResumeTiming();
        const SwitchTime t = TimedSwitch(*grid, LAYOUT_64);
        figures.Add(t);
        state.SetIterationTime(t.wallMs / 1000);
        state.PauseTiming();
        grid.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    figures.Report(state, 500);
}
BENCHMARK(BM_FirstSwitchCreates60Panes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The share of the first switch that is the panes' own construction, for comparison.
void BM_Construct60Panes(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::vector<std::unique_ptr<VideoPlay>> panes;
        for (int i = 4; i < 64; ++i)
            panes.push_back(std::make_unique<VideoPlay>(true, i, 0, nullptr, 3));
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.PauseTiming();
        panes.clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Construct60Panes)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SwitchExistingPanes(benchmark::State& state)
{
    auto grid = ShownGrid();
    TimedSwitch(*grid, LAYOUT_64);
    const VIDEO_LAYOUT_E cycle[] = {LAYOUT_4, LAYOUT_16, LAYOUT_64, LAYOUT_16, LAYOUT_4, LAYOUT_64};
    size_t next = 0;
    SwitchFigures figures;
    for (auto _ : state) {
        const SwitchTime t = TimedSwitch(*grid, cycle[next++ % std::size(cycle)]);
        figures.Add(t);
        state.SetIterationTime(t.wallMs / 1000);
    }
    figures.Report(state, 16);
}
BENCHMARK(BM_SwitchExistingPanes)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnStyledPanes(argc, argv, SvcTest::Site::Fixture, false);
}
