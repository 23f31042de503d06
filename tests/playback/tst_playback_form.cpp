// The playback page on the fixture site: kinds and sources, searches and their messages,
// results by pane and day, playing alone and in step, full screen, tags, locks, downloads
// and smart search. The panes' workers answer through the library; events are flushed.
#include "playback/playback_form.h"
#include "ui_playback_form.h"

#include "playback/c_smart_search.h"
#include "playback/playback_download_port.h"
#include "playback/playback_file_view.h"
#include "playback/playback_lock_detail.h"
#include "playback/playback_lock_file.h"
#include "playback/playback_right_panel.h"
#include "playback/playback_tag_view.h"
#include "playback/time_line_view_header.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"

#include "common/txt_err_code.h"
#include "service_manager.h"

#include "dialog_driver.h"
#include "pane_picture.h"
#include "../tree/panel_probe.h"
#include "../video/playback_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include <QSet>
#include <QtTest>

#include <memory>

namespace playback_tst_playback_form {

using PlaybackFixture::At;

namespace {

// Channels are built from a device and an index. kPfCamera is on device 1, and the three kPfRec
// channels are on device 2.
const CHN_ID kPfCamera = MakeChannelId(1, 0);
const CHN_ID kPfRec0 = MakeChannelId(2, 0);
const CHN_ID kPfRec1 = MakeChannelId(2, 1);
const CHN_ID kPfRec2 = MakeChannelId(2, 2);
// Answers of many panes' workers on a busy machine.
constexpr int kPfWait = 30000;

// Sources of the calls of one operation whose first argument is the channel.
QSet<int> SourcesOf(const char* op, CHN_ID channel)
{
    // Each call's args form a comma-separated string whose first field is the channel and whose
    // second is the source. The prefix keeps its comma, so channel 12 does not match a call for
    // 123.
    QSet<int> sources;
    const QString prefix = QString::number(channel) + QLatin1Char(',');
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        const QString args = QString::fromStdString(call.args);
        if (call.op == op && args.startsWith(prefix))
            sources.insert(args.section(QLatin1Char(','), 1, 1).toInt());
    }
    return sources;
}

int PanesWithChannel(PlayBackForm& page)
{
    int n = 0;
    // Counts the panes among the first 16 that hold a channel greater than 0, since a search gives
    // each filled pane one channel.
    for (int i = 0; i < 16; ++i) {
        if (page.form()->oVideoPlay->Pane(i)->GetPlaybackMgr()->GetChannel() > 0)
            ++n;
    }
    return n;
}

} // namespace

// Each case builds a fresh page on the fixture site and drives it through its public slots. It
// then reads the panes' status, the library's call log and the messages the page shows.
class TestPlaybackForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typeChanges();
    void sourceSwitch();
    void pageClosed();
    void searchMessages();
    void searchPanes();
    void resultsByPane();
    void playing();
    void synchronousPlay();
    void pauseFollowsThePane();
    void fullScreen();
    void fullScreenKeepsThePicture();
    void tags();
    void locks();
    void markFailures_data();
    void markFailures();
    void downloads();
    void smartSearch();
    void smartSearchOutlivesThePage();

private:
    PlayBackForm* makePage();
    // Pane i of the page's video grid, usable only while m_page holds a page.
    VideoPlay* pane(int i) const { return m_page->form()->oVideoPlay->Pane(i); }
    void choose(int value);
    void check(const QList<CHN_ID>& channels);
    void waitPlaying(int panes);

    // Catches the messages the page shows, so cases compare their texts instead of answering
    // boxes.
    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<QWidget> m_host; // the page's window where a test needs one
    // Owns the page in every case. When m_host is set, the page is also the host's child.
    std::unique_ptr<PlayBackForm> m_page;
};

void TestPlaybackForm::init()
{
    // Each case starts from the fixture site, logged in, with an empty log and a new message
    // probe.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetLoginStatus(1);
    SvcTest::ClearLog();
    m_messages = std::make_unique<MessageProbe>();
}

void TestPlaybackForm::cleanup()
{
    // Closing every pane before the flush lets the queued answers of the panes' workers arrive
    // while the page still exists.
    if (m_page)
        m_page->OnCloseAll();
    SvcTest::FlushEvents();
    // The page goes before its host. Resetting the host first would delete its child page and
    // leave m_page pointing at a deleted object.
    m_page.reset();
    m_host.reset();
    m_messages.reset();
    // The runner set in downloads captures a local of that case, so it is cleared after every
    // case.
    PlaybackDownloadPort::SetRunner(nullptr);
}

PlayBackForm* TestPlaybackForm::makePage()
{
    // Creates a parentless page and shows it, since the layout and visibility checks need a real,
    // exposed window. A null return makes the calling case's QVERIFY stop it.
    m_page = std::make_unique<PlayBackForm>(1, nullptr);
    m_page->resize(1200, 800);
    m_page->show();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return nullptr;
    return m_page.get();
}

void TestPlaybackForm::choose(int value)
{
    // Picks the kind in the combo box, then calls OnSetPlaybackType itself so the page applies the
    // kind at once.
    QVERIFY(m_page->form()->oRcdType->selectValue(value));
    m_page->OnSetPlaybackType(0);
}

