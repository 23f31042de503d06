// The device panel over a large site: 2,000 recorders with 32 cameras each (64,000 channel
// nodes), and for the filter and the root check also 500 and 8,000, so that growth shows.
// Building the tree, rebuilding it after a change event, and filtering it keystroke by
// keystroke while it is shown (worst keystroke beside the mean: the first letter, clearing,
// strokes that change many matches; goal under 16 ms at 2,000). Each figure is also given as a ratio ("x_bare") to a bare
// QStandardItemModel of the same shape and names built into a shown QTreeView in the same
// run, so that figures of machines of different speed compare; and by the CPU time of the
// calling thread ("cpu_ms", "cpu_x_bare"), which other work on a shared machine disturbs less.
// The channel queries, the build and the rebuild run as the administrator (argument 0) and as
// an operator (2) whose rights list every other camera; the operator's figures are also given
// over the administrator's of the same run ("x_admin", goal within 1.1).
#include "common/pinyin_manager.h"
#include "common/txt_rc.h"
#include "tree/device_panel.h"
#include "tree/tree_item.h"
#include "tree/tree_node_records.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "bench_site.h"
#include "common_util.h"
#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

namespace {

const int kDevices = 2000;
const int kChannelsPerDevice = 32;
int g_devices = 0; // the size of the site seeded now

class BenchPanel : public DevicePanel
{
public:
    using DevicePanel::ReloadTree;
};

std::unique_ptr<BenchPanel> g_panel;

bool g_benchOperatorAdded = false;

// Seeds the site with this many recorders unless it has them; the panel goes with the old.
void ensureSite(int devices)
{
    if (g_devices == devices)
        return;
    g_panel.reset();
    g_benchOperatorAdded = false;
    if (!SvcTest::SeedLargeSite(devices, kChannelsPerDevice))
        qFatal("cannot seed the site");
    SvcTest::FlushEvents();
    g_devices = devices;
}

const char kBenchAdminPassword[] = "admin123"; // the fixture's administrator
const char kBenchOperator[] = "bench-op";
const char kBenchOperatorPassword[] = "bench-op-1";

// An operator whose camera rights (live, playback, download, PTZ) list every other camera of
// the site, added once a site.
bool addBenchOperator()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> half;
    for (int d = 1; d <= g_devices; ++d) {
        std::list<CChannelBean> channels;
        svc->DevGetChannelList(d, CHN_VIDEO, 0, channels);
        for (const CChannelBean& channel : channels) {
            if (ChannelIndexOf(channel.id) % 2 == 0)
                half.push_back(channel.id);
        }
    }
    CUserBean user;
    user.userName = kBenchOperator;
    user.userLevel = 2;
    CCommonUtil::Encrypt(kBenchOperatorPassword, user.password);
    for (int right : {100, 101, 201, 202}) {
        CUserPermissionParam param;
        param.permissionId = CCommonUtil::ConvertPermToNormal(right, 0);
        param.resourceIds = half;
        user.resourceRights[param.permissionId] = param;
    }
    return svc->UserAddElement(user) == 0;
}

// Logs in as the administrator (level 0) or as the bench operator (level 2).
void logInAs(int level)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionLogin("127.0.0.1", 9000, "admin", kBenchAdminPassword) != 0)
        qFatal("cannot log in as the administrator");
    if (level == 0)
        return;
    if (!g_benchOperatorAdded && !addBenchOperator())
        qFatal("cannot add the bench operator");
    g_benchOperatorAdded = true;
    if (svc->SessionLogin("127.0.0.1", 9000, kBenchOperator, kBenchOperatorPassword) != 0)
        qFatal("cannot log in as the bench operator");
}

// The administrator's mean of a benchmark in this run, for the operator's ratio.
std::map<std::string, double>& adminMeans()
{
    static std::map<std::string, double> means;
    return means;
}

void reportAgainstAdmin(benchmark::State& state, const char* name, double meanMs)
{
    if (state.range(0) == 0) {
        adminMeans()[name] = meanMs;
        return;
    }
    const auto admin = adminMeans().find(name);
    if (admin != adminMeans().end() && admin->second > 0)
        state.counters["x_admin"] = meanMs / admin->second;
}

