// The live pane grid: what each play request plays where, what goes to the history, and the
// default and custom view sequences that page through the groups and cycle the views.
#include "pane_fixture.h"

#include "video/screen_state_queue.h"
#include "video/custom_video_seq_display.h"
#include "video/default_video_seq_display.h"
#include "video/live_video_manager.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace video_tst_live_video_manager {

using namespace PaneFixture;

namespace {

// A device group of the given channels, below the logic root.
void SetGroup(long long id, const std::vector<long long>& channels)
{
    COrgBean group;
    group.id = id;
    group.parentId = -1;
    group.kind = ORG_LOGIC_GROUP;
    group.name = "Group " + std::to_string(id);
    group.orderNo = int(id);
    // QVERIFY returns only from this helper on failure, so the calling test records the failure
    // but keeps running with whatever groups were stored.
    QVERIFY(SvcTest::SetLogicGroup(group, channels));
}

// A site of one device with n live channels, all in one group.
std::vector<CHN_ID> GroupOfChannels(int n)
{
    // On a failed seed the list comes back empty; callers that depend on the channels check its
    // size before going on.
    std::vector<CHN_ID> ids;
    if (!SvcTest::SeedLargeSite(1, n))
        return ids;
    // Clearing the logic groups first leaves group 100 as the only group, so the sequences and
    // built-in views see exactly these n channels.
    SvcTest::ClearLogicGroups();
    for (int i = 0; i < n; ++i) {
        ids.push_back(MakeChannelId(1, i));
        // Each channel gets only the live right; a channel without it is passed over by the
        // built-in view (see builtInViewTakesLiveGroupChannels).
        SvcTest::SetChannelFlags(ids.back(), CHN_RIGHT_LIVE);
    }
    SetGroup(100, ids);
    return ids;
}

// The kind defaults to 1, the kind of the custom views here; the default sequence and built-in
// view tests pass 0. Panes are left empty for the caller to fill.
CViewBean ViewOf(COMMON_ID id, int layout, int kind = 1)
{
    CViewBean view;
    view.id = id;
    view.layout = layout;
    view.kind = kind;
    view.name = "View " + std::to_string(id);
    return view;
}

CViewRes ChannelRes(CHN_ID channel)
{
    CViewRes res;
    res.channel = channel;
    res.stream = STREAM_AUTO;
    return res;
}

// An idle pane counts as 0 whatever channel its status still holds, so comparing with CHN_ID(0)
// means the pane has stopped.
CHN_ID Playing(const VideoPlay* pane)
{
    return pane->PlayStatus().playType == PLAY_TYPE_IDLE ? 0 : pane->PlayStatus().channel;
}

// The pages a default sequence shows, as the channels' indexes on the one device.
struct PageLog : QObject
{
    // One entry per emission of the sequence's page signal, in the order emitted, each page as
    // channel indexes.
    QList<QList<int>> pages;
    explicit PageLog(DefaultVideoSeqDisplay* seq)
    {
        connect(seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this,
                [this](const CViewBean&, const std::list<CHN_ID>& channels) {
                    QList<int> page;
                    for (CHN_ID id : channels)
                        page.append(ChannelIndexOf(id));
                    pages.append(page);
                });
    }
};

} // namespace

class TestLiveVideoManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dropPlaysInThatPane();
    void panelAndHistoryTargets();
    void groupPlan_data();
    void groupPlan();
    void groupOnTheGrid();
    void emptyGroupKeepsSequence();
    void customView();
    void builtInViewTakesLiveGroupChannels();
    void alarmListKeepsWholeIds();
    void defaultPaging_data();
    void defaultPaging();
    void defaultSequenceSteps();
    void customSequenceCycles();
    void pauseNextAndResume();
    void multiSeqStatus();
    void instantPlaybackPausesSequence();
    void zeroDwellRunsAtOneSecond();

private:
    std::unique_ptr<LiveVideoManager> NewGrid(int screen = 0);
    // Every list the grid sends through record_history, in order; init empties it so each test
    // counts only its own records.
    QList<std::list<CHN_ID>> m_recorded;
};

