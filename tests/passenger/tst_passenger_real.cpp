// The real-time counting view on the demo site: what a tick searches and shows, the refresh
// and its failures, one device's ticks, the day's roll, the tree's marks and the bar, the
// playing registry, full screen and the page around the view.
#include "passenger/custom_plot_real.h"
#include "passenger/passenger_form.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_chn_panel.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "passenger/passenger_report.h"

#include "common/playing_registry.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/video_play.h"

#include "common_util.h"
#include "service_manager.h"

#include "../tree/panel_probe.h"
#include "pane_picture.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QDesktopWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <ctime>

namespace passenger_tst_passenger_real {

namespace {

// qputenv alone does not change the C runtime's zone; tzset makes it reread TZ, so local
// conversions follow the new zone.
void useRealZone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Epoch seconds of a local date and time in the zone now in force, midnight by default.
qint64 localAt(const QDate& date, const QTime& time = QTime(0, 0))
{
    return QDateTime(date, time).toSecsSinceEpoch();
}

// The one place a test logs in.
void logIn()
{
    // Logs in on the loopback address and requires result 0, so every test starts with a session.
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"),
             0);
}

PassengerRealChnPanel* panelOf(PassengerReal& view)
{
    return view.ChannelPanel();
}

// Checks the given ids among nodes of type 8, then runs the selection handler as a check change in
// the panel would.
void tick(PassengerReal& view, const QList<qlonglong>& ids)
{
    panelOf(view)->SetCheckedIds(ids, 8, true);
    view.OnSelChanged();
}

QList<qlonglong> checked(PassengerReal& view)
{
    QList<qlonglong> ids;
    panelOf(view)->GetCheckedChannels(ids, false);
    return ids;
}

// Finds the first tree item with this id and node type 8, or null when the tree has none.
TreeItem* channelNode(PassengerReal& view, qlonglong id)
{
    QList<TreeItem*> all;
    panelOf(view)->GetModel()->GetAllItems(nullptr, all);
    for (TreeItem* item : all) {
        if (item->bean.IdValue() == id && item->bean.nodeType == 8)
            return item;
    }
    return nullptr;
}

QStringList counters(PassengerReal& view)
{
    return view.CountTexts();
}

QStringList axisLabels(PassengerReal& view)
{
    return view.AxisTexts();
}

// Polls the running search to its end, as the progress timer would.
void finishSearch(PassengerReal& view)
{
    // Polls at most five times; a held progress leaves the search running after them.
    for (int i = 0; i < 5 && view.IsSearching(); ++i)
        view.OnGetSearchProgress();
}

// Today's counts of the channels as the library gives them, slots 0 to 23 summed.
QStringList expectedCounts(const std::list<CHN_ID>& channels, qint64 now)
{
    CTrafficStatisticsCond cond;
    cond.chnList = channels;
    cond.kind = 2;
    cond.periodType = 2;
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    cond.beginTime = unsigned(localAt(today));
    cond.endTime = unsigned(localAt(today.addDays(1)));
    long long handle = 0;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AvSearchPassengerFlow(cond, handle);
    unsigned percent = 0;
    // Polls until the search reports 100 percent or a call fails.
    while (percent < 100 && svc->AvGetTreafficSearchPro(handle, percent) == 0) {
    }
    std::list<CTrafficStatisticsData> rows;
    svc->AvGetTrafficData(handle, rows);
    // Stopped so that cleanup finds no traffic search left open.
    svc->AvStopTrafficSearch(handle);
    unsigned enter = 0;
    unsigned leave = 0;
    for (const auto& row : rows) {
        enter += row.enter[0];
        leave += row.leave[0];
    }
    // Left is capped at entered, so the remaining count enter - leave cannot wrap below zero as an
    // unsigned value.
    leave = std::min(enter, leave);
    return {QString::number(enter), QString::number(leave), QString::number(enter - leave)};
}

} // namespace

class TstPassengerReal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstTickSearchesAndShows();
    void refreshOverARunningSearch();
    void failuresKeepTheDisplay();
    void anotherDeviceIsRefused();
    void twoDevicesTickedWhileNothingCounts();
    void lastUntickStopsCounting();
    void dayRollsAcrossDaylightSaving_data();
    void dayRollsAcrossDaylightSaving();
    void treeListsCountingCamerasWithMarks();
    void layoutPopupAndFullScreenButton();
    void registryMarksTheLastView();
    void fullScreenAndEscape();
    void pageRunsTheReportFirstAndCloses();