void TestPlaybackForm::check(const QList<CHN_ID>& channels)
{
    QList<CHN_ID> ids = channels;
    m_page->setCheckedChannels(ids);
    // The calendar shows a day on which every channel recorded on its device.
    for (int back = 1; back < 60; ++back) {
        // Walks back from yesterday for up to 59 days. A day is taken only if, for every channel,
        // AvSearchRecord on the device storage returns 0 with a non-empty list.
        const QDate day = QDate::currentDate().addDays(-back);
        bool all = true;
        for (CHN_ID channel : channels) {
            RECORD_LIST list;
            // Once one channel fails, the && skips the remaining searches for that day.
            all = all
                  && CServiceManager::GetInstance()->AvSearchRecord(
                         channel, REC_SRC_DEVICE, 18, At(day, 0), At(day, 23, 59, 59), list)
                         == 0
                  && !list.empty();
        }
        if (all) {
            // Selects noon of the day that was found. If no day qualifies, the calendar is left as
            // it was.
            m_page->form()->oCalendar->SetDateTime(QDateTime(day, QTime(12, 0)));
            return;
        }
    }
}

void TestPlaybackForm::waitPlaying(int panes)
{
    // Flushes first so the queued play requests go out. It then waits up to kPfWait for each of
    // the first panes to report a non-zero play type.
    SvcTest::FlushEvents();
    for (int i = 0; i < panes; ++i)
        QTRY_VERIFY_WITH_TIMEOUT(pane(i)->PlayStatus().playType != 0, kPfWait);
}

void TestPlaybackForm::typeChanges()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    // A new page starts with layout 3.
    QCOMPARE(f->oVideoPlay->CurrentLayout(), 3);

    // The type in force changes nothing.
    SvcTest::ClearLog();
    choose(0);
    // Choosing the kind already in force does not clear the record data.
    QVERIFY(!SvcTest::HasLogLine(3, "PlayBackForm::ClearRecordData"));

    // Another closes everything, ends sync and sets one pane.
    page->OnSyncPlay(true);
    PlaybackFileView::RecordMap shown;
    shown[kPfCamera][REC_SRC_DEVICE].push_back(CRecordBean());
    f->oRightPanel->pFileView->SetRecordMap(shown);
    // 1002 is read back as type 1000. The change clears the records, ends sync and empties the
    // file list that was just filled.
    choose(1002);
    QCOMPARE(page->playbackType(), 1000);
    QVERIFY(SvcTest::HasLogLine(3, "PlayBackForm::ClearRecordData"));
    QVERIFY(!page->isSyncPlay());
    PlaybackFileView::RecordMap left;
    f->oRightPanel->pFileView->GetRecordMap(left);
    QVERIFY(left.isEmpty());
    // The new kind shows layout 0 and the time range in place of the calendar.
    QCOMPARE(f->oVideoPlay->CurrentLayout(), 0);
    QVERIFY(f->oTimeRange->isVisible());
    QVERIFY(!f->oCalendar->isVisible());

    // Smart search: no right panel, single selection, no maximising.
    choose(300);
    QVERIFY(!f->oRightPanel->isVisible());
    QVERIFY(!f->oDivider->isVisible());
    QVERIFY(!f->btnView->isVisible());
    QVERIFY(f->oVideoPlay->smartSearch());
    // In smart search a double click does not maximise a pane.
    f->oVideoPlay->OnDoubleClickPane(0);
    QVERIFY(!f->oVideoPlay->IsMaximised());

    // Back at kind 0 the layout returns to 3, and a double click toggles the maximised pane on and
    // off.
    choose(0);
    QCOMPARE(f->oVideoPlay->CurrentLayout(), 3);
    QVERIFY(f->oRightPanel->isVisible());
    QVERIFY(!f->oVideoPlay->smartSearch());
    f->oVideoPlay->OnDoubleClickPane(1);
    QVERIFY(f->oVideoPlay->IsMaximised());
    f->oVideoPlay->OnDoubleClickPane(1);
    QVERIFY(!f->oVideoPlay->IsMaximised());
}

