/*
 * Tests the recording plan's "Copy To" dialog on the demo site that init rebuilds before each
 * test: which channels its checkable tree offers and what its OK button does. openFor builds the
 * dialog for one source device, finds the tree panel by object name and calls ResetTree, so the
 * model can be read without showing the dialog. The first test instead shows the dialog to fill
 * the tree, and it must run first because RecPlanCopyPanel::SourceDevices is read through the
 * class and must still be empty. Messages go to a MessageProbe made anew for each test.
 */
#include "recplan/rec_plan_copy_panel.h"
#include "recplan/rec_plan_copy_to.h"
#include "tree/treemodel.h"

#include "../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace recplan_tst_rec_plan_copy_to {

namespace {

const DEV_ID kNvr = 2; // owner 1; cameras 5, 10, ... offline

// Walks every item from the root (nullptr) and keeps each one whose node type shares a bit with
// the mask, so several node kinds can be asked for in one call.
QList<const TreeItem*> nodes(const TreeModel* model, int typeMask)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    QList<const TreeItem*> found;
    for (const TreeItem* item : qAsConst(all)) {
        if (item->bean.nodeType & typeMask)
            found << item;
    }
    return found;
}

// Every channel-like node kind; org and group nodes are left out, so counts here ignore the tree's
// folders.
const int kChannelNodes = TREE_NODE_VIDEO | TREE_NODE_DECODE | TREE_NODE_ALARM_IN |
                          TREE_NODE_ALARM_OUT | TREE_NODE_AUDIO | TREE_NODE_AUDIO_OTHER |
                          TREE_NODE_ALARM_POINT | TREE_NODE_DOOR;

} // namespace

// The recording plan's "Copy To" over the demo site.
class TestRecPlanCopyTo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // First: no dialog has been built in this process yet.
    void firstDialogFillsItsTreeOnceShown();
    void onlyOnlineChannelsOfTheSourceOwner();
    void groupsListCamerasOnly();
    void unreadableSourceListsNothing();
    void channelUnderTwoGroupsReturnedOnce();
    void okWithoutAPickShowsBothMessages();
    void okWithAPickAccepts();

private:
    void openFor(DEV_ID source);
    TreeModel* model() const { return m_tree->GetModel(); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<RecPlanCopyTo> m_dlg;
    RecPlanCopyPanel* m_tree = nullptr;
};

void TestRecPlanCopyTo::init()
{
    TestSupport::FreshSite();
    m_messages.reset(new MessageProbe);
}

void TestRecPlanCopyTo::cleanup()
{
    m_dlg.reset();
    m_messages.reset();
}

// A dialog for the source whose tree is built for it.
void TestRecPlanCopyTo::openFor(DEV_ID source)
{
    // The dialog takes a list of source device ids.
    m_dlg.reset(new RecPlanCopyTo({source}));
    m_tree = m_dlg->findChild<RecPlanCopyPanel*>(QStringLiteral("oGroupPanel"));
    QVERIFY(m_tree);
    m_tree->ResetTree();
}

void TestRecPlanCopyTo::firstDialogFillsItsTreeOnceShown()
{
    QVERIFY(RecPlanCopyPanel::SourceDevices().isEmpty());
    SvcTest::ClearCalls();
    m_dlg.reset(new RecPlanCopyTo({kNvr}));
    m_tree = m_dlg->findChild<RecPlanCopyPanel*>(QStringLiteral("oGroupPanel"));
    QCOMPARE(RecPlanCopyPanel::SourceDevices(), QList<qlonglong>{kNvr});
    // Nothing read for the tree until it shows (reading the model would build it).
    QCOMPARE(SvcTest::CountCalls("DevGetChannelList"), 0);
    m_dlg->show();
    // The tree is filled after show() returns, so the check retries until video nodes appear.
    QTRY_VERIFY(!nodes(model(), TREE_NODE_VIDEO).isEmpty());
    QVERIFY(model()->IsCheckable());
    QCOMPARE(m_dlg->objectName(), QStringLiteral("RecPlanCopyTo"));
}