private:
    // The service clock in epoch seconds, 10:00 UTC on a fixed day, set in init.
    qint64 m_now = 0;
};

void TstPassengerReal::initTestCase()
{
    // QSignalSpy can record the full-screen signals' page argument only once its type is
    // registered.
    qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
}

void TstPassengerReal::init()
{
    // Each test starts in UTC, because dayRollsAcrossDaylightSaving leaves its own zone in force.
    useRealZone("UTC");
    TestSupport::FreshSite();
    m_now = localAt(QDate(2026, 3, 20), QTime(10, 0));
    SvcTest::SetCurTime(int(m_now));
    logIn();
}

void TstPassengerReal::cleanup()
{
    // Every test must end with no traffic search open, and the service clock goes back to 0.
    QCOMPARE(SvcTest::OpenTrafficSearches(), 0);
    SvcTest::SetCurTime(0);
}

void TstPassengerReal::firstTickSearchesAndShows()
{
    MessageProbe messages;
    PassengerReal view;
    SvcTest::ClearCalls();
    tick(view, {1, 10});

    // At once: the counted set, kind 2, by day, today's 00:00 to the next date's 00:00.
    const auto calls = SvcTest::Calls();
    const auto search = std::find_if(calls.begin(), calls.end(), [](const SvcTest::Call& c) {
        return c.op == "AvSearchPassengerFlow";
    });
    QVERIFY(search != calls.end());
    const QStringList args = QString::fromStdString(search->args).split(QLatin1Char(','));
    // The channel ids come space separated in the first field, in any order.
    const QStringList ids = args.at(0).split(QLatin1Char(' '));
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()),
             (QSet<QString>{QStringLiteral("1"), QStringLiteral("10")}));
    const qint64 midnight = localAt(QDate(2026, 3, 20));
    // In UTC the day is exactly 86400 seconds.
    QCOMPARE(args.mid(1),
             (QStringList{QStringLiteral("2"),
                          QStringLiteral("2"),
                          QString::number(midnight),
                          QString::number(midnight + 86400)}));
    QVERIFY(view.IsSearching());
    QVERIFY(view.RefreshTimer()->isActive());
    QCOMPARE(view.RefreshTimer()->interval(), 30000);
    // The refresh timer has just started its 30 s period, and progress is polled each second.
    QVERIFY(view.RefreshTimer()->remainingTime() > 29000);
    QCOMPARE(view.ProgressTimer()->interval(), 1000);

    finishSearch(view);
    QVERIFY(!view.IsSearching());
    // The shown counts equal a separate search over the same day. The entered total is above 0, so
    // zeros on both sides cannot pass the check.
    QCOMPARE(counters(view), expectedCounts({1, 10}, m_now));
    QVERIFY(counters(view).first().toUInt() > 0);
    // The first axis label is the local time string of the search.
    QCOMPARE(axisLabels(view).at(0),
             QString::fromStdString(CCommonUtil::GetLocalTimeString(int(m_now))));
    QCOMPARE(view.Chart()->Samples().size(), 1);

    // The same set again starts nothing.
    SvcTest::ClearCalls();
    tick(view, {10, 1});
    QCOMPARE(SvcTest::CountCalls("AvSearchPassengerFlow"), 0);

    // The refresh searches again and adds a sample.
    SvcTest::SetCurTime(int(m_now + 30));
    view.OnSearchTimeout();
    finishSearch(view);
    QCOMPARE(view.Chart()->Samples().size(), 2);
    QVERIFY(messages.Take().isEmpty());
    view.CloseReal();
}