void TestPlaybackForm::sourceSwitch()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    // 1001 is read back as 1000 below while the source stays on the device.
    choose(1001);

    // No keeps everything.
    DialogDriver::Answer(false);
    // With the dialog answered No, the device button stays checked and the source and type stay
    // unchanged.
    f->btnLocalRecord->click();
    QVERIFY(f->btnDeviceRecord->isChecked());
    QCOMPARE(page->recordSource(), 2);
    QCOMPARE(page->playbackType(), 1000);

    DialogDriver::Answer(true);
    // With the dialog answered Yes, the source becomes 8 and the type 2000. The group panel with
    // the radio buttons replaces the kind frame.
    f->btnLocalRecord->click();
    QCOMPARE(page->recordSource(), 8);
    QCOMPARE(page->playbackType(), 2000);
    QVERIFY(!f->btnView->isVisible());
    QVERIFY(!f->oFrameRcdType->isVisible());
    QVERIFY(f->oRadioBtnPanel->isVisible());
    QCOMPARE(f->stackedWidget->currentWidget(), static_cast<QWidget*>(f->oGroupPanel));
    QCOMPARE(f->oGroupPanel->recordSource(), 8);
    // The picture radio button switches the type to 2001, and the picture panel replaces the video
    // grid. The record button brings back 2000.
    f->radioBtnPicture->click();
    QCOMPARE(page->playbackType(), 2001);
    QVERIFY(f->oPicturePanel->isVisible());
    QVERIFY(!f->oVideoPlay->isVisible());
    f->radioBtnRecord->click();
    QCOMPARE(page->playbackType(), 2000);

    // Back on the device the event kind chosen before is searched.
    DialogDriver::Answer(true);
    // Yes again brings back source 2 and type 1000.
    f->btnDeviceRecord->click();
    QCOMPARE(page->recordSource(), 2);
    QCOMPARE(page->playbackType(), 1000);
    SvcTest::ClearCalls();
    page->SearchChannels({kPfCamera});
    SvcTest::FlushEvents();
    QTRY_VERIFY(SvcTest::CountCalls("AvSearchRecord") > 0);
    // Every AvSearchRecord call has "2" as its third argument field.
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "AvSearchRecord")
            QCOMPARE(QString::fromStdString(call.args).section(QLatin1Char(','), 2, 2),
                     QStringLiteral("2"));
    }
}

