// The overlay widget that paints frames itself: the YUV conversion, where a frame is drawn,
// how a selection and the wheel zoom it, the smart-search cells, and a frame of a real play.
#include "pane_fixture.h"

#include "video/convert_frame.h"
#include "video/overlay_geometry.h"
#include "video/video_play_widget.h"
#include "test_main.h"

#include <QtTest>

namespace video_tst_video_play_widget {

using namespace PaneFixture;

namespace {

// Builds a planar frame with a full-size Y plane and U and V planes each ((w+1)/2)*((h+1)/2)
// bytes, every plane filled with one value. A 2 x 2 frame has one chroma sample and a 3 x 3 frame
// has four.
CVideoData Frame(int width, int height, int y, int u, int v)
{
    CVideoData frame;
    frame.valid = 1;
    frame.width = width;
    frame.height = height;
    // Rounding up gives an odd last row or column a chroma sample of its own: (3+1)/2 = 2.
    const int chroma = ((width + 1) / 2) * ((height + 1) / 2);
    frame.y = QByteArray(width * height, char(y));
    frame.u = QByteArray(chroma, char(u));
    frame.v = QByteArray(chroma, char(v));
    return frame;
}

// Reads the pixel at index as three bytes in red, green, blue order, index counting pixels row by
// row.
QVector<int> Pixel(const QByteArray& rgb, int index)
{
    // Read as unsigned so that values above 127 do not come back negative.
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.constData()) + index * 3;
    return {p[0], p[1], p[2]};
}

} // namespace

class TestVideoPlayWidget : public QObject
{
    Q_OBJECT
private slots:
    void samplesConvert_data();
    void samplesConvert();
    void oddSizesAndShortPlanes();
    void proportionalPlacement_data();
    void proportionalPlacement();
    void selectionZooms();
    void wheelStaysWithinLimits();
    void threeDZoomReportsPressAndRelease();
    void gridCells();
    void fetchesTheFrameOfItsHandle();
};

// Each row fills a whole frame with one Y, U and V and gives the RGB every pixel must get; 16 is
// black and 128 is neutral chroma.
void TestVideoPlayWidget::samplesConvert_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<QVector<int>>("rgb");
    QTest::newRow("black") << 16 << 128 << 128 << QVector<int>{0, 0, 0};
    // 16.16 fixed point truncates: 1.164 * 219 is just below 255.
    QTest::newRow("white") << 235 << 128 << 128 << QVector<int>{254, 254, 254};
    QTest::newRow("below black clamps") << 0 << 128 << 128 << QVector<int>{0, 0, 0};
    QTest::newRow("above white clamps") << 255 << 128 << 128 << QVector<int>{255, 255, 255};
    // 1.164 * (126 - 16) = 128.04, truncated to 128.
    QTest::newRow("mid grey") << 126 << 128 << 128 << QVector<int>{128, 128, 128};
    // (1.164 * 65 + 1.596 * 112, 1.164 * 65 - 0.813 * 112 - 0.392 * -38, 1.164 * 65 + 2.017 * -38)
    QTest::newRow("red") << 81 << 90 << 240 << QVector<int>{254, 0, 0};
    // R = 1.164 * 129 + 1.596 * -94 = 0.14 → 0; G = 150.16 + 0.813 * 94 + 0.392 * 74 = 255.6 →
    // 255; B = 150.16 + 2.017 * -74 = 0.9 → 0.
    QTest::newRow("green") << 145 << 54 << 34 << QVector<int>{0, 255, 0};
    // B = 1.164 * 25 + 2.017 * 112 = 255.0 and both other channels fall to about zero or below.
    QTest::newRow("blue") << 41 << 240 << 110 << QVector<int>{0, 0, 255};
}

void TestVideoPlayWidget::samplesConvert()
{
    QFETCH(int, y);
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(QVector<int>, rgb);
    QByteArray out;
    // A 2 x 2 frame shares one chroma sample, so all four pixels get the same colour and the
    // output holds 4 * 3 = 12 bytes.
    QVERIFY(ConvertFrame(Frame(2, 2, y, u, v), out));
    QCOMPARE(out.size(), 12);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Pixel(out, i), rgb);
}

