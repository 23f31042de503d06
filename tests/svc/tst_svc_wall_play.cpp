/*
 * Checks the service manager's video wall decoding calls against the demo store, which is reset
 * before each test. The calls covered are live and alarm-linked live on panes, refused starts,
 * stops, channel binding, playback by time, window layout and lock and maximize, sequences, decode
 * info, layout lists, moving a local play onto a pane, alarm linkage to the wall, and channel
 * rights. Tests read state back through the pane and wnd helpers, which both go through
 * VideoWallGetSceneWnd. Events are caught by a WallPlayEvents object that lives on the test's
 * stack, so only events raised during its lifetime are seen.
 */
#include "service_manager.h"
#include "svc_test_control.h"

#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace svc_tst_svc_wall_play {

namespace {
// Copies of the events of groups 2 and 7.
struct WallPlayEvents : IObserver<CEventBean>
{
    // Attaching in the constructor means events raised before the object exists are never
    // recorded.
    WallPlayEvents()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(
            this, std::list<int>{EVT_GROUP_DECODER, EVT_GROUP_WALL});
    }
    // Detaches with the same group list it attached with, so the service is not left holding this
    // object once the test scope ends.
    ~WallPlayEvents() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(
            this, std::list<int>{EVT_GROUP_DECODER, EVT_GROUP_WALL});
    }
    // Keeps its own copy of each delivered event rather than the pointer, so later reads do not
    // depend on the lifetime of the object handed to Update.
    void Update(CEventBean* event) override { copies.push_back(std::make_unique<CEventBean>(*event)); }
    // Flushes pending delivery first, so events queued by the call just made are counted, then
    // filters by type in arrival order. The returned pointers stay valid only while this object
    // and its copies live.
    std::vector<const CEventBean*> of(int type)
    {
        SvcTest::FlushEvents();
        std::vector<const CEventBean*> out;
        for (const auto& e : copies) {
            if (e->eventType == type)
                out.push_back(e.get());
        }
        return out;
    }
    std::vector<std::unique_ptr<CEventBean>> copies;
};

// The demo's DX wall D1: window 1 has four panes (0 and 1 live), window 2 plays back
// (task 103), window 3 runs sequence 1.
constexpr WALL_ID kWall = 3;
// The decoder device that liveRefused and decodeInfo take offline.
constexpr DEV_ID kAdu = 8;

// Addresses one pane of kWall; every other field keeps its default, and tests set stream or
// playKind themselves.
CVideoWallLiveParam liveParam(int wnd, int pane, CHN_ID chn)
{
    CVideoWallLiveParam p;
    p.wallId = kWall;
    p.wndId = wnd;
    p.paneIndex = pane;
    p.chnId = chn;
    return p;
}
} // namespace

// Decoding on wall windows and panes through the library, with the window event.
class TestSvcWallPlay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void liveOnPane();
    void liveRefused_data();
    void liveRefused();
    void stops();
    void bindAndClear();
    void playbackByTime();
    void windowControls();
    void sequences();
    void decodeInfo();
    void layoutLists();
    void transByWnd();
    void alarmToWall();
    void rights();

