// The frameless dialog: title bar, dragging, edge resizing, maximise and restore, close.
#include "base/dialog_ex.h"
#include "base/dialog_resize.h"
#include "base/dialog_title.h"
#include "base/window_place.h"
#include "test_support.h"
#include "test_main.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace shell_tst_dialog_ex {

using namespace DialogResize;

class TstDialogEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::FreshSite(SvcTest::Site::Fixture); }

    void construction();
    void hitRegions_data();
    void hitRegions();
    void resizedEdges_data();
    void resizedEdges();
    void dragEdgeWithMouse();
    void fixedSizeDialog();
    void maximiseAndRestore();
    void titleBarDragAndDoubleClick();
    void titleSetInCodeSurvivesShow();
    void firstShowCentresOnParent();
    void centredPosStaysOnScreen();
};

void TstDialogEx::construction()
{
    DialogEx dlg(nullptr);
    QCOMPARE(dlg.objectName(), QStringLiteral("DialogBK"));
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    // A one-pixel margin on every side holds the border, and the title bar sits inside it.
    QCOMPARE(dlg.contentsMargins(), QMargins(1, 1, 1, 1));
    DialogTitle* bar = dlg.titleBar();
    QVERIFY(bar->findChild<QFrame*>(QStringLiteral("FrameTitle")));
    QVERIFY(bar->findChild<QPushButton*>(QStringLiteral("FrameClose")));
    QPushButton* max = bar->findChild<QPushButton*>(QStringLiteral("FrameMaxRestore"));
    // The maximise button is a toggle and starts unchecked, as the dialog starts at its normal
    // size.
    QVERIFY(max && max->isCheckable() && !max->isChecked());
    dlg.setWindowTitle(QStringLiteral("Device"));
    dlg.resize(400, 300);
    dlg.show();
    QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Device"));
    // Inside that margin the bar starts at (1, 1) and spans 400 - 2 = 398 pixels, 30 high.
    QCOMPARE(bar->geometry(), QRect(1, 1, 398, 30));
}

void TstDialogEx::hitRegions_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("region");
    // Window corners (100, 100) and (399, 299).
    QTest::newRow("top-left outside") << QPoint(98, 98) << int(TopLeft);
    QTest::newRow("top-left inside") << QPoint(104, 104) << int(TopLeft);
    QTest::newRow("bottom-right") << QPoint(401, 301) << int(BottomRight);
    QTest::newRow("bottom-left") << QPoint(100, 295) << int(BottomLeft);
    QTest::newRow("top-right") << QPoint(395, 102) << int(TopRight);
    QTest::newRow("left") << QPoint(101, 200) << int(Left);
    QTest::newRow("right") << QPoint(399, 200) << int(Right);
    QTest::newRow("top") << QPoint(250, 97 + 1) << int(Top);
    QTest::newRow("bottom") << QPoint(250, 296) << int(Bottom);
    QTest::newRow("just inside the band") << QPoint(105, 200) << int(None);
    QTest::newRow("too far outside") << QPoint(97, 200) << int(None);
    QTest::newRow("middle") << QPoint(250, 200) << int(None);
}

void TstDialogEx::hitRegions()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, region);
    // The corners are the window's first and last pixels, inclusive, so a 300 by 200 window at
    // (100, 100) ends at (399, 299).
    QCOMPARE(int(HitRegion(QPoint(100, 100), QPoint(399, 299), cursor)), region);
}

void TstDialogEx::resizedEdges_data()
{
    QTest::addColumn<int>("region");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("expected");
    // Window (100, 100) 300 x 200; minimum 200 x 100, maximum 500 x 400.
    QTest::newRow("right edge") << int(Right) << QPoint(449, 200) << QRect(100, 100, 351, 200);
    QTest::newRow("left edge") << int(Left) << QPoint(51, 200) << QRect(50, 100, 350, 200);
    // Cursor 301 would leave width 399 - 300 + 1 = 100, under the minimum of 200, so the rectangle
    // stays as it was rather than stopping at the minimum.
    QTest::newRow("left edge at the minimum stays")
        << int(Left) << QPoint(301, 200) << QRect(100, 100, 300, 200);
    QTest::newRow("right edge past the maximum")
        << int(Right) << QPoint(799, 200) << QRect(100, 100, 701, 200); // the toolkit clamps
    // Both edges move: (91, 81) gives (90, 80), width 399 - 90 + 1 = 310 and height 299 - 80 + 1 =
    // 220.
    QTest::newRow("top-left corner") << int(TopLeft) << QPoint(91, 81) << QRect(90, 80, 310, 220);
    // With no region nothing moves, wherever the cursor is.
    QTest::newRow("none") << int(None) << QPoint(10, 10) << QRect(100, 100, 300, 200);
}

void TstDialogEx::resizedEdges()
{
    QFETCH(int, region);
    QFETCH(QPoint, cursor);
    QFETCH(QRect, expected);
    QCOMPARE(Resized(Region(region), QPoint(100, 100), QPoint(399, 299), cursor, QSize(200, 100),
                     QSize(500, 400)),
             expected);
}