// With progress held, the refresh stops the running search, logging it at level 3, and starts
// another, so exactly one search stays open.
void TstPassengerReal::refreshOverARunningSearch()
{
    PassengerReal view;
    SvcTest::HoldTrafficProgress(true);
    tick(view, {1});
    for (int i = 0; i < 4; ++i)
        view.OnGetSearchProgress();
    QVERIFY(view.IsSearching());
    SvcTest::ClearLog();
    view.OnSearchTimeout();
    QVERIFY(SvcTest::HasLogLine(3, "Stop last searching"));
    QCOMPARE(SvcTest::OpenTrafficSearches(), 1);
    SvcTest::HoldTrafficProgress(false);
    finishSearch(view);
    QCOMPARE(SvcTest::OpenTrafficSearches(), 0);
    QVERIFY(counters(view).first() != QLatin1String("--"));
}

// A failed start with code 2023 leaves no search, keeps the refresh timer running, shows one
// message and keeps the dashes.
void TstPassengerReal::failuresKeepTheDisplay()
{
    MessageProbe messages;
    PassengerReal view;
    SvcTest::FailNext("AvSearchPassengerFlow", 2023);
    tick(view, {1});
    QVERIFY(!view.IsSearching());
    QVERIFY(view.RefreshTimer()->isActive());
    QCOMPARE(messages.Take().size(), 1);
    QCOMPARE(counters(view), (QStringList{"--", "--", "--"}));

    // The next refresh tries again.
    view.OnSearchTimeout();
    finishSearch(view);
    const QStringList shown = counters(view);
    QVERIFY(shown.first() != QLatin1String("--"));

    // An empty result and a failed fetch end the search and keep the display.
    SvcTest::EmptyNextTrafficResult();
    view.OnSearchTimeout();
    finishSearch(view);
    // An empty result shows the unknown-error message with code 0.
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Unknown error(0).")});
    SvcTest::FailNext("AvGetTrafficData", 8);
    view.OnSearchTimeout();
    finishSearch(view);
    QCOMPARE(messages.Take().size(), 1);
    // Neither failure changes the counters or adds a sample.
    QCOMPARE(counters(view), shown);
    QCOMPARE(view.Chart()->Samples().size(), 1);
    view.CloseReal();
}

// Channels 1 and 10 count under device 0. Adding channel 35, which lies under device 12, is
// refused with a message, its check is taken back and nothing new is searched.
void TstPassengerReal::anotherDeviceIsRefused()
{
    MessageProbe messages;
    PassengerReal view;
    QVERIFY(channelNode(view, 35));
    tick(view, {1, 10});
    finishSearch(view);
    const QSet<CHN_ID> counted = view.CountedSet();
    QCOMPARE(view.CurrentDevice(), 0LL);

    // The hall below the recorder does not join the top-level cameras.
    SvcTest::ClearCalls();
    tick(view, {1, 10, 35});
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Please select a device.")});
    const QList<qlonglong> after = checked(view);
    QCOMPARE(QSet<qlonglong>(after.begin(), after.end()), (QSet<qlonglong>{1, 10}));
    QCOMPARE(view.CountedSet(), counted);
    QCOMPARE(SvcTest::CountCalls("AvSearchPassengerFlow"), 0);

    // One tick alone moves to its device.
    tick(view, {35});
    QCOMPARE(view.CurrentDevice(), 12LL);
    QCOMPARE(view.CountedSet(), QSet<CHN_ID>{35});
    finishSearch(view);
    view.CloseReal();
}

// No device counts yet (-1). The first ticked channel sets device 0 and keeps its check, 35 is
// unticked with a message, and no search starts.
void TstPassengerReal::twoDevicesTickedWhileNothingCounts()
{
    MessageProbe messages;
    PassengerReal view;
    QVERIFY(channelNode(view, 35));
    QCOMPARE(view.CurrentDevice(), -1LL);
    SvcTest::ClearCalls();
    // A top-level camera first, then the hall below the recorder, in one change.
    tick(view, {1, 35});
    QCOMPARE(messages.Take(), QStringList{QStringLiteral("Please select a device.")});
    QCOMPARE(view.CurrentDevice(), 0LL);
    QCOMPARE(checked(view), QList<qlonglong>{1});
    QVERIFY(view.CountedSet().isEmpty());
    QCOMPARE(SvcTest::CountCalls("AvSearchPassengerFlow"), 0);
    view.CloseReal();
}

