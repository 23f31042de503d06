// The wizard's trigger actions step and its live view, preset and alarm output tabs: one
// source's actions at a time, the rules kept in line with the sources, and the limits of
// 16 actions a source and 256 of a kind a plan.
#include "alarmplan/alarm_config_link_action.h"
#include "alarmplan/alarm_config_link_live.h"
#include "alarmplan/alarm_config_link_preset.h"
#include "alarmplan/alarm_config_link_switch.h"
#include "alarmplan/alarm_config_link_wall.h"
#include "alarmplan/alarm_config_src_list.h"
#include "alarmplan/link_add_rule.h"
#include "common/preset_combo_box.h"
#include "test_support.h"
#include "tree/device_panel.h"
#include "tree/treemodel.h"
#include "wizard_helpers.h"

#include "../tree/panel_probe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

CHN_ID Camera(int i)
{
    return MakeChannelId(3, i); // "北京 NVR": 64 cameras
}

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

CAlarmLinkRule Rule(long long ruleId, long long source, std::list<CLinkLiveBean> live)
{
    CAlarmLinkRule rule;
    rule.ruleId = ruleId;
    rule.src = Source(source);
    rule.liveList = std::move(live);
    return rule;
}

std::list<CLinkLiveBean> Lives(int from, int count, int playTime = 30)
{
    std::list<CLinkLiveBean> out;
    for (int i = from; i < from + count; ++i)
        out.push_back(Live(Camera(i), playTime));
    return out;
}

void TickChannels(DevicePanel* panel, const QList<CHN_ID>& ids, int nodeType = TREE_NODE_VIDEO)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    for (CHN_ID id : ids) {
        for (TreeItem* item : all) {
            if (item->bean.IdValue() == id && item->bean.nodeType == nodeType)
                panel->GetModel()->setData(panel->GetModel()->IndexOfItem(item), Qt::Checked,
                                           Qt::CheckStateRole);
        }
    }
}

QList<CHN_ID> Cameras(int from, int count)
{
    QList<CHN_ID> out;
    for (int i = from; i < from + count; ++i)
        out << Camera(i);
    return out;
}

QList<CHN_ID> RowIds(AlarmConfigLinkTab& tab)
{
    QList<CHN_ID> out;
    for (int row = 0; row < tab.table()->rowCount(); ++row) {
        CHN_ID id = 0;
        out << (tab.RowChannel(row, id) ? id : -1);
    }
    return out;
}

QCheckBox* RowBox(AlarmConfigLinkTab& tab, int row)
{
    return qobject_cast<QCheckBox*>(tab.table()->cellWidget(row, 0));
}

const QString k16 = QStringLiteral("0: Up to 16 triggered actions are allowed.");
const QString k256 = QStringLiteral("0: Up to 256 triggered actions of the same type (live view, "
                                    "goto preset, or alarm output) are allowed in one alarm plan.");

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
    void addLimits_data();
    void addLimits();
    void listedChannelsAreNotAddedAgain();
    void nothingTicked();
    void playTimes();
    void presetKeptAfterAnUnusedList();
    void checkAllAndDelete();
    void newRecordsCarryTheDefaults();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigLinkAction::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigLinkAction::cleanup()
{
    m_messages.reset();
}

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
    step.liveTab()->on_btnDel_clicked();
    CAlarmSrcBean second = Source(102);
    step.OnSelAlarmSrc(second);
    QCOMPARE(RowIds(*step.liveTab()), Cameras(2, 3));
    QCOMPARE(step.rules().front().liveList.size(), size_t(1));

    // The same source again changes nothing, unsaved edits included.
    RowBox(*step.liveTab(), 0)->setChecked(true);
    step.liveTab()->on_btnDel_clicked();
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
    QCOMPARE(added.ruleId, -1LL);
    QVERIFY(added.src == Source(104));
    QVERIFY(added.liveList.empty() && added.presetList.empty() && added.switchList.empty()
            && added.wallList.empty() && added.tvwallList.empty() && added.textList.empty());
    // The first source is shown; the removed one's actions on screen are gone.
    QVERIFY(step.currentSource() == Source(102));
    QCOMPARE(RowIds(*step.liveTab()), Cameras(2, 3));
    QCOMPARE(step.srcList()->GetSourceCount(), 2);
}

