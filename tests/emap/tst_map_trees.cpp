/*
 * Exercises the map resource tree (MapRelation) on the demo site and the channel tabs (MapTreeWdt,
 * MapChnPanel) whose channels are dropped onto the map. Each test starts from a freshly reset,
 * logged-in demo site, a MessageProbe that collects the messages shown and a new MapRelation.
 * Cleanup destroys these in reverse order and clears injected service faults. Helpers find a tree
 * node by element id anywhere in the model, list a node's direct child names and store the
 * remembered cloud account in config.ini. They also reduce the service call log to channel-list
 * requests, so a test can compare exactly what a panel asked for.
 */
#include "service_manager.h"
#include "emap/map_chn_panel.h"
#include "emap/map_relation.h"
#include "emap/map_tree_wdt.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "../tree/panel_probe.h"
#include "map_test_helpers.h"
#include "common_util.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace emap_tst_map_trees {

namespace {

// Linear search over every item GetAllItems gives from the top; the first item whose bean id
// matches wins, and nullptr means the id is not in the tree, which the tests check before using
// the node.
TreeItem* mapNode(TreeModel* model, qlonglong id)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id)
            return item;
    }
    return nullptr;
}

// Direct children only, in model order, so a QCOMPARE against a list also checks the sort order.
QStringList childNames(TreeItem* node)
{
    QStringList names;
    for (const TreeItem* child : node->children())
        names << child->bean.name;
    return names;
}

// The test calls this before SetReviewMode, and sync puts the value on disk before the tree is
// built.
void rememberCloudUser(const QString& user)
{
    QSettings ini(QString::fromStdString(CCommonUtil::GetDefaultDataPath()) + QStringLiteral("config.ini"),
                  QSettings::IniFormat);
    ini.setValue(QStringLiteral("DevCloudUser/User"), user);
    ini.sync();
}

// Keeps only the two channel-list operations from the recorded calls, in call order, as "op:args",
// e.g. "DevGetChannelList:2,0,3"; every other service call is dropped.
QStringList channelCalls()
{
    QStringList out;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == "DevGetChannelList" || c.op == "DevGetLogicChannelList")
            out << QString::fromStdString(c.op + ":" + c.args);
    }
    return out;
}

} // namespace

// The map resource tree on the demo maps and the channel tree the map takes its drops from.
class TestMapTrees : public QObject
{
    Q_OBJECT

private slots:
    // COMMON_ID is registered by name so QVariant, and with it QSignalSpy and queued signals, can
    // carry values of that type.
    void initTestCase() { qRegisterMetaType<COMMON_ID>("COMMON_ID"); }
    void init();
    void cleanup();

    void spotsBeforeZonesWithoutAudio();
    void cloudSpotsOfTheRememberedAccount();
    void clicksAndLocate();
    void editAndDeleteActOnMaps();
    void deleteMovesToTheParent();
    void reloadsAreCoalesced();
    void videoTabAsksForVideoChannels();
    void showingResetsToVideo();
    void showingBuildsTheChannelTreeOnce();
    void failingAlarmInputsKeepAlarmPoints();

private:
    void current(qlonglong id);

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<MapRelation> m_tree;
};

// The site is reset and logged into before the tree is made, so the tree is built from the fresh
// demo data; a test that needs another site resets it again itself.
void TestMapTrees::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages.reset(new MessageProbe);
    m_tree.reset(new MapRelation);
}

void TestMapTrees::cleanup()
{
    // The tree goes before the probe, the reverse of init, and faults set with FailFor are cleared
    // so they cannot reach the next test.
    m_tree.reset();
    m_messages.reset();
    SvcTest::ClearFaults();
}

void TestMapTrees::current(qlonglong id)
{
    // The button handlers are called right after this with no index of their own, so this current
    // item is the element they act on.
    TreeItem* node = mapNode(m_tree->model(), id);
    QVERIFY(node);
    m_tree->treeView()->setCurrentIndex(m_tree->model()->IndexOfItem(node));
}

void TestMapTrees::spotsBeforeZonesWithoutAudio()
{
    m_tree->SetReviewMode(false);
    TreeItem* campus = mapNode(m_tree->model(), 1);
    QVERIFY(campus);
    // The microphone is left out, and the cloud spots without a remembered account.
    QCOMPARE(childNames(campus),
             (QStringList{"Back Door", "Fence Zone 1", "Front Door", "Lobby Alarm Input", "Lobby Camera",
                          "Main Gate (offline)", "NVR Camera 1", "NVR Camera 5 (offline)", "Building A",
                          "Parking"}));
    QCOMPARE(campus->bean.nodeType, int(TREE_NODE_MAP_OTHER));
    QCOMPARE(campus->child(0)->bean.nodeType, int(TREE_NODE_MAP));
    // Seven layers down.
    QVERIFY(mapNode(m_tree->model(), 7));
    QVERIFY(mapNode(m_tree->model(), 115));
}

