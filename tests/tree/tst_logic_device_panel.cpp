/*
 * Tests the panel that builds the logic device tree over the demo site: the physical root plus
 * logic-group roots, group names carrying "(online/total)" counts, channel filtering, and how
 * service failures are reported. Each test starts from a fresh site with a message probe and a
 * panel that has already been reloaded. A test changes service data or injects faults through
 * SvcTest first, then calls ReloadTree(true), and only then reads top-level ids, node names and
 * children. Without that reload the panel still shows the tree built in init.
 */
#include "common/txt_err_code.h"
#include "tree/logic_device_panel.h"

#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"
#include "panel_probe.h"

#include <QtTest>

#include <memory>

namespace tree_tst_logic_device_panel {

using Probe = PanelProbe<LogicDevicePanel>;

// The logic device panel over the demo site's physical tree and logic groups.
class TestLogicDevicePanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rootsInTheLibrarysOrder();
    void groupsWithCounts();
    void groupRootBeforeThePhysicalTree();
    void noRootsGiveThePhysicalTree();
    void rejectedChannelsStillCount();
    void plainNames();
    void failures();

private:
    // Returns the bean id of each root row in row order; organisation and group ids share this
    // list, so the same number can stand for either kind.
    QList<qlonglong> topLevelIds() const;
    // Adds group 5 with one camera as a root ordered before the physical tree.
    static void addFirstRoot();

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<Probe> m_panel;
};

void TestLogicDevicePanel::init()
{
    TestSupport::FreshSite();
    // The probe exists before the panel, so any message raised by the first reload is captured
    // too.
    m_messages.reset(new MessageProbe);
    m_panel.reset(new Probe);
    // Every test starts from a built tree; a test that changes data has to reload again to see the
    // change.
    m_panel->ReloadTree(true);
}

void TestLogicDevicePanel::cleanup()
{
    // The panel is released before the message probe, the reverse of the order in which init
    // creates them.
    m_panel.reset();
    m_messages.reset();
}

QList<qlonglong> TestLogicDevicePanel::topLevelIds() const
{
    QList<qlonglong> ids;
    TreeModel* model = m_panel->GetModel();
    for (int r = 0; r < model->rowCount(); ++r)
        ids << model->ItemOf(model->index(r, 0))->bean.IdValue();
    return ids;
}

void TestLogicDevicePanel::addFirstRoot()
{
    COrgBean first;
    first.id = 5;
    first.kind = ORG_LOGIC_GROUP;
    first.name = "First 首先";
    // An order number of -1 puts this group ahead of the physical root, giving top-level ids 5, 1,
    // -1, 20.
    first.orderNo = -1;
    // The group holds one channel, channel 0 of device 1, which yields the "(1/1)" count checked
    // later.
    QVERIFY(SvcTest::SetLogicGroup(first, {MakeChannelId(1, 0)}));
}

void TestLogicDevicePanel::rootsInTheLibrarysOrder()
{
    // The physical root first (as the base builds it), then the groups -1 and 20.
    QCOMPARE(topLevelIds(), (QList<qlonglong>{1, -1, 20}));
    // Only the prefix is compared, because a count is appended after "root(".
    QVERIFY(m_panel->Name(1, TREE_NODE_ORG).startsWith(QStringLiteral("root(")));
    QVERIFY(m_panel->Node(2, TREE_NODE_DEVICE));
    // Id -1 is looked up as an organisation node, even though it comes from the group roots.
    QCOMPARE(m_panel->Name(-1, TREE_NODE_ORG), QStringLiteral("Group(42/52)"));
    QCOMPARE(m_panel->Name(20, TREE_NODE_GROUP), QStringLiteral("Patrol Route 巡逻路线(3/4)"));
}

void TestLogicDevicePanel::groupsWithCounts()
{
    QCOMPARE(m_panel->Name(1, TREE_NODE_GROUP), QStringLiteral("Default Group(5/5)"));
    QCOMPARE(m_panel->Name(12, TREE_NODE_GROUP), QStringLiteral("停车场 Parking(7/9)"));
    const TreeItem* parking = m_panel->Node(12, TREE_NODE_GROUP);
    // Sub-groups before channels; the empty sub-group is gone.
    QCOMPARE(parking->childCount(), 2);
    QCOMPARE(parking->child(0)->bean.IdValue(), 13LL);
    QCOMPARE(parking->child(1)->bean.IdValue(), MakeChannelId(2, 9));
    // Group 14 has no node at all.
    QVERIFY(!m_panel->Node(14, TREE_NODE_GROUP));
    QVERIFY(!m_panel->Node(15, TREE_NODE_GROUP)); // only an empty sub-group
    // A reserved channel counts in its group but gets no node.
    QCOMPARE(m_panel->Node(20, TREE_NODE_GROUP)->childCount(), 3);
    // Three child nodes against four counted channels: the reserved channel is counted but has no
    // node, and the third child is an alarm input.
    QCOMPARE(m_panel->Node(20, TREE_NODE_GROUP)->child(2)->bean.nodeType, int(TREE_NODE_ALARM_IN));
    QCOMPARE(m_panel->Node(-1, TREE_NODE_ORG)->icon, QStringLiteral(":/pic/widget/org_normal.png"));
}

