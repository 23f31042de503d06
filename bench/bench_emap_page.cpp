// The e-map page's trees and alarms on a large site: 2,000 recorders with 32 cameras each.
// The channel panel's build, rebuild and keystroke are given beside a plain device panel's
// build and rebuild of the same site ("x_device_panel"); the map resource tree's rebuild with a map of
// 500 spots; and alarms at 1,000 a second on the cameras of the shown map in review mode,
// with the longest time the UI thread did not get to a 10 ms timer ("stall_ms").
#include "emap/map_chn_panel.h"
#include "emap/map_relation.h"
#include "emap/mapwidget.h"
#include "tree/device_panel.h"

#include "bench_site.h"
#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kEmapBenchDevices = 2000;
const int kEmapBenchChannels = 32;

// A plain device panel's first build of the site (its constructor's, into an empty tree)
// and a rebuild (over the items of the tree before, which a rebuild reuses): each panel is
// compared with the same kind of build of the other.
struct EmapDevicePanelMs
{
    double build = 0;
    double rebuild = 0;
};

const EmapDevicePanelMs& emapDevicePanelMs()
{
    static EmapDevicePanelMs ms;
    if (ms.build > 0)
        return ms;
    // The library's first reading of the site, as the client's login does, counts for no panel.
    DevicePanel().GetModel();
    QElapsedTimer timer;
    timer.start();
    DevicePanel panel;
    panel.GetModel(); // built as it is first read
    ms.build = timer.nsecsElapsed() / 1e6;
    panel.resize(320, 900);
    panel.show();
    SettleWidgets();
    timer.restart();
    panel.ResetTree();
    SettleWidgets();
    ms.rebuild = timer.nsecsElapsed() / 1e6;
    return ms;
}

std::unique_ptr<MapChnPanel> g_emapPanel;

MapChnPanel* newChnPanel()
{
    auto* panel = new MapChnPanel;
    panel->resize(320, 900);
    panel->show();
    SettleWidgets();
    return panel;
}

MapChnPanel* chnPanel()
{
    if (!g_emapPanel)
        g_emapPanel.reset(newChnPanel());
    return g_emapPanel.get();
}

// Arg 0: the first build of the video channels into a panel just made, as the page's first
// show; 1: a rebuild of the same tree.
void BM_ChnPanelBuild(benchmark::State& state)
{
    const EmapDevicePanelMs& device = emapDevicePanelMs();
    const bool rebuild = state.range(0) != 0;
    if (rebuild)
        chnPanel()->SetFilter(0x9d17, {CHN_VIDEO});
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MapChnPanel> fresh(rebuild ? nullptr : newChnPanel());
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (rebuild)
            chnPanel()->ResetTree();
        else
            fresh->SetFilter(0x9d17, {CHN_VIDEO});
        SettleWidgets();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        state.SetIterationTime(ms / 1e3);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["ms"] = total / state.iterations();
    state.counters["x_device_panel"] = total / state.iterations() / (rebuild ? device.rebuild : device.build);
    state.SetLabel(rebuild ? "rebuild" : "build");
}
BENCHMARK(BM_ChnPanelBuild)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChnPanelKeystroke(benchmark::State& state)
{
    MapChnPanel* p = chnPanel();
    RunFilterKeystrokes(state, QStringLiteral("nvr-1234 gate"),
                        [p](const QString& text) { p->on_Filter(text); });
}
BENCHMARK(BM_ChnPanelKeystroke)->Iterations(26)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RelationRebuild(benchmark::State& state)
{
    static long long map = SvcTest::AddEmapMap(500, 3000, 2000);
    MapRelation relation;
    relation.show();
    relation.SetReviewMode(false);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        relation.InitModel();
        SettleWidgets();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["map"] = double(map);
}
BENCHMARK(BM_RelationRebuild)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

long emapRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Alarms at 1,000 a second for 60 s on the shown map's cameras; OMNILO_FLOOD_SECONDS
// shortens a trial run. Memory is flat when it stops growing after the first seconds
// ("rss_growth_late_kb": from a sixth of the run to its end).
void BM_AlarmFlood(benchmark::State& state)
{
    static long long map = SvcTest::AddEmapMap(200, 3000, 2000);
    MapWidget view;
    view.resize(1000, 700);
    view.show();
    view.SetReviewMode(true);
    view.goToSelfMap(map);
    // The map's picture decodes off the UI thread.
    while (view.isLoading())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    SettleWidgets();
    std::vector<long long> channels;
    for (const CEmapPointBean& e : view.currentMap().elements)
        channels.push_back(e.targetId);
    const int seconds = qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS")
                            : int(state.range(0));
    for (auto _ : state) {
        const long startKb = emapRssKb();
        long lateKb = 0;
        double stall = 0;
        QElapsedTimer tick;
        tick.start();
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            stall = std::max(stall, double(tick.restart()) - 10);
        });
        probe.start();
        QElapsedTimer run;
        run.start();
        int sent = 0;
        while (run.elapsed() < seconds * 1000) {
            while (sent < run.elapsed()) {
                CAlarmBean alarm;
                alarm.alarmType = 1;
                alarm.sourceId = channels[size_t(sent) % channels.size()];
                alarm.sourceName = "Spot";
                SvcTest::InjectAlarm(alarm);
                ++sent;
            }
            if (lateKb == 0 && run.elapsed() >= seconds * 1000 / 6)
                lateKb = emapRssKb();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        SvcTest::FlushEvents();
        SettleWidgets();
        state.counters["stall_ms"] = stall;
        state.counters["alarms"] = sent;
        const long endKb = emapRssKb();
        state.counters["rss_growth_kb"] = double(endKb - startKb);
        state.counters["rss_growth_late_kb"] = double(endKb - lateKb);
        state.counters["seconds"] = seconds;
    }
}
BENCHMARK(BM_AlarmFlood)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        return SvcTest::SeedLargeSite(kEmapBenchDevices, kEmapBenchChannels);
    }, [] { g_emapPanel.reset(); });
}