void TestLiveVideoManager::init()
{
    FreshSite();
    SvcTest::ClearLog();
    m_recorded.clear();
}

std::unique_ptr<LiveVideoManager> TestLiveVideoManager::NewGrid(int screen)
{
    // The grid is sized and shown before Init so its panes have real windows when playback starts.
    auto grid = std::make_unique<LiveVideoManager>();
    grid->resize(800, 600);
    grid->show();
    grid->Init(screen, true, 0);
    // The lambda captures the test object; each grid lives only inside one test function, so it is
    // gone before the next init clears the list.
    connect(grid.get(), &LiveVideoManager::record_history, this,
            [this](std::list<CHN_ID>& ids) { m_recorded.append(ids); });
    return grid;
}

void TestLiveVideoManager::dropPlaysInThatPane()
{
    auto grid = NewGrid();
    // Pane 1 is selected and then maximised, so the drop below must override both the selection
    // and the maximised state.
    grid->SetSelPane(1);
    grid->OnDoubleClickPane(1);
    QVERIFY(grid->IsMaximised());
    // A drop on pane 3 arrives as that pane's own play signal: the grid leaves the maximised view
    // and plays in pane 3, not in the selected pane 1, and records the channel once.
    emit grid->Pane(3)->play_videochn(3, kCamera);
    QVERIFY(!grid->IsMaximised());
    // QTRY because playback reaches the pane asynchronously; the plain QCOMPARE after it checks
    // that nothing ever started in pane 1.
    QTRY_COMPARE(Playing(grid->Pane(3)), kCamera);
    QCOMPARE(Playing(grid->Pane(1)), CHN_ID(0));
    QCOMPARE(m_recorded, (QList<std::list<CHN_ID>>{{kCamera}}));
}

void TestLiveVideoManager::panelAndHistoryTargets()
{
    auto grid = NewGrid();
    grid->SetSelPane(2);
    grid->OnPlayStream(kCamera, 1);
    QTRY_COMPARE(Playing(grid->Pane(2)), kCamera); // the selected pane while idle
    grid->OnPlayStream(RecorderCamera(0), STREAM_AUTO);
    QTRY_COMPARE(Playing(grid->Pane(0)), RecorderCamera(0)); // then the first idle one
    // Both OnPlayStream calls are recorded, one list each.
    QCOMPARE(m_recorded.size(), 2);

    grid->OnPlayHistory(RecorderCamera(1));
    QTRY_COMPARE(Playing(grid->Pane(1)), RecorderCamera(1));
    QCOMPARE(m_recorded.size(), 2); // a replay from the history is not recorded again
}

void TestLiveVideoManager::groupPlan_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("playing");
    QTest::newRow("7 on 64") << 7 << 64 << int(LAYOUT_9) << 7;
    QTest::newRow("20 on 4") << 20 << 4 << int(LAYOUT_4) << 4;
    QTest::newRow("1 on 64") << 1 << 64 << int(LAYOUT_1) << 1;
    QTest::newRow("100 on 64") << 100 << 64 << int(LAYOUT_64) << 64;
}

void TestLiveVideoManager::groupPlan()
{
    QFETCH(int, count);
    QFETCH(int, limit);
    QFETCH(int, layout);
    QFETCH(int, playing);
    std::list<CHN_ID> channels;
    for (int i = 0; i < count; ++i)
        channels.push_back(MakeChannelId(1000 + i, 0));
    // PlanGroup is called on its own, without a grid: the plan always has exactly limit pane
    // entries, the first ones taking the channels in list order and the rest 0.
    const LiveVideoManager::GroupPlan plan = LiveVideoManager::PlanGroup(channels, limit);
    QCOMPARE(plan.layout, layout);
    QCOMPARE(int(plan.panes.size()), limit);
    auto next = channels.begin();
    for (int i = 0; i < limit; ++i)
        QCOMPARE(plan.panes[size_t(i)], i < playing ? *next++ : CHN_ID(0));
}

