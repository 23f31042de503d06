/*
 * Tests four wall page widgets on a fresh demo site. WallLocalChn lists the decoders behind a
 * wall's screens together with their inputs, and WallChannelPanel is the camera tree, checked
 * through PanelProbe. WallChnPanel relays its two play buttons and its column flag, and
 * WallPatrolProgress is an overlay with pause and stop controls. Tree checks go through
 * sourcesFind, which searches every node of a model, and service activity is read from the SvcTest
 * call counters after events are injected and flushed.
 */
#include "wall/page/wall_channel_panel.h"
#include "wall/page/wall_chn_panel.h"
#include "wall/page/wall_local_chn.h"
#include "wall/page/wall_patrol_progress.h"

#include "tree/tree_drag_data.h"
#include "tree/tree_item.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "../../tree/panel_probe.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace wall_tst_wall_sources {

namespace {
const WALL_ID kSourcesAduWall = 4; // "DX Wall ADU-01": screens on outputs of ADU-01 (9)
const WALL_ID kSourcesDcWall = 1;  // screens on outputs of "DC Decoder 解码器" (31)

// Only the type and the first parameter are set; the tests pass a wall id, or 0, in lParam1.
CEventBean sourcesEvent(int type, long long param)
{
    CEventBean event;
    event.eventType = type;
    event.lParam1 = param;
    return event;
}

// Linear search over every node that returns the first match, or null; the node type has to match
// as well as the id.
TreeItem* sourcesFind(TreeModel* model, qlonglong id, int type)
{
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == type)
            return item;
    }
    return nullptr;
}
} // namespace

// The signal sources, the camera tree of the wall page and the sequence overlay.
class TestWallSources : public QObject
{
    Q_OBJECT

private slots:
    // Registered once, before the tests, so that CHN_ID values can pass through Qt's meta-type
    // system.
    void initTestCase() { qRegisterMetaType<CHN_ID>("CHN_ID"); }
    void init() { TestSupport::FreshSite(SvcTest::Site::Demo); }
    void decodersWithTheirInputs();
    void offlineInputDrags();
    void rebuildsOnItsEvents();
    void cameraTreeLeavesOut();
    void cameraPageRelays();
    void overlayCoversAndRefusesClose();
    void pauseButtonAsksOnly();
};

void TestWallSources::decodersWithTheirInputs()
{
    WallLocalChn panel;
    QCOMPARE(panel.model()->rowCount(), 0); // empty until a wall is given
    // Builds one device node for each decoder whose outputs hold the wall's screens, with that
    // decoder's inputs as its children.
    panel.UpdateWall(kSourcesAduWall);
    // Several screens bound to ADU-01's outputs: one device node.
    QCOMPARE(panel.model()->rowCount(), 1);
    TreeItem* adu = sourcesFind(panel.model(), 9, TREE_NODE_DEVICE);
    QVERIFY(adu);
    QCOMPARE(adu->icon, QStringLiteral(":/pic/tree_node/dev_ADU.png"));
    // ADU-01 has 7 inputs; each input's icon follows its type and whether it is online, as the
    // offline DVI-I icon shows.
    QCOMPARE(adu->childCount(), 7);
    QStringList icons;
    for (TreeItem* input : adu->children())
        icons << input->icon;
    QVERIFY(icons.contains(QStringLiteral(":/pic/tree_node/SDI.png")));
    QVERIFY(icons.contains(QStringLiteral(":/pic/tree_node/DVI_I_offline.png")));

    // Another wall replaces the tree rather than adding to it, so one row remains.
    panel.UpdateWall(kSourcesDcWall);
    QCOMPARE(panel.model()->rowCount(), 1);
    TreeItem* dc = sourcesFind(panel.model(), 31, TREE_NODE_DEVICE);
    QVERIFY(dc);
    QCOMPARE(dc->icon, QStringLiteral(":/pic/tree_node/dev_dc.png"));
    QCOMPARE(dc->childCount(), 2);

    // A decoder that goes offline leaves the tree.
    SvcTest::SetDeviceState(31, 2005);
    // The state change shows only once UpdateWall rebuilds the tree.
    panel.UpdateWall(kSourcesDcWall);
    QCOMPARE(panel.model()->rowCount(), 0);
    // InputIcon gives an empty string for the pair (7, 0).
    QCOMPARE(WallLocalChn::InputIcon(7, 0), QString());
}

