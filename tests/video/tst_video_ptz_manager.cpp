// PTZ and zoom by mouse inside a pane: sectors and cursors, commands, the wheel's lens zoom
// and its stop, digital zoom by rectangle and wheel, 3D positioning and fisheye points.
#include "pane_fixture.h"

#include "video/ptz_geometry.h"
#include "video/video_ptz_manager.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace video_tst_video_ptz_manager {

using namespace PaneFixture;

namespace {

// The only clock the managers read, through the lambda that Ptz() installs. init() resets it to
// 1000 and the tests move it forward by hand, so the quiet period before a stop is set exactly
// rather than by waiting.
qint64 g_ptzTestNow = 0;

// Builds the "camera,command" text in the form ArgsOf("PtzSetCommand") records, so expected
// command lists can be written as plain numbers.
std::string Cmd(int command)
{
    return std::to_string(kCamera) + "," + std::to_string(command);
}

} // namespace

// Qt test object: init() gives each slot a fresh site and clock, cleanup() drops the pane, and the
// data slots feed rows to their same-named tests.
class TestVideoPtzManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_pane.reset(); }
    void sectors_data();
    void sectors();
    void pressMoveAndReleaseSendCommands();
    void releaseDuringCruiseSendsNoStop();
    void shortPtzSwitchTurnsItOff();
    void wheelZoomStopsAfterQuiet();
    void rectangleZoom_data();
    void rectangleZoom();
    void nothingZoomsBeforeTheAreaHasASize();
    void wheelOutReturnsToWholePicture();
    void dragPansInsideThePicture();
    void areaZoomAfterDelayNotAfterDoubleClick();
    void fisheyePoints_data();
    void fisheyePoints();
    void closingDigitalZoomWhenOff();

private:
    // A pane streaming the fixture's PTZ camera, as its status record says; nothing plays.
    VideoPtzManager* Ptz(int width = 400, int height = 300, bool ptz = true);

    // Owns the pane built by Ptz(). A second call to Ptz() replaces it, which frees the manager
    // returned earlier.
    std::unique_ptr<VideoPlay> m_pane;
};

void TestVideoPtzManager::init()
{
    // Starts each test from a fresh fixture site with an empty log and the clock at 1000.
    FreshSite();
    SvcTest::ClearLog();
    g_ptzTestNow = 1000;
}

VideoPtzManager* TestVideoPtzManager::Ptz(int width, int height, bool ptz)
{
    // Built before any flags are set, so the status and rights below must be filled in before
    // UpdatePtzMode() reads them.
    m_pane = std::make_unique<VideoPlay>(true, 0, 0, nullptr, 3);
    CPlayStatusBean* status = m_pane->GetPlayStatus();
    status->playType = PLAY_TYPE_LIVE;
    status->streaming = 1;
    status->channel = kCamera;
    m_pane->GetAllowedFlags()->ptzAllowed = ptz;
    VideoPtzManager* manager = m_pane->GetPtzManager();
    manager->SetClock([] { return g_ptzTestNow; });
    manager->SetPaneSize(width, height);
    // The corners are inclusive, so a 400 x 300 pane gives a video rectangle from (0, 0) to (399,
    // 299).
    manager->SetVideoRect(QPoint(0, 0), QPoint(width - 1, height - 1));
    // Runs after ptzAllowed and the status are set, since the mode is worked out from them.
    manager->UpdatePtzMode();
    // Clears the calls made during setup, so each test counts only the calls its own actions
    // cause.
    SvcTest::ClearCalls();
    return manager;
}

void TestVideoPtzManager::sectors_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("command");
    // The rows mark the sector borders in a 400 x 300 pane. A quarter of each side is edge: x
    // below 100 is left and x from 300 is right; y below 75 is top and y from 225 is bottom. The
    // rest is the centre.
    QTest::newRow("up-left") << QPoint(50, 30) << 1794;
    QTest::newRow("up") << QPoint(200, 30) << 1026;
    QTest::newRow("up-right") << QPoint(350, 30) << 2050;
    QTest::newRow("left") << QPoint(10, 150) << 1284;
    QTest::newRow("right") << QPoint(390, 150) << 1282;
    QTest::newRow("down-left") << QPoint(10, 290) << 1796;
    QTest::newRow("down") << QPoint(200, 290) << 1028;
    QTest::newRow("down-right") << QPoint(390, 290) << 2052;
    QTest::newRow("up-left corner") << QPoint(99, 74) << 1794;
    QTest::newRow("up starts at 100") << QPoint(100, 74) << 1026;
    QTest::newRow("up ends at 299") << QPoint(299, 0) << 1026;
    QTest::newRow("centre starts at 75") << QPoint(100, 75) << 2312;
    QTest::newRow("centre") << QPoint(200, 150) << 2312;
    QTest::newRow("centre ends at 224") << QPoint(299, 224) << 2312;
}