void TestVideoPlayWidget::oddSizesAndShortPlanes()
{
    // 3 x 3: the last row and column have a chroma sample of their own.
    CVideoData frame = Frame(3, 3, 16, 128, 128);
    frame.u[3] = char(240); // serves the bottom-right pixel alone
    QByteArray out;
    QVERIFY(ConvertFrame(frame, out));
    // 3 x 3 pixels at three bytes each.
    QCOMPARE(out.size(), 27);
    QCOMPARE(Pixel(out, 0), (QVector<int>{0, 0, 0}));
    // Pixel 8 is the bottom-right pixel, the only one reading chroma sample 3.
    QCOMPARE(Pixel(out, 8)[2], 225); // 2.017 * 112
    // Pixel 7, in the middle column, still reads chroma column 0 with neutral U, so it has no
    // blue.
    QCOMPARE(Pixel(out, 7)[2], 0);

    // Seeds each output with known text to show that a refused frame leaves the caller's buffer as
    // it was.
    const QByteArray before("unchanged");
    // Takes the frame by value so each case is a separate copy.
    const auto refused = [&](CVideoData bad) {
        QByteArray kept = before;
        return !ConvertFrame(bad, kept) && kept == before;
    };
    CVideoData shortY = frame;
    // Y now holds 8 bytes for 9 pixels.
    shortY.y.chop(1);
    CVideoData shortV = frame;
    // V now holds 3 samples where 4 are needed.
    shortV.v.chop(1);
    CVideoData invalid = frame;
    invalid.valid = 0;
    CVideoData noSize = frame;
    noSize.width = 0;
    CVideoData tooLarge = frame;
    tooLarge.height = 4000; // the planes hold 3 rows
    QVERIFY(refused(shortY));
    QVERIFY(refused(shortV));
    QVERIFY(refused(invalid));
    QVERIFY(refused(noSize));
    QVERIFY(refused(tooLarge));

    // Larger than any fixed buffer: sized from the frame.
    QVERIFY(ConvertFrame(Frame(4097, 3073, 235, 128, 128), out));
    QCOMPARE(out.size(), 4097 * 3073 * 3);
}

void TestVideoPlayWidget::proportionalPlacement_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSizeF>("drawn");
    QTest::addColumn<QPointF>("offset");
    // A 1920 x 1080 frame in a 600 x 800 widget: width 600 gives height 600 * 1080 / 1920 = 337.5,
    // drawn as 337, centred at (800 - 337) / 2 = 231.5.
    QTest::newRow("600 x 800") << QSize(600, 800) << QSizeF(600, 337) << QPointF(0, 231.5);
    // In 800 x 600 the height decides: 600 * 1920 / 1080 = 1066.7 → 1066, wider than the widget,
    // so the offset (800 - 1066) / 2 is negative.
    QTest::newRow("800 x 600") << QSize(800, 600) << QSizeF(1066, 600) << QPointF(-133, 0);
}

void TestVideoPlayWidget::proportionalPlacement()
{
    QFETCH(QSize, widget);
    QFETCH(QSizeF, drawn);
    QFETCH(QPointF, offset);
    // Mode 1 with no point and no earlier placement.
    const auto placed = OverlayGeometry::Place(1, widget, QSize(1920, 1080), QPointF(), {});
    QCOMPARE(placed.display.size(), drawn);
    QCOMPARE(placed.offset, offset);
    // Stretched, and a frame without a size is never divided by.
    QCOMPARE(OverlayGeometry::Place(0, widget, QSize(1920, 1080), QPointF(), {}).display.size(),
             QSizeF(widget));
    QCOMPARE(OverlayGeometry::Place(1, widget, QSize(0, 0), QPointF(), {}).display.size(),
             QSizeF(widget));
    // Mode 7 returns the display of the placement passed as the last argument.
    QCOMPARE(OverlayGeometry::Place(7, widget, QSize(1920, 1080), QPointF(), placed).display,
             placed.display);
}

void TestVideoPlayWidget::selectionZooms()
{
    VideoPlayWidget widget;
    widget.resize(800, 600);
    // Shown and exposed before any mouse input reaches it.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Digital zoom must be on for a drag to make a selection.
    widget.OnSetDigitalZoom(true);

    // An empty selection leaves the factor at 1.
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(widget.ZoomFactor(), 1.0);
    QVERIFY(!widget.IsZoomed());

    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(100, 100));
    // Sent directly so that the move carries the left button as held, which makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 150), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &move);
    QCOMPARE(widget.Selection(), QRectF(100, 100, 100, 50));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(widget.ZoomFactor(), 8.0); // min(800 / 100, 600 / 50)
    QVERIFY(widget.IsZoomed());
    // The selection's top-left corner times the factor: (100 * 8, 100 * 8).
    QCOMPARE(widget.Pan(), QPointF(800, 800));
    // The selection is cleared once it has been turned into a zoom.
    QVERIFY(widget.Selection().isEmpty());

    // Turning digital zoom off resets both factor and pan.
    widget.OnSetDigitalZoom(false);
    QCOMPARE(widget.ZoomFactor(), 1.0);
    QCOMPARE(widget.Pan(), QPointF());
}