// One panel for all benchmarks, shown as an operator sees it.
BenchPanel* panel()
{
    if (!g_panel) {
        g_panel.reset(new BenchPanel);
        g_panel->resize(320, 900);
        g_panel->show();
        // The show builds the tree: that build belongs to no measurement.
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
        const qint64 ns = m_timer.nsecsElapsed();
        const double cpu = threadCpuMs() - m_cpuStart;
        m_total += ns;
        m_cpuTotal += cpu;
        ++m_runs;
        if (ns / 1e6 >= m_worstMs) {
            m_worstMs = ns / 1e6;
            m_worstCpuMs = cpu;
        }
    }
    double MeanMs() const { return m_runs ? m_total / 1e6 / m_runs : 0.0; }
    double MeanCpuMs() const { return m_runs ? m_cpuTotal / m_runs : 0.0; }
    // The slowest run, and the CPU inside it.
    double WorstMs() const { return m_worstMs; }
    double WorstCpuMs() const { return m_worstCpuMs; }

private:
    QElapsedTimer m_timer;
    qint64 m_total = 0;
    double m_cpuStart = 0;
    double m_cpuTotal = 0;
    int m_runs = 0;
    double m_worstMs = 0;
    double m_worstCpuMs = 0;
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
    static std::map<int, BareFigures> bySize;
    BareFigures& median = bySize[g_devices];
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

// The library's share of a rebuild after a change of the site: ten channel lists per device,
// after device states changed (the changes themselves timed apart; goals: the queries within
// 50 ms, a change within 1 ms). The process's first change prepares its statements and is
// reported on its own; the worst is over the changes after it.
void BM_ChannelQueries(benchmark::State& state)
{
    ensureSite(kDevices);
    logInAs(int(state.range(0)));
    CServiceManager* svc = CServiceManager::GetInstance();
    BenchStopwatch watch;
    double changeWorst = 0;
    double changeTotal = 0;
    double changeCpuWorst = 0;
    double changeCpuTotal = 0;
    int changes = 0;
    static int device = 0;
    // One change, timed by wall and by the calling thread's CPU: on a loaded machine the
    // wall time is mostly waiting.
    const auto change = [&](double& ms, double& cpuMs) {
        device = device % kDevices + 1;
        QElapsedTimer wall;
        const double cpuStart = threadCpuMs();
        wall.start();
        SvcTest::SetDeviceState(device, device % 2 ? 2005 : 0);
        ms = wall.nsecsElapsed() / 1e6;
        cpuMs = threadCpuMs() - cpuStart;
    };
    static double firstMs = -1;
    static double firstCpuMs = -1;
    if (firstMs < 0)
        change(firstMs, firstCpuMs);
    const int kChangesPerQuery = 8;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kChangesPerQuery; ++i) {
            double ms = 0;
            double cpuMs = 0;
            change(ms, cpuMs);
            changeWorst = std::max(changeWorst, ms);
            changeCpuWorst = std::max(changeCpuWorst, cpuMs);
            changeTotal += ms;
            changeCpuTotal += cpuMs;
            ++changes;
        }
        state.ResumeTiming();
        watch.Start();
        for (int d = 1; d <= kDevices; ++d) {
            for (int type = 0; type < 10; ++type) {
                std::list<CChannelBean> channels;
                svc->DevGetChannelList(d, tagChannelType(type), 0, channels);
            }
        }
        watch.Stop();
    }
    SvcTest::FlushEvents();
    reportRatio(state, watch);
    state.counters["worst_ms"] = watch.WorstMs();
    state.counters["worst_cpu_ms"] = watch.WorstCpuMs();
    state.counters["change_ms"] = changes ? changeTotal / changes : 0;
    state.counters["change_worst_ms"] = changeWorst;
    state.counters["change_cpu_ms"] = changes ? changeCpuTotal / changes : 0;
    state.counters["change_worst_cpu_ms"] = changeCpuWorst;
    state.counters["first_change_cpu_ms"] = firstCpuMs;
    reportAgainstAdmin(state, "queries", watch.MeanMs());
    CServiceManager::GetInstance()->SessionLogout();
}
BENCHMARK(BM_ChannelQueries)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The yardstick itself.
void BM_BareModelBuild(benchmark::State& state)
{
    ensureSite(kDevices);
    for (auto _ : state)
        state.SetIterationTime(bareBuild().ms / 1e3);
    state.counters["ms"] = bareBuild().ms;
    state.counters["cpu_ms"] = bareBuild().cpuMs;
}
BENCHMARK(BM_BareModelBuild)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The first build, when a page creates its panel: the pinyin of every name is new.
void BM_FirstBuild(benchmark::State& state)
{
    ensureSite(kDevices);
    BenchStopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        g_panel.reset();
        PinyinManager::GetInstance()->ClearCache();
        state.ResumeTiming();
        watch.Start();
        g_panel.reset(new BenchPanel);
        g_panel->GetModel(); // built as it is first read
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
    ensureSite(kDevices);
    logInAs(int(state.range(0)));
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
    reportAgainstAdmin(state, "build", watch.MeanMs());
    CServiceManager::GetInstance()->SessionLogout();
}
BENCHMARK(BM_BuildTree)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The rebuild a change event causes: state kept, with devices opened and cameras checked.
void BM_RebuildAfterEvent(benchmark::State& state)
{
    ensureSite(kDevices);
    logInAs(int(state.range(0)));
    BenchPanel* p = panel();
    p->ReloadTree(true);
    settle();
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
    model->UncheckAll();
    reportAgainstAdmin(state, "rebuild", watch.MeanMs());
    CServiceManager::GetInstance()->SessionLogout();
}
BENCHMARK(BM_RebuildAfterEvent)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keystrokes as an operator types: a keyword typed and taken back letter by letter (its
// first letter, and the empty keyword at the end, among them), then a letter that matches
// nearly everything, and clearing it.
QStringList filterStrokes()
{
    QStringList strokes;
    for (const QString& keyword : {QStringLiteral("nvr-1234 gate"), QStringLiteral("parking")}) {
        for (int i = 1; i <= keyword.size(); ++i)
            strokes << keyword.left(i);
        for (int i = keyword.size() - 1; i >= 0; --i)
            strokes << keyword.left(i);
    }
    strokes << QStringLiteral("a") << QString() << QStringLiteral("g") << QString();
    return strokes;
}

struct StrokeFigures
{
    double meanMs = 0;
    double worstMs = 0;
    double worstCpuMs = 0;
    double worstModelCpuMs = 0; // of the model's part alone, before the view lays out
    QString worstStroke;
    QString worstCpuStroke;
};

// Times each stroke with the widgets settled, after one untimed round that warms the caches.
StrokeFigures timeStrokes(const std::function<void(const QString&)>& filter)
{
    const QStringList strokes = filterStrokes();
    for (const QString& stroke : strokes)
        filter(stroke);
    settle();
    StrokeFigures figures;
    double total = 0;
    for (const QString& stroke : strokes) {
        const double cpuStart = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        filter(stroke);
        figures.worstModelCpuMs = std::max(figures.worstModelCpuMs, threadCpuMs() - cpuStart);
        settle();
        const double ms = timer.nsecsElapsed() / 1e6;
        const double cpuMs = threadCpuMs() - cpuStart;
        total += ms;
        if (ms > figures.worstMs) {
            figures.worstMs = ms;
            figures.worstStroke = stroke;
        }
        if (cpuMs > figures.worstCpuMs) {
            figures.worstCpuMs = cpuMs;
            figures.worstCpuStroke = stroke;
        }
        if (qEnvironmentVariableIsSet("OMNILO_BENCH_STROKES"))
            qInfo("stroke \"%s\": %.1f ms CPU", qPrintable(stroke), cpuMs);
    }
    figures.meanMs = total / strokes.size();
    return figures;
}

// The yardstick of a keystroke: the same names in a plain model behind Qt's own recursive
// filter proxy, in a shown view.
StrokeFigures bareFilter()
{
    const BareNode names = siteNames();
    QStandardItemModel model;
    QHash<QString, QIcon> icons;
    for (const BareNode& top : names.children)
        appendBare(model.invisibleRootItem(), top, icons);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTreeView view;
    view.resize(320, 900);
    view.setModel(&proxy);
    view.show();
    view.expand(proxy.index(0, 0));
    settle();
    return timeStrokes([&proxy](const QString& k) { proxy.setFilterFixedString(k); });
}

// The panel's filter at 500, 2,000 and 8,000 recorders: mean and worst keystroke, and the
// worst over the bare proxy's worst in the same run.
void BM_FilterKeystroke(benchmark::State& state)
{
    ensureSite(int(state.range(0)));
    const StrokeFigures bare = bareFilter();
    BenchPanel* p = panel();
    p->ResetTree();
    settle();
    StrokeFigures figures;
    for (auto _ : state) {
        figures = timeStrokes([p](const QString& k) { p->on_Filter(k); });
        state.SetIterationTime(figures.meanMs / 1e3);
    }
    p->on_Filter(QString());
    settle();
    state.counters["mean_ms"] = figures.meanMs;
    state.counters["worst_ms"] = figures.worstMs;
    state.counters["worst_cpu_ms"] = figures.worstCpuMs;
    state.counters["worst_model_cpu_ms"] = figures.worstModelCpuMs;
    state.counters["bare_mean_ms"] = bare.meanMs;
    state.counters["bare_worst_cpu_ms"] = bare.worstCpuMs;
    state.counters["bare_worst_ms"] = bare.worstMs;
    state.counters["worst_x_bare"] = bare.worstMs > 0 ? figures.worstMs / bare.worstMs : 0;
    state.SetLabel(QStringLiteral("worst \"%1\", of CPU \"%2\", bare worst \"%3\"")
                       .arg(figures.worstStroke, figures.worstCpuStroke, bare.worstStroke)
                       .toStdString());
}
BENCHMARK(BM_FilterKeystroke)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

// One click on the check box of the root: 66,000 nodes join the checked set.
void BM_CheckRoot(benchmark::State& state)
{
    ensureSite(int(state.range(0)));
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
    state.counters["nodes"] = nodeCount();
    p->SetTreeMode(false, false, false, false);
}
BENCHMARK(BM_CheckRoot)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv, [] { ensureSite(kDevices); return true; },
        [] { g_panel.reset(); });
}
