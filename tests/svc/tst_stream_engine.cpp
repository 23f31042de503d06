/*
 * Tests the service manager's video play engine against a fresh demo site: live and record play,
 * failure codes, stream choice, rendering into native panes, speeds, sound and intercom, zoom,
 * smart areas and picture settings. Each slot starts from init, which rebuilds the site and logs
 * in, then calls the CServiceManager singleton, advances video with SvcTest::StepVideo and checks
 * return codes, status beans, collected events, the test call log, frame statistics or grabbed
 * pane pictures. A PlayEvents observer sees only events raised after it is built, and each take()
 * drains it, so one take covers only the events since the previous take.
 */
#include "common_util.h"
#include "service_manager.h"

#include "native_pane.h"
#include "test_support.h"
#include "test_main.h"

#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <QtTest>

#include <vector>

namespace svc_tst_stream_engine {

namespace {

// Copies the events of group 13 as the dispatcher delivers them.
class PlayEvents : public IObserver<CEventBean>
{
public:
    // Attaching in the constructor and detaching in the destructor ties the subscription to the
    // object's scope, so an observer on a test's stack stops receiving events once that test
    // returns.
    PlayEvents() { CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_PLAY); }
    ~PlayEvents() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_PLAY);
    }

    // Update can be reached from the dispatcher while take() runs, so both touch m_events only
    // under m_mutex; the event is copied because the pointer is not kept.
    void Update(CEventBean* event) override
    {
        QMutexLocker lock(&m_mutex);
        m_events.push_back(*event);
    }
    // The events delivered so far, emptied.
    std::vector<CEventBean> take()
    {
        // Flushed before the lock is taken: if flushing delivered through Update on this thread
        // while the lock was held, the non-recursive QMutex would deadlock.
        SvcTest::FlushEvents();
        QMutexLocker lock(&m_mutex);
        std::vector<CEventBean> out;
        // Swapping hands over the stored events and leaves m_events empty in one step, so the next
        // take starts from nothing.
        out.swap(m_events);
        return out;
    }

private:
    QMutex m_mutex;
    std::vector<CEventBean> m_events;
};

// A native pane whose picture the tests read.
struct Pane : NativePane
{
    using NativePane::NativePane;
    // Reads the picture from the pane's area widget, so tests check what was actually painted
    // rather than engine state.
    QImage grab() const { return area->grab().toImage(); }
};

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The return code of AvPlayGetStatus is ignored; on failure the caller gets a default-constructed
// bean.
CPlayStatusBean statusOf(N_HWND handle)
{
    CPlayStatusBean status;
    svc()->AvPlayGetStatus(handle, status);
    return status;
}

// Keeps the delivery order, so comparisons against a vector also check the order in which events
// were raised.
std::vector<int> typesOf(const std::vector<CEventBean>& events)
{
    std::vector<int> types;
    for (const CEventBean& e : events)
        types.push_back(e.eventType);
    return types;
}

// The share of pixels of two equally sized pictures that differ.
double DifferingShare(const QImage& a, const QImage& b)
{
    // Pictures of different sizes count as wholly different, so a size change can never pass as a
    // small difference.
    if (a.size() != b.size())
        return 1;
    // Both pictures go to one format so that pixel() compares like with like whatever format each
    // grab produced.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long long differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col)
            differing += x.pixel(col, row) != y.pixel(col, row) ? 1 : 0;
    }
    // The result is a fraction from 0 to 1: for example 960 differing pixels of a 320 by 240
    // picture give 0.0125.
    return double(differing) / (x.width() * x.height());
}

void PlayOn(const Pane& pane, CHN_ID channel)
{
    svc()->AvPlayLive(channel, pane.handle, STREAM_AUTO);
    // Processes posted events before returning, so the pane is bound and ready before the test
    // steps video into it.
    QCoreApplication::sendPostedEvents();
}

const CHN_ID kOnline = MakeChannelId(2, 1);        // NVR-32, two streams
const CHN_ID kOnlineIpc = MakeChannelId(1, 0);     // Lobby Camera, three streams and audio
const CHN_ID kOfflineCamera = MakeChannelId(2, 4); // online recorder, offline camera
const CHN_ID kOfflineDevice = MakeChannelId(4, 0); // Gate Camera
const CHN_ID kSilent = MakeChannelId(3, 1);        // 北京 NVR: no audio channel
// Fixed base time; every record window, recording and play time in the tests is an offset from it.
const N_TIME_T kDay = 1700000000;

double MeanLuma(const QImage& image)
{
    // Converting to 8-bit grey gives one luma byte per pixel; reading through constScanLine keeps
    // each row's padding bytes out of the sum.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int row = 0; row < grey.height(); ++row) {
        const uchar* line = grey.constScanLine(row);
        for (int col = 0; col < grey.width(); ++col)
            sum += line[col];
    }
    // Mean luma from 0 to 255; the tests compare it with margins such as 40 and 2 rather than
    // exact values.
    return sum / (grey.width() * grey.height());
}

bool AllGrey(const QImage& image)
{
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            // A pixel counts as grey when red, green and blue differ pairwise by at most 2, which
            // tolerates rounding in colour conversion.
            if (std::abs(qRed(p) - qGreen(p)) > 2 || std::abs(qGreen(p) - qBlue(p)) > 2)
                return false;
        }
    }
    return true;
}

} // namespace

