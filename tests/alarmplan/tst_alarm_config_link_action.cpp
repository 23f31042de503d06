// The wizard's trigger actions step: one source's actions at a time in its tabs, the rules
// kept in line with the sources, and the other sources' counts.
#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_live.h"
#include "alarmplan/alarm_config_link_preset.h"
#include "alarmplan/alarm_config_link_switch.h"
#include "alarmplan/alarm_config_link_wall.h"
#include "alarmplan/alarm_config_src_list.h"
#include "test_support.h"
#include "test_main.h"
#include "wizard_helpers.h"

#include "../tree/panel_probe.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_link_action {

namespace {

// Both Lives and Cameras build their channels through this function, so a table's row ids can be
// compared directly with a Cameras range.
CHN_ID Camera(int i)
{
    return MakeChannelId(3, i); // "北京 NVR": 64 cameras
}

// Every source gets the same alarm type, so two sources compare unequal only through sourceId.
CAlarmSrcBean Source(long long id)
{
    CAlarmSrcBean src;
    src.alarmType = 501;
    src.sourceId = id;
    return src;
}

CLinkLiveBean Live(CHN_ID channel, int playTime)
{
    CLinkLiveBean live;
    live.chnId = channel;
    live.playTime = playTime;
    return live;
}

// The rule carries live view actions only; its other action lists keep the bean's defaults.
CAlarmLinkRule Rule(long long ruleId, long long source, std::list<CLinkLiveBean> live)
{
    CAlarmLinkRule rule;
    rule.ruleId = ruleId;
    rule.src = Source(source);
    rule.liveList = std::move(live);
    return rule;
}

// Consecutive cameras, each with one play time: for example, Lives(2, 3) gives cameras 2, 3 and 4
// at 30.
std::list<CLinkLiveBean> Lives(int from, int count, int playTime = 30)
{
    std::list<CLinkLiveBean> out;
    for (int i = from; i < from + count; ++i)
        out.push_back(Live(Camera(i), playTime));
    return out;
}

QList<CHN_ID> Cameras(int from, int count)
{
    QList<CHN_ID> out;
    for (int i = from; i < from + count; ++i)
        out << Camera(i);
    return out;
}

// A row whose channel RowChannel cannot read is listed as -1, so a broken row makes the comparison
// fail instead of being skipped.
QList<CHN_ID> RowIds(AlarmConfigLinkTab& tab)
{
    QList<CHN_ID> out;
    for (int row = 0; row < tab.table()->rowCount(); ++row) {
        CHN_ID id = 0;
        out << (tab.RowChannel(row, id) ? id : -1);
    }
    return out;
}

// The row's tick box is the cell widget in column 0; qobject_cast gives null if that cell holds
// anything else.
QCheckBox* RowBox(AlarmConfigLinkTab& tab, int row)
{
    return qobject_cast<QCheckBox*>(tab.table()->cellWidget(row, 0));
}

} // namespace

class TstAlarmConfigLinkAction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void switchingSourcesSavesAndShows();
    void sourcesBringTheRulesInLine();
    void othersAreCounted();
    void rulesComeBackAsGiven();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

// Each test starts on a fresh site with a login that must return 0; the probe collects the
// messages shown during the test.
void TstAlarmConfigLinkAction::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

// Dropping the probe leaves the next test to start with an empty one.
void TstAlarmConfigLinkAction::cleanup()
{
    m_messages.reset();
}

// Rules: source 101 has cameras 0 and 1, source 102 has cameras 2 to 4, and source 103 has camera
// 5; the first rule's source is shown first.
void TstAlarmConfigLinkAction::switchingSourcesSavesAndShows()
{
    std::list<CAlarmLinkRule> rules{Rule(1, 101, Lives(0, 2)), Rule(2, 102, Lives(2, 3)),
                                    Rule(3, 103, Lives(5, 1))};
    AlarmConfigLinkAction step(nullptr);
    step.SetLinkRules(rules);
    QVERIFY(step.currentSource() == Source(101));
    QCOMPARE(RowIds(*step.liveTab()), Cameras(0, 2));

    // An edit of the first source's tab goes into its rule when the second is chosen.
    RowBox(*step.liveTab(), 0)->setChecked(true);
    // Deleting row 0 leaves only camera 1 on screen; rules() changes only when another source is
    // chosen.
    step.liveTab()->on_btnDel_clicked();
    CAlarmSrcBean second = Source(102);
    step.OnSelAlarmSrc(second);
    QCOMPARE(RowIds(*step.liveTab()), Cameras(2, 3));
    QCOMPARE(step.rules().front().liveList.size(), size_t(1));

    // The same source again changes nothing, unsaved edits included.
    RowBox(*step.liveTab(), 0)->setChecked(true);
    step.liveTab()->on_btnDel_clicked();
    // Re-selecting the shown source keeps the table as it is, so cameras 3 and 4 remain without
    // camera 2, and nothing is reloaded.
    step.OnSelAlarmSrc(second);
    QCOMPARE(RowIds(*step.liveTab()), Cameras(3, 2));

    CAlarmSrcBean third = Source(103);
    step.OnSelAlarmSrc(third);
    QCOMPARE(RowIds(*step.liveTab()), Cameras(5, 1));
    CAlarmSrcBean first = Source(101);
    step.OnSelAlarmSrc(first);
    QCOMPARE(RowIds(*step.liveTab()), Cameras(1, 1));
    step.OnSelAlarmSrc(second);
    QCOMPARE(RowIds(*step.liveTab()), Cameras(3, 2));
}

