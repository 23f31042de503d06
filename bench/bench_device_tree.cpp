// The device panel over a large site: 2,000 recorders with 32 cameras each (64,000 channel
// nodes). Building the tree, rebuilding it after a change event, and filtering it keystroke
// by keystroke while it is shown. Each figure is also given as a ratio ("x_bare") to a bare
// QStandardItemModel of the same shape and names built into a shown QTreeView in the same
// run, so that figures of machines of different speed compare; and by the CPU time of the
// calling thread ("cpu_ms", "cpu_x_bare"), which other work on a shared machine disturbs less.
#include "common/pinyin_manager.h"
#include "common/txt_rc.h"
#include "tree/device_panel.h"
#include "tree/tree_item.h"
#include "tree/tree_node_records.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "bench_site.h"
#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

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
        // A panel rebuilds itself 10 ms after it is shown: that rebuild belongs to no
        // measurement, so it runs here.
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < 100)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return g_panel.get();
}

// Runs what the event loop would run next: the view's delayed layout and a paint.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall and CPU time of the timed part of each iteration, for the ratios to the bare model.
class BenchStopwatch
{
public:
    void Start()
    {
        m_cpuStart = threadCpuMs();
        m_timer.start();
    }
    void Stop()
    {
        m_total += m_timer.nsecsElapsed();
        m_cpuTotal += threadCpuMs() - m_cpuStart;
        ++m_runs;
    }
    double MeanMs() const { return m_runs ? m_total / 1e6 / m_runs : 0.0; }
    double MeanCpuMs() const { return m_runs ? m_cpuTotal / m_runs : 0.0; }

private:
    QElapsedTimer m_timer;
    qint64 m_total = 0;
    double m_cpuStart = 0;
    double m_cpuTotal = 0;
    int m_runs = 0;
};

// The site's names and icons as the panel shows them, read once: organisations, devices,
// cameras.
struct BareNode
{
    QString name;
    QString icon;
    std::vector<BareNode> children;
};

const QString kOrgIcon = QStringLiteral(":/pic/widget/org_normal.png");

BareNode siteNames()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<COrgBean> tops;
    svc->OrgGetOrgList(0, tops);
    BareNode root;
    for (const COrgBean& top : tops) {
        BareNode topNode{QString::fromStdString(top.name), kOrgIcon, {}};
        std::list<COrgBean> orgs;
        svc->OrgGetOrgList(top.id, orgs);
        for (const COrgBean& org : orgs) {
            BareNode orgNode{QString::fromStdString(org.name), kOrgIcon, {}};
            std::list<CDeviceBean> devices;
            svc->OrgGetDevList(org.id, devices);
            for (const CDeviceBean& device : devices) {
                BareNode deviceNode{
                    QString::fromStdString(device.name), TreeNodeRecords::DeviceIcon(device), {}};
                std::list<CChannelBean> channels;
                svc->DevGetChannelList(device.id, CHN_VIDEO, 0, channels);
                for (const CChannelBean& channel : channels)
                    deviceNode.children.push_back({QString::fromStdString(channel.name),
                                                   TxtRc::GetChannelIcon(channel, false),
                                                   {}});
                orgNode.children.push_back(std::move(deviceNode));
            }
            topNode.children.push_back(std::move(orgNode));
        }
        root.children.push_back(std::move(topNode));
    }
    return root;
}

// Row by row, each node in the model before its children, as a plain model is filled; one
// icon a picture, shared.
void appendBare(QStandardItem* parent, const BareNode& node, QHash<QString, QIcon>& icons)
{
    auto icon = icons.find(node.icon);
    if (icon == icons.end())
        icon = icons.insert(node.icon, QIcon(node.icon));
    auto* item = new QStandardItem(icon.value(), node.name);
    parent->appendRow(item);
    for (const BareNode& child : node.children)
        appendBare(item, child, icons);
}

struct BareFigures
{
    double ms = 0;
    double cpuMs = 0;
};

