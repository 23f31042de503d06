/*
 * Tests WallGeometry and WallRectRules as plain functions, with no widget shown. WallGeometry maps
 * between three spaces. In wall units each screen spans 10080, so a 2 by 2 wall runs from 0 to
 * 20160. The canvas is the largest area of the wall's shape that fits the widget, and output
 * pixels are summed from the screens' sizes. Geometry() sets the wall and then the widget size.
 * WallRectRules holds the edge zones, the limits on moving and resizing, and the conversion of a
 * released widget rectangle back to wall units.
 */
#include "wall/scene/wall_geometry.h"
#include "wall/wall_rect_rules.h"

#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace wall_tst_wall_geometry {

// The wall's coordinate spaces and the rectangle rules, as pure functions.
class TestWallGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void canvasSize_data();
    void canvasSize();
    void conversions_data();
    void conversions();
    void lastColumnStartsAtThreeQuarters();
    void oneIrregularColumnUsesPlainFormula();
    void zeroDivisorsLogAndReturn();
    void largeWallDoesNotOverflow();

    void edgeZones_data();
    void edgeZones();
    void moveClampedAtCanvasEdges();
    void resizeStopsAtMinimum_data();
    void resizeStopsAtMinimum();
    void releasedRect();
    void clampToWall_data();
    void clampToWall();
};

namespace {

CVideoWallInfo GridWall(int columns, int rows, int fmt)
{
    CVideoWallInfo wall;
    wall.columns = columns;
    wall.rows = rows;
    wall.videoFmt = fmt;
    return wall;
}

// irregularEdge marks a wall whose last column and last row have their own sizes, lw and lh, while
// the other screens are sw by sh.
CVideoWallInfo IrregularWall(int columns, int rows, int sw, int sh, int lw, int lh)
{
    CVideoWallInfo wall = GridWall(columns, rows, 20);
    wall.irregularEdge = 1;
    wall.screenWidth = sw;
    wall.screenHeight = sh;
    wall.lastColWidth = lw;
    wall.lastRowHeight = lh;
    return wall;
}

WallGeometry Geometry(const CVideoWallInfo& wall, const QSize& widget)
{
    WallGeometry g;
    g.setWall(wall);
    g.setWidgetSize(widget);
    return g;
}

} // namespace

void TestWallGeometry::initTestCase()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
}

void TestWallGeometry::canvasSize_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<QSize>("canvas");

    // The canvas keeps the output's shape; here the width of 333 limits it, and the height stays
    // below the widget's 300.
    QTest::newRow("2x2 of 1080p, wide widget")
        << GridWall(2, 2, 20) << QSize(333, 300) << QSize(3840, 2160) << QSize(333, 186);
    QTest::newRow("2x2 of 1080p, tall output")
        << GridWall(2, 2, 20) << QSize(1000, 301) << QSize(3840, 2160) << QSize(533, 301);
    // The output is 1920 + 1280 = 3200 by 1080 + 720 = 1800, and in 640 by 480 that shape fits
    // exactly as 640 by 360.
    QTest::newRow("irregular edges") << IrregularWall(2, 2, 1920, 1080, 1280, 720)
                                     << QSize(640, 480) << QSize(3200, 1800) << QSize(640, 360);
    // With no columns there is no output width and so no canvas; the unknown format gives no
    // output at all.
    QTest::newRow("no columns") << GridWall(0, 2, 20) << QSize(333, 300) << QSize(0, 2160)
                                << QSize(0, 0);
    QTest::newRow("unknown format")
        << GridWall(2, 2, 27) << QSize(333, 300) << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("empty widget") << GridWall(2, 2, 20) << QSize(0, 0) << QSize(3840, 2160)
                                  << QSize(0, 0);
}

void TestWallGeometry::canvasSize()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, widget);
    QFETCH(QSize, output);
    QFETCH(QSize, canvas);
    const WallGeometry g = Geometry(wall, widget);
    QCOMPARE(QSize(g.outputWidth(), g.outputHeight()), output);
    QCOMPARE(QSize(g.canvasWidth(), g.canvasHeight()), canvas);
}

