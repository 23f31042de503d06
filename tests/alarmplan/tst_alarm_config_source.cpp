// The wizard's alarm source step: the tree of groups and types, the panel each type
// filters, the limit of 128 sources, the records it makes, and loading a plan's sources.
#include "alarmplan/alarm_config_source.h"
#include "alarmplan/alarm_config_src_list.h"
#include "alarmplan/alarm_src_panel.h"
#include "test_support.h"
#include "test_main.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"
#include "wizard_helpers.h"

#include "../tree/panel_probe.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace alarmplan_tst_alarm_config_source {

using namespace WizardHelpers;

namespace {

// Picks the direct children of parent out of GetAllItems' list. For a null parent, items whose
// parent is the model's root count as top level.
QList<TreeItem*> Children(TreeModel* model, TreeItem* parent)
{
    QList<TreeItem*> all;
    model->GetAllItems(parent, all);
    QList<TreeItem*> out;
    for (TreeItem* item : all) {
        if (item->parent() == parent || (!parent && model->IsRoot(item->parent())))
            out << item;
    }
    return out;
}

// Returns the top-level type node whose bean id equals code, or nullptr.
TreeItem* GroupNode(AlarmConfigSource& step, int code)
{
    for (TreeItem* item : Children(step.typeModel(), nullptr)) {
        if (item->bean.IdValue() == code)
            return item;
    }
    return nullptr;
}

// Sets the view's current index first, then calls the click slot with -1, which is how the tests
// make a plain click.
void Click(AlarmConfigSource& step, TreeItem* item)
{
    QModelIndex index = step.typeModel()->IndexOfItem(item);
    step.typeModel()->View()->setCurrentIndex(index);
    step.OnClickAlarmTypeTree(-1, index);
}

// Fails the test when the group or the type node is missing. QVERIFY and QFAIL return only from
// this helper.
void ClickType(AlarmConfigSource& step, int group, int type)
{
    TreeItem* groupNode = GroupNode(step, group);
    QVERIFY(groupNode);
    for (TreeItem* item : groupNode->children()) {
        if (item->bean.IdValue() == type) {
            Click(step, item);
            return;
        }
    }
    QFAIL("no such type node");
}

// Collects every panel node whose type is not TREE_NODE_DEVICE, TREE_NODE_ORG or TREE_NODE_ANY,
// which are the leaf entries the current filter shows.
QList<TreeItem*> ChannelNodes(DevicePanel* panel)
{
    QList<TreeItem*> all;
    panel->GetModel()->GetAllItems(nullptr, all);
    QList<TreeItem*> out;
    for (TreeItem* item : all) {
        if (item->bean.nodeType != TREE_NODE_DEVICE && item->bean.nodeType != TREE_NODE_ORG
            && item->bean.nodeType != TREE_NODE_ANY)
            out << item;
    }
    return out;
}

// Ticks a node through the check-state role, the same path the panel's limit check runs on, as
// limitOf128 shows.
void Tick(DevicePanel* panel, TreeItem* item)
{
    panel->GetModel()->setData(panel->GetModel()->IndexOfItem(item), Qt::Checked,
                               Qt::CheckStateRole);
}

// Makes n sources of one fixed type with consecutive ids from 900000, used to fill the source list
// near its limit.
QList<CAlarmSrcBean> FakeSources(int n)
{
    QList<CAlarmSrcBean> out;
    for (int i = 0; i < n; ++i) {
        CAlarmSrcBean src;
        src.alarmType = 505;
        src.sourceId = 900000 + i;
        out << src;
    }
    return out;
}

} // namespace

class TstAlarmConfigSource : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupsInTextOrder();
    void recoverTypesLeftOutUpTo5004();
    void typeClickFiltersThePanel_data();
    void typeClickFiltersThePanel();
    void groupClickEmptiesThePanel();
    void bellKindFiltersTheBells();
    void limitOf128();
    void recordPerGroup_data();
    void recordPerGroup();
    void addMakesSources();
    void loadingChecksSubTypesFirst();

private:
    std::unique_ptr<MessageProbe> m_messages;
};

void TstAlarmConfigSource::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
}

void TstAlarmConfigSource::cleanup()
{
    m_messages.reset();
}

void TstAlarmConfigSource::groupsInTextOrder()
{
    AlarmConfigSource step(nullptr);
    // Loading with no rules builds the type tree and selects no type.
    step.LoadSources({});
    QStringList names;
    for (TreeItem* item : Children(step.typeModel(), nullptr))
        names << item->bean.name;
    // No node for group 5008; 5001 carries the product's name.
    QCOMPARE(names, (QStringList{QStringLiteral("Alarm Control Panel"),
                                 QStringLiteral("Alarm Input"), QStringLiteral("Device"),
                                 QStringLiteral("Door Access Control"),
                                 QStringLiteral("External Alarm"), QStringLiteral("Omnilo VMS"),
                                 QStringLiteral("VCA"), QStringLiteral("Video Channel")}));
    QCOMPARE(GroupNode(step, 5005)->Buttons().size(), 1);
    QCOMPARE(GroupNode(step, 5005)->Buttons().front().id, 100);
    QVERIFY(GroupNode(step, 5002)->Buttons().isEmpty());
    // Group 5007 has two children, the bell kinds 0 and 1 used by bellKindFiltersTheBells.
    QCOMPARE(GroupNode(step, 5007)->children().size(), 2);
}

