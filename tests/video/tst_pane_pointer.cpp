// The pointer on a pane: what its drags and drops do, where presses, moves and the context
// menu go, and when it shows its hover state.
#include "pane_fixture.h"

#include "video/pane_drop.h"
#include "video/smart_area_grid.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_ptz_manager.h"
#include "video/video_seq_display.h"
#include "test_main.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace video_tst_pane_pointer {

using namespace PaneFixture;

namespace {

int g_dragsStarted = 0;
// A subset of g_dragsStarted: only the drags whose payload carries type 1001.
int g_paneDragsCarried = 0;
// The global position FakeCursor hands to the pane. Tests set it through mapToGlobal to put the
// pointer exactly on or just past the pane's edge.
QPoint g_fakeCursor;

// Installed as the pane's drag runner in init, so each drag the pane starts lands here. Returning
// Qt::IgnoreAction reports the drag as not dropped. Only payloads whose type property is 1001
// raise the second counter.
Qt::DropAction CountDrag(QDrag* drag)
{
    ++g_dragsStarted;
    if (drag->mimeData()->property("type").toInt() == 1001)
        ++g_paneDragsCarried;
    return Qt::IgnoreAction;
}

// Installed as the pane's cursor reader in init, so the hover checks read g_fakeCursor and the
// test can move the pointer without a real mouse.
QPoint FakeCursor()
{
    return g_fakeCursor;
}

// Builds a payload shaped like a dragged tree node: type 1002, the node type and the id. Only
// device, org and group nodes get a chnList; other node types get none even when channels are
// passed. The caller owns the result.
QMimeData* TreeNode(int nodeType, qlonglong id, const QVariantList& channels = {})
{
    auto* data = new QMimeData;
    data->setProperty("type", 1002);
    data->setProperty("lNodeType", nodeType);
    data->setProperty("id", id);
    if (nodeType == PaneDrop::kNodeDevice || nodeType == PaneDrop::kNodeOrg ||
        nodeType == PaneDrop::kNodeGroup)
        data->setProperty("chnList", channels);
    return data;
}

// Each name becomes a local file URL. A name that is not a local path therefore arrives as a URL
// with no file name. The caller owns the result.
QMimeData* Files(const QStringList& names)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& name : names)
        urls.append(QUrl::fromLocalFile(name));
    data->setUrls(urls);
    return data;
}

// Straight to the pane: through the application, an accepted drag would leave the drag
// manager pointing at a pane a later test no longer has.
bool DeliverDragEvent(VideoPlay& pane, QEvent* event)
{
    // event() is public on QObject but not on QWidget subclasses, so the cast reaches it. It still
    // dispatches virtually to the pane's own override.
    return static_cast<QObject&>(pane).event(event);
}

// A synthetic drag event does not take ownership of its mime data, so the unique_ptr frees it
// after delivery. The result is whether the pane accepted the enter.
bool EntersAccepted(VideoPlay& pane, QMimeData* data)
{
    const std::unique_ptr<QMimeData> owned(data);
    // (5,5) lies inside the 400x300 pane that NewPane builds.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    DeliverDragEvent(pane, &enter);
    return enter.isAccepted();
}

// Sends a drop with no enter before it, so the tests reach the pane's drop handling directly. It
// owns and frees the data as EntersAccepted does.
void Drop(VideoPlay& pane, QMimeData* data)
{
    const std::unique_ptr<QMimeData> owned(data);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    DeliverDragEvent(pane, &drop);
}

// An area grid that is always drawing and counts what reaches it.
class DrawingGrid : public SmartAreaGrid
{
public:
    // Every hook the pane may call is stubbed. smartAreaMode returns true, so the pane treats the
    // grid as drawing for the whole test.
    void setPlayWindow(VideoPlayStatusBean*, N_HWND) override {}
    void setSmartAreaMode(bool) override {}
    bool smartAreaMode() const override { return true; }
    void setPaneRect(const QPoint&, const QPoint&) override {}
    void openSmartAreaDraw(bool) override {}
    // The counts record only what the pane forwards: presses and moves.
    // drawingAnAreaTakesThePointer checks them.
    void mousePress(const QPoint&) override { ++presses; }
    void mouseMove(const QPoint&) override { ++moves; }
    void mouseRelease(const QPoint&) override {}
    int presses = 0;
    int moves = 0;
};