void TestLiveVideoManager::groupOnTheGrid()
{
    const std::vector<CHN_ID> ids = GroupOfChannels(20);
    QCOMPARE(int(ids.size()), 20);
    auto grid = NewGrid();
    // The heap list is dereferenced to hand the call an lvalue of nine channels; it is freed at
    // the end of the statement. Nine channels fill the nine panes.
    grid->OnPlayGroup(*std::make_unique<std::list<CHN_ID>>(ids.begin(), ids.begin() + 9));
    for (int i = 0; i < 9; ++i)
        QTRY_COMPARE(Playing(grid->Pane(i)), ids[size_t(i)]);

    // Seven on a 3 x 3 grid: panes 7 and 8 stop; all seven go to the history.
    std::list<CHN_ID> seven(ids.begin() + 10, ids.begin() + 17);
    grid->OnPlayGroup(seven);
    // Seven channels on the default limit plan to LAYOUT_9, the same as the "7 on 64" row, so the
    // layout does not shrink.
    QCOMPARE(grid->CurrentLayout(), int(LAYOUT_9));
    for (int i = 0; i < 7; ++i)
        QTRY_COMPARE(Playing(grid->Pane(i)), ids[size_t(10 + i)]);
    QTRY_COMPARE(Playing(grid->Pane(7)), CHN_ID(0));
    QTRY_COMPARE(Playing(grid->Pane(8)), CHN_ID(0));
    QCOMPARE(m_recorded.last(), seven);

    // The face live pages' limit of 4: layout 4, four play, all twenty recorded.
    auto face = NewGrid(9);
    face->SetMaxWndCount(4);
    std::list<CHN_ID> twenty(ids.begin(), ids.end());
    face->OnPlayGroup(twenty);
    QCOMPARE(face->CurrentLayout(), int(LAYOUT_4));
    for (int i = 0; i < 4; ++i)
        QTRY_COMPARE(Playing(face->Pane(i)), ids[size_t(i)]);
    QCOMPARE(m_recorded.last().size(), size_t(20));
}

void TestLiveVideoManager::emptyGroupKeepsSequence()
{
    auto grid = NewGrid();
    // A custom sequence with an empty id list and a five-second dwell is started so there is
    // something for the empty group to leave running.
    grid->OnPlayCustomViewSeq(*std::make_unique<QList<qint64>>(), 5);
    QVERIFY(grid->IsSeqRunning());
    // Calls are cleared here so the AvSetLayout count covers only the empty group request.
    SvcTest::ClearCalls();
    std::list<CHN_ID> none;
    // An empty group is ignored entirely: the sequence keeps running, nothing is recorded and the
    // layout is never set.
    grid->OnPlayGroup(none);
    QVERIFY(grid->IsSeqRunning());
    QVERIFY(m_recorded.isEmpty());
    QCOMPARE(SvcTest::CountCalls("AvSetLayout"), 0);
}

void TestLiveVideoManager::customView()
{
    auto grid = NewGrid();
    // All four panes are filled first so the view has to stop the panes it leaves empty.
    for (int i = 0; i < 4; ++i) {
        grid->OnPlayStream(i == 0 ? kCamera : RecorderCamera(i - 1), STREAM_AUTO);
        QTRY_COMPARE(Playing(grid->Pane(i)), i == 0 ? kCamera : RecorderCamera(i - 1));
    }
    CViewBean view = ViewOf(42, LAYOUT_4);
    view.panes[0] = ChannelRes(RecorderCamera(1));
    view.panes[1] = CViewRes(); // channel 0 of type 0 counts as empty
    // Pane 3 is never assigned and pane 1 holds a default resource; both must end up idle.
    view.panes[2] = ChannelRes(kCamera);
    SvcTest::ClearCalls();
    grid->OnPlayView(view);
    QTRY_COMPARE(Playing(grid->Pane(0)), RecorderCamera(1));
    QTRY_COMPARE(Playing(grid->Pane(2)), kCamera);
    QTRY_COMPARE(Playing(grid->Pane(1)), CHN_ID(0));
    QTRY_COMPARE(Playing(grid->Pane(3)), CHN_ID(0));
    // The screen state is queued, so it is flushed before the last SetLastScreenState call is
    // read; the expected string ends in the view's id 42.
    ScreenStateQueue::Instance().Flush();
    QCOMPARE(ArgsOf("SetLastScreenState").back(), std::string("0,3,42"));
    QVERIFY(m_recorded.size() == 4); // a view is not recorded
}

