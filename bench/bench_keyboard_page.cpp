// The network keyboard page over a large site: 2,000 recorders with 32 cameras each, every
// camera in one of 64 device groups, 10,000 of them numbered. Opening the camera picker as the
// page does, with the groups it read ahead while it showed and keeps between openings (goal
// 300 ms for every opening), reloading the camera table (goal 200 ms), and one keystroke of its
// filter (goal 16 ms), on the UI thread; each with the worst iteration and the calling
// thread's CPU time ("cpu_ms", and "worst_cpu_ms" inside the worst iteration).
#include "keyboard/keyboard_camera_cfg.h"
#include "keyboard/keyboard_device_dlg.h"
#include "keyboard/keyboard_group_cache.h"
#include "tree/device_panel.h"

#include "bench_site.h"

#include <QTableView>
#include <QThreadPool>

#include <vector>

namespace {

const int kDevices = 2000;
const int kChannelsPerDevice = 32;
const int kGroups = 64;
const int kNumbered = 10000;

bool seedNumberedSite()
{
    if (!SvcTest::SeedLargeSite(kDevices, kChannelsPerDevice))
        return false;
    COrgBean root;
    root.id = -1;
    root.kind = ORG_PHYSICAL;
    root.name = "Logic Root";
    root.orderNo = 1;
    if (!SvcTest::SetLogicGroup(root, {}))
        return false;
    const int perGroup = kDevices / kGroups + 1;
    for (int g = 0; g < kGroups; ++g) {
        COrgBean group;
        group.id = 100 + g;
        group.parentId = -1;
        group.kind = ORG_LOGIC_GROUP;
        group.name = "Group " + std::to_string(g + 1);
        group.orderNo = g + 1;
        std::vector<long long> cameras;
        for (int d = g * perGroup; d < std::min(kDevices, (g + 1) * perGroup); ++d) {
            for (int c = 0; c < kChannelsPerDevice; ++c)
                cameras.push_back(MakeChannelId(d + 1, c));
        }
        if (!SvcTest::SetLogicGroup(group, cameras))
            return false;
    }
    SvcTest::FlushEvents();
    if (CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0
        || SvcTest::NumberKeyboardCameras(kNumbered) != kNumbered)
        return false;
    // The client's first reading of the site and its first tree, as after a login, count for
    // no opening.
    DevicePanel().GetModel();
    return true;
}

void BM_OpenCameraPicker(benchmark::State& state)
{
    // As the page does while it shows: the groups are read ahead, before the operator asks.
    KeyboardGroupCache groups;
    groups.SetReadAhead(true);
    QThreadPool::globalInstance()->waitForDone();
    RunTimedOpenings(state, [&groups] { return std::make_unique<Keyboard_Device_Dlg>(nullptr, &groups); });
}
BENCHMARK(BM_OpenCameraPicker)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ReloadCameraTable(benchmark::State& state)
{
    KeyboardCameraCfg table(nullptr);
    table.resize(800, 600);
    table.show();
    SettleWidgets();
    RunTimedStepsWithCpu(state, [&table](int) { table.refreshSlot(); });
    state.counters["rows"] = table.findChild<QTableView*>()->model()->rowCount();
}
BENCHMARK(BM_ReloadCameraTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_FilterKeystroke(benchmark::State& state)
{
    KeyboardCameraCfg table(nullptr);
    table.resize(800, 600);
    table.show();
    SettleShownWindow();
    RunFilterKeystrokes(state, QStringLiteral("Camera 12"),
                        [&table](const QString& text) { table.onFilter(text); });
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(18);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, seedNumberedSite);
}