void TstAlarmConfigSource::recoverTypesLeftOutUpTo5004()
{
    AlarmConfigSource step(nullptr);
    step.LoadSources({});
    // For codes 5000 to 5004, a group's children must equal the service's types minus those for
    // which IsRecoverAlarm returns 1. Both lists are sorted so that order does not matter.
    for (int code = 5000; code <= 5004; ++code) {
        std::list<long long> types;
        QCOMPARE(Svc()->GetAlarmType(code, types), 0);
        QList<qlonglong> expected;
        for (long long t : types) {
            if (Svc()->IsRecoverAlarm(int(t)) != 1)
                expected << t;
        }
        QList<qlonglong> shown;
        for (TreeItem* item : GroupNode(step, code)->children())
            shown << item->bean.IdValue();
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
    }
}

void TstAlarmConfigSource::typeClickFiltersThePanel_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("channelType");
    QTest::addColumn<int>("nodeType");
    // Each row gives the group and type to click, then the mask and channel type the panel must
    // take and a node type that must show up.
    QTest::newRow("device") << 5000 << 1 << 0x3FDF << 10 << int(TREE_NODE_DEVICE);
    QTest::newRow("product") << 5001 << 300 << 0x20 << 10 << int(TREE_NODE_DEVICE);
    QTest::newRow("video") << 5002 << 501 << 0x9D17 << 0 << int(TREE_NODE_VIDEO);
    QTest::newRow("alarm input") << 5004 << 601 << 0x3FFF << 2 << int(TREE_NODE_ALARM_IN);
}

void TstAlarmConfigSource::typeClickFiltersThePanel()
{
    QFETCH(int, group);
    QFETCH(int, type);
    QFETCH(int, mask);
    QFETCH(int, channelType);
    QFETCH(int, nodeType);
    AlarmConfigSource step(nullptr);
    step.LoadSources({});
    // Before any type is clicked, the panel shows no leaf entries.
    QVERIFY(ChannelNodes(step.panel()).isEmpty());
    ClickType(step, group, type);
    QCOMPARE(step.CurrentGroup(), group);
    QCOMPARE(step.CurrentType(), type);
    QCOMPARE(step.panel()->Mask(), mask);
    QCOMPARE(step.panel()->ChannelType(), channelType);
    QList<TreeItem*> all;
    step.panel()->GetModel()->GetAllItems(nullptr, all);
    bool any = false;
    for (TreeItem* item : all)
        any = any || item->bean.nodeType == nodeType;
    QVERIFY(any);
}

void TstAlarmConfigSource::groupClickEmptiesThePanel()
{
    AlarmConfigSource step(nullptr);
    step.LoadSources({});
    ClickType(step, 5002, 501);
    // Clicking a group node sets the group to 5009 and the type to -1, and the panel shows no leaf
    // entries.
    Click(step, GroupNode(step, 5002));
    QCOMPARE(step.CurrentGroup(), 5009);
    QCOMPARE(step.CurrentType(), -1);
    QList<TreeItem*> all;
    step.panel()->GetModel()->GetAllItems(nullptr, all);
    QVERIFY(ChannelNodes(step.panel()).isEmpty());
    // Earlier messages are discarded so that only the warning from add is compared.
    m_messages->Take();
    step.on_btnAdd_clicked();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Please select at least one channel.")});
    QCOMPARE(step.srcList()->GetSourceCount(), 0);
}

void TstAlarmConfigSource::bellKindFiltersTheBells()
{
    AlarmConfigSource step(nullptr);
    step.LoadSources({});
    // For each kind, device 54 shows only its bell of that kind, and kind 1 shows that single bell
    // and nothing else.
    for (int kind : {0, 1}) {
        ClickType(step, 5007, kind);
        QCOMPARE(step.panel()->Bell(), kind);
        QList<qlonglong> bells;
        for (TreeItem* item : ChannelNodes(step.panel()))
            bells << item->bean.IdValue();
        // The demo's other bells are of kind 0.
        QVERIFY(bells.contains(MakeChannelId(54, kind)));
        QVERIFY(!bells.contains(MakeChannelId(54, 1 - kind)));
        if (kind == 1)
            QCOMPARE(bells, QList<qlonglong>{MakeChannelId(54, 1)});
    }
    // An external alarm source is type 601 whatever the bell kind.
    Tick(step.panel(), ChannelNodes(step.panel()).front());
    // The ticked bell is the kind-1 bell, the only entry shown after the last click.
    step.on_btnAdd_clicked();
    QList<CAlarmSrcBean> sources;
    step.GetSources(sources);
    QCOMPARE(sources.size(), 1);
    QCOMPARE(sources.front().alarmType, 601);
    QCOMPARE(sources.front().subType, 0);
}