// button is the button that changed, NoButton for a move. held is the set still down after the
// event, so a release passes NoButton. The global position comes from the target, so handlers that
// read globalPos see the same point.
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Each slot builds its pane through NewPane. init resets the site, the log and the drag count and
// installs both fakes; cleanup destroys the pane first.
class TestPanePointer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragEnter_data();
    void dragEnter();
    void paneDrops();
    void fileDrops();
    void treeNodeDrops();
    void rightClickSelectsOnly();
    void dragStartsOnlyWhenNothingElseUsesTheMove();
    void contextMenuByScreen_data();
    void contextMenuByScreen();
    void noMoveSignalRightAfterAResize();
    void hoverFollowsThePointer();
    void drawingAnAreaTakesThePointer();

private:
    // Replaces any earlier pane held in m_pane, so a reference returned by an earlier call dangles
    // after the next one.
    VideoPlay& NewPane(bool live = true, int screen = 0, int index = 0);
    // The pane streams the fixture's PTZ camera as its status says; nothing plays.
    void MakeStreaming(VideoPlay& pane);

    // The only owner of the pane under test.
    std::unique_ptr<VideoPlay> m_pane;
};

void TestPanePointer::init()
{
    // Runs before every data row, so each row starts from a fresh site and an empty log.
    FreshSite();
    SvcTest::ClearLog();
    g_dragsStarted = 0;
    // The hooks are set through static setters, so they apply to every pane the test creates,
    // including ones made after this point.
    VideoPlay::SetDragRunner(&CountDrag);
    VideoPlay::SetCursorReader(&FakeCursor);
}

void TestPanePointer::cleanup()
{
    // The pane is destroyed while the fakes are still installed. The static hooks are cleared
    // afterwards, so no later test inherits them.
    m_pane.reset();
    VideoPlay::SetDragRunner(nullptr);
    VideoPlay::SetCursorReader(nullptr);
}

VideoPlay& TestPanePointer::NewPane(bool live, int screen, int index)
{
    // VideoPlay takes the index before the screen, the reverse of NewPane's parameter order.
    m_pane = std::make_unique<VideoPlay>(live, index, screen, nullptr, 3);
    // This fixed size is what the test coordinates assume: the centre is (200,150) and (399,299)
    // is the last pixel.
    m_pane->resize(400, 300);
    return *m_pane;
}

void TestPanePointer::MakeStreaming(VideoPlay& pane)
{
    // Edits the status in place instead of playing anything. The PTZ manager then recomputes its
    // mode from that status, the allowed flag and the video rectangle.
    CPlayStatusBean* status = pane.GetPlayStatus();
    status->playType = PLAY_TYPE_LIVE;
    status->streaming = 1;
    status->channel = kCamera;
    pane.GetAllowedFlags()->ptzAllowed = true;
    VideoPtzManager* ptz = pane.GetPtzManager();
    // The rectangle spans the whole 400x300 pane, so the border and centre points the pointer
    // tests use match the pane's own coordinates.
    ptz->SetVideoRect(QPoint(0, 0), QPoint(399, 299));
    // Called last, because it reads the status, flags and rectangle set above.
    ptz->UpdatePtzMode();
}

void TestPanePointer::dragEnter_data()
{
    QTest::addColumn<int>("kind"); // 0 pane, 1 files, 2 tree node, 3 other
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    // The pane in dragEnter is on screen 2, so a pane drag from screen 2 is accepted and one from
    // screen 3 is refused.
    QTest::newRow("pane of this screen") << 0 << 2 << true;
    QTest::newRow("pane of another screen") << 0 << 3 << false;
    QTest::newRow("files") << 1 << 0 << true;
    for (int type : {0x1, 0x4, 0x8, 0x400, 0x800, 0x4000, 0x100000})
        QTest::addRow("node 0x%x", type) << 2 << type << true;
    for (int type : {0x2, 0x10, 0x20, 0x10000000})
        QTest::addRow("node 0x%x", type) << 2 << type << false;
    // The kind 3 row sets only the type property, with no node fields.
    QTest::newRow("checked channels") << 3 << 1004 << false;
}