// The setup holds one search, releases it and refreshes, so counts and labels are shown; a held
// refresh is then left running.
void TstPassengerReal::lastUntickStopsCounting()
{
    PassengerReal view;
    SvcTest::HoldTrafficProgress(true);
    tick(view, {1});
    view.OnGetSearchProgress();
    SvcTest::HoldTrafficProgress(false);
    view.OnSearchTimeout();
    finishSearch(view);
    const QStringList shown = counters(view);
    const QStringList labels = axisLabels(view);
    SvcTest::HoldTrafficProgress(true);
    view.OnSearchTimeout();
    QVERIFY(view.IsSearching());

    // Unticking everything stops the search and the refresh, forgets the device and the counted
    // set, and empties the chart samples. The counters and labels keep their last values.
    tick(view, {});
    QVERIFY(!view.IsSearching());
    QVERIFY(!view.RefreshTimer()->isActive());
    QCOMPARE(view.CurrentDevice(), -1LL);
    QVERIFY(view.CountedSet().isEmpty());
    QCOMPARE(counters(view), shown);
    QCOMPARE(axisLabels(view), labels);
    QVERIFY(view.Chart()->Samples().isEmpty());
}

void TstPassengerReal::dayRollsAcrossDaylightSaving_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("hours");
    // Days of 23 and 25 hours in the zone set below.
    QTest::newRow("spring forward") << QDate(2026, 3, 29) << 23;
    QTest::newRow("fall back") << QDate(2026, 10, 25) << 25;
}

void TstPassengerReal::dayRollsAcrossDaylightSaving()
{
    QFETCH(QDate, day);
    QFETCH(int, hours);
    useRealZone("Europe/Berlin");
    // Ten seconds before the day starts, the search ends at the day's local midnight.
    SvcTest::SetCurTime(int(localAt(day.addDays(-1), QTime(23, 59, 50))));
    PassengerReal view;
    tick(view, {1});
    finishSearch(view);
    QCOMPARE(qint64(view.Condition().endTime), localAt(day));

    SvcTest::SetCurTime(int(localAt(day, QTime(0, 0, 20))));
    SvcTest::ClearCalls();
    view.OnSearchTimeout();
    finishSearch(view);
    QCOMPARE(qint64(view.Condition().beginTime), localAt(day));
    // After the roll, the search covers the new local day, 23 or 25 hours long rather than 86400
    // seconds, with exactly one new search.
    QCOMPARE(int(view.Condition().endTime - view.Condition().beginTime), hours * 3600);
    QCOMPARE(SvcTest::CountCalls("AvSearchPassengerFlow"), 1);
    view.CloseReal();
}

void TstPassengerReal::treeListsCountingCamerasWithMarks()
{
    PassengerReal view;
    view.show();
    // Counting video channels only: the gate camera offline, the cloud camera; not the
    // lobby's audio channel nor the recorder's cameras.
    for (const qlonglong id : {1LL, 4LL, 10LL, 27LL, 35LL, 36LL})
        QVERIFY2(channelNode(view, id), qPrintable(QString::number(id)));
    for (const qlonglong id : {MakeChannelId(1, 1), MakeChannelId(2, 3), MakeChannelId(35, 1)})
        QVERIFY(!channelNode(view, id));

    // Ticking 27 makes it count, but its counting mark waits for the delayed rebuild.
    tick(view, {27});
    finishSearch(view);
    // The marks come with the delayed rebuild, not at once.
    QVERIFY(
        !channelNode(view, 27)->overlays.contains(QStringLiteral(":/pic/status/chn_counting.png")));
    // Registers channel 27 as playing under key 4242; the tree then shows the counting, playing
    // and cloud marks in that order.
    PassengerReal::addPlayingWnd(27, 4242);
    QTRY_COMPARE(channelNode(view, 27)->overlays,
                 (QStringList{QStringLiteral(":/pic/status/chn_counting.png"),
                              QStringLiteral(":/pic/status/playing_sign.png"),
                              QStringLiteral(":/pic/status/cloud_sign.png")}));
    PassengerReal::removePlayingWnd(4242);
    // Removing the key drops the playing mark only.
    QTRY_COMPARE(channelNode(view, 27)->overlays.size(), 2);
    // Closing unticks every channel and drops the counting mark at once, leaving only the cloud
    // mark.
    view.CloseReal();
    QVERIFY(checked(view).isEmpty());
    QCOMPARE(channelNode(view, 27)->overlays,
             QStringList{QStringLiteral(":/pic/status/cloud_sign.png")});
}

