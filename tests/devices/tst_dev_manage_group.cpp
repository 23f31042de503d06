// The device group list of the "Group" tab, and the resource tree following its changes.
#include "devices/dev_manage_group.h"
#include "tree/logic_device_panel.h"
#include "tree/treemodel.h"

#include "dialog_driver.h"
#include "event_helpers.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"
#include "common/txt_err_code.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_manage_group {

namespace {
// The permission number passed to SvcTest::SetPermission for the device right that gates the group
// buttons.
constexpr int kDevRight = 28;
}

// Before each test: a fresh site, a login that must return 0, the device right granted, then a new
// DevManageGroup with its rights applied. cleanup destroys the list first and then the message
// probe, the reverse of their creation, and finally clears the service overrides.
class TestDevManageGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultGroupHasNoNodeButtons();
    void buttonsFollowClickAndRight();
    void withoutTheRightNodeButtonsDoNothing();
    void defaultGroupIsNeverRenamedOrDeleted();
    void reloadKeepsTheCurrentGroup_data();
    void reloadKeepsTheCurrentGroup();
    void failuresShowTheirTexts();
    void refusedGroupChanges_data();
    void refusedGroupChanges();
    void resourceTreeFollowsGroupChanges();

private:
    TreeModel* model() const
    {
        // The tree model is reached through the list's view named "treeView". The static_cast
        // assumes that view's model is a TreeModel.
        return static_cast<TreeModel*>(
            m_list->findChild<QTreeView*>(QStringLiteral("treeView"))->model());
    }
    QPushButton* button(const char* name) const
    {
        return m_list->findChild<QPushButton*>(QLatin1String(name));
    }
    // Walks every item GetAllItems returns, starting from a null parent, and returns the first
    // whose bean id equals id. It returns null when none matches, so a test can check that a group
    // is gone with !node(id).
    TreeItem* node(qlonglong id) const;
    void click(qlonglong id, long nodeButton = -1);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevManageGroup> m_list;
};

void TestDevManageGroup::init()
{
    TestSupport::FreshSite();
    QCOMPARE(TestSupport::LogIn(), 0);
    SvcTest::SetPermission(kDevRight, true);
    m_messages.reset(new MessageProbe);
    m_list.reset(new DevManageGroup(nullptr));
    m_list->updateRights();
}

void TestDevManageGroup::cleanup()
{
    m_list.reset();
    m_messages.reset();
    SvcTest::ClearOverrides();
}

TreeItem* TestDevManageGroup::node(qlonglong id) const
{
    QList<TreeItem*> all;
    model()->GetAllItems(nullptr, all);
    for (TreeItem* item : qAsConst(all)) {
        if (item->bean.IdValue() == id)
            return item;
    }
    return nullptr;
}

// A left click on the node (or one of its buttons), as the view reports it.
void TestDevManageGroup::click(qlonglong id, long nodeButton)
{
    // The index is made current in the view before the slot runs, as it would be on a real click.
    // nodeButton -1 stands for the node itself; the tests use 0 for the rename button and 1 for
    // the delete button.
    QModelIndex index = model()->IndexOfItem(node(id));
    m_list->findChild<QTreeView*>(QStringLiteral("treeView"))->setCurrentIndex(index);
    m_list->on_pushTreeItemButton(nodeButton, index);
}

void TestDevManageGroup::defaultGroupHasNoNodeButtons()
{
    // The fresh site shows 9 top rows. The default group, id 1, has no node buttons, while another
    // group such as 11 has two, the second carrying the delete icon.
    QCOMPARE(model()->rowCount(), 9);
    QCOMPARE(node(1)->bean.name, QStringLiteral("Default Group"));
    QVERIFY(node(1)->Buttons().isEmpty());
    QCOMPARE(node(11)->Buttons().size(), 2);
    QCOMPARE(node(11)->Buttons().at(1).icon, QStringLiteral(":/pic/button/del_normal.png"));
    QCOMPARE(node(11)->bean.nodeType, int(TREE_NODE_GROUP));
    // The add button exists, while no widget named ScenePanelFrame does.
    QVERIFY(button("ScenebtnAdd") && button("ScenePanelFrame") == nullptr);
}