void TestMapTrees::cloudSpotsOfTheRememberedAccount()
{
    rememberCloudUser(QStringLiteral("demo@omnilo.cloud"));
    m_tree->SetReviewMode(false);
    TreeItem* cloud = mapNode(m_tree->model(), 109);
    QVERIFY(cloud);
    // Only the remembered account's cloud spot, 109, is placed; 110 belongs to another account and
    // stays out.
    QVERIFY(!mapNode(m_tree->model(), 110));
}

void TestMapTrees::clicksAndLocate()
{
    QSignalSpy sel(m_tree.get(), &MapRelation::sel_map);
    QSignalSpy find(m_tree.get(), &MapRelation::find_point);
    m_tree->SetReviewMode(true);
    CEmapBean campus;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(1, campus), 0);
    m_tree->OnSetCurrentMap(campus);
    // Locate on the elements of the shown map only.
    QCOMPARE(mapNode(m_tree->model(), 2)->Buttons().size(), 1);
    QCOMPARE(mapNode(m_tree->model(), 100)->Buttons().size(), 1);
    QVERIFY(mapNode(m_tree->model(), 3)->Buttons().isEmpty());
    // An empty index: the element meant comes from the view's current item, set by current().
    QModelIndex index;
    current(2);
    m_tree->on_pushTreeItemButton(-1, index);
    current(100);
    m_tree->on_pushTreeItemButton(-1, index);
    current(2);
    m_tree->on_pushTreeItemButton(MapRelation::kLocateButton, index);
    // Across the three presses sel_map and find_point each arrive once, both with id 2; nothing is
    // emitted for spot 100.
    QCOMPARE(sel.count(), 1);
    QCOMPARE(sel.takeFirst().at(0).toLongLong(), 2);
    QCOMPARE(find.count(), 1);
    QCOMPARE(find.takeFirst().at(0).toLongLong(), 2);
    m_tree->OnMouseOverTreeButton(MapRelation::kLocateButton);
    // QTRY_COMPARE spins the event loop until the tool tip text appears or the timeout passes.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Locate"));
}

void TestMapTrees::editAndDeleteActOnMaps()
{
    m_tree->SetReviewMode(false);
    // Answers each question dialog with the button named btnOk and records the question text in
    // questions.
    MapQuestionAnswerer yes("btnOk");
    m_tree->on_btnEdit_clicked();
    m_tree->on_btnDel_clicked();
    // A hot spot is no map: its channel must not become a picture, nor its id a zone.
    current(100);
    SvcTest::ClearCalls();
    m_tree->on_btnEdit_clicked();
    m_tree->on_btnDel_clicked();
    QCOMPARE(SvcTest::CountCalls("EmapGetElement") + SvcTest::CountCalls("EmapDelHotZones"), 0);
    const QString first = QStringLiteral("1: Please select a map first.");
    // Two presses with nothing selected and two with the hot spot selected each give the same
    // refusal.
    QCOMPARE(m_messages->TakeTyped(), (QStringList{first, first, first, first}));
    QVERIFY(yes.questions.isEmpty());
    current(8);
    m_tree->on_btnDel_clicked();
    QCOMPARE(yes.questions, QStringList{QStringLiteral("Deleting the map will remove all items on it. Continue?")});
    CEmapPointBean gone;
    // Element 113 is expected gone once map 8 is deleted with its question answered.
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(113, gone), int(SVC_ERR_NOT_FOUND));
    // The tree waits for the event.
    QVERIFY(mapNode(m_tree->model(), 8));
}

void TestMapTrees::deleteMovesToTheParent()
{
    m_tree->SetReviewMode(false);
    CEmapBean floor;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(3, floor), 0);
    m_tree->OnSetCurrentMap(floor);
    QCOMPARE(m_tree->treeView()->GetCurrentItem(), nullptr);
    current(2);
    m_tree->OnSetCurrentMap(floor);
    // With a node current, OnSetCurrentMap moves the selection to the map's own node, 3.
    QCOMPARE(m_tree->treeView()->GetCurrentItem()->bean.IdValue(), 3);
    QSignalSpy sel(m_tree.get(), &MapRelation::sel_map);
    MapQuestionAnswerer yes("btnOk");
    m_tree->on_btnDel_clicked();
    QCOMPARE(sel.count(), 1);
    // Deleting map 3 reselects its parent, map 2, through sel_map.
    QCOMPARE(sel.takeFirst().at(0).toLongLong(), 2);
}