void TestLogicDevicePanel::groupRootBeforeThePhysicalTree()
{
    addFirstRoot();
    m_panel->ReloadTree(true);
    // Group 5 now comes before physical root 1 because of its order number -1.
    QCOMPARE(topLevelIds(), (QList<qlonglong>{5, 1, -1, 20}));
    QCOMPARE(m_panel->Name(5, TREE_NODE_GROUP), QStringLiteral("First 首先(1/1)"));
}

void TestLogicDevicePanel::noRootsGiveThePhysicalTree()
{
    QVERIFY(SvcTest::ClearLogicGroups());
    m_panel->ReloadTree(true);
    QCOMPARE(topLevelIds(), QList<qlonglong>{1});
    // Organisation 5 is found in the physical tree; it is a separate node from group 5.
    QVERIFY(m_panel->Node(5, TREE_NODE_ORG));
}

void TestLogicDevicePanel::rejectedChannelsStillCount()
{
    const qlonglong rejected = MakeChannelId(2, 5);
    // The filter rejects only channel 5 of device 2: its node goes, but the "(2/4)" count stays.
    m_panel->channelFilter = [rejected](const CChannelBean& c) { return c.id != rejected; };
    m_panel->ReloadTree(true);
    // Entrances: 4 channels, 2 online, one of them rejected.
    const TreeItem* entrances = m_panel->Node(11, TREE_NODE_GROUP);
    QCOMPARE(entrances->childCount(), 3);
    QCOMPARE(entrances->bean.name, QStringLiteral("Entrances 出入口(2/4)"));
    // A group whose channels are all rejected and that has no sub-groups is removed again.
    m_panel->channelFilter = [](const CChannelBean& c) { return c.devId() != 2 && c.devId() != 6; };
    m_panel->ReloadTree(true);
    QVERIFY(!m_panel->Node(20, TREE_NODE_GROUP));
}

void TestLogicDevicePanel::plainNames()
{
    // With counts off, names lose their "(online/total)" suffix.
    m_panel->SetShowCounts(false);
    m_panel->ReloadTree(true);
    QCOMPARE(m_panel->Name(-1, TREE_NODE_ORG), QStringLiteral("Group"));
    QCOMPARE(m_panel->Name(1, TREE_NODE_GROUP), QStringLiteral("Default Group"));
    QCOMPARE(m_panel->Name(13, TREE_NODE_GROUP), QStringLiteral("Level B1 负一层"));
}

void TestLogicDevicePanel::failures()
{
    // Maps an error code to the text the panel is expected to report.
    const auto text = [](int code) { return TxtErrCode::GetInstance()->GetErrText(code); };
    // Drains earlier messages so each comparison sees only what the following reload produced.
    m_messages->Take();
    SvcTest::FailNext("OrgGetRootOrgList", SVC_ERR_DB_CONNECT);
    m_panel->ReloadTree(true);
    // When the root list fails, the tree stays empty and exactly one message is shown.
    QVERIFY(topLevelIds().isEmpty());
    QCOMPARE(m_messages->Take(), QStringList{text(SVC_ERR_DB_CONNECT)});

    // Roots [5, 1, -1, 20]: the physical root fails, the roots after it are not built.
    addFirstRoot();
    SvcTest::FailFor("OrgGetOrgList", "0", SVC_ERR_DB_OPERATE);
    m_panel->ReloadTree(true);
    // Only group 5, which is ordered before the failing physical root, gets built.
    QCOMPARE(topLevelIds(), QList<qlonglong>{5});
    QCOMPARE(m_messages->Take(), QStringList{text(SVC_ERR_DB_OPERATE)});
    // Clears the faults so that the next block only sees its own.
    SvcTest::ClearFaults();

    // Quiet failures: a group record, the sub-groups of a group.
    SvcTest::FailFor("OrgGetLogicOrgBean", "20", SVC_ERR_NOT_FOUND);
    SvcTest::FailFor("OrgGetSubOrgList", "12,3", SVC_ERR_DB_OPERATE);
    SvcTest::FailFor("DevGetLogicChannelList", "11,0,0", SVC_ERR_TIMEOUT);
    m_panel->ReloadTree(true);
    // Group 20 is missing because its record lookup fails.
    QCOMPARE(topLevelIds(), (QList<qlonglong>{5, 1, -1}));
    // With the sub-group lookup failing, Parking counts only its own single channel, giving
    // "(0/1)" instead of "(7/9)".
    QCOMPARE(m_panel->Name(12, TREE_NODE_GROUP), QStringLiteral("停车场 Parking(0/1)"));
    QCOMPARE(m_panel->Name(11, TREE_NODE_GROUP), QStringLiteral("Entrances 出入口(1/1)"));
    // Only the timeout reaches the operator; the record and sub-group failures stay quiet.
    QCOMPARE(m_messages->Take(), QStringList{text(SVC_ERR_TIMEOUT)});
}

} // namespace tree_tst_logic_device_panel

OMNILO_TEST_MAIN(tree_tst_logic_device_panel::TestLogicDevicePanel)
#include "tst_logic_device_panel.moc"