private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    // Returns a default-constructed pane when the window lookup fails or the index is not in
    // panes, so checks on a missing pane compare against default values instead of failing in the
    // lookup.
    CVideoWallSceneSubWndInfo pane(int wnd, int index)
    {
        CVideoWallSceneWndBean w;
        if (svc()->VideoWallGetSceneWnd(kWall, wnd, w) != 0)
            return {};
        const auto it = w.panes.find(index);
        return it == w.panes.end() ? CVideoWallSceneSubWndInfo() : it->second;
    }
    // The result code is ignored, so an unknown window id yields a default bean.
    CVideoWallSceneWndBean wnd(int id)
    {
        CVideoWallSceneWndBean w;
        svc()->VideoWallGetSceneWnd(kWall, id, w);
        return w;
    }
    // A second inside the first recording of the channel in the storage on a recent day.
    N_TIME_T recordedTime(CHN_ID chn, int source, N_TIME_T& dayEnd)
    {
        // Searches whole local days, from yesterday back to 29 days ago. The first day whose first
        // record begins inside that day yields that record's begin plus one second. For example, a
        // record starting at 08:00:00 gives 08:00:01. dayEnd is left at the last day searched, and
        // 0 is returned if no day qualifies.
        for (int back = 1; back < 30; ++back) {
            const QDate day = QDate::currentDate().addDays(-back);
            const N_TIME_T begin = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
            dayEnd = QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch();
            RECORD_LIST list;
            svc()->AvSearchRecord(chn, source, 18, begin, dayEnd, list);
            // The begin check drops a record that started on the previous day and runs into this
            // one.
            if (!list.empty() && list.front().beginTime >= begin)
                return list.front().beginTime + 1;
        }
        return 0;
    }
};

void TestSvcWallPlay::init()
{
    // A fresh demo store per test keeps one slot's changes out of the next.
    QVERIFY(SvcTest::ResetStore(SvcTest::Site::Demo));
    SvcTest::SetLoginStatus(1); // for the recording searches
}

void TestSvcWallPlay::liveOnPane()
{
    WallPlayEvents events;
    CVideoWallLiveParam p = liveParam(1, 2, MakeChannelId(2, 5));
    p.stream = 255;
    QCOMPARE(svc()->VideoWallRealPlay(p), 0);
    const CVideoWallSceneSubWndInfo live = pane(1, 2);
    QCOMPARE(live.playState, int(WALL_PANE_LIVE));
    QCOMPARE(live.chnId, MakeChannelId(2, 5));
    QCOMPARE(live.stream, 1); // automatic in a window of four panes
    QVERIFY(live.taskId > 0);
    // The live start raises exactly one window-changed event, marked modified, whose first item
    // names window 1 on kWall.
    const auto changed = events.of(EVT_WALL_WND_CHANGED);
    QCOMPARE(changed.size(), size_t(1));
    QCOMPARE(changed[0]->lParam2, WALL_OP_MODIFIED);
    QCOMPARE(changed[0]->items.at(0).id, 1LL);
    QCOMPARE(changed[0]->items.at(0).wallId, kWall);

    // Alarm-linked live takes state 10 and hands back the new task.
    CVideoWallLiveParam alarm = liveParam(1, 3, MakeChannelId(2, 0));
    alarm.playKind = 10;
    QCOMPARE(svc()->VideoWallStartLive(alarm), 0);
    QCOMPARE(pane(1, 3).playState, int(WALL_PANE_ALARM_LIVE));
    // VideoWallStartLive writes the new task id back into the parameter, and it matches the pane's
    // unsigned taskId.
    QCOMPARE(unsigned(alarm.taskId), pane(1, 3).taskId);
    QVERIFY(pane(1, 3).taskId != live.taskId);
}

void TestSvcWallPlay::liveRefused_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("pane");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<qlonglong>("offlineDevice");
    QTest::addColumn<int>("code");
    // Each row gives the window, pane, channel, a device to take offline (0 for none) and the
    // return code expected from the start.
    QTest::newRow("unknown window") << 9 << 0 << qlonglong(MakeChannelId(1, 0)) << 0LL << 8;
    QTest::newRow("pane outside the layout") << 1 << 4 << qlonglong(MakeChannelId(1, 0)) << 0LL << 2;
    QTest::newRow("second pane of a sequence") << 3 << 1 << qlonglong(MakeChannelId(1, 0)) << 0LL << 2;
    QTest::newRow("unknown channel") << 1 << 2 << qlonglong(MakeChannelId(1, 999)) << 0LL << 2019;
    QTest::newRow("no live right") << 1 << 2 << qlonglong(MakeChannelId(3, 29)) << 0LL << 2026;
    QTest::newRow("offline camera") << 1 << 2 << qlonglong(MakeChannelId(4, 0)) << 0LL << 2020;
    QTest::newRow("offline decoder") << 1 << 2 << qlonglong(MakeChannelId(1, 0)) << qlonglong(kAdu) << 2059;
}