void TstAlarmConfigSource::limitOf128()
{
    AlarmConfigSource step(nullptr);
    step.LoadSources({});
    // 126 placeholder sources leave room for exactly two more under the limit of 128.
    step.srcList()->AddSources(FakeSources(126));
    ClickType(step, 5002, 501);
    const QList<TreeItem*> cameras = ChannelNodes(step.panel());
    QVERIFY(cameras.size() >= 3);
    Tick(step.panel(), cameras.at(0));
    Tick(step.panel(), cameras.at(1));
    QList<qlonglong> ticked;
    // Each call refills ticked, since the second call below still gives 2.
    step.panel()->GetCheckedChannels(ticked, false);
    QCOMPARE(ticked.size(), 2); // 128 pass
    QVERIFY(m_messages->Take().isEmpty());
    // A third tick would make 129, so it is refused with one message and the ticked count stays at
    // 2.
    Tick(step.panel(), cameras.at(2));
    step.panel()->GetCheckedChannels(ticked, false);
    QCOMPARE(ticked.size(), 2);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral(
                 "1: The number of selected alarm sources reached the upper limit.")});
    step.on_btnAdd_clicked();
    // The add brings the list to exactly 128.
    QCOMPARE(step.srcList()->GetSourceCount(), 128);
}

void TstAlarmConfigSource::recordPerGroup_data()
{
    // Some rows expect the clicked type in subType together with a fixed alarmType; the others
    // expect the type itself as alarmType and subType 0.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<int>("subType");
    QTest::newRow("external alarm") << 5007 << 1 << 601 << 0;
    QTest::newRow("door access") << 5006 << 100501 << 801 << 100501;
    QTest::newRow("alarm panel") << 5005 << 100102 << 701 << 100102;
    QTest::newRow("video") << 5002 << 501 << 501 << 0;
    QTest::newRow("device") << 5000 << 9 << 9 << 0;
    QTest::newRow("no type chosen") << 5009 << -1 << -1 << 0;
}

void TstAlarmConfigSource::recordPerGroup()
{
    QFETCH(int, group);
    QFETCH(int, type);
    QFETCH(int, alarmType);
    QFETCH(int, subType);
    // MakeSource is static and leaves the given source id unchanged.
    const CAlarmSrcBean src = AlarmConfigSource::MakeSource(group, type, 4242);
    QCOMPARE(src.alarmType, alarmType);
    QCOMPARE(src.subType, subType);
    QCOMPARE(src.sourceId, 4242LL);
}

void TstAlarmConfigSource::addMakesSources()
{
    AlarmConfigSource step(nullptr);
    step.LoadSources({});
    ClickType(step, 5000, 9);
    QList<TreeItem*> all;
    step.panel()->GetModel()->GetAllItems(nullptr, all);
    TreeItem* device = nullptr;
    for (TreeItem* item : all) {
        if (item->bean.nodeType == TREE_NODE_DEVICE) {
            device = item;
            break;
        }
    }
    QVERIFY(device);
    Tick(step.panel(), device);
    // The first add uses up the tick, so the second add finds nothing ticked and shows the device
    // warning.
    step.on_btnAdd_clicked();
    step.on_btnAdd_clicked(); // nothing ticked any more
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Please select at least one device.")});
    QList<CAlarmSrcBean> sources;
    step.GetSources(sources);
    QCOMPARE(sources.size(), 1);
    QCOMPARE(sources.front().alarmType, 9);
    QCOMPARE(sources.front().sourceId, device->bean.IdValue());
}

void TstAlarmConfigSource::loadingChecksSubTypesFirst()
{
    // Three rules: two with subtype 100501 on channels of device 51, and a video source between
    // them.
    std::list<CAlarmLinkRule> rules(3);
    auto it = rules.begin();
    it->src = AlarmConfigSource::MakeSource(5006, 100501, MakeChannelId(51, 0));
    (++it)->src = AlarmConfigSource::MakeSource(5002, 501, 1);
    (++it)->src = AlarmConfigSource::MakeSource(5006, 100501, MakeChannelId(51, 1));
    AlarmConfigSource step(nullptr);
    SvcTest::ClearCalls();
    // Loading runs a subtype check for each of the two subtype rules, each with 100501, and reads
    // alarm types only after both, as the order below shows.
    step.LoadSources(rules);
    QStringList order;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "CheckAlarmSubType" || call.op == "GetAlarmType")
            order << QString::fromStdString(call.op);
    }
    QCOMPARE(order.mid(0, 3), (QStringList{QStringLiteral("CheckAlarmSubType"),
                                           QStringLiteral("CheckAlarmSubType"),
                                           QStringLiteral("GetAlarmType")}));
    QCOMPARE(order.count(QStringLiteral("CheckAlarmSubType")), 2);
    QCOMPARE(ArgsOf("CheckAlarmSubType"),
             (QStringList{QStringLiteral("100501"), QStringLiteral("100501")}));
    // All three rules become sources in the list.
    QCOMPARE(step.srcList()->GetSourceCount(), 3);
}

} // namespace alarmplan_tst_alarm_config_source

OMNILO_TEST_MAIN(alarmplan_tst_alarm_config_source::TstAlarmConfigSource)
#include "tst_alarm_config_source.moc"