void TstPassengerReal::layoutPopupAndFullScreenButton()
{
    PassengerReal view;
    view.resize(900, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PassengerRealPlayCtrl* bar = view.PlayCtrl();
    PlayCtrlLayout* popup = bar->LayoutPopup();
    QTest::mouseClick(bar->LayoutButton(), Qt::LeftButton);
    QVERIFY(popup->isVisible());
    const QPoint button = bar->LayoutButton()->mapToGlobal(QPoint(0, 0));
    // The popup opens 5 pixels above the layout button's top-left corner, and a second click hides
    // it.
    QCOMPARE(popup->pos(), QPoint(button.x(), button.y() - popup->height() - 5));
    QTest::mouseClick(bar->LayoutButton(), Qt::LeftButton);
    QVERIFY(popup->isHidden());

    // The full-screen button enters, and leaves again unchecked with its tool tip.
    QCOMPARE(bar->FullScreenButton()->toolTip(), QStringLiteral("Full Screen"));
    // Each click toggles full screen, the button's checked state and its tool tip together.
    QTest::mouseClick(bar->FullScreenButton(), Qt::LeftButton);
    QVERIFY(view.IsFullScreen());
    QVERIFY(bar->FullScreenButton()->isChecked());
    QCOMPARE(bar->FullScreenButton()->toolTip(), QStringLiteral("Exit Full Screen"));
    QTest::mouseClick(bar->FullScreenButton(), Qt::LeftButton);
    QVERIFY(!view.IsFullScreen());
    QVERIFY(!bar->FullScreenButton()->isChecked());
    QCOMPARE(bar->FullScreenButton()->toolTip(), QStringLiteral("Full Screen"));
}

void TstPassengerReal::registryMarksTheLastView()
{
    // Two views exist, and the marks go to the tree of the view built last.
    auto* first = new PassengerReal;
    first->show();
    PassengerReal second;
    second.show();
    QTest::qWait(100); // the trees' first builds after showing
    SvcTest::SetVideoClock(true);

    // Panes of the first view play: the channels are marked in the last view's tree, which
    // is rebuilt once for the burst.
    SvcTest::ClearCalls();
    first->Grid()->Pane(0)->PlayLive(1, 255);
    first->Grid()->Pane(1)->PlayLive(27, 255);
    QTRY_VERIFY(PassengerReal::hasPlayingWnd(1) && PassengerReal::hasPlayingWnd(27));
    QTRY_VERIFY(channelNode(second, 27)
                    ->overlays.contains(QStringLiteral(":/pic/status/playing_sign.png")));
    QVERIFY(
        channelNode(second, 1)->overlays.contains(QStringLiteral(":/pic/status/playing_sign.png")));
    // The wait lets any later rebuild run; one OrgGetRootOrgList call shows the two plays were
    // rebuilt once.
    QTest::qWait(600);
    QCOMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 1);

    // The view built last is destroyed: the changes reach no panel any more.
    delete new PassengerReal;
    SvcTest::ClearCalls();
    first->Grid()->CloseAll();
    QTRY_VERIFY(!PassengerReal::hasPlayingWnd(1) && !PassengerReal::hasPlayingWnd(27));
    QTest::qWait(600);
    // The first view's later changes then cause no rebuild at all.
    QCOMPARE(SvcTest::CountCalls("OrgGetRootOrgList"), 0);
    delete first;
}

