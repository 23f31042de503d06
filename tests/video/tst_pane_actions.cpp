// A pane's playback, display and device actions: instant playback and the return to live,
// the local file, clips, the display ratio, digital zoom and the manual alarm.
#include "pane_fixture.h"

#include "../tree/panel_probe.h"

#include "video/pane_prompts.h"
#include "video/video_playback_mgr.h"
#include "video/video_play_status_bean.h"

#include "base/svc.h"
#include "common/txt_err_code.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace video_tst_pane_actions {

using namespace PaneFixture;

class TestPaneActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void instantPlaybackNeedsRecentRecordings();
    void instantPlaybackAndReturnToLive_data();
    void instantPlaybackAndReturnToLive();
    void localFileBySuffix_data();
    void localFileBySuffix();
    void localFileOpensOffTheUiThreadAndTheLatestPlays();
    void backwardClipRunsForward();
    void downloadAndClipNeedTheRight();
    void liveNeedsTheRight();
    void ratioFlipsAndEndsDigitalZoom();
    void digitalZoomAndItsEnd();
    void manualAlarmPassesWholeChannelId();

private:
    std::unique_ptr<VideoPlay> LivePane(CHN_ID channel, int stream = STREAM_AUTO);
    // Made fresh in init and dropped in cleanup, so each test takes only its own messages.
    std::unique_ptr<MessageProbe> m_messages;
};

void TestPaneActions::init()
{
    FreshSite();
    SvcTest::SetLoginStatus(1);
    m_messages = std::make_unique<MessageProbe>();
}

void TestPaneActions::cleanup()
{
    // A manual alarm is still being stored on the library's thread; let it end before the
    // next test resets the site or the program exits.
    SvcTest::FlushEvents();
    // The file chooser and clip runner hooks are reset so later tests get the default ones.
    PanePrompts::SetFileChooser(nullptr);
    VideoPlay::SetClipRunner(nullptr);
    m_messages.reset();
}

std::unique_ptr<VideoPlay> TestPaneActions::LivePane(CHN_ID channel, int stream)
{
    // The pane is shown at a real size before playing, so it has a window to play into.
    auto pane = std::make_unique<VideoPlay>(true, 0, 0, nullptr, 3);
    pane->resize(400, 300);
    pane->show();
    pane->PlayLive(channel, stream);
    // QTRY_COMPARE returns on failure, which only a void function allows; the lambda gives it one,
    // so a failure ends the lambda and the pane is still returned.
    [&] { QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE)); }();
    return pane;
}

void TestPaneActions::instantPlaybackNeedsRecentRecordings()
{
    // A recorder's second camera: nothing recorded in the last 15 minutes.
    auto pane = LivePane(RecorderCamera(1));
    QSignalSpy sequence(pane.get(), &VideoPlay::sigSetMultiSeqStatus);
    // Refused instant playback shows a message, saves no live channel (−1) and leaves the view
    // sequence alone; once events are delivered the pane is still live.
    pane->OnClickPlayback();
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: ") + VideoPlay::tr("Instant playback failed.")});
    QCOMPARE(pane->LiveChannel(), CHN_ID(-1));
    QCOMPARE(sequence.count(), 0);
    Deliver();
    QCOMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));

    // With AvSearchRecord failing, the message is the error text of the code returned.
    SvcTest::FailAlways("AvSearchRecord", 2005);
    pane->OnClickPlayback();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(2005)});
}

void TestPaneActions::instantPlaybackAndReturnToLive_data()
{
    // Each row gives the live stream and whether two-way audio is on when instant playback starts.
    QTest::addColumn<int>("stream");
    QTest::addColumn<bool>("talking");
    QTest::newRow("automatic, talking") << int(STREAM_AUTO) << true;
    QTest::newRow("sub stream") << 1 << false;
}