void TestPanePointer::dragEnter()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    // Screen 2, index 1.
    VideoPlay& pane = NewPane(true, 2, 1);
    QMimeData* data = nullptr;
    switch (kind) {
    // The arguments are screen then index; in paneDrops, (0, 3) is the pane's own drag.
    case 0: data = PaneDrop::PaneDragData(value, 0); break;
    case 1: data = Files({QStringLiteral("/tmp/a.ts")}); break;
    case 2: data = TreeNode(value, 7); break;
    default:
        data = new QMimeData;
        data->setProperty("type", value);
        break;
    }
    // EntersAccepted takes ownership of data in every branch, so nothing frees it here.
    QCOMPARE(EntersAccepted(pane, data), accepted);
}

void TestPanePointer::paneDrops()
{
    VideoPlay& pane = NewPane(true, 0, 3);
    QSignalSpy swapped(&pane, &VideoPlay::swap_wnd);
    Drop(pane, PaneDrop::PaneDragData(0, 3)); // onto itself
    QCOMPARE(swapped.count(), 0);
    Drop(pane, PaneDrop::PaneDragData(0, 1));
    QCOMPARE(swapped.count(), 1);
    // swap_wnd carries the source index first and the target index second: a drop from index 1
    // onto index 3 gives (1, 3).
    QCOMPARE(swapped.at(0).at(0).toInt(), 1);
    QCOMPARE(swapped.at(0).at(1).toInt(), 3);

    // While the target zooms digitally, nothing.
    auto* zoom = pane.findChild<VideoPlayCtrl*>()->findChild<QPushButton*>(QStringLiteral("ZoomStart"));
    QVERIFY(zoom);
    // Made checkable so that setChecked can mark digital zoom as on. The count staying at 1 shows
    // the next drop was ignored.
    zoom->setCheckable(true);
    zoom->setChecked(true);
    Drop(pane, PaneDrop::PaneDragData(0, 1));
    QCOMPARE(swapped.count(), 1);
}

void TestPanePointer::fileDrops()
{
    VideoPlay& pane = NewPane();
    const QString dir = TestSupport::DataDir();
    // The upper-case suffix still passes the ts check, and the error text keeps the file's own
    // name.
    const QString ts = QDir(dir).filePath(QStringLiteral("A.TS"));
    SvcTest::ClearCalls();
    // Two files are dropped, but only the first is opened: AvFilePlay is expected once, with the
    // pane's handle and the first path.
    Drop(pane, Files({ts, QDir(dir).filePath(QStringLiteral("c.ts"))}));
    // Opened on the pane's worker; a file that does not play says so in the pane.
    QTRY_COMPARE(ArgsOf("AvFilePlay"), std::vector<std::string>{Hwnd(pane) + "," + ts.toStdString()});
    QTRY_COMPARE(pane.ErrorText(), QStringLiteral("A.TS: the file cannot be played."));

    Drop(pane, Files({QDir(dir).filePath(QStringLiteral("b.mp4"))}));
    // A .mp4 file is refused by its suffix and only logged.
    QVERIFY(SvcTest::HasLogLine(3, "File suffix [mp4] is not ts"));
    auto* remote = new QMimeData;
    // A remote URL has no local file name, so it is refused as empty.
    remote->setUrls({QUrl(QStringLiteral("http://example.invalid/x.ts"))});
    Drop(pane, remote);
    QVERIFY(SvcTest::HasLogLine(3, "File name is empty"));
    // Still one call: neither refused drop reached AvFilePlay, and the second name of the first
    // drop was never opened.
    QCOMPARE(SvcTest::CountCalls("AvFilePlay"), 1);
}

