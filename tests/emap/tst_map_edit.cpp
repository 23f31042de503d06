/*
 * Drives a MapWidget in edit mode against the SvcTest service layer and checks the library calls
 * it records, mostly EmapAddElement with its parent, kind, target and position. Each test gets a
 * new message probe and an 800 x 600 view from init. It then calls open, which rebuilds the site,
 * logs in, leaves review mode, accepts drops, loads the root map or a given child map and clears
 * the recorded calls, so every comparison sees only what the test itself caused. Drops go through
 * real drag-enter and drop events on the viewport; the other edits call the view's slots directly.
 */
#include "emap/map_graphics_item.h"
#include "emap/mapwidget.h"

#include "../tree/panel_probe.h"
#include "map_test_helpers.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace emap_tst_map_edit {

namespace {

// "parent,kind,target,x,y" of every EmapAddElement call.
QStringList addCalls()
{
    QStringList out;
    // The calls come back in the order they were made, so tests compare whole placement sequences
    // and not just sets.
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == "EmapAddElement")
            out << QString::fromStdString(c.args);
    }
    return out;
}

// Builds the expected arguments with the kind fixed at 0, the kind of the channel spots these
// tests place; addCall(1, 15, -1500, 300) gives "1,0,15,-1500,300".
QString addCall(long long parent, long long channel, int x, int y)
{
    return QStringLiteral("%1,0,%2,%3,%4").arg(parent).arg(channel).arg(x).arg(y);
}

QStringList opsCalled(std::initializer_list<const char*> ops)
{
    QStringList out;
    // Walks the calls in recorded order and only filters them by the given ops, so the result
    // shows which op ran first, whatever order the list names them in.
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        for (const char* op : ops) {
            if (c.op == op)
                out << QString::fromStdString(c.op + ":" + c.args);
        }
    }
    return out;
}

} // namespace

// Editing on the map view in edit mode: drops, duplicates, deletes and Ctrl+A, checked in
// the calls that reach the library.
class TestMapEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropByNodeType_data();
    void dropByNodeType();
    void dropOutsideThePicture();
    void deviceSubDevicesGoOnOneRow_data();
    void deviceSubDevicesGoOnOneRow();
    void organisationPastTheRightEdge();
    void singleDuplicateIsNamedAndSelected();
    void groupDuplicatesAreQuiet();
    void recorderChannelsButNotCloudChannels();
    void sevenLayersAtMost();
    void selectionMessages();
    void editOpensTheEditorOfTheKind();
    void zoneAndSpotAskOnceZonesFirst();
    void noAnswerDeletesNothing();
    void ctrlASelectsAll();

private:
    void open(SvcTest::Site site, COMMON_ID map = 0);
    void drop(int nodeType, qlonglong id, QPointF scenePos);
    MapGraphicsItem* item(COMMON_ID id) const;

    // Made before the view in init and destroyed after it in cleanup, so it outlives the view.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<MapWidget> m_view;
};

void TestMapEdit::init()
{
    m_messages.reset(new MessageProbe);
    m_view.reset(new MapWidget);
    // A fixed size keeps the viewport, and with it where the tests' scene points land, the same
    // for every test.
    m_view->resize(800, 600);
}

void TestMapEdit::cleanup()
{
    m_view.reset();
    m_messages.reset();
    // Faults queued with FailNext are cleared, so one that was not consumed cannot fail a call in
    // the next test.
    SvcTest::ClearFaults();
}

void TestMapEdit::open(SvcTest::Site site, COMMON_ID map)
{
    TestSupport::FreshSite(site);
    // A failed check here returns from open only; the calling test goes on with the failure
    // already recorded.
    QCOMPARE(TestSupport::LogIn(), 0);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Review mode off is edit mode, which the drops and edits in the tests assume.
    m_view->SetReviewMode(false);
    // As the page lets it in edit mode; the application delivers drops only then.
    m_view->setAcceptDrops(true);
    QVERIFY(m_view->LoadRootMap());
    // The demo campus is large enough to decode off the UI thread.
    QTRY_VERIFY(!m_view->isLoading());
    // A map of 0 keeps the root map loaded.
    if (map != 0)
        m_view->goToSelfMap(map);
    // Waits again, because switching to a child map loads it the same way.
    QTRY_VERIFY(!m_view->isLoading());
    // Drops the calls made while loading, so tests count only their own edits.
    SvcTest::ClearCalls();
}