void TestWallGeometry::conversions_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<int>("wallX");
    QTest::addColumn<int>("canvasX");
    QTest::addColumn<int>("backX");

    // 333 × 10080 / 20160 = 166.5 truncates to 166, and 166 × 20160 / 333 = 10049.7 truncates to
    // 10049, so a round trip can lose up to about one canvas pixel's worth of units.
    QTest::newRow("2x2, 333 wide")
        << GridWall(2, 2, 20) << QSize(333, 300) << 10080 << 166 << 10049;
    QTest::newRow("2x2, origin") << GridWall(2, 2, 20) << QSize(333, 300) << 0 << 0 << 0;
    // The far edge maps exactly in both directions.
    QTest::newRow("2x2, far edge")
        << GridWall(2, 2, 20) << QSize(333, 300) << 20160 << 333 << 20160;
    // 1920, 1920, 1280 in 1024: the last column begins at 768.
    QTest::newRow("last column 1280, inside it") << IrregularWall(3, 1, 1920, 1080, 1280, 1080)
                                                 << QSize(1024, 1000) << 25200 << 896 << 25200;
    // 25200 in the row above is halfway into the last column, so it maps to 768 + 256 / 2 = 896;
    // here 10080 ends the first column, and 1024 × 1920 / 5120 = 384.
    QTest::newRow("last column 1280, before it") << IrregularWall(3, 1, 1920, 1080, 1280, 1080)
                                                 << QSize(1024, 1000) << 10080 << 384 << 10080;
}

void TestWallGeometry::conversions()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(QSize, widget);
    QFETCH(int, wallX);
    QFETCH(int, canvasX);
    QFETCH(int, backX);
    const WallGeometry g = Geometry(wall, widget);
    QCOMPARE(g.pos2ScreenX(wallX), canvasX);
    // screen2PosX converts back; in these rows the value comes back to the starting wall position
    // except for the truncation in the first row.
    QCOMPARE(g.screen2PosX(canvasX), backX);
}

void TestWallGeometry::lastColumnStartsAtThreeQuarters()
{
    const WallGeometry g = Geometry(IrregularWall(3, 1, 1920, 1080, 1280, 1080), QSize(1024, 1000));
    QCOMPARE(g.canvasWidth(), 1024);
    QCOMPARE(g.pos2ScreenX(20160), 768); // where the last column begins: 3840 of 5120
    // The right edge, 30240 = 3 × 10080, maps to the full width of 1024.
    QCOMPARE(g.pos2ScreenX(30240), 1024);
    // Pixels: the first two columns at 1920, the last at 1280.
    QCOMPARE(g.pos2Pixel(QRect(QPoint(20160, 0), QPoint(30240, 10080))),
             QRect(QPoint(3840, 0), QPoint(5120, 1080)));
    // pixel2Pos reverses the mapping exactly.
    QCOMPARE(g.pixel2Pos(QRect(QPoint(3840, 0), QPoint(5120, 1080))),
             QRect(QPoint(20160, 0), QPoint(30240, 10080)));
    // Half of the first screen: 5040 units is 960 of its 1920 pixels across and 540 of its 1080
    // down.
    QCOMPARE(g.pos2Pixel(QRect(QPoint(5040, 0), QPoint(10080, 5040))),
             QRect(QPoint(960, 0), QPoint(1920, 540)));
}

void TestWallGeometry::oneIrregularColumnUsesPlainFormula()
{
    // One column: the canvas maps plainly, the pixels use the last column's width.
    const WallGeometry g = Geometry(IrregularWall(1, 2, 1920, 1080, 1280, 720), QSize(400, 1000));
    // With one column, that column is the last, so the output is 1280 wide.
    QCOMPARE(g.outputWidth(), 1280);
    QCOMPARE(g.pos2ScreenX(5040), g.canvasWidth() * 5040 / 10080);
    QCOMPARE(g.screen2PosX(g.canvasWidth()), 10080);
    // Down the wall, 10080 is the end of the first row, 1080 pixels; the shorter last row lies
    // below it.
    QCOMPARE(g.pos2Pixel(QRect(QPoint(0, 0), QPoint(10080, 10080))),
             QRect(QPoint(0, 0), QPoint(1280, 1080)));
}