// QtTest runs the private slots in their declared order; each slot with a _data twin runs once per
// row that twin adds.
class TestStreamEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void liveEventsInOrder();
    void liveFailures_data();
    void liveFailures();
    void streamChoice_data();
    void streamChoice();
    void pictureChangesPerStepAndStopsWithThePlay();
    void hiddenAndUnknownAreasRenderNothing();
    void recordPlayFollowsItsClock();
    void recordsEndWithEvent65();
    void speedTable_data();
    void speedTable();
    void changedChannelReachesItsHandles();
    void soundAndIntercomAreState();
    void lastScreenStatePerUser();
    void siteRecordsOfThePane();
    void smartAreaDrawnWhileStatusAndDrawModeAreOn();
    void frameStepFlagOfTheMiniRecorder();
    void digitalAndOpticsToggleWithEvents();
    void zoomShowsThePartScaledToTheArea();
    void recordedMouseCalls();
    void areaZoomStateAndFisheye();
    void pictureSettingsShow();
    void keptProportionsAndFisheyeShow();
};

void TestStreamEngine::init()
{
    // QtTest calls init before every test slot, so each test starts on an unchanged demo site with
    // the login status set to 1.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    SvcTest::SetLoginStatus(1);
}

void TestStreamEngine::liveEventsInOrder()
{
    PlayEvents events;
    Pane pane;
    // A fresh play raises exactly one status event and reports streaming 0 until the first frame
    // arrives.
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, pane.handle, STREAM_AUTO), 0);
    QCOMPARE(typesOf(events.take()), std::vector<int>{EVT_PLAY_STATUS});
    CPlayStatusBean status = statusOf(pane.handle);
    QCOMPARE(status.playType, int(PLAY_TYPE_LIVE));
    QCOMPARE(status.streaming, 0);
    QCOMPARE(status.channel, kOnlineIpc);
    QCOMPARE(status.playSpeed, int(PLAY_SPEED_1));

    SvcTest::StepVideo(1);
    const std::vector<CEventBean> first = events.take();
    QCOMPARE(typesOf(first), std::vector<int>{EVT_PLAY_STATUS});
    // The status event carries the play's handle in lParam1.
    QCOMPARE(N_HWND(first.front().lParam1), pane.handle);
    QCOMPARE(statusOf(pane.handle).streaming, 1);
    SvcTest::StepVideo(3);
    QVERIFY(events.take().empty()); // frames alone change nothing

    QCOMPARE(svc()->AvStopPlay(pane.handle), 0);
    QCOMPARE(typesOf(events.take()), std::vector<int>{EVT_PLAY_STATUS});
    status = statusOf(pane.handle);
    QCOMPARE(status.playType, int(PLAY_TYPE_IDLE));
    QCOMPARE(status.channel, CHN_ID(-1));
    // Set to 1 first so the comparison with 0 proves the call wrote the capability rather than
    // leaving it untouched.
    unsigned int capability = 1;
    QCOMPARE(svc()->AvPlayGetCapability(pane.handle, &capability), 0);
    QCOMPARE(capability, 0u);
}

void TestStreamEngine::liveFailures_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("playType");

    // Offline sources leave the handle in the retry state, while unknown channels and forced
    // failures leave it idle.
    QTest::newRow("offline camera")
        << qlonglong(kOfflineCamera) << 0 << int(SVC_ERR_CAMERA_OFFLINE) << int(PLAY_TYPE_RETRY);
    QTest::newRow("offline device")
        << qlonglong(kOfflineDevice) << 0 << int(SVC_ERR_DEVICE_OFFLINE) << int(PLAY_TYPE_RETRY);
    QTest::newRow("unknown channel") << qlonglong(MakeChannelId(2, 99)) << 0
                                     << int(SVC_ERR_CAMERA_NOT_EXIST) << int(PLAY_TYPE_IDLE);
    // A channel index that names an alarm input is refused as if no camera existed there.
    QTest::newRow("alarm input") << qlonglong(MakeChannelId(2, 32)) << 0
                                 << int(SVC_ERR_CAMERA_NOT_EXIST) << int(PLAY_TYPE_IDLE);
    // FailNext makes the next AvPlayLive return the given code, 5001 here, so the row checks that
    // an arbitrary failure code is passed back and reported.
    QTest::newRow("forced") << qlonglong(kOnline) << 5001 << 5001 << int(PLAY_TYPE_IDLE);
}

void TestStreamEngine::liveFailures()
{
    QFETCH(qlonglong, channel);
    QFETCH(int, forced);
    QFETCH(int, code);
    QFETCH(int, playType);

    PlayEvents events;
    Pane pane;
    // The handle played before: a failed play replaces that play too.
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, pane.handle, STREAM_MAIN), 0);
    // One step brings the earlier play to streaming, and the take discards its events, so only the
    // failing call's events are compared.
    SvcTest::StepVideo(1);
    events.take();
    if (forced)
        SvcTest::FailNext("AvPlayLive", forced);

    QCOMPARE(svc()->AvPlayLive(channel, pane.handle, STREAM_AUTO), code);
    const std::vector<CEventBean> raised = events.take();
    // A failure raises the status change first and the error second; the error carries the handle
    // in lParam1 and the code in lParam2.
    QCOMPARE(typesOf(raised), (std::vector<int>{EVT_PLAY_STATUS, EVT_PLAY_ERROR}));
    QCOMPARE(N_HWND(raised.back().lParam1), pane.handle);
    QCOMPARE(int(raised.back().lParam2), code);
    QCOMPARE(statusOf(pane.handle).playType, playType);

    // A retried play that still fails changes no status: the error alone comes again.
    if (playType == PLAY_TYPE_RETRY) {
        QCOMPARE(svc()->AvPlayLive(channel, pane.handle, STREAM_AUTO), code);
        QCOMPARE(typesOf(events.take()), std::vector<int>{EVT_PLAY_ERROR});
        // Stepping video after the failed retry must not bring the handle to streaming.
        SvcTest::StepVideo(2);
        QCOMPARE(statusOf(pane.handle).streaming, 0);
    }
    // Handle 0 is refused before anything is played, so no event at all is raised.
    QCOMPARE(svc()->AvPlayLive(kOnline, 0, STREAM_AUTO), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(events.take().empty());
}

