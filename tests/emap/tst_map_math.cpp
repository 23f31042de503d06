/*
 * Checks the map view's pure arithmetic in MapMath against hand-worked numbers, with no widget
 * involved. Most cases are data-driven: each *_data method fills a table of rows, and its twin
 * fetches the columns and compares one call's result with the row's expected value. The overview
 * cases share a 280 by 210 box, in which a 280 by 140 thumbnail sits from y 35 to 175. The item
 * and drag cases use a 24 by 24 icon.
 */
#include "emap/map_math.h"
#include "test_main.h"

#include <QtTest>

namespace emap_tst_map_math {

// The view's and items' arithmetic, apart from any widget.
class TestMapMath : public QObject
{
    Q_OBJECT

private slots:
    void fitValue_data();
    void fitValue();
    void wheelStep_data();
    void wheelStep();
    void overviewSize_data();
    void overviewSize();
    void overviewRect();
    void overviewScrollValue_data();
    void overviewScrollValue();
    void centreScrollValue_data();
    void centreScrollValue();
    void itemGeometryOfA24PixelIcon();
    void dragClamp_data();
    void dragClamp();
    void overviewDrag_data();
    void overviewDrag();
    void overviewFillIsCutAtTheThumbnail_data();
    void overviewFillIsCutAtTheThumbnail();
};

void TestMapMath::fitValue_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<int>("startK");
    QTest::addColumn<int>("fit");
    // A picture 1600 wide against a view 800 wide is a ratio of 2. Since 1.02^35 stays below 2 and
    // 1.02^36 does not, the fit lands 36 steps under the 400 that a picture smaller than the view
    // gets.
    QTest::newRow("ratio 2 (1.02^35 below, 1.02^36 not)") << QSizeF(1600, 600) << QSizeF(800, 600) << 0 << 364;
    QTest::newRow("taller than wide counts the height") << QSizeF(400, 1200) << QSizeF(800, 600) << 0 << 364;
    QTest::newRow("smaller picture on loading") << QSizeF(300, 200) << QSizeF(800, 600) << 0 << 400;
    // The same smaller picture with startK 1 expects 399 instead of 400.
    QTest::newRow("smaller picture after Reset") << QSizeF(300, 200) << QSizeF(800, 600) << 1 << 399;
    // A ratio of 7.3 is more than 100 steps of 1.02 (1.02^100 is about 7.24), so the row expects
    // 299, more than 100 under 400.
    QTest::newRow("more than 1.02^100 times larger: below the slider")
        << QSizeF(800 * 7.3, 600) << QSizeF(800, 600) << 0 << 299;
    // A view of size zero expects the same 400 as a picture smaller than the view.
    QTest::newRow("a view of no size is not divided by") << QSizeF(300, 200) << QSizeF(0, 0) << 0 << 400;
}

void TestMapMath::fitValue()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, view);
    QFETCH(int, startK);
    QFETCH(int, fit);
    QCOMPARE(MapMath::FitValue(picture.width(), picture.height(), view.width(), view.height(), startK), fit);
}

void TestMapMath::wheelStep_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("step");
    // The rows expect one tenth of the wheel delta with the fraction dropped, so 120 gives 12 and
    // a touch pad's -5 gives 0.
    QTest::newRow("a notch") << 120 << 12;
    QTest::newRow("a notch back") << -120 << -12;
    QTest::newRow("a touch pad's nudge") << -5 << 0;
}

void TestMapMath::wheelStep()
{
    QFETCH(int, delta);
    QFETCH(int, step);
    QCOMPARE(MapMath::WheelStep(delta), step);
}

void TestMapMath::overviewSize_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("overview");
    // The picture is scaled into the 280 by 210 box keeping its ratio: 1000 by 500 scales by 0.28
    // to 280 by 140, while 500 by 1000 is held by the height and scales by 0.21 to 105 by 210.
    QTest::newRow("wide") << QSizeF(1000, 500) << QSizeF(280, 140);
    QTest::newRow("tall") << QSizeF(500, 1000) << QSizeF(105, 210);
    QTest::newRow("4:3 fills the box") << QSizeF(800, 600) << QSizeF(280, 210);
    QTest::newRow("no picture") << QSizeF(0, 0) << QSizeF(0, 0);
}

