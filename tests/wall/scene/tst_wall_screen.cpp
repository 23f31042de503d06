/*
 * Drives WallScreen, the window widget of the wall canvas, through a canvas fixture and the test
 * service layer. The slots check which panes show, which service calls go out and what the alarm
 * settings file holds. init gives each slot a fresh demo site, a login, an emptied alarm file and
 * a new canvas, and cleanup drops the canvas and any armed faults. m_canvas->stored(n) builds
 * window n from the stored scene, while window(bean, …) builds one from a hand-filled bean. The
 * alarm slots follow the order the widget needs: mark the window with setAlarmScreen, take it over
 * with showAlarmLive, then restore or cancel it, reading the file back with Load after each step.
 */
#include "../wall_screen_fixture.h"

#include "../../tree/panel_probe.h"
#include "test_main.h"

#include <QSignalSpy>

namespace wall_tst_wall_screen {

// A wall window: its panes per layout, moving, layouts offered, the recording mode, and the
// alarm takeover that survives a restart.
class TestWallScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout16HasSeventeenPanes();
    void unknownLayoutShowsPaneZeroAlone();
    void sequenceShowsOnePane();
    void fullScreenShowsSelectedPaneAlone();
    void smallMovesEmitNothing();
    void splitModeOneEmptiesLayoutsOfWideWindows();
    void ownLayoutsOfTheCapability();
    void unknownOutputKeepsTheListQuietly();
    void recordingModeCallsNothing();
    void layoutChangeReadsTheNewPanes();
    void designationSavesWallAndWindow();
    void takeoverSavesOnceAndRestoresPanes();
    void restoreStartsTheSequenceAgain();
    void restoreOnlyOnTheNamedWindow();
    void failedRestoreChangesNothing();
    void restartShowsTheAlarm();
    void cancelResetsTheFile();

private:
    // Replaced in init and dropped in cleanup, so each slot works on its own canvas.
    std::unique_ptr<WallCanvasStandIn> m_canvas;
    // The alarm file is one process-wide instance. init resets it, and the slots re-read it with
    // Load to see what was written.
    CAlarmDXWallIni* ini() { return CAlarmDXWallIni::GetInstance(); }
};

void TestWallScreen::init()
{
    // The site and login come first so that the canvas is built against them.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(TestSupport::LogIn(), 0);
    ini()->Reset();
    m_canvas = std::make_unique<WallCanvasStandIn>();
}

void TestWallScreen::cleanup()
{
    m_canvas.reset();
    // A fault armed with FailNext but not consumed would otherwise hit the next slot.
    SvcTest::ClearFaults();
}

void TestWallScreen::layout16HasSeventeenPanes()
{
    CVideoWallSceneWndBean wnd;
    wnd.wndId = 7;
    wnd.layout = LAYOUT_17;
    wnd.area = QRect(QPoint(0, 0), QPoint(10080, 10080));
    WallScreen* w = m_canvas->window(wnd, 2);
    // Every pane of this layout is shown, and the last one carries pane index 16.
    QCOMPARE(w->panes().size(), 17);
    QCOMPARE(w->shownPanes().size(), 17);
    QCOMPARE(WallGridPosition(w, w->panes()[6]), (QVector<int>{1, 1, 3, 3}));
    QCOMPARE(w->panes()[16]->subWndInfo().paneIndex, 16);
}

void TestWallScreen::unknownLayoutShowsPaneZeroAlone()
{
    // The log is cleared first so that the warning found below can only come from building this
    // window.
    SvcTest::ClearLog();
    CVideoWallSceneWndBean wnd;
    wnd.wndId = 7;
    wnd.layout = LAYOUT_5;
    WallScreen* w = m_canvas->window(wnd, 2);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid layout [5]"));
    // An unknown layout falls back to pane 0 alone at the first grid cell, while the other panes
    // exist but are not shown.
    QCOMPARE(w->shownPanes(), QList<WallPane*>{w->panes().first()});
    QCOMPARE(WallGridPosition(w, w->panes().first()), (QVector<int>{0, 0, 1, 1}));
    QVERIFY(w->panes().size() > 1);
}

void TestWallScreen::sequenceShowsOnePane()
{
    // Stored window 3 runs a sequence, which limits it to one pane.
    WallScreen* w = m_canvas->stored(3);
    QVERIFY(w->runsSequence());
    QCOMPARE(w->shownPanes().size(), 1);
    // Stopping the sequence reads the record again; the layout's panes come back.
    w->setLayout(LAYOUT_4);
    // While the sequence runs, a layout change still shows only one pane.
    QCOMPARE(w->shownPanes().size(), 1);
    w->OnStopPatrol();
    QVERIFY(!w->runsSequence());
    QCOMPARE(w->shownPanes().size(), 4);
}