void TestVideoPtzManager::sectors()
{
    QFETCH(QPoint, point);
    QFETCH(int, command);
    // The geometry is checked alone first, then against the cursor of a real pane.
    QCOMPARE(PtzGeometry::DirectionAtPoint(QSize(400, 300), point), command);
    VideoPtzManager* ptz = Ptz();
    QVERIFY(ptz->IsPtzByMouse());
    const QCursor cursor = ptz->CursorAt(point);
    // Only the centre row's command gets the open hand. Every other sector gets a 32 x 32 bitmap
    // cursor with its hot spot at the middle.
    if (command == 2312) {
        QCOMPARE(cursor.shape(), Qt::OpenHandCursor);
    } else {
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    }
}

void TestVideoPtzManager::pressMoveAndReleaseSendCommands()
{
    VideoPtzManager* ptz = Ptz();
    ptz->MousePress(QPoint(50, 30));
    // Each move inside a sector sends its command again. Moving from (200, 30) to (210, 31) stays
    // in the up sector and still adds a second 1026, so repeats are not filtered.
    QVERIFY(ptz->MouseMove(QPoint(200, 30)));
    QVERIFY(ptz->MouseMove(QPoint(210, 31)));
    QVERIFY(!ptz->MouseMove(QPoint(200, 150))); // the centre is left to the pane
    ptz->MouseRelease(QPoint(200, 150));
    QCOMPARE(ArgsOf("PtzSetCommand"),
             (std::vector<std::string>{Cmd(1794), Cmd(1026), Cmd(1026), Cmd(2312)}));
    // The release asks for the cruise state once, because that state decides whether a stop
    // command is sent.
    QCOMPARE(SvcTest::CountCalls("PtzGetCruiseStatus"), 1);

    // A press in the centre sends nothing; its release still stops.
    SvcTest::ClearCalls();
    ptz->MousePress(QPoint(200, 150));
    ptz->MouseRelease(QPoint(200, 150));
    QCOMPARE(ArgsOf("PtzSetCommand"), std::vector<std::string>{Cmd(2312)});
}

void TestVideoPtzManager::releaseDuringCruiseSendsNoStop()
{
    VideoPtzManager* ptz = Ptz();
    // While the camera cruises, the release adds nothing after the press's 1026.
    SvcTest::SetCruiseState(kCamera, 1);
    ptz->MousePress(QPoint(200, 30));
    ptz->MouseRelease(QPoint(200, 30));
    QCOMPARE(ArgsOf("PtzSetCommand"), std::vector<std::string>{Cmd(1026)});
}

void TestVideoPtzManager::shortPtzSwitchTurnsItOff()
{
    CVideoParam video;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(CFG_VIDEO, video), 0);
    // A fresh site has shortPtz set to 1. Writing 0 back through the service manager is what
    // switches mouse PTZ off.
    QCOMPARE(video.shortPtz, 1);
    video.shortPtz = 0;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_VIDEO, video), 0);
    VideoPtzManager* ptz = Ptz();
    QVERIFY(!ptz->IsPtzByMouse());
    QVERIFY(!ptz->IsTicking()); // no wheel zoom to stop
    ptz->MousePress(QPoint(50, 30));
    QVERIFY(!ptz->MouseMove(QPoint(50, 30)));
    QCOMPARE(SvcTest::CountCalls("PtzSetCommand"), 0);
    // With mouse PTZ off, even the up-left sector shows the open hand.
    QCOMPARE(ptz->CursorAt(QPoint(50, 30)).shape(), Qt::OpenHandCursor);

    // Without the PTZ right the pane is no PTZ pane either.
    video.shortPtz = 1;
    CServiceManager::GetInstance()->SetSysConfig(CFG_VIDEO, video);
    QVERIFY(!Ptz(400, 300, false)->IsPtzByMouse());
}