void TestPaneActions::instantPlaybackAndReturnToLive()
{
    QFETCH(int, stream);
    QFETCH(bool, talking);
    auto pane = LivePane(kCamera, stream);
    // The two-way audio flag is set on the status directly, without starting an intercom.
    pane->GetPlayStatus()->twoWayAudio = talking ? 1 : 0;
    // The grid's view sequence runs.
    connect(pane.get(), &VideoPlay::sigGetMultiSeqStatus, this, [](bool& running, bool& paused) {
        running = true;
        paused = false;
    });
    QSignalSpy sequence(pane.get(), &VideoPlay::sigSetMultiSeqStatus);
    // qOverload selects the N_HWND overload of start_intercom for the spy.
    QSignalSpy talk(pane.get(), qOverload<N_HWND>(&VideoPlay::start_intercom));
    QSignalSpy ptz(pane.get(), &VideoPlay::show_ptz);
    pane->OnClickPlayback();
    // The live channel and stream are saved so the stop below can go back to them.
    QCOMPARE(pane->LiveChannel(), kCamera);
    QCOMPARE(pane->LiveStream(), stream);
    QCOMPARE(sequence.count(), 1);
    // The pause request's second argument is true.
    QCOMPARE(sequence.at(0).at(1).toBool(), true);
    QCOMPARE(ptz.count(), 1);
    // PTZ is hidden with −1 while the recording plays.
    QCOMPARE(ptz.at(0).at(0).toInt(), -1);
    // start_intercom is emitted only when two-way audio was on.
    QCOMPARE(talk.count(), talking ? 1 : 0);
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_INSTANT));

    QSignalSpy live(pane.get(), &VideoPlay::play_live);
    // Stopping emits play_live with the saved channel and stream as its second and third
    // arguments.
    pane->OnStopClicked();
    QCOMPARE(live.count(), 1);
    QCOMPARE(live.at(0).at(1).value<CHN_ID>(), kCamera);
    QCOMPARE(live.at(0).at(2).toInt(), stream);
    QCOMPARE(sequence.count(), 1); // the view sequence stays paused
    QTRY_COMPARE(pane->GetPlayStatus()->playType, int(PLAY_TYPE_LIVE));
}

void TestPaneActions::localFileBySuffix_data()
{
    QTest::addColumn<QString>("chosen");
    // Each row gives the chooser's answer and whether a file should play: the suffix test ignores
    // case, other suffixes are refused, and an empty answer is a cancel.
    QTest::addColumn<bool>("plays");
    QTest::newRow("capital mp4") << QStringLiteral("/videos/A.MP4") << true;
    QTest::newRow("ts") << QStringLiteral("/videos/b.ts") << true;
    QTest::newRow("other suffix") << QStringLiteral("/videos/c.avi") << false;
    QTest::newRow("cancelled") << QString() << false;
}

void TestPaneActions::localFileBySuffix()
{
    QFETCH(QString, chosen);
    QFETCH(bool, plays);
    QString filter;
    PanePrompts::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString& f) {
        filter = f;
        return chosen;
    });
    VideoPlay pane(true, 0, 0, nullptr, 3);
    QSignalSpy file(&pane, &VideoPlay::play_file);
    pane.OnPlayLocalVideo();
    // The chooser is offered only .ts and .mp4 files.
    QCOMPARE(filter, QStringLiteral("video file(*.ts *.mp4)"));
    QCOMPARE(file.count(), plays ? 1 : 0);
    if (plays)
        QCOMPARE(file.at(0).at(1).toString(), chosen);
}

void TestPaneActions::localFileOpensOffTheUiThreadAndTheLatestPlays()
{
    const QString shortFile = TestSupport::DataDir() + QStringLiteral("short.ts");
    const QString longFile = TestSupport::DataDir() + QStringLiteral("long.ts");
    QVERIFY(SvcTest::WriteVideoFile(shortFile.toStdString(), 64, 48, 25, 0xff0000));
    QVERIFY(SvcTest::WriteVideoFile(longFile.toStdString(), 64, 48, 100, 0x00ff00));
    QString chosen;
    PanePrompts::SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
        return chosen;
    });
    // Both requests are made back to back; the pane must open files off the UI thread and end with
    // the later one playing.
    VideoPlay pane(true, 0, 0, nullptr, 3);
    QSignalSpy opened(pane.GetPlaybackMgr(), &VideoPlaybackMgr::file_opened);
    chosen = shortFile;
    pane.OnPlayLocalVideo();
    chosen = longFile;
    pane.OnPlayLocalVideo();
    // Right after the calls nothing has opened yet; QTRY then waits until the first open is
    // reported.
    QCOMPARE(opened.count(), 0); // nothing opened on this thread
    QTRY_COMPARE(opened.count(), 1);
    int length = 0;
    QCOMPARE(Svc()->AvGetFileTime(pane.GetPlayHwnd(), &length), 0);
    QVERIFY2(length >= 3, qPrintable(QString::number(length))); // the later, longer file
}

