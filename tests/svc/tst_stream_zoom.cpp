// Digital zoom and the 3D mode of a handle: states with their events, the shown part of the
// picture, and the zoom and fisheye calls a pane makes while the mouse draws.
#include "service_manager.h"
#include "test_support.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The return code is ignored, so a failed call yields the fields of a default-constructed bean.
CPlayStatusBean statusOf(N_HWND handle)
{
    CPlayStatusBean status;
    svc()->AvPlayGetStatus(handle, status);
    return status;
}

// A window with a native video area, playing a camera.
struct ZoomPane
{
    // The window is shown and posted events are delivered before and after the play, so showing,
    // resizing and anything the play posts are handled before a test grabs or queries; the play
    // result is not checked.
    explicit ZoomPane(CHN_ID channel)
    {
        window.resize(320, 240);
        area = new QWidget(&window);
        area->setAttribute(Qt::WA_DontCreateNativeAncestors);
        area->resize(320, 240);
        handle = static_cast<N_HWND>(area->winId());
        window.show();
        QCoreApplication::sendPostedEvents();
        svc()->AvPlayLive(channel, handle, STREAM_AUTO);
        QCoreApplication::sendPostedEvents();
    }
    QImage grab() const { return area->grab().toImage(); }
    QWidget window;
    QWidget* area = nullptr; // owned by window
    N_HWND handle = 0;
};

const CHN_ID kLobby = MakeChannelId(1, 0);

// The share of pixels of two equally sized pictures that differ.
double DifferingShare(const QImage& a, const QImage& b)
{
    // Different sizes count as a share of 1, so they fail every below-threshold check.
    if (a.size() != b.size())
        return 1;
    // RGB32 on both sides keeps a mere format difference from counting; equality is exact.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col)
            differing += x.pixel(col, row) != y.pixel(col, row) ? 1 : 0;
    }
    // For a 320x240 grab, 7680 differing pixels of 76800 give 0.1.
    return double(differing) / (x.width() * x.height());
}

} // namespace

class TestStreamZoom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void digitalAndOpticsToggleWithEvents();
    void zoomShowsThePartScaledToTheArea();
    void recordedMouseCalls();
    void areaZoomStateAndFisheye();
};

void TestStreamZoom::init()
{
    // The demo site is loaded without a login and its video clock is switched off; the picture
    // test advances frames only through StepVideo.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    SvcTest::SetVideoClock(false);
}

void TestStreamZoom::digitalAndOpticsToggleWithEvents()
{
    ZoomPane pane(kLobby);
    int on = 5;
    QCOMPARE(svc()->AvGetDigitalStatus(pane.handle, on), 0);
    QCOMPARE(on, 0);
    QCOMPARE(svc()->AvSetDigitalStatus(pane.handle), 0);
    QCOMPARE(svc()->AvGetDigitalStatus(pane.handle, on), 0);
    QCOMPARE(on, 1);
    QCOMPARE(statusOf(pane.handle).digitalZoom, 1);
    // Optics goes 0, 1, 0 over two calls with no argument, so AvSetOpticsStatus toggles, while
    // digital zoom is cleared by AvStopDigital.
    QCOMPARE(svc()->AvSetOpticsStatus(pane.handle), 0);
    QCOMPARE(statusOf(pane.handle).opticsZoom, 1);
    QCOMPARE(svc()->AvStopDigital(pane.handle), 0);
    QCOMPARE(statusOf(pane.handle).digitalZoom, 0);
    QCOMPARE(svc()->AvSetOpticsStatus(pane.handle), 0);
    QCOMPARE(statusOf(pane.handle).opticsZoom, 0);

    // An unknown nonzero handle and handle 0 get different codes, and zoom value 2 is refused
    // while 0 and 1 are used elsewhere.
    QCOMPARE(svc()->AvSetDigitalStatus(N_HWND(12345)), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvSetDigitalStatus(0), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->AvSetDigitalZoom(pane.handle, 2), int(SVC_ERR_INVALID_PARAM));
}