void TestMapEdit::drop(int nodeType, qlonglong id, QPointF scenePos)
{
    // The drag carries no mime formats, only properties: a type marker, the node type and the
    // node's id.
    QMimeData data;
    data.setProperty("type", 1002);
    data.setProperty("lNodeType", nodeType);
    data.setProperty("id", id);
    // The scene point is turned into viewport coordinates at the current zoom, so callers name
    // drop spots in picture coordinates.
    const QPoint at = m_view->mapFromScene(scenePos);
    // The application hands a drop to the widget a drag entered.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view->viewport(), &enter);
    QDropEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view->viewport(), &event);
}

MapGraphicsItem* TestMapEdit::item(COMMON_ID id) const
{
    // Linear search over the view's items by element id; returns nullptr when no item has that id.
    for (MapGraphicsItem* i : m_view->items()) {
        if (i->element().id == id)
            return i;
    }
    return nullptr;
}

void TestMapEdit::dropByNodeType_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QList<long long>>("placed");
    // The fixture's root map holds the recorder's channels 0 and 3 already.
    const QList<long long> free{MakeChannelId(2, 1), MakeChannelId(2, 2)};
    QTest::newRow("video channel") << 8 << qlonglong(MakeChannelId(2, 2)) << QList<long long>{MakeChannelId(2, 2)};
    QTest::newRow("alarm input") << 32 << qlonglong(MakeChannelId(2, 1)) << QList<long long>{MakeChannelId(2, 1)};
    QTest::newRow("alarm point") << 256 << qlonglong(MakeChannelId(2, 1)) << QList<long long>{MakeChannelId(2, 1)};
    QTest::newRow("door") << 512 << qlonglong(MakeChannelId(2, 1)) << QList<long long>{MakeChannelId(2, 1)};
    QTest::newRow("organisation") << 1 << qlonglong(2) << free;
    // The rows with empty lists expect no placement: an unknown group, a device with nothing under
    // it, and the audio and decoder-output types.
    QTest::newRow("group unknown to the fixture") << 0x100000 << qlonglong(-1) << QList<long long>{};
    QTest::newRow("device without sub-devices") << 4 << qlonglong(2) << QList<long long>{};
    QTest::newRow("audio channel") << 0x400 << qlonglong(MakeChannelId(2, 1)) << QList<long long>{};
    QTest::newRow("decoder output") << 0x10 << qlonglong(MakeChannelId(2, 1)) << QList<long long>{};
}

void TestMapEdit::dropByNodeType()
{
    QFETCH(int, nodeType);
    QFETCH(qlonglong, id);
    QFETCH(QList<long long>, placed);
    open(SvcTest::Site::Fixture);
    // Scene point (-100, 50) lies on the fixture's 1200 x 800 picture, whose half sizes are 600
    // and 400.
    drop(nodeType, id, QPointF(-100, 50));
    QList<long long> targets;
    // The target is the third comma-separated field, after parent and kind.
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == "EmapAddElement")
            targets << QString::fromStdString(c.args).split(QLatin1Char(',')).at(2).toLongLong();
    }
    QCOMPARE(targets, placed);
    // Only the group the fixture does not have reports an error.
    QCOMPARE(m_messages->Take().size(), nodeType == 0x100000 ? 1 : 0);
}

void TestMapEdit::dropOutsideThePicture()
{
    open(SvcTest::Site::Fixture);
    // The picture is 1200 x 800; the view shows grey around it when zoomed out.
    m_view->zoomSlider()->setValue(300);
    // y 430 is past the bottom edge at 400 and x -640 is past the left edge at -600, so neither
    // drop is placed; y 370 is inside, so that drop is placed.
    drop(8, MakeChannelId(2, 2), QPointF(0, 430));
    drop(8, MakeChannelId(2, 2), QPointF(-640, 0));
    QVERIFY(addCalls().isEmpty());
    drop(8, MakeChannelId(2, 2), QPointF(0, 370));
    QCOMPARE(addCalls().size(), 1);
}

void TestMapEdit::deviceSubDevicesGoOnOneRow_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("step");
    // The campus picture spans -1600 to 1600.
    QTest::newRow("near the left edge") << -1500 << 50;
    QTest::newRow("near the right edge") << 1500 << -50;
}

void TestMapEdit::deviceSubDevicesGoOnOneRow()
{
    QFETCH(int, x);
    QFETCH(int, step);
    open(SvcTest::Site::Demo);
    // The recorder 12 holds the sub-devices 35 and 36; 15 becomes its third, first in order.
    QVERIFY(SvcTest::SetDeviceParent(15, 12));
    // With x = -1500 the three land at -1500, -1450 and -1400 on y 300, all under root map 1.
    m_view->DropDevice(12, x, 300);
    QCOMPARE(addCalls(), (QStringList{addCall(1, 15, x, 300), addCall(1, 35, x + step, 300),
                                      addCall(1, 36, x + 2 * step, 300)}));
}

