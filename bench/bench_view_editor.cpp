// The view editor over a large site: 2,000 recorders with 32 cameras each. Opening the editor
// with its channel tree built and shown, and a Batch Add of 64 checked channels into the 64
// panes of the largest layout, on the UI thread; the tree's deferred rebuild that draws the
// bound marks afterwards is given on its own. Each figure also as the calling thread's CPU
// time ("cpu_ms"), which other work on a shared machine disturbs less.
#include "live/view_config_dlg.h"
#include "live/view_config_pane.h"
#include "live/view_config_panel.h"
#include "common/play_select_stream.h"
#include "tree/tree_item.h"
#include "tree/tree_node_type.h"
#include "tree/treemodel.h"

#include "bench_site.h"

#include <QTimer>

#include <memory>

namespace {

const int kDevices = 2000;
const int kChannelsPerDevice = 32;
const int kBatch = 64;

// Runs what the event loop would run next: the dialog's delayed layout and a paint.
void settleEditor()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

ViewConfigPanel* channelTree(ViewConfigDlg& dlg)
{
    return dlg.findChild<ViewConfigPanel*>(QStringLiteral("oChn"));
}

void BM_OpenEditor(benchmark::State& state)
{
    double cpu = 0;
    int nodes = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        ViewConfigDlg dlg(nullptr, nullptr);
        dlg.show();
        settleEditor();
        cpu += ThreadCpuMs() - start;
        state.PauseTiming();
        QList<TreeItem*> all;
        channelTree(dlg)->GetModel()->GetAllItems(nullptr, all);
        nodes = all.size();
        dlg.hide();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpu / state.iterations();
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BatchAdd64(benchmark::State& state)
{
    ViewConfigDlg dlg(nullptr, nullptr);
    dlg.show();
    settleEditor();
    dlg.OnSetLayout(LAYOUT_64);
    QList<qlonglong> channels;
    for (int i = 0; i < kBatch; ++i)
        channels << MakeChannelId(1 + i / kChannelsPerDevice, i % kChannelsPerDevice);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dlg.OnSelPane(dlg.Pane(0));
        channelTree(dlg)->GetModel()->SetCheckedIds(channels, TREE_NODE_VIDEO, true);
        // The stream picker is answered as soon as it shows.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* picker = qobject_cast<PlaySelectStream*>(w))
                    picker->accept();
            }
        });
        state.ResumeTiming();
        const double start = ThreadCpuMs();
        dlg.OnBatchAdd();
        cpu += ThreadCpuMs() - start;
    }
    state.counters["cpu_ms"] = cpu / state.iterations();
    state.counters["bound"] = dlg.Pane(kBatch - 1)->IsBound() ? 1 : 0;
}
BENCHMARK(BM_BatchAdd64)->Unit(benchmark::kMillisecond)->Iterations(5);

// The channel tree's rebuild that draws the bound marks, 500 ms after a batch.
void BM_MarksRebuild(benchmark::State& state)
{
    ViewConfigDlg dlg(nullptr, nullptr);
    dlg.show();
    settleEditor();
    double cpu = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        channelTree(dlg)->OnRefreshTree();
        settleEditor();
        cpu += ThreadCpuMs() - start;
    }
    state.counters["cpu_ms"] = cpu / state.iterations();
}
BENCHMARK(BM_MarksRebuild)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        return SvcTest::SeedLargeSite(kDevices, kChannelsPerDevice);
    });
}