void TestPaneActions::backwardClipRunsForward()
{
    QList<N_TIME_T> spans;
    // Each clip run appends its begin and end, so spans holds pairs in call order.
    VideoPlay::SetClipRunner([&](CHN_ID, N_TIME_T begin, N_TIME_T end, int, int, QWidget*) {
        spans << begin << end;
    });
    VideoPlay pane(false, 0, 1, nullptr, 3);
    // The pane plays recordings from 1000 to 4000 so both cut spans lie inside them.
    pane.GetPlaybackMgr()->PlayRecordList(kCamera, {}, 1000, 4000);
    // A span given end first, 2000 to 1000, is run as 1000 to 2000.
    pane.OnRecordCut(2000, 1000);
    pane.OnRecordCut(3000, 4000);
    QCOMPARE(spans, (QList<N_TIME_T>{1000, 2000, 3000, 4000}));
}

void TestPaneActions::downloadAndClipNeedTheRight()
{
    int clips = 0;
    VideoPlay::SetClipRunner([&](CHN_ID, N_TIME_T, N_TIME_T, int, int, QWidget*) { ++clips; });
    VideoPlay pane(false, 0, 1, nullptr, 3);
    QSignalSpy downloads(&pane, &VideoPlay::download_event);
    QSignalSpy marks(&pane, &VideoPlay::record_cut);
    pane.GetPlaybackMgr()->PlayRecordList(kCamera, {}, 1000, 4000);
    CChannelBean info;
    QCOMPARE(Svc()->GetChnInfo(kCamera, info), 0);
    // Only the download right is removed; the other flags are kept.
    QVERIFY(SvcTest::SetChannelFlags(kCamera, info.capFlags & ~CHN_RIGHT_DOWNLOAD));

    // Download, the two cut controls and the record cut are each refused with the same message,
    // and no signal or clip run follows.
    pane.OnDownload();
    pane.OnCut();
    pane.onClickCut(true);
    pane.OnRecordCut(1000, 2000);
    QCOMPARE(downloads.count(), 0);
    QCOMPARE(marks.count(), 0);
    QCOMPARE(clips, 0);
    const QString refused = QStringLiteral("1: You do not have permission for this operation.");
    QCOMPARE(m_messages->TakeTyped(), (QStringList{refused, refused, refused, refused}));

    // With the flags back, download and clip each go through once.
    QVERIFY(SvcTest::SetChannelFlags(kCamera, info.capFlags));
    pane.OnDownload();
    pane.OnRecordCut(1000, 2000);
    QCOMPARE(downloads.count(), 1);
    QCOMPARE(clips, 1);
}

void TestPaneActions::liveNeedsTheRight()
{
    CChannelBean info;
    QCOMPARE(Svc()->GetChnInfo(kCamera, info), 0);
    QVERIFY(SvcTest::SetChannelFlags(kCamera, info.capFlags & ~CHN_RIGHT_LIVE));
    VideoPlay pane(true, 0, 0, nullptr, 3);
    pane.resize(400, 300);
    pane.show();
    SvcTest::ClearCalls();
    pane.PlayLive(kCamera, STREAM_AUTO);
    // Deliver runs the queued events before checking that AvPlayLive was never called and the pane
    // stayed idle.
    Deliver();
    QCOMPARE(SvcTest::CountCalls("AvPlayLive"), 0);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{"1: You do not have permission for this operation."});
    QCOMPARE(pane.GetPlayStatus()->playType, int(PLAY_TYPE_IDLE));

    // Playback of recordings needs its own right, however the recordings were found. The
    // pane's worker takes and frees what is sent; the counters only look.
    QVERIFY(SvcTest::SetChannelFlags(kCamera, info.capFlags & ~CHN_RIGHT_PLAYBACK));
    int played = 0;
    // The counters connect to both ways the manager starts playback; both refused requests leave
    // them at 0, with one message each.
    connect(pane.GetPlaybackMgr(),
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&VideoPlaybackMgr::play_record),
            this, [&played](CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int) { ++played; });
    connect(pane.GetPlaybackMgr(), &VideoPlaybackMgr::search_and_playback, this,
            [&played](CSearchRecordInfo*, uint, QDate, N_HWND, int) { ++played; });
    pane.GetPlaybackMgr()->PlayRecordList(kCamera, {}, 1000, 2000);
    pane.GetPlaybackMgr()->SearchAndPlayback(kCamera, REC_SRC_CENTER, REC_TYPE_NORMAL,
                                             QDate(2024, 5, 1));
    QCOMPARE(played, 0);
    QCOMPARE(m_messages->TakeTyped(),
             (QStringList{"1: You do not have permission for this operation.",
                          "1: You do not have permission for this operation."}));
}