void TestStreamEngine::streamChoice_data()
{
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("autoStream");

    // With automatic choice an area at least 640 wide gets stream 0 and a narrower one stream 1;
    // for example 640 gives 0 and 639 gives 1.
    QTest::newRow("auto, wide area") << qlonglong(kOnlineIpc) << 640 << 255 << 0 << 1;
    QTest::newRow("auto, narrow area") << qlonglong(kOnlineIpc) << 639 << 255 << 1 << 1;
    // A named stream is kept when the channel has it; on a two-stream channel a request for stream
    // 2 falls back to stream 1.
    QTest::newRow("third") << qlonglong(kOnlineIpc) << 320 << 2 << 2 << 0;
    QTest::newRow("third on two streams") << qlonglong(kOnline) << 320 << 2 << 1 << 0;
    QTest::newRow("main on a narrow area") << qlonglong(kOnline) << 320 << 0 << 0 << 0;
}

void TestStreamEngine::streamChoice()
{
    QFETCH(qlonglong, channel);
    QFETCH(int, areaWidth);
    QFETCH(int, requested);
    QFETCH(int, stream);
    QFETCH(int, autoStream);

    // A handle that no pane owns: the engine accepts plays on any nonzero handle without a window.
    const N_HWND handle = 0x5001;
    QCOMPARE(svc()->AvSetPlayAreaRect(handle, QRect(0, 0, areaWidth, 200)), 0);
    QCOMPARE(svc()->AvPlayLive(channel, handle, requested), 0);
    QCOMPARE(statusOf(handle).stream, stream);
    QCOMPARE(statusOf(handle).autoStream, autoStream);

    // -1 chooses again for the new size, but only for an automatic play.
    QCOMPARE(svc()->AvSetPlayAreaRect(handle, QRect(0, 0, areaWidth >= 640 ? 100 : 1000, 200)), 0);
    // Automatic rows flip: 640 shrinks to 100 so stream 0 becomes 1 - 0 = 1, and 639 grows to 1000
    // so stream 1 becomes 1 - 1 = 0. Rows with a named stream keep it.
    QCOMPARE(svc()->AvRealPlayChangeStream(handle, STREAM_RECHOOSE), 0);
    QCOMPARE(statusOf(handle).stream, autoStream ? 1 - stream : stream);
}

void TestStreamEngine::pictureChangesPerStepAndStopsWithThePlay()
{
    Pane pane;
    const QImage idle = pane.grab();
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, pane.handle, STREAM_AUTO), 0);
    QCoreApplication::sendPostedEvents(); // the presenter binds the area

    SvcTest::StepVideo(1);
    const QImage first = pane.grab();
    SvcTest::StepVideo(1);
    const QImage second = pane.grab();
    // Each step must change the picture, so a renderer that painted once and stopped would fail
    // here.
    QVERIFY(first != idle);
    QVERIFY(second != first);
    QCOMPARE(first.size(), idle.size());
    const SvcTest::FrameStats stats = SvcTest::VideoFrameStats();
    // Two steps make two frames due and both shown with none dropped, so the presenter kept pace
    // with every step.
    QCOMPARE(stats.due, 2LL);
    QCOMPARE(stats.shown, 2LL);
    QCOMPARE(stats.dropped, 0LL);

    QCOMPARE(svc()->AvStopPlay(pane.handle), 0);
    // The area painted opaque while the picture covered it: the grab's format may differ.
    QCOMPARE(pane.grab().convertToFormat(idle.format()), idle);
    // After the stop further steps neither repaint the pane nor add due frames; the count stays at
    // the 2 from before.
    SvcTest::StepVideo(2);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(pane.grab().convertToFormat(idle.format()), idle);
    QCOMPARE(SvcTest::VideoFrameStats().due, 2LL);
}

void TestStreamEngine::hiddenAndUnknownAreasRenderNothing()
{
    Pane pane;
    pane.window.hide();
    // A handle offset far from the pane's own, so it names no window the engine can draw into.
    const N_HWND unknown = pane.handle + 0x10000;
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, pane.handle, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, unknown, STREAM_AUTO), 0);
    QCoreApplication::sendPostedEvents();
    SvcTest::StepVideo(3);
    // No frame is due for the hidden window or for the unknown handle, though both plays were
    // accepted.
    QCOMPARE(SvcTest::VideoFrameStats().due, 0LL);
    QCOMPARE(statusOf(unknown).streaming, 1); // the stream is up, only nothing is drawn

    pane.window.show();
    SvcTest::StepVideo(1);
    // Showing the window makes frames due again, one per step.
    QCOMPARE(SvcTest::VideoFrameStats().due, 1LL);
}