void TstPassengerReal::fullScreenAndEscape()
{
    QWidget host;
    PassengerReal view(&host);
    host.resize(900, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    SvcTest::SetVideoClock(true);
    VideoPlay* pane = view.Grid()->Pane(0);
    pane->PlayLive(1, 255);
    QTRY_VERIFY(PassengerReal::hasPlayingWnd(1));
    // The pane's native play area, used to check that its picture survives the reparenting.
    QWidget* area = QWidget::find(WId(pane->GetPlayHwnd()));
    QVERIFY(area);

    QSignalSpy full(&view, &PassengerReal::real_full_screen);
    // The channel column hides at once, while the signal arrives only later.
    view.OnFullScreen();
    QVERIFY(view.ChannelColumn()->isHidden());
    QCOMPARE(full.count(), 0);
    QTRY_COMPARE(full.count(), 1);
    QCOMPARE(full.first(), (QVariantList{QVariant::fromValue(TAB_PAGE_PASSENGER), true}));
    QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(view.isWindow());
    // Full screen makes the view a frameless window over the host's screen.
    QCOMPARE(view.geometry(), QApplication::desktop()->screenGeometry(&host));
    // The page became a window around the pane: the pane keeps the picture it plays.
    PanePicture::VerifyShown(pane, area, &view);
    // VerifyShown's failures only end the helper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;

    // Other keys do nothing; Escape leaves and the channel column returns.
    QTest::keyClick(&view, Qt::Key_A);
    QVERIFY(view.IsFullScreen());
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!view.IsFullScreen());
    QCOMPARE(full.count(), 2);
    QCOMPARE(full.last(), (QVariantList{QVariant::fromValue(TAB_PAGE_PASSENGER), false}));
    QVERIFY(!view.isWindow());
    QVERIFY(!view.ChannelColumn()->isHidden());
    PanePicture::VerifyShown(pane, area, &host);
    if (QTest::currentTestFailed())
        return;
    // A second Escape outside full screen emits nothing.
    QTest::keyClick(&view, Qt::Key_Escape);
    QCOMPARE(full.count(), 2);

    // Leaving within the 100 ms never goes full screen afterwards.
    view.OnFullScreen();
    view.OnFullScreen();
    QTest::qWait(200);
    // The quick pair emits one signal in all, and the view stays in its host.
    QCOMPARE(full.count(), 3);
    QVERIFY(!view.isWindow());
    // A second round trip keeps the picture too.
    view.OnFullScreen();
    QTRY_VERIFY(view.isFullScreen());
    PanePicture::VerifyShown(pane, area, &view);
    view.OnFullScreen();
    PanePicture::VerifyShown(pane, area, &host);
    view.Grid()->CloseAll();
    QTRY_VERIFY(!PassengerReal::hasPlayingWnd(1));
}

void TstPassengerReal::pageRunsTheReportFirstAndCloses()
{
    PassengerForm page(nullptr);
    page.SetPageId(TAB_PAGE_PASSENGER);
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    // The page holds two tabs with the real-time one first and current, and it relays the view's
    // full-screen signal as sig_full_screen.
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Realtime Statistics"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Report Statistics"));
    QCOMPARE(tabs->currentIndex(), 0);

    QSignalSpy full(&page, &PageForm::sig_full_screen);
    page.show();
    page.Real()->OnFullScreen();
    QTRY_COMPARE(full.count(), 1);
    QCOMPARE(full.first(), (QVariantList{QVariant::fromValue(TAB_PAGE_PASSENGER), true}));
    page.Real()->OnFullScreen();
    QCOMPARE(full.last(), (QVariantList{QVariant::fromValue(TAB_PAGE_PASSENGER), false}));

    page.initPage();
    tick(*page.Real(), {1});
    finishSearch(*page.Real());
    page.Real()->Grid()->Pane(0)->PlayLive(1, 255);
    // Closing the page resets the counters to dashes and the axis labels to empty with 0 to 10,
    // and clears the counted and checked channels.
    page.onPageClosed();
    QCOMPARE(counters(*page.Real()), (QStringList{"--", "--", "--"}));
    QCOMPARE(axisLabels(*page.Real()), (QStringList{"", "", "0", "10"}));
    QVERIFY(page.Real()->CountedSet().isEmpty());
    QVERIFY(checked(*page.Real()).isEmpty());
    QCOMPARE(page.Real()->CurrentDevice(), 0LL); // closing keeps the device
    // A second close leaves the same state; initPage then forgets the device.
    page.onPageClosed();
    QCOMPARE(counters(*page.Real()), (QStringList{"--", "--", "--"}));
    page.initPage();
    QCOMPARE(page.Real()->CurrentDevice(), -1LL);
}

} // namespace passenger_tst_passenger_real

OMNILO_TEST_MAIN(passenger_tst_passenger_real::TstPassengerReal)
#include "tst_passenger_real.moc"
