// The trigger actions step's live view, preset and alarm output tabs: the limits of 16
// actions a source and 256 of a kind a plan, play times, presets, check-all and delete.
#include "alarmplan/alarm_config_link_live.h"
#include "alarmplan/alarm_config_link_preset.h"
#include "alarmplan/alarm_config_link_switch.h"
#include "alarmplan/link_add_rule.h"
#include "common/preset_combo_box.h"
#include "test_support.h"
#include "test_main.h"
#include "tree/device_panel.h"
#include "tree/treemodel.h"
#include "wizard_helpers.h"

#include "../tree/panel_probe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace alarmplan_tst_alarm_config_link_tab {

namespace {

// Every camera helper below builds ids through this function, so row ids and tree ids match.
CHN_ID Camera(int i)
{
    return MakeChannelId(3, i); // "北京 NVR": 64 cameras
}

CLinkLiveBean Live(CHN_ID channel, int playTime)
{
    CLinkLiveBean live;
    live.chnId = channel;
    live.playTime = playTime;
    return live;
}

std::list<CLinkLiveBean> Lives(int from, int count, int playTime = 30)
{
    std::list<CLinkLiveBean> out;
    for (int i = from; i < from + count; ++i)
        out.push_back(Live(Camera(i), playTime));
    return out;
}

// Ticks each tree item whose id and node type both match, through the model's check state. Alarm
// outputs need TREE_NODE_ALARM_OUT, because the default matches video channels only.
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

// Expected message texts with the probe's prefix. Callers compare only their first 40 characters,
// because the panel elides long text.
const QString k16 = QStringLiteral("0: Up to 16 triggered actions are allowed.");
const QString k256 = QStringLiteral("0: Up to 256 triggered actions of the same type (live view, "
                                    "goto preset, or alarm output) are allowed in one alarm plan.");

} // namespace

class TstAlarmConfigLinkTab : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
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

void TstAlarmConfigLinkTab::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigLinkTab::cleanup()
{
    m_messages.reset();
}

// rows are already listed, others is the count the other sources report, fresh is the number of
// channels ticked, and rowsAfter is the expected table size.
void TstAlarmConfigLinkTab::addLimits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("fresh");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("10 rows, 10 new") << 10 << 0 << 10 << 16 << QStringList{k16};
    // 250 others plus 6 new reaches 256, so 6 of the 10 are added.
    QTest::newRow("250 elsewhere, 10 new") << 0 << 250 << 10 << 6 << QStringList{k256};
    // 12 rows plus 250 others is already past 256, and 12 plus 10 is past 16, so nothing is added
    // and both messages appear.
    QTest::newRow("12 rows, 250 elsewhere") << 12 << 250 << 10 << 12 << QStringList{k16, k256};
    QTest::newRow("16 rows, one new") << 16 << 0 << 1 << 16 << QStringList{k16};
    // 3 plus 4 is 7, within 16, and 107 in total is within 256, so everything is added with no
    // message.
    QTest::newRow("within both") << 3 << 100 << 4 << 7 << QStringList();
}

void TstAlarmConfigLinkTab::addLimits()
{
    QFETCH(int, rows);
    QFETCH(int, others);
    QFETCH(int, fresh);
    QFETCH(int, rowsAfter);
    QFETCH(QStringList, messages);
    AlarmConfigLinkLive tab;
    int asked = 0;
    // The lambda stands in for the step's answer by reporting others and counting how often the
    // tab asks.
    connect(&tab, &AlarmConfigLinkLive::link_live_changed, &tab, [&](qint32& count) {
        ++asked;
        count = others;
    });
    tab.SetLinkActions(Lives(0, rows));
    // Cameras from 40 upward never overlap existing rows 0 to 15.
    TickChannels(tab.panel(), Cameras(40, fresh));
    QList<qlonglong> treeOrder;
    QVERIFY(tab.panel()->GetCheckedChannels(treeOrder, false));
    tab.on_btnAdd_clicked();
    // The tab asks for the other sources' count exactly once per add.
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
    // Existing rows keep their order, and new rows follow in the panel's checked order, cut at
    // rowsAfter.
    QCOMPARE(ids.mid(0, rows), Cameras(0, rows));
    QCOMPARE(ids.mid(rows), treeOrder.mid(0, rowsAfter - rows));
}