// Sources 102 and 104 replace 101 and 102: the rule for 101 is dropped, and the rule for 102 is
// kept with its id and three lives.
void TstAlarmConfigLinkAction::sourcesBringTheRulesInLine()
{
    std::list<CAlarmLinkRule> rules{Rule(1, 101, Lives(0, 2)), Rule(2, 102, Lives(2, 3))};
    AlarmConfigLinkAction step(nullptr);
    step.SetLinkRules(rules);
    QList<CAlarmSrcBean> sources{Source(102), Source(104)};
    step.SetAlarmSources(sources);
    QCOMPARE(int(step.rules().size()), 2);
    QCOMPARE(step.rules().front().ruleId, 2LL);
    QCOMPARE(step.rules().front().liveList.size(), size_t(3));
    const CAlarmLinkRule& added = step.rules().back();
    // A source without a rule gets a new rule with id -1 and no actions, placed after the kept
    // rule.
    QCOMPARE(added.ruleId, -1LL);
    QVERIFY(added.src == Source(104));
    QVERIFY(added.liveList.empty() && added.presetList.empty() && added.switchList.empty()
            && added.wallList.empty() && added.tvwallList.empty() && added.textList.empty());
    // The first source is shown; the removed one's actions on screen are gone.
    QVERIFY(step.currentSource() == Source(102));
    QCOMPARE(RowIds(*step.liveTab()), Cameras(2, 3));
    // The source list holds exactly the two given sources.
    QCOMPARE(step.srcList()->GetSourceCount(), 2);
}

// The shown source 101 has five lives, which are not counted. The other thirteen rules hold twelve
// lots of 16 lives plus 8, which is 200, and the last rule holds two wall entries.
void TstAlarmConfigLinkAction::othersAreCounted()
{
    std::list<CAlarmLinkRule> rules{Rule(1, 101, Lives(0, 5))};
    for (int i = 0; i < 13; ++i)
        rules.push_back(Rule(10 + i, 200 + i, Lives(0, i < 12 ? 16 : 8)));
    rules.back().wallList = {{1, 60}, {2, 30}};
    AlarmConfigLinkAction step(nullptr);
    step.SetLinkRules(rules);
    qint32 count = -1;
    // Each slot writes its total into the reference. Count starts at -1, so a slot that left it
    // alone would fail the check.
    step.OnLinkLiveActionChanged(count);
    QCOMPARE(count, 200);
    step.OnLinkWallActionChanged(count);
    QCOMPARE(count, 2);
    step.OnLinkPresetActionChanged(count);
    // No rule has a preset, so the preset total is 0, not the untouched -1.
    QCOMPARE(count, 0);
    // The tab asks through its signal.
    count = -1;
    // Count is already 200 when emit returns, so the tab's signal reaches the step and is answered
    // at once.
    emit step.liveTab()->link_live_changed(count);
    QCOMPARE(count, 200);
}

// Round trip through SetLinkRules and GetLinkRules: the first rule carries every kind of action,
// and the second rule is never shown.
void TstAlarmConfigLinkAction::rulesComeBackAsGiven()
{
    CAlarmLinkRule rule = Rule(7, 101, {Live(Camera(0), 900), Live(Camera(1), -1)});
    CLinkPresetBean preset;
    preset.chnId = Camera(2);
    preset.presetNo = 3;
    rule.presetList = {preset};
    CLinkSwitchBean output;
    output.chnId = MakeChannelId(2, 36); // an alarm output of "NVR-32 主楼"
    CChannelBean info;
    // Reading the channel info must succeed, so the switch action refers to an output that exists
    // on the fresh site.
    QCOMPARE(Svc()->GetChnInfo(output.chnId, info), 0);
    rule.switchList = {output};
    rule.wallList = {{3, 45}};
    rule.textList = {"kept"};
    CLinkStoreBean store;
    store.svcId1 = 9;
    rule.storeList = {store};
    std::list<CAlarmLinkRule> rules{rule, Rule(8, 102, Lives(4, 1))};
    AlarmConfigLinkAction step(nullptr);
    step.SetLinkRules(rules);
    std::list<CAlarmLinkRule> back;
    step.GetLinkRules(back);
    QCOMPARE(back.size(), size_t(2));
    const CAlarmLinkRule& first = back.front();
    QCOMPARE(first.ruleId, 7LL);
    QVERIFY(first.liveList
            == (std::list<CLinkLiveBean>{Live(Camera(0), 900), Live(Camera(1), 30)}));
    QVERIFY(first.presetList == rule.presetList);
    QVERIFY(first.switchList == rule.switchList);
    QVERIFY(first.wallList == rule.wallList);
    QVERIFY(first.textList == rule.textList);
    QVERIFY(first.storeList == rule.storeList);
    // The second rule comes back equal to its input in every field.
    QVERIFY(back.back() == rules.back());
}

} // namespace alarmplan_tst_alarm_config_link_action

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_link_action::TstAlarmConfigLinkAction)
#include "tst_alarm_config_link_action.moc"
