// A channel sequence in one pane, and the 30-second tick that replays a live channel the
// library could not play.
#include "pane_fixture.h"

#include "video/video_seq_display.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace video_tst_video_seq_display {

using namespace PaneFixture;

namespace {

constexpr COMMON_ID kSequence = 5;

void SetSequence(int dwell, std::vector<CHN_ID> channels, COMMON_ID id = kSequence)
{
    CPatrolBean sequence;
    sequence.id = id;
    sequence.interval = dwell;
    sequence.name = "Gate round";
    for (CHN_ID channel : channels) {
        CPatrolRes element;
        element.channel = channel;
        element.stream = STREAM_SUB;
        sequence.resList.push_back(element);
    }
    QVERIFY(SvcTest::SetPatrol(sequence));
}

} // namespace

class TestVideoSeqDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void threeChannelsInTurn();
    void prevAndNextWrap();
    void nextWhilePausedStaysPaused();
    void stopReturnsToTheRetryTick();
    void aSequenceWithoutChannelsDoesNotStart();
    void aDwellOfZeroIsOneSecond();
    void theHostedTimerTicks();
    void theTimerRunsOnAfterThePageClosed();
    void failedLivePlayIsRetried_data();
    void failedLivePlayIsRetried();

private:
    // Channels played since the last call.
    QList<CHN_ID> Played();

    std::unique_ptr<VideoPlay> m_pane;
    std::unique_ptr<QSignalSpy> m_plays;
    std::unique_ptr<QSignalSpy> m_timer;
    VideoSeqDisplay* m_seq = nullptr;
};

void TestVideoSeqDisplay::init()
{
    FreshSite();
    m_pane = std::make_unique<VideoPlay>(true, 0, 0, nullptr, 3);
    m_seq = m_pane->GetSeqDisplay();
    m_plays = std::make_unique<QSignalSpy>(m_pane.get(), &VideoPlay::play_live);
    m_timer = std::make_unique<QSignalSpy>(m_seq, &VideoSeqDisplay::start_timer);
    SetSequence(10, {kCamera, RecorderCamera(1), RecorderCamera(2)});
}

void TestVideoSeqDisplay::cleanup()
{
    m_plays.reset();
    m_timer.reset();
    m_pane.reset();
}

QList<CHN_ID> TestVideoSeqDisplay::Played()
{
    QList<CHN_ID> channels;
    for (const QList<QVariant>& args : qAsConst(*m_plays))
        channels.append(args.at(1).value<CHN_ID>());
    m_plays->clear();
    return channels;
}

void TestVideoSeqDisplay::threeChannelsInTurn()
{
    m_pane->StartSeqDisplay(kSequence);
    QVERIFY(m_seq->IsRunning());
    QCOMPARE(Played(), QList<CHN_ID>{kCamera}); // at 0 s
    QCOMPARE(m_timer->last().at(0).toInt(), 10000);
    QCOMPARE(m_plays->size(), 0);
    for (int tick = 0; tick < 3; ++tick) // at 10, 20 and 30 s
        m_seq->OnTimeout();
    QCOMPARE(Played(), (QList<CHN_ID>{RecorderCamera(1), RecorderCamera(2), kCamera}));
    QCOMPARE(m_timer->size(), 1); // the ticks keep the interval
    QVERIFY(SvcTest::HasLogLine(2,
                                QStringLiteral("Start wnd [%1] seq display [Gate round][5]")
                                    .arg(m_pane->GetPlayHwnd(), 0, 16)
                                    .toStdString()));
}

void TestVideoSeqDisplay::prevAndNextWrap()
{
    m_pane->StartSeqDisplay(kSequence);
    Played();
    m_seq->Prev();
    QCOMPARE(Played(), QList<CHN_ID>{RecorderCamera(2)});
    QCOMPARE(m_seq->Index(), 2);
    m_seq->Next();
    QCOMPARE(Played(), QList<CHN_ID>{kCamera});
    // Each move gives the new channel a full dwell.
    QCOMPARE(m_timer->size(), 3);
    QCOMPARE(m_timer->last().at(0).toInt(), 10000);
}

void TestVideoSeqDisplay::nextWhilePausedStaysPaused()
{
    QSignalSpy stopped(m_seq, &VideoSeqDisplay::stop_timer);
    m_pane->StartSeqDisplay(kSequence);
    Played();
    m_timer->clear();
    m_seq->PauseResume();
    QCOMPARE(stopped.size(), 1);
    m_seq->Next();
    QCOMPARE(Played(), QList<CHN_ID>{RecorderCamera(1)});
    QVERIFY(m_seq->IsPaused());
    QCOMPARE(m_timer->size(), 0);
    m_seq->OnTimeout(); // a tick queued before the pause
    QCOMPARE(Played(), QList<CHN_ID>{});
    m_seq->PauseResume();
    QVERIFY(!m_seq->IsPaused());
    QCOMPARE(m_timer->size(), 1);
    QCOMPARE(m_timer->last().at(0).toInt(), 10000);
}

