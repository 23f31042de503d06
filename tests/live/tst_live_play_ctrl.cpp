// The live bar: its layout picker, its sequence buttons and its full-screen button.
#include "live/live_play_ctrl.h"

#include "video/play_ctrl_layout.h"

#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

namespace live_tst_live_play_ctrl {

class TestLivePlayCtrl : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts from a fresh fixture site, so no bar state carries over between tests.
    void init() { TestSupport::FreshSite(SvcTest::Site::Fixture); }
    void pickerTogglesAboveTheButton();
    void sequenceButtons();
    void fullScreenButton();
};

void TestLivePlayCtrl::pickerTogglesAboveTheButton()
{
    QWidget window;
    auto* bar = new LivePlayCtrl(&window);
    // The bar sits near the window's bottom, which leaves room above its layout button for the
    // picker to open upward.
    bar->setGeometry(0, 600, 824, 42);
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton* layout = bar->Button("btnLayout");
    PlayCtrlLayout* picker = bar->LayoutPicker();
    QVERIFY(picker->isHidden());
    layout->click();
    QVERIFY(bar->IsPickerShown());
    const QPoint button = layout->mapToGlobal(QPoint(0, 0));
    // The picker is placed flush with the button's left edge and 5 pixels above its top. For
    // example, a button at global y 600 with a 200-pixel picker puts the picker at y 395.
    QCOMPARE(picker->pos(), QPoint(button.x(), button.y() - picker->height() - 5));
    layout->click();
    QVERIFY(!bar->IsPickerShown());
    // The picker is opened again and the bar is then hidden, which must close the picker along
    // with it.
    layout->click();
    bar->hide();
    QVERIFY(!bar->IsPickerShown());
}

void TestLivePlayCtrl::sequenceButtons()
{
    LivePlayCtrl bar;
    bar.show();
    QPushButton* pause = bar.Button("Pause");
    QPushButton* resume = bar.Button("Resume");
    // With both flags false, Pause, Previous and Next stay visible but are disabled.
    bar.UpdateSeqButtons(false, false);
    for (const char* name : {"Pause", "Previous", "Next"}) {
        QVERIFY(!bar.Button(name)->isEnabled());
        QVERIFY(bar.Button(name)->isVisible());
    }
    bar.UpdateSeqButtons(true, false);
    pause->click(); // swaps at once, before the page answers
    QVERIFY(!pause->isVisible());
    QVERIFY(resume->isVisible());
    resume->click();
    QVERIFY(pause->isVisible());
    // With the second flag set, Resume takes Pause's place and is enabled.
    bar.UpdateSeqButtons(true, true);
    QVERIFY(resume->isVisible());
    QVERIFY(resume->isEnabled());
}

void TestLivePlayCtrl::fullScreenButton()
{
    LivePlayCtrl bar;
    QPushButton* full = bar.Button("btnFullScreen");
    QCOMPARE(full->toolTip(), QStringLiteral("Full Screen"));
    bar.SetFullScreenState(true);
    QVERIFY(full->isChecked());
    QCOMPARE(full->toolTip(), QStringLiteral("Exit Full Screen"));
    bar.SetFullScreenState(false);
    QVERIFY(!full->isChecked());
    // The remaining controls are only checked to exist under these object names.
    for (const char* name : {"SaveViewAs", "CloseAll", "SnapAll", "PlayCtrlPanel"})
        QVERIFY(bar.findChild<QWidget*>(QLatin1String(name)));
}

} // namespace live_tst_live_play_ctrl

OMNILO_TEST_MAIN(live_tst_live_play_ctrl::TestLivePlayCtrl)
#include "tst_live_play_ctrl.moc"