void TestPanePointer::treeNodeDrops()
{
    VideoPlay& pane = NewPane(true, 0, 2);
    std::vector<std::list<CHN_ID>> groups;
    // A lambda copies each list as it arrives, so whole std::list values can be compared later.
    connect(&pane, &VideoPlay::play_group, this, [&groups](std::list<CHN_ID>& channels) {
        groups.push_back(channels);
    });
    QSignalSpy video(&pane, &VideoPlay::play_videochn);
    QSignalSpy audio(&pane, &VideoPlay::play_audio);

    const qlonglong wide = MakeChannelId(2, 5);
    // A device with an empty channel list still emits play_group, with an empty list.
    Drop(pane, TreeNode(PaneDrop::kNodeDevice, 2, {}));
    // The list mixes a MakeChannelId value with a plain int, and both must come out as CHN_ID.
    Drop(pane, TreeNode(PaneDrop::kNodeGroup, 9, {wide, QVariant(int(1))}));
    QCOMPARE(groups.size(), size_t(2));
    QVERIFY(groups[0].empty());
    QCOMPARE(groups[1], (std::list<CHN_ID>{wide, 1}));

    Drop(pane, TreeNode(PaneDrop::kNodeVideo, wide));
    QCOMPARE(video.count(), 1);
    QCOMPARE(video.at(0).at(0).toInt(), 2);
    QCOMPARE(video.at(0).at(1).value<CHN_ID>(), CHN_ID(wide));
    Drop(pane, TreeNode(PaneDrop::kNodeAudioOther, wide));
    QCOMPARE(audio.count(), 1);
    QCOMPARE(audio.at(0).at(0).value<CHN_ID>(), CHN_ID(wide));

    // A sequence node emits none of the three signals. It is loaded into the pane's sequence
    // display under its id.
    Drop(pane, TreeNode(PaneDrop::kNodeSequence, 1));
    QCOMPARE(pane.GetSeqDisplay()->SequenceId(), COMMON_ID(1));
    // Node type 0x10 is one that dragEnter refuses. Dropped directly it emits nothing, so the
    // total stays at the earlier 2 groups, 1 video and 1 audio.
    Drop(pane, TreeNode(0x10, 1));
    QCOMPARE(video.count() + audio.count() + int(groups.size()), 4);
}

void TestPanePointer::rightClickSelectsOnly()
{
    VideoPlay& pane = NewPane(true, 0, 4);
    // Streaming with PTZ allowed, so a press could reach the camera.
    MakeStreaming(pane);
    QSignalSpy clicked(&pane, &VideoPlay::click_pane);
    SendMouse(&pane, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(50, 30), Qt::LeftButton);
    SendMouse(&pane, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(50, 30), Qt::NoButton);
    QCOMPARE(pane.PressPos(), QPoint(50, 30));
    SvcTest::ClearCalls();
    SendMouse(&pane, QEvent::MouseButtonPress, Qt::RightButton, QPoint(200, 30), Qt::RightButton);
    SendMouse(&pane, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(200, 30), Qt::NoButton);
    // Both presses emit click_pane, and the right one carries index 4. Only the left press moves
    // the press points, and no PTZ command is sent.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 4);
    QCOMPARE(pane.PressPos(), QPoint(50, 30));
    QCOMPARE(pane.GetPtzManager()->PressPoint(), QPoint(50, 30));
    QCOMPARE(SvcTest::CountCalls("PtzSetCommand"), 0);
}