void TestPlaybackForm::pageClosed()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    // Sets a kind, a start time and sync so that onPageClosed has something to reset. Afterwards
    // every setting is back at its default: type 0, device source, no sync, channel -1, speed 3,
    // today's whole day, nothing checked and layout 3.
    choose(3003);
    f->oStartTime->setDateTime(QDateTime(QDate(2026, 5, 1), QTime(1, 0)));
    page->OnSyncPlay(true);
    page->onPageClosed();
    QCOMPARE(page->playbackType(), 0);
    QCOMPARE(f->oRcdType->currentValue(), 0);
    QCOMPARE(page->recordSource(), 2);
    QVERIFY(f->btnDeviceRecord->isChecked());
    QVERIFY(!page->isSyncPlay());
    QCOMPARE(page->currentChannel(), CHN_ID(-1));
    QCOMPARE(page->speed(), 3);
    QCOMPARE(f->oStartTime->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(f->oEndTime->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QVERIFY(page->checkedChannels().isEmpty());
    QCOMPARE(f->oVideoPlay->CurrentLayout(), 3);
}

void TestPlaybackForm::searchMessages()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();

    // Nothing checked.
    page->on_btnQuery_clicked();
    QCOMPARE(m_messages->Take(), QStringList{"Please select video channels."});

    // Ranges of events: a week at most, the start first; local recordings have no limit.
    choose(1000);
    f->oStartTime->setDateTime(QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    // The end is a week plus one second after the start, one second over the limit.
    f->oEndTime->setDateTime(QDateTime(QDate(2026, 5, 8), QTime(0, 0, 1)));
    SvcTest::ClearCalls();
    page->SearchChannels({kPfCamera});
    QCOMPARE(m_messages->Take(), QStringList{"The search time should not exceed one week."});
    // An equal start and end are refused as well.
    f->oEndTime->setDateTime(f->oStartTime->dateTime());
    page->SearchChannels({kPfCamera});
    QCOMPARE(m_messages->Take(),
             QStringList{"The start time should be earlier than the end time."});
    SvcTest::FlushEvents();
    // Neither refused search reached the library.
    QCOMPARE(SvcTest::CountCalls("AvSearchRecord"), 0);

    DialogDriver::Answer(true);
    // Yes to the dialog moves to local recordings, where the same range is searched without a
    // message.
    f->btnLocalRecord->click();
    f->oStartTime->setDateTime(QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    f->oEndTime->setDateTime(QDateTime(QDate(2026, 5, 8), QTime(0, 0, 1)));
    page->SearchChannels({kPfCamera});
    QVERIFY(m_messages->Take().isEmpty());
    QTRY_VERIFY(SvcTest::CountCalls("AvSearchRecord") > 0);
    DialogDriver::Answer(true);
    // Moves back to the device for the remaining steps.
    f->btnDeviceRecord->click();

    // Smart search without a channel.
    choose(300);
    page->on_btnQuery_clicked();
    QCOMPARE(m_messages->Take(), QStringList{"Please select video channels."});

    // The views shown without a selection: nothing at all.
    choose(0);
    // With kind 0, the views page showing and nothing selected, the query shows no message and
    // makes no ViewGetElement call.
    f->stackedWidget->setCurrentWidget(f->oView);
    SvcTest::ClearCalls();
    page->on_btnQuery_clicked();
    QVERIFY(m_messages->Take().isEmpty());
    QCOMPARE(SvcTest::CountCalls("ViewGetElement"), 0);
}

void TestPlaybackForm::searchPanes()
{
    // Two devices of ten channels each give the twenty ids built below.
    QVERIFY(SvcTest::SeedLargeSite(2, 10));
    SvcTest::SetLoginStatus(1);
    SvcTest::ClearLog();
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    QList<CHN_ID> all;
    for (int d = 1; d <= 2; ++d) {
        for (int c = 0; c < 10; ++c)
            all << MakeChannelId(DEV_ID(d), c);
    }
    // Waits for the group tree to be filled before ticking channels.
    QTRY_VERIFY(f->oGroupPanel->GetModel()->rowCount() > 0);

    // Seventeen checked: the message, and the tree keeps 16.
    check(all.mid(0, 17));
    QCOMPARE(m_messages->Take(),
             QStringList{"Up to 16 video channels are allowed at a time."});
    // The page and the tree both keep 16 of the 17 channels.
    QCOMPARE(page->checkedChannels().size(), 16);
    QList<qlonglong> ticked;
    f->oGroupPanel->GetCheckedChannels(ticked, false);
    QCOMPARE(ticked.size(), 16);
    page->on_btnQuery_clicked();
    SvcTest::FlushEvents();
    // Every one of the 16 panes gets a channel, and the layout reads 15.
    QTRY_COMPARE_WITH_TIMEOUT(PanesWithChannel(*page), 16, kPfWait);
    QCOMPARE(f->oVideoPlay->CurrentLayout(), 15);
    // Searched channels leave the tree unticked, and are marked as playing.
    f->oGroupPanel->GetCheckedChannels(ticked, false);
    QVERIFY(ticked.isEmpty());
    QTRY_VERIFY(!f->oGroupPanel->playingChannels().isEmpty());
    // initPage keeps all 16 channels marked as playing.
    page->initPage();
    QCOMPARE(f->oGroupPanel->playingChannels().size(), 16);
    // Frees the panes before the next search.
    page->OnCloseAll();
    SvcTest::FlushEvents();

    // From pane 10 six channels fill panes 10 to 15 of a 16-pane layout.
    f->oVideoPlay->SetPaneLayout(VIDEO_LAYOUT_E(3));
    // With pane 10 selected, only six of the eight channels fit (16 minus 10). They fill panes 10
    // to 15 in list order, so pane i gets all[i - 10].
    f->oVideoPlay->SetSelPane(10);
    page->SearchChannels(all.mid(0, 8));
    SvcTest::FlushEvents();
    for (int i = 10; i < 16; ++i)
        QTRY_COMPARE(pane(i)->GetPlaybackMgr()->GetChannel(), all.at(i - 10));
    QCOMPARE(f->oVideoPlay->CurrentLayout(), 15);
    // The current channel is the first one searched, the one in pane 10.
    QCOMPARE(page->currentChannel(), all.at(0));
}

void TestPlaybackForm::resultsByPane()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    check({kPfCamera, kPfRec0});
    page->on_btnQuery_clicked();
    waitPlaying(2);
    const QDate today = page->currentDate();
    // The page's current channel is that of pane 0, the selected pane.
    QCOMPARE(page->currentChannel(), pane(0)->GetPlaybackMgr()->GetChannel());

    // A late day answer for pane 1 changes no list while pane 0 is selected.
    PlaybackFileView::RecordMap before;
    f->oRightPanel->pFileView->GetRecordMap(before);
    DAY_RECORD_MAP other;
    other[REC_SRC_CENTER].push_back(PlaybackFixture::Rec(At(today, 9), At(today, 10), kPfRec0));
    QDate day = today;
    // The day answer is addressed to pane 1. The file list keeps pane 0's channels, and both
    // channels stay marked as playing.
    page->OnRefreshRecord(day, &other, 1);
    PlaybackFileView::RecordMap after;
    f->oRightPanel->pFileView->GetRecordMap(after);
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(f->oGroupPanel->playingChannels().size(), 2);

    // Another day for the selected pane is ignored too.
    QDate yesterday = today.addDays(-1);
    DAY_RECORD_MAP old;
    old[REC_SRC_CENTER].push_back(
        PlaybackFixture::Rec(At(yesterday, 9), At(yesterday, 10), kPfCamera));
    // Yesterday's answer for pane 0 does not match the shown day.
    page->OnRefreshRecord(yesterday, &old, 0);
    f->oRightPanel->pFileView->GetRecordMap(after);
    QCOMPARE(after.keys(), before.keys());

    // Month answers go to their requester's calendar only.
    int year = 0;
    int month = 0;
    f->oCalendar->GetCurrentPage(year, month);
    SvcTest::ClearCalls();
    // Turning to the shown month page again asks for month status. Three calls are expected with
    // two channels checked.
    page->OnCalendarCurrentPageChanged(year, month);
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("AvQureryRecordMonthStatus"), 3);
}

