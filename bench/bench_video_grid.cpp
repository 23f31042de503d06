// 64 panes of a 8 x 8 grid play demo cameras on the library's real frame clock for 10 s.
// Goals: the UI thread busy under half the wall time, no frame shown more than 40 ms after
// it was due, and 99 % of the due frames shown. The same run first plays the same cameras
// into 64 plain widgets, the bare pipeline: the grid's UI thread should stay within 3 times
// its CPU time (ui_cpu_ratio). Run it offscreen and under Xvfb:
//   QT_QPA_PLATFORM=offscreen ./bench_video_grid
//   xvfb-run -a -s "-screen 0 1600x900x24" ./bench_video_grid
#include "bench_site.h"
#include "video/video_play.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 8;
constexpr int kRunMs = 10000;

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first online video channels of the demo site, in device order.
std::vector<CHN_ID> OnlineCameras(size_t count)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> devices;
    svc->DevGetDeviceList(DEV_KIND_ENCODE, devices);
    std::vector<CHN_ID> cameras;
    for (long long device : devices) {
        std::list<CChannelBean> channels;
        svc->DevGetChannelList(device, CHN_VIDEO, 0, channels);
        for (const CChannelBean& channel : channels) {
            if (cameras.size() < count && IsOnlineState(channel.state))
                cameras.push_back(channel.id);
        }
    }
    return cameras;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

// The UI thread's CPU share of the bare pipeline in this run, for the grid's ratio.
double& BareCpuPct()
{
    static double pct = 0;
    return pct;
}

// Waits until every handle streams, then lets the frame clock run for kRunMs and reports
// what the UI thread spent and how the frames were shown; the UI thread's CPU share.
double MeasurePlaying(benchmark::State& state, const std::function<bool()>& allStreaming)
{
    QElapsedTimer start;
    start.start();
    while (start.elapsed() < 10000 && !allStreaming())
        RunFor(50);

    SvcTest::ResetFrameStats();
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = ThreadCpuMs();
    RunFor(kRunMs);
    const double cpuMs = ThreadCpuMs() - cpu0;
    const double wallMs = double(wall.elapsed());
    const SvcTest::FrameStats stats = SvcTest::VideoFrameStats();

    const double late50 = Percentile(stats.latenessMs, 0.50);
    const double late99 = Percentile(stats.latenessMs, 0.99);
    const double lateMax =
        stats.latenessMs.empty()
            ? 0
            : *std::max_element(stats.latenessMs.begin(), stats.latenessMs.end());
    const double shownPct = stats.due ? 100.0 * double(stats.shown) / double(stats.due) : 0;
    const double cpuPct = 100.0 * cpuMs / wallMs;
    state.counters["ui_cpu_pct"] = cpuPct;
    state.counters["late_p50_ms"] = late50;
    state.counters["late_p99_ms"] = late99;
    state.counters["late_max_ms"] = lateMax;
    state.counters["due"] = double(stats.due);
    state.counters["shown_pct"] = shownPct;
    state.counters["dropped"] = double(stats.dropped);
    state.counters["goal_met"] = cpuPct < 50 && lateMax <= 40 && shownPct >= 99 && stats.due > 0;
    return cpuPct;
}

QWidget* ShownGrid(QWidget& grid, const std::vector<QWidget*>& cells)
{
    auto* layout = new QGridLayout(&grid);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < cells.size(); ++i)
        layout->addWidget(cells[i], int(i) / kSide, int(i) % kSide);
    grid.resize(1280, 720);
    grid.show();
    return &grid;
}

// The baseline: the library's pictures drawn into plain native widgets, nothing else.
void BM_BarePipeline(benchmark::State& state)
{
    const std::vector<CHN_ID> cameras = OnlineCameras(kSide * kSide);
    if (cameras.size() < size_t(kSide * kSide)) {
        state.SkipWithError("the demo site has fewer than 64 online cameras");
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto _ : state) {
        QWidget grid;
        std::vector<QWidget*> cells;
        for (int i = 0; i < kSide * kSide; ++i) {
            auto* cell = new QWidget;
            cell->setAttribute(Qt::WA_NativeWindow);
            cell->setAutoFillBackground(true);
            cells.push_back(cell);
        }
        ShownGrid(grid, cells);
        std::vector<N_HWND> handles;
        for (size_t i = 0; i < cells.size(); ++i) {
            handles.push_back(N_HWND(cells[i]->winId()));
            svc->AvPlayLive(cameras[i], handles.back(), STREAM_AUTO);
        }
        BareCpuPct() = MeasurePlaying(state, [&] {
            return std::all_of(handles.begin(), handles.end(), [svc](N_HWND h) {
                CPlayStatusBean status;
                return svc->AvPlayGetStatus(h, status) == 0 && status.streaming;
            });
        });
        for (N_HWND handle : handles)
            svc->AvStopPlay(handle);
    }
}
BENCHMARK(BM_BarePipeline)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_VideoGrid(benchmark::State& state)
{
    const std::vector<CHN_ID> cameras = OnlineCameras(kSide * kSide);
    if (cameras.size() < size_t(kSide * kSide)) {
        state.SkipWithError("the demo site has fewer than 64 online cameras");
        return;
    }
    for (auto _ : state) {
        QWidget grid;
        std::vector<VideoPlay*> panes;
        for (int i = 0; i < kSide * kSide; ++i)
            panes.push_back(new VideoPlay(true, i, 0, nullptr, 3));
        ShownGrid(grid, std::vector<QWidget*>(panes.begin(), panes.end()));
        for (size_t i = 0; i < panes.size(); ++i)
            panes[i]->PlayLive(cameras[i], STREAM_AUTO);
        const double cpuPct = MeasurePlaying(state, [&] {
            return std::all_of(panes.begin(), panes.end(),
                               [](VideoPlay* p) { return p->GetPlayStatus()->streaming; });
        });
        const double ratio = BareCpuPct() > 0 ? cpuPct / BareCpuPct() : 0;
        state.counters["bare_ui_cpu_pct"] = BareCpuPct();
        state.counters["ui_cpu_ratio"] = ratio;
        state.counters["ratio_goal"] = 3;
        for (VideoPlay* pane : panes)
            pane->StopPlaySync();
    }
}
BENCHMARK(BM_VideoGrid)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnStyledPanes(argc, argv, SvcTest::Site::Demo, true);
}
