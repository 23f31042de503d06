// The pane grid's pop-ups: the fisheye panel following the selected pane, its placement,
// the camera information pop-up, and "Snapshot All".
#include "pane_fixture.h"

#include "video/c_fisheye_ex.h"
#include "video/manual_snap.h"
#include "video/manual_snap_opener.h"
#include "video/popup_placement.h"
#include "video/ptz_panel_port.h"
#include "video/video_camera_info.h"
#include "video/video_manager.h"

#include "base/svc.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace video_tst_grid_popups {

using namespace PaneFixture;

namespace {

// Starts live play on the stream the library picks and waits until the pane's status reports live
// play.
void GridPlay(VideoPlay* pane, CHN_ID channel)
{
    pane->PlayLive(channel, STREAM_AUTO);
    QTRY_COMPARE(pane->PlayStatus().playType, int(PLAY_TYPE_LIVE));
}

// Reads the snapshot format stored in the system settings at the moment of the call. This lets the
// test see the value while the manual dialog is open.
int GridSnapshotFormat()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    return param.snapFormat;
}

// A PTZ panel as its page will offer one: the flags the grid writes and reads.
class FakePtzPanel : public QWidget, public PtzPanelPort
{
    Q_OBJECT
public:
    QWidget* Widget() override { return this; }
    // Records only the pane index and ignores the channel name, id and window handle. bound reads
    // -1 until the grid binds the panel.
    void SetPtzChannel(const QString&, CHN_ID, int pane, N_HWND) override { bound = pane; }
    bool IsOpened() const override { return opened; }
    void SetOpened(bool on) override { opened = on; }
    int BoundPane() const override { return bound; }
    bool opened = false;
    int bound = -1;
signals:
    void ptzClosed();
    void setDigitalOffSig(int pane);
    void sizeChanged();
};

} // namespace

class TestGridPopups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placement_data();
    void placement();
    void fisheyePanelFollowsSelection();
    void fisheyePanelAfterSwapAndClose();
    void cameraInfoCentredAndFollowing();
    void ptzPanelKeepsItsOpenFlag();
    void snapshotAllManual();
    void snapshotAllTakesStreamingPanes();

private:
    std::unique_ptr<VideoManager> m_grid;
    VideoPlay* m_fish = nullptr;  // pane 0: a fisheye camera
    VideoPlay* m_plain = nullptr; // pane 1: no fisheye; pane 2 plays, not streaming
};

// Each test gets a fresh site with a 2×2 grid. Pane 0 plays the PTZ camera, pane 1 plays recorder
// camera 1, pane 2 plays recorder camera 2, and pane 3 stays idle.
void TestGridPopups::init()
{
    FreshSite();
    m_grid = std::make_unique<VideoManager>();
    m_grid->Init(0, true, 4);
    m_grid->SetPaneLayout(VIDEO_LAYOUT_E(LAYOUT_4));
    m_grid->resize(800, 600);
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
    m_fish = m_grid->Pane(0);
    m_plain = m_grid->Pane(1);
    GridPlay(m_fish, kCamera);
    GridPlay(m_plain, RecorderCamera(1));
    // The fixture's video clock stands still, so one step is needed for panes 0 and 1 to receive a
    // frame and report streaming.
    SvcTest::StepVideo(1);
    QTRY_VERIFY(m_fish->PlayStatus().streaming && m_plain->PlayStatus().streaming);
    // Pane 2 plays but has no frame yet; pane 3 stays idle.
    GridPlay(m_grid->Pane(2), RecorderCamera(2));
    // Only pane 0 is given the fisheye capability. This is what lets the fisheye panel open on it
    // and nowhere else.
    SvcTest::SetPlayCapability(m_fish->GetPlayHwnd(), PLAY_CAP_SNAPSHOT | PLAY_CAP_FISHEYE);
    QTRY_VERIFY(m_fish->GetAllowedFlags()->fisheyeAllowed);
}

void TestGridPopups::cleanup()
{
    // The runner is cleared so that a lambda capturing this test's locals does not outlive the
    // test.
    ManualSnapOpener::SetDialogRunner(nullptr);
    m_grid.reset();
}