void TestMapMath::overviewSize()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, overview);
    QCOMPARE(MapMath::OverviewSize(picture.width(), picture.height()), overview);
}

void TestMapMath::overviewRect()
{
    // An 800 by 400 picture fills the box as 280 by 140, and centring it leaves (210 - 140) / 2 =
    // 35 above, the y of the expected rectangle.
    const QSizeF overview(280, 140);
    // At or below the fit the whole image, centred in the box.
    QCOMPARE(MapMath::OverviewRect(overview, 364, 364, QSizeF(800, 400), QSizeF(800, 600), {}, {}),
             QRectF(0, 35, 280, 140));
    // Zoomed in by 1.02^35 (about 2): half of the image, at the scroll bars' ends.
    const double a = std::pow(1.02, 35);
    // Zoom 399 is 35 steps above the fit of 364, so the visible part shrinks by 1.02^35. The
    // horizontal bar {100, 0, 100} stands at its maximum, and the vertical one has no range.
    const QRectF r = MapMath::OverviewRect(overview, 399, 364, QSizeF(800, 400), QSizeF(800, 400),
                                           {100, 0, 100}, {0, 0, 0});
    // The width is 280 / 1.02^35, about 140, compared with a tolerance because the power is not
    // exact in floating point.
    QVERIFY(qAbs(r.width() - 280 / a) < 1e-9);
    // With the bar at its maximum, the rectangle touches the thumbnail's right edge, so x = 280 -
    // width.
    QVERIFY(qAbs(r.x() - (280 - r.width())) < 1e-9);
    QCOMPARE(r.y(), 35.0); // a scroll bar without range stays at the top
}

void TestMapMath::overviewScrollValue_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("rect");
    QTest::addColumn<double>("box");
    QTest::addColumn<double>("overview");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // When the rectangle is as wide as the overview there is no room to move it, and the row
    // expects 0 whatever the position.
    QTest::newRow("the whole width") << 10.0 << 280.0 << 280.0 << 280.0 << -50 << 50 << 0;
    // A 140 wide rectangle can travel 280 - 140 = 140. A position of 70 is half of that travel, so
    // the range 0 to 1000 gives 500.
    QTest::newRow("half way") << 70.0 << 140.0 << 280.0 << 280.0 << 0 << 1000 << 500;
    // 1 / 140 * 1000 is about 7.14, and the row expects 7, so the fraction is cut off rather than
    // rounded.
    QTest::newRow("truncated") << 1.0 << 140.0 << 280.0 << 280.0 << 0 << 1000 << 7;
    // The box is 210 high but the overview only 140. A rectangle as high as the overview gives the
    // range's minimum, 20.
    QTest::newRow("rectangle as high as the image: the minimum") << 0.0 << 140.0 << 210.0 << 140.0 << 20 << 80 << 20;
}

void TestMapMath::overviewScrollValue()
{
    QFETCH(double, pos);
    QFETCH(double, rect);
    QFETCH(double, box);
    QFETCH(double, overview);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QCOMPARE(MapMath::OverviewScrollValue(pos, rect, box, overview, {0, minimum, maximum}), value);
}

void TestMapMath::centreScrollValue_data()
{
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("half");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("centred");
    // The map spans 0 to 600, less than twice the half width of 400, so the scroll value stays at
    // 30.
    QTest::newRow("a map that fits does not scroll") << 100.0 << 400 << 0.0 << 600.0 << 30 << 30;
    QTest::newRow("in the middle already") << 400.0 << 400 << -600.0 << 1400.0 << 600 << 600;
    // The scene from -600 to 1400 has its middle at 400. A point at 700 lies 300 to the right of
    // it, so the value moves from 600 to 900.
    QTest::newRow("right of the middle") << 700.0 << 400 << -600.0 << 1400.0 << 600 << 900;
}