void TestVideoSeqDisplay::stopReturnsToTheRetryTick()
{
    SetSequence(25, {kCamera});
    m_pane->StartSeqDisplay(kSequence);
    QCOMPARE(m_timer->last().at(0).toInt(), 25000);
    m_pane->StopPlay();
    QVERIFY(!m_seq->IsRunning());
    QCOMPARE(m_seq->SequenceId(), COMMON_ID(-1));
    QCOMPARE(m_timer->last().at(0).toInt(), VideoSeqDisplay::kRetryMs);

    // Without a sequence the buttons only log.
    SvcTest::ClearLog();
    Played();
    m_seq->Prev();
    m_seq->Next();
    m_seq->PauseResume();
    QCOMPARE(Played(), QList<CHN_ID>{});
    QVERIFY(SvcTest::HasLogLine(3, "Invalid res [-1]"));
}

void TestVideoSeqDisplay::aSequenceWithoutChannelsDoesNotStart()
{
    m_pane->PlayLive(kCamera, STREAM_AUTO);
    SetSequence(10, {}, 6);
    Played();
    SvcTest::ClearLog();
    m_pane->StartSeqDisplay(6);
    m_pane->StartSeqDisplay(99); // unknown
    QVERIFY(!m_seq->IsRunning());
    QCOMPARE(Played(), QList<CHN_ID>{});
    QCOMPARE(m_timer->last().at(0).toInt(), VideoSeqDisplay::kRetryMs);
    QVERIFY(SvcTest::HasLogLine(2,
                                QStringLiteral("Stop wnd [%1] seq display [][-1]")
                                    .arg(m_pane->GetPlayHwnd(), 0, 16)
                                    .toStdString()));
    // The pane goes on playing what it played.
    QTRY_COMPARE(m_pane->GetPlayStatus()->channel, kCamera);
}

void TestVideoSeqDisplay::aDwellOfZeroIsOneSecond()
{
    SetSequence(0, {kCamera, RecorderCamera(1)});
    m_pane->StartSeqDisplay(kSequence);
    QCOMPARE(m_timer->last().at(0).toInt(), 1000);
    QCOMPARE(VideoSeqDisplay::DwellMs(-3), 1000);
}

void TestVideoSeqDisplay::theHostedTimerTicks()
{
    // The timer runs on the pane's worker thread and ticks on the UI thread.
    SetSequence(1, {kCamera, RecorderCamera(1)});
    m_pane->StartSeqDisplay(kSequence);
    QTRY_VERIFY_WITH_TIMEOUT(m_plays->size() >= 2, 5000);
    QCOMPARE(m_plays->at(1).at(1).value<CHN_ID>(), RecorderCamera(1));
}

// A page that closes ends its panes' worker threads, whose loops stop the timer; the next
// call to the worker starts the thread again, and the timer runs on as it ran: the dwell
// here, the 30-second retry of a failed live play alike.
void TestVideoSeqDisplay::theTimerRunsOnAfterThePageClosed()
{
    SetSequence(1, {kCamera, RecorderCamera(1)});
    m_pane->StartSeqDisplay(kSequence);
    QTRY_VERIFY(m_pane->WorkerStarted());
    m_pane->EndWorker();
    QVERIFY(!m_pane->WorkerStarted());
    Played();
    m_pane->ChangeStream(STREAM_SUB); // a call to the worker that touches no timer
    QTRY_VERIFY(m_pane->WorkerStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_plays->size() >= 1, 5000);
}

void TestVideoSeqDisplay::failedLivePlayIsRetried_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("retried"); // the stream asked for again, -1 for no retry
    QTest::newRow("automatic") << true << int(STREAM_AUTO) << int(STREAM_AUTO);
    QTest::newRow("sub") << true << int(STREAM_SUB) << int(STREAM_SUB);
    QTest::newRow("playback pane") << false << int(STREAM_AUTO) << -1;
}

void TestVideoSeqDisplay::failedLivePlayIsRetried()
{
    QFETCH(bool, live);
    QFETCH(int, stream);
    QFETCH(int, retried);
    VideoPlay pane(live, 0, live ? 0 : 1, nullptr, 3);
    QSignalSpy plays(&pane, &VideoPlay::play_live);
    pane.PlayLive(OfflineCamera(), stream);
    QTRY_COMPARE(pane.GetPlayStatus()->playType, int(PLAY_TYPE_RETRY));
    plays.clear();
    pane.GetSeqDisplay()->OnTimeout(); // the 30-second tick
    QCOMPARE(plays.size(), retried < 0 ? 0 : 1);
    if (retried >= 0) {
        QCOMPARE(plays.at(0).at(1).value<CHN_ID>(), OfflineCamera());
        QCOMPARE(plays.at(0).at(2).toInt(), retried);
    }
}

} // namespace video_tst_video_seq_display

OMNILO_TEST_MAIN(video_tst_video_seq_display::TestVideoSeqDisplay)
#include "tst_video_seq_display.moc"
