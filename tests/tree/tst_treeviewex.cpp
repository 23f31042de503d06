/*
 * Tests TreeViewEx's mouse handling, the row delegate's text and button geometry, and the
 * QMimeData the view builds for drags. The tree is small: an org node, device 11 holding three
 * video leaves and a door leaf, and an empty device 12. View tests first call makeView, which
 * fills, expands and shows the model so that rows get screen rects and painted button positions.
 * cleanup deletes the view and the model after each test. Drag tests either call CreateDragData
 * and read its dynamic properties, or start a real drag by pressing and moving.
 */
#include "tree/tree_drag_data.h"
#include "tree/tree_item_delegate.h"
#include "tree/treemodel.h"
#include "tree/treeviewex.h"

#include "test_support.h"
#include "test_main.h"
#include "tree_fixture.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QToolTip>
#include <QDrag>
#include <QtTest>

#include <memory>

namespace tree_tst_treeviewex {

// The view's mouse handling, the row painter's geometry and the drag data.
class TestTreeViewEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hitButton_data();
    void hitButton();
    void textGeometry();
    void pressesEmitButtonIds();
    void rightPressAndDoubleClick();
    void hoverShowsNameAndButton();
    void dragOfOneNode();
    void dragRules();
    void dragOfCheckedChannels();
    void checkedDragClearsChecks();
    void dragTakesThePressedRow();
    void channelsReaderTakesOnlyValues();

private:
    void makeView(bool checkable);
    // Returns the centre of id's row in viewport coordinates; the row must already be laid out,
    // which makeView's expandAll and show ensure.
    QPoint centreOf(qlonglong id) const;
    // Builds the move event by hand so that the held buttons travel with it. sendEvent delivers it
    // synchronously, so the view's reaction, including any drag it starts, has finished when this
    // returns.
    void moveTo(const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton);

    // Both are created by makeView and deleted in cleanup; they stay null in tests that build no
    // view, and deleting null does nothing.
    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
};

namespace {
// Channel ids for the four leaves under device node 11; the tests compare signals and drag data
// against these 64-bit values.
const qlonglong kCam1 = MakeChannelId(11, 1);
const qlonglong kCam2 = MakeChannelId(11, 2);
const qlonglong kOffline = MakeChannelId(11, 3);
const qlonglong kDoor = MakeChannelId(11, 4);

// The order of device 11's children fixes the tree order seen in chnList. Door is the only leaf
// that is not a video node, and Empty NVR has no children at all.
std::vector<NodeDesc> sampleTree()
{
    return {{1, "Org", TREE_NODE_ORG,
             {{11, "NVR", TREE_NODE_DEVICE,
               {{kCam1, "Cam 1", TREE_NODE_VIDEO},
                {kCam2, "Cam 2", TREE_NODE_VIDEO},
                {kOffline, "Cam 3", TREE_NODE_VIDEO, {}, 2005},
                {kDoor, "Door", TREE_NODE_DOOR}}},
              {12, "Empty NVR", TREE_NODE_DEVICE}}}};
}
} // namespace

void TestTreeViewEx::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestTreeViewEx::init() {}

void TestTreeViewEx::cleanup()
{
    // Resetting to null lets the next test's makeView start from scratch and lets tests that build
    // no view pass through here.
    delete m_view;
    delete m_model;
    m_view = nullptr;
    m_model = nullptr;
}

void TestTreeViewEx::makeView(bool checkable)
{
    m_view = new TreeViewEx;
    m_view->resize(300, 300);
    m_model = new TreeModel(m_view, checkable, false, false, true, 0, nullptr);
    m_view->setModel(m_model);
    // Nodes are added between BeginUpdate and EndUpdate. Cam 1's buttons carry ids 0 and 2, so a
    // later signal reporting 2 shows that the view passes on the id, not the button's position.
    m_model->BeginUpdate(false);
    for (const NodeDesc& desc : sampleTree())
        AddDesc(*m_model, desc, nullptr);
    TreeItem* cam1 = Find(*m_model, kCam1);
    cam1->SetButtons({{0, QStringLiteral(":/a.png")}, {2, QStringLiteral(":/b.png")}});
    m_model->EndUpdate(false, false);
    // Expanding every node gives each leaf a visual rect. Waiting for exposure and then processing
    // events lets the first paint run, and that paint is what sets ButtonsLeft.
    m_view->expandAll();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QCoreApplication::processEvents();
}

QPoint TestTreeViewEx::centreOf(qlonglong id) const
{
    return m_view->visualRect(IndexOf(*m_model, id)).center();
}