void TestVideoPtzManager::wheelZoomStopsAfterQuiet()
{
    VideoPtzManager* ptz = Ptz();
    // The first wheel step sends 770 and starts the tick. The step back at 1300 sends 772.
    QVERIFY(!ptz->IsTicking()); // only a wheel zoom needs the tick
    ptz->Wheel(QPoint(10, 10), 120);
    QVERIFY(ptz->IsTicking());
    QCOMPARE(ArgsOf("PtzSetCommand"), std::vector<std::string>{Cmd(770)});
    g_ptzTestNow += 300;
    ptz->Wheel(QPoint(10, 10), -120);
    g_ptzTestNow += 399;
    // At 1699 only 399 have passed since the last wheel step, so the tick sends nothing. One more,
    // at a gap of 400, brings 2313.
    ptz->OnTimeOut();
    QCOMPARE(ArgsOf("PtzSetCommand"), (std::vector<std::string>{Cmd(770), Cmd(772)}));
    g_ptzTestNow += 1;
    ptz->OnTimeOut();
    // The second tick sends no second 2313. The stop goes out once, and the tick then ends.
    ptz->OnTimeOut();
    QCOMPARE(ArgsOf("PtzSetCommand"), (std::vector<std::string>{Cmd(770), Cmd(772), Cmd(2313)}));
    QVERIFY(!ptz->IsTicking());
    // Entering the pane with no stop owed does not restart the tick.
    ptz->Enter();
    QVERIFY(!ptz->IsTicking());

    // Leaving stops the tick; the stop follows once it runs again.
    ptz->Wheel(QPoint(10, 10), 120);
    ptz->Leave();
    QVERIFY(!ptz->IsTicking());
    ptz->Enter();
    // The stop is still owed from the wheel step before Leave(), so Enter() resumes the tick.
    QVERIFY(ptz->IsTicking());
}

void TestVideoPtzManager::rectangleZoom_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<float>("factor");
    QTest::addColumn<bool>("selecting");
    // In a 1000 x 600 pane, a 10 x 10 box would be a factor of 100. It is capped at 20, giving a
    // 1000/20 by 600/20 window of 50 x 30 at the press corner.
    QTest::newRow("10 x 10 capped at 20") << QPoint(100, 100) << QPoint(110, 110)
                                          << QRectF(100, 100, 50, 30) << 20.0f << false;
    // The corners are normalized: 500 x 300 from (100, 100), factor 1000/500 = 2.
    QTest::newRow("drawn backwards") << QPoint(600, 400) << QPoint(100, 100)
                                     << QRectF(100, 100, 500, 300) << 2.0f << false;
    // The box is clipped to the picture, leaving 100 x 100. The factor follows the width, 1000/100
    // = 10.
    QTest::newRow("cut at the right edge") << QPoint(900, 500) << QPoint(1200, 700)
                                           << QRectF(900, 500, 100, 100) << 10.0f << false;
    // A box of zero width changes nothing. The window stays whole, the factor stays 1, selection
    // goes on and no AvDigitalZoom is sent.
    QTest::newRow("no width keeps selecting") << QPoint(100, 100) << QPoint(100, 150)
                                              << QRectF(0, 0, 1000, 600) << 1.0f << true;
}

void TestVideoPtzManager::rectangleZoom()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QRectF, window);
    QFETCH(float, factor);
    QFETCH(bool, selecting);
    VideoPtzManager* ptz = Ptz(1000, 600);
    // Digital zoom is switched on through the status, then mirrored into the manager and its mode,
    // in that order.
    m_pane->GetPlayStatus()->digitalZoom = 1;
    ptz->SyncZoomState();
    ptz->UpdatePtzMode();
    QVERIFY(ptz->IsZoomSelecting());
    QVERIFY(!ptz->IsPtzByMouse());
    ptz->MousePress(press);
    QVERIFY(ptz->MouseMove(release));
    ptz->MouseRelease(release);
    QCOMPARE(ptz->ZoomWindow(), window);
    QCOMPARE(ptz->ZoomFactor(), factor);
    QCOMPARE(ptz->IsZoomSelecting(), selecting);
    // The library sees every mouse step of the selection, whether or not a zoom results.
    QCOMPARE(SvcTest::CountCalls("AvMouseLBtnDown"), 1);
    QCOMPARE(SvcTest::CountCalls("AvMouseMove"), 1);
    QCOMPARE(SvcTest::CountCalls("AvMouseLBtnUp"), 1);
    QCOMPARE(SvcTest::CountCalls("AvDigitalZoom"), selecting ? 0 : 1);
    QCOMPARE(SvcTest::CountCalls("PtzSetCommand"), 0);
}