void TstAlarmConfigLinkAction::othersAreCounted()
{
    std::list<CAlarmLinkRule> rules{Rule(1, 101, Lives(0, 5))};
    for (int i = 0; i < 13; ++i)
        rules.push_back(Rule(10 + i, 200 + i, Lives(0, i < 12 ? 16 : 8)));
    rules.back().wallList = {{1, 60}, {2, 30}};
    AlarmConfigLinkAction step(nullptr);
    step.SetLinkRules(rules);
    qint32 count = -1;
    step.OnLinkLiveActionChanged(count);
    QCOMPARE(count, 200);
    step.OnLinkWallActionChanged(count);
    QCOMPARE(count, 2);
    step.OnLinkPresetActionChanged(count);
    QCOMPARE(count, 0);
    // The tab asks through its signal.
    count = -1;
    emit step.liveTab()->link_live_changed(count);
    QCOMPARE(count, 200);
}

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
    QVERIFY(back.back() == rules.back());
}

void TstAlarmConfigLinkAction::addLimits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("fresh");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("10 rows, 10 new") << 10 << 0 << 10 << 16 << QStringList{k16};
    QTest::newRow("250 elsewhere, 10 new") << 0 << 250 << 10 << 6 << QStringList{k256};
    QTest::newRow("12 rows, 250 elsewhere") << 12 << 250 << 10 << 12 << QStringList{k16, k256};
    QTest::newRow("16 rows, one new") << 16 << 0 << 1 << 16 << QStringList{k16};
    QTest::newRow("within both") << 3 << 100 << 4 << 7 << QStringList();
}

void TstAlarmConfigLinkAction::addLimits()
{
    QFETCH(int, rows);
    QFETCH(int, others);
    QFETCH(int, fresh);
    QFETCH(int, rowsAfter);
    QFETCH(QStringList, messages);
    AlarmConfigLinkLive tab;
    int asked = 0;
    connect(&tab, &AlarmConfigLinkLive::link_live_changed, &tab, [&](qint32& count) {
        ++asked;
        count = others;
    });
    tab.SetLinkActions(Lives(0, rows));
    TickChannels(tab.panel(), Cameras(40, fresh));
    QList<qlonglong> treeOrder;
    QVERIFY(tab.panel()->GetCheckedChannels(treeOrder, false));
    tab.on_btnAdd_clicked();
    QCOMPARE(asked, 1);
    // The panel elides long texts: their beginnings tell them apart.
    QStringList shown;
    for (const QString& text : m_messages->TakeTyped())
        shown << text.left(40);
    QStringList wanted;
    for (const QString& text : qAsConst(messages))
        wanted << text.left(40);
    QCOMPARE(shown, wanted);
    const QList<CHN_ID> ids = RowIds(tab);
    QCOMPARE(ids.size(), rowsAfter);
    QCOMPARE(ids.mid(0, rows), Cameras(0, rows));
    QCOMPARE(ids.mid(rows), treeOrder.mid(0, rowsAfter - rows));
}

void TstAlarmConfigLinkAction::listedChannelsAreNotAddedAgain()
{
    AlarmConfigLinkSwitch tab;
    const CHN_ID first = MakeChannelId(2, 36);
    const CHN_ID second = MakeChannelId(2, 37);
    CLinkSwitchBean listed;
    listed.chnId = first;
    tab.SetLinkActions({listed});
    TickChannels(tab.panel(), {first, second}, TREE_NODE_ALARM_OUT);
    tab.on_btnAdd_clicked();
    QCOMPARE(RowIds(tab), (QList<CHN_ID>{first, second}));
    // Only listed channels ticked: nothing added, nothing said.
    tab.on_btnAdd_clicked();
    QCOMPARE(RowIds(tab).size(), 2);
    QVERIFY(m_messages->Take().isEmpty());
}

void TstAlarmConfigLinkAction::nothingTicked()
{
    AlarmConfigLinkPreset tab;
    int asked = 0;
    connect(&tab, &AlarmConfigLinkPreset::link_preset_changed, &tab, [&](qint32&) { ++asked; });
    tab.on_btnAdd_clicked();
    QCOMPARE(asked, 0);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Please select at least one channel.")});
    QCOMPARE(tab.table()->rowCount(), 0);
}