void TstDialogEx::dragEdgeWithMouse()
{
    DialogEx dlg(nullptr);
    dlg.setMinimumSize(200, 100);
    dlg.setMaximumSize(500, 400);
    dlg.setGeometry(100, 100, 300, 200);
    dlg.setMouseTracking(true); // the base leaves hover tracking to its subclasses
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Column 299 is the last of a 300-wide dialog, inside the right band, so hovering there must
    // give the horizontal resize cursor.
    const QPoint edge(299, 100); // on the right edge, in dialog coordinates
    QTest::mouseMove(&dlg, edge);
    QCOMPARE(dlg.cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(&dlg, Qt::LeftButton, Qt::NoModifier, edge);
    // The move is built by hand so that its buttons() carries the held left button, which makes it
    // a drag rather than a hover.
    QMouseEvent move(QEvent::MouseMove, QPoint(349, 100), dlg.mapToGlobal(QPoint(349, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &move);
    QTest::mouseRelease(&dlg, Qt::LeftButton, Qt::NoModifier, QPoint(349, 100));
    // Local 349 is global 449, the same case as the right edge row: width 351 and x unchanged.
    QCOMPARE(dlg.width(), 351);
    QCOMPARE(dlg.x(), 100);
}

void TstDialogEx::fixedSizeDialog()
{
    DialogEx dlg(nullptr);
    dlg.setFixedSize(300, 200);
    dlg.setMouseTracking(true);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // A fixed size shuts every resize path: no maximise button, an arrow cursor on the edge and no
    // maximise on a double click.
    QVERIFY(!dlg.IsResizable());
    QVERIFY(dlg.titleBar()->GetMaxButton()->isHidden());
    QTest::mouseMove(&dlg, QPoint(299, 100));
    QCOMPARE(dlg.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseDClick(dlg.titleBar(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(!dlg.IsMaximised());
    QCOMPARE(dlg.size(), QSize(300, 200));
}

void TstDialogEx::maximiseAndRestore()
{
    DialogEx dlg(nullptr);
    dlg.setGeometry(120, 110, 400, 300);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QRect normal = dlg.geometry();
    dlg.OnMaxWindow();
    QVERIFY(dlg.IsMaximised());
    QVERIFY(dlg.titleBar()->GetMaxButton()->isChecked());
    QCOMPARE(dlg.contentsMargins(), QMargins(0, 0, 0, 0));
    // Waited for because the bar is laid out again through events after the margins change;
    // maximised, it starts at (0, 0) and spans the full width.
    QTRY_COMPARE(dlg.titleBar()->geometry(), QRect(0, 0, dlg.width(), 30));

    QSignalSpy rejected(&dlg, &QDialog::rejected);
    // Closing while maximised rejects the dialog and leaves maximised mode, so the next show
    // brings back the geometry from before maximising.
    dlg.titleBar()->findChild<QPushButton*>(QStringLiteral("FrameClose"))->click();
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dlg.IsMaximised());
    dlg.show();
    QCOMPARE(dlg.geometry(), normal);
    QCOMPARE(dlg.contentsMargins(), QMargins(1, 1, 1, 1));
    QTRY_COMPARE(dlg.titleBar()->geometry(), QRect(1, 1, 398, 30));
}

void TstDialogEx::titleBarDragAndDoubleClick()
{
    DialogEx dlg(nullptr);
    dlg.setGeometry(100, 100, 400, 300);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    DialogTitle* bar = dlg.titleBar();
    const QPoint start(50, 10);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 20), bar->mapToGlobal(start + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 20));
    // The dialog moves by the drag's offset (30, 20) from (100, 100).
    QCOMPARE(dlg.pos(), QPoint(130, 120));

    // The right 70 pixels hold the buttons: a double click there does nothing.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 60, 10));
    QVERIFY(!dlg.IsMaximised());
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(dlg.IsMaximised());

    // Maximised, the bar does not move the dialog.
    const QPoint maxPos = dlg.pos();
    // The same move event is sent again; maximised, press and move leave the position as it was.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QApplication::sendEvent(bar, &move);
    QCOMPARE(dlg.pos(), maxPos);
}

void TstDialogEx::titleSetInCodeSurvivesShow()
{
    DialogEx dlg(nullptr);
    dlg.SetTitle(QStringLiteral("Hot Spot Info"));
    dlg.show();
    QCOMPARE(dlg.titleBar()->findChild<QLabel*>(QStringLiteral("label"))->text(),
             QStringLiteral("Hot Spot Info"));
}

void TstDialogEx::firstShowCentresOnParent()
{
    QWidget parent;
    parent.setGeometry(200, 150, 600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    DialogEx dlg(&parent);
    dlg.resize(200, 100);
    dlg.show();
    // The first show centres the frame on the parent's frame, whatever the dialog's size.
    QCOMPARE(dlg.frameGeometry().center(), parent.frameGeometry().center());

    // Moved by the operator, then closed and opened again: it stays where he put it.
    dlg.move(10, 20);
    dlg.hide();
    dlg.show();
    QCOMPARE(dlg.pos(), QPoint(10, 20));

    // Placed in code before its first show: not centred over that place.
    DialogEx placed(&parent);
    placed.setGeometry(30, 40, 200, 100);
    placed.show();
    QCOMPARE(placed.pos(), QPoint(30, 40));
}

void TstDialogEx::centredPosStaysOnScreen()
{
    const QRect screen(0, 0, 1000, 800);
    // Centred on the parent: (1000 - 200) / 2 = 400 and (800 - 100) / 2 = 350; for the parent at
    // (-500, -500) the centred spot (-400, -350) is pulled to (0, 0).
    QCOMPARE(WindowPlace::CentredPos(QRect(0, 0, 1000, 800), QSize(200, 100), screen), QPoint(400, 350));
    // A parent half off the top-left corner: the title bar stays on the screen.
    QCOMPARE(WindowPlace::CentredPos(QRect(-500, -500, 400, 400), QSize(200, 100), screen), QPoint(0, 0));
    // A dialog larger than the screen starts at its corner.
    QCOMPARE(WindowPlace::CentredPos(QRect(0, 0, 1000, 800), QSize(1200, 900), screen), QPoint(0, 0));
}

} // namespace shell_tst_dialog_ex

OMNILO_TEST_MAIN(shell_tst_dialog_ex::TstDialogEx)
#include "tst_dialog_ex.moc"