void TestStreamZoom::zoomShowsThePartScaledToTheArea()
{
    // Two panes of one camera render the same picture at each step; one shows a quarter.
    ZoomPane plain(kLobby);
    ZoomPane zoomed(kLobby);
    QCOMPARE(svc()->AvSetDigitalStatus(zoomed.handle), 0);
    QCOMPARE(svc()->AvSetDigitalZoom(zoomed.handle, 1), 0);
    // The first rectangle is the top-left quarter of the 320x240 area given second; the expected
    // image below is that quarter of the plain grab scaled back to full size.
    QCOMPARE(svc()->AvDigitalZoom(zoomed.handle, QRectF(0, 0, 160, 120), QRectF(0, 0, 320, 240)),
             0);
    SvcTest::StepVideo(1);
    const QImage whole = plain.grab();
    const QImage part = zoomed.grab();
    const QImage expected = whole.copy(0, 0, 160, 120).scaled(
        whole.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Over 10% differing shows the zoom changed the picture; under 5% against the smoothly scaled
    // quarter leaves room for the two scaling filters, and QVERIFY2 prints the measured share on
    // failure.
    QVERIFY(DifferingShare(part, whole) > 0.1);
    QVERIFY2(DifferingShare(part, expected) < 0.05,
             qPrintable(QString::number(DifferingShare(part, expected))));

    // The whole area again, or the zoom switched off, shows the whole picture.
    svc()->AvDigitalZoom(zoomed.handle, QRectF(0, 0, 320, 240), QRectF(0, 0, 320, 240));
    SvcTest::StepVideo(1);
    QVERIFY(DifferingShare(zoomed.grab(), plain.grab()) < 0.05);
    // The quarter is set again before zoom 0, so switching zoom off must override a stored
    // rectangle.
    svc()->AvDigitalZoom(zoomed.handle, QRectF(0, 0, 160, 120), QRectF(0, 0, 320, 240));
    svc()->AvSetDigitalZoom(zoomed.handle, 0);
    SvcTest::StepVideo(1);
    QVERIFY(DifferingShare(zoomed.grab(), plain.grab()) < 0.05);
}

void TestStreamZoom::recordedMouseCalls()
{
    ZoomPane pane(kLobby);
    // Clearing after the pane is built keeps AvPlayLive out of the recorded list, which must hold
    // exactly these five calls in order.
    SvcTest::ClearCalls();
    QCOMPARE(svc()->AvMouseLBtnDown(pane.handle, QPointF(1.5, 2)), 0);
    QCOMPARE(svc()->AvMouseMove(pane.handle, QPointF(3, 4)), 0);
    QCOMPARE(svc()->AvMouseLBtnUp(pane.handle, QPointF(5, 6)), 0);
    QCOMPARE(svc()->AvRefreshDisplay(pane.handle, 320, 240), 0);
    CZoomAreaBean area{10, 20, 30, 40, 320, 240};
    QCOMPARE(svc()->AvAreaZoom(pane.handle, 1, area), 0);
    // Recorded arguments begin with the handle in decimal; doubles appear in shortest form, 1.5 as
    // 1.5 and 2 as 2.
    const std::string h = std::to_string(pane.handle);
    std::vector<std::string> calls;
    for (const SvcTest::Call& call : SvcTest::Calls())
        calls.push_back(call.op + "(" + call.args + ")");
    QCOMPARE(calls,
             (std::vector<std::string>{"AvMouseLBtnDown(" + h + ",1.5,2)",
                                       "AvMouseMove(" + h + ",3,4)",
                                       "AvMouseLBtnUp(" + h + ",5,6)",
                                       "AvRefreshDisplay(" + h + ",320,240)",
                                       "AvAreaZoom(" + h + ",1,10,20,30,40,320,240)"}));
    QCOMPARE(svc()->AvMouseMove(0, QPointF()), int(SVC_ERR_INVALID_PARAM));
}

void TestStreamZoom::areaZoomStateAndFisheye()
{
    ZoomPane pane(kLobby);
    int state = -1;
    QCOMPARE(svc()->AvGetAreaZoomStatus(pane.handle, state), 0);
    QCOMPARE(state, 0);
    // The test helper sets the area zoom state directly, and AvGetAreaZoomStatus returns it as
    // set: 3 after a default of 0.
    SvcTest::SetAreaZoomStatus(pane.handle, 3);
    QCOMPARE(svc()->AvGetAreaZoomStatus(pane.handle, state), 0);
    QCOMPARE(state, 3);

    QPoint point(10, 20);
    // Fisheye events are refused until the handle carries PLAY_CAP_FISHEYE; an unknown handle gets
    // SVC_ERR_NOT_FOUND even after that.
    QCOMPARE(svc()->AvFishEyeOnMouseEvent(pane.handle, FISHEYE_MOUSE_PRESS, 0, 0, point),
             int(SVC_ERR_NOT_SUPPORTED));
    SvcTest::SetPlayCapability(pane.handle, PLAY_CAP_FISHEYE);
    QCOMPARE(svc()->AvFishEyeOnMouseEvent(pane.handle, FISHEYE_MOUSE_WHEEL, 0, 120, point), 0);
    QCOMPARE(svc()->AvFishEyeOnMouseEvent(N_HWND(777), FISHEYE_MOUSE_MOVE, 0, 0, point),
             int(SVC_ERR_NOT_FOUND));
}

QTEST_MAIN(TestStreamZoom)
#include "tst_stream_zoom.moc"
