// A pane's worker: its calls run in order off the UI thread, a pane deleted mid-call waits
// and frees what it had queued, and the rules by which it plays recordings.
#include "pane_fixture.h"

#include "video/video_background.h"
#include "video/video_playback_mgr.h"
#include "test_main.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace video_tst_video_background {

using namespace PaneFixture;

namespace {

N_TIME_T At(int hour, int minute = 0, int day = 15)
{
    return N_TIME_T(QDateTime(QDate(2024, 5, day), QTime(hour, minute)).toSecsSinceEpoch());
}

CRecordBean
Record(N_TIME_T begin, N_TIME_T end, CHN_ID channel = kCamera, int source = REC_SRC_CENTER)
{
    CRecordBean record;
    record.chnId = channel;
    record.beginTime = begin;
    record.endTime = end;
    record.recordSrc = source;
    return record;
}

} // namespace

class TestVideoBackground : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void slowPlayThenStopArriveInOrderOffTheUiThread();
    void deletingThePaneMidCallWaitsAndFreesItsQueue();
    void recordList_data();
    void recordList();
    void nullListStops();
    void continueInPlace();
    void oneRecordFileBackwardStartsAtItsEnd();
    void syncKeepsThePaneWithinTheThreshold();

private:
    QWidget m_area; // a real window to play into
    N_HWND Handle() { return N_HWND(m_area.winId()); }
};

void TestVideoBackground::init()
{
    FreshSite();
}