void TestPlaybackForm::playing()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    check({kPfCamera, kPfRec0});
    page->on_btnQuery_clicked();
    waitPlaying(2);
    // The order of the two channels across the panes is not fixed, so they are compared as a set.
    QCOMPARE((QSet<CHN_ID>{pane(0)->PlayStatus().channel, pane(1)->PlayStatus().channel}),
             (QSet<CHN_ID>{kPfCamera, kPfRec0}));
    // The timeline and the file list show the selected pane's day.
    PlaybackFileView::RecordMap shown;
    // The comma expression refreshes shown on each retry before testing it.
    QTRY_VERIFY((f->oRightPanel->pFileView->GetRecordMap(shown),
                 shown.contains(pane(0)->PlayStatus().channel)));

    // A step at play type 3 is not sent.
    QCOMPARE(pane(0)->PlayStatus().playType, 3);
    SvcTest::ClearCalls();
    // Neither step call reaches the library while pane 0 is at play type 3.
    page->OnStepForward();
    page->OnStepBack();
    SvcTest::FlushEvents();
    QCOMPARE(SvcTest::CountCalls("AvStepForward") + SvcTest::CountCalls("AvStepBack"), 0);

    // Play on an idle pane starts it again at the window's start.
    page->OnStop();
    SvcTest::FlushEvents();
    QTRY_COMPARE(pane(0)->PlayStatus().playType, 0);
    SvcTest::ClearCalls();
    // Resuming a stopped pane sends exactly one AvRecordPlay, whose fifth field is the timeline
    // window's start.
    page->OnPausePlay(true);
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("AvRecordPlay"), 1);
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "AvRecordPlay")
            QCOMPARE(QString::fromStdString(call.args).section(QLatin1Char(','), 4, 4).toLongLong(),
                     qlonglong(f->oSearchResult->windowStart()));
    }
    QTRY_VERIFY(pane(0)->PlayStatus().playType != 0);
}

void TestPlaybackForm::synchronousPlay()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    // Sync goes on before the search, so the three panes get channels but stay at play type 0
    // until the timeline starts them.
    page->OnSyncPlay(true);
    check({kPfCamera, kPfRec0, kPfRec1});
    page->on_btnQuery_clicked();
    SvcTest::FlushEvents();
    QTRY_COMPARE_WITH_TIMEOUT(PanesWithChannel(*page), 3, kPfWait);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pane(i)->PlayStatus().playType, 0);

    // The timeline starts every pane at one time and speed.
    const N_TIME_T start = At(page->currentDate(), 1);
    // Starts all panes from 01:00 of the current day on the device source. Only the first two
    // panes are awaited, and pane 3 stays idle.
    page->OnPlaySyncRecord(start, REC_SRC_DEVICE);
    waitPlaying(2);
    QVERIFY(!f->oVideoPlay->Pane(3)->PlayStatus().playType);

    // Sync off leaves them playing by themselves.
    page->OnSyncPlay(false);
    // Leaving sync keeps panes 0 and 1 playing and unpaused.
    SvcTest::FlushEvents();
    for (int i = 0; i < 2; ++i)
        QTRY_VERIFY(pane(i)->PlayStatus().playType != 0 && pane(i)->PlayStatus().paused == 0);
    QVERIFY(!page->isSyncPlay());

    // Without sync the synchronous slots do nothing.
    SvcTest::ClearCalls();
    page->OnPlaySyncRecord(start, REC_SRC_DEVICE);
    // Both slots are ignored, and no AvSetPlayTime call follows.
    page->OnSyncPlayTime(REC_SRC_DEVICE, start, 2);
    SvcTest::FlushEvents();
    QCOMPARE(SvcTest::CountCalls("AvSetPlayTime"), 0);
}

void TestPlaybackForm::pauseFollowsThePane()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    check({kPfCamera});
    page->on_btnQuery_clicked();
    waitPlaying(1);
    // The play control's Resume button, found by object name, is checked while the pane plays.
    auto* play = page->form()->oPlayCtrl->findChild<QAbstractButton*>(QStringLiteral("Resume"));
    QVERIFY(play);
    QTRY_VERIFY(play->isChecked());
    // Pausing sets the pane's paused flag.
    page->OnPausePlay(false);
    SvcTest::FlushEvents();
    QTRY_VERIFY(pane(0)->PlayStatus().paused != 0);
    // The pane's status event brings the button along without another refresh.
    QTRY_VERIFY(!play->isChecked());
    // Resuming checks the button again.
    page->OnPausePlay(true);
    SvcTest::FlushEvents();
    QTRY_VERIFY(play->isChecked());
}

void TestPlaybackForm::fullScreen()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    QSignalSpy full(page, &PageForm::sig_full_screen);
    // Full screen hides the play control and the left panel and emits sig_full_screen once.
    page->OnFullScreen();
    QVERIFY(page->isFullScreen());
    QVERIFY(!f->oPlayCtrl->isVisible());
    QVERIFY(!f->oLeftPanel->isVisible());
    QTRY_COMPARE(full.size(), 1);

    // Moving the pointer shows the controls and starts the panel timer.
    page->OnMouseMoveInPane();
    QVERIFY(page->controlsShown());
    QVERIFY(page->panelTimer()->isActive());
    // Fifteen timeouts keep the controls shown. The sixteenth hides them and stops the timer.
    for (int i = 0; i < 15; ++i)
        page->OnShowPanelTimeout();
    QVERIFY(page->controlsShown());
    page->OnShowPanelTimeout();
    QVERIFY(!page->controlsShown());
    QVERIFY(!page->panelTimer()->isActive());

    // Escape leaves full screen. The last signal's second argument is false, and the play control
    // is back.
    QTest::keyClick(page, Qt::Key_Escape);
    QVERIFY(!page->isFullScreen());
    QCOMPARE(full.last().at(1).toBool(), false);
    QVERIFY(f->oPlayCtrl->isVisible());
}