void TestMapMath::centreScrollValue()
{
    QFETCH(double, p);
    QFETCH(int, half);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, value);
    QFETCH(int, centred);
    QCOMPARE(MapMath::CentreScrollValue(p, half, start, end, {value, 0, 1200}), centred);
}

void TestMapMath::itemGeometryOfA24PixelIcon()
{
    // The 160 wide name box runs from -68 to 92, centred on the icon's middle at x 12, and starts
    // 34 below the icon's top.
    QCOMPARE(MapMath::ItemNameRect(24, 24), QRectF(-68, 34, 160, 15));
    // The bounding rectangle holds the icon, its dot and its whole name.
    QCOMPARE(MapMath::ItemBoundingRect(24, 24), QRectF(-68, -20, 160, 74));
    QCOMPARE(MapMath::ItemDotPos(24), QPointF(24, -5));
    // The shape takes the icon's centre (12, 12) but not points just left of the icon or below it.
    const QPainterPath shape = MapMath::ItemShape(24, 24);
    QVERIFY(shape.contains(QPointF(12, 12)));
    QVERIFY(!shape.contains(QPointF(-2, 12)));
    QVERIFY(!shape.contains(QPointF(12, 30)));
    // The pin's tip lies below the circle; the zone's pointer below the label.
    QVERIFY(MapMath::SpotOutline(24, 24).contains(QPointF(12, 12 + 30 / 1.414 - 1)));
    QVERIFY(MapMath::ZoneOutline(24, 24).contains(QPointF(12, 29)));
    // At y 29 the zone's pointer holds x 12 but not x 2, so it is narrower than the icon.
    QVERIFY(!MapMath::ZoneOutline(24, 24).contains(QPointF(2, 29)));
}

void TestMapMath::dragClamp_data()
{
    QTest::addColumn<QPointF>("itemPos");
    QTest::addColumn<QPointF>("pointer"); // in item coordinates
    QTest::addColumn<bool>("clamped");
    QTest::addColumn<QPointF>("to");
    // Scene (-500, -300) to (500, 300), icon 24 x 24.
    QTest::newRow("inside") << QPointF(0, 0) << QPointF(5, 5) << false << QPointF();
    // The pointer's scene point is itemPos + pointer, here (510, 14). It lies past x 500, so x is
    // clamped to 500 - 24 = 476 to keep the icon inside, while y 14 is kept.
    QTest::newRow("right") << QPointF(480, 10) << QPointF(30, 4) << true << QPointF(476, 14);
    // -490 - 20 = -510 is clamped to the scene's left edge, -500.
    QTest::newRow("left") << QPointF(-490, 10) << QPointF(-20, 4) << true << QPointF(-500, 14);
    QTest::newRow("above") << QPointF(10, -290) << QPointF(3, -20) << true << QPointF(13, -300);
    // 290 + 20 = 310 is clamped to 300 - 24 = 276.
    QTest::newRow("below") << QPointF(10, 290) << QPointF(3, 20) << true << QPointF(13, 276);
    QTest::newRow("right and below") << QPointF(490, 290) << QPointF(20, 20) << true << QPointF(476, 276);
    QTest::newRow("right and above") << QPointF(490, -290) << QPointF(20, -20) << true << QPointF(476, -300);
    QTest::newRow("left and above") << QPointF(-490, -290) << QPointF(-20, -20) << true << QPointF(-500, -300);
    QTest::newRow("left and below") << QPointF(-490, 290) << QPointF(-20, 20) << true << QPointF(-500, 276);
    // 490 + 10 = 500 lies on the scene's edge, which counts as inside. Nothing is clamped, even
    // though 500 is past 476.
    QTest::newRow("on the edge is inside") << QPointF(490, 0) << QPointF(10, 0) << false << QPointF();
}

