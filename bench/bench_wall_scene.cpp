// The canvas of a wall of 36 x 36 screens holding 64 one-pane windows: one full paint,
// setScene and a resize, each with the widgets settled after it. Goals: the paint within a
// 60 Hz frame (16 ms), setScene within 50 ms, the resize under 100 ms. Each reports its worst
// iteration with the UI thread's CPU inside it beside the wall time.
#include "bench_site.h"

#include "wall/scene/wall_scene.h"

#include "device_records.h"

#include <QPixmap>

namespace {

CVideoWallInfo benchSceneWall()
{
    CVideoWallInfo wall;
    wall.wallId = 3;
    wall.kind = WALL_KIND_DX;
    wall.decoderId = 8;
    wall.name = "Bench Wall";
    wall.rows = 36;
    wall.columns = 36;
    wall.videoFmt = 20;
    for (long long no = 1; no <= 36 * 36; ++no)
        wall.bindMap[no].chnId = MakeChannelId(31, int(no % 6));
    return wall;
}

// 64 windows of one pane, on an 8 × 8 grid of windows each covering 4 × 4 screens.
CVideoWallScene benchScene()
{
    CVideoWallScene scene;
    scene.wallId = 3;
    const int u = WALL_UNITS_PER_SCREEN;
    for (int i = 0; i < 64; ++i) {
        CVideoWallSceneWndBean w;
        w.wndId = i + 1;
        w.wndNo = i + 1;
        w.layer = 1024 + i;
        w.layout = LAYOUT_1;
        const int r = i / 8, c = i % 8;
        w.area = QRect(QPoint(c * 4 * u, r * 4 * u), QPoint((c + 1) * 4 * u, (r + 1) * 4 * u));
        scene.wnds.push_back(w);
    }
    return scene;
}

CADUCapability benchSceneCap()
{
    CADUCapability cap;
    cap.wndMode = 3;
    cap.wndControl = 1;
    cap.overlap = 1;
    cap.maxPaneNum = 256;
    return cap;
}

std::unique_ptr<WallScene> benchCanvas()
{
    auto canvas = std::make_unique<WallScene>(true, nullptr);
    canvas->resize(1600, 900);
    canvas->show();
    canvas->setWallInfo(benchSceneWall(), benchSceneCap());
    canvas->setScene(benchScene());
    QCoreApplication::processEvents();
    return canvas;
}

void BM_ScenePaint(benchmark::State& state)
{
    auto canvas = benchCanvas();
    QPixmap target(canvas->size());
    RunTimedSteps(state, [&](int) {
        canvas->render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    });
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_ScenePaint)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SetScene(benchmark::State& state)
{
    auto canvas = benchCanvas();
    const CVideoWallScene scene = benchScene();
    RunTimedSteps(state, [&](int) { canvas->setScene(scene); });
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_SetScene)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SceneResize(benchmark::State& state)
{
    auto canvas = benchCanvas();
    RunTimedSteps(state, [&](int i) {
        const bool wide = i % 2 == 0;
        canvas->resize(wide ? 1920 : 1600, wide ? 1080 : 900);
    });
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_SceneResize)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { return SvcTest::ResetStore(SvcTest::Site::Demo); });
}