void TestPanePointer::dragStartsOnlyWhenNothingElseUsesTheMove()
{
    VideoPlay& pane = NewPane();
    // Qt's threshold for starting a drag. The first move stops one pixel short of it.
    const int distance = QApplication::startDragDistance();
    SendMouse(&pane, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 150), Qt::LeftButton);
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200 + distance - 1, 150), Qt::LeftButton);
    QCOMPARE(g_dragsStarted, 0);
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200 + distance, 150), Qt::NoButton);
    QCOMPARE(g_dragsStarted, 0); // no button held
    // The same point with the left button held: exactly at the distance a drag starts, and its
    // payload carries type 1001.
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200 + distance, 150), Qt::LeftButton);
    QCOMPARE(g_dragsStarted, 1);
    QCOMPARE(g_paneDragsCarried, 1);

    // A playing PTZ pane uses a move in a border sector for the camera.
    MakeStreaming(pane);
    // (50,30) and (200,30) lie along the top, away from the centre of the 400x300 video rectangle.
    // The PTZ manager takes this move, so two PtzSetCommand calls are expected and no drag starts.
    SendMouse(&pane, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(50, 30), Qt::LeftButton);
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200, 30), Qt::LeftButton);
    QCOMPARE(g_dragsStarted, 1);
    QCOMPARE(SvcTest::CountCalls("PtzSetCommand"), 2);
    // In the centre the move is the pane's own again.
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200, 150), Qt::LeftButton);
    // The press is still held, so once the move reaches the centre the pane starts its second
    // drag.
    QCOMPARE(g_dragsStarted, 2);
}

void TestPanePointer::contextMenuByScreen_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("menu");
    QTest::newRow("live view") << true << 0 << true;
    QTest::newRow("intercom") << true << 6 << false;
    QTest::newRow("playback page") << false << 1 << true;
    QTest::newRow("playback pane on the alarm view") << false << 5 << false;
}

void TestPanePointer::contextMenuByScreen()
{
    QFETCH(bool, live);
    QFETCH(int, screen);
    QFETCH(bool, menu);
    VideoPlay& pane = NewPane(live, screen);
    // With this set, the pane offers its menu through screen_contextmenuevent. The slot adds an
    // entry the way a receiver would.
    pane.SetMenuToOwner(true);
    int offered = 0;
    connect(&pane, &VideoPlay::screen_contextmenuevent, this, [&offered](QMenu& m) {
        ++offered;
        m.addAction(QStringLiteral("wall entry"));
    });
    // A zero-time timer fires inside any popup's local event loop and closes it, so a menu shown
    // with exec cannot block the test. When no menu opens, it finds nothing to close.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10));
    QApplication::sendEvent(&pane, &event);
    QCOMPARE(offered, menu ? 1 : 0);
}

void TestPanePointer::noMoveSignalRightAfterAResize()
{
    VideoPlay& pane = NewPane();
    // Moves sent to the inner label named "label" come out as the pane's mouse_move_in_pane.
    QLabel* label = pane.findChild<QLabel*>(QStringLiteral("label"));
    QSignalSpy moved(&pane, &VideoPlay::mouse_move_in_pane);
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, QPoint(3, 3), Qt::NoButton);
    QCOMPARE(moved.count(), 1);
    // A resize reaching the label suppresses the very next move, so the spy stays at one.
    QResizeEvent resized(QSize(300, 200), QSize(200, 100));
    QApplication::sendEvent(label, &resized);
    SendMouse(label, QEvent::MouseMove, Qt::NoButton, QPoint(4, 4), Qt::NoButton);
    QCOMPARE(moved.count(), 1);
}