void TestSvcWallPlay::liveRefused()
{
    QFETCH(int, wnd);
    QFETCH(int, pane);
    QFETCH(qlonglong, channel);
    QFETCH(qlonglong, offlineDevice);
    QFETCH(int, code);
    // Only the offline decoder row sets a device state, putting kAdu into state 1 before the call.
    if (offlineDevice)
        QVERIFY(SvcTest::SetDeviceState(offlineDevice, 1));
    // The snapshot lets the test confirm that a refused start writes no task id and leaves window
    // 1 unchanged.
    const CVideoWallSceneWndBean before = this->wnd(1);
    CVideoWallLiveParam p = liveParam(wnd, pane, channel);
    QCOMPARE(svc()->VideoWallStartLive(p), code);
    QCOMPARE(p.taskId, 0);
    QVERIFY(this->wnd(1) == before);
}

void TestSvcWallPlay::stops()
{
    // Each stop keeps the channel and clears state, task and preset.
    QCOMPARE(svc()->VideoWallStopPlay(kWall, 1, 0), 0);
    // In the demo, pane 0 of window 1 is live on channel (2, 0); after the stop it is idle with
    // task 0 but still holds that channel.
    QCOMPARE(pane(1, 0).playState, int(WALL_PANE_IDLE));
    QCOMPARE(pane(1, 0).taskId, 0u);
    QCOMPARE(pane(1, 0).chnId, MakeChannelId(2, 0));
    // An idle pane stops without complaint.
    QCOMPARE(svc()->VideoWallStopPlay(kWall, 1, 0), 0);

    // A wrong task id is refused and window 2's playback keeps running; only task 103 stops it.
    QCOMPARE(svc()->VideoWallStopPlayback(kWall, 2, 0, 999), 8);
    QCOMPARE(pane(2, 0).playState, int(WALL_PANE_PLAYBACK));
    QCOMPARE(svc()->VideoWallStopPlayback(kWall, 2, 0, 103), 0);
    QCOMPARE(pane(2, 0).playState, int(WALL_PANE_IDLE));

    // The alarm live is started only to get a task id that VideoWallStopLinkLive needs to end it.
    CVideoWallLiveParam alarm = liveParam(1, 1, MakeChannelId(2, 0));
    alarm.playKind = 10;
    QCOMPARE(svc()->VideoWallStartLive(alarm), 0);
    QCOMPARE(svc()->VideoWallStopLinkLive(kWall, 1, 1, unsigned(alarm.taskId)), 0);
    QCOMPARE(pane(1, 1).playState, int(WALL_PANE_IDLE));
}

void TestSvcWallPlay::bindAndClear()
{
    // A decoding pane keeps its channel until it stops.
    QCOMPARE(svc()->VideoWallSubWndBindChn(kWall, 1, 0, MakeChannelId(2, 0), 0, 0), 4);
    QCOMPARE(svc()->VideoWallStopPlay(kWall, 1, 0), 0);
    QCOMPARE(svc()->VideoWallSubWndBindChn(kWall, 1, 0, MakeChannelId(2, 0), 0, 0), 0);
    QCOMPARE(pane(1, 0).chnId, 0LL);
    QCOMPARE(svc()->VideoWallSubWndBindChn(kWall, 1, 2, MakeChannelId(1, 2), 1, 1), 0);
    QCOMPARE(pane(1, 2).chnId, MakeChannelId(1, 2));
    QCOMPARE(pane(1, 2).playState, int(WALL_PANE_IDLE));
}