void TestWallScreen::fullScreenShowsSelectedPaneAlone()
{
    WallScreen* w = m_canvas->stored(1);
    w->onPaneSelected(w->panes()[3], false);
    // Full screen applies to the selected pane once the panes are rebuilt, and it moves that pane
    // to the first grid cell.
    w->switchFullScreen();
    w->rebuildPanes();
    QCOMPARE(w->shownPanes(), QList<WallPane*>{w->panes()[3]});
    QCOMPARE(WallGridPosition(w, w->panes()[3]), (QVector<int>{0, 0, 1, 1}));
}

void TestWallScreen::smallMovesEmitNothing()
{
    WallScreen* w = m_canvas->stored(1);
    QList<QRect> moved;
    connect(w, &WallScreen::screen_moved, this,
            [&moved](CVideoWallSceneWndInfo& wnd) { moved << wnd.area; });
    const QRect before = w->wndInfo().area;
    QRect by99 = before.translated(99, 99);
    // A move of 99 units on both axes is ignored: no signal is sent and the stored area is
    // unchanged.
    w->OnScreenMoved(by99);
    QVERIFY(moved.isEmpty());
    QCOMPARE(w->wndInfo().area, before);
    QRect by100 = before.translated(100, 0);
    // 100 units on one axis is enough for the move to be reported and stored.
    w->OnScreenMoved(by100);
    QCOMPARE(moved, QList<QRect>{by100});
    QCOMPARE(w->wndInfo().area, by100);
}

void TestWallScreen::splitModeOneEmptiesLayoutsOfWideWindows()
{
    // With splitMode 1, this window wider than one screen gets an empty list while getLayoutList
    // still returns true. The LAYOUT_4 put in beforehand shows that the list is replaced, not
    // appended to.
    m_canvas->m_cap.splitMode = 1;
    CVideoWallSceneWndBean wnd;
    wnd.wndId = 1;
    wnd.area = QRect(QPoint(0, 0), QPoint(20160, 10080));
    WallScreen* w = m_canvas->window(wnd);
    std::list<tagVideoLayout> layouts{LAYOUT_4};
    QVERIFY(w->getLayoutList(layouts));
    QVERIFY(layouts.empty());
    // A window of one screen gets the decoder's list.
    WallScreen* one = m_canvas->stored(1);
    QVERIFY(one->getLayoutList(layouts));
    QCOMPARE(layouts.size(), size_t(20));
}

// A capability whose layout source is 0 offers its own list, on any wall, without asking.
void TestWallScreen::ownLayoutsOfTheCapability()
{
    m_canvas->m_cap.splitMode = 2;
    m_canvas->m_cap.layoutSource = 0;
    m_canvas->m_cap.layouts = {LAYOUT_1, LAYOUT_6};
    WallScreen* w = m_canvas->stored(1);
    // Calls are cleared after the window is built, so only the calls made by getLayoutList are
    // counted.
    SvcTest::ClearCalls();
    std::list<tagVideoLayout> layouts{LAYOUT_4};
    QVERIFY(w->getLayoutList(layouts));
    QVERIFY(layouts == (std::list<tagVideoLayout>{LAYOUT_1, LAYOUT_6}));
    QCOMPARE(SvcTest::CountCalls("AduGetLayoutItems"), 0);
    QCOMPARE(SvcTest::CountCalls("GetChnInfo"), 0);
}

// A DC or card wall window with output 0: selecting it asks for its layouts each time; the
// failed lookup is logged, leaves the list as it was and shows no message.
void TestWallScreen::unknownOutputKeepsTheListQuietly()
{
    m_canvas->m_cap.splitMode = 2;
    for (int kind : {int(WALL_KIND_DC), int(WALL_KIND_DECARD)}) {
        CVideoWallSceneWndBean wnd;
        wnd.wndId = 7;
        wnd.output = 0;
        wnd.area = QRect(0, 0, 100, 100);
        // Built directly instead of through the fixture so that the wall kind can vary per loop.
        auto* w = new WallScreen(m_canvas->m_geometry.maxXPos(), m_canvas->m_geometry.maxYPos(),
                                 kFixtureWall, wnd, &m_canvas->m_cap, kind, 1,
                                 m_canvas->m_canvas.get());
        MessageProbe messages;
        SvcTest::ClearLog();
        std::list<tagVideoLayout> layouts{LAYOUT_4};
        // Called twice to show that each selection asks again and fails again.
        QVERIFY(!w->getLayoutList(layouts));
        QVERIFY(!w->getLayoutList(layouts));
        QVERIFY(layouts.size() == 1 && layouts.front() == LAYOUT_4);
        // No message may be shown to the user, on either attempt.
        QCOMPARE(messages.Take(), QStringList());
        QVERIFY(SvcTest::HasLogLine(4, "no decoding output 0 for window 7"));
    }
}