void TestTreeViewEx::moveTo(const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, m_view->viewport()->mapToGlobal(pos), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &move);
}

void TestTreeViewEx::hitButton_data()
{
    QTest::addColumn<bool>("atRight");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("hit");
    // Counting from the right edge at 200, x 190 hits the first button, 170 the second and 150
    // neither. Counting from ButtonsLeft 100, x 100 itself and 60 miss, 101 and 124 hit the first
    // and second, and 148 misses.
    QTest::newRow("right: 10 px left of the edge") << true << 190 << 0;
    QTest::newRow("right: second button") << true << 170 << 1;
    QTest::newRow("right: past the buttons") << true << 150 << -1;
    QTest::newRow("left: on the left edge") << false << 100 << -1;
    QTest::newRow("left: left of the buttons") << false << 60 << -1;
    QTest::newRow("left: first") << false << 101 << 0;
    QTest::newRow("left: second") << false << 124 << 1;
    QTest::newRow("left: past the buttons") << false << 148 << -1;
}

void TestTreeViewEx::hitButton()
{
    QFETCH(bool, atRight);
    QFETCH(int, x);
    QFETCH(int, hit);
    TreeItem item(nullptr);
    // The ids 5 and 7 never appear in the expected results, so HitButton returns the index of the
    // button hit (0 or 1) or -1 for none.
    item.SetButtons({{5, QString()}, {7, QString()}});
    // HitButton reads the painted rect for right-hand buttons and ButtonsLeft for left-hand ones,
    // so both are set here with no view.
    item.SetPaintedRect(QRect(QPoint(0, 0), QPoint(200, 27)));
    item.SetButtonsLeft(100);
    QCOMPARE(TreeViewEx::HitButton(item, x, atRight), hit);
}

void TestTreeViewEx::textGeometry()
{
    // The row runs from x 40 to 239. TextLeft adds 20 for the first flag and 24 more with both,
    // giving 40, 60 and 84. With two buttons shown, TextRight ends 48 short of the edge, 239 down
    // to 191, which is 24 per button.
    const QRect row(QPoint(40, 0), QPoint(239, 27));
    QCOMPARE(TreeItemDelegate::TextLeft(row, false, false), 40);
    QCOMPARE(TreeItemDelegate::TextLeft(row, true, false), 60);
    QCOMPARE(TreeItemDelegate::TextLeft(row, true, true), 84);
    QCOMPARE(TreeItemDelegate::TextRight(row, 2, false), 239);
    QCOMPARE(TreeItemDelegate::TextRight(row, 2, true), 191);
    TreeItemDelegate delegate(false, false, false, false, nullptr);
    QStyleOptionViewItem option;
    option.rect = row;
    // sizeHint gives 28, the height of the row used here (0 to 27 inclusive).
    QCOMPARE(delegate.sizeHint(option, QModelIndex()).height(), 28);
}

void TestTreeViewEx::pressesEmitButtonIds()
{
    makeView(false);
    QList<long> buttons;
    QVariant currentAtSignal;
    // The lambda records every emission, including the -1 for a press beside the buttons, and also
    // what the model calls current at that moment.
    connect(m_view, &TreeViewEx::click_left_button, this, [&](long id, QModelIndex& index) {
        buttons << id;
        currentAtSignal = m_model->GetCurrentId();
        QCOMPARE(index, IndexOf(*m_model, kCam1));
    });
    const TreeItem* cam1 = Find(*m_model, kCam1);
    QVERIFY(cam1->ButtonsLeft() > 0); // painted with its buttons
    const int y = centreOf(kCam1).y();
    // 30 px right of ButtonsLeft lands on Cam 1's second button, id 2. 5 px left of it lands on
    // the row's text, which still emits, but with -1.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(cam1->ButtonsLeft() + 30, y));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(cam1->ButtonsLeft() - 5, y));
    QCOMPARE(buttons, (QList<long>{2, -1}));
    QCOMPARE(currentAtSignal, QVariant(kCam1)); // the row is current before the signal
}

void TestTreeViewEx::rightPressAndDoubleClick()
{
    makeView(false);
    // A right press reports the node id as a QVariant, its node type, and the press position
    // mapped to global coordinates.
    QSignalSpy right(m_view, &TreeViewEx::click_right_button);
    int twice = 0;
    connect(m_view, &TreeViewEx::mouse_double_click, this, [&twice](QModelIndex&) { ++twice; });
    const QPoint at = centreOf(11);
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, {}, at);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).value<QVariant>(), QVariant(qlonglong(11)));
    QCOMPARE(right.at(0).at(1).value<TREE_NODE_TYPE_E>(), TREE_NODE_DEVICE);
    QCOMPARE(right.at(0).at(2).toPoint(), m_view->viewport()->mapToGlobal(at));
    // The double-click signal fires once, and the device row that makeView expanded is still
    // expanded afterwards.
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(twice, 1);
    QVERIFY(m_view->isExpanded(IndexOf(*m_model, 11))); // a double click never folds
}

