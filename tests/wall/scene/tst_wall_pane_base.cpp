/*
 * Tests WallPaneBase with a real WallGeometry as its owner. init sets up a 2 × 2 wall and a 333 ×
 * 300 canvas widget. It wires the pane's conversion and canvas-size signals to the geometry
 * through lambdas before setPosRect, because placing the pane converts between wall units and
 * canvas pixels through them. The pane keeps its rectangle in wall units (posRect) and its widget
 * geometry in pixels. Tests send mouse events through the mouse helper, then compare geometry,
 * edge zones and the rectangles that pane_moved put in m_moved.
 */
#include "wall/scene/wall_geometry.h"
#include "wall/scene/wall_pane_base.h"

#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace wall_tst_wall_pane_base {

// A movable wall rectangle driven by the mouse over a 2 × 2 wall of 1080p screens drawn in a
// 333 × 186 canvas.
class TestWallPaneBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void placedFromWallUnits();
    void zeroExtentsChangeNothing();
    void dragClampedAtCanvasEdge();
    void clickWithoutMovementEmitsNothing();
    void lockedRectangleIgnoresTheMouse();
    void cornerResizeStopsAtMinimum();
    void rightPressIsTaken();

private:
    void mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button = Qt::LeftButton);
    QPoint globalOf(const QPoint& inCanvas) const { return m_canvas->mapToGlobal(inCanvas); }

    std::unique_ptr<QWidget> m_canvas;
    // The lambdas capture its address, so it must outlive the pane; setWidgetSize on it changes
    // what updatePosition yields.
    WallGeometry m_geometry;
    WallPaneBase* m_pane = nullptr; // owned by the canvas
    // Every rectangle the pane asked its owner to take, cleared in init.
    QList<QRect> m_moved;
};

void TestWallPaneBase::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestWallPaneBase::init()
{
    CVideoWallInfo wall;
    wall.columns = 2;
    wall.rows = 2;
    wall.videoFmt = 20;
    m_geometry = WallGeometry();
    m_geometry.setWall(wall);
    m_geometry.setWidgetSize(QSize(333, 300));
    m_canvas = std::make_unique<QWidget>();
    m_canvas->setGeometry(100, 100, 333, 300);
    // The extents are passed as pointers, as zeroExtentsChangeNothing does with &zero, here taken
    // from m_geometry.
    m_pane = new WallPaneBase(m_geometry.maxXPos(), m_geometry.maxYPos(), m_canvas.get());
    const WallGeometry* g = &m_geometry;
    connect(m_pane, &WallPaneBase::convert_pos_2_screen, this, [g](const QRect& r, QRect& out) {
        out = g->pos2Screen(r);
    });
    connect(m_pane, &WallPaneBase::convert_screen_2_pos_x, this, [g](const int& p, qint32& out) {
        out = g->screen2PosX(p);
    });
    connect(m_pane, &WallPaneBase::convert_screen_2_pos_y, this, [g](const int& p, qint32& out) {
        out = g->screen2PosY(p);
    });
    connect(m_pane, &WallPaneBase::get_canvas_size, this, [g](QSize& size) {
        size = QSize(g->canvasWidth(), g->canvasHeight());
    });
    m_moved.clear();
    connect(m_pane, &WallPaneBase::pane_moved, this, [this](QRect& r) { m_moved << r; });
    // Wall units 0 to 10080 on both axes, which the canvas shows as 0..166 by 0..93 pixels.
    m_pane->setPosRect(QRect(QPoint(0, 0), QPoint(10080, 10080)));
}

void TestWallPaneBase::cleanup()
{
    m_canvas.reset();
}

void TestWallPaneBase::mouse(QEvent::Type type, const QPoint& global, Qt::MouseButton button)
{
    const QPoint local = m_pane->mapFromGlobal(global);
    // A release carries no held button. A move carries the held button unless NoButton is passed
    // for a plain hover, and the event's own button is NoButton on every move.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                     : type == QEvent::MouseMove && button == Qt::NoButton
                                         ? Qt::NoButton
                                         : Qt::MouseButtons(button);
    QMouseEvent event(type,
                      local,
                      local,
                      global,
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons,
                      Qt::NoModifier);
    // sendEvent delivers at once, so each check right after a call sees its effect.
    QApplication::sendEvent(m_pane, &event);
}

void TestWallPaneBase::placedFromWallUnits()
{
    QCOMPARE(m_pane->geometry(), QRect(QPoint(0, 0), QPoint(166, 93)));
    QCOMPARE(m_pane->posRect(), QRect(QPoint(0, 0), QPoint(10080, 10080)));
    m_geometry.setWidgetSize(QSize(666, 600));
    m_pane->updatePosition();
    // Doubling the widget size to 666 × 600 doubles the pixel rectangle, to 0..333 by 0..187.
    QCOMPARE(m_pane->geometry(), QRect(QPoint(0, 0), QPoint(333, 187)));
}

void TestWallPaneBase::zeroExtentsChangeNothing()
{
    const qint32 zero = 0;
    const qint32 some = 20160;
    WallPaneBase pane(&zero, &some, m_canvas.get());
    pane.setGeometry(5, 6, 7, 8);
    SvcTest::ClearLog();
    // A zero x extent makes setPosRect refuse: geometry and posRect stay as they were, and the log
    // names both extents.
    pane.setPosRect(QRect(0, 0, 100, 100));
    QCOMPARE(pane.geometry(), QRect(5, 6, 7, 8));
    QVERIFY(pane.posRect().isNull());
    QVERIFY(SvcTest::HasLogLine(4, "Invalid param: 0 20160"));
}