void TestPlaybackForm::fullScreenKeepsThePicture()
{
    // In a window as in the main window's tabs: full screen makes the page a window and back.
    m_host = std::make_unique<QWidget>();
    // Here the page is a child of m_host, not a window of its own.
    m_page = std::make_unique<PlayBackForm>(1, m_host.get());
    m_host->resize(1200, 800);
    m_page->resize(1200, 800);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    PlayBackForm* page = m_page.get();
    SvcTest::SetVideoClock(true);
    check({kPfCamera});
    page->on_btnQuery_clicked();
    waitPlaying(1);
    // The pane's native picture window is found from its handle, so the same widget can be
    // followed through each switch.
    QWidget* area = QWidget::find(WId(pane(0)->GetPlayHwnd()));
    QVERIFY(area);
    PanePicture::VerifyShown(pane(0), area, m_host.get());
    // VerifyShown reports failures without leaving this function, hence the check after each call.
    if (QTest::currentTestFailed())
        return;

    QSignalSpy full(page, &PageForm::sig_full_screen);
    page->OnFullScreen();
    QTRY_COMPARE(full.size(), 1);
    // In full screen the picture's top-level window is no longer m_host.
    QWidget* window = area->window();
    QTRY_VERIFY(window->isFullScreen());
    PanePicture::VerifyShown(pane(0), area, window);
    if (QTest::currentTestFailed())
        return;

    // Escape where the keys now go leaves, and the picture stays in the page.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    Qt::Key_Escape);
    // Escape goes to the widget that has focus, or to the window if none does. The page leaves
    // full screen and the second signal arrives.
    QVERIFY(!page->isFullScreen());
    QCOMPARE(full.size(), 2);
    // The picture is back inside m_host.
    PanePicture::VerifyShown(pane(0), area, m_host.get());
    if (QTest::currentTestFailed())
        return;

    // And again: each switch keeps the pane's native picture window.
    page->OnFullScreen();
    QTRY_COMPARE(full.size(), 3);
    QTRY_VERIFY(area->window()->isFullScreen());
    PanePicture::VerifyShown(pane(0), area, area->window());
    // The second toggle is checked without waiting, and the pane still plays kPfCamera.
    page->OnFullScreen();
    PanePicture::VerifyShown(pane(0), area, m_host.get());
    QCOMPARE(pane(0)->PlayStatus().channel, kPfCamera);
}

void TestPlaybackForm::tags()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    // The device storage takes no tags.
    f->oSearchResult->setPlaySource(REC_SRC_DEVICE);
    SvcTest::ClearCalls();
    // With the device as play source, the quick tag is refused and only logged.
    page->OnQuickTag();
    QVERIFY(SvcTest::HasLogLine(2, "Dev tag record not support"));

    // In step, every pane playing by time (after a live start) gets one.
    page->OnSyncPlay(true);
    check({kPfCamera, kPfRec0, kPfRec2});
    page->on_btnQuery_clicked();
    SvcTest::FlushEvents();
    QTRY_COMPARE_WITH_TIMEOUT(PanesWithChannel(*page), 3, kPfWait);
    // Each pane is first started live. waitPlaying then waits for all three.
    for (int i = 0; i < 3; ++i)
        pane(i)->PlayLive(pane(i)->GetPlaybackMgr()->GetChannel(), 0);
    waitPlaying(3);
    // The synchronous start moves all three panes to play type 4.
    page->OnPlaySyncRecord(At(page->currentDate(), 0), REC_SRC_DEVICE);
    SvcTest::FlushEvents();
    for (int i = 0; i < 3; ++i)
        QTRY_COMPARE(pane(i)->PlayStatus().playType, 4);
    // The page plays device recordings in step; the timeline is told it shows the centre's.
    f->oSearchResult->setSyncSource(REC_SRC_CENTER);
    f->oSearchResult->setPlaySource(REC_SRC_CENTER);
    f->oSearchResult->timeHeader()->setCursorTime(int(At(page->currentDate(), 12, 0, 30)));
    SvcTest::ClearCalls();
    // One AvAddChnTag per pane, three in all, each with TAG as its last field.
    page->OnQuickTag();
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("AvAddChnTag"), 3);
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "AvAddChnTag")
            QVERIFY(QString::fromStdString(call.args).endsWith(QStringLiteral(",TAG")));
    }
}

void TestPlaybackForm::locks()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    check({kPfCamera});
    page->on_btnQuery_clicked();
    waitPlaying(1);
    const QDate day = page->currentDate();
    // The lock dialog the page opens is accepted at once.
    DialogDriver::OnNext<PlaybackLockDetail>([](PlaybackLockDetail* dialog) {
        dialog->on_btnOK_clicked();
    });
    SvcTest::ClearCalls();
    // Locks 00:40 to 00:50 of the current day. One AvAddRecordLock follows, and the lock list then
    // holds kPfCamera.
    page->OnSetRecordLock(At(day, 0, 40), At(day, 0, 50));
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("AvAddRecordLock"), 1);
    PlaybackLockFile::LockMap locks;
    // Re-reads the lock list on each retry until it has an entry.
    QTRY_VERIFY((f->oRightPanel->pLockFile->GetLockMap(locks), !locks.empty()));
    QCOMPARE(locks.begin()->first, kPfCamera);

    // A null lock is only logged.
    page->OnShowLock(nullptr);
    QVERIFY(SvcTest::HasLogLine(4, "pLockInfo is null"));
}

