// The alarm view: alarms with live-view linkage listed and laid out, the play-time countdown,
// locking, "Display Link Video", "Locate on Map" and the window states.
#include "alarm/alarm_view_countdown.h"
#include "alarm/alarm_view_widget.h"
#include "common/custom_check.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include "../tree/panel_probe.h"
#include "../video/pane_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace alarm_tst_alarm_view_widget {

namespace {

using PaneFixture::ArgsOf;

// Tests the alarm view widget by feeding it live-view alarm events through the test service and
// driving its timer and refresh slots by hand, with no real time passing. Arrive injects an event,
// flushes it and delivers posted events, then runs OnRefresh only if the widget scheduled one.
// Tick calls OnTimeout n times, and each call is one countdown step. LiveEvent builds an
// EVT_ALARM_LIVE_VIEW event whose links pair a channel with a play time, and Camera makes ids with
// MakeChannelId(2, index). Hwnd gives pane play handles as strings to match the AvStopPlay
// arguments recorded by the fixture.
CHN_ID Camera(int index)
{
    return MakeChannelId(2, index);
}

// Each (channel, play time) pair becomes one CLinkLiveBean, kept in order. The default source
// equals the far value used in locateOnMap_data.
CEventBean LiveEvent(long long alarmId, const std::vector<std::pair<CHN_ID, int>>& links,
                     int type = 501, long long source = (3LL << 32) | 2)
{
    CEventBean event;
    event.eventType = EVT_ALARM_LIVE_VIEW;
    event.alarm.alarmId = alarmId;
    event.alarm.alarmType = type;
    event.alarm.sourceId = source;
    event.alarm.sourceName = "Recorder-Camera 4";
    event.alarm.alarmTime = "2024-05-06 07:08:09";
    for (const auto& l : links) {
        CLinkLiveBean link;
        link.chnId = l.first;
        link.playTime = l.second;
        event.liveLinks.push_back(link);
    }
    return event;
}

} // namespace

class TstAlarmViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void countdownTicks();
    void countdownStopsPanes();
    void seventyActionsPlaySixtyFourPanes();
    void repeatedIdShowsButIsNotListed();
    void idsApartAboveBit31AreTwoAlarms();
    void linkedChannelsAreNamedAsTheyChange();
    void oldestDropsWithItsActions();
    void lockFreezesCountdown();
    void linkVideoOffListsOnly();
    void locateOnMap_data();
    void locateOnMap();
    void fullScreenReturnsToMaximised();
    void firstShowCentresOnScreen();

private:
    // Hands the event over as the library does, and runs the refresh it scheduled.
    void Arrive(const CEventBean& event);
    // Each OnTimeout call advances the countdown by one step.
    void Tick(int n);
    // Returns the pane's play handle as a decimal string, the same form the recorded AvStopPlay
    // arguments take.
    std::string Hwnd(int pane) const;

    std::unique_ptr<AlarmViewWidget> m_view;
};

void TstAlarmViewWidget::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetVideoClock(false);
    // The window size set here is the one fullScreenReturnsToMaximised expects back after leaving
    // full screen.
    m_view = std::make_unique<AlarmViewWidget>(5, nullptr);
    m_view->resize(1160, 680);
}

void TstAlarmViewWidget::cleanup()
{
    m_view.reset();
}

void TstAlarmViewWidget::Arrive(const CEventBean& event)
{
    SvcTest::InjectEvent(EVT_GROUP_ALARM_VIEW, event);
    SvcTest::FlushEvents();
    // Delivers the events posted to the widget before isRefreshPending is read; without this step
    // the refresh check would run too early.
    QCoreApplication::sendPostedEvents();
    if (m_view->isRefreshPending())
        m_view->OnRefresh();
}

void TstAlarmViewWidget::Tick(int n)
{
    for (int i = 0; i < n; ++i)
        m_view->OnTimeout();
}

std::string TstAlarmViewWidget::Hwnd(int pane) const
{
    return std::to_string(m_view->grid()->Pane(pane)->GetPlayHwnd());
}