void TstAlarmConfigLinkAction::playTimes()
{
    AlarmConfigLinkLive tab;
    tab.SetLinkActions({Live(Camera(0), -1), Live(Camera(1), 900), Live(Camera(2), 45)});
    auto combo = [&tab](int row) { return qobject_cast<QComboBox*>(tab.table()->cellWidget(row, 2)); };
    QCOMPARE(combo(0)->currentData().toInt(), 30);
    QCOMPARE(combo(1)->currentData().toInt(), 900);
    QCOMPARE(combo(2)->currentIndex(), -1);
    QCOMPARE(combo(0)->count(), 7);
    std::list<CLinkLiveBean> back;
    tab.GetLinkActions(back);
    QVERIFY(back == (std::list<CLinkLiveBean>{Live(Camera(0), 30), Live(Camera(1), 900),
                                              Live(Camera(2), 30)}));
    tab.SetLinkActions({});
    QCOMPARE(tab.table()->rowCount(), 0);
    tab.GetLinkActions(back);
    QVERIFY(back.empty());
}

void TstAlarmConfigLinkAction::presetKeptAfterAnUnusedList()
{
    AlarmConfigLinkPreset tab;
    CLinkPresetBean three;
    three.chnId = MakeChannelId(1, 0); // the lobby camera has presets 1, 2, 5 and 12
    three.presetNo = 3;
    CLinkPresetBean five = three;
    five.presetNo = 5;
    CLinkPresetBean none = three;
    none.presetNo = 0;
    tab.SetLinkActions({three, five, none});
    auto combo = [&tab](int row) {
        return qobject_cast<PresetComboBox*>(tab.table()->cellWidget(row, 2));
    };
    QCOMPARE(combo(0)->currentText(), QStringLiteral("3"));
    QCOMPARE(combo(2)->currentText(), QStringLiteral(" "));
    auto numbers = [&tab] {
        std::list<CLinkPresetBean> back;
        tab.GetLinkActions(back);
        QList<int> out;
        for (const CLinkPresetBean& p : back)
            out << p.presetNo;
        return out;
    };
    QCOMPARE(numbers(), (QList<int>{3, 5, 0}));
    // The list refilled without a choice: a listed preset stays, an unlisted one falls to none.
    combo(0)->FillPresets();
    combo(1)->FillPresets();
    QCOMPARE(combo(1)->count(), 5);
    QCOMPARE(combo(1)->currentText(), QStringLiteral("5[Door]"));
    QCOMPARE(numbers(), (QList<int>{0, 5, 0}));
}

void TstAlarmConfigLinkAction::checkAllAndDelete()
{
    AlarmConfigLinkLive tab;
    tab.checkAll(0); // empty table: nothing
    tab.SetLinkActions(Lives(0, 5));
    RowBox(tab, 1)->setChecked(true);
    tab.checkAll(1); // other column: nothing
    QVERIFY(!RowBox(tab, 0)->isChecked());
    tab.checkAll(0);
    QVERIFY(tab.IsAllChecked());
    tab.checkAll(0);
    for (int row = 0; row < 5; ++row)
        QVERIFY(!RowBox(tab, row)->isChecked());
    tab.on_btnDel_clicked(); // none checked
    QCOMPARE(tab.table()->rowCount(), 5);
    RowBox(tab, 1)->setChecked(true);
    RowBox(tab, 3)->setChecked(true);
    tab.on_btnDel_clicked();
    QCOMPARE(RowIds(tab), (QList<CHN_ID>{Camera(0), Camera(2), Camera(4)}));
}

void TstAlarmConfigLinkAction::newRecordsCarryTheDefaults()
{
    AlarmConfigLinkPreset presets;
    CLinkPresetBean stored;
    stored.chnId = Camera(0);
    stored.presetNo = 2;
    stored.svcId1 = 55;
    stored.text1 = "library";
    presets.SetLinkActions({stored});
    TickChannels(presets.panel(), {Camera(16)});
    presets.on_btnAdd_clicked();
    std::list<CLinkPresetBean> back;
    presets.GetLinkActions(back);
    CLinkPresetBean expectedFirst;
    expectedFirst.chnId = Camera(0);
    expectedFirst.presetNo = 2;
    CLinkPresetBean expectedAdded;
    expectedAdded.chnId = Camera(16);
    QVERIFY(back == (std::list<CLinkPresetBean>{expectedFirst, expectedAdded}));

    AlarmConfigLinkLive live;
    TickChannels(live.panel(), {Camera(1)});
    live.on_btnAdd_clicked();
    std::list<CLinkLiveBean> lives;
    live.GetLinkActions(lives);
    QVERIFY(lives == std::list<CLinkLiveBean>{Live(Camera(1), 30)});
    QCOMPARE(lives.front().svcId1, -1LL);
}

QTEST_MAIN(TstAlarmConfigLinkAction)
#include "tst_alarm_config_link_action.moc"