void TestPlaybackForm::markFailures_data()
{
    QTest::addColumn<QString>("op");
    // One row for each library call that adds, renames or deletes a tag, or adds or deletes a
    // lock.
    for (const char* op :
         {"AvAddChnTag", "AvModifyTagName", "AvDeleteTag", "AvAddRecordLock", "AvDeleteReordLock"})
        QTest::newRow(op) << QString::fromLatin1(op);
}

// A tag or lock the library refuses: its code's text is shown, no list gains or loses an
// entry and the pane goes on playing.
void TestPlaybackForm::markFailures()
{
    QFETCH(QString, op);
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    check({kPfCamera});
    page->on_btnQuery_clicked();
    waitPlaying(1);
    const QDate day = page->currentDate();
    PlaybackLockFile::LockMap locksBefore;
    f->oRightPanel->pLockFile->GetLockMap(locksBefore);
    // Drains the messages left from the search, so only the failure's text is compared.
    m_messages->Take();
    SvcTest::ClearCalls();
    // Only the next call of op fails, with SVC_ERR_DB_OPERATE.
    SvcTest::FailNext(op.toStdString(), SVC_ERR_DB_OPERATE);

    // The tag and the lock are filled for the branches that take them, and the other branches
    // ignore them.
    CPlaybackTagInfo tag;
    tag.chnId = kPfCamera;
    tag.tagId = "1";
    tag.tagName = "Kept";
    tag.tagTime = At(day, 0, 45);
    CPlaybackLockInfo lock;
    lock.chnId = kPfCamera;
    lock.recordSrc = REC_SRC_CENTER;
    lock.beginTime = At(day, 0, 40);
    lock.endTime = At(day, 0, 50);
    // Each branch reaches op through its own slot: a quick tag at 00:45 on the centre, a rename, a
    // delete, a lock through the dialog, or an unlock.
    if (op == QLatin1String("AvAddChnTag")) {
        f->oSearchResult->setPlaySource(REC_SRC_CENTER);
        f->oSearchResult->timeHeader()->setCursorTime(int(At(day, 0, 45)));
        page->OnQuickTag();
    } else if (op == QLatin1String("AvModifyTagName")) {
        page->OnModifyOrDelTag(tag, false);
    } else if (op == QLatin1String("AvDeleteTag")) {
        page->OnModifyOrDelTag(tag, true);
    } else if (op == QLatin1String("AvAddRecordLock")) {
        DialogDriver::OnNext<PlaybackLockDetail>([](PlaybackLockDetail* dialog) {
            dialog->on_btnOK_clicked();
        });
        page->OnSetRecordLock(lock.beginTime, lock.endTime);
    } else {
        page->OnUnlockRecord(&lock);
    }
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls(op.toStdString()), 1);
    QStringList shown;
    // Messages may arrive over more than one take, so they are gathered across retries.
    QTRY_VERIFY((shown += m_messages->TakeTyped(), !shown.isEmpty()));
    // The shown text is "0: " followed by the code's text.
    QCOMPARE(shown, QStringList{"0: " + TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATE)});
    PlaybackLockFile::LockMap locksAfter;
    f->oRightPanel->pLockFile->GetLockMap(locksAfter);
    // The lock list has the same size before and after.
    QCOMPARE(locksAfter.size(), locksBefore.size());
    QVERIFY(pane(0)->PlayStatus().playType != 0);
}

void TestPlaybackForm::downloads()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    struct Seen
    {
        int runs = 0;
        QList<CHN_ID> records;
        CRecordBean clip;
        int tagChannels = 0;
    } seen;
    // The runner takes the place of the download dialog and records what it was given. It captures
    // seen by reference, which is why cleanup clears it.
    PlaybackDownloadPort::SetRunner([&seen](ALARM_RECORD_MAP& records, CRecordBean& clip,
                                            CHN_TAG_MAP& tags, CHN_LOCK_MAP&, int, QWidget*) {
        ++seen.runs;
        seen.records = records.keys();
        seen.clip = clip;
        seen.tagChannels = int(tags.size());
    });
    // kPfRec0 keeps only the live and playback rights.
    QVERIFY(SvcTest::SetChannelFlags(kPfRec0, CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK));
    PlaybackFileView::RecordMap shown;
    shown[kPfCamera][REC_SRC_DEVICE].push_back(CRecordBean());
    shown[kPfRec0][REC_SRC_DEVICE].push_back(CRecordBean());
    shown[MakeChannelId(77, 0)][REC_SRC_DEVICE].push_back(CRecordBean());
    // Three channels are in the list: kPfCamera, kPfRec0 and one on device 77.
    f->oRightPanel->pFileView->SetRecordMap(shown);
    page->OnRecordDownload();
    QCOMPARE(seen.runs, 1);
    // Only kPfCamera is passed on to the runner.
    QCOMPARE(seen.records, QList<CHN_ID>{kPfCamera});
    // The clip spans 86399 seconds, 00:00:00 to 23:59:59.
    QCOMPARE(seen.clip.endTime - seen.clip.beginTime, N_TIME_T(86399));

    // The current channel without the right: the message, no dialog.
    page->GetSelSmartChn(kPfRec0);
    // With kPfRec0 as the current channel, the download is refused with the permission message and
    // the runner does not run again.
    page->OnRecordDownload();
    QCOMPARE(m_messages->Take(),
             QStringList{"You do not have permission for this operation."});
    QCOMPARE(seen.runs, 1);
}

