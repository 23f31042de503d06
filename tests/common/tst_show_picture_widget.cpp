// The picture viewer: stepping across channels, zoom around the pointer and dragging.
#include "common/picture_zoom.h"
#include "common/show_picture_widget.h"
#include "test_main.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace common_tst_show_picture_widget {

namespace {

// init gives every viewer this size, and all the zoom arithmetic below is worked out for 200 by
// 100.
const QSize kWidgetSize(200, 100);
// The colour the viewer paints where no picture is shown: before any map is set, after clearing,
// or when a file cannot be read.
const QColor kBackground("#0f1721");

// Splits the 64-bit channel id into the low and high 32-bit halves that CSnapBean stores; for
// example, 0x0000000500000002 gives low 2 and high 5.
CSnapBean snap(CHN_ID chn, const std::string& path)
{
    CSnapBean s;
    s.chnIdLow = static_cast<unsigned int>(chn & 0xffffffff);
    s.chnIdHigh = static_cast<unsigned int>(static_cast<unsigned long long>(chn) >> 32);
    s.picPath = path;
    return s;
}

// Samples one pixel at the centre of a grab of the widget; since each test picture is a single
// colour, that pixel tells which picture is shown.
QColor centreColour(QWidget& w)
{
    return w.grab().toImage().pixelColor(w.width() / 2, w.height() / 2);
}

// Builds a vertical wheel event at a point in widget coordinates and delivers it at once; in the
// tests below a delta of 120 is one notch in and -120 one notch out.
void sendWheel(QWidget& w, const QPointF& pos, int delta)
{
    QWheelEvent event(pos, w.mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

// Sends a synthetic move with the given buttons held, so no real pointer is needed; a drag here is
// a press followed by such moves.
void sendMove(QWidget& w, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, w.mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

} // namespace

class TstShowPictureWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_viewer.reset(); }

    void zoomSteps();
    void zoomKeepsThePointUnderThePointer();
    void dragNeverUncoversTheWidget();
    void firstPictureOfFirstChannel();
    void nextAndPreviousWrapAcrossChannels();
    void oneChannelWrapsWithinItself();
    void channelWithoutPicturesStopsTheButtons();
    void previewShowsWithoutTellingBack();
    void unreadableFileShowsBackground();
    void emptyMapShowsBackground();
    void wheelAndDragOnTheWidget();
    void resizeShowsTheWholePictureAgain();

private:
    std::string picture(const QColor& colour);
    CShowPictureWidget::PictureMap threeChannels();

    std::unique_ptr<CShowPictureWidget> m_viewer; // shown, kWidgetSize
    QTemporaryDir m_dir;
    // Counts the files written so far, so each call to picture() gets its own file name.
    int m_files = 0;
    const CHN_ID m_a = MakeChannelId(2, 0);
    // Ordered by their whole 64-bit ids, not by device.
    const CHN_ID m_b = MakeChannelId(7, 1);
    const CHN_ID m_c = MakeChannelId(2, 5);
};

void TstShowPictureWidget::initTestCase()
{
    // CHN_ID is carried as a signal argument, so it must be registered as a meta type before
    // QSignalSpy can store it and value<CHN_ID>() can read it back.
    qRegisterMetaType<CHN_ID>("CHN_ID");
    QVERIFY(m_dir.isValid());
}

void TstShowPictureWidget::init()
{
    m_viewer = std::make_unique<CShowPictureWidget>();
    m_viewer->resize(kWidgetSize);
    m_viewer->show();
}

// A one-colour picture file whose path holds non-ASCII text.
std::string TstShowPictureWidget::picture(const QColor& colour)
{
    // The path is returned as UTF-8 bytes, so the viewer finds the file only if it reads the
    // std::string as UTF-8.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = m_dir.filePath(QStringLiteral("抓图_%1.png").arg(++m_files));
    image.save(path);
    return path.toUtf8().toStdString();
}

// Channels a (red, green), b (blue), c (yellow, cyan, magenta), by id a < b < c.
CShowPictureWidget::PictureMap TstShowPictureWidget::threeChannels()
{
    // c is inserted first; the order the viewer steps through the channels comes from their ids,
    // not from this insertion order.
    CShowPictureWidget::PictureMap map;
    map[m_c] = {snap(m_c, picture(Qt::yellow)), snap(m_c, picture(Qt::cyan)),
                snap(m_c, picture(Qt::magenta))};
    map[m_a] = {snap(m_a, picture(Qt::red)), snap(m_a, picture(Qt::green))};
    map[m_b] = {snap(m_b, picture(Qt::blue))};
    return map;
}

void TstShowPictureWidget::zoomSteps()
{
    PictureZoom zoom;
    QList<double> levels;
    // Each notch in raises the zoom by 0.5 up to a cap of 5.0, and each notch out lowers it by 0.5
    // down to 1.0, so the ninth step in either direction changes nothing.
    for (int i = 0; i < 9; ++i) {
        zoom.Wheel(QPoint(10, 10), true);
        levels << zoom.zoom();
    }
    QCOMPARE(levels, (QList<double>{1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.0}));
    levels.clear();
    for (int i = 0; i < 9; ++i) {
        zoom.Wheel(QPoint(10, 10), false);
        levels << zoom.zoom();
    }
    QCOMPARE(levels, (QList<double>{4.5, 4.0, 3.5, 3.0, 2.5, 2.0, 1.5, 1.0, 1.0}));
    // Back at zoom 1.0, the scaled picture is exactly the size of the widget.
    QCOMPARE(zoom.ScaledSize(kWidgetSize), kWidgetSize);
}

void TstShowPictureWidget::zoomKeepsThePointUnderThePointer()
{
    // The centre, an off-centre point and the top-right corner pixel, where the offset clamp acts
    // at an edge.
    const QPoint pointers[] = {{100, 50}, {37, 81}, {199, 0}};
    for (const QPoint& p : pointers) {
        PictureZoom zoom;
        QPointF before = p; // the picture point under the pointer, in zoom 1.0 pixels
        for (int step = 0; step < 4; ++step) {
            zoom.Wheel(p, step < 3);
            zoom.KeepOnWidget(kWidgetSize, zoom.ScaledSize(kWidgetSize));
            // Maps the pointer back to zoom 1.0 picture coordinates by subtracting the offset and
            // dividing by the zoom: pointer (100, 50) at zoom 1.5 with offset (-50, -25) gives
            // (100, 50) again.
            const QPointF after = (QPointF(p) - QPointF(zoom.offset())) / zoom.zoom();
            // A one-pixel tolerance covers the whole-pixel offset against the fractional product
            // of zoom and position.
            QVERIFY2(qAbs(after.x() - before.x()) <= 1.0 && qAbs(after.y() - before.y()) <= 1.0,
                     qPrintable(QStringLiteral("step %1 at %2,%3").arg(step).arg(p.x()).arg(p.y())));
            before = after;
        }
    }
}

void TstShowPictureWidget::dragNeverUncoversTheWidget()
{
    PictureZoom zoom;
    // At zoom 1.0 the picture covers the widget exactly, so any drag would uncover part of the
    // widget and KeepOnWidget undoes it.
    zoom.Drag(QPoint(30, 30));
    zoom.KeepOnWidget(kWidgetSize, zoom.ScaledSize(kWidgetSize));
    QCOMPARE(zoom.offset(), QPoint(0, 0)); // at 1.0 the picture cannot move

    zoom.Wheel(QPoint(100, 50), true);
    zoom.Wheel(QPoint(100, 50), true); // 2.0: the picture is 400 by 200
    const QSize picture = zoom.ScaledSize(kWidgetSize);
    QCOMPARE(picture, QSize(400, 200));
    zoom.KeepOnWidget(kWidgetSize, picture);
    // A drag of 500 right and down would bring the picture's left and top edges inside the widget,
    // so the offset is clamped back to zero.
    zoom.Drag(QPoint(500, 500));
    zoom.KeepOnWidget(kWidgetSize, picture);
    QCOMPARE(zoom.offset(), QPoint(0, 0));
    zoom.Drag(QPoint(-50, -20));
    zoom.KeepOnWidget(kWidgetSize, picture);
    // At offset (-50, -20) the right edge is at 350 and the bottom at 180, both outside the
    // widget, so the drag passes through unchanged.
    QCOMPARE(zoom.offset(), QPoint(-50, -20));
    // The offset cannot go below the widget size minus the picture size: 200 - 400 = -200 and 100
    // - 200 = -100.
    zoom.Drag(QPoint(-5000, -5000));
    zoom.KeepOnWidget(kWidgetSize, picture);
    QCOMPARE(zoom.offset(), QPoint(-200, -100)); // right and bottom edges on the widget's

    zoom.KeepOnWidget(kWidgetSize, QSize()); // no picture: never a positive offset
    QCOMPARE(zoom.offset(), QPoint(0, 0));
}

void TstShowPictureWidget::firstPictureOfFirstChannel()
{
    CShowPictureWidget& viewer = *m_viewer;
    QCOMPARE(viewer.findChild<QPushButton*>(QStringLiteral("btnPrevPicture"))->size(), QSize(64, 64));
    QVERIFY(viewer.findChild<QPushButton*>(QStringLiteral("btnNextPicture")));
    // With mouse tracking on, moves with no button held also reach the viewer;
    // wheelAndDragOnTheWidget counts one such move.
    QVERIFY(viewer.hasMouseTracking());
    viewer.show();
    QSignalSpy changed(&viewer, &CShowPictureWidget::picture_changed);
    viewer.SetPictureMap(threeChannels());
    // Setting a map emits picture_changed once, with the channel id and the index within that
    // channel; the first picture of the lowest id is red.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<CHN_ID>(), m_a);
    QCOMPARE(changed.at(0).at(1).toInt(), 0);
    QCOMPARE(centreColour(viewer), QColor(Qt::red));
    QCOMPARE(viewer.displayedSize(), kWidgetSize); // stretched over the widget
}

void TstShowPictureWidget::nextAndPreviousWrapAcrossChannels()
{
    CShowPictureWidget& viewer = *m_viewer;
    viewer.SetPictureMap(threeChannels());
    QSignalSpy changed(&viewer, &CShowPictureWidget::picture_changed);
    QPushButton* next = viewer.findChild<QPushButton*>(QStringLiteral("btnNextPicture"));
    QPushButton* previous = viewer.findChild<QPushButton*>(QStringLiteral("btnPrevPicture"));

    // Stepping forward goes through a's second picture, b's only picture, then c's three, and
    // finally back to a's first.
    const QColor forward[] = {Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::red};
    for (const QColor& colour : forward) {
        next->click();
        QCOMPARE(centreColour(viewer), colour);
    }
    // Each click emits once; emission 1 is b's only picture and emission 4 is c's third picture,
    // index 2.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(changed.at(1).at(0).value<CHN_ID>(), m_b);
    QCOMPARE(changed.at(4).at(0).value<CHN_ID>(), m_c);
    QCOMPARE(changed.at(4).at(1).toInt(), 2);
    QCOMPARE(changed.at(5).at(0).value<CHN_ID>(), m_a); // last of the last wraps to the first
    QCOMPARE(changed.at(5).at(1).toInt(), 0);

    previous->click(); // first of the first wraps to the last of the last
    QCOMPARE(viewer.currentChannel(), m_c);
    QCOMPARE(viewer.currentIndex(), 2);
    QCOMPARE(centreColour(viewer), QColor(Qt::magenta));
    // Going back through c and b ends on a's second picture; currentIndex counts within the
    // channel, so it is 1, not a position in the combined list.
    const QColor backward[] = {Qt::cyan, Qt::yellow, Qt::blue, Qt::green};
    for (const QColor& colour : backward) {
        previous->click();
        QCOMPARE(centreColour(viewer), colour);
    }
    QCOMPARE(viewer.currentChannel(), m_a);
    QCOMPARE(viewer.currentIndex(), 1);
}

void TstShowPictureWidget::oneChannelWrapsWithinItself()
{
    CShowPictureWidget& viewer = *m_viewer;
    // With only one channel, wrapping stays inside it: previous from index 0 goes to index 1, and
    // next from index 1 goes back to 0.
    viewer.SetPictureMap({{m_a, {snap(m_a, picture(Qt::red)), snap(m_a, picture(Qt::green))}}});
    viewer.on_btnPrev_clicked();
    QCOMPARE(viewer.currentIndex(), 1);
    QCOMPARE(centreColour(viewer), QColor(Qt::green));
    viewer.on_btnNext_clicked();
    QCOMPARE(viewer.currentIndex(), 0);
    QCOMPARE(centreColour(viewer), QColor(Qt::red));
}

void TstShowPictureWidget::channelWithoutPicturesStopsTheButtons()
{
    CShowPictureWidget& viewer = *m_viewer;
    // b's list is empty: stepping into it changes the channel but not the picture, and no
    // picture_changed is emitted.
    viewer.SetPictureMap({{m_a, {snap(m_a, picture(Qt::red))}}, {m_b, {}}});
    QSignalSpy changed(&viewer, &CShowPictureWidget::picture_changed);
    viewer.on_btnNext_clicked();
    QCOMPARE(viewer.currentChannel(), m_b);
    QCOMPARE(centreColour(viewer), QColor(Qt::red)); // the last picture stays
    // From the empty channel, neither next nor previous moves on, so the viewer stays on b and the
    // spy stays at zero.
    viewer.on_btnNext_clicked();
    viewer.on_btnPrev_clicked();
    QCOMPARE(viewer.currentChannel(), m_b);
    QCOMPARE(changed.count(), 0);

    viewer.PicturePreview(m_a, 0); // a known channel gives a list again
    // a has one picture, so next leaves it and lands again on b's empty list.
    viewer.on_btnNext_clicked();
    QCOMPARE(viewer.currentChannel(), m_b);
}

void TstShowPictureWidget::previewShowsWithoutTellingBack()
{
    CShowPictureWidget& viewer = *m_viewer;
    viewer.SetPictureMap(threeChannels());
    QSignalSpy changed(&viewer, &CShowPictureWidget::picture_changed);

    // PicturePreview selects a channel and an index directly and shows that picture, but unlike
    // the buttons it emits no picture_changed.
    viewer.PicturePreview(m_c, 1);
    QCOMPARE(viewer.currentChannel(), m_c);
    QCOMPARE(viewer.currentIndex(), 1);
    QCOMPARE(centreColour(viewer), QColor(Qt::cyan));

    viewer.PicturePreview(m_b, 4); // the list changes, the picture does not
    QCOMPARE(viewer.currentChannel(), m_b);
    // Index 4 is beyond b's single picture, so the stored index stays at 1 and the cyan picture
    // stays on screen.
    QCOMPARE(viewer.currentIndex(), 1);
    QCOMPARE(centreColour(viewer), QColor(Qt::cyan));

    viewer.PicturePreview(MakeChannelId(99, 0), 0); // unknown channel: b's list stays
    QCOMPARE(viewer.currentChannel(), m_b);
    // b stays selected, yet the shown picture now becomes b's blue one.
    QCOMPARE(centreColour(viewer), QColor(Qt::blue));
    QCOMPARE(changed.count(), 0);
}

void TstShowPictureWidget::unreadableFileShowsBackground()
{
    CShowPictureWidget& viewer = *m_viewer;
    QSignalSpy changed(&viewer, &CShowPictureWidget::picture_changed);
    // The second entry names a missing file; stepping to it still emits with index 1, and the
    // background is painted instead of the red picture staying.
    viewer.SetPictureMap({{m_a, {snap(m_a, picture(Qt::red)), snap(m_a, "/no/such/picture.png")}}});
    viewer.on_btnNext_clicked();
    // Two emissions: one from SetPictureMap and one from the click.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(1).toInt(), 1);
    QCOMPARE(centreColour(viewer), kBackground);
}

void TstShowPictureWidget::emptyMapShowsBackground()
{
    CShowPictureWidget& viewer = *m_viewer;
    QCOMPARE(centreColour(viewer), kBackground);
    viewer.SetPictureMap(threeChannels());
    viewer.SetPictureMap({});
    QCOMPARE(centreColour(viewer), kBackground);
    // An empty map leaves no current picture, reported as index -1; the test only requires the two
    // button calls that follow to return.
    QCOMPARE(viewer.currentIndex(), -1);
    viewer.on_btnNext_clicked();
    viewer.on_btnPrev_clicked();

    viewer.SetPictureMap(threeChannels());
    // ClearPictures empties the viewer the same way, and a later preview of a channel it no longer
    // holds still shows the background.
    viewer.ClearPictures();
    QCOMPARE(centreColour(viewer), kBackground);
    viewer.PicturePreview(m_a, 0);
    QCOMPARE(centreColour(viewer), kBackground);
}

void TstShowPictureWidget::wheelAndDragOnTheWidget()
{
    CShowPictureWidget& viewer = *m_viewer;
    viewer.SetPictureMap(threeChannels());
    QSignalSpy moves(&viewer, &CShowPictureWidget::mouse_move);

    // The position rounds to (100, 50); zooming to 1.5 about that point gives an offset of 100 -
    // 150 = -50 and 50 - 75 = -25, and the picture spans 300 by 150.
    sendWheel(viewer, QPointF(100.4, 49.6), 120);
    QCOMPARE(viewer.zoom(), 1.5);
    QCOMPARE(viewer.offset(), QPoint(100 - 150, 50 - 75));
    QCOMPARE(viewer.displayedSize(), QSize(300, 150));
    // Zooming out to 1.0 sets the offset back to zero, because at 1.0 the picture must cover the
    // widget exactly.
    sendWheel(viewer, QPointF(0, 0), -120);
    QCOMPARE(viewer.zoom(), 1.0);
    QCOMPARE(viewer.offset(), QPoint(0, 0));

    sendWheel(viewer, QPointF(100, 50), 120);
    sendWheel(viewer, QPointF(100, 50), 120); // 2.0, offset (-100, -50)
    QCOMPARE(viewer.offset(), QPoint(-100, -50));
    // A move with no button held leaves the offset alone but is still reported through mouse_move.
    sendMove(viewer, QPoint(20, 20), Qt::NoButton);
    QTest::mousePress(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    sendMove(viewer, QPoint(50, 30), Qt::LeftButton);
    // The offset follows the pointer's movement since the press: (50 - 20, 30 - 20) added to
    // (-100, -50) gives (-70, -40).
    QCOMPARE(viewer.offset(), QPoint(-70, -40));
    QCOMPARE(viewer.cursor().shape(), Qt::ClosedHandCursor);
    // This move would give (70, 30), a positive offset, so it is clamped to zero.
    sendMove(viewer, QPoint(190, 90), Qt::LeftButton);
    QCOMPARE(viewer.offset(), QPoint(0, 0)); // the left and top edges stay on the widget
    // This move would give (-520, -470), which is below the floor of (200 - 400, 100 - 200).
    sendMove(viewer, QPoint(-400, -400), Qt::LeftButton);
    QCOMPARE(viewer.offset(), QPoint(-200, -100)); // so do the right and bottom edges
    QTest::mouseRelease(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(-400, -400));
    QCOMPARE(viewer.cursor().shape(), Qt::ArrowCursor);
    // Each of the four synthetic moves emits mouse_move once, whether a button is held or not.
    QCOMPARE(moves.count(), 4);

    const QImage shown = viewer.grab().toImage();
    // At zoom 2.0 with offset (-200, -100), the widget shows the bottom-right quarter of the red
    // picture, so both corner pixels are red.
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(199, 99), QColor(Qt::red));
}

void TstShowPictureWidget::resizeShowsTheWholePictureAgain()
{
    CShowPictureWidget& viewer = *m_viewer;
    viewer.SetPictureMap(threeChannels());
    sendWheel(viewer, QPointF(30, 30), 120);
    sendWheel(viewer, QPointF(30, 30), 120);
    QVERIFY(viewer.offset() != QPoint(0, 0));
    // A resize throws away the zoom and the offset and fits the picture to the new size.
    viewer.resize(300, 120);
    QCOMPARE(viewer.zoom(), 1.0);
    QCOMPARE(viewer.offset(), QPoint(0, 0));
    QCOMPARE(viewer.displayedSize(), QSize(300, 120));
}

} // namespace common_tst_show_picture_widget

OMNILO_TEST_MAIN(common_tst_show_picture_widget::TstShowPictureWidget)
#include "tst_show_picture_widget.moc"