void TestStreamEngine::recordPlayFollowsItsClock()
{
    PlayEvents events;
    CVideoRecordParam param;
    param.channel = kOnline;
    param.windowBegin = kDay;
    param.windowEnd = kDay + 3600;
    param.playTime = kDay + 100;
    param.recordSrc = REC_SRC_CENTER;
    param.recordList = {{kOnline, kDay, kDay + 200, REC_SRC_CENTER, REC_TYPE_NORMAL},
                        {kOnline, kDay + 300, kDay + 400, REC_SRC_CENTER, REC_TYPE_NORMAL}};

    const N_HWND fresh = 0x6001;
    // A handle that played nothing becomes a record play, while one that played live becomes an
    // instant play on the same call.
    QCOMPARE(svc()->AvRecordPlay(fresh, param), 0);
    QCOMPARE(statusOf(fresh).playType, int(PLAY_TYPE_RECORD));
    const N_HWND wasLive = 0x6002;
    QCOMPARE(svc()->AvPlayLive(kOnline, wasLive, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvRecordPlay(wasLive, param), 0);
    QCOMPARE(statusOf(wasLive).playType, int(PLAY_TYPE_INSTANT));
    tagRecordSrc source = REC_SRC_NONE;
    QCOMPARE(svc()->AvGetPlaySrc(fresh, source), 0);
    QCOMPARE(source, REC_SRC_CENTER);
    // Live video plays no storage; a handle that plays nothing is refused.
    const N_HWND live = 0x6004;
    QCOMPARE(svc()->AvPlayLive(kOnline, live, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvGetPlaySrc(live, source), 0);
    QCOMPARE(source, REC_SRC_NONE);
    QCOMPARE(svc()->AvGetPlaySrc(0x6fff, source), int(SVC_ERR_INVALID_PARAM));

    N_TIME_T t = 0;
    // 25 steps move the clock one unit at speed 1: kDay + 100 becomes kDay + 101.
    SvcTest::StepVideo(25);
    QCOMPARE(svc()->AvGetPlayTime(fresh, t), 0);
    QCOMPARE(t, kDay + 101);
    QCOMPARE(svc()->AvSpeedPlay(fresh, PLAY_SPEED_2), 0);
    SvcTest::StepVideo(25);
    QCOMPARE(svc()->AvGetPlayTime(fresh, t), 0);
    // At double speed the same 25 steps add 2, and at backward speed 4 they take off 4: 103 - 4
    // gives kDay + 99.
    QCOMPARE(t, kDay + 103);
    QCOMPARE(svc()->AvSpeedPlay(fresh, PLAY_SPEED_BACK_4), 0);
    SvcTest::StepVideo(25);
    QCOMPARE(svc()->AvGetPlayTime(fresh, t), 0);
    QCOMPARE(t, kDay + 99);

    // Paused, the clock stands; steps move one frame and keep it paused.
    events.take();
    QCOMPARE(svc()->AvPausePlay(fresh, 1), 0);
    QCOMPARE(typesOf(events.take()), std::vector<int>{EVT_PLAY_STATUS});
    SvcTest::StepVideo(50);
    QCOMPARE(svc()->AvGetPlayTime(fresh, t), 0);
    QCOMPARE(t, kDay + 99);
    // 25 single steps forward add one unit, as 25 played steps do at speed 1, taking kDay + 99 to
    // kDay + 100.
    for (int i = 0; i < 25; ++i)
        QCOMPARE(svc()->AvStepForward(fresh), 0);
    QCOMPARE(svc()->AvGetPlayTime(fresh, t), 0);
    QCOMPARE(t, kDay + 100);
    QCOMPARE(statusOf(fresh).paused, 1);
    QCOMPARE(svc()->AvPausePlay(fresh, 0), 0);

    // A seek into a gap lands at the next recording; gaps are skipped while playing.
    QCOMPARE(svc()->AvSpeedPlay(fresh, PLAY_SPEED_1), 0);
    // kDay + 250 falls between the recordings ending at kDay + 200 and starting at kDay + 300, so
    // the play lands at kDay + 300.
    QCOMPARE(svc()->AvSetPlayTime(fresh, kDay + 250), 0);
    QCOMPARE(svc()->AvGetPlayTime(fresh, t), 0);
    QCOMPARE(t, kDay + 300);
    // kDay + 7200 lies past the window end of kDay + 3600, so the seek is refused.
    QCOMPARE(svc()->AvSetPlayTime(fresh, kDay + 7200), int(SVC_ERR_INVALID_PARAM));

    int speed = 0;
    // An unknown speed code is refused and the speed set before it, 1, stays in force.
    QCOMPARE(svc()->AvSpeedPlay(fresh, 99), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->AvGetPlaySpeed(fresh, speed), 0);
    QCOMPARE(speed, int(PLAY_SPEED_1));
    // Speed change on a handle that plays nothing reports not found; on a live play it reports not
    // supported.
    QCOMPARE(svc()->AvSpeedPlay(0x6003, PLAY_SPEED_2), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvPlayLive(kOnline, 0x6003, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvSpeedPlay(0x6003, PLAY_SPEED_2), int(SVC_ERR_NOT_SUPPORTED));
}

void TestStreamEngine::recordsEndWithEvent65()
{
    PlayEvents events;
    const N_HWND handle = 0x7001;
    CVideoRecordParam param;
    param.channel = kOnline;
    param.windowBegin = kDay;
    param.windowEnd = kDay + 86399;
    param.playTime = kDay + 10;
    // The only recording ends at kDay + 11, one unit after the play time, so 25 steps bring the
    // play to its end.
    param.recordList = {{kOnline, kDay, kDay + 11, REC_SRC_CENTER, REC_TYPE_NORMAL}};
    QCOMPARE(svc()->AvRecordPlay(handle, param), 0);
    SvcTest::StepVideo(25);
    events.take();

    SvcTest::StepVideo(1);
    const std::vector<CEventBean> raised = events.take();
    // The play event comes before the status event that turns the handle idle; it carries the end
    // code in lParam1 and the handle in lParam3.
    QCOMPARE(typesOf(raised), (std::vector<int>{EVT_PLAY_EVENT, EVT_PLAY_STATUS}));
    QCOMPARE(N_HWND(raised.front().lParam3), handle);
    QCOMPARE(raised.front().lParam1, PLAY_EVENT_END);
    QCOMPARE(statusOf(handle).playType, int(PLAY_TYPE_IDLE));

    CEventBean back = raised.front();
    // Handing the end event back is accepted for its own handle and refused for any other.
    QCOMPARE(svc()->AvOnReportEvent(handle, &back), 0);
    QCOMPARE(svc()->AvOnReportEvent(handle + 1, &back), int(SVC_ERR_INVALID_PARAM));

    // No recording in the window, or a play time outside it: refused with 63.
    param.playTime = kDay + 20;
    // kDay + 20 lies inside the window but after the only recording, so nothing is found; kDay - 1
    // lies before the window and is refused as invalid.
    QCOMPARE(svc()->AvRecordPlay(handle, param), int(SVC_ERR_NOT_FOUND));
    param.playTime = kDay - 1;
    QCOMPARE(svc()->AvRecordPlay(handle, param), int(SVC_ERR_INVALID_PARAM));
    // Both refusals raise an error event each, in call order.
    QCOMPARE(typesOf(events.take()), (std::vector<int>{EVT_PLAY_ERROR, EVT_PLAY_ERROR}));
}

void TestStreamEngine::speedTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("factor");

    // Codes 1 to 7 play forward from a quarter to 16 times, 202 to 204 forward fast, 103 to 105
    // and 302 to 304 backward; 0 and 106 are not speeds and give factor 0.
    const struct
    {
        int code;
        double factor;
    } table[] = {{1, 0.25},
                 {2, 0.5},
                 {3, 1},
                 {4, 2},
                 {5, 4},
                 {6, 8},
                 {7, 16},
                 {202, 4},
                 {203, 8},
                 {204, 16},
                 {103, -1},
                 {104, -2},
                 {105, -4},
                 {302, -4},
                 {303, -8},
                 {304, -16},
                 {0, 0},
                 {106, 0}};
    for (const auto& row : table)
        QTest::addRow("%d", row.code) << row.code << row.factor;
}

void TestStreamEngine::speedTable()
{
    QFETCH(int, code);
    QFETCH(double, factor);
    QCOMPARE(CCommonUtil::GetPlaybackSpeedMagnification(code), factor);
    // A play counts as forward only for a positive factor, so the codes with factor 0 report not
    // forward as well.
    QCOMPARE(CCommonUtil::IsPlayForward(code), factor > 0 ? 1 : 0);
}

void TestStreamEngine::changedChannelReachesItsHandles()
{
    PlayEvents events;
    QCOMPARE(svc()->AvPlayLive(kOnline, 0x8001, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvPlayLive(kOnline, 0x8002, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, 0x8003, STREAM_AUTO), 0);
    events.take();

    // Changing a channel's flags raises one event per handle that plays that channel, in play
    // order; 0x8003 plays another channel and gets none.
    QVERIFY(SvcTest::SetChannelFlags(kOnline, CHN_RIGHT_LIVE));
    std::vector<N_HWND> reached;
    for (const CEventBean& e : events.take()) {
        QCOMPARE(e.eventType, EVT_PLAY_CHANNEL_CHANGED);
        QCOMPARE(e.lParam1, kOnline);
        reached.push_back(N_HWND(e.lParam3));
    }
    QCOMPARE(reached, (std::vector<N_HWND>{0x8001, 0x8002}));
    CChannelBean channel;
    QCOMPARE(svc()->GetChnInfo(kOnline, channel), 0);
    // The stored capability flags become exactly the flags just set.
    QCOMPARE(channel.capFlags, int(CHN_RIGHT_LIVE));
}

void TestStreamEngine::soundAndIntercomAreState()
{
    const N_HWND a = 0x9001;
    const N_HWND b = 0x9002;
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, a, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvPlayLive(kOnlineIpc, b, STREAM_AUTO), 0);
    QCOMPARE(svc()->AvPlayLive(kSilent, 0x9003, STREAM_AUTO), 0);

    QCOMPARE(svc()->AvStartSound(a), 0);
    // Starting sound on b stops it on a, so only b reports sound afterwards.
    QCOMPARE(svc()->AvStartSound(b), 0); // one pane is heard at a time
    QCOMPARE(statusOf(a).sound, 0);
    QCOMPARE(statusOf(b).sound, 1);
    QCOMPARE(svc()->AvStartSound(0x9003), int(SVC_ERR_NOT_SUPPORTED)); // no audio channel
    QCOMPARE(svc()->AvStopSound(), 0);
    QCOMPARE(statusOf(b).sound, 0);

    CChannelBean camera;
    QCOMPARE(svc()->GetChnInfo(kOnlineIpc, camera), 0);
    QCOMPARE(svc()->AvStartIntercom(a), 0);
    CVoiceStateInfo voice;
    QCOMPARE(svc()->AvGetVoiceStatus(voice), 0);
    // The talk goes to the camera's audio channel, not to the video channel the pane plays.
    QCOMPARE(voice.talkChannel, camera.audioChannel);
    QCOMPARE(voice.talkActive, 1);
    QCOMPARE(statusOf(a).twoWayAudio, 1);
    QCOMPARE(svc()->AvStopPlay(a), 0); // the talk ends with its pane
    QCOMPARE(svc()->AvGetVoiceStatus(voice), 0);
    QCOMPARE(voice.talkActive, 0);
    QCOMPARE(voice.talkChannel, CHN_ID(-1));
    QCOMPARE(svc()->AvStartIntercom(CHN_ID(kOnline)), int(SVC_ERR_NOT_FOUND));
}

void TestStreamEngine::lastScreenStatePerUser()
{
    tagVideoLayout layout = LAYOUT_1;
    long long view = -1;
    // Until something is stored, the state reads as four panes and view 0.
    QCOMPARE(svc()->GetLastScreenState(0, layout, view), 0);
    QCOMPARE(layout, LAYOUT_4);
    QCOMPARE(view, 0LL);
    QCOMPARE(svc()->SetLastScreenState(0, LAYOUT_16, 7), 0);
    // State stored under another first argument does not change what argument 0 reads back.
    QCOMPARE(svc()->SetLastScreenState(2, LAYOUT_9, 3), 0);
    // LAYOUT_M_N is refused as a stored layout.
    QCOMPARE(svc()->SetLastScreenState(0, LAYOUT_M_N, 3), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(svc()->GetLastScreenState(0, layout, view), 0);
    QCOMPARE(layout, LAYOUT_16);
    QCOMPARE(view, 7LL);

    QCOMPARE(svc()->SessionLogin("operator", "operator123", 0), 0);
    // After logging in as another user the stored state is not seen, so it is kept per user; with
    // the login status at 0 the read is refused.
    QCOMPARE(svc()->GetLastScreenState(0, layout, view), 0);
    QCOMPARE(layout, LAYOUT_4);
    SvcTest::SetLoginStatus(0);
    QCOMPARE(svc()->GetLastScreenState(0, layout, view), int(SVC_ERR_USER_OFFLINE));
}

void TestStreamEngine::siteRecordsOfThePane()
{
    CPatrolBean patrol;
    // The demo site's patrol 1 has interval 10 and three resources starting with kOnlineIpc;
    // patrol 4 exists but is empty.
    QCOMPARE(svc()->PatrolGetElement(1, patrol), 0);
    QCOMPARE(patrol.interval, 10);
    QCOMPARE(int(patrol.resList.size()), 3);
    QCOMPARE(patrol.resList.front().channel, kOnlineIpc);
    QCOMPARE(svc()->PatrolGetElement(4, patrol), 0);
    QVERIFY(patrol.resList.empty());
    QCOMPARE(svc()->PatrolGetElement(99, patrol), int(SVC_ERR_NOT_FOUND));

    CDeviceBean device;
    QCOMPARE(svc()->DevGetElement(std::string("CLD00002601"), device), 0);
    QCOMPARE(device.id, 27LL);
    QCOMPARE(svc()->DevGetElement(std::string("CLD000099"), device), int(SVC_ERR_NOT_FOUND));

    QCOMPARE(svc()->PtzGotoPreset(MakeChannelId(2, 8), 1), 0);
    QCOMPARE(svc()->PtzGotoPreset(MakeChannelId(2, 8), 3), int(SVC_ERR_PRESET_NOT_EXIST));
    // Channel (2, 1) has no PTZ, so a preset call is not supported there, while (2, 8) has preset
    // 1 but not 3.
    QCOMPARE(svc()->PtzGotoPreset(MakeChannelId(2, 1), 1), int(SVC_ERR_NOT_SUPPORTED));

    CChannelBean camera;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(2, 8), camera), 0);
    QCOMPARE(camera.streamCount, 2);
    // Only the low four bits are compared, so further flags on the channel do not affect the
    // check.
    QCOMPARE(camera.capFlags & 0xf,
             int(CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD | CHN_RIGHT_PTZ));
    QCOMPARE(camera.audioChannel, MakeChannelId(2, 38));
}

void TestStreamEngine::smartAreaDrawnWhileStatusAndDrawModeAreOn()
{
    Pane pane;
    // A fixed camera: a PTZ camera's panorama would colour the two cells apart.
    QCOMPARE(svc()->AvPlayLive(kOnline, pane.handle, STREAM_AUTO), 0);
    QCoreApplication::sendPostedEvents();
    int cells[kSmartGridRows * kSmartGridColumns] = {};
    // The grid is row-major: index 9 * columns + 11 marks the cell at row 9, column 11.
    cells[9 * kSmartGridColumns + 11] = 1;
    // Centres of the marked cell and of an unmarked one on the same row.
    const QPoint marked(int(11.5 * 320 / 22), int(9.5 * 240 / 18));
    const QPoint unmarked(int(5.5 * 320 / 22), marked.y());
    const auto sameColour = [&] {
        SvcTest::StepVideo(1);
        const QImage picture = pane.grab();
        return picture.pixel(marked) == picture.pixel(unmarked);
    };

    QCOMPARE(svc()->AvSetSmartArea(pane.handle, 1, cells), 0);
    // Drawing needs both the handle's smart-area status and the draw mode on; area data alone
    // changes nothing.
    QVERIFY(sameColour()); // the handle's smart-area status is still off
    QCOMPARE(svc()->AvSetSmartAreaStatus(pane.handle, 1), 0);
    QVERIFY(!sameColour());
    QCOMPARE(svc()->AvSetSmartArea(pane.handle, 0, cells), 0);
    // Turning the draw mode off again removes the colouring even with the status still on.
    QVERIFY(sameColour());
    QCOMPARE(svc()->AvSetSmartArea(0, 1, cells), int(SVC_ERR_INVALID_PARAM));

    const std::vector<SvcTest::Call> calls = SvcTest::Calls();
    const auto set = std::find_if(calls.cbegin(), calls.cend(), [](const SvcTest::Call& c) {
        return c.op == "AvSetSmartArea";
    });
    QVERIFY(set != calls.cend());
    std::string digits(kSmartGridRows * kSmartGridColumns, '0');
    digits[9 * kSmartGridColumns + 11] = '1';
    // The logged arguments are the handle, the draw mode and one digit per grid cell in row-major
    // order.
    QCOMPARE(set->args, std::to_string(pane.handle) + ",1," + digits);
    QCOMPARE(svc()->AvStopPlay(pane.handle), 0);
}

void TestStreamEngine::frameStepFlagOfTheMiniRecorder()
{
    CChannelBean channel;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(13, 0), channel), 0);
    // Device 13 reports no frame stepping and device 12 does; the channel list of device 13 agrees
    // with the single lookup.
    QCOMPARE(channel.frameStep, 0);
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(12, 0), channel), 0);
    QCOMPARE(channel.frameStep, 1);
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(13, CHN_VIDEO, 0, channels), 0);
    QCOMPARE(int(channels.size()), 1);
    QCOMPARE(channels.front().frameStep, 0);
}