void TestPlaybackForm::smartSearch()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    Ui::PlayBackForm* f = page->form();
    choose(300);
    SvcTest::ClearCalls();
    // Selecting the camera in smart search asks for month status twice and checks only that
    // channel.
    page->GetSelSmartChn(kPfCamera);
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("AvQureryRecordMonthStatus"), 2);
    QCOMPARE(page->checkedChannels(), QList<CHN_ID>{kPfCamera});

    SvcTest::ClearCalls();
    page->on_btnQuery_clicked();
    SvcTest::FlushEvents();
    QTRY_VERIFY(SvcTest::CountCalls("AvSmartRecordSearch") > 0);
    // The query searches the camera's records in sources 1 and 2.
    QCOMPARE(SourcesOf("AvSearchRecord", kPfCamera), (QSet<int>{1, 2}));

    // The smart play opens the area on pane 0, where the pointer now draws a block of cells.
    waitPlaying(1);
    // Pane 0 reports smart search as on once the area call has been made.
    QTRY_VERIFY(SvcTest::CountCalls("AvSetSmartAreaStatus") > 0);
    VideoPlay* p0 = pane(0);
    QVERIFY(p0->StatusBean()->smartSearchOn);
    page->OnClearOrFullScreenDraw(false);
    // Cell sizes of the grid in pane 0's pixels, so the drag can end in the middle of a cell.
    const int cw = CSmartSearch::CellSize(p0->width(), kSmartGridColumns);
    const int ch = CSmartSearch::CellSize(p0->height(), kSmartGridRows);
    SvcTest::ClearCalls();
    QTest::mousePress(p0, Qt::LeftButton, {}, QPoint(1, 1));
    // Drags from (1, 1) to the middle of the cell at column 3, row 2, which covers rows 0 to 2 and
    // columns 0 to 3.
    QTest::mouseRelease(p0, Qt::LeftButton, {}, QPoint(3 * cw + cw / 2, 2 * ch + ch / 2));
    // The area string has one character per cell, row by row, so cell (row, column) sits at row *
    // kSmartGridColumns + column. The twelve dragged cells are '1' and the rest '0'.
    QString expected(kSmartGridRows * kSmartGridColumns, QLatin1Char('0'));
    for (int row = 0; row <= 2; ++row) {
        for (int column = 0; column <= 3; ++column)
            expected[row * kSmartGridColumns + column] = QLatin1Char('1');
    }
    QString drawn;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        // The third field of the last AvSetSmartArea call is the drawn string.
        if (call.op == "AvSetSmartArea")
            drawn = QString::fromStdString(call.args).section(QLatin1Char(','), 2, 2);
    }
    QCOMPARE(drawn, expected);
    QCOMPARE(SvcTest::CountCalls("AvMouseLBtnDown"), 1);
    // Drawing off, the pointer leaves the area alone.
    page->OnDrawSmartArea(false);
    SvcTest::ClearCalls();
    QTest::mousePress(p0, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(p0, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(SvcTest::CountCalls("AvSetSmartArea"), 0);
    // Only pane 0 holds the area.
    pane(1)->DrawSmartArea(true);
    // Pane 1 has no smart search object and only logs.
    QVERIFY(SvcTest::HasLogLine(3, "SmartSearch is null"));

    // With the device as play source, the smart record search runs on source 2 only.
    f->oSearchResult->setPlaySource(REC_SRC_DEVICE);
    SvcTest::ClearCalls();
    page->OnSmartRecordSearch(true);
    SvcTest::FlushEvents();
    QTRY_VERIFY(SvcTest::CountCalls("AvSmartRecordSearch") > 0);
    QCOMPARE(SourcesOf("AvSmartRecordSearch", kPfCamera), QSet<int>{2});
}

// The worker still searching with the area when the page goes reads its own copy of it.
void TestPlaybackForm::smartSearchOutlivesThePage()
{
    PlayBackForm* page = makePage();
    QVERIFY(page);
    choose(300);
    page->GetSelSmartChn(kPfCamera);
    SvcTest::ClearCalls();
    // The added latency keeps the smart search call running while the page is destroyed.
    SvcTest::SetCallLatency("AvSmartRecordSearch", 300);
    page->on_btnQuery_clicked();
    // Waits until one call is running.
    QTRY_COMPARE(SvcTest::MaxConcurrentCalls("AvSmartRecordSearch"), 1);
    m_page.reset();
    SvcTest::SetCallLatency("AvSmartRecordSearch", 0);
    // Exactly one call was made, and destroying the page started no other.
    QCOMPARE(SvcTest::CountCalls("AvSmartRecordSearch"), 1);
}

} // namespace playback_tst_playback_form

OMNILO_TEST_MAIN(playback_tst_playback_form::TestPlaybackForm)
#include "tst_playback_form.moc"