void TestWallScreen::recordingModeCallsNothing()
{
    CVideoWallSceneWndBean wnd;
    wnd.wndId = -1;
    wnd.layout = LAYOUT_4;
    wnd.fullScreen = 1;
    // A window id of −1 puts the window in recording mode, where lock and layout change on the
    // window only.
    WallScreen* w = m_canvas->window(wnd, 2);
    SvcTest::ClearCalls();
    w->switchLock();
    QCOMPARE(w->wndInfo().locked, 1);
    w->setLayout(LAYOUT_9);
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_9));
    // Changing the layout also clears full screen.
    QCOMPARE(w->wndInfo().fullScreen, 0);
    QCOMPARE(w->panes().size(), 9);
    // No recorded call may start with VideoWall; rfind at position 0 tests that prefix.
    for (const SvcTest::Call& call : SvcTest::Calls())
        QVERIFY2(call.op.rfind("VideoWall", 0) != 0, call.op.c_str());
}

void TestWallScreen::layoutChangeReadsTheNewPanes()
{
    WallScreen* w = m_canvas->stored(1);
    // The first layout request fails and the window keeps layout 4; the retry succeeds.
    SvcTest::FailNext("VideoWallSetLayout", 2059);
    w->setLayout(LAYOUT_9);
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_4));
    w->setLayout(LAYOUT_9);
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_9));
    // After success the panes are rebuilt from the new layout, with pane 0 idle.
    QCOMPARE(w->panes().size(), 9);
    QCOMPARE(w->panes()[0]->subWndInfo().playState, int(WALL_PANE_IDLE));
}

void TestWallScreen::designationSavesWallAndWindow()
{
    WallScreen* w = m_canvas->stored(2);
    // Stored window 2 starts without the alarm mark.
    QVERIFY(!w->alarmMark()->isVisibleTo(w));
    w->setAlarmScreen(true);
    QVERIFY(w->isAlarmScreen());
    QVERIFY(w->alarmMark()->isVisibleTo(w));
    // The in-memory copy is blanked before Load, so the wall and window ids below can only come
    // from the file.
    ini()->m_wndInfo = CXWWndIniInfo();
    ini()->Load(CAlarmDXWallIni::PartAll);
    QCOMPARE(ini()->m_wndInfo.wallId, kFixtureWall);
    QCOMPARE(ini()->m_wndInfo.wndId, 2LL);
}

void TestWallScreen::takeoverSavesOnceAndRestoresPanes()
{
    WallScreen* w = m_canvas->stored(1);
    w->setAlarmScreen(true);
    const CHN_ID alarmChannel = MakeChannelId(2, 7);
    w->showAlarmLive(alarmChannel);
    QVERIFY(w->isAlarmLive());
    // The takeover switches the window to one pane playing the alarm channel.
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_1));
    QCOMPARE(w->panes().first()->subWndInfo().playState, int(WALL_PANE_ALARM_LIVE));
    QCOMPARE(w->panes().first()->subWndInfo().chnId, alarmChannel);
    ini()->Load(CAlarmDXWallIni::PartAll);
    QVERIFY(ini()->m_bAlarming);
    // The file keeps the layout and pane 0 channel from before the takeover, ready for the
    // restore.
    QCOMPARE(ini()->m_wndInfo.paneLayout, int(LAYOUT_4));
    QCOMPARE(ini()->m_paneMap.at(0).chnId, MakeChannelId(2, 0));

    // A second alarm plays on pane 0 and keeps the state from before the first.
    w->showAlarmLive(MakeChannelId(2, 8));
    QCOMPARE(w->panes().first()->subWndInfo().chnId, MakeChannelId(2, 8));
    ini()->Load(CAlarmDXWallIni::PartAll);
    QCOMPARE(ini()->m_wndInfo.paneLayout, int(LAYOUT_4));

    // The end of the alarm gives back the panes, live again.
    CEventBean end;
    end.eventType = EVT_WALL_ALARM_RESTORE;
    // The restore arrives as an event through the queue, so QTRY waits until the window has
    // handled it.
    SvcTest::InjectEvent(EVT_GROUP_WALL, end);
    SvcTest::FlushEvents();
    QTRY_VERIFY(!w->isAlarmLive());
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_4));
    QCOMPARE(w->panes().size(), 4);
    QTRY_COMPARE(w->panes()[0]->subWndInfo().playState, int(WALL_PANE_LIVE));
    QTRY_COMPARE(w->panes()[1]->subWndInfo().playState, int(WALL_PANE_LIVE));
    QCOMPARE(w->panes()[0]->subWndInfo().chnId, MakeChannelId(2, 0));
    QCOMPARE(w->panes()[2]->subWndInfo().playState, int(WALL_PANE_IDLE));
    // Only the alarm part of the file is read here.
    ini()->Load(CAlarmDXWallIni::PartAlarm);
    QVERIFY(!ini()->m_bAlarming);
}