// An alarm output that is already listed is skipped when ticked again, and only the unlisted one
// is appended.
void TstAlarmConfigLinkTab::listedChannelsAreNotAddedAgain()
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

// With nothing ticked, the add stops before asking the other sources' count, shows a message and
// adds no rows.
void TstAlarmConfigLinkTab::nothingTicked()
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

void TstAlarmConfigLinkTab::playTimes()
{
    AlarmConfigLinkLive tab;
    // -1 is shown as 30 and 900 is kept. 45 is not among the seven choices, so nothing is selected
    // for it.
    tab.SetLinkActions({Live(Camera(0), -1), Live(Camera(1), 900), Live(Camera(2), 45)});
    auto combo = [&tab](int row) { return qobject_cast<QComboBox*>(tab.table()->cellWidget(row, 2)); };
    QCOMPARE(combo(0)->currentData().toInt(), 30);
    QCOMPARE(combo(1)->currentData().toInt(), 900);
    QCOMPARE(combo(2)->currentIndex(), -1);
    QCOMPARE(combo(0)->count(), 7);
    std::list<CLinkLiveBean> back;
    // Both the unset -1 and the unmatched 45 are read back as 30.
    tab.GetLinkActions(back);
    QVERIFY(back == (std::list<CLinkLiveBean>{Live(Camera(0), 30), Live(Camera(1), 900),
                                              Live(Camera(2), 30)}));
    tab.SetLinkActions({});
    QCOMPARE(tab.table()->rowCount(), 0);
    // back held three actions, so its emptying shows that GetLinkActions replaces the list instead
    // of appending to it.
    tab.GetLinkActions(back);
    QVERIFY(back.empty());
}

void TstAlarmConfigLinkTab::presetKeptAfterAnUnusedList()
{
    AlarmConfigLinkPreset tab;
    CLinkPresetBean three;
    three.chnId = MakeChannelId(1, 0); // the lobby camera has presets 1, 2, 5 and 12
    three.presetNo = 3;
    CLinkPresetBean five = three;
    five.presetNo = 5;
    CLinkPresetBean none = three;
    none.presetNo = 0;
    // Preset 3 is not on the camera, yet it is shown as "3", and preset 0 is shown as a blank.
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

void TstAlarmConfigLinkTab::checkAllAndDelete()
{
    AlarmConfigLinkLive tab;
    // checkAll acts only on column 0 of a non-empty table. There, one call ticks every row unless
    // all are ticked, and then it clears them all.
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
    // Deleting with nothing ticked leaves all five rows.
    tab.on_btnDel_clicked(); // none checked
    QCOMPARE(tab.table()->rowCount(), 5);
    RowBox(tab, 1)->setChecked(true);
    RowBox(tab, 3)->setChecked(true);
    // Rows 1 and 3 go, leaving cameras 0, 2 and 4 in order.
    tab.on_btnDel_clicked();
    QCOMPARE(RowIds(tab), (QList<CHN_ID>{Camera(0), Camera(2), Camera(4)}));
}

void TstAlarmConfigLinkTab::newRecordsCarryTheDefaults()
{
    AlarmConfigLinkPreset presets;
    CLinkPresetBean stored;
    stored.chnId = Camera(0);
    stored.presetNo = 2;
    // svcId1 and text1 are set here but left unset in expectedFirst below, and the comparison
    // still holds.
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
    // The added preset action has only its channel set, with presetNo left at the bean's default.
    QVERIFY(back == (std::list<CLinkPresetBean>{expectedFirst, expectedAdded}));

    AlarmConfigLinkLive live;
    TickChannels(live.panel(), {Camera(1)});
    live.on_btnAdd_clicked();
    std::list<CLinkLiveBean> lives;
    live.GetLinkActions(lives);
    QVERIFY(lives == std::list<CLinkLiveBean>{Live(Camera(1), 30)});
    // A new live action gets play time 30, and svcId1 is -1.
    QCOMPARE(lives.front().svcId1, -1LL);
}

} // namespace alarmplan_tst_alarm_config_link_tab

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_link_tab::TstAlarmConfigLinkTab)
#include "tst_alarm_config_link_tab.moc"