void TestWallSources::offlineInputDrags()
{
    WallLocalChn panel;
    panel.UpdateWall(kSourcesAduWall);
    const CHN_ID dviI = MakeChannelId(9, 14);
    TreeItem* input = sourcesFind(panel.model(), qlonglong(dviI), TREE_NODE_WALL_SOURCE);
    QVERIFY(input);
    QCOMPARE(input->bean.status, 0);
    // Inputs are children of the device row, so the index needs the device's index, row 0, as its
    // parent.
    panel.treeView()->setCurrentIndex(panel.model()->index(input->row(), 0,
                                                           panel.model()->index(0, 0)));
    bool checked = true;
    // CreateDragData returns a new QMimeData or null; the unique_ptr owns each result and frees
    // it, also when it is reset below.
    std::unique_ptr<QMimeData> data(panel.treeView()->CreateDragData(checked));
    QVERIFY(data);
    // The input with status 0 still drags; the data names it only by its id, with a count of 0 and
    // no channel list.
    QCOMPARE(data->property("type").toInt(), 1002);
    QCOMPARE(data->property("lNodeType").toInt(), 0x80000);
    QCOMPARE(data->property("id").toLongLong(), qlonglong(dviI));
    QCOMPARE(data->property("nCount").toInt(), 0);
    QVERIFY(TreeDragData::Channels(data.get()).isEmpty());

    // The device node has children: never dragged.
    panel.treeView()->setCurrentIndex(panel.model()->index(0, 0));
    // A null result here means the device row yields no drag data.
    data.reset(panel.treeView()->CreateDragData(checked));
    QVERIFY(!data);
}

void TestWallSources::rebuildsOnItsEvents()
{
    WallLocalChn panel;
    // Cleared before any wall is set, so the count shows that an event reaching a panel without a
    // wall reads nothing.
    SvcTest::ClearCalls();
    SvcTest::InjectEvent(EVT_GROUP_DECODER, sourcesEvent(EVT_DECODER_CHANGED, 0));
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
    QCOMPARE(SvcTest::CountCalls("VideoWallGetWall"), 0); // no wall yet

    panel.UpdateWall(kSourcesAduWall);
    SvcTest::ClearCalls();
    // A wall change for a different wall and a scene list change for this panel's own wall both
    // leave the panel alone.
    SvcTest::InjectEvent(EVT_GROUP_DECODER, sourcesEvent(EVT_WALL_CHANGED, kSourcesDcWall));
    SvcTest::InjectEvent(EVT_GROUP_WALL, sourcesEvent(EVT_WALL_SCENE_LIST_CHANGED, kSourcesAduWall));
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
    QCOMPARE(SvcTest::CountCalls("VideoWallGetWall"), 0);

    // Each of these two decoder events, and the wall change for the panel's own wall below, makes
    // the panel read its wall again: three reads in all, which QTRY_COMPARE waits for.
    for (int type : {EVT_DECODER_CHANGED, EVT_DECODE_OUTPUT_CHANGED}) {
        SvcTest::InjectEvent(EVT_GROUP_DECODER, sourcesEvent(type, 0));
        SvcTest::FlushEvents();
    }
    SvcTest::InjectEvent(EVT_GROUP_DECODER, sourcesEvent(EVT_WALL_CHANGED, kSourcesAduWall));
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("VideoWallGetWall"), 3);
    QCOMPARE(panel.model()->rowCount(), 1);
}

void TestWallSources::cameraTreeLeavesOut()
{
    PanelProbe<WallChannelPanel> panel;
    panel.baseButtons = true;
    // Device 2 is a recorder, and its camera 0 is listed.
    QVERIFY(panel.Node(MakeChannelId(2, 0), TREE_NODE_VIDEO)); // a recorder's camera
    // Cloud cameras (36870) and cloud doorbells (36871) are left out; so are decoders.
    QVERIFY(!panel.Node(MakeChannelId(27, 0), TREE_NODE_VIDEO));
    QVERIFY(!panel.Node(MakeChannelId(28, 0), TREE_NODE_VIDEO));
    // Device 9 is the ADU-01 decoder; neither it nor its input 10 appears.
    QVERIFY(!panel.Node(9, TREE_NODE_DEVICE));
    QVERIFY(!panel.Node(MakeChannelId(9, 10), TREE_NODE_WALL_SOURCE));
    // Every camera carries a star while favourites exist.
    QCOMPARE(panel.Node(MakeChannelId(2, 0), TREE_NODE_VIDEO)->Buttons().size(), 1);
    // OnShowColFlag alone leaves the existing star in place; only the rebuild by ResetTree drops
    // it.
    panel.OnShowColFlag(false);
    QCOMPARE(panel.Node(MakeChannelId(2, 0), TREE_NODE_VIDEO)->Buttons().size(), 1);
    panel.ResetTree();
    QCOMPARE(panel.Node(MakeChannelId(2, 0), TREE_NODE_VIDEO)->Buttons().size(), 0);

    const CHN_ID camera = MakeChannelId(2, 5);
    // SelectChannel makes the camera with this id the tree's current item.
    panel.SelectChannel(camera);
    const TreeItem* current = panel.GetTreeView()->GetCurrentItem();
    QVERIFY(current);
    QCOMPARE(current->bean.IdValue(), qlonglong(camera));
}

