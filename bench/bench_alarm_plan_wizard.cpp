// The alarm plan wizard over a large site: 2,000 recorders with 32 cameras each, a plan of
// 16 sources with 16 live view, preset and alarm output actions each. Opening the wizard for
// the plan (three channel trees), a change of the trigger actions step's source, and one
// keystroke in a tab's channel filter, on the UI thread; each also as the calling thread's
// CPU time ("cpu_ms"). Goals: 1 s, 100 ms and 16 ms.
#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_live.h"
#include "common/search_edit.h"
#include "tree/device_panel.h"

#include "bench_site.h"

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
    return g_planId >= 0;
}

void BM_OpenWizard(benchmark::State& state)
{
    double cpu = 0;
    RunTimedSteps(state, [&cpu](int) {
        const double start = ThreadCpuMs();
        AlarmConfigDialog wizard(int(g_planId), nullptr);
        wizard.show();
        SettleWidgets();
        cpu += ThreadCpuMs() - start;
    });
    state.counters["cpu_ms"] = cpu / state.iterations();
}
BENCHMARK(BM_OpenWizard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
    double cpu = 0;
    RunTimedSteps(state, [&](int) {
        const double start = ThreadCpuMs();
        step->OnSelAlarmSrc(sources[next++ % sources.size()]);
        SettleWidgets();
        cpu += ThreadCpuMs() - start;
    });
    state.counters["cpu_ms"] = cpu / state.iterations();
}
BENCHMARK(BM_ChangeSource)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(16);

void BM_FilterKeystroke(benchmark::State& state)
{
    AlarmConfigDialog wizard(int(g_planId), nullptr);
    wizard.show();
    wizard.SetStep(2);
    SettleWidgets();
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
