/*
 * Tests WallSelectDlg, which lists walls in a combo box and draws the chosen wall in wallArea in
 * select mode so that a pane can be picked. choose() stands in for a user's pick, and FailNext
 * injects one service failure. cleanup clears any fault a test left unused so that it cannot reach
 * the next test.
 */
#include "../wall_scene_fixture.h"

#include "wall/page/wall_select_dlg.h"
#include "test_main.h"

#include <QComboBox>
#include <QPushButton>

namespace wall_tst_wall_select_dlg {

// The wall selection dialog: empty until a wall is chosen, the chosen wall's windows locked
// and without LEDs, a failed read keeping what was shown, and the pane handed out on OK.
class TestWallSelectDlg : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Demo);
        QCOMPARE(TestSupport::LogIn(), 0);
    }
    void cleanup() { SvcTest::ClearFaults(); }
    void opensEmptyAndAsksForAWindow();
    void showsTheWallLockedWithoutLeds();
    void givesThePaneOnOkOnly();

private:
    static void choose(WallSelectDlg& dlg, WALL_ID wallId)
    {
        auto* box = dlg.findChild<QComboBox*>(QStringLiteral("cbxWall"));
        // Walls are listed with their id as qint64 item data; a wall not in the list gives -1 and
        // fails the check, which in QtTest returns only from this helper while the failure is
        // still recorded.
        const int index = box->findData(QVariant::fromValue<qint64>(wallId));
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        // setCurrentIndex emits currentIndexChanged but not activated, so activated is emitted by
        // hand, as a user's pick would emit it.
        emit box->activated(index);
    }
};

void TestWallSelectDlg::opensEmptyAndAsksForAWindow()
{
    MessageProbe messages;
    WallSelectDlg dlg(nullptr);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Video Wall"));
    QCOMPARE(dlg.findChild<QComboBox*>(QStringLiteral("cbxWall"))->currentIndex(), -1);
    QVERIFY(dlg.wallArea()->screens().isEmpty());
    QCOMPARE(dlg.wallArea()->mode(), int(WallScene::ModeSelect));
    // With no pane selected, OK keeps the dialog open and asks for a bound window.
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(messages.TakeTyped(),
             QStringList{QStringLiteral(
                 "1: Please select a window that is bound to a decoding channel.")});
}

void TestWallSelectDlg::showsTheWallLockedWithoutLeds()
{
    MessageProbe messages;
    WallSelectDlg dlg(nullptr);
    choose(dlg, kSceneDxWall);
    WallScene* area = dlg.wallArea();
    QCOMPARE(area->getWallInfo().wallId, kSceneDxWall);
    QCOMPARE(area->screens().size(), 3);
    for (WallScreen* s : area->screens())
        QCOMPARE(s->wndInfo().locked, 1);
    QVERIFY(area->ledPanes().isEmpty());
    // The next VideoWallGetCurScene call fails, so choosing the DC wall shows one message and the
    // area keeps showing the DX wall with its 3 windows.
    SvcTest::FailNext("VideoWallGetCurScene", SVC_ERR_DB_OPERATE);
    choose(dlg, kSceneDcWall);
    QCOMPARE(messages.Take().size(), 1);
    QCOMPARE(area->getWallInfo().wallId, kSceneDxWall);
    QCOMPARE(area->screens().size(), 3);
}

void TestWallSelectDlg::givesThePaneOnOkOnly()
{
    WallSelectDlg dlg(nullptr);
    choose(dlg, kSceneDxWall);
    WallScreen* window = dlg.wallArea()->screens().first();
    WallPane* pane = window->panes().last();
    // Selects the first window's last pane; OK then accepts the dialog and getSelPane returns that
    // pane.
    window->onPaneSelected(pane, false);
    dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.getSelPane(), pane);

    WallSelectDlg cancelled(nullptr);
    choose(cancelled, kSceneDxWall);
    // Even with a window selected, Cancel rejects the dialog and getSelPane returns null.
    cancelled.wallArea()->screens().first()->setSelected(true);
    cancelled.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    QVERIFY(!cancelled.getSelPane());
}

} // namespace wall_tst_wall_select_dlg

OMNILO_TEST_MAIN(wall_tst_wall_select_dlg::TestWallSelectDlg)
#include "tst_wall_select_dlg.moc"
