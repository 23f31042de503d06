// A wall of 36 x 36 screens bound to decoding outputs: building its grid (setWallInfo), and
// every cell's caption refresh after one output event (41). Goal: 100 ms each on the UI
// thread, counted as that thread's CPU time (the event's wait for the dispatcher is not).
#include "bench_site.h"

#include "wall/config/wall_cfg_pane.h"
#include "wall/config/wall_wnd.h"

#include "device_records.h"

namespace {

CVideoWallInfo benchWall()
{
    CVideoWallInfo wall;
    wall.name = "Bench Wall";
    wall.rows = 36;
    wall.columns = 36;
    wall.videoFmt = 20;
    // Every screen bound, to the outputs of the demo site's DC decoder in turn.
    for (long long no = 1; no <= 36 * 36; ++no)
        wall.bindMap[no].chnId = MakeChannelId(31, int(no % 6));
    return wall;
}

void BM_SetWallInfo(benchmark::State& state)
{
    WallWnd grid(nullptr);
    grid.resize(1600, 900);
    grid.show();
    const CVideoWallInfo wall = benchWall();
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        grid.setWallInfo(wall);
        state.SetIterationTime((ThreadCpuMs() - start) / 1e3);
    }
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_SetWallInfo)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CaptionRefresh(benchmark::State& state)
{
    WallWnd grid(nullptr);
    grid.resize(1600, 900);
    grid.show();
    grid.setWallInfo(benchWall());
    // The grid laid out and painted once before.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    CEventBean event;
    event.eventType = 41;
    for (auto _ : state) {
        SvcTest::InjectEvent(2, event);
        SvcTest::FlushEvents();
        const double start = ThreadCpuMs();
        QCoreApplication::processEvents();
        state.SetIterationTime((ThreadCpuMs() - start) / 1e3);
    }
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_CaptionRefresh)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { return SvcTest::ResetStore(SvcTest::Site::Demo); });
}