void TestWallPaneBase::dragClampedAtCanvasEdge()
{
    const QPoint start = globalOf(QPoint(80, 40));
    mouse(QEvent::MouseMove, start, Qt::NoButton);
    // 8 is the zone seen away from any edge, so the press below starts a move, not a resize.
    QCOMPARE(m_pane->edgeZone(), 8);
    mouse(QEvent::MouseButtonPress, start);
    mouse(QEvent::MouseMove, start + QPoint(500, 500));
    // Kept inside the drawn canvas (333 × 186), not the widget.
    QCOMPARE(m_pane->geometry().topLeft(), QPoint(333 - 167, 186 - 94));
    mouse(QEvent::MouseButtonRelease, start + QPoint(500, 500));
    // One rectangle, sent on release only, while posRect itself stays until the owner sets it.
    QCOMPARE(m_moved.size(), 1);
    // The top-left converted back (166 → 10049, 92 → 9971), the size kept in wall units.
    QCOMPARE(m_moved.first(), QRect(QPoint(10049, 9971), QPoint(20129, 20051)));
    QCOMPARE(m_pane->posRect(), QRect(QPoint(0, 0), QPoint(10080, 10080))); // the owner decides
}

void TestWallPaneBase::clickWithoutMovementEmitsNothing()
{
    const QPoint at = globalOf(QPoint(80, 40));
    mouse(QEvent::MouseMove, at, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseButtonRelease, at);
    // Press and release at the same point send no pane_moved.
    QVERIFY(m_moved.isEmpty());
}

void TestWallPaneBase::lockedRectangleIgnoresTheMouse()
{
    m_pane->setLocked(true);
    const QRect before = m_pane->geometry();
    const QPoint corner = globalOf(QPoint(1, 1));
    mouse(QEvent::MouseMove, corner, Qt::NoButton);
    // The corner gives no resize zone while locked, and the drag neither moves the pane nor sends
    // pane_moved.
    QCOMPARE(m_pane->edgeZone(), 8); // no resize zone while locked
    mouse(QEvent::MouseButtonPress, globalOf(QPoint(80, 40)));
    mouse(QEvent::MouseMove, globalOf(QPoint(120, 80)));
    mouse(QEvent::MouseButtonRelease, globalOf(QPoint(120, 80)));
    QCOMPARE(m_pane->geometry(), before);
    QVERIFY(m_moved.isEmpty());
}

void TestWallPaneBase::cornerResizeStopsAtMinimum()
{
    m_pane->setMinimumSize(40, 30);
    // The bottom-left corner: left 0, bottom 93.
    const QPoint corner = globalOf(QPoint(1, 92));
    mouse(QEvent::MouseMove, corner, Qt::NoButton);
    // The bottom-left corner gives zone 5, unlike the 8 of a plain move.
    QCOMPARE(m_pane->edgeZone(), 5);
    mouse(QEvent::MouseButtonPress, corner);
    mouse(QEvent::MouseMove, globalOf(QPoint(150, 60)));
    // The left edge stays: 166 − 150 is not above the minimum width.
    QCOMPARE(m_pane->geometry(), QRect(QPoint(0, 0), QPoint(166, 59)));
    mouse(QEvent::MouseMove, globalOf(QPoint(100, 60)));
    // At x 100 the width is 166 − 100 = 66, above 40, so the left edge follows the mouse.
    QCOMPARE(m_pane->geometry(), QRect(QPoint(100, 0), QPoint(166, 59)));
    mouse(QEvent::MouseButtonRelease, globalOf(QPoint(100, 60)));
    // Release ends the resize and the zone goes back to 8.
    QCOMPARE(m_pane->edgeZone(), 8);
    QCOMPARE(m_moved.size(), 1);
    // Only the left and bottom are converted back; the top stays 0 and the right stays 10080.
    QCOMPARE(
        m_moved.first(),
        QRect(QPoint(m_geometry.screen2PosX(100), 0), QPoint(10080, m_geometry.screen2PosY(59))));
}

void TestWallPaneBase::rightPressIsTaken()
{
    const QPoint at = globalOf(QPoint(80, 40));
    const QPoint local = m_pane->mapFromGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress,
                      local,
                      local,
                      at,
                      Qt::RightButton,
                      Qt::RightButton,
                      Qt::NoModifier);
    // Marked ignored first, so isAccepted proves the pane took the right press; a right drag then
    // sends no pane_moved.
    press.ignore();
    QApplication::sendEvent(m_pane, &press);
    QVERIFY(press.isAccepted());
    mouse(QEvent::MouseMove, globalOf(QPoint(120, 80)));
    mouse(QEvent::MouseButtonRelease, globalOf(QPoint(120, 80)), Qt::RightButton);
    QVERIFY(m_moved.isEmpty());
}

} // namespace wall_tst_wall_pane_base

OMNILO_TEST_MAIN(wall_tst_wall_pane_base::TestWallPaneBase)
#include "tst_wall_pane_base.moc"