void TestTreeViewEx::hoverShowsNameAndButton()
{
    makeView(false);
    QSignalSpy over(m_view, &TreeViewEx::mouse_over_button);
    const TreeItem* cam1 = Find(*m_model, kCam1);
    const int y = centreOf(kCam1).y();
    // 5 px left of the buttons, the tooltip shows the node name and no button is hovered. 5 px
    // right of ButtonsLeft, the first button (index 0) is reported once and stored as hovered.
    moveTo(QPoint(cam1->ButtonsLeft() - 5, y));
    QCOMPARE(QToolTip::text(), QStringLiteral("Cam 1"));
    QCOMPARE(cam1->HoverButton(), -1);
    moveTo(QPoint(cam1->ButtonsLeft() + 5, y));
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.at(0).at(0).toInt(), 0);
    QCOMPARE(cam1->HoverButton(), 0);
}

void TestTreeViewEx::dragOfOneNode()
{
    makeView(false);
    m_view->SetDragEnable(true, false, true);
    m_view->setCurrentIndex(IndexOf(*m_model, 11));
    // checked starts as true so that the test can see CreateDragData write false when it drags the
    // current node.
    bool checked = true;
    std::unique_ptr<QMimeData> data(m_view->CreateDragData(checked));
    QVERIFY(data);
    QVERIFY(!checked);
    // The payload travels only in dynamic properties, with no mime formats.
    QVERIFY(data->formats().isEmpty());
    QCOMPARE(data->property("type").toInt(), 1002);
    QCOMPARE(data->property("id"), QVariant(qlonglong(11)));
    QCOMPARE(data->property("nCount").toInt(), 4); // direct children, not channels
    QCOMPARE(data->property("lNodeType").toInt(), 0x4);
    // chnList takes the video leaves in tree order and leaves out the door, which nCount above did
    // count.
    QCOMPARE(data->property("chnList").toList(),
             (QVariantList{QVariant(kCam1), QVariant(kCam2), QVariant(kOffline)}));

    // The filter "cam 2" matches "Cam 2" despite the case, and it trims chnList to the one channel
    // that passes.
    m_model->Filter(QStringLiteral("cam 2"));
    data.reset(m_view->CreateDragData(checked));
    QCOMPARE(data->property("chnList").toList(), (QVariantList{QVariant(kCam2)}));

    m_model->Filter(QString());
    // A leaf drags itself, with nCount 0 and an empty chnList.
    m_view->setCurrentIndex(IndexOf(*m_model, kCam1));
    data.reset(m_view->CreateDragData(checked));
    QCOMPARE(data->property("id").toLongLong(), kCam1);
    QCOMPARE(data->property("nCount").toInt(), 0);
    QCOMPARE(data->property("lNodeType").toInt(), 0x8);
    QVERIFY(data->property("chnList").toList().isEmpty());
}

void TestTreeViewEx::dragRules()
{
    makeView(false);
    bool checked = false;
    m_view->SetDragEnable(true, false, false);
    // With SetDragEnable's second flag false, neither kOffline nor device 11 yields data. Device
    // 12's result is deleted unchecked, so the test only checks that this call returns without
    // failing. Setting the second flag true then lets kOffline be dragged.
    m_view->setCurrentIndex(IndexOf(*m_model, kOffline));
    QVERIFY(!m_view->CreateDragData(checked));
    m_view->setCurrentIndex(IndexOf(*m_model, 11));
    QVERIFY(!m_view->CreateDragData(checked));
    m_view->setCurrentIndex(IndexOf(*m_model, 12)); // no children
    delete m_view->CreateDragData(checked);
    m_view->SetDragEnable(true, true, false);
    m_view->setCurrentIndex(IndexOf(*m_model, kOffline));
    std::unique_ptr<QMimeData> data(m_view->CreateDragData(checked));
    QVERIFY(data);
    QCOMPARE(data->property("id").toLongLong(), kOffline);
}