void TestPaneActions::ratioFlipsAndEndsDigitalZoom()
{
    auto pane = LivePane(kCamera);
    // The pane's window handle as it appears in the recorded call arguments.
    const std::string h = Hwnd(*pane);
    SvcTest::ClearCalls();
    // onScale sets ratio 1 and OnStretch ratio 0; each passes the ratio to AvSetRenderScale and
    // stops digital zoom.
    pane->onScale();
    QCOMPARE(pane->GetPlayStatus()->displayRatio, 1);
    pane->OnStretch();
    QCOMPARE(pane->GetPlayStatus()->displayRatio, 0);
    QCOMPARE(ArgsOf("AvSetRenderScale"), (std::vector<std::string>{h + ",1", h + ",0"}));
    QCOMPARE(ArgsOf("AvStopDigital"), (std::vector<std::string>{h, h}));

    // When AvSetRenderScale fails, the ratio stays 0 and the error text is shown.
    SvcTest::FailAlways("AvSetRenderScale", 2020);
    pane->onScale();
    QCOMPARE(pane->GetPlayStatus()->displayRatio, 0);
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(2020)});
}

void TestPaneActions::digitalZoomAndItsEnd()
{
    auto pane = LivePane(kCamera);
    const std::string h = Hwnd(*pane);
    SvcTest::ClearCalls();
    // Turning zoom on marks the status and calls AvSet3DPosition with 0 once.
    pane->onClickZoom();
    QCOMPARE(pane->GetPlayStatus()->digitalZoom, 1);
    QCOMPARE(ArgsOf("AvSet3DPosition"), std::vector<std::string>{h + ",0"});

    // Kinds beyond 3 leave every zoom mode as it is.
    SvcTest::ClearCalls();
    // Kind 4 makes no library call at all.
    pane->SetDigitalOff(4);
    QVERIFY(SvcTest::Calls().empty());
    // Kind 1 turns digital zoom off, as AvGetDigitalStatus then reports.
    pane->SetDigitalOff(1);
    int on = -1;
    Svc()->AvGetDigitalStatus(pane->GetPlayHwnd(), on);
    QCOMPARE(on, 0);

    // Toggled off again: 3D positioning is not touched.
    pane->onClickZoom();
    pane->onClickZoom();
    QCOMPARE(pane->GetPlayStatus()->digitalZoom, 0);
    // Calls were cleared before SetDigitalOff, so across both clicks exactly one AvSet3DPosition
    // call is expected.
    QCOMPARE(ArgsOf("AvSet3DPosition").size(), size_t(1));
}

void TestPaneActions::manualAlarmPassesWholeChannelId()
{
    auto pane = LivePane(RecorderCamera(2));
    SvcTest::ClearCalls();
    pane->onClickAlarm();
    // The recorder camera's full id reaches AlarmTriggerEmergency as its decimal text, and a
    // success shows no message.
    QCOMPARE(ArgsOf("AlarmTriggerEmergency"), std::vector<std::string>{std::to_string(RecorderCamera(2))});
    QVERIFY(m_messages->Take().isEmpty());

    SvcTest::FailAlways("AlarmTriggerEmergency", 2019);
    // A failing trigger shows the text of the error code returned.
    pane->onClickAlarm();
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(2019)});
}

} // namespace video_tst_pane_actions

OMNILO_TEST_MAIN(video_tst_pane_actions::TestPaneActions)
#include "tst_pane_actions.moc"