// Place receives the pane, the 800×600 grid and a pop-up height of 100. In "below", 300 + 100
// fits, so the pop-up goes under the pane at y 300. In "above", the pane ends at 600, so it goes
// at 300 − 100 = 200. In the last row, the pane ends at 570 and starts at 50, so neither side fits
// and it aligns to the grid bottom at 600 − 100 = 500.
void TestGridPopups::placement_data()
{
    QTest::addColumn<QRect>("pane");
    QTest::addColumn<QPoint>("at");
    const QRect grid(0, 0, 800, 600);
    Q_UNUSED(grid)
    QTest::newRow("below") << QRect(0, 0, 400, 300) << QPoint(0, 300);
    QTest::newRow("above") << QRect(400, 300, 400, 300) << QPoint(400, 200);
    QTest::newRow("bottom-aligned") << QRect(0, 50, 400, 520) << QPoint(0, 500);
}

void TestGridPopups::placement()
{
    QFETCH(QRect, pane);
    QFETCH(QPoint, at);
    QCOMPARE(PopupPlacement::Place(pane, QRect(0, 0, 800, 600), 100), at);
}

void TestGridPopups::fisheyePanelFollowsSelection()
{
    CFisheyeEx* panel = m_grid->FisheyePanel();
    QVERIFY(panel->isHidden());
    // Opening on pane 0 shows the panel, sets its opened flag and binds it to pane 0. It is placed
    // where PlacePopup computes for that pane's frame.
    m_grid->onShowFisheye(0);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->opened);
    QCOMPARE(panel->Pane(), 0);
    QPoint at;
    m_grid->PlacePopup(0, panel->frameGeometry(), at);
    QCOMPARE(panel->pos(), at);

    // Selecting a pane that cannot take the panel hides it but keeps opened. Selecting the fisheye
    // pane again then brings it back.
    m_grid->SetSelPane(3); // idle
    QVERIFY(panel->isHidden());
    QVERIFY(panel->opened);
    m_grid->SetSelPane(0);
    QVERIFY(panel->isVisible());
    m_grid->SetSelPane(1); // no fisheye
    QVERIFY(panel->isHidden());
    m_grid->SetSelPane(0);
    QVERIFY(panel->isVisible());

    // The panel's choice reaches its pane.
    SvcTest::ClearCalls();
    panel->on_btnFish_3PTZ_clicked();
    // The panel's 3PTZ choice reaches the library as pane 0's window handle, mode 4 and mount 0.
    // It also turns fisheye on for that pane.
    QCOMPARE(ArgsOf("AvSetFishEyePtzFixMode"), std::vector<std::string>{Hwnd(*m_fish) + ",4,0"});
    QVERIFY(m_fish->IsFisheyeOn());

    // A second press of the selected pane's button closes it.
    m_grid->onShowFisheye(0);
    // The close clears opened. Because of that, a later selection of pane 0 no longer shows the
    // panel.
    QVERIFY(panel->isHidden());
    QVERIFY(!panel->opened);
    m_grid->SetSelPane(0);
    QVERIFY(panel->isHidden());
}

void TestGridPopups::fisheyePanelAfterSwapAndClose()
{
    CFisheyeEx* panel = m_grid->FisheyePanel();
    m_grid->onShowFisheye(0);
    m_grid->OnCloseWnd(1); // another pane's close leaves it
    QVERIFY(panel->isVisible());
    // A swap carries the panel with its pane, so it now reports slot 3 and stays open.
    m_grid->OnSwapWnd(0, 3);
    QCOMPARE(panel->Pane(), 3);
    QVERIFY(panel->opened);
    m_grid->OnSwapWnd(1, 3); // the plain pane lands in the selected slot: closed
    QVERIFY(!panel->opened);
    QVERIFY(panel->isHidden());

    // After the two swaps the fisheye pane sits in slot 1. Opening there works again, and closing
    // that pane hides the panel.
    m_grid->onShowFisheye(1); // the fisheye pane is in slot 1 now
    QVERIFY(panel->isVisible());
    m_grid->OnCloseWnd(1);
    QVERIFY(panel->isHidden());
}