void TestPanePointer::hoverFollowsThePointer()
{
    VideoPlay& pane = NewPane(true, 0);
    // Shown and exposed, so mapToGlobal gives real screen positions for g_fakeCursor.
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    auto* strip = pane.findChild<VideoPlayStatus*>();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&pane, &enter);
    QVERIFY(!strip->IsHover()); // an idle pane shows nothing

    MakeStreaming(pane);
    // Once the pane is streaming, the same enter turns the hover strip on and shows the bar.
    QApplication::sendEvent(&pane, &enter);
    QVERIFY(strip->IsHover());
    QVERIFY(!pane.findChild<VideoPlayCtrl*>()->IsBarHidden());
    // Onto a child: the pointer is still inside, edge pixels included.
    g_fakeCursor = pane.mapToGlobal(QPoint(pane.width() - 1, pane.height() - 1));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&pane, &leave);
    // The leave is ignored because the cursor reader still reports a point inside. No PTZ timer is
    // left running.
    QVERIFY(strip->IsHover());
    QVERIFY(!pane.GetPtzManager()->IsTicking());
    // The first pixel past the edge is the next pane's: the bar goes.
    g_fakeCursor = pane.mapToGlobal(QPoint(pane.width(), 5));
    QApplication::sendEvent(&pane, &leave);
    QVERIFY(!strip->IsHover());
    QVERIFY(pane.findChild<VideoPlayCtrl*>()->IsBarHidden());

    // A leave that never comes (the pointer went off through a native child or a window
    // above): the bar still goes once the pointer is off the pane.
    g_fakeCursor = pane.mapToGlobal(QPoint(5, 5));
    QApplication::sendEvent(&pane, &enter);
    QVERIFY(!pane.findChild<VideoPlayCtrl*>()->IsBarHidden());
    // Just left of the pane, and no leave is sent: QTRY polls until the pane notices on its own.
    g_fakeCursor = pane.mapToGlobal(QPoint(-1, 5));
    QTRY_VERIFY(pane.findChild<VideoPlayCtrl*>()->IsBarHidden());
    QVERIFY(!strip->IsHover());

    // This replaces the first pane, so pane must not be used after this line. Screen 6 shows no
    // hover strip even while streaming.
    VideoPlay& intercom = NewPane(true, 6);
    MakeStreaming(intercom);
    QApplication::sendEvent(&intercom, &enter);
    QVERIFY(!intercom.findChild<VideoPlayStatus*>()->IsHover());
}

// While an area is drawn on a playback pane its picture stays clear of the bar and offers no
// menu; the moves go to the drawing, and to the PTZ manager too while something plays. An idle
// pane still starts a drag.
void TestPanePointer::drawingAnAreaTakesThePointer()
{
    // A playback pane on screen 1.
    VideoPlay& pane = NewPane(false, 1);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // The grid lives on the stack and is detached by SetSmartSearch(false, nullptr) before it goes
    // out of scope.
    DrawingGrid grid;
    pane.SetSmartSearch(true, &grid);

    // The moves below go three times the drag distance, well past the threshold.
    const int distance = QApplication::startDragDistance();
    SendMouse(&pane, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 150), Qt::LeftButton);
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200 + 3 * distance, 150),
              Qt::LeftButton);
    // Idle pane: the grid gets both the press and the move, and the move still starts a drag.
    QCOMPARE(grid.presses, 1);
    QCOMPARE(grid.moves, 1);
    QCOMPARE(g_dragsStarted, 1);

    MakeStreaming(pane);
    SendMouse(&pane, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(200, 150), Qt::LeftButton);
    SendMouse(&pane, QEvent::MouseMove, Qt::NoButton, QPoint(200 + 3 * distance, 140),
              Qt::LeftButton);
    // Now streaming, the move reaches both the grid and the PTZ manager, and no further drag
    // starts.
    QCOMPARE(grid.moves, 2);
    QCOMPARE(pane.GetPtzManager()->LastMovePoint(), QPoint(200 + 3 * distance, 140));
    QCOMPARE(g_dragsStarted, 1);

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&pane, &enter);
    // While drawing, an enter turns the hover strip on but keeps the bar hidden.
    QVERIFY(pane.findChild<VideoPlayCtrl*>()->IsBarHidden());
    QVERIFY(pane.findChild<VideoPlayStatus*>()->IsHover());

    pane.SetMenuToOwner(true);
    int offered = 0;
    connect(&pane, &VideoPlay::screen_contextmenuevent, this, [&offered](QMenu&) { ++offered; });
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10));
    QApplication::sendEvent(&pane, &event);
    QCOMPARE(offered, 0);
    pane.SetSmartSearch(false, nullptr);
}

} // namespace video_tst_pane_pointer

// Expands to the test's main. The moc include after it builds the Q_OBJECT class defined in this
// .cpp.
OMNILO_TEST_MAIN(video_tst_pane_pointer::TestPanePointer)
#include "tst_pane_pointer.moc"