void TestStreamEngine::digitalAndOpticsToggleWithEvents()
{
    Pane pane;
    PlayOn(pane, kOnlineIpc);
    // Set to 5 first so the comparison proves the call wrote the value.
    int on = 5;
    QCOMPARE(svc()->AvGetDigitalStatus(pane.handle, on), 0);
    QCOMPARE(on, 0);
    // One call turns digital zoom on and AvStopDigital turns it off; AvSetOpticsStatus flips its
    // state on each call, on then off.
    QCOMPARE(svc()->AvSetDigitalStatus(pane.handle), 0);
    QCOMPARE(svc()->AvGetDigitalStatus(pane.handle, on), 0);
    QCOMPARE(on, 1);
    QCOMPARE(statusOf(pane.handle).digitalZoom, 1);
    QCOMPARE(svc()->AvSetOpticsStatus(pane.handle), 0);
    QCOMPARE(statusOf(pane.handle).opticsZoom, 1);
    QCOMPARE(svc()->AvStopDigital(pane.handle), 0);
    QCOMPARE(statusOf(pane.handle).digitalZoom, 0);
    QCOMPARE(svc()->AvSetOpticsStatus(pane.handle), 0);
    QCOMPARE(statusOf(pane.handle).opticsZoom, 0);

    QCOMPARE(svc()->AvSetDigitalStatus(N_HWND(12345)), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvSetDigitalStatus(0), int(SVC_ERR_INVALID_PARAM));
    // A zoom mode of 2 is refused, while 1 and 0 are accepted in the zoom test below.
    QCOMPARE(svc()->AvSetDigitalZoom(pane.handle, 2), int(SVC_ERR_INVALID_PARAM));
}

