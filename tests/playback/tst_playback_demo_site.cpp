// The playback page on the demo site, from the login on: two cameras checked, the calendar's
// marks against the recordings, a day searched and played, paused and clipped to a file.
#include "playback/playback_form.h"
#include "playback/playback_video_chn_panel.h"
#include "playback/playback_video_manager.h"

#include "common/calendar_playback.h"
#include "common/custom_calendar.h"
#include "playback/record_cut.h"
#include "shell/frame.h"
#include "shell/pane_dialogs.h"
#include "video/video_play.h"
#include "video/video_playback_mgr.h"

#include "service_manager.h"

#include "base/svc.h"

#include "tree/treemodel.h"

#include "dialog_driver.h"
#include "../video/playback_fixture.h"
#include "frame_helpers.h"
#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

namespace playback_tst_playback_demo_site {

using PlaybackFixture::At;

namespace {

// The wait, in milliseconds, allowed for each answer from the demo services.
constexpr int kDemoWait = 30000;
const std::initializer_list<int> kDemoStorages = {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP};

// Searches the whole day in each listed storage with record type 18. It returns true at the first
// search that succeeds with a non-empty list, and a failed search counts as no recording.
bool DemoDayRecorded(CHN_ID channel, const QDate& day, std::initializer_list<int> storages)
{
    for (int source : storages) {
        RECORD_LIST list;
        if (CServiceManager::GetInstance()->AvSearchRecord(channel, source, 18, At(day, 0),
                                                           At(day, 23, 59, 59), list)
                == 0
            && !list.empty())
            return true;
    }
    return false;
}

} // namespace

class TestPlaybackDemoSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void searchPlayPauseAndClip();

private:
    Frame* m_frame = nullptr;
};

void TestPlaybackDemoSite::initTestCase()
{
    // Closing frame windows during the test must not quit the test application.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    PaneDialogs::Wire();
}

void TestPlaybackDemoSite::cleanup()
{
    // Closes the page's playback before the frame is deleted, then lets the queued events run.
    if (auto* page = m_frame ? qobject_cast<PlayBackForm*>(m_frame->Page(TAB_PAGE_PLAYBACK))
                             : nullptr)
        page->OnCloseAll();
    SvcTest::FlushEvents();
    FrameHelpers::DeleteFrame(m_frame);
}