void TestWallSources::cameraPageRelays()
{
    WallChnPanel page;
    QSignalSpy toSel(&page, &WallChnPanel::WallToSel);
    QSignalSpy toAll(&page, &WallChnPanel::WallToAll);
    // Each button emits its own signal once.
    page.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"))->click();
    page.findChild<QPushButton*>(QStringLiteral("btnPlayToWall"))->click();
    QCOMPARE(toSel.count(), 1);
    QCOMPARE(toAll.count(), 1);
    // Emitted on the page, the flag reaches its channel panel: after a rebuild, no camera node
    // carries a button.
    emit page.hide_chn_col_btn(false);
    page.getChannelPanel()->ResetTree();
    QList<TreeItem*> all;
    page.getChannelPanel()->GetModel()->GetAllItems(nullptr, all);
    for (const TreeItem* item : all)
        QVERIFY(item->Buttons().isEmpty() || item->bean.nodeType != TREE_NODE_VIDEO);
}

void TestWallSources::overlayCoversAndRefusesClose()
{
    QWidget covered;
    covered.resize(400, 300);
    covered.show();
    // A child of covered, hidden at first.
    WallPatrolProgress overlay(&covered);
    QVERIFY(!overlay.isVisible());
    covered.resize(500, 320); // hidden: the overlay stays
    QVERIFY(overlay.geometry() != covered.rect());
    // Once shown, the overlay covers the whole of its parent and follows later resizes, 640 by 360
    // here.
    overlay.show();
    QCOMPARE(overlay.geometry(), covered.rect());
    covered.resize(640, 360);
    QCOMPARE(overlay.geometry(), QRect(0, 0, 640, 360));
    // While the overlay shows, the parent refuses to close and stays visible; once the overlay is
    // hidden, the parent closes.
    QVERIFY(!covered.close());
    QVERIFY(covered.isVisible());
    overlay.hide();
    QVERIFY(covered.close());
}

void TestWallSources::pauseButtonAsksOnly()
{
    QWidget covered;
    WallPatrolProgress overlay(&covered);
    QSignalSpy asked(&overlay, &WallPatrolProgress::pause_patrol);
    QSignalSpy stopped(&overlay, &WallPatrolProgress::stop_patrol);
    auto* pause = overlay.findChild<QPushButton*>(QStringLiteral("btnPatrolPauseOrResume"));
    QVERIFY(pause);
    // Right and middle presses emit nothing; a left press asks to pause, with true, while the
    // button is unchecked.
    QTest::mousePress(pause, Qt::RightButton);
    QTest::mousePress(pause, Qt::MiddleButton);
    QCOMPARE(asked.count(), 0);
    QTest::mousePress(pause, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.front().front().toBool(), true);
    QVERIFY(!pause->isChecked()); // the owner decides what it shows
    // setPaused(true) checks the button and sets its tooltip to Resume, and the next left press
    // asks with false.
    overlay.setPaused(true);
    QVERIFY(pause->isChecked());
    QCOMPARE(pause->toolTip(), QStringLiteral("Resume"));
    QTest::mousePress(pause, Qt::LeftButton);
    QCOMPARE(asked.at(1).front().toBool(), false);
    // With pause disabled, a left press emits nothing more, so the count stays at 2.
    overlay.setPauseDisabled(true);
    QTest::mousePress(pause, Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
    // Stop emits stop_patrol once.
    overlay.findChild<QPushButton*>(QStringLiteral("btnPatrolStop"))->click();
    QCOMPARE(stopped.count(), 1);
}

} // namespace wall_tst_wall_sources

OMNILO_TEST_MAIN(wall_tst_wall_sources::TestWallSources)
#include "tst_wall_sources.moc"