void TestVideoBackground::slowPlayThenStopArriveInOrderOffTheUiThread()
{
    VideoPlay pane(true, 0, 0, nullptr, 3);
    pane.PlayLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(pane.GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    const std::string hwnd = Hwnd(pane);

    SvcTest::ClearCalls();
    SvcTest::SetCallLatency("AvPlayLive", 1500);
    QElapsedTimer ui;
    ui.start();
    pane.PlayLive(RecorderCamera(1), STREAM_SUB); // stops what plays, then plays
    pane.StopPlay();
    QVERIFY2(ui.elapsed() < 1000, "the UI thread waited for the library");
    QTRY_COMPARE_WITH_TIMEOUT(SvcTest::CountCalls("AvStopPlay"), 2, 10000);
    const auto calls = SvcTest::Calls();
    std::vector<std::string> order;
    for (const SvcTest::Call& call : calls) {
        if (call.op == "AvStopPlay" || call.op == "AvPlayLive")
            order.push_back(call.op + "(" + call.args + ")");
    }
    const std::vector<std::string> expected = {
        "AvStopPlay(" + hwnd + ")",
        "AvPlayLive(" + std::to_string(RecorderCamera(1)) + "," + hwnd + ",1)",
        "AvStopPlay(" + hwnd + ")",
    };
    QCOMPARE(order, expected);
}

void TestVideoBackground::deletingThePaneMidCallWaitsAndFreesItsQueue()
{
    auto pane = std::make_unique<VideoPlay>(false, 0, 1, nullptr, 3);
    const N_HWND handle = pane->GetPlayHwnd();
    // The library records a call when it returns: once the quick stop is recorded, the
    // worker has gone on to the slow play, which is still running when the pane is deleted.
    SvcTest::SetCallLatency("AvPlayLive", 2000);
    emit pane->stop_play(handle);
    pane->StartLive(kCamera, STREAM_AUTO);
    QTRY_COMPARE(SvcTest::CountCalls("AvStopPlay"), 1);

    // Queued behind the running call: heap objects for the worker, and event copies for the
    // pane itself that it will never handle.
    pane->StartLive(RecorderCamera(1), STREAM_AUTO);
    emit pane->play_event(handle, new CEventBean);
    emit pane->GetPlaybackMgr()->play_record(
        kCamera, new RECORD_LIST{Record(At(1), At(2))}, At(1), handle, PLAY_SPEED_1);
    for (int type : {EVT_PLAY_STATUS, EVT_PLAY_ERROR}) {
        CEventBean event;
        event.eventType = type;
        event.lParam1 = (long long)handle;
        SvcTest::InjectEvent(EVT_GROUP_PLAY, event);
    }
    SvcTest::FlushEvents();

    pane.reset();
    // The running call has returned, the queued ones only freed what they held (the leak
    // check of the sanitizer build reads the rest), and the handle ends stopped.
    QCOMPARE(SvcTest::CountCalls("AvPlayLive"), 1);
    QCOMPARE(SvcTest::CountCalls("AvStopPlay"), 2); // the pane's own, after the play
    QCOMPARE(SvcTest::CountCalls("AvOnReportEvent"), 0);
    QCOMPARE(SvcTest::CountCalls("AvRecordPlay"), 0);
    CPlayStatusBean status;
    CServiceManager::GetInstance()->AvPlayGetStatus(handle, status);
    QCOMPARE(status.playType, int(PLAY_TYPE_IDLE));
}

void TestVideoBackground::recordList_data()
{
    QTest::addColumn<RECORD_LIST>("records");
    QTest::addColumn<N_TIME_T>("playTime");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<bool>("plays");
    const RECORD_LIST day = {Record(At(8), At(9)), Record(At(10), At(11))};
    QTest::newRow("empty") << RECORD_LIST{} << At(9) << int(PLAY_SPEED_1) << false << false;
    QTest::newRow("empty in step") << RECORD_LIST{} << At(9) << int(PLAY_SPEED_1) << true << false;
    QTest::newRow("ahead") << day << At(9, 30) << int(PLAY_SPEED_1) << false << true;
    QTest::newRow("after the last") << day << At(11, 30) << int(PLAY_SPEED_1) << false << false;
    QTest::newRow("at the exact end") << day << At(11) << int(PLAY_SPEED_1) << false << false;
    QTest::newRow("backward") << day << At(10, 30) << int(PLAY_SPEED_BACK_1) << false << true;
    QTest::newRow("backward before the first")
        << day << At(7) << int(PLAY_SPEED_BACK_1) << false << false;
    QTest::newRow("backward from midnight, began the day before")
        << RECORD_LIST{Record(At(23, 0, 14), At(0, 30)), Record(At(0, 10), At(0, 20))} << At(0)
        << int(PLAY_SPEED_BACK_2) << false << true;
    QTest::newRow("backward from midnight, all later")
        << RECORD_LIST{Record(At(0, 10), At(0, 20))} << At(0) << int(PLAY_SPEED_BACK_1) << false
        << false;
    QTest::newRow("another day only") << RECORD_LIST{Record(At(8, 0, 16), At(9, 0, 16))} << At(7)
                                      << int(PLAY_SPEED_1) << false << false;
}

void TestVideoBackground::recordList()
{
    QFETCH(RECORD_LIST, records);
    QFETCH(N_TIME_T, playTime);
    QFETCH(int, speed);
    QFETCH(bool, sync);
    QFETCH(bool, plays);
    VideoBackground worker;
    worker.OnSetSync(sync);
    QSignalSpy none(&worker, &VideoBackground::sig_norecord);
    QSignalSpy finished(&worker, &VideoBackground::finish_playback);
    SvcTest::ClearCalls();
    worker.OnPlayback(kCamera,
                      new RECORD_LIST(records),
                      playTime,
                      REC_SRC_CENTER,
                      REC_TYPE_NORMAL,
                      Handle(),
                      speed);
    const std::string hwnd = std::to_string(Handle());
    QCOMPARE(SvcTest::CountCalls("AvRecordPlay"), plays ? 1 : 0);
    QCOMPARE(finished.count(), plays ? 1 : 0);
    if (plays) {
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(finished.at(0).at(1).toUInt(), uint(REC_SRC_CENTER));
        QCOMPARE(ArgsOf("AvSpeedPlay"),
                 std::vector<std::string>{hwnd + "," + std::to_string(speed)});
    }
    // Nothing to play: a pane in step with others stops quietly, any other tells the user.
    QCOMPARE(none.count(), !plays && !sync ? 1 : 0);
    QCOMPARE(SvcTest::CountCalls("AvStopPlay"), !plays && sync ? 1 : 0);
}

void TestVideoBackground::nullListStops()
{
    VideoBackground worker;
    QSignalSpy none(&worker, &VideoBackground::sig_norecord);
    worker.OnPlayback(
        kCamera, nullptr, At(9), REC_SRC_CENTER, REC_TYPE_NORMAL, Handle(), PLAY_SPEED_1);
    worker.OnPlayback(kCamera, nullptr, At(9), Handle(), PLAY_SPEED_1);
    QCOMPARE(ArgsOf("AvStopPlay").size(), size_t(2));
    QCOMPARE(none.count(), 0);
}

void TestVideoBackground::continueInPlace()
{
    VideoBackground worker;
    QSignalSpy finished(&worker, &VideoBackground::finish_playback);
    const RECORD_LIST days = {Record(At(8), At(12)), Record(At(8, 0, 16), At(12, 0, 16))};
    // Whether the request started a new playback (with its speed) or moved the running one.
    auto startsNew = [&](CHN_ID channel, N_TIME_T time, uint source) {
        SvcTest::ClearCalls();
        worker.OnPlayback(
            channel, new RECORD_LIST(days), time, source, REC_TYPE_NORMAL, Handle(), PLAY_SPEED_2);
        const int plays = SvcTest::CountCalls("AvRecordPlay");
        const int moves = SvcTest::CountCalls("AvSetPlayTime");
        const bool speed = SvcTest::CountCalls("AvSpeedPlay") == 1;
        return plays == 1 && moves == 0 && speed ? 1 : plays == 0 && moves == 1 && !speed ? 0 : -1;
    };
    QCOMPARE(startsNew(kCamera, At(9), REC_SRC_CENTER), 1);
    QCOMPARE(startsNew(kCamera, At(10), REC_SRC_CENTER), 0);
    QCOMPARE(ArgsOf("AvSetPlayTime"),
             std::vector<std::string>{std::to_string(Handle()) + "," + std::to_string(At(10))});
    QCOMPARE(finished.last().at(0).toInt(), 0);
    QCOMPARE(finished.last().at(1).toUInt(), uint(REC_SRC_CENTER));

    // Another storage, another day or another channel is a new playback.
    QCOMPARE(startsNew(kCamera, At(10), REC_SRC_DEVICE), 1);
    QCOMPARE(startsNew(kCamera, At(10, 0, 16), REC_SRC_DEVICE), 1);
    QCOMPARE(startsNew(RecorderCamera(1), At(11, 0, 16), REC_SRC_DEVICE), 1);
    QCOMPARE(startsNew(RecorderCamera(1), At(11, 30, 16), REC_SRC_DEVICE), 0);

    // The device-storage form never continues in place.
    SvcTest::ClearCalls();
    worker.OnPlayback(
        RecorderCamera(1), new RECORD_LIST(days), At(11, 45, 16), Handle(), PLAY_SPEED_1);
    QCOMPARE(SvcTest::CountCalls("AvRecordPlay"), 1);
    QCOMPARE(finished.last().at(1).toUInt(), uint(REC_SRC_DEVICE));
}

void TestVideoBackground::oneRecordFileBackwardStartsAtItsEnd()
{
    VideoBackground worker;
    QSignalSpy finished(&worker, &VideoBackground::finish_fileplayback);
    CRecordBean record = Record(At(8), At(9), RecorderCamera(2));
    worker.OnPlayback(&record, Handle(), PLAY_SPEED_BACK_1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<CHN_ID>(), RecorderCamera(2));
    QCOMPARE(finished.at(0).at(1).toInt(), 0);
    N_TIME_T time = 0;
    QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTime(Handle(), time), 0);
    QCOMPARE(time, At(9));
}