void TestDevManageGroup::buttonsFollowClickAndRight()
{
    QList<ORG_ID> sent;
    // Every selection is recorded in sent, including the selection of the default group.
    connect(m_list.get(), &DevManageGroup::sendGroupId, this, [&sent](ORG_ID id) { sent << id; });
    click(1);
    QCOMPARE(sent.takeFirst(), ORG_ID(1));
    // With the default group selected, edit and delete stay disabled even though the right is
    // held.
    QVERIFY(!button("ScenebtnEdit")->isEnabled());
    QVERIFY(!button("ScenebtnDel")->isEnabled());
    click(11);
    QVERIFY(button("ScenebtnEdit")->isEnabled());
    QVERIFY(button("ScenebtnDel")->isEnabled());

    // Withdrawing the right takes effect only once updateRights runs again; the add button then
    // carries the "No Rights" tooltip.
    SvcTest::SetPermission(kDevRight, false);
    m_list->updateRights();
    QCOMPARE(button("ScenebtnAdd")->toolTip(), QStringLiteral("No Rights"));
    // takeFirst removed the entry for group 1, so two entries here come from the clicks on 11 and
    // 12. Selecting still emits without the right.
    click(12);
    QCOMPARE(sent.size(), 2); // the group's cameras still show
    QVERIFY(!button("ScenebtnEdit")->isEnabled());
    QVERIFY(!button("ScenebtnDel")->isEnabled());
}

void TestDevManageGroup::withoutTheRightNodeButtonsDoNothing()
{
    SvcTest::SetPermission(kDevRight, false);
    m_list->updateRights();
    // The counts are reset so only calls made by the two clicks below are counted.
    SvcTest::ClearCalls();
    click(11, 1); // delete: no question is asked, nothing is deleted
    click(11, 0);
    QCOMPARE(SvcTest::CountCalls("GroupDelElement"), 0);
    QCOMPARE(SvcTest::CountCalls("GroupGetElement"), 0);
    // Group 11 is still in the tree after the refused delete.
    QVERIFY(node(11));
}

void TestDevManageGroup::defaultGroupIsNeverRenamedOrDeleted()
{
    SvcTest::ClearCalls();
    // The right is held and the session is logged in, yet neither call on the default group
    // reaches the service. Renaming stops before the group is even fetched with GroupGetElement.
    m_list->modifyGroup(1);
    m_list->deleteGroup(1);
    QCOMPARE(SvcTest::CountCalls("GroupGetElement"), 0);
    QCOMPARE(SvcTest::CountCalls("GroupDelElement"), 0);
}

void TestDevManageGroup::reloadKeepsTheCurrentGroup_data()
{
    // The rows are named after the event numbers. Both the tree change and the favorites change,
    // sent under EVT_GROUP_DEVICE, must reload the list.
    QTest::addColumn<int>("eventType");
    QTest::newRow("35") << EVT_DEVICE_TREE_CHANGED;
    QTest::newRow("36") << EVT_FAVORITES_CHANGED;
}

void TestDevManageGroup::reloadKeepsTheCurrentGroup()
{
    QFETCH(int, eventType);
    // Group 13 is selected first, so the test can show that the reload keeps it.
    click(13);
    COrgBean renamed;
    renamed.id = 15;
    renamed.parentId = -1;
    renamed.kind = ORG_LOGIC_GROUP;
    renamed.name = "Renamed";
    renamed.orderNo = 4;
    // Group 15 is renamed directly in the service with an empty member list; the list learns of it
    // only through the event below.
    QVERIFY(SvcTest::SetLogicGroup(renamed, {}));
    CEventBean event;
    event.eventType = eventType;
    SvcTest::InjectEvent(EVT_GROUP_DEVICE, event);
    // Deliver hands the injected event to the list. QTRY_COMPARE waits, since the reload may
    // finish after Deliver returns.
    EventHelpers::Deliver();
    QTRY_COMPARE(node(15)->bean.name, QStringLiteral("Renamed"));
    QCOMPARE(model()->GetCurrentId().toInt(), 13);
}

void TestDevManageGroup::failuresShowTheirTexts()
{
    // The delete question is answered yes. FailNext makes only the next GroupDelElement fail, with
    // the offline code; exactly one message is shown and group 11 stays.
    DialogDriver::Answer(true);
    SvcTest::FailNext("GroupDelElement", SVC_ERR_DEVICE_OFFLINE);
    m_list->deleteGroup(11);
    QCOMPARE(m_messages->TakeTyped().size(), 1);
    QVERIFY(node(11));

    DialogDriver::Name(QStringLiteral("Unused"));
    // Renaming group 11 to "Unused" through its rename button is expected to yield the
    // duplicate-name message.
    click(11, 0);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: The name already exists.")});
    // Adding "DEFAULT GROUP" is refused although the existing name is "Default Group". The
    // duplicate check therefore ignores letter case.
    DialogDriver::Name(QStringLiteral("DEFAULT GROUP"));
    m_list->on_oAddGroupBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: The name already exists.")});

    // With nothing current, the delete button shows the select message instead of asking.
    model()->View()->setCurrentIndex(QModelIndex());
    m_list->on_oDelGroupBtn_clicked();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: Please select one item.")});
}