void TestWallGeometry::zeroDivisorsLogAndReturn()
{
    SvcTest::ClearLog();
    const QRect r(QPoint(10, 20), QPoint(30, 40));
    // A 0 by 0 wall: each conversion returns 0 and logs, at level 3, the zero divisor it met.
    WallGeometry empty = Geometry(GridWall(0, 0, 20), QSize(333, 300));
    QCOMPARE(empty.pos2ScreenX(100), 0);
    QCOMPARE(empty.pos2ScreenY(100), 0);
    QCOMPARE(empty.screen2PosX(100), 0);
    QCOMPARE(empty.screen2PosY(100), 0);
    // pos2Pixel returns the rectangle unchanged and logs "Invalid param" at level 4.
    QCOMPARE(empty.pos2Pixel(r), r);
    QVERIFY(SvcTest::HasLogLine(3, "0 == m_lMaxXPos"));
    QVERIFY(SvcTest::HasLogLine(3, "0 == m_lMaxYPos"));
    QVERIFY(SvcTest::HasLogLine(3, "0 == lWidth"));
    QVERIFY(SvcTest::HasLogLine(3, "0 == lHeight"));
    QVERIFY(SvcTest::HasLogLine(4, "Invalid param"));

    SvcTest::ClearLog();
    const WallGeometry noPixels = Geometry(GridWall(2, 2, 27), QSize(333, 300));
    // With no output size, pixel2Pos returns its input and pos2Pixel returns a rectangle with both
    // corners at the origin.
    QCOMPARE(noPixels.pixel2Pos(r), r);
    QCOMPARE(noPixels.pos2Pixel(r), QRect(QPoint(0, 0), QPoint(0, 0)));
    QVERIFY(SvcTest::HasLogLine(4, "Invalid param"));

    SvcTest::ClearLog();
    const WallGeometry noLastColumn =
        Geometry(IrregularWall(2, 2, 1920, 1080, 0, 720), QSize(300, 300));
    // A last column of width 0 makes pixel2Pos log and return its input.
    QCOMPARE(noLastColumn.pixel2Pos(r), r);
    QVERIFY(SvcTest::HasLogLine(4, "Invalid param"));
    QCOMPARE(noLastColumn.screen2PosX(noLastColumn.canvasWidth()), 10080);

    // A wall of equal screens has no pixel sizes of its own and still converts.
    SvcTest::ClearLog();
    const WallGeometry plain = Geometry(GridWall(2, 2, 20), QSize(333, 300));
    // (1920, 1080) is the far corner of the first screen and maps to (10080, 10080) without
    // logging.
    QCOMPARE(plain.pixel2Pos(QRect(QPoint(1920, 1080), QPoint(3840, 2160))),
             QRect(QPoint(10080, 10080), QPoint(20160, 20160)));
    QVERIFY(!SvcTest::HasLogLine(4, "Invalid param"));
}

void TestWallGeometry::largeWallDoesNotOverflow()
{
    const WallGeometry g = Geometry(GridWall(36, 36, 26), QSize(4000, 4000));
    // 362880 units multiplied by a 138240-pixel width is about 5 × 10^10, beyond a 32-bit int, yet
    // the corners map exactly.
    QCOMPARE(g.pos2Pixel(QRect(QPoint(0, 0), QPoint(36 * 10080, 36 * 10080))),
             QRect(QPoint(0, 0), QPoint(36 * 3840, 36 * 2160)));
}