void TestVideoPtzManager::nothingZoomsBeforeTheAreaHasASize()
{
    // A 0 x 0 pane has no area to map into, so selecting, wheeling and fisheye mapping all leave
    // the defaults.
    VideoPtzManager* ptz = Ptz(0, 0);
    m_pane->GetPlayStatus()->digitalZoom = 1;
    ptz->SyncZoomState();
    ptz->MousePress(QPoint(10, 10));
    ptz->MouseRelease(QPoint(50, 50));
    QVERIFY(ptz->IsZoomSelecting());
    QCOMPARE(ptz->ZoomFactor(), 1.0f);
    ptz->Wheel(QPoint(5, 5), -120);
    QCOMPARE(SvcTest::CountCalls("AvDigitalZoom"), 0);
    QCOMPARE(ptz->ToFisheyePoint(QPoint(5, 5)), QPoint(0, 0));
}

void TestVideoPtzManager::wheelOutReturnsToWholePicture()
{
    QRectF window(100, 100, 1000 / 1.05, 600 / 1.05);
    float factor = 1.05f;
    // A delta of 120 zooms out. One step from 1.05 lands on 1.0 and the whole picture, not below
    // 1, and the call returns true.
    QVERIFY(PtzGeometry::WheelZoom(QPoint(500, 300), 120, QSize(1000, 600), window, factor));
    QCOMPARE(factor, 1.0f);
    QCOMPARE(window, QRectF(0, 0, 1000, 600));

    VideoPtzManager* ptz = Ptz(1000, 600);
    m_pane->GetPlayStatus()->digitalZoom = 1;
    ptz->SyncZoomState();
    ptz->Wheel(QPoint(500, 300), -120); // towards the user: in, about the pointer
    QVERIFY(!ptz->IsZoomSelecting());
    // A -120 step from the whole picture gives 1.07, with the window centred on the pointer's x of
    // 500.
    QCOMPARE(ptz->ZoomFactor(), 1.07f);
    QVERIFY(qAbs(ptz->ZoomWindow().center().x() - 500) < 0.01);
    ptz->Wheel(QPoint(500, 300), 120);
    QVERIFY(ptz->IsZoomSelecting());
    QCOMPARE(ptz->ZoomWindow(), QRectF(0, 0, 1000, 600));
    // Both rectangles sent are the whole 1000 x 600 picture.
    QCOMPARE(ArgsOf("AvDigitalZoom").back(),
             Hwnd(*m_pane) + ",0,0,1000,600,0,0,1000,600");
}

void TestVideoPtzManager::dragPansInsideThePicture()
{
    VideoPtzManager* ptz = Ptz(1000, 600);
    m_pane->GetPlayStatus()->digitalZoom = 1;
    ptz->SyncZoomState();
    ptz->MousePress(QPoint(100, 100));
    ptz->MouseRelease(QPoint(110, 110)); // (100, 100, 50, 30) at 20
    ptz->MousePress(QPoint(500, 300));
    // The pointer moved 200 pane pixels left, which is 200/20 = 10 picture pixels at factor 20, so
    // the window moves 10 to the right.
    ptz->MouseMove(QPoint(300, 300)); // the picture follows the pointer: 10 to the right
    QCOMPARE(ptz->ZoomWindow(), QRectF(110, 100, 50, 30));
    ptz->MouseMove(QPoint(20000, -20000));
    // The window is clamped inside the picture: x stops at 0 and y at 600 - 30 = 570.
    QCOMPARE(ptz->ZoomWindow(), QRectF(0, 570, 50, 30));
}