void TestLiveVideoManager::builtInViewTakesLiveGroupChannels()
{
    // Sixteen channels on device 1, with two groups of three; channel 13 alone lacks the live
    // right.
    QVERIFY(SvcTest::SeedLargeSite(1, 16));
    QVERIFY(SvcTest::ClearLogicGroups());
    const auto id = [](int i) { return MakeChannelId(1, i); };
    SetGroup(100, {id(11), id(12), id(13)});
    SetGroup(101, {id(14), id(15), id(3)});
    for (int i : {11, 12, 13, 14, 15, 3})
        QVERIFY(SvcTest::SetChannelFlags(id(i), i == 13 ? 0 : CHN_RIGHT_LIVE));
    auto grid = NewGrid();
    CViewBean builtIn = ViewOf(1, LAYOUT_4, 0);
    // A view of kind 0 takes its channels from the logic groups rather than from its panes: 11 and
    // 12 from group 100 (13 is skipped for lacking the right), then 14 and 15 from group 101, and
    // the four panes are full before channel 3 is reached.
    grid->OnPlayView(builtIn);
    QTRY_COMPARE(Playing(grid->Pane(0)), id(11));
    QTRY_COMPARE(Playing(grid->Pane(1)), id(12));
    QTRY_COMPARE(Playing(grid->Pane(2)), id(14));
    QTRY_COMPARE(Playing(grid->Pane(3)), id(15));
}

void TestLiveVideoManager::alarmListKeepsWholeIds()
{
    auto grid = NewGrid();
    grid->SetPaneLayout(LAYOUT_4);
    // The list fills panes from 0 in list order, the recorder camera keeping its full id; pane 2
    // stays idle and nothing goes to the history.
    grid->PlayChnList({RecorderCamera(2), kCamera});
    QTRY_COMPARE(Playing(grid->Pane(0)), RecorderCamera(2));
    QTRY_COMPARE(Playing(grid->Pane(1)), kCamera);
    QCOMPARE(Playing(grid->Pane(2)), CHN_ID(0));
    QVERIFY(m_recorded.isEmpty());
}

void TestLiveVideoManager::defaultPaging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("starts");
    QTest::newRow("10 on 4, forward") << 10 << 4 << 1 << QList<int>{0, 4, 8, 2, 6, 0};
    QTest::newRow("10 on 4, back") << 10 << 4 << -1 << QList<int>{0, 6, 2, 8, 4, 0};
    QTest::newRow("9 on 9") << 9 << 9 << 1 << QList<int>{0, 0};
}

void TestLiveVideoManager::defaultPaging()
{
    QFETCH(int, count);
    QFETCH(int, pageSize);
    QFETCH(int, direction);
    QFETCH(QList<int>, starts);
    // Each neighbouring pair of starts checks one MovedStart call.
    for (int i = 1; i < starts.size(); ++i)
        QCOMPARE(DefaultVideoSeqDisplay::MovedStart(starts[i - 1], pageSize, count, direction),
                 starts[i]);
    QMap<int, CHN_ID> channels;
    for (int i = 0; i < count; ++i)
        channels.insert(i, 100 + i);
    // A page starting at 8 of 10 wraps to the front: 108, 109, then 100, 101.
    if (count == 10)
        QCOMPARE(DefaultVideoSeqDisplay::PageOf(channels, 8, pageSize),
                 (std::list<CHN_ID>{108, 109, 100, 101}));
    // An empty channel map gives an empty page rather than failing.
    QCOMPARE(DefaultVideoSeqDisplay::PageOf({}, 0, 4), std::list<CHN_ID>{});
}