void TestWallGeometry::edgeZones_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("cursor");

    // A widget from (100, 50) to (199, 149).
    QTest::newRow("top-left corner") << QPoint(102, 52) << 4 << int(Qt::SizeFDiagCursor);
    // A point that lies in two bands, as here at 2 pixels from both the right and the bottom edge,
    // is in a corner zone.
    QTest::newRow("bottom-right corner") << QPoint(197, 147) << 6 << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-left corner") << QPoint(100, 149) << 5 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top-right corner") << QPoint(199, 50) << 7 << int(Qt::SizeBDiagCursor);
    QTest::newRow("left band") << QPoint(102, 100) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("right band") << QPoint(197, 100) << 3 << int(Qt::SizeHorCursor);
    QTest::newRow("top band") << QPoint(150, 52) << 0 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom band") << QPoint(150, 149) << 1 << int(Qt::SizeVerCursor);
    // 103 is one past the left band of x 100 to 102, and 146 in the next row is one above the
    // bottom band of 147 to 149, so both points are zone 8, no edge.
    QTest::newRow("inside the left band's depth") << QPoint(103, 100) << 8 << int(Qt::ArrowCursor);
    QTest::newRow("inside the bottom band's depth")
        << QPoint(150, 146) << 8 << int(Qt::ArrowCursor);
    QTest::newRow("middle") << QPoint(150, 100) << 8 << int(Qt::ArrowCursor);
}

void TestWallGeometry::edgeZones()
{
    QFETCH(QPoint, pos);
    QFETCH(int, zone);
    QFETCH(int, cursor);
    // QRect(100, 50, 100, 100) is the widget from (100, 50) to (199, 149); CursorOfZone maps each
    // zone to its resize cursor, and zone 8 to the arrow.
    const int got = WallRectRules::EdgeZone(QRect(100, 50, 100, 100), pos);
    QCOMPARE(got, zone);
    QCOMPARE(int(WallRectRules::CursorOfZone(got)), cursor);
}

void TestWallGeometry::moveClampedAtCanvasEdges()
{
    using WallRectRules::ClampMove;
    const QSize size(50, 40);
    // The top-left corner is clamped so that the 50 by 40 size fits the 333 by 186 canvas: x runs
    // from 0 to 333 − 50 = 283 and y from 0 to 186 − 40 = 146.
    QCOMPARE(ClampMove(QPoint(-5, -3), size, 333, 186), QPoint(0, 0));
    QCOMPARE(ClampMove(QPoint(300, 160), size, 333, 186), QPoint(283, 146));
    QCOMPARE(ClampMove(QPoint(283, 146), size, 333, 186), QPoint(283, 146));
    QCOMPARE(ClampMove(QPoint(20, 30), size, 333, 186), QPoint(20, 30));
}

void TestWallGeometry::resizeStopsAtMinimum_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("result");

    // A widget from (100, 50) to (199, 149) with a minimum of 30 × 20.
    const QRect g(QPoint(100, 50), QPoint(199, 149));
    // Moving the left edge to 180 would leave 199 − 180 + 1 = 20 < 30 columns, so that edge stays
    // at 100 while the bottom follows the cursor to 119, one above it.
    QTest::newRow("bottom-left, stops")
        << 5 << QPoint(180, 120) << QRect(QPoint(100, 50), QPoint(199, 119));
    // At 160 the width is 40, so the left edge moves.
    QTest::newRow("bottom-left, moves")
        << 5 << QPoint(160, 120) << QRect(QPoint(160, 50), QPoint(199, 119));
    // A top at 135 would leave 149 − 135 + 1 = 15 < 20 rows, so it stays at 50, while the right
    // edge goes to 149.
    QTest::newRow("top-right, stops")
        << 7 << QPoint(150, 135) << QRect(QPoint(100, 50), QPoint(149, 149));
    QTest::newRow("top-left, moves both")
        << 4 << QPoint(90, 40) << QRect(QPoint(90, 40), QPoint(199, 149));
    // Edges are held within the canvas: the left at 0 here, and in the next row the right and
    // bottom at 333 and 186.
    QTest::newRow("left, past the canvas")
        << 2 << QPoint(-10, 60) << QRect(QPoint(0, 50), QPoint(199, 149));
    QTest::newRow("bottom-right, past the canvas")
        << 6 << QPoint(400, 300) << QRect(QPoint(100, 50), QPoint(333, 186));
    QTest::newRow("top edge") << 0 << QPoint(150, 60) << QRect(QPoint(100, 60), QPoint(199, 149));
}