void TestMapEdit::organisationPastTheRightEdge()
{
    open(SvcTest::Site::Demo);
    // Organisation 3 holds the 64 cameras of one recorder; from -10 they step right.
    m_view->DropGroup(3, 1, -10, 0);
    const QStringList calls = addCalls();
    QCOMPARE(calls.size(), 64);
    // From -10 each camera moves 50 to the right, so camera 32 sits at -10 + 32 x 50 = 1590, still
    // inside the edge at 1600.
    QCOMPARE(calls.at(32), addCall(1, MakeChannelId(3, 32), 1590, 0));
    // Camera 33 would land at 1640, past the edge, so it and every later camera is clamped back to
    // 1500 instead of going on stepping.
    for (int k = 33; k < 64; ++k)
        QCOMPARE(calls.at(k), addCall(1, MakeChannelId(3, k), 1500, 0));
}

void TestMapEdit::singleDuplicateIsNamedAndSelected()
{
    open(SvcTest::Site::Fixture);
    // Channel 3 is already on the map as item 12, so a single add is refused with a message and
    // selects that item instead of adding.
    QVERIFY(!m_view->AddChannelElement(MakeChannelId(2, 3), false, 0, 0));
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: The channel already exists on the map.")});
    QVERIFY(item(12)->isSelected());
    QVERIFY(addCalls().isEmpty());
}

void TestMapEdit::groupDuplicatesAreQuiet()
{
    open(SvcTest::Site::Fixture);
    // The recorder's channels 0 and 3 lie on the map already and do not advance x.
    m_view->DropGroup(2, 1, -100, 20);
    // Channel 1 takes -100 and channel 2 the next step at -50, since the skipped duplicates use no
    // slot.
    QCOMPARE(addCalls(), (QStringList{addCall(1, MakeChannelId(2, 1), -100, 20),
                                      addCall(1, MakeChannelId(2, 2), -50, 20)}));
    // Unlike the single add, a group drop shows no duplicate message; it selects the existing
    // spots 11 and 12.
    QVERIFY(m_messages->Take().isEmpty());
    QVERIFY(item(11)->isSelected());
    QVERIFY(item(12)->isSelected());
}

void TestMapEdit::recorderChannelsButNotCloudChannels()
{
    // The warehouse map holds neither the recorder's channels nor the cloud recorder's.
    open(SvcTest::Site::Demo, 9);
    // Cloud recorder 25's channel 0 is added once; after the reload its channel 1 is refused as
    // the same channel although the number differs, while recorder 2's channel 11 is accepted next
    // to channel 10.
    QVERIFY(m_view->AddChannelElement(MakeChannelId(2, 10), false, 0, 0));
    QVERIFY(m_view->AddChannelElement(MakeChannelId(25, 0), false, 50, 0));
    m_view->ReloadMap(9, false);
    QVERIFY(m_view->AddChannelElement(MakeChannelId(2, 11), false, 100, 0));
    QVERIFY(!m_view->AddChannelElement(MakeChannelId(25, 1), false, 150, 0));
    QCOMPARE(m_messages->Take(), QStringList{QStringLiteral("The channel already exists on the map.")});
    QCOMPARE(addCalls(), (QStringList{addCall(9, MakeChannelId(2, 10), 0, 0), addCall(9, MakeChannelId(25, 0), 50, 0),
                                      addCall(9, MakeChannelId(2, 11), 100, 0)}));
    CEmapBean warehouse;
    // The stored spot for the cloud channel carries the device serial that the duplicate check
    // compares.
    QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(9, warehouse), 0);
    const auto cloud = std::find_if(warehouse.elements.cbegin(), warehouse.elements.cend(),
                                    [](const CEmapPointBean& e) { return e.targetId == MakeChannelId(25, 0); });
    QVERIFY(cloud != warehouse.elements.cend());
    QCOMPARE(cloud->devSerial, std::string("CLD000025"));
}

