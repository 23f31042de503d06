// The pop-up list of the ten newest alarms, fed through the library.
#include "alarm/alarmrecord_model_ex.h"
#include "alarm/alarmrecord_view_ex.h"
#include "alarm/pop_alarm_list.h"
#include "alarm_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include <QHeaderView>
#include <QtTest>

#include <memory>

namespace alarm_tst_pop_alarm_list {

using namespace AlarmFixture;

class TstPopAlarmList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eleventhRemovesEarliestTime();
    void equalTimesRemoveUpperOne();
    void futureTimesStillCapAtTen();
    void oddLevelStoredButHidden();
    void headerPressKeepsOrder();
    void burstRefreshesOnce();

private:
    // Alarm ids in the list's order, newest first.
    QList<qint64> Ids() const;

    std::unique_ptr<PopAlarmList> m_list;
};

void TstPopAlarmList::init()
{
    TestSupport::FreshSite();
    m_list = std::make_unique<PopAlarmList>(nullptr);
    m_list->resize(900, 500);
}

void TstPopAlarmList::cleanup()
{
    m_list.reset();
}

QList<qint64> TstPopAlarmList::Ids() const
{
    QList<qint64> ids;
    for (const CAlarmBean& a : m_list->alarms())
        ids << a.alarmId;
    return ids;
}

void TstPopAlarmList::eleventhRemovesEarliestTime()
{
    // Alarm 4 carries the earliest time although it came in the middle.
    for (int i = 1; i <= 10; ++i)
        Raise(Alarm(i, TimeAt(i == 4 ? -100 : i * 10)));
    Deliver();
    QCOMPARE(m_list->alarms().size(), 10);
    // The eleventh alarm with the latest time keeps the list at ten and goes to the top; alarm 4,
    // with time -100, is dropped, not alarm 1, which came first.
    Raise(Alarm(11, TimeAt(500)));
    Deliver();
    QCOMPARE(m_list->alarms().size(), 10);
    QCOMPARE(m_list->alarms().first().alarmId, 11LL);
    QVERIFY(!Ids().contains(4));
    QVERIFY(Ids().contains(1));
}

void TstPopAlarmList::equalTimesRemoveUpperOne()
{
    // Alarms 3 and 7 share the earliest time.
    for (int i = 1; i <= 10; ++i)
        Raise(Alarm(i, (i == 3 || i == 7) ? TimeAt(-50) : TimeAt(i)));
    Raise(Alarm(11, TimeAt(100)));
    Deliver();
    // Newest first: 7 stands above 3.
    QVERIFY(!Ids().contains(7));
    QVERIFY(Ids().contains(3));
}

void TstPopAlarmList::futureTimesStillCapAtTen()
{
    // Times 30 days ahead are still kept, and the list stays capped.
    const QDateTime future = QDateTime::currentDateTime().addDays(30);
    for (int i = 1; i <= 15; ++i) {
        Raise(Alarm(i, future.addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        Deliver();
        // The list grows by one per alarm up to ten, then stays at ten; for i = 12 it holds 10.
        QCOMPARE(m_list->alarms().size(), qMin(i, 10));
    }
    // The ones received first went first.
    QCOMPARE(Ids(), (QList<qint64>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
}

void TstPopAlarmList::oddLevelStoredButHidden()
{
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    // The third argument is the level: 2 for alarm 1 and 7 for alarm 2.
    Raise(Alarm(1, TimeAt(1), 2));
    Raise(Alarm(2, TimeAt(2), 7));
    Deliver();
    // Called directly, so the view refreshes without waiting for its delay.
    m_list->OnRefreshAllDelay();
    QCOMPARE(m_list->rowCount(), 2);
    QCOMPARE(m_list->pendingCount(), 2);
    // Row 0 holds alarm 2, the newest, whose level 7 is hidden, although the row and its pending
    // entry exist and the library keeps level 7.
    QVERIFY(m_list->view()->isRowHidden(0));
    QVERIFY(!m_list->view()->isRowHidden(1));
    CAlarmBean stored;
    QVERIFY(SvcTest::StoredAlarm(2, stored));
    QCOMPARE(stored.level, 7);
}

void TstPopAlarmList::headerPressKeepsOrder()
{
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    Raise(Alarm(1, TimeAt(50)));
    Raise(Alarm(2, TimeAt(10)));
    Raise(Alarm(3, TimeAt(30)));
    Deliver();
    m_list->OnRefreshAllDelay();
    QHeaderView* header = m_list->view()->horizontalHeader();
    // Clicks the headers of columns 1 to 3; the order stays 3, 2, 1 by receipt, although alarm 1
    // has the latest time (50).
    for (int column : {1, 2, 3}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QCOMPARE(Ids(), (QList<qint64>{3, 2, 1}));
        QVERIFY(!header->isSortIndicatorShown());
    }
    // Row 0 still shows alarm 3's time, TimeAt(30).
    QCOMPARE(m_list->model()->index(0, 1).data().toString(), TimeAt(30));
}

void TstPopAlarmList::burstRefreshesOnce()
{
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QSignalSpy resets(m_list->model(), &QAbstractItemModel::modelReset);
    // Twenty alarms, all with id 0, in one burst.
    for (int i = 0; i < 20; ++i)
        Raise(Alarm(0, TimeAt(i)));
    Deliver();
    // No reset right after delivery; exactly one within five seconds, so the burst is refreshed
    // once after a delay.
    QCOMPARE(resets.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 5000);
    QCOMPARE(m_list->rowCount(), 10);
    // Clearing empties both the shown rows and the pending alarms.
    m_list->clearAlarms();
    QCOMPARE(m_list->rowCount(), 0);
    QCOMPARE(m_list->pendingCount(), 0);
}

} // namespace alarm_tst_pop_alarm_list

OMNILO_TEST_MAIN(alarm_tst_pop_alarm_list::TstPopAlarmList)
#include "tst_pop_alarm_list.moc"