void TestGridPopups::cameraInfoCentredAndFollowing()
{
    VideoCameraInfo* info = m_grid->CameraInfo();
    m_grid->SetSelPane(1);
    m_grid->OnViewCameraInfo(1);
    QVERIFY(info->isVisible());
    // The pop-up is centred on the grid's middle, (400, 300) of the 800×600 grid, mapped to global
    // coordinates.
    const QPoint centre = m_grid->mapToGlobal(QPoint(400, 300));
    QCOMPARE(info->pos(), centre - QPoint(info->width() / 2, info->height() / 2));

    SvcTest::ClearCalls();
    // While the pop-up is open, a change of selection asks the library for the newly selected
    // pane's statistics exactly once. Once it is closed, a selection asks for nothing.
    m_grid->SetSelPane(0);
    QCOMPARE(ArgsOf("AvVideoGetStatistics"), std::vector<std::string>{Hwnd(*m_fish)});
    info->close();
    SvcTest::ClearCalls();
    m_grid->SetSelPane(1);
    QCOMPARE(SvcTest::CountCalls("AvVideoGetStatistics"), 0);
}

void TestGridPopups::ptzPanelKeepsItsOpenFlag()
{
    FakePtzPanel* panel = nullptr;
    // The factory is installed only while Init builds the grid and is cleared right after, so
    // later grids get the default panel. The lambda keeps the created panel in the local pointer
    // for the checks.
    PtzPanelPort::SetFactory([&panel] { return panel = new FakePtzPanel; });
    VideoManager grid;
    grid.Init(0, true, 4);
    PtzPanelPort::SetFactory(nullptr);
    grid.SetPaneLayout(VIDEO_LAYOUT_E(LAYOUT_4));
    grid.resize(800, 600);
    grid.show();
    QVERIFY(panel && grid.PtzPanel() == panel);
    GridPlay(grid.Pane(0), kCamera);           // PTZ
    GridPlay(grid.Pane(1), RecorderCamera(1)); // none
    QVERIFY(grid.Pane(0)->IsPtzAvailable() && !grid.Pane(1)->IsPtzAvailable());

    // Asked for on a pane without PTZ, the panel hides but stays marked opened. Selecting the PTZ
    // pane then shows it and binds it to pane 0.
    grid.OnShowPtz(1); // flashes up and hides again, still asked for
    QVERIFY(panel->isHidden());
    QVERIFY(panel->opened);
    grid.SetSelPane(0);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->bound, 0);
    grid.OnShowPtz(0); // the selected pane's second press
    QVERIFY(panel->isHidden());
    QVERIFY(!panel->opened);
    // Reopened first, so that the -1 request is seen closing an open panel.
    grid.OnShowPtz(0);
    grid.OnShowPtz(-1); // instant playback closes it
    QVERIFY(panel->isHidden() && !panel->opened);
}

void TestGridPopups::snapshotAllManual()
{
    CSnapshotParam param;
    Svc()->GetSysConfig(CFG_SNAPSHOT, param);
    param.snapMode = 1;
    param.snapFormat = 1;
    Svc()->SetSysConfig(CFG_SNAPSHOT, param);
    int formatWhileOpen = -1;
    int tiles = 0;
    // The runner stands in for running the modal dialog and checks the state while it is open.
    // During that time the stored format reads 0, only the two streaming panes get tiles, and pane
    // 0 is in manual-snap mode.
    ManualSnapOpener::SetDialogRunner([&](ManualSnap& dialog) {
        dialog.show();
        formatWhileOpen = GridSnapshotFormat();
        tiles = dialog.Items().size();
        QVERIFY(m_fish->IsManualSnap());
        dialog.reject();
    });
    m_grid->OnClickSnapAll();
    QCOMPARE(formatWhileOpen, 0);
    QCOMPARE(tiles, 2);
    // After the dialog is rejected, the stored format 1 is back and no pane is left in manual-snap
    // mode.
    QCOMPARE(GridSnapshotFormat(), 1);
    QVERIFY(!m_fish->IsManualSnap() && !m_plain->IsManualSnap());
}

void TestGridPopups::snapshotAllTakesStreamingPanes()
{
    SvcTest::ClearCalls();
    // With the fresh site's snapshot settings, one AvSnapshot goes to each streaming pane in pane
    // order with argument 0. Pane 2, which has no frame, and idle pane 3 are skipped.
    m_grid->OnClickSnapAll();
    QCOMPARE(ArgsOf("AvSnapshot"),
             (std::vector<std::string>{Hwnd(*m_fish) + ",0", Hwnd(*m_plain) + ",0"}));
}

} // namespace video_tst_grid_popups

OMNILO_TEST_MAIN(video_tst_grid_popups::TestGridPopups)
#include "tst_grid_popups.moc"
