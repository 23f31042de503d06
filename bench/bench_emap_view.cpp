// The map view at 1920 x 1080: a pan and a zoom step with the viewport's repaint on a map of
// 500 hot spots and on an empty one (goal: a 60 Hz frame, 16 ms), loading the map with its
// items and one alarm refresh of all items (goal: 100 ms each). A picture this large is
// decoded off the UI thread: a first load is timed to its return to the event loop, with the
// time until the map shows beside it; going back to the map just left decodes nothing.
#include "bench_site.h"

#include "emap/mapwidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSlider>
#include <QWindow>

#include <algorithm>

namespace {

long long g_bigMap = -1;
long long g_emptyMap = -1;
long long g_otherEmptyMap = -1;

// The longest pass of the event loop until the map shows: the UI thread's stall when the
// picture comes in.
double waitShown(MapWidget* view)
{
    double longestMs = 0;
    while (view->isLoading()) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::processEvents();
        longestMs = std::max(longestMs, pass.nsecsElapsed() / 1e6);
    }
    return longestMs;
}

void goToMapShown(MapWidget* view, long long mapId)
{
    view->goToSelfMap(mapId);
    waitShown(view);
}

MapWidget* benchView(long long mapId)
{
    static MapWidget* view = nullptr;
    if (!view) {
        view = new MapWidget;
        view->resize(1920, 1080);
        view->show();
        // Until the window is exposed a repaint paints nothing.
        for (int i = 0; i < 1000 && !view->windowHandle()->isExposed(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        view->SetReviewMode(true);
    }
    if (view->currentMap().id != mapId) {
        goToMapShown(view, mapId);
        view->zoomSlider()->setValue(440); // zoomed in
    }
    return view;
}

void repaintNow(MapWidget* view)
{
    view->viewport()->repaint();
}

void BM_PanStep(benchmark::State& state)
{
    MapWidget* view = benchView(state.range(0) ? g_bigMap : g_emptyMap);
    QScrollBar* bar = view->horizontalScrollBar();
    int step = 40;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (bar->value() + step > bar->maximum() || bar->value() + step < bar->minimum())
            step = -step;
        bar->setValue(bar->value() + step);
        repaintNow(view);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_PanStep)->Arg(0)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ZoomStep(benchmark::State& state)
{
    MapWidget* view = benchView(state.range(0) ? g_bigMap : g_emptyMap);
    QSlider* slider = view->zoomSlider();
    int step = 12;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (slider->value() + step > slider->maximum() || slider->value() + step < 420)
            step = -step;
        slider->setValue(slider->value() + step);
        repaintNow(view);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_ZoomStep)->Arg(0)->Arg(1)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Arg 1: the map of 500 spots; 0: an empty map on a picture of the same size, the cost of
// the picture alone. The picture is decoded afresh: two other maps were shown in between.
void BM_LoadMapWithItems(benchmark::State& state)
{
    MapWidget* view = benchView(g_emptyMap);
    const long long target = state.range(0) ? g_bigMap : g_otherEmptyMap;
    double shownMs = 0;
    double finishMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        goToMapShown(view, g_emptyMap);
        goToMapShown(view, state.range(0) ? g_otherEmptyMap : g_bigMap);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        view->goToSelfMap(target);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        finishMs = std::max(finishMs, waitShown(view));
        shownMs += timer.nsecsElapsed() / 1e6;
    }
    state.counters["goal_ms"] = 100;
    state.counters["shown_ms"] = shownMs / double(state.iterations());
    state.counters["finish_max_ms"] = finishMs;
}
BENCHMARK(BM_LoadMapWithItems)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Back to the map of 500 spots just left, as from a zone to its parent map.
void BM_ReturnToMap(benchmark::State& state)
{
    MapWidget* view = benchView(g_bigMap);
    for (auto _ : state) {
        state.PauseTiming();
        goToMapShown(view, g_emptyMap);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        view->goToSelfMap(g_bigMap);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_ReturnToMap)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AlarmRefresh(benchmark::State& state)
{
    MapWidget* view = benchView(g_bigMap);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        view->OnRefreshAlarm();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_AlarmRefresh)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        if (!SvcTest::ResetStore(SvcTest::Site::Fixture))
            return false;
        g_bigMap = SvcTest::AddEmapMap(500, 4000, 3000);
        g_emptyMap = SvcTest::AddEmapMap(0, 4000, 3000);
        g_otherEmptyMap = SvcTest::AddEmapMap(0, 4000, 3000);
        return g_bigMap > 0 && g_emptyMap > 0 && g_otherEmptyMap > 0;
    });
}