void TestSvcWallPlay::playbackByTime()
{
    const CHN_ID chn = MakeChannelId(2, 0);
    N_TIME_T dayEnd = 0;
    // The test fails rather than skips when the channel has no device recording in the searched
    // days.
    const N_TIME_T covered = recordedTime(chn, REC_SRC_DEVICE, dayEnd);
    QVERIFY(covered > 0);
    CVideoWallPlaybackParam p;
    p.wallId = kWall;
    p.wndId = 1;
    p.paneIndex = 2;
    p.chnId = chn;
    p.beginTime = covered;
    p.endTime = dayEnd;
    p.recordSrc = REC_SRC_DEVICE;
    QCOMPARE(svc()->VideoWallPlaybackByTime(p), 0);
    QVERIFY(p.taskId > 0);
    QCOMPARE(pane(1, 2).playState, int(WALL_PANE_PLAYBACK));
    QCOMPARE(pane(1, 2).taskId, p.taskId);

    // A start no recording holds, a span backwards, a camera closed to playback.
    CVideoWallPlaybackParam gap = p;
    gap.paneIndex = 3;
    gap.beginTime = dayEnd - 1;
    RECORD_LIST last;
    // A start in the day's last second is expected to be refused only when nothing is recorded
    // there; otherwise that check is skipped.
    svc()->AvSearchRecord(chn, REC_SRC_DEVICE, 18, dayEnd - 1, dayEnd, last);
    if (last.empty())
        QCOMPARE(svc()->VideoWallPlaybackByTime(gap), 8);
    // A begin one second after the end is refused.
    gap.beginTime = dayEnd + 1;
    QCOMPARE(svc()->VideoWallPlaybackByTime(gap), 2);
    gap.beginTime = covered;
    // Channel (3, 28) has the live right but not playback, as rights shows.
    gap.chnId = MakeChannelId(3, 28);
    QCOMPARE(svc()->VideoWallPlaybackByTime(gap), 2026);
    // After all three refusals, pane 3 is still idle.
    QCOMPARE(pane(1, 3).playState, int(WALL_PANE_IDLE));
}

void TestSvcWallPlay::windowControls()
{
    WallPlayEvents events;
    // Changing window 1 to nine panes drops all its existing panes.
    QCOMPARE(svc()->VideoWallSetLayout(kWall, 1, LAYOUT_9), 0);
    QCOMPARE(wnd(1).layout, int(LAYOUT_9));
    QVERIFY(wnd(1).panes.empty());
    // Layout 21 and the unknown window 9 are both refused.
    QCOMPARE(svc()->VideoWallSetLayout(kWall, 1, 21), 2);
    QCOMPARE(svc()->VideoWallSetLayout(kWall, 9, LAYOUT_1), 8);

    QCOMPARE(svc()->VideoWallSetLocked(kWall, 1, 1), 0);
    QCOMPARE(wnd(1).locked, 1);
    // Lock value 2 is refused while 1 is taken.
    QCOMPARE(svc()->VideoWallSetLocked(kWall, 1, 2), 2);
    QCOMPARE(svc()->VideoWallMaxWnd(kWall, 2, 1), 0);
    QCOMPARE(wnd(2).fullScreen, 1);
    // With nine panes, index 8 is the last valid one and 9 is refused; maximizing a pane also sets
    // the window's fullScreen.
    QCOMPARE(svc()->VideoWallMaxSubWnd(kWall, 1, 8, 1), 0);
    QCOMPARE(svc()->VideoWallMaxSubWnd(kWall, 1, 9, 0), 2);
    QCOMPARE(wnd(1).fullScreen, 1);
    // Four events, one for each accepted call (layout, lock, maximize window, maximize pane); the
    // refused calls raise none.
    QCOMPARE(events.of(EVT_WALL_WND_CHANGED).size(), size_t(4));
}