void TestDevManageGroup::refusedGroupChanges_data()
{
    // Each row names the service call that fails, and the same name is used to count that call
    // afterwards.
    QTest::addColumn<QString>("op");
    QTest::newRow("add") << QStringLiteral("GroupAddElement");
    QTest::newRow("rename") << QStringLiteral("GroupModifyElement");
    QTest::newRow("delete") << QStringLiteral("GroupDelElement");
}

// A group change the library refuses shows its code's text; the list stays as it was.
void TestDevManageGroup::refusedGroupChanges()
{
    QFETCH(QString, op);
    const QString name = node(11)->bean.name;
    std::list<CGroupBean> before;
    // The groups the service returns for 1 are counted before the failure, to compare against
    // afterwards.
    QCOMPARE(CServiceManager::GetInstance()->GroupQueryElement(before, 1), 0);
    // Only the next call of that name fails, with SVC_ERR_DB_OPERATE; later calls behave normally.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_DB_OPERATE);
    if (op == QLatin1String("GroupAddElement")) {
        DialogDriver::Name(QStringLiteral("Fresh"));
        m_list->on_oAddGroupBtn_clicked();
    } else if (op == QLatin1String("GroupModifyElement")) {
        DialogDriver::Name(QStringLiteral("Fresh"));
        m_list->modifyGroup(11);
    } else {
        DialogDriver::Answer(true);
        m_list->deleteGroup(11);
    }
    // Exactly one call is made, so a refused change is not retried.
    QCOMPARE(SvcTest::CountCalls(op.toStdString()), 1);
    // The message is the text TxtErrCode gives for the failure code, behind the same "0: " prefix
    // as the other messages.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    // Pending events are delivered before checking, so any reload caused by the failed change
    // would already show.
    EventHelpers::Deliver();
    QVERIFY(node(11));
    QCOMPARE(node(11)->bean.name, name);
    std::list<CGroupBean> after;
    QCOMPARE(CServiceManager::GetInstance()->GroupQueryElement(after, 1), 0);
    QCOMPARE(after.size(), before.size());
}

void TestDevManageGroup::resourceTreeFollowsGroupChanges()
{
    // The probe panel is shown and exposed. A non-empty buildTimes means it built its tree at
    // least once before any change is made.
    PanelProbe<LogicDevicePanel> panel;
    panel.ReloadTree(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY(!panel.buildTimes.isEmpty());

    // A new group, a camera imported into it and renamed there, the group renamed.
    DialogDriver::Name(QStringLiteral("Lobby 大堂"));
    m_list->on_oAddGroupBtn_clicked();
    // The new group's id is read from the last top row of the list model.
    const qlonglong added = model()->ItemOf(model()->index(model()->rowCount() - 1, 0))->bean.IdValue();
    CChannelBean camera;
    // The camera on channel 0 of device 3 is imported into the new group by its name, used as the
    // camera's code.
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(MakeChannelId(3, 0), camera), 0);
    CCameraInfo info;
    info.code = camera.name;
    std::list<CCameraInfo> cameras{info};
    QCOMPARE(CServiceManager::GetInstance()->GroupImportCamera(added, cameras), 0);
    // The resource tree must gain both the group and the camera without any reload requested by
    // the test.
    QTRY_VERIFY(panel.Node(added, TREE_NODE_GROUP));
    QVERIFY(panel.Node(MakeChannelId(3, 0), TREE_NODE_VIDEO));

    DialogDriver::Name(QStringLiteral("Lobby West"));
    // Rename through the node's rename button; the panel's group label must begin with the new
    // name.
    click(added, 0);
    QTRY_VERIFY(panel.Name(added, TREE_NODE_GROUP).startsWith(QStringLiteral("Lobby West")));
    // Deleted with its camera.
    DialogDriver::Answer(true);
    // Delete through the node's delete button, confirmed by the driver's yes.
    click(added, 1);
    QTRY_VERIFY(!panel.Node(added, TREE_NODE_GROUP));
    // The group is gone from the list's own tree too.
    QVERIFY(!node(added));
}

} // namespace devices_tst_dev_manage_group

OMNILO_TEST_MAIN(devices_tst_dev_manage_group::TestDevManageGroup)
#include "tst_dev_manage_group.moc"