void TstAlarmViewWidget::countdownTicks()
{
    AlarmViewCountdown c;
    // Play times 10, 30, 0, -5 and 30: pane 0 stops at tick 10, and panes 1 and 4 at tick 30. The
    // values 0 and -5 never stop a pane, and the count ends at the largest time, 30.
    c.start({10, 30, 0, -5, 30});
    QMap<int, QList<int>> stops;
    int finishedAt = -1;
    for (int tick = 1; tick <= 31; ++tick) {
        bool finished = false;
        const QList<int> panes = c.tick(finished);
        if (!panes.isEmpty())
            stops.insert(tick, panes);
        if (finished && finishedAt < 0)
            finishedAt = tick;
    }
    QCOMPARE(stops, (QMap<int, QList<int>>{{10, {0}}, {30, {1, 4}}}));
    QCOMPARE(finishedAt, 30);
    // Tick 31 is the first tick after the end, so elapsed starts again at 1.
    QCOMPARE(c.elapsed(), 1); // counting again after 30

    // Nothing positive: no pane ever stops and the count never ends.
    c.start({0, -1});
    bool finished = false;
    for (int tick = 0; tick < 100; ++tick)
        QVERIFY(c.tick(finished).isEmpty() && !finished);
}

void TstAlarmViewWidget::countdownStopsPanes()
{
    Arrive(LiveEvent(1, {{Camera(0), 10}, {Camera(1), 30}, {Camera(2), 30}}));
    // Waits until all three links are played and every pane has left PLAY_TYPE_IDLE before
    // counting ticks.
    QTRY_COMPARE(ArgsOf("AvPlayLive").size(), size_t(3));
    for (int pane = 0; pane < 3; ++pane)
        QTRY_VERIFY(m_view->grid()->Pane(pane)->PlayStatus().playType != PLAY_TYPE_IDLE);
    QVERIFY(m_view->isCounting());
    SvcTest::ClearCalls();
    // After 9 ticks nothing has stopped; the tenth tick stops pane 0 alone.
    Tick(9);
    QVERIFY(ArgsOf("AvStopPlay").empty());
    Tick(1);
    QTRY_COMPARE(ArgsOf("AvStopPlay"), std::vector<std::string>{Hwnd(0)});
    // Ticks 11 to 29 stop nothing more, and tick 30 stops panes 1 and 2.
    Tick(19);
    QCOMPARE(ArgsOf("AvStopPlay").size(), size_t(1));
    QVERIFY(m_view->isCounting());
    Tick(1);
    QTRY_COMPARE(ArgsOf("AvStopPlay").size(), size_t(3));
    std::vector<std::string> stopped = ArgsOf("AvStopPlay");
    // Only the stops after the first are sorted, since the order of panes 1 and 2 is not pinned,
    // while pane 0 must come first.
    std::sort(stopped.begin() + 1, stopped.end());
    std::vector<std::string> later{Hwnd(1), Hwnd(2)};
    std::sort(later.begin(), later.end());
    QCOMPARE(stopped, (std::vector<std::string>{Hwnd(0), later[0], later[1]}));
    // Counting ends with the longest play time.
    QVERIFY(!m_view->isCounting());
}

void TstAlarmViewWidget::seventyActionsPlaySixtyFourPanes()
{
    std::vector<std::pair<CHN_ID, int>> links;
    // Shifting i left by 40 bits makes all 70 ids distinct, though they cycle over four cameras.
    for (int i = 0; i < 70; ++i)
        links.emplace_back(MakeChannelId(2, i % 4) + (CHN_ID(i) << 40), 30);
    Arrive(LiveEvent(1, links));
    // Only the first 64 links are shown, so the last one shown is links[63].
    QCOMPARE(m_view->shownChannels().size(), 64);
    QCOMPARE(m_view->shownChannels().last(), links[63].first);
    QCOMPARE(m_view->grid()->CurrentLayout(), 20);
    QAbstractItemModel* table = m_view->channelTable()->model();
    QCOMPARE(table->rowCount(), 64);
    // Column 0 numbers the rows from 1 to 64.
    QCOMPARE(table->index(0, 0).data().toInt(), 1);
    QCOMPARE(table->index(63, 0).data().toInt(), 64);
    QTRY_COMPARE(ArgsOf("AvPlayLive").size(), size_t(64));
}