void TestWallGeometry::resizeStopsAtMinimum()
{
    QFETCH(int, zone);
    QFETCH(QPoint, cursor);
    QFETCH(QRect, result);
    // The last two arguments are the canvas width and height.
    QCOMPARE(WallRectRules::ResizeRect(
                 zone, QRect(QPoint(100, 50), QPoint(199, 149)), cursor, QSize(30, 20), 333, 186),
             result);
}

void TestWallGeometry::releasedRect()
{
    using namespace WallRectRules;
    // Stands in for both canvas-to-wall conversions so that results are easy to read: 20 becomes
    // 2000.
    const auto times100 = [](int v) { return v * 100; };
    // The first check leaves the zone at its default, which acts as a move.
    Release r;
    r.stored = QRect(QPoint(1000, 2000), QPoint(5000, 6000));
    r.widget = QRect(QPoint(20, 30), QPoint(59, 69));
    // A move keeps the size in wall units...
    QCOMPARE(ReleasedRect(r, times100, times100), QRect(QPoint(2000, 3000), QPoint(6000, 7000)));
    // ...unless the wall has irregular edges.
    r.irregular = true;
    // With irregular edges, the bottom-right corner converts from the widget's (59, 69) to (5900,
    // 6900), instead of adding the stored size of 4000 to (2000, 3000).
    QCOMPARE(ReleasedRect(r, times100, times100), QRect(QPoint(2000, 3000), QPoint(5900, 6900)));
    // A resize converts only the edges its zone moves.
    r.zone = ZoneBottomLeft;
    // Bottom-left moves the left and bottom edges: left 20 becomes 2000 and bottom 69 becomes
    // 6900, while the top of 2000 and the right of 5000 stay as stored.
    QCOMPARE(ReleasedRect(r, times100, times100), QRect(QPoint(2000, 2000), QPoint(5000, 6900)));
    r.zone = ZoneRight;
    // irregular is still true here; only the right edge converts.
    QCOMPARE(ReleasedRect(r, times100, times100), QRect(QPoint(1000, 2000), QPoint(5900, 6000)));
}

void TestWallGeometry::clampToWall_data()
{
    QTest::addColumn<QRect>("released");
    QTest::addColumn<QRect>("clamped");

    // Builds a QRect from its two corners.
    const auto corners = [](int x1, int y1, int x2, int y2) {
        return QRect(QPoint(x1, y1), QPoint(x2, y2));
    };
    QTest::newRow("inside") << corners(100, 200, 10080, 10080) << corners(100, 200, 10080, 10080);
    // A rectangle past the right edge is shifted left so that its right edge lands on 20160.
    QTest::newRow("past the right edge")
        << corners(15000, 0, 25000, 5000) << corners(10159, 0, 20160, 5000);
    // A rectangle taller than the wall is cut to run from 0 to 20160.
    QTest::newRow("past the bottom, wider than the wall")
        << corners(0, 10000, 100, 40000) << corners(0, 0, 100, 20160);
    QTest::newRow("negative left edge")
        << corners(-3000, 0, 7000, 5000) << corners(0, 0, 10001, 5000);
    // Shifted right by 3000, the rectangle would end at 22000, past the wall, so its right edge is
    // cut at 20160; its top is shifted down to 0.
    QTest::newRow("negative, cut at the wall")
        << corners(-3000, -100, 19000, 5000) << corners(0, 0, 20160, 5101);
}

void TestWallGeometry::clampToWall()
{
    QFETCH(QRect, released);
    QFETCH(QRect, clamped);
    // 20160 by 20160 is the size of a 2 by 2 wall in wall units.
    QCOMPARE(WallRectRules::ClampToWall(released, 20160, 20160), clamped);
}

} // namespace wall_tst_wall_geometry

OMNILO_TEST_MAIN(wall_tst_wall_geometry::TestWallGeometry)
#include "tst_wall_geometry.moc"
