// The alarm plan wizard over a large site: 2,000 recorders with 32 cameras each (64,000
// channels), a plan of 16 sources with 16 live view, preset and alarm output actions each.
// Opening the wizard for the plan (goal 300 ms); the first show of each of the trigger actions
// step's tabs, which builds its channel tree then (Arg 0 live view, with the step itself, 1
// preset, 2 alarm output); a change of the step's source (goal 100 ms); and one keystroke in a
// tab's channel filter (goal 16 ms). All on the UI thread, each with the worst iteration and
// the calling thread's CPU time ("cpu_ms", and "worst_cpu_ms" inside the worst iteration).
#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_live.h"
#include "common/search_edit.h"
#include "tree/device_panel.h"

#include "bench_site.h"

#include <QTabWidget>

#include <memory>

namespace {

const int kWizardDevices = 2000;
const int kWizardChannels = 32;
const int kWizardSources = 16;
const int kWizardActions = 16;
long long g_planId = -1;

bool seedPlanSite()
{
    if (!SvcTest::SeedLargeSite(kWizardDevices, kWizardChannels))
        return false;
    SvcTest::FlushEvents();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0)
        return false;
    std::list<CPlanTemplateInfo> templates;
    if (svc->TemplateGetAll(templates) != 0 || templates.empty())
        return false;
    CAlarmPlanBean plan;
    plan.name = "Bench";
    plan.templateId = templates.front().templateId;
    for (int s = 0; s < kWizardSources; ++s) {
        CAlarmLinkRule rule;
        rule.src.alarmType = 501;
        rule.src.sourceId = MakeChannelId(s + 1, 0);
        for (int a = 0; a < kWizardActions; ++a) {
            const CHN_ID channel = MakeChannelId(100 + s, a);
            CLinkLiveBean live;
            live.chnId = channel;
            rule.liveList.push_back(live);
            CLinkPresetBean preset;
            preset.chnId = channel;
            rule.presetList.push_back(preset);
            CLinkSwitchBean output;
            output.chnId = channel;
            rule.switchList.push_back(output);
        }
        plan.rules.push_back(rule);
    }
    if (svc->AlarmAddPlan(plan) != 0)
        return false;
    g_planId = plan.id;
    // The client's first reading of the site and its first tree, as after a login, count for
    // no opening.
    DevicePanel().GetModel();
    return g_planId >= 0;
}

void BM_OpenWizard(benchmark::State& state)
{
    RunTimedOpenings(state, [] { return std::make_unique<AlarmConfigDialog>(int(g_planId), nullptr); });
}
BENCHMARK(BM_OpenWizard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each iteration opens a wizard at the trigger actions step's previous tab (not timed), then
// times the first show of the tab given by the argument.
void BM_FirstShowOfActionTab(benchmark::State& state)
{
    const int tab = int(state.range(0));
    std::unique_ptr<AlarmConfigDialog> wizard;
    const auto tabs = [&wizard] { return wizard->actionStep()->findChild<QTabWidget*>(); };
    RunTimedStepsWithCpu(
        state,
        [&](int) {
            if (tab == 0)
                wizard->SetStep(2);
            else
                tabs()->setCurrentIndex(tab);
        },
        [&](int) {
            wizard.reset();
            wizard = std::make_unique<AlarmConfigDialog>(int(g_planId), nullptr);
            wizard->show();
            if (tab > 0) {
                wizard->SetStep(2);
                tabs()->setCurrentIndex(tab - 1);
            }
        });
    wizard.reset();
}
BENCHMARK(BM_FirstShowOfActionTab)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_ChangeSource(benchmark::State& state)
{
    AlarmConfigDialog wizard(int(g_planId), nullptr);
    wizard.show();
    wizard.SetStep(2);
    SettleWidgets();
    AlarmConfigLinkAction* step = wizard.actionStep();
    std::list<CAlarmLinkRule> rules = step->rules();
    std::vector<CAlarmSrcBean> sources;
    for (const CAlarmLinkRule& rule : rules)
        sources.push_back(rule.src);
    size_t next = 1;
    RunTimedStepsWithCpu(state, [&](int) { step->OnSelAlarmSrc(sources[next++ % sources.size()]); });
}
BENCHMARK(BM_ChangeSource)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(16);

void BM_FilterKeystroke(benchmark::State& state)
{
    AlarmConfigDialog wizard(int(g_planId), nullptr);
    wizard.show();
    wizard.SetStep(2);
    SettleShownWindow();
    DevicePanel* panel = wizard.actionStep()->liveTab()->panel();
    RunFilterKeystrokes(state, QStringLiteral("Camera 1"),
                        [panel](const QString& text) { panel->on_Filter(text); });
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(16);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, seedPlanSite);
}