void TestSvcWallPlay::sequences()
{
    QCOMPARE(svc()->VideoWallPauseSeqDisplay(kWall, 1, 0), 2); // none runs in window 1
    // An unknown sequence id is refused.
    QCOMPARE(svc()->VideoWallStartSeqDisplay(kWall, 1, 999, 0), 8);
    QCOMPARE(svc()->VideoWallStartSeqDisplay(kWall, 1, 1, 0), 0);
    QCOMPARE(wnd(1).seqId, 1LL);
    QCOMPARE(svc()->VideoWallPauseSeqDisplay(kWall, 1, 0), 0);
    QCOMPARE(wnd(1).seqPaused, 1);
    QCOMPARE(svc()->VideoWallResumeSeqDisplay(kWall, 1, 0), 0);
    QCOMPARE(wnd(1).seqPaused, 0);
    QCOMPARE(svc()->VideoWallStopSeqDisplay(kWall, 1, 0), 0);
    QCOMPARE(wnd(1).seqId, 0LL);
    // Resource type 2 is refused even though sequence 1 exists.
    QCOMPARE(svc()->VideoWallStartSeqDisplay(kWall, 1, 1, 2), 4); // no such resource type
}

void TestSvcWallPlay::decodeInfo()
{
    CVideoWallWndDeCodeInfo info;
    // Pane 0 of window 1 is the demo's live pane on task 101, and the expected figures are the
    // values the demo store reports for it.
    QCOMPARE(svc()->VideoWallGetWndDeCodeInfo(kWall, 1, 0, info), 0);
    QCOMPARE(info.streamStatus, 1);
    QCOMPARE(info.wndId, 1);
    QCOMPARE(info.splitId, 1);
    QCOMPARE(info.taskId, 101);
    QCOMPARE(info.frameRate, 25);
    QCOMPARE(info.packetLossRate, 0.5f);
    QVERIFY(info.resWidth > 0 && info.resHeight > 0);
    CChannelBean chn;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(2, 0), chn), 0);
    // encodeChannel carries the channel's name as GetChnInfo returns it.
    QCOMPARE(info.encodeChannel, chn.name);
    QVERIFY(!info.decodeDevice.empty());

    // An idle pane reports stream status 0 and task -1.
    QCOMPARE(svc()->VideoWallGetWndDeCodeInfo(kWall, 1, 2, info), 0);
    QCOMPARE(info.streamStatus, 0);
    QCOMPARE(info.taskId, -1);

    // More decoding panes than the decoder takes, then the decoder offline.
    CADUCapability cap;
    CVideoWallInfo wall;
    QCOMPARE(svc()->VideoWallGetWall(kWall, wall), 0);
    QCOMPARE(svc()->VideoWallGetCap(wall, cap), 0);
    // With panes limited to 2 the status becomes 5; with the decoder also offline it becomes 4.
    cap.maxPaneNum = 2;
    QVERIFY(SvcTest::SetWallCapability(kWall, cap));
    QCOMPARE(svc()->VideoWallGetWndDeCodeInfo(kWall, 1, 0, info), 0);
    QCOMPARE(info.streamStatus, 5);
    QVERIFY(SvcTest::SetDeviceState(kAdu, 1));
    QCOMPARE(svc()->VideoWallGetWndDeCodeInfo(kWall, 1, 0, info), 0);
    QCOMPARE(info.streamStatus, 4);
    // Pane 7 lies outside the window's four panes.
    QCOMPARE(svc()->VideoWallGetWndDeCodeInfo(kWall, 1, 7, info), 2);
}

void TestSvcWallPlay::layoutLists()
{
    std::list<tagVideoLayout> layouts;
    QCOMPARE(svc()->AduGetLayoutItems(kAdu, layouts), 0);
    // Decoder kAdu offers 20 layouts, LAYOUT_5 not among them, and unknown device 999 is refused.
    QCOMPARE(layouts.size(), size_t(20));
    QVERIFY(std::find(layouts.begin(), layouts.end(), LAYOUT_5) == layouts.end());
    QCOMPARE(svc()->AduGetLayoutItems(999, layouts), 8);

    CDecodeChannel output;
    // This overload fills a decode output channel, whose layoutList holds the four layouts it
    // supports.
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(31, 2), output), 0);
    QCOMPARE(output.layoutList, (std::vector<int>{LAYOUT_1, LAYOUT_4, LAYOUT_9, LAYOUT_16}));
}