// The yardstick: the same names and icons into a plain model that a shown view shows, the
// top level expanded, the view laid out and painted. The medians of five builds.
const BareFigures& bareBuild()
{
    static BareFigures median;
    if (median.ms > 0)
        return median;
    const BareNode names = siteNames();
    QTreeView view;
    view.resize(320, 900);
    view.show();
    QApplication::processEvents();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int run = 0; run < 5; ++run) {
        const double cpuStart = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        auto* model = new QStandardItemModel;
        view.setModel(model);
        QHash<QString, QIcon> icons;
        for (const BareNode& top : names.children)
            appendBare(model->invisibleRootItem(), top, icons);
        view.expand(model->index(0, 0));
        QApplication::processEvents();
        QApplication::processEvents();
        times.push_back(timer.nsecsElapsed() / 1e6);
        cpuTimes.push_back(threadCpuMs() - cpuStart);
        view.setModel(nullptr);
        delete model;
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    median.ms = times.at(times.size() / 2);
    median.cpuMs = cpuTimes.at(cpuTimes.size() / 2);
    return median;
}

void reportRatio(benchmark::State& state, const BenchStopwatch& watch)
{
    state.counters["ms"] = watch.MeanMs();
    state.counters["x_bare"] = watch.MeanMs() / bareBuild().ms;
    state.counters["cpu_ms"] = watch.MeanCpuMs();
    state.counters["cpu_x_bare"] = watch.MeanCpuMs() / bareBuild().cpuMs;
}

int nodeCount()
{
    QList<TreeItem*> all;
    panel()->GetModel()->GetAllItems(nullptr, all);
    return all.size();
}

// The library's share of a rebuild after a change of the site: ten channel lists per device.
void BM_ChannelQueries(benchmark::State& state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    BenchStopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        SvcTest::SetDeviceState(1, 0); // what the library read before is stale now
        state.ResumeTiming();
        watch.Start();
        for (int device = 1; device <= kDevices; ++device) {
            for (int type = 0; type < 10; ++type) {
                std::list<CChannelBean> channels;
                svc->DevGetChannelList(device, tagChannelType(type), 0, channels);
            }
        }
        watch.Stop();
    }
    reportRatio(state, watch);
}
BENCHMARK(BM_ChannelQueries)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick itself.
void BM_BareModelBuild(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(bareBuild().ms / 1e3);
    state.counters["ms"] = bareBuild().ms;
    state.counters["cpu_ms"] = bareBuild().cpuMs;
}
BENCHMARK(BM_BareModelBuild)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The first build, when a page creates its panel: the pinyin of every name is new.
void BM_FirstBuild(benchmark::State& state)
{
    BenchStopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        g_panel.reset();
        PinyinManager::GetInstance()->ClearCache();
        state.ResumeTiming();
        watch.Start();
        g_panel.reset(new BenchPanel);
        watch.Stop();
    }
    reportRatio(state, watch);
    state.counters["nodes"] = nodeCount();
    g_panel.reset();
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

// A build from scratch (a reset of the tree).
void BM_BuildTree(benchmark::State& state)
{
    panel();
    BenchStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        panel()->ReloadTree(true);
        settle();
        watch.Stop();
    }
    reportRatio(state, watch);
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
    BenchStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        p->ReloadTree(false);
        settle();
        watch.Stop();
    }
    reportRatio(state, watch);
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
    BenchStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        p->on_Filter(strokes.at(stroke++ % strokes.size()));
        settle();
        watch.Stop();
    }
    reportRatio(state, watch);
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
    BenchStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        settle();
        watch.Stop();
        state.PauseTiming();
        model->UncheckAll();
        settle();
        state.ResumeTiming();
    }
    reportRatio(state, watch);
    p->SetTreeMode(false, false, false, false);
}
BENCHMARK(BM_CheckRoot)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv, [] { return SvcTest::SeedLargeSite(kDevices, kChannelsPerDevice); },
        [] { g_panel.reset(); });
}
