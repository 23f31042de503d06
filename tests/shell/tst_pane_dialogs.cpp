// The hooks the shell installs for the panes and grids: the PTZ panel beside the pane, the
// alarm output and picture settings dialogs of the pane's channel.
#include "shell/pane_dialogs.h"

#include "alarm/alarm_out_ctrl_dlg.h"
#include "ptz/video_ptz.h"
#include "video/image_enhance.h"
#include "video/ptz_panel_port.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include "test_support.h"
#include "test_main.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace shell_tst_pane_dialogs {

class TestPaneDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ptzButtonOpensThePanel();
    void alarmOutputActionOpensTheDialog();
    void videoSettingsActionOpensTheDialog();
};

// Each test starts from the fixture site with the video clock switched off; cleanup then drops any
// PTZ panel factory still installed, so it cannot reach the next test.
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
    // The hooks are wired before the grid is built, and the test expects the freshly initialised
    // grid to already own a PTZ panel widget.
    PaneDialogs::Wire();
    VideoManager grid;
    grid.Init(0, true, 4);
    grid.SetPaneLayout(VIDEO_LAYOUT_E(LAYOUT_4));
    grid.resize(800, 600);
    // The grid is shown because isVisible on the panel is true only when every ancestor is shown,
    // so the later visibility checks need a visible grid.
    grid.show();
    QVERIFY(grid.PtzPanel());
    auto* panel = qobject_cast<VideoPtz*>(grid.PtzPanel()->Widget());
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());

    const CHN_ID ptzCamera = 1;
    VideoPlay* pane = grid.Pane(1);
    pane->PlayLive(ptzCamera, STREAM_AUTO);
    // Live play starts asynchronously, so the status is polled until it reports live or the wait
    // times out.
    QTRY_COMPARE(pane->PlayStatus().playType, int(PLAY_TYPE_LIVE));
    QVERIFY(pane->IsPtzAvailable());
    auto* button = pane->findChild<QPushButton*>(QStringLiteral("Ptz"));
    QVERIFY(button);
    // One click is expected to select pane 1, show the panel and bind it to that pane's window id
    // 1.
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

void TestPaneDialogs::alarmOutputActionOpensTheDialog()
{
    TestSupport::FreshSite(); // the demo site's lobby camera has an alarm output
    PaneDialogs::Wire();
    VideoManager grid;
    grid.Init(0, true, 4);
    grid.resize(800, 600);
    grid.show();
    VideoPlay* pane = grid.Pane(0);
    pane->PlayLive(1, STREAM_AUTO);
    QTRY_COMPARE(pane->PlayStatus().playType, int(PLAY_TYPE_LIVE));
    int rows = -1;
    // The zero-delay timer fires once the event loop runs, which here happens inside the dialog
    // that OnAlarmOut opens. The lambda reads the table's rows and rejects the dialog so
    // OnAlarmOut can return. If no dialog shows, rows stays -1 and the comparison below fails.
    QTimer::singleShot(0, [&rows] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<AlarmOutCtrlDlg*>(w);
            if (dialog && dialog->isVisible()) {
                rows = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"))->rowCount();
                dialog->reject();
            }
        }
    });
    pane->OnAlarmOut();
    // One row is expected for the channel's one alarm output.
    QCOMPARE(rows, 1);
}

void TestPaneDialogs::videoSettingsActionOpensTheDialog()
{
    PaneDialogs::Wire();
    VideoManager grid;
    grid.Init(0, true, 4);
    grid.resize(800, 600);
    grid.show();
    VideoPlay* pane = grid.Pane(0);
    pane->PlayLive(1, STREAM_AUTO);
    QTRY_COMPARE(pane->PlayStatus().playType, int(PLAY_TYPE_LIVE));
    bool opened = false;
    // This follows the alarm output test: the queued lambda finds the visible picture settings
    // dialog while it waits for input, records it and rejects it so OnImageEnhance returns.
    QTimer::singleShot(0, [&opened] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ImageEnhance*>(w);
            if (dialog && dialog->isVisible()) {
                opened = true;
                dialog->reject();
            }
        }
    });
    pane->OnImageEnhance();
    QVERIFY(opened);
}

} // namespace shell_tst_pane_dialogs

OMNILO_TEST_MAIN(shell_tst_pane_dialogs::TestPaneDialogs)
#include "tst_pane_dialogs.moc"
