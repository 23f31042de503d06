// The device panel over a large site: 2,000 recorders with 32 cameras each (64,000 channel
// nodes). Building the tree, rebuilding it after a change event, and filtering it keystroke
// by keystroke while it is shown.
#include "common/pinyin_manager.h"
#include "tree/device_panel.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kDevices = 2000;
const int kChannelsPerDevice = 32;

class BenchPanel : public DevicePanel
{
public:
    using DevicePanel::ReloadTree;
};

std::unique_ptr<BenchPanel> g_panel;

// One panel for all benchmarks, shown as an operator sees it.
BenchPanel* panel()
{
    if (!g_panel) {
        g_panel.reset(new BenchPanel);
        g_panel->resize(320, 900);
        g_panel->show();
        QApplication::processEvents();
    }
    return g_panel.get();
}

// Runs what the event loop would run next: the view's delayed layout and a paint.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

int nodeCount()
{
    QList<TreeItem*> all;
    panel()->GetModel()->GetAllItems(nullptr, all);
    return all.size();
}

// The library's share of a rebuild: ten channel lists per device.
void BM_ChannelQueries(benchmark::State& state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (auto _ : state) {
        for (int device = 1; device <= kDevices; ++device) {
            for (int type = 0; type < 10; ++type) {
                std::list<CChannelBean> channels;
                svc->DevGetChannelList(device, tagChannelType(type), 0, channels);
            }
        }
    }
}
BENCHMARK(BM_ChannelQueries)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first build, when a page creates its panel: the pinyin of every name is new.
void BM_FirstBuild(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_panel.reset();
        PinyinManager::GetInstance()->ClearCache();
        state.ResumeTiming();
        g_panel.reset(new BenchPanel);
    }
    state.counters["nodes"] = nodeCount();
    g_panel.reset();
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

// A build from scratch (a reset of the tree).
void BM_BuildTree(benchmark::State& state)
{
    panel();
    for (auto _ : state) {
        panel()->ReloadTree(true);
        settle();
    }
    state.counters["nodes"] = nodeCount();
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rebuild a change event causes: state kept, with devices opened and cameras checked.
void BM_RebuildAfterEvent(benchmark::State& state)
{
    BenchPanel* p = panel();
    p->SetTreeMode(true, true, false, false);
    TreeModel* model = p->GetModel();
    TreeViewEx* view = p->GetTreeView();
    const QModelIndex root = model->index(0, 0);
    for (int org = 0; org < 4; ++org) {
        const QModelIndex orgIndex = model->index(org, 0, root);
        view->expand(orgIndex);
        view->expand(model->index(0, 0, orgIndex));
        model->setData(model->index(1, 0, orgIndex), Qt::Checked, Qt::CheckStateRole);
    }
    settle();
    for (auto _ : state) {
        p->ReloadTree(false);
        settle();
    }
    QList<qlonglong> checked;
    model->GetCheckedIds(checked, TREE_NODE_VIDEO, true, true);
    state.counters["checked"] = checked.size();
    p->SetTreeMode(false, true, false, false);
}
BENCHMARK(BM_RebuildAfterEvent)->Unit(benchmark::kMillisecond)->Iterations(3);

// An operator types a keyword and takes it back, one keystroke at a time.
void BM_FilterKeystroke(benchmark::State& state)
{
    const QString keyword = state.range(0) == 0 ? QStringLiteral("nvr-1234 gate")
                                                : QStringLiteral("parking");
    QStringList strokes;
    for (int i = 1; i <= keyword.size(); ++i)
        strokes << keyword.left(i);
    for (int i = keyword.size() - 1; i >= 0; --i)
        strokes << keyword.left(i);
    BenchPanel* p = panel();
    p->ResetTree();
    settle();
    int stroke = 0;
    for (auto _ : state) {
        p->on_Filter(strokes.at(stroke++ % strokes.size()));
        settle();
    }
    p->on_Filter(QString());
    settle();
    state.SetLabel(keyword.toStdString());
}
BENCHMARK(BM_FilterKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(52);

// One click on the check box of the root: 66,000 nodes join the checked set.
void BM_CheckRoot(benchmark::State& state)
{
    BenchPanel* p = panel();
    p->SetTreeMode(true, false, false, false);
    TreeModel* model = p->GetModel();
    for (auto _ : state) {
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        settle();
        state.PauseTiming();
        model->UncheckAll();
        settle();
        state.ResumeTiming();
    }
    p->SetTreeMode(false, false, false, false);
}
BENCHMARK(BM_CheckRoot)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!SvcTest::SeedLargeSite(kDevices, kChannelsPerDevice))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_panel.reset();
    CServiceManager::DelInstance();
    return 0;
}