void TestTreeViewEx::dragOfCheckedChannels()
{
    makeView(true);
    m_view->SetDragEnable(true, false, false);
    // The model is checkable. The door is checked first to show that a checked non-video leaf does
    // not switch to the checked-channel drag.
    m_model->setData(IndexOf(*m_model, kDoor), Qt::Checked, Qt::CheckStateRole);
    m_view->setCurrentIndex(IndexOf(*m_model, kCam1));
    bool checked = true;
    std::unique_ptr<QMimeData> data(m_view->CreateDragData(checked));
    QVERIFY(!checked); // no camera checked: the current node is dragged
    QCOMPARE(data->property("type").toInt(), 1002);

    // Cam 2 is checked before Cam 1, yet chnList lists Cam 1 first, following the tree rather than
    // the order of checking.
    m_model->setData(IndexOf(*m_model, kCam2), Qt::Checked, Qt::CheckStateRole);
    m_model->setData(IndexOf(*m_model, kCam1), Qt::Checked, Qt::CheckStateRole);
    data.reset(m_view->CreateDragData(checked));
    QVERIFY(checked);
    // A checked drag has its own type value, id 0, and an nCount equal to the number of checked
    // channels.
    QCOMPARE(data->property("type").toInt(), 1004);
    QCOMPARE(data->property("id").toLongLong(), 0LL);
    QCOMPARE(data->property("nCount").toInt(), 2);
    QCOMPARE(data->property("lNodeType").toInt(), 0x10000000);
    // The ids themselves, in tree order, 64-bit.
    const QVariantList channels = data->property("chnList").toList();
    QCOMPARE(channels, (QVariantList{QVariant(kCam1), QVariant(kCam2)}));
    QCOMPARE(channels.at(0).userType(), int(QMetaType::LongLong));
    QCOMPARE(TreeDragData::Channels(data.get()), (QList<qlonglong>{kCam1, kCam2}));
}

void TestTreeViewEx::checkedDragClearsChecks()
{
    makeView(true);
    m_view->SetDragEnable(true, false, false);
    m_model->setData(IndexOf(*m_model, kCam1), Qt::Checked, Qt::CheckStateRole);
    // The spy is created after Cam 1 is checked, so the one emission it records comes from the
    // drag.
    QSignalSpy changed(m_model, &TreeModel::check_changed);
    const QPoint from = centreOf(kCam2);
    // The press lands on Cam 2, an unchecked row. The move then goes twice the start distance with
    // the left button held, so a drag starts, and once it ends every check is gone.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, from);
    // The drag runs to its end inside the move; nothing here takes the drop.
    moveTo(from + QPoint(0, 2 * QApplication::startDragDistance()), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QList<qlonglong> ids;
    m_model->GetCheckedIds(ids, ~0, false, false);
    QVERIFY(ids.isEmpty());
}

void TestTreeViewEx::dragTakesThePressedRow()
{
    makeView(false);
    m_view->SetDragEnable(true, false, false);
    bool checked = false;

    // Pressed on an offline camera and moved across online ones: no drag, wherever the
    // current index went meanwhile.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, centreOf(kOffline));
    moveTo(centreOf(kCam2), Qt::LeftButton);
    moveTo(centreOf(kCam1), Qt::LeftButton);
    QVERIFY(!m_view->CreateDragData(checked));
    // No QDrag child of the view exists, so no drag was started.
    QVERIFY(m_view->findChildren<QDrag*>().isEmpty());
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, centreOf(kCam1));

    // Pressed on an online camera: the drag carries that camera, not the row under the pointer.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, centreOf(kCam2));
    m_view->setCurrentIndex(IndexOf(*m_model, kCam1));
    std::unique_ptr<QMimeData> data(m_view->CreateDragData(checked));
    QVERIFY(data);
    QCOMPARE(data->property("id").toLongLong(), kCam2);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, centreOf(kCam2));

    // Pressed on empty space below the rows: nothing to drag.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, QPoint(10, m_view->viewport()->height() - 2));
    QVERIFY(!m_view->CreateDragData(checked));
}

void TestTreeViewEx::channelsReaderTakesOnlyValues()
{
    QMimeData data;
    // An int is widened to qlonglong. A string that is not a number keeps its place as 0 rather
    // than being dropped, and a null QMimeData gives an empty list.
    data.setProperty("chnList", QVariantList{QVariant(42), QVariant(kCam2), QVariant(QStringLiteral("x"))});
    QCOMPARE(TreeDragData::Channels(&data), (QList<qlonglong>{42, kCam2, 0}));
    QVERIFY(TreeDragData::Channels(nullptr).isEmpty());
}

} // namespace tree_tst_treeviewex

// Including the moc output after the class supplies the meta-object code that Q_OBJECT needs for a
// class declared in a .cpp file.
OMNILO_TEST_MAIN(tree_tst_treeviewex::TestTreeViewEx)
#include "tst_treeviewex.moc"