void TstAlarmViewWidget::repeatedIdShowsButIsNotListed()
{
    QSignalSpy shows(m_view.get(), &AlarmViewWidget::show_alarm_view);
    Arrive(LiveEvent(7, {{Camera(0), 30}}));
    Arrive(LiveEvent(7, {{Camera(1), 30}}));
    // Both arrivals raise the window, but the repeated id is neither listed nor shown and
    // schedules no refresh, so Camera(0) stays shown.
    QCOMPARE(shows.count(), 2);
    QCOMPARE(m_view->alarms().size(), 1);
    QCOMPARE(m_view->shownChannels(), QList<qint64>{Camera(0)});
    QVERIFY(!m_view->isRefreshPending());
}

void TstAlarmViewWidget::idsApartAboveBit31AreTwoAlarms()
{
    Arrive(LiveEvent(5, {{Camera(0), 30}}));
    // The two ids share their low 32 bits and differ above them, yet they are kept as two alarms;
    // the newer one becomes current.
    Arrive(LiveEvent((1LL << 32) | 5, {{Camera(1), 30}}));
    QCOMPARE(m_view->alarms().size(), 2);
    QCOMPARE(m_view->currentAlarm().alarmId, (1LL << 32) | 5);
    QCOMPARE(m_view->shownChannels(), QList<qint64>{Camera(1)});
    QCOMPARE(m_view->alarmTable()->model()->rowCount(), 2);
}

void TstAlarmViewWidget::linkedChannelsAreNamedAsTheyChange()
{
    const auto name = [](CHN_ID id) {
        CChannelBean channel;
        CServiceManager::GetInstance()->GetChnInfo(id, channel);
        return QString::fromUtf8(channel.name.c_str());
    };
    QVERIFY(name(Camera(0)) != name(Camera(1)));
    QAbstractItemModel* table = m_view->channelTable()->model();
    Arrive(LiveEvent(20, {{Camera(0), 30}}));
    // Reading a name here leaves the table being read when the next alarm refills it. QTRY_COMPARE
    // then waits until row 0 names the new first link.
    table->index(0, 1).data(); // its names are being read when the next alarm comes
    Arrive(LiveEvent(21, {{Camera(1), 30}, {Camera(0), 30}}));
    QTRY_COMPARE(table->index(0, 1).data().toString(), name(Camera(1)));
    QCOMPARE(table->index(1, 1).data().toString(), name(Camera(0)));
}

void TstAlarmViewWidget::oldestDropsWithItsActions()
{
    for (int id = 1; id <= 301; ++id) {
        CEventBean event = LiveEvent(id, {{Camera(id % 4), 30}});
        // All 301 events are reported before a single OnRefresh.
        m_view->OnReportEvent(new CEventBean(event));
    }
    m_view->OnRefresh();
    // The list holds 300 alarms, newest first, so id 1 drops and id 2 is last.
    QCOMPARE(m_view->alarms().size(), 300);
    QCOMPARE(m_view->alarms().first().alarmId, 301LL);
    QCOMPARE(m_view->alarms().last().alarmId, 2LL);
    QCOMPARE(m_view->alarmTable()->model()->rowCount(), 300);
    // Its actions are forgotten too: the same id is a new alarm again.
    m_view->OnReportEvent(new CEventBean(LiveEvent(1, {{Camera(3), 30}})));
    QCOMPARE(m_view->alarms().first().alarmId, 1LL);
    QCOMPARE(m_view->alarms().last().alarmId, 3LL);
}

void TstAlarmViewWidget::lockFreezesCountdown()
{
    Arrive(LiveEvent(1, {{Camera(0), 10}, {Camera(1), 30}}));
    // Five ticks pass before the lock, so elapsed reads 5.
    Tick(5);
    auto* lock = m_view->findChild<CustomCheck*>(QStringLiteral("ckRefresh"));
    QVERIFY(lock);
    // Checking the lock stops counting, and the 20 ticks that follow leave elapsed at 5.
    lock->setChecked(true);
    QVERIFY(!m_view->isCounting());
    Tick(20);
    QCOMPARE(m_view->countdown().elapsed(), 5);

    // A new alarm is listed; the shown one stays selected and playing.
    Arrive(LiveEvent(2, {{Camera(3), 30}}));
    QCOMPARE(m_view->alarms().size(), 2);
    QCOMPARE(m_view->currentAlarm().alarmId, 1LL);
    QCOMPARE(m_view->shownChannels(), (QList<qint64>{Camera(0), Camera(1)}));
    // The new alarm takes row 0, so the locked alarm stays selected at row 1.
    QCOMPARE(m_view->alarmTable()->selectionModel()->selectedRows().value(0).row(), 1);

    lock->setChecked(false);
    QVERIFY(m_view->isCounting());
    // Unlocking resumes from 5 instead of restarting, and the next tick makes it 6.
    QCOMPARE(m_view->countdown().elapsed(), 5);
    Tick(1);
    QCOMPARE(m_view->countdown().elapsed(), 6);
}