void TestMapTrees::reloadsAreCoalesced()
{
    // Taken after construction, so any rebuild made while the tree was built is not counted.
    const int before = m_tree->rebuildCount();
    for (int i = 0; i < 10; ++i)
        m_tree->RequestReload();
    QTRY_COMPARE(m_tree->rebuildCount(), before + 1);
    QTest::qWait(600); // a second rebuild would come 500 ms later
    QCOMPARE(m_tree->rebuildCount(), before + 1);
}

void TestMapTrees::videoTabAsksForVideoChannels()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    COrgBean group;
    group.id = 40;
    group.parentId = 0;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "Gate";
    group.orderNo = 2;
    // Logic group 40 holds channel 1 of device 2, and its events are flushed before the tabs
    // exist, so they start with the group in place.
    QVERIFY(SvcTest::SetLogicGroup(group, {MakeChannelId(2, 1)}));
    SvcTest::FlushEvents();
    MapTreeWdt tabs;
    SvcTest::ClearCalls();
    // Calls were cleared just before, so only what tab 0's panel asks for is compared.
    tabs.onButtonClicked(0);
    tabs.panel()->GetModel(); // built as it is read
    // The camera device (type 0) shares no bit with the mask; the recorder and the plate
    // camera are asked.
    QCOMPARE(channelCalls(), (QStringList{QStringLiteral("DevGetChannelList:2,0,3"),
                                          QStringLiteral("DevGetChannelList:3,0,3"),
                                          QStringLiteral("DevGetLogicChannelList:40,0,3")}));
    QVERIFY(tabs.panel()->GetTreeView()->dragEnabled());
    // SetDragEnabled passes through to the panel's tree view.
    tabs.SetDragEnabled(false);
    QVERIFY(!tabs.panel()->GetTreeView()->dragEnabled());
}

void TestMapTrees::showingResetsToVideo()
{
    MapTreeWdt tabs;
    QList<QList<int>> filters;
    // The slot copies each filter list as it is emitted, so takeLast gives the latest filter.
    connect(&tabs, &MapTreeWdt::filter_map, this, [&filters](QList<int>& types) { filters << types; });
    QPushButton* alarm = nullptr;
    // The Alarm Input button is found by its tool tip; it starts hidden yet can still be checked.
    for (QPushButton* b : tabs.findChildren<QPushButton*>()) {
        if (b->toolTip() == QStringLiteral("Alarm Input"))
            alarm = b;
    }
    QVERIFY(alarm && alarm->isHidden());
    alarm->setChecked(true);
    tabs.onButtonClicked(0);
    QCOMPARE(filters.takeLast(), (QList<int>{CHN_ALARM_IN, CHN_ALARM_POINT}));
    tabs.show();
    // Showing the tabs emits the video filter and unchecks the alarm button, whatever was chosen
    // before.
    QCOMPARE(filters.takeLast(), QList<int>{CHN_VIDEO});
    QVERIFY(!alarm->isChecked());
}

void TestMapTrees::showingBuildsTheChannelTreeOnce()
{
    // Hosted as on the page: the show resets the filter after the panel has shown, which
    // must not build the panel's tree a second time.
    QWidget host;
    auto* tabs = new MapTreeWdt(&host);
    SvcTest::ClearCalls();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::qWait(100); // past that refresh
    const QStringList shown = channelCalls();
    SvcTest::ClearCalls();
    tabs->onButtonClicked(0);
    // The show must have asked for something, and one explicit build by the click must ask exactly
    // what the whole show did, so the show built the tree once.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, channelCalls());
}

void TestMapTrees::failingAlarmInputsKeepAlarmPoints()
{
    MapChnPanel panel;
    // Only device 7's request with the arguments 7,2,0 fails; other channel-list requests still
    // succeed.
    SvcTest::FailFor("DevGetChannelList", "7,2,0", SVC_ERR_CAMERA_NOT_EXIST);
    panel.SetFilter(0x3fff, {CHN_ALARM_IN, CHN_ALARM_POINT});
    QList<TreeItem*> all;
    panel.GetModel()->GetAllItems(nullptr, all);
    int points = 0;
    for (const TreeItem* item : all)
        points += item->bean.nodeType == TREE_NODE_ALARM_POINT && DevIdOfChannel(item->bean.IdValue()) == 7;
    QCOMPARE(points, 8);
    // The failure shows one message, and device 7's eight alarm points still reach the tree.
    QCOMPARE(m_messages->Take().size(), 1);
}

} // namespace emap_tst_map_trees

OMNILO_TEST_MAIN(emap_tst_map_trees::TestMapTrees)
#include "tst_map_trees.moc"