void TestMapEdit::sevenLayersAtMost()
{
    open(SvcTest::Site::Demo, 7);
    // Map 7 is at layer 6, the deepest allowed, so adding an area below it is refused.
    QCOMPARE(m_view->currentMap().layer, 6);
    m_view->onAddArea();
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("1: Up to seven layers of maps are allowed.")});
    // One layer up the editor opens on a zone of that map.
    m_view->goToSelfMap(6);
    QTRY_VERIFY(!m_view->isLoading());
    bool opened = false;
    // OnNextModal handles only the next modal dialog; closing it lets onAddArea return.
    OnNextModal([&opened](QWidget* dlg) {
        opened = dlg->windowTitle() == QStringLiteral("Add Map");
        dlg->close();
    });
    m_view->onAddArea();
    QVERIFY(opened);
    QVERIFY(m_messages->Take().isEmpty());
}

void TestMapEdit::selectionMessages()
{
    open(SvcTest::Site::Fixture);
    // The three calls give three messages in order: nothing selected for edit, two selected for
    // edit, and nothing selected for delete.
    m_view->onEdit();
    item(10)->setSelected(true);
    item(2)->setSelected(true);
    m_view->onEdit();
    item(10)->setSelected(false);
    item(2)->setSelected(false);
    m_view->onDel();
    QCOMPARE(m_messages->TakeTyped(), (QStringList{QStringLiteral("0: Please select one hot zone or spot."),
                                                   QStringLiteral("0: Please select one hot zone or spot."),
                                                   QStringLiteral("0: Please select at lease one hot zone or spot.")}));
}

void TestMapEdit::editOpensTheEditorOfTheKind()
{
    open(SvcTest::Site::Fixture);
    QStringList opened;
    // Records each dialog's class name and closes it so that onEdit returns.
    auto record = [&opened](QWidget* dlg) {
        opened << QString::fromLatin1(dlg->metaObject()->className());
        dlg->close();
    };
    item(10)->setSelected(true);
    // Armed before each onEdit, since each OnNextModal covers one dialog.
    OnNextModal(record);
    m_view->onEdit();
    item(10)->setSelected(false);
    item(2)->setSelected(true);
    OnNextModal(record);
    m_view->onEdit();
    // Spot 10 opens the point editor and zone 2 opens the zone editor.
    QCOMPARE(opened, (QStringList{QStringLiteral("MapPointEdit"), QStringLiteral("MapZoneEdit")}));
}

void TestMapEdit::zoneAndSpotAskOnceZonesFirst()
{
    open(SvcTest::Site::Fixture);
    item(10)->setSelected(true);
    item(2)->setSelected(true);
    MapQuestionAnswerer yes("btnOk");
    m_view->onDel();
    // One question covers both selected elements, and the zone delete runs before the spot delete.
    QCOMPARE(yes.questions, QStringList{QStringLiteral("Do you want to delete it?")});
    QCOMPARE(opsCalled({"EmapDelHotZones", "EmapDelHotPoints"}),
             (QStringList{QStringLiteral("EmapDelHotZones:2"), QStringLiteral("EmapDelHotPoints:10")}));
}

void TestMapEdit::noAnswerDeletesNothing()
{
    open(SvcTest::Site::Fixture);
    {
        // Scoped so that the cancel answerer is gone before the OK answerer below is made.
        MapQuestionAnswerer no("btnCancel");
        // Deleting spot 10 asks first; the cancel leaves both delete ops uncalled.
        m_view->onDelGrapItem(item(10));
        QCOMPARE(no.questions.size(), 1);
        QVERIFY(opsCalled({"EmapDelHotZones", "EmapDelHotPoints"}).isEmpty());
    }
    // A failing zone delete still lets the spots go.
    MapQuestionAnswerer yes("btnOk");
    SvcTest::FailNext("EmapDelHotZones", SVC_ERR_DB_OPERATE);
    std::list<CBatchTaskResult> zones{{2, 0}};
    std::list<CBatchTaskResult> spots{{10, 0}};
    m_view->DelItems(zones, spots);
    QCOMPARE(opsCalled({"EmapDelHotPoints"}), QStringList{QStringLiteral("EmapDelHotPoints:10")});
    // The failed zone delete gives exactly one message.
    QCOMPARE(m_messages->Take().size(), 1);
}

void TestMapEdit::ctrlASelectsAll()
{
    open(SvcTest::Site::Fixture);
    // Ctrl+Shift+A is not the shortcut and selects nothing; plain Ctrl+A selects every item.
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_view->scene()->selectedItems().isEmpty());
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_view->scene()->selectedItems().size(), m_view->items().size());
}

} // namespace emap_tst_map_edit

OMNILO_TEST_MAIN(emap_tst_map_edit::TestMapEdit)
#include "tst_map_edit.moc"