void TstAlarmViewWidget::linkVideoOffListsOnly()
{
    m_view->bLinkVideo = false;
    Arrive(LiveEvent(1, {{Camera(0), 30}}));
    QCOMPARE(m_view->alarms().size(), 1);
    // With link video off the alarm is listed only: nothing is refreshed, shown or played.
    QVERIFY(!m_view->isRefreshPending());
    QVERIFY(m_view->shownChannels().isEmpty());
    QVERIFY(!m_view->isCounting());
    QVERIFY(ArgsOf("AvPlayLive").empty());
}

void TstAlarmViewWidget::locateOnMap_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("source");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<qint64>>("located");
    // Equal to LiveEvent's default source.
    const qint64 far = (3LL << 32) | 2;
    QTest::newRow("device alarm") << 16 << qint64(2) << QStringList{"Cannot locate device on map."}
                                  << QList<qint64>{};
    // A channel source is located, with its id sent by locate_chn_on_map and no message shown.
    QTest::newRow("channel alarm") << 501 << far << QStringList{} << QList<qint64>{far};
}

void TstAlarmViewWidget::locateOnMap()
{
    QFETCH(int, type);
    QFETCH(qint64, source);
    MessageProbe probe;
    QSignalSpy located(m_view.get(), &AlarmViewWidget::locate_chn_on_map);
    // With no alarm yet, pressing the button shows nothing and emits nothing, so the expected
    // lists cover only the second press.
    m_view->on_btnGotoMap_clicked(); // no alarm yet: nothing
    Arrive(LiveEvent(1, {{Camera(0), 30}}, type, source));
    m_view->on_btnGotoMap_clicked();
    QTEST(probe.Take(), "messages");
    QList<qint64> got;
    for (const QList<QVariant>& args : located)
        got << args.at(0).toLongLong();
    QTEST(got, "located");
}

void TstAlarmViewWidget::fullScreenReturnsToMaximised()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Moving the window before full screen sets the position that leaving full screen must
    // restore.
    m_view->move(40, 30);
    m_view->OnFullScreen();
    QVERIFY(m_view->bFullScreen);
    QVERIFY(m_view->windowState() & Qt::WindowFullScreen);
    m_view->OnFullScreen();
    QVERIFY(!(m_view->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)));
    QCOMPARE(m_view->size(), QSize(1160, 680));
    QCOMPARE(m_view->pos(), QPoint(40, 30));

    // Starting from maximised, leaving full screen returns the window to maximised, not to its
    // normal size.
    m_view->OnMaximize();
    QVERIFY(m_view->isMaximised());
    m_view->OnFullScreen();
    QVERIFY(m_view->windowState() & Qt::WindowFullScreen);
    m_view->OnFullScreen();
    QVERIFY(!m_view->bFullScreen);
    QVERIFY(m_view->windowState() & Qt::WindowMaximized);
}

void TstAlarmViewWidget::firstShowCentresOnScreen()
{
    // Smaller than its form's size, so that it fits the offscreen screen.
    m_view->setMinimumSize(400, 300);
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    const QRect screen = m_view->screen()->availableGeometry();
    QVERIFY(m_view->pos() != QPoint(0, 0));
    // On first show, the window is centred in the screen's available area.
    QCOMPARE(m_view->frameGeometry().center(), screen.center());

    // Moved by the operator, closed, and shown by the next alarm: it stays where he put it.
    m_view->move(40, 30);
    m_view->close();
    // Showing again after close keeps the moved position and does not centre the window again.
    m_view->show();
    QCOMPARE(m_view->pos(), QPoint(40, 30));
}

} // namespace alarm_tst_alarm_view_widget

OMNILO_TEST_MAIN(alarm_tst_alarm_view_widget::TstAlarmViewWidget)
#include "tst_alarm_view_widget.moc"
