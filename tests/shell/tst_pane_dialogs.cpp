// The hooks the shell installs for the panes and grids: the PTZ panel beside the pane.
#include "shell/pane_dialogs.h"

#include "ptz/video_ptz.h"
#include "video/ptz_panel_port.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include "test_support.h"

#include <QPushButton>
#include <QtTest>

class TestPaneDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ptzButtonOpensThePanel();
};

void TestPaneDialogs::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetVideoClock(false);
}

void TestPaneDialogs::cleanup()
{
    PtzPanelPort::SetFactory(nullptr);
}

void TestPaneDialogs::ptzButtonOpensThePanel()
{
    PaneDialogs::Wire();
    VideoManager grid;
    grid.Init(0, true, 4);
    grid.SetPaneLayout(VIDEO_LAYOUT_E(LAYOUT_4));
    grid.resize(800, 600);
    grid.show();
    QVERIFY(grid.PtzPanel());
    auto* panel = qobject_cast<VideoPtz*>(grid.PtzPanel()->Widget());
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());

    const CHN_ID ptzCamera = 1;
    VideoPlay* pane = grid.Pane(1);
    pane->PlayLive(ptzCamera, STREAM_AUTO);
    QTRY_COMPARE(pane->PlayStatus().playType, int(PLAY_TYPE_LIVE));
    QVERIFY(pane->IsPtzAvailable());
    auto* button = pane->findChild<QPushButton*>(QStringLiteral("Ptz"));
    QVERIFY(button);
    button->click();
    QCOMPARE(grid.SelectedPane(), 1);
    QVERIFY(panel->isVisible());
    QVERIFY(grid.PtzPanel()->IsOpened());
    QCOMPARE(grid.PtzPanel()->BoundPane(), 1);
    QCOMPARE(panel->lWndId, 1);

    // Its own close button clears the flag the grid reads.
    panel->on_btnClose_clicked();
    QVERIFY(!panel->isVisible());
    QVERIFY(!grid.PtzPanel()->IsOpened());
}

QTEST_MAIN(TestPaneDialogs)
#include "tst_pane_dialogs.moc"
