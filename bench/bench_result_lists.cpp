// An event search's result of 16 channels with 2,000 recordings each given to the record
// file list: the whole rebuild, and a play position inside the marked recording, which must
// not rebuild. Goals: the rebuild under 100 ms, the play position under 0.1 ms. Medians of
// the wall time and of the UI thread's processor time. Run it offscreen from an optimised
// build:  ./bench_result_lists
#include "bench_site.h"
#include "playback/playback_file_view.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

constexpr int kChannels = 16;
constexpr int kRecords = 2000;

PlaybackFileView::RecordMap EventResult(int dayStart)
{
    PlaybackFileView::RecordMap map;
    for (int c = 0; c < kChannels; ++c) {
        const CHN_ID channel = MakeChannelId(2, c); // the demo recorder's cameras
        RECORD_LIST& list = map[channel][REC_SRC_CENTER];
        for (int i = 0; i < kRecords; ++i) {
            CRecordBean r;
            r.chnId = channel;
            r.beginTime = dayStart + i * 43;
            r.endTime = r.beginTime + 40;
            r.recordSrc = REC_SRC_CENTER;
            r.recordType = 1 + i % 3;
            list.push_back(r);
        }
    }
    return map;
}

struct Median
{
    std::vector<double> wall;
    std::vector<double> cpu;

    template<class Step> void time(Step step)
    {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuMs();
        step();
        cpu.push_back(ThreadCpuMs() - cpuStart);
        wall.push_back(timer.nsecsElapsed() / 1e6);
    }
    static double of(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
};

void BM_ResultLists(benchmark::State& state)
{
    const int dayStart = int(QDateTime(QDate(2024, 5, 1), QTime(0, 0)).toSecsSinceEpoch());
    const PlaybackFileView::RecordMap result = EventResult(dayStart);
    PlaybackFileView view;
    view.resize(270, 700);
    view.SetRecordMap(result); // warm: pinyin readings, channel records
    Median rebuild;
    Median playTime;
    for (auto _ : state) {
        for (int i = 0; i < 11; ++i)
            rebuild.time([&] { view.SetRecordMap(result); });
        view.SetPlaySource(REC_SRC_CENTER);
        view.SetPlayTime(dayStart + 1000 * 43 + 1); // marks the 1,000th recording
        for (int i = 0; i < 1001; ++i)
            playTime.time([&] { view.SetPlayTime(dayStart + 1000 * 43 + 1 + i % 40); });
    }
    const double rebuildCpu = Median::of(rebuild.cpu);
    const double playCpu = Median::of(playTime.cpu);
    state.counters["rebuild_ms"] = Median::of(rebuild.wall);
    state.counters["rebuild_cpu_ms"] = rebuildCpu;
    state.counters["play_time_ms"] = Median::of(playTime.wall);
    state.counters["play_time_cpu_ms"] = playCpu;
    state.counters["goal_met"] = rebuildCpu < 100 && playCpu < 0.1 ? 1 : 0;
}
BENCHMARK(BM_ResultLists)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { return SvcTest::ResetStore(SvcTest::Site::Demo); });
}