void TestPlaybackDemoSite::searchPlayPauseAndClip()
{
    FrameHelpers::FreshSite();
    // Download pacing is turned off here.
    SvcTest::SetDownloadPacing(false);
    Frame::SetPageFactory(nullptr);
    m_frame = new Frame(nullptr);
    QCOMPARE(FrameHelpers::Login(), 0);
    m_frame->MaximizeAndInit();
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    m_frame->OpenPage(TAB_PAGE_PLAYBACK);
    auto* page = qobject_cast<PlayBackForm*>(m_frame->Page(TAB_PAGE_PLAYBACK));
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    auto* calendar = page->findChild<CustomCalendar*>(QStringLiteral("oCalendar"));
    auto* grid = page->findChild<PlaybackVideoManager*>(QStringLiteral("oVideoPlay"));
    auto* tree = page->findChild<PlaybackVideoChnPanel*>(QStringLiteral("oGroupPanel"));
    QVERIFY(calendar && grid && tree);

    // Two online cameras of the main recorder that both recorded nothing on a day of last
    // month.
    std::list<CChannelBean> online;
    // Lists the video channels of device 2 and keeps only those with state 0.
    QCOMPARE(Svc()->DevGetChannelList(2, CHN_VIDEO, 6, online), 0);
    online.remove_if([](const CChannelBean& c) { return c.state != 0; });
    const QDate lastMonth = QDate::currentDate().addMonths(-1);
    const QDate first(lastMonth.year(), lastMonth.month(), 1);
    QList<CHN_ID> cameras;
    QDate unmarked;
    // Walks last month's days. For each day it collects up to two cameras with no recording in any
    // storage, and it stops at the first day that yields two. That day becomes `unmarked`.
    for (QDate day = first; cameras.size() < 2 && day.month() == first.month();
         day = day.addDays(1)) {
        cameras.clear();
        for (const CChannelBean& camera : online) {
            if (cameras.size() < 2 && !DemoDayRecorded(camera.id, day, kDemoStorages))
                cameras << camera.id;
        }
        unmarked = day;
    }
    QCOMPARE(cameras.size(), 2);
    // The page searches and plays the device storage.
    QDate marked;
    // The first day of the month on which either camera has a device recording.
    for (QDate day = first; !marked.isValid() && day.month() == first.month();
         day = day.addDays(1)) {
        if (DemoDayRecorded(cameras[0], day, {REC_SRC_DEVICE})
            || DemoDayRecorded(cameras[1], day, {REC_SRC_DEVICE}))
            marked = day;
    }
    QVERIFY(marked.isValid());

    // The calendar marks the days the two recorded on, in any storage.
    QTRY_VERIFY(tree->GetModel()->rowCount() > 0);
    page->setCheckedChannels(cameras);
    QCOMPARE(page->checkedChannels(), cameras);
    calendar->SetDateTime(QDateTime(marked, QTime(12, 0)));
    auto* days = calendar->findChild<CalendarPlayback*>();
    QVERIFY(days);
    SvcTest::FlushEvents();
    // The month result must be for last month, with the marked day flagged, before the unmarked
    // day is checked.
    QTRY_VERIFY_WITH_TIMEOUT(days->RecMonthResult().month == first.month()
                                 && days->RecMonthResult().DayStatus(marked.day()) != 0,
                             kDemoWait);
    QCOMPARE(days->RecMonthResult().DayStatus(unmarked.day()), 0);

    // Search plays each camera's marked day in a pane of its own.
    page->on_btnQuery_clicked();
    SvcTest::FlushEvents();
    VideoPlay* playing = nullptr;
    // Pane i plays cameras[i]. Only a camera that recorded on the marked day in device storage has
    // to start playing, and the first such pane is kept.
    for (int i = 0; i < 2; ++i) {
        VideoPlay* pane = grid->Pane(i);
        QTRY_COMPARE_WITH_TIMEOUT(pane->GetPlaybackMgr()->GetChannel(), cameras[i], kDemoWait);
        if (DemoDayRecorded(cameras[i], marked, {REC_SRC_DEVICE})) {
            QTRY_VERIFY_WITH_TIMEOUT(pane->PlayStatus().playType != 0, kDemoWait);
            playing = playing ? playing : pane;
        }
    }
    QVERIFY(playing);
    QCOMPARE(page->currentDate(), marked);
    // The pane is selected so that the pause and resume below act on it.
    grid->SetSelPane(playing->PaneIndex());

    // Per the waits below, false pauses the playing pane and true resumes it.
    page->OnPausePlay(false);
    SvcTest::FlushEvents();
    QTRY_VERIFY(playing->PlayStatus().paused != 0);
    page->OnPausePlay(true);
    SvcTest::FlushEvents();
    QTRY_VERIFY(playing->PlayStatus().paused == 0);

    // A clip of a few seconds of play goes through the clip dialog into a file.
    SvcTest::ClearCalls();
    page->OnRecordCut(true, playing->PaneIndex());
    SvcTest::StepVideo(100);
    SvcTest::FlushEvents();
    // The driver is armed before the call that opens the clip dialog, so that the OK click lands
    // on it.
    DialogDriver::OnNext<RecordCut>([](RecordCut* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    page->OnRecordCut(false, playing->PaneIndex());
    SvcTest::FlushEvents();
    QTRY_COMPARE(SvcTest::CountCalls("AvRecordStartDownload"), 1);
    const QDir downloads(TestSupport::DataDir() + QStringLiteral("Download"));
    // The clip must end as a .ts file in the data directory's Download folder.
    QTRY_VERIFY_WITH_TIMEOUT(!downloads.entryList({QStringLiteral("*.ts")}, QDir::Files).isEmpty(),
                             kDemoWait);
}

} // namespace playback_tst_playback_demo_site

OMNILO_TEST_MAIN(playback_tst_playback_demo_site::TestPlaybackDemoSite)
#include "tst_playback_demo_site.moc"