void TestVideoPtzManager::areaZoomAfterDelayNotAfterDoubleClick()
{
    VideoPtzManager* ptz = Ptz(400, 300);
    // Area zoom needs the PTZ panel open as well as optics zoom on.
    ptz->ptzOpenedSlot();
    m_pane->GetPlayStatus()->opticsZoom = 1;
    ptz->UpdatePtzMode();
    QVERIFY(!ptz->IsPtzByMouse());
    ptz->MousePress(QPoint(100, 100));
    // The move is passed on, but its x is clamped to the pane width: 500 becomes 400.
    QVERIFY(ptz->MouseMove(QPoint(500, 50)));
    ptz->MouseRelease(QPoint(200, 50));
    QVERIFY(ptz->Is3DPending());
    QCOMPARE(SvcTest::CountCalls("AvAreaZoom"), 0);
    // The area zoom waits for a delay, so QTRY polls for it.
    QTRY_COMPARE(SvcTest::CountCalls("AvAreaZoom"), 1);
    QCOMPARE(ArgsOf("AvMouseMove"), std::vector<std::string>{Hwnd(*m_pane) + ",400,50"});
    // Press (100, 100) and release (200, 50) give centre (150, 75) and size 100 x 50, followed by
    // the pane's 400 x 300.
    QCOMPARE(ArgsOf("AvAreaZoom"),
             std::vector<std::string>{Hwnd(*m_pane) + ",1,150,75,100,50,400,300"});

    SvcTest::ClearCalls();
    ptz->MousePress(QPoint(100, 100));
    ptz->MouseDoubleClick();
    ptz->MouseRelease(QPoint(200, 200));
    QVERIFY(!ptz->Is3DPending());
    // A double click cancels the pending area zoom and repaints at the pane size instead.
    QCOMPARE(ArgsOf("AvRefreshDisplay"), std::vector<std::string>{Hwnd(*m_pane) + ",400,300"});

    // The library's area-zoom state decides; the panel must be open.
    SvcTest::SetAreaZoomStatus(m_pane->GetPlayHwnd(), 1);
    ptz->do3DAction();
    SvcTest::SetAreaZoomStatus(m_pane->GetPlayHwnd(), 0);
    ptz->ptzClosedSlot();
    ptz->do3DAction();
    // Neither call sends an area zoom: the first is made with the library's status at 1, the
    // second after the panel has closed.
    QCOMPARE(SvcTest::CountCalls("AvAreaZoom"), 0);
}

void TestVideoPtzManager::fisheyePoints_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<QPoint>("units");
    // Points map to 0 through 10000 on each axis, clamped. (-5, 150) becomes x 0 and y 150/300 ×
    // 10000 = 5000. (900, 75) clamps x to 10000, with y 2500.
    QTest::newRow("left of the pane") << QPoint(-5, 150) << QSize(400, 300) << QPoint(0, 5000);
    QTest::newRow("right edge") << QPoint(400, 300) << QSize(400, 300) << QPoint(10000, 10000);
    QTest::newRow("beyond") << QPoint(900, 75) << QSize(400, 300) << QPoint(10000, 2500);
    QTest::newRow("no size yet") << QPoint(10, 10) << QSize(0, 0) << QPoint(0, 0);
}

void TestVideoPtzManager::fisheyePoints()
{
    QFETCH(QPoint, point);
    QFETCH(QSize, pane);
    QFETCH(QPoint, units);
    QCOMPARE(PtzGeometry::ToFisheyePoint(point, pane), units);

    // A fisheye pane hands press, move, release and wheel to the library.
    VideoPtzManager* ptz = Ptz(400, 300);
    VideoAllowedFlags* allowed = m_pane->GetAllowedFlags();
    allowed->fisheyeAllowed = true;
    allowed->fisheyeMode = true;
    // Fisheye mode is set directly on the flags, and DisablePtz() leaves the mouse events to the
    // library.
    ptz->DisablePtz();
    ptz->MousePress(QPoint(200, 150));
    QVERIFY(ptz->MouseMove(QPoint(100, 150)));
    ptz->MouseRelease(QPoint(100, 150));
    ptz->Wheel(QPoint(100, 150), -120);
    const std::string h = Hwnd(*m_pane);
    // Each event carries a type (1, 0, 2, 3 in call order), the wheel delta in the third field,
    // and the point in 0–10000 units: (200, 150) becomes 5000,5000 and (100, 150) becomes
    // 2500,5000.
    QCOMPARE(ArgsOf("AvFishEyeOnMouseEvent"),
             (std::vector<std::string>{h + ",1,0,0,5000,5000", h + ",0,0,0,2500,5000",
                                       h + ",2,0,0,2500,5000", h + ",3,0,-120,2500,5000"}));
    QVERIFY(!ptz->Is3DPending());
}

void TestVideoPtzManager::closingDigitalZoomWhenOff()
{
    VideoPtzManager* ptz = Ptz();
    ptz->CloseDigitalZoom();
    // With digital zoom off, closing it only logs at level 3 and never asks the library for its
    // status.
    QVERIFY(SvcTest::HasLogLine(3, "Digital not open"));
    QCOMPARE(SvcTest::CountCalls("AvGetDigitalStatus"), 0);
    ptz->CloseOptics();
    // Closing optics that were never opened makes no library call either.
    QCOMPARE(SvcTest::CountCalls("AvSetOpticsStatus"), 0);
}

} // namespace video_tst_video_ptz_manager

OMNILO_TEST_MAIN(video_tst_video_ptz_manager::TestVideoPtzManager)
#include "tst_video_ptz_manager.moc"