void TestMapMath::dragClamp()
{
    QFETCH(QPointF, itemPos);
    QFETCH(QPointF, pointer);
    QFETCH(bool, clamped);
    QFETCH(QPointF, to);
    QPointF result;
    QCOMPARE(MapMath::ClampedDragPos(QRectF(-500, -300, 1000, 600), QSizeF(24, 24), itemPos, pointer, result),
             clamped);
    // The result is compared only when the call reports a clamp; unclamped rows give no target.
    if (clamped)
        QCOMPARE(result, to);
}

void TestMapMath::overviewDrag_data()
{
    QTest::addColumn<QSizeF>("thumb");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<QRectF>("moved");
    // A 280 x 140 thumbnail lies from (0, 35) to (280, 175).
    const QSizeF wide(280, 140);
    QTest::newRow("free move") << wide << QRectF(50, 60, 100, 50) << QPointF(10, -5) << QRectF(60, 55, 100, 50);
    // 40 - 30 = 10 would leave the thumbnail, so the rectangle stops at its top, 35.
    QTest::newRow("above stops at the top") << wide << QRectF(50, 40, 100, 50) << QPointF(0, -30)
                                            << QRectF(50, 35, 100, 50);
    // 150 + 100 = 250, but a 100 wide rectangle can go no further right than 280 - 100 = 180.
    QTest::newRow("past the right edge") << wide << QRectF(150, 60, 100, 50) << QPointF(100, 0)
                                         << QRectF(180, 60, 100, 50);
    // x 10 - 40 stops at 0, and y 100 + 60 = 160 stops at 175 - 50 = 125.
    QTest::newRow("past the left and bottom") << wide << QRectF(10, 100, 100, 50) << QPointF(-40, 60)
                                              << QRectF(0, 125, 100, 50);
    QTest::newRow("the whole map stays") << wide << QRectF(0, 35, 280, 140) << QPointF(25, -17)
                                         << QRectF(0, 35, 280, 140);
    // With an empty thumbnail, the row expects the rectangle at (140, 105), half of the 280 by 210
    // box in each direction, whatever the delta.
    QTest::newRow("no thumbnail yet: around the centre") << QSizeF(0, 0) << QRectF(0, 0, 20, 10)
                                                         << QPointF(5, 5) << QRectF(140, 105, 20, 10);
}

void TestMapMath::overviewDrag()
{
    QFETCH(QSizeF, thumb);
    QFETCH(QRectF, rect);
    QFETCH(QPointF, delta);
    QFETCH(QRectF, moved);
    QCOMPARE(MapMath::OverviewDragRect(rect, delta, thumb), moved);
}

void TestMapMath::overviewFillIsCutAtTheThumbnail_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("fill");
    // Thumbnail 280 x 140 from (0, 35) to (280, 175).
    QTest::newRow("inside") << QRectF(10, 40, 100, 50) << QRectF(10, 40, 100, 50);
    // 200 + 100 reaches 300, so the fill is cut to 280 - 200 = 80 wide.
    QTest::newRow("past the right") << QRectF(200, 40, 100, 50) << QRectF(200, 40, 80, 50);
    // 150 + 50 reaches 200, so the fill is cut to 175 - 150 = 25 high.
    QTest::newRow("past the bottom") << QRectF(10, 150, 100, 50) << QRectF(10, 150, 100, 25);
    // Only the right and bottom edges are cut. A rectangle starting left of 0 or above 35 keeps
    // its size.
    QTest::newRow("left and top are not cut") << QRectF(-10, 20, 100, 50) << QRectF(-10, 20, 100, 50);
}

void TestMapMath::overviewFillIsCutAtTheThumbnail()
{
    QFETCH(QRectF, rect);
    QFETCH(QRectF, fill);
    QCOMPARE(MapMath::OverviewFillRect(rect, QSizeF(280, 140)), fill);
}

} // namespace emap_tst_map_math

OMNILO_TEST_APPLESS_MAIN(emap_tst_map_math::TestMapMath)
#include "tst_map_math.moc"