void TestStreamEngine::zoomShowsThePartScaledToTheArea()
{
    // Two panes of one camera render the same picture at each step; one shows a quarter.
    Pane plain;
    Pane zoomed;
    PlayOn(plain, kOnlineIpc);
    PlayOn(zoomed, kOnlineIpc);
    QCOMPARE(svc()->AvSetDigitalStatus(zoomed.handle), 0);
    QCOMPARE(svc()->AvSetDigitalZoom(zoomed.handle, 1), 0);
    // The source rectangle is the top-left quarter, 160 by 120, of the 320 by 240 picture.
    QCOMPARE(svc()->AvDigitalZoom(zoomed.handle, QRectF(0, 0, 160, 120), QRectF(0, 0, 320, 240)),
             0);
    SvcTest::StepVideo(1);
    const QImage whole = plain.grab();
    const QImage part = zoomed.grab();
    // The quarter is cut from the plain pane's picture and scaled back up to the whole size, which
    // is what the zoomed pane should show.
    const QImage expected = whole.copy(0, 0, 160, 120).scaled(
        whole.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Over 10 percent of pixels must differ from the whole picture, but under 5 percent from the
    // scaled quarter, allowing for filtering differences.
    QVERIFY(DifferingShare(part, whole) > 0.1);
    QVERIFY2(DifferingShare(part, expected) < 0.05,
             qPrintable(QString::number(DifferingShare(part, expected))));

    // The whole area again, or the zoom switched off, shows the whole picture.
    svc()->AvDigitalZoom(zoomed.handle, QRectF(0, 0, 320, 240), QRectF(0, 0, 320, 240));
    SvcTest::StepVideo(1);
    QVERIFY(DifferingShare(zoomed.grab(), plain.grab()) < 0.05);
    svc()->AvDigitalZoom(zoomed.handle, QRectF(0, 0, 160, 120), QRectF(0, 0, 320, 240));
    svc()->AvSetDigitalZoom(zoomed.handle, 0);
    SvcTest::StepVideo(1);
    QVERIFY(DifferingShare(zoomed.grab(), plain.grab()) < 0.05);
}

void TestStreamEngine::recordedMouseCalls()
{
    Pane pane;
    PlayOn(pane, kOnlineIpc);
    // Clearing after the play starts leaves only the calls below in the log.
    SvcTest::ClearCalls();
    QCOMPARE(svc()->AvMouseLBtnDown(pane.handle, QPointF(1.5, 2)), 0);
    QCOMPARE(svc()->AvMouseMove(pane.handle, QPointF(3, 4)), 0);
    QCOMPARE(svc()->AvMouseLBtnUp(pane.handle, QPointF(5, 6)), 0);
    QCOMPARE(svc()->AvRefreshDisplay(pane.handle, 320, 240), 0);
    CZoomAreaBean area{10, 20, 30, 40, 320, 240};
    QCOMPARE(svc()->AvAreaZoom(pane.handle, 1, area), 0);
    const std::string h = std::to_string(pane.handle);
    std::vector<std::string> calls;
    for (const SvcTest::Call& call : SvcTest::Calls())
        calls.push_back(call.op + "(" + call.args + ")");
    // Arguments are logged comma-separated with the handle first; 1.5 prints as 1.5 and whole
    // values like 2.0 as 2; the area fields appear in the bean's field order.
    QCOMPARE(calls,
             (std::vector<std::string>{"AvMouseLBtnDown(" + h + ",1.5,2)",
                                       "AvMouseMove(" + h + ",3,4)",
                                       "AvMouseLBtnUp(" + h + ",5,6)",
                                       "AvRefreshDisplay(" + h + ",320,240)",
                                       "AvAreaZoom(" + h + ",1,10,20,30,40,320,240)"}));
    QCOMPARE(svc()->AvMouseMove(0, QPointF()), int(SVC_ERR_INVALID_PARAM));
}

void TestStreamEngine::areaZoomStateAndFisheye()
{
    Pane pane;
    PlayOn(pane, kOnlineIpc);
    int state = -1;
    QCOMPARE(svc()->AvGetAreaZoomStatus(pane.handle, state), 0);
    QCOMPARE(state, 0);
    // The status is set through a test hook, so the getter is checked to read whatever the engine
    // holds.
    SvcTest::SetAreaZoomStatus(pane.handle, 3);
    QCOMPARE(svc()->AvGetAreaZoomStatus(pane.handle, state), 0);
    QCOMPARE(state, 3);

    QPoint point(10, 20);
    // Fisheye mouse events are refused until the play's capability includes PLAY_CAP_FISHEYE, then
    // accepted; an unknown handle gives not found.
    QCOMPARE(svc()->AvFishEyeOnMouseEvent(pane.handle, FISHEYE_MOUSE_PRESS, 0, 0, point),
             int(SVC_ERR_NOT_SUPPORTED));
    SvcTest::SetPlayCapability(pane.handle, PLAY_CAP_FISHEYE);
    QCOMPARE(svc()->AvFishEyeOnMouseEvent(pane.handle, FISHEYE_MOUSE_WHEEL, 0, 120, point), 0);
    QCOMPARE(svc()->AvFishEyeOnMouseEvent(N_HWND(777), FISHEYE_MOUSE_MOVE, 0, 0, point),
             int(SVC_ERR_NOT_FOUND));
}

void TestStreamEngine::pictureSettingsShow()
{
    Pane pane;
    PlayOn(pane, kOnlineIpc);
    SvcTest::StepVideo(1);
    const double plain = MeanLuma(pane.grab());
    // The first picture must hold colour, so the grey checks below prove the setting took effect.
    QVERIFY(!AllGrey(pane.grab()));

    CImageEnhanceInfo info;
    info.saturation = 0;
    QCOMPARE(svc()->SetImageEnhanceInfo(kOnlineIpc, info), 0);
    SvcTest::StepVideo(1);
    QVERIFY(AllGrey(pane.grab()));

    info.saturation = 128;
    info.brightness = 220;
    QCOMPARE(svc()->SetImageEnhanceInfo(kOnlineIpc, info), 0);
    SvcTest::StepVideo(1);
    // Brightness 220 must lift mean luma by more than 40 over the picture with default settings.
    QVERIFY2(MeanLuma(pane.grab()) > plain + 40, qPrintable(QString::number(plain)));
    // A new play starts with the stored settings.
    Pane later;
    PlayOn(later, kOnlineIpc);
    SvcTest::StepVideo(1);
    // Settings are kept per channel, so a play started afterwards shows them from its first frame.
    QVERIFY(MeanLuma(later.grab()) > plain + 40);

    info.brightness = 128;
    info.contrast = 0; // every pixel at the middle grey
    QCOMPARE(svc()->SetImageEnhanceInfo(kOnlineIpc, info), 0);
    SvcTest::StepVideo(1);
    QVERIFY(AllGrey(later.grab()));
    // Mean luma must sit within 2 of 128 with contrast 0.
    QVERIFY(qAbs(MeanLuma(later.grab()) - 128) < 2);

    // A refused value changes nothing on screen.
    info.contrast = 128;
    info.saturation = 300;
    QCOMPARE(svc()->SetImageEnhanceInfo(kOnlineIpc, info), int(SVC_ERR_INVALID_PARAM));
    SvcTest::StepVideo(1);
    // Saturation 300 is out of range; the stored contrast 0 stays in force, so the picture stays
    // grey.
    QVERIFY(AllGrey(later.grab()));
}

void TestStreamEngine::keptProportionsAndFisheyeShow()
{
    Pane pane(QSize(400, 200)); // wider than any stream
    PlayOn(pane, kOnlineIpc);
    const auto blackAt = [&pane](int x, int y) {
        return pane.grab().pixel(x, y) == qRgb(0, 0, 0);
    };
    SvcTest::StepVideo(1);
    QVERIFY(!blackAt(2, 100));
    QCOMPARE(svc()->AvSetRenderScale(pane.handle, 1), 0);
    SvcTest::StepVideo(1);
    int w = 0;
    int h = 0;
    QCOMPARE(svc()->AvVideoGetPictureSize(pane.handle, w, h), 0);
    // For a 320 by 240 picture this gives 200 * 320 / 240 = 266, leaving bars of (400 - 266) / 2 =
    // 67 on each side.
    const int shownWidth = 200 * w / h;
    // Points 2 and 397 fall inside the bars, while the centre and a point 3 pixels inside the
    // picture's left edge must show video.
    QVERIFY(blackAt(2, 100));
    QVERIFY(blackAt(397, 100));
    QVERIFY(!blackAt(200, 100));
    QVERIFY(!blackAt((400 - shownWidth) / 2 + 3, 100));
    QCOMPARE(svc()->AvSetRenderScale(pane.handle, 0), 0);
    SvcTest::StepVideo(1);
    QVERIFY(!blackAt(2, 100));

    // The original fisheye picture is the lens's circle; a dewarped mode fills the area.
    SvcTest::SetPlayCapability(pane.handle, PLAY_CAP_FISHEYE);
    SvcTest::StepVideo(1);
    // In the original fisheye mode the edge at x 2 is black outside the lens circle while the
    // centre shows video.
    QVERIFY(blackAt(2, 100));
    QVERIFY(!blackAt(200, 100));
    QCOMPARE(svc()->AvSetFishEyePtzFixMode(pane.handle, FISHEYE_PTZ_FISH_4PTZ, FISHEYE_FIX_WALL), 0);
    SvcTest::StepVideo(1);
    // The dewarped wall mode fills the area, so a point near the left edge shows video.
    QVERIFY(!blackAt(2, 60));
}

} // namespace svc_tst_stream_engine

OMNILO_TEST_MAIN(svc_tst_stream_engine::TestStreamEngine)
#include "tst_stream_engine.moc"