void TestLiveVideoManager::defaultSequenceSteps()
{
    GroupOfChannels(10);
    auto grid = NewGrid();
    DefaultVideoSeqDisplay* seq = grid->DefaultSeq();
    PageLog log(seq);
    CViewBean four = ViewOf(1, LAYOUT_4, 0);
    // Starting shows the first page at once; a dwell of 5 seconds becomes a 5000 ms timer.
    grid->OnPlayDefaultViewSeq(four, 5);
    QVERIFY(SvcTest::HasLogLine(2, "Start  default seq display "));
    QVERIFY(seq->IsTimerActive());
    QCOMPARE(seq->TimerInterval(), 5000);
    // The timeouts are called directly instead of waiting: two steps give pages 4 to 7, then 8, 9,
    // 0, 1, so pane 3 ends on channel index 1.
    seq->OnTimeout();
    seq->OnTimeout();
    QCOMPARE(log.pages, (QList<QList<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 0, 1}}));
    QTRY_COMPARE(Playing(grid->Pane(3)), MakeChannelId(1, 1));
    QCOMPARE(grid->CurrentLayout(), int(LAYOUT_4));

    log.pages.clear();
    // Stopping and starting again goes back to start 0, so one step back lands on 6 to 9, as in
    // the backward paging row.
    grid->DefaultSeq()->Stop();
    grid->OnPlayDefaultViewSeq(four, 5);
    grid->SeqPrev();
    QCOMPARE(log.pages.last(), (QList<int>{6, 7, 8, 9}));

    // A page shows them all: neither Next nor the timer steps.
    GroupOfChannels(4);
    auto small = NewGrid();
    PageLog smallLog(small->DefaultSeq());
    small->OnPlayDefaultViewSeq(four, 5);
    small->SeqNext();
    small->DefaultSeq()->OnTimeout();
    QCOMPARE(smallLog.pages.size(), 1);

    // Any play request of the grid stops it.
    grid->OnPlayHistory(MakeChannelId(1, 0));
    QVERIFY(!grid->IsSeqRunning());
    QVERIFY(!seq->IsTimerActive());
    QVERIFY(SvcTest::HasLogLine(2, "Stop default seq display"));
}

void TestLiveVideoManager::customSequenceCycles()
{
    // The fixture's one custom view (6) and two more, with views of other kinds left out.
    CViewBean second = ViewOf(7, LAYOUT_1);
    second.panes[0] = ChannelRes(RecorderCamera(1));
    CViewBean third = ViewOf(8, LAYOUT_1);
    third.panes[0] = ChannelRes(kCamera);
    // Views 7 and 8 are single-pane views joining the fixture's view 6 in the cycle.
    QVERIFY(SvcTest::SetView(second));
    QVERIFY(SvcTest::SetView(third));
    auto grid = NewGrid();
    QList<COMMON_ID> shown;
    connect(grid.get(), &LiveVideoManager::setCurPlayView, this,
            [&shown](const CViewBean& v) { shown.append(v.id); });
    // An empty id list with dwell 5 cycles all custom views: 6 is shown at start and three
    // timeouts give 7, 8, then 6 again.
    grid->OnPlayCustomViewSeq(*std::make_unique<QList<qint64>>(), 5);
    QVERIFY(SvcTest::HasLogLine(2, "Start  custom seq display "));
    grid->CustomSeq()->OnTimeout();
    grid->CustomSeq()->OnTimeout();
    grid->CustomSeq()->OnTimeout();
    QCOMPARE(shown, (QList<COMMON_ID>{6, 7, 8, 6}));
    // The layout is view 6's; the single-pane views 7 and 8 are not showing at this point.
    QCOMPARE(grid->CurrentLayout(), int(LAYOUT_4));
    // Stepping back from 6 goes to 8, whose only pane plays the PTZ camera.
    grid->SeqPrev();
    QCOMPARE(shown.last(), COMMON_ID(8));
    QTRY_COMPARE(Playing(grid->Pane(0)), kCamera);
    QVERIFY(grid->IsSeqRunning()); // its own steps do not stop it

    // At view 8 (index 2), a deleted view 7 leaves 6 and 8 in the cycle.
    QVERIFY(SvcTest::RemoveView(7));
    grid->SeqNext();
    grid->SeqNext();
    grid->SeqNext();
    QCOMPARE(shown.mid(5), (QList<COMMON_ID>{8, 6, 8}));
}