void TestVideoBackground::syncKeepsThePaneWithinTheThreshold()
{
    VideoBackground worker;
    worker.OnPlayback(kCamera,
                      new RECORD_LIST{Record(At(8), At(12))},
                      At(10),
                      REC_SRC_CENTER,
                      REC_TYPE_NORMAL,
                      Handle(),
                      PLAY_SPEED_1);
    const std::string hwnd = std::to_string(Handle());
    struct Case
    {
        int offset; // sync time - play time
        int speed;
        const char* pause;
        const char* seek;
    };
    // At exactly the threshold nothing happens; one second beyond, the pane is paused
    // (ahead) or moved to the common time (behind).
    const Case cases[] = {
        {-5, PLAY_SPEED_1, nullptr, nullptr},
        {5, PLAY_SPEED_1, nullptr, nullptr},
        {-6, PLAY_SPEED_1, "1", nullptr},
        {6, PLAY_SPEED_1, nullptr, "3"},
        {6, PLAY_SPEED_BACK_1, "1", nullptr},
        {-6, PLAY_SPEED_BACK_1, nullptr, "103"},
    };
    for (const Case& c : cases) {
        N_TIME_T now = 0;
        QCOMPARE(CServiceManager::GetInstance()->AvGetPlayTime(Handle(), now), 0);
        SvcTest::ClearCalls();
        worker.OnSyncPlayTime(Handle(), now + c.offset, 5, c.speed);
        const QByteArray what = QByteArray::number(c.offset) + " at " + QByteArray::number(c.speed);
        QVERIFY2(ArgsOf("AvPausePlay") == (c.pause ? std::vector<std::string>{hwnd + "," + c.pause}
                                                   : std::vector<std::string>{}),
                 what);
        QVERIFY2(ArgsOf("AvSetPlayTime") ==
                     (c.seek ? std::vector<std::string>{hwnd + "," + std::to_string(now + c.offset)}
                             : std::vector<std::string>{}),
                 what);
        QVERIFY2(ArgsOf("AvSpeedPlay") == (c.seek ? std::vector<std::string>{hwnd + "," + c.seek}
                                                  : std::vector<std::string>{}),
                 what);
        // Put the pane back where the next case expects it.
        CServiceManager::GetInstance()->AvSetPlayTime(Handle(), now);
        CServiceManager::GetInstance()->AvPausePlay(Handle(), 0);
    }

    // Without a play time nothing is done.
    SvcTest::ClearCalls();
    SvcTest::FailNext("AvGetPlayTime", 2);
    worker.OnSyncPlayTime(Handle(), At(11), 5, PLAY_SPEED_1);
    QCOMPARE(SvcTest::Calls().size(), size_t(1));
}

} // namespace video_tst_video_background

OMNILO_TEST_MAIN(video_tst_video_background::TestVideoBackground)
#include "tst_video_background.moc"