void TestWallScreen::restoreStartsTheSequenceAgain()
{
    WallScreen* w = m_canvas->stored(3);
    w->setAlarmScreen(true);
    // The takeover stops window 3's sequence; the restore starts it again and the stored scene
    // keeps sequence id 1.
    w->showAlarmLive(MakeChannelId(2, 7));
    QVERIFY(!w->runsSequence());
    w->restoreAlarmPanes();
    QVERIFY(w->runsSequence());
    CVideoWallSceneWndBean stored;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(kFixtureWall, 3, stored);
    QCOMPARE(stored.seqId, 1LL);
    QVERIFY(!w->isAlarmLive());
}

void TestWallScreen::restoreOnlyOnTheNamedWindow()
{
    WallScreen* named = m_canvas->stored(1);
    WallScreen* other = m_canvas->stored(2);
    named->setAlarmScreen(true);
    named->showAlarmLive(MakeChannelId(2, 7));
    SvcTest::ClearCalls();
    // Restoring a window other than the alarm window sends no layout request. The alarm window
    // stays taken over, and window 2 keeps its playback pane.
    other->restoreAlarmPanes();
    QCOMPARE(WallCalls("VideoWallSetLayout"), 0);
    QVERIFY(named->isAlarmLive());
    QCOMPARE(other->panes().first()->subWndInfo().playState, int(WALL_PANE_PLAYBACK));
}

void TestWallScreen::failedRestoreChangesNothing()
{
    WallScreen* w = m_canvas->stored(1);
    w->setAlarmScreen(true);
    w->showAlarmLive(MakeChannelId(2, 7));
    // A failed layout request during the restore keeps the takeover: one pane, mode 1 and the
    // alarm flag in the file.
    SvcTest::FailNext("VideoWallSetLayout", 2059);
    w->restoreAlarmPanes();
    QVERIFY(w->isAlarmLive());
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_1));
    QCOMPARE(w->mode(), 1);
    ini()->Load(CAlarmDXWallIni::PartAlarm);
    QVERIFY(ini()->m_bAlarming);
    // Asked again, it succeeds.
    w->restoreAlarmPanes();
    QVERIFY(!w->isAlarmLive());
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_4));
}

void TestWallScreen::restartShowsTheAlarm()
{
    WallScreen* w = m_canvas->stored(1);
    w->setAlarmScreen(true);
    w->showAlarmLive(MakeChannelId(2, 7));
    // Deleting the window leaves the file as the only record of the takeover.
    delete w;
    // A new client reads the file: the mark, alarm live and pane 0 linked to the alarm.
    WallScreen* again = m_canvas->stored(1);
    QVERIFY(again->isAlarmScreen());
    QVERIFY(again->alarmMark()->isVisibleTo(again));
    QVERIFY(again->isAlarmLive());
    QCOMPARE(again->panes().first()->subWndInfo().playState, int(WALL_PANE_ALARM_LIVE));
    // ... so that the previous video can be asked for.
    again->restoreAlarmPanes();
    QCOMPARE(again->wndInfo().layout, int(LAYOUT_4));
    QVERIFY(!again->isAlarmLive());
}

void TestWallScreen::cancelResetsTheFile()
{
    WallScreen* w = m_canvas->stored(1);
    w->setAlarmScreen(true);
    w->showAlarmLive(MakeChannelId(2, 7));
    // Cancelling removes the mark, gives back layout 4 and empties the file, leaving wall id −1
    // and no alarm.
    w->cancelAlarmWnd();
    QVERIFY(!w->isAlarmScreen());
    QVERIFY(!w->isAlarmLive());
    QVERIFY(!w->alarmMark()->isVisibleTo(w));
    QCOMPARE(w->wndInfo().layout, int(LAYOUT_4));
    ini()->Load(CAlarmDXWallIni::PartAll);
    QCOMPARE(ini()->m_wndInfo.wallId, -1LL);
    QVERIFY(!ini()->m_bAlarming);
}

} // namespace wall_tst_wall_screen

OMNILO_TEST_MAIN(wall_tst_wall_screen::TestWallScreen)
#include "tst_wall_screen.moc"