void TestLiveVideoManager::pauseNextAndResume()
{
    GroupOfChannels(10);
    auto grid = NewGrid();
    PageLog log(grid->DefaultSeq());
    CViewBean four = ViewOf(1, LAYOUT_4, 0);
    // A dwell of 7 seconds, so the resumed timer can be told apart from the five-second default
    // used elsewhere.
    grid->OnPlayDefaultViewSeq(four, 7);
    grid->SeqPauseResume();
    QVERIFY(grid->IsSeqPaused());
    QVERIFY(!grid->DefaultSeq()->IsTimerActive());
    // Next still steps the page while paused, but must not restart the timer.
    grid->SeqNext();
    QCOMPARE(log.pages.last(), (QList<int>{4, 5, 6, 7}));
    QVERIFY(!grid->DefaultSeq()->IsTimerActive());
    // Resuming restarts the timer at the dwell given at start, 7000 ms.
    grid->SeqPauseResume();
    QVERIFY(!grid->IsSeqPaused());
    QVERIFY(grid->DefaultSeq()->IsTimerActive());
    QCOMPARE(grid->DefaultSeq()->TimerInterval(), 7000);
}

void TestLiveVideoManager::multiSeqStatus()
{
    auto grid = NewGrid();
    bool running = false;
    bool paused = false;
    // With no sequence started, running comes back false.
    grid->GetMultiSeqStatus(running, paused);
    QVERIFY(!running);
    grid->OnPlayCustomViewSeq(*std::make_unique<QList<qint64>>(), 5);
    // Running and paused together pause the running custom sequence.
    grid->SetMultiSeqStatus(true, true);
    grid->GetMultiSeqStatus(running, paused);
    QVERIFY(running);
    QVERIFY(paused);
    grid->SetMultiSeqStatus(true, false); // asking to resume changes nothing
    QVERIFY(grid->IsSeqPaused());
    // Not running stops the sequence altogether.
    grid->SetMultiSeqStatus(false, false);
    QVERIFY(!grid->IsSeqRunning());
}

void TestLiveVideoManager::instantPlaybackPausesSequence()
{
    // Instant playback needs a logged-in site, as in the pane action tests.
    SvcTest::SetLoginStatus(1);
    // One custom view of the PTZ camera, which has recent recordings.
    QVERIFY(SvcTest::RemoveView(6));
    CViewBean only = ViewOf(8, LAYOUT_1);
    only.panes[0] = ChannelRes(kCamera);
    QVERIFY(SvcTest::SetView(only));
    auto grid = NewGrid();
    // The only custom view is 8, so the sequence puts the PTZ camera live in pane 0.
    grid->OnPlayCustomViewSeq(*std::make_unique<QList<qint64>>(), 5);
    VideoPlay* pane = grid->Pane(0);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    QVERIFY(grid->IsSeqRunning());
    QVERIFY(!grid->IsSeqPaused());

    // Instant playback from a sequence pane pauses the sequence rather than stopping it.
    pane->OnClickPlayback();
    QVERIFY(grid->IsSeqRunning());
    QVERIFY(grid->IsSeqPaused());
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_INSTANT));

    // Returning to live does not resume the sequence; it stays paused until asked.
    pane->OnStopClicked();
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
    QVERIFY(grid->IsSeqRunning());
    QVERIFY(grid->IsSeqPaused());
}

void TestLiveVideoManager::zeroDwellRunsAtOneSecond()
{
    GroupOfChannels(10);
    auto grid = NewGrid();
    CViewBean four = ViewOf(1, LAYOUT_4, 0);
    // A dwell of 0 runs at the one-second minimum for both the default and the custom sequence.
    grid->OnPlayDefaultViewSeq(four, 0);
    QCOMPARE(grid->DefaultSeq()->TimerInterval(), 1000);
    grid->OnPlayCustomViewSeq(*std::make_unique<QList<qint64>>(), 0);
    QCOMPARE(grid->CustomSeq()->TimerInterval(), 1000);
}

} // namespace video_tst_live_video_manager

OMNILO_TEST_MAIN(video_tst_live_video_manager::TestLiveVideoManager)
#include "tst_live_video_manager.moc"
