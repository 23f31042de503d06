// The group import dialog over a large site: 2,000 recorders with 32 cameras each. Opening
// the dialog (both trees read and built, the dialog shown) and filtering its encoder tree
// keystroke by keystroke. Goals: open within 500 ms, a keystroke within 16 ms. Importing
// 100,000 rows within 5 s, with no UI turn over 100 ms.
#include "common/pinyin_manager.h"
#include "devices/group_import.h"
#include "tree/treemodel.h"

#include "bench_site.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace {

const int kImportDevices = 2000;
const int kImportChannelsPerDevice = 32;

void settleImport()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

std::unique_ptr<GroupImport> openImport()
{
    std::unique_ptr<GroupImport> dialog(new GroupImport(nullptr));
    dialog->SelectGroup(1);
    dialog->show();
    settleImport();
    return dialog;
}

// Opened, with the encoder tree grown whole, as the operator finds it once he starts typing.
std::unique_ptr<GroupImport> openImportBuilt()
{
    std::unique_ptr<GroupImport> dialog = openImport();
    RunUntilDone([] {}, [&dialog] { return !dialog->buildingEncoderTree(); });
    return dialog;
}

// The first opening: the pinyin of every name is new. The library has read the site
// already, as it has for the main window's trees by the time the operator opens the dialog.
// The encoder tree grows a slice a turn after the dialog shows: the time until it is whole
// ("built_ms", the worst) and the longest turn of the UI thread meanwhile, with its CPU.
void BM_OpenImportFirst(benchmark::State& state)
{
    double worstMs = 0;
    double worstCpuMs = 0;
    double worstBuiltMs = 0;
    LongestTurn buildTurn;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer read;
        read.start();
        std::map<long long, std::list<CCameraInfo>> site;
        CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(site);
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(site.begin()->first, device);
        state.counters["site_read_ms"] = read.nsecsElapsed() / 1e6;
        PinyinManager::GetInstance()->ClearCache();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ThreadCpuMs();
        std::unique_ptr<GroupImport> dialog = openImport();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > worstMs) {
            worstMs = ms;
            worstCpuMs = ThreadCpuMs() - cpu0;
        }
        state.PauseTiming();
        const LongestTurn turn =
            RunUntilDone([] {}, [&dialog] { return !dialog->buildingEncoderTree(); });
        worstBuiltMs = std::max(worstBuiltMs, timer.nsecsElapsed() / 1e6);
        if (turn.wallMs > buildTurn.wallMs)
            buildTurn = turn;
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_cpu_ms"] = worstCpuMs;
    state.counters["goal_ms"] = 500;
    state.counters["built_ms"] = worstBuiltMs;
    buildTurn.Report(state, "build_longest_turn");
}
BENCHMARK(BM_OpenImportFirst)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenImport(benchmark::State& state)
{
    RunTimedSteps(state, [](int) { openImport().reset(); });
}
BENCHMARK(BM_OpenImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// An operator types a keyword into the encoder filter and takes it back.
void BM_ImportFilterKeystroke(benchmark::State& state)
{
    const QString keyword = QStringLiteral("nvr-1234 gate");
    QStringList strokes;
    for (int i = 1; i <= keyword.size(); ++i)
        strokes << keyword.left(i);
    for (int i = keyword.size() - 1; i >= 0; --i)
        strokes << keyword.left(i);
    std::unique_ptr<GroupImport> dialog = openImportBuilt();
    int stroke = 0;
    for (auto _ : state) {
        dialog->onFilterEnc(strokes.at(stroke++ % strokes.size()));
        settleImport();
    }
}
BENCHMARK(BM_ImportFilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(26);

// 100,000 rows into one group (every camera of the site, then again from the start): goal
// within 5 s.
void BM_ImportRows(benchmark::State& state)
{
    std::map<long long, std::list<CCameraInfo>> devices;
    CServiceManager::GetInstance()->DevGetAllDevAndCameraMap(devices);
    std::list<CCameraInfo> all;
    for (const auto& device : devices)
        all.insert(all.end(), device.second.begin(), device.second.end());
    std::list<CCameraInfo> rows;
    while (rows.size() < 100000 && !all.empty())
        for (auto it = all.begin(); it != all.end() && rows.size() < 100000; ++it)
            rows.push_back(*it);
    for (auto _ : state) {
        std::list<CCameraInfo> cameras = rows;
        if (CServiceManager::GetInstance()->GroupImportCamera(1, cameras) != 0)
            state.SkipWithError("import failed");
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_ImportRows)->Unit(benchmark::kMillisecond)->Iterations(1);

// "Import All" from the dialog, after the rows above: the UI thread keeps turning while the
// store works and the group tree is read, and then builds the tree of the group's cameras;
// goal no turn longer than 100 ms.
void BM_ImportAllStall(benchmark::State& state)
{
    std::unique_ptr<GroupImport> dialog = openImportBuilt();
    LongestTurn longest;
    for (auto _ : state)
        longest = RunUntilDone([&] { dialog->on_btnImportAll_clicked(); },
                               [&] { return !dialog->importing(); });
    longest.Report(state, "longest_turn");
    const TreeItem* group = dialog->groupModel()->ItemOf(dialog->groupModel()->index(0, 0));
    state.counters["group_cameras"] = group ? double(group->childCount()) : 0;
}
BENCHMARK(BM_ImportAllStall)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!SvcTest::SeedLargeSite(kImportDevices, kImportChannelsPerDevice))
        return 1;
    // The default group holds the first recorders' cameras.
    COrgBean root;
    root.id = -1;
    root.name = "Logic Root";
    COrgBean group;
    group.id = 1;
    group.parentId = -1;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "default";
    std::vector<long long> members;
    for (int d = 1; d <= 8; ++d)
        for (int i = 0; i < kImportChannelsPerDevice; ++i)
            members.push_back(MakeChannelId(d, i));
    if (!SvcTest::SetLogicGroup(root, {}) || !SvcTest::SetLogicGroup(group, members))
        return 1;
    // Importing into a group checks the user's rights.
    if (CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}
