// The playback page on the demo site with the video clock running: a normal search of 16
// cameras of the main recorder, from Search to all 16 panes playing (the worst search with the
// UI thread's CPU in it), and the longest time the UI thread did not get to a 10 ms timer
// meanwhile ("stall_ms", goal under 100) with its CPU inside that wait ("stall_cpu_ms").
#include "playback/playback_form.h"
#include "playback/playback_video_chn_panel.h"
#include "playback/playback_video_manager.h"

#include "common/custom_calendar.h"
#include "tree/treemodel.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"

#include "bench_site.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPbBenchPanes = 16;

std::unique_ptr<PlayBackForm>& PbBenchPage()
{
    static std::unique_ptr<PlayBackForm> page;
    return page;
}

void PbBenchWait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int PbBenchPlaying(PlayBackForm& page)
{
    auto* grid = page.findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay"));
    int n = 0;
    for (int i = 0; grid && i < kPbBenchPanes; ++i) {
        if (grid->Pane(i)->PlayStatus().playType != 0)
            ++n;
    }
    return n;
}

// Sixteen online cameras of the recorders that may be played back and recorded on the day on
// their device, the storage the page searches.
QList<CHN_ID> PbBenchChannels(const QDate& day)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const N_TIME_T begin = N_TIME_T(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    QList<CHN_ID> found;
    for (DEV_ID device : {DEV_ID(2), DEV_ID(3)}) {
        std::list<CChannelBean> cameras;
        svc->DevGetChannelList(device, CHN_VIDEO, 6, cameras);
        for (const CChannelBean& c : cameras) {
            if (found.size() == kPbBenchPanes || c.state != 0 || !(c.capFlags & CHN_RIGHT_PLAYBACK))
                continue;
            RECORD_LIST records;
            if (svc->AvSearchRecord(c.id, REC_SRC_DEVICE, 18, begin, begin + 86399, records) == 0
                && !records.empty())
                found << c.id;
        }
    }
    return found;
}

void BM_SearchSixteenChannels(benchmark::State& state)
{
    std::unique_ptr<PlayBackForm>& page = PbBenchPage();
    page = std::make_unique<PlayBackForm>(1, nullptr);
    page->resize(1600, 900);
    page->show();
    page->initPage();
    QElapsedTimer built;
    built.start();
    auto* tree = page->findChild<PlaybackVideoChnPanel*>(QStringLiteral("oGroupPanel"));
    while (tree && tree->GetModel()->rowCount() == 0 && built.elapsed() < 20000)
        PbBenchWait(50);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    QList<CHN_ID> channels = PbBenchChannels(yesterday);
    page->setCheckedChannels(channels);
    page->findChild<CustomCalendar*>(QStringLiteral("oCalendar"))->SetDateTime(QDateTime(yesterday, QTime(12, 0)));
    PbBenchWait(500);
    int playing = 0;
    LongestTurn worstStall;
    double worstMs = 0;
    double worstCpuMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ThreadCpuMs();
        const LongestTurn stall = RunUntilDone([&] { page->on_btnQuery_clicked(); },
                                               [&] { return PbBenchPlaying(*page) == kPbBenchPanes; });
        const double ms = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1e3);
        if (ms > worstMs) {
            worstMs = ms;
            worstCpuMs = ThreadCpuMs() - cpu0;
        }
        playing = PbBenchPlaying(*page);
        if (stall.wallMs > worstStall.wallMs)
            worstStall = stall;
        state.PauseTiming();
        page->OnCloseAll();
        PbBenchWait(1000);
        page->setCheckedChannels(channels);
        state.ResumeTiming();
    }
    state.counters["playing"] = playing;
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_cpu_ms"] = worstCpuMs;
    worstStall.Report(state, "stall");
    state.counters["goal_stall_ms"] = 100;
}
BENCHMARK(BM_SearchSixteenChannels)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv,
        [] {
            if (!SvcTest::ResetStore(SvcTest::Site::Demo))
                return false;
            SvcTest::SetVideoClock(true);
            return CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin",
                                                                "admin123")
                   == 0;
        },
        [] { PbBenchPage().reset(); });
}