void TestRecPlanCopyTo::onlyOnlineChannelsOfTheSourceOwner()
{
    openFor(kNvr);
    QSet<qlonglong> devices;
    for (const TreeItem* item : nodes(model(), kChannelNodes)) {
        QVERIFY2(IsOnlineState(item->bean.status), qPrintable(item->bean.name));
        // The devices that the listed channels belong to are collected to check ownership.
        devices << DevIdOfChannel(item->bean.IdValue());
    }
    // Owner 1 only: not the Beijing branch (3, 7, 10) nor the cloud devices (25 to 28).
    for (qlonglong other : {3, 7, 10, 25, 26, 27, 28})
        QVERIFY(!devices.contains(other));
    // The NVR itself and devices 1 and 12 all belong to owner 1.
    QVERIFY(devices.contains(kNvr) && devices.contains(1) && devices.contains(12));
    QVERIFY(nodes(model(), TREE_NODE_ORG | TREE_NODE_GROUP).size() > 0);
    // The physical tree keeps every channel type; an offline camera is not there.
    QList<qlonglong> ids;
    for (const TreeItem* item : nodes(model(), kChannelNodes))
        ids << item->bean.IdValue();
    QVERIFY(ids.contains(MakeChannelId(kNvr, 32))); // an alarm input
    // Channel index 4 is camera 5, one of the offline cameras.
    QVERIFY(!ids.contains(MakeChannelId(kNvr, 4)));
}

void TestRecPlanCopyTo::groupsListCamerasOnly()
{
    openFor(kNvr);
    // Group 20 holds two NVR cameras, the intercom's ring and a reserved channel.
    QList<TreeItem*> inGroup;
    const TreeItem* patrol = nullptr;
    for (const TreeItem* item : nodes(model(), TREE_NODE_GROUP)) {
        if (item->bean.IdValue() == 20)
            patrol = item;
    }
    QVERIFY(patrol);
    // Collects every descendant of the group node; GetAllItems takes a non-const parent.
    model()->GetAllItems(const_cast<TreeItem*>(patrol), inGroup);
    QList<qlonglong> ids;
    for (const TreeItem* item : qAsConst(inGroup)) {
        // Every descendant must be a video node, so the ring and the reserved channel are dropped.
        QCOMPARE(item->bean.nodeType, int(TREE_NODE_VIDEO));
        ids << item->bean.IdValue();
    }
    // Camera 20 (index 19) is offline.
    QCOMPARE(ids, QList<qlonglong>{MakeChannelId(kNvr, 20)});
    // The group of Beijing cameras (owner 3) is gone.
    for (const TreeItem* item : nodes(model(), TREE_NODE_GROUP))
        QVERIFY(item->bean.IdValue() != 13);
}

void TestRecPlanCopyTo::unreadableSourceListsNothing()
{
    // 999 is no device of the site, so no channel node may appear.
    openFor(999);
    QVERIFY(nodes(model(), kChannelNodes).isEmpty());
}

void TestRecPlanCopyTo::channelUnderTwoGroupsReturnedOnce()
{
    const qlonglong twice = MakeChannelId(kNvr, 1); // also in the default group
    COrgBean group;
    group.id = 40;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "Second";
    group.orderNo = 9;
    // Group 40 holds channel 1, which is already in the default group, and channel 2 of the NVR.
    QVERIFY(SvcTest::SetLogicGroup(group, {twice, MakeChannelId(kNvr, 2)}));
    openFor(kNvr);
    int shown = 0;
    for (const TreeItem* item : nodes(model(), TREE_NODE_VIDEO))
        shown += item->bean.IdValue() == twice ? 1 : 0;
    QCOMPARE(shown, 3); // the device and two groups
    // Checks channel 1 of the NVR and channel 0 of device 1.
    m_tree->SetCheckedIds({twice, MakeChannelId(1, 0)}, TREE_NODE_VIDEO, true);
    // The stray 7 shows that GetSelectedIds replaces the list rather than appending to it.
    QList<qlonglong> ids{7};
    m_dlg->GetSelectedIds(ids);
    // The channel under three nodes comes back once, and in tree order rather than the order it
    // was checked in.
    QCOMPARE(ids, (QList<qlonglong>{MakeChannelId(1, 0), twice}));
}

void TestRecPlanCopyTo::okWithoutAPickShowsBothMessages()
{
    openFor(kNvr);
    m_dlg->show();
    // Clears messages from building and showing, so only OK's messages are compared.
    m_messages->Take();
    m_dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QVERIFY(m_dlg->isVisible());
    // Result 0: not accepted, so the dialog stays open.
    QCOMPARE(m_dlg->result(), 0);
    // TakeTyped prefixes each message with its type number; both messages come, in this order.
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{QStringLiteral("1: Please select at least one channel."),
                          QStringLiteral("0: Please select a record.")}));
}

void TestRecPlanCopyTo::okWithAPickAccepts()
{
    openFor(kNvr);
    m_dlg->show();
    m_tree->SetCheckedIds({MakeChannelId(kNvr, 3)}, TREE_NODE_VIDEO, true);
    m_messages->Take();
    m_dlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    // A checked channel is enough: OK accepts without any message.
    QVERIFY(m_messages->Take().isEmpty());
}

} // namespace recplan_tst_rec_plan_copy_to

OMNILO_TEST_MAIN(recplan_tst_rec_plan_copy_to::TestRecPlanCopyTo)
#include "tst_rec_plan_copy_to.moc"