void TestSvcWallPlay::transByWnd()
{
    const N_HWND handle = 4711;
    unsigned int task = 0;
    // Nothing plays on the handle yet, so the transfer is refused; after AvPlayLive it moves
    // channel (2, 3) to pane 2 as live and writes the pane's task id into task.
    QCOMPARE(svc()->AvPlayTransByWnd(handle, kWall, 1, 2, task), 2);
    QCOMPARE(svc()->AvPlayLive(MakeChannelId(2, 3), handle, 1), 0);
    QCOMPARE(svc()->AvPlayTransByWnd(handle, kWall, 1, 2, task), 0);
    QCOMPARE(pane(1, 2).chnId, MakeChannelId(2, 3));
    QCOMPARE(pane(1, 2).playState, int(WALL_PANE_LIVE));
    QCOMPARE(pane(1, 2).taskId, task);
    // Ends the local play on the handle.
    svc()->AvStopPlay(handle);
}

void TestSvcWallPlay::alarmToWall()
{
    WallPlayEvents events;
    // Packs 3 into the upper 32 bits and 2 into the lower, as a single 64-bit source id.
    const long long source = (3LL << 32) | 2;
    const CHN_ID target = MakeChannelId(3, 40);
    CAlarmLinkActCfg cfg;
    // The link action is keyed by the target channel and marked to go to the wall.
    cfg.m_mapLinkAct[target].m_llDevId = target;
    cfg.m_mapLinkAct[target].m_nToWall = 1;
    std::list<long long> ids{source};
    QCOMPARE(svc()->CopyAlarmCfg(ids, 1, std::string(), cfg), 0);

    CAlarmBean alarm;
    alarm.alarmType = 1;
    alarm.sourceId = source;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    const auto shown = events.of(EVT_WALL_ALARM_CHANNEL);
    QCOMPARE(shown.size(), size_t(1));
    // The event splits the target channel across two parameters, low 32 bits in lParam1 and high
    // bits in lParam2, recombined here.
    QCOMPARE(shown[0]->lParam1 | (shown[0]->lParam2 << 32), target);
    QVERIFY(events.of(EVT_WALL_ALARM_RESTORE).empty()); // 30 seconds are not over

    // Ends the pending alarm live at once, raising one restore event; a second call returns false
    // because nothing is pending.
    QVERIFY(SvcTest::EndWallAlarmLive());
    QCOMPARE(events.of(EVT_WALL_ALARM_RESTORE).size(), size_t(1));
    QVERIFY(!SvcTest::EndWallAlarmLive());

    // An alarm of a type without a wall target raises nothing.
    alarm.alarmType = 2;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    // The count stays at the one event from the first alarm.
    QCOMPARE(events.of(EVT_WALL_ALARM_CHANNEL).size(), size_t(1));
}

void TestSvcWallPlay::rights()
{
    CChannelBean c;
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(3, 29), c), 0);
    // Masked to the two rights: (3, 29) has playback only, (3, 28) live only, and (1, 0) both.
    // This is why liveRefused and playbackByTime expect refusals for the first two.
    QCOMPARE(c.capFlags & (CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK), int(CHN_RIGHT_PLAYBACK));
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(3, 28), c), 0);
    QCOMPARE(c.capFlags & (CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK), int(CHN_RIGHT_LIVE));
    QCOMPARE(svc()->GetChnInfo(MakeChannelId(1, 0), c), 0);
    QCOMPARE(c.capFlags & (CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK), CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK);
}

} // namespace svc_tst_svc_wall_play

// Entry point that runs the test class without a GUI.
OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_wall_play::TestSvcWallPlay)
#include "tst_svc_wall_play.moc"