void TestVideoPlayWidget::wheelStaysWithinLimits()
{
    VideoPlayWidget widget;
    widget.resize(400, 300);
    widget.OnSetDigitalZoom(true);
    // Sends one wheel notch at (100, 100) with the given vertical angle delta and no buttons.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(100, 100),
                          QPointF(100, 100),
                          QPoint(),
                          QPoint(0, delta),
                          Qt::NoButton,
                          {},
                          Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&widget, &wheel);
    };
    turn(120); // away from the user: zooms out, and 1 is the floor
    QCOMPARE(widget.ZoomFactor(), 1.0);
    // 400 notches toward the user are more than enough to reach the cap.
    for (int i = 0; i < 400; ++i)
        turn(-120);
    QCOMPARE(widget.ZoomFactor(), 20.0);
    // The pan stays between 0 and the widget width times (factor - 1): 400 * 19 = 7600.
    QVERIFY(widget.Pan().x() >= 0 && widget.Pan().x() <= 400 * 19);
    turn(120);
    // One notch out from 20 lands at 19.93, not a whole step lower.
    QCOMPARE(qRound(widget.ZoomFactor() * 100), 1993);

    // A factor already above 20 is refused with -1.
    QCOMPARE(OverlayGeometry::WheelZoom(20.5, -120), -1.0); // ignored above 20
    // Zooming out from 1.02 stops at the floor of 1.
    QCOMPARE(OverlayGeometry::WheelZoom(1.02, 120), 1.0);
    // The picture point under the pointer stays under it.
    const QPointF pan = OverlayGeometry::WheelPan(QPointF(100, 50), QPointF(), QPointF(), 1, 2);
    // Doubling from 1 to 2 with no pan moves the pan to the point, 2 * (100, 50) - (100, 50), so
    // the point stays under the pointer.
    QCOMPARE(pan, QPointF(100, 50));
}

void TestVideoPlayWidget::threeDZoomReportsPressAndRelease()
{
    VideoPlayWidget widget;
    widget.resize(400, 300);
    widget.OnSet3DZoom(true);
    // Created before the input, so the one emission is caught.
    QSignalSpy zoom(&widget, &VideoPlayWidget::do3DZoomSignal);
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(110, 70));
    QCOMPARE(zoom.count(), 1);
    QCOMPARE(zoom.at(0).at(0).toPoint(), QPoint(10, 20));
    QCOMPARE(zoom.at(0).at(1).toPoint(), QPoint(110, 70));
    // The 3D drag only reports its two points; the local zoom stays at 1.
    QCOMPARE(widget.ZoomFactor(), 1.0);
}

void TestVideoPlayWidget::gridCells()
{
    // 440 x 360 split into 22 columns and 18 rows of 20 pixels.
    const auto cells = OverlayGeometry::GridCells(QRectF(0, 0, 440, 360));
    QCOMPARE(cells.size(), 22 * 18);
    // QRect built from two points includes both corners.
    QCOMPARE(cells[0], QRect(QPoint(0, 0), QPoint(20, 20)));
    QCOMPARE(cells[1].left(), cells[0].right()); // neighbours share their border
    // Index 22 is the first cell of the second row.
    QCOMPARE(cells[22].top(), 20);
    // The last cell ends one pixel inside the rectangle, at 439 and 359.
    QCOMPARE(cells.last().right(), 439);
    QCOMPARE(cells.last().bottom(), 359);
    // An offset display rectangle moves every cell.
    QCOMPARE(OverlayGeometry::GridCells(QRectF(5, 7, 440, 360))[0].topLeft(), QPoint(5, 7));
    // An empty rectangle still yields the full 22 * 18 cells.
    QCOMPARE(OverlayGeometry::GridCells(QRectF()).size(), 22 * 18);

    VideoPlayWidget widget;
    widget.resize(440, 360);
    widget.SetSmartGrid(true);
    // A 440 x 360 widget shows its cells over its whole area, the same cells the helper gives.
    QCOMPARE(widget.GridCells(), cells);
}

void TestVideoPlayWidget::fetchesTheFrameOfItsHandle()
{
    FreshSite();
    VideoPlayWidget widget;
    widget.resize(352, 288);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // From here updateVideo looks for frames on this widget's window handle.
    widget.StartVideo();
    widget.updateVideo(); // nothing plays into it yet
    QVERIFY(!widget.FrameReady());

    // The service plays the camera's sub stream into the widget's native window id, and 0 is
    // success.
    QCOMPARE(
        CServiceManager::GetInstance()->AvPlayLive(kCamera, N_HWND(widget.winId()), STREAM_SUB), 0);
    // The first update after playing starts finds a frame.
    widget.updateVideo();
    QVERIFY(widget.FrameReady());
    widget.repaint();
    // Painting consumes the frame, so it is no longer ready.
    QVERIFY(!widget.FrameReady());

    widget.StopVideo();
    // Once StopVideo is called, updates find nothing although the service still plays.
    widget.updateVideo();
    QVERIFY(!widget.FrameReady());
    // Stops the service's play on the handle before the widget goes away.
    CServiceManager::GetInstance()->AvStopPlay(N_HWND(widget.winId()));
}

} // namespace video_tst_video_play_widget

OMNILO_TEST_MAIN(video_tst_video_play_widget::TestVideoPlayWidget)
#include "tst_video_play_widget.moc"
