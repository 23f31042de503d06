// The date-time edit: its range, where its calendar opens and what the calendar hands back.
#include "common/calendar_playback.h"
#include "common/custom_calendar.h"
#include "common/custom_date_time_edit.h"

#include "test_support.h"
#include "test_main.h"

#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace common_tst_custom_date_time_edit {

namespace {

// The start value has nonzero seconds, so the tests can see its time survive a day click. May 2024
// lies inside the edit's range.
const QDateTime kStart(QDate(2024, 5, 6), QTime(7, 8, 9));

// The day grid sits inside the edit's calendar under this object name. Tests emit its clicked
// signal to act as a day pick.
CalendarPlayback* dayGrid(CustomDateTimeEdit& edit)
{
    return edit.calendar()->findChild<CalendarPlayback*>(QStringLiteral("calendarWidget"));
}

} // namespace

class TstCustomDateTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::FreshSite(); }

    void rangeIs2001To2036_data();
    void rangeIs2001To2036();
    void popupPosition();
    void pressOpensAboveOrBelowAndTogglesTheCalendar();
    void pressOpensOnTheEditsDate();
    void dayClickSetsDateKeepingTime_data();
    void dayClickSetsDateKeepingTime();
    void modeTwoWaitsForOk();
};

void TstCustomDateTimeEdit::rangeIs2001To2036_data()
{
    QTest::addColumn<QDateTime>("given");
    QTest::addColumn<QDateTime>("kept");
    const QDateTime first(QDate(2001, 1, 1), QTime(0, 0, 0));
    const QDateTime last(QDate(2036, 12, 31), QTime(23, 59, 59));
    // Out-of-range values are clamped to the nearest end, not refused. One second before 2001
    // becomes 2001-01-01 00:00:00, and 2037-01-01 00:00:00 becomes 2036-12-31 23:59:59.
    QTest::newRow("a second too early") << QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59)) << first;
    QTest::newRow("first") << first << first;
    QTest::newRow("last") << last << last;
    QTest::newRow("a second too late") << QDateTime(QDate(2037, 1, 1), QTime(0, 0, 0)) << last;
}

void TstCustomDateTimeEdit::rangeIs2001To2036()
{
    QFETCH(QDateTime, given);
    CustomDateTimeEdit edit;
    QCOMPARE(edit.minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
    QCOMPARE(edit.maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    edit.setDateTime(given);
    QTEST(edit.dateTime(), "kept");
}

void TstCustomDateTimeEdit::popupPosition()
{
    // The arguments are the edit's global top-left, its height and the pop-up height. Above puts
    // the top at 500 - 240 = 260, below at 500 + 24 = 524, and x stays the same.
    QCOMPARE(CalendarPopupPos(QPoint(100, 500), 24, 240, true), QPoint(100, 260));
    QCOMPARE(CalendarPopupPos(QPoint(100, 500), 24, 240, false), QPoint(100, 524));
}

void TstCustomDateTimeEdit::pressOpensAboveOrBelowAndTogglesTheCalendar()
{
    CustomDateTimeEdit edit;
    edit.move(200, 400);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    CustomCalendar* calendar = edit.calendar();
    QCOMPARE(calendar->parentWidget(), &edit);
    QVERIFY(calendar->windowFlags() & Qt::Popup);
    QVERIFY(calendar->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(calendar->size(), QSize(285, 240));
    const QPoint topLeft = edit.mapToGlobal(QPoint(0, 0));

    // By default a left press opens the 285 by 240 calendar directly above the edit. A second
    // press, here with the right button, hides it again.
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->geometry(), QRect(topLeft - QPoint(0, 240), QSize(285, 240)));
    QTest::mousePress(&edit, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!calendar->isVisible());

    // With SetPopupAbove(false), the calendar's top sits on the edit's bottom edge.
    edit.SetPopupAbove(false);
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->pos(), topLeft + QPoint(0, edit.height()));
    calendar->hide();
}

void TstCustomDateTimeEdit::pressOpensOnTheEditsDate()
{
    CustomDateTimeEdit edit;
    edit.setDateTime(kStart);
    edit.SetCalendarMode(2);
    edit.calendar()->SetMode(0); // the edit's own mode is handed over again on each press
    edit.show();
    // Each press loads the edit's value into the calendar, so the grid shows May 2024 with the 6th
    // selected and the time row reads 07:08:09.
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(edit.calendar()->mode(), 2);
    QCOMPARE(edit.calendar()->selectedDate(), kStart.date());
    QCOMPARE(dayGrid(edit)->monthShown(), 5);
    QCOMPARE(edit.calendar()->findChild<QTimeEdit*>()->time(), kStart.time());
    QCOMPARE(edit.dateTime(), kStart); // the press itself changes nothing
    edit.calendar()->hide();
}

void TstCustomDateTimeEdit::dayClickSetsDateKeepingTime_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hides");
    // In modes 0, 1 and 3, a day click writes that day into the edit at once and keeps the edit's
    // time. Only modes 1 and 3 hide the calendar.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("3") << 3 << true;
}

void TstCustomDateTimeEdit::dayClickSetsDateKeepingTime()
{
    QFETCH(int, mode);
    CustomDateTimeEdit edit;
    edit.setDateTime(kStart);
    edit.SetCalendarMode(mode);
    edit.show();
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The day pick is simulated by emitting the grid's clicked signal.
    emit dayGrid(edit)->clicked(QDate(2024, 5, 20));
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2024, 5, 20), kStart.time()));
    QFETCH(bool, hides);
    QCOMPARE(!edit.calendar()->isVisible(), hides);
    edit.calendar()->hide();
}

void TstCustomDateTimeEdit::modeTwoWaitsForOk()
{
    CustomDateTimeEdit edit;
    edit.setDateTime(kStart);
    edit.SetCalendarMode(2);
    // Format 0 keeps seconds, so 22:15:30 arrives whole.
    edit.SetTimeFormat(0);
    edit.show();
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    CustomCalendar* calendar = edit.calendar();
    // In mode 2 a day click leaves the edit unchanged and the calendar open. Only OK writes back
    // the selected date with the time row's time and closes the calendar.
    dayGrid(edit)->setSelectedDate(QDate(2024, 5, 20));
    emit dayGrid(edit)->clicked(QDate(2024, 5, 20));
    QCOMPARE(edit.dateTime(), kStart);
    QVERIFY(calendar->isVisible());

    calendar->findChild<QTimeEdit*>()->setTime(QTime(22, 15, 30));
    calendar->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2024, 5, 20), QTime(22, 15, 30)));
    QVERIFY(!calendar->isVisible());
}

} // namespace common_tst_custom_date_time_edit

OMNILO_TEST_MAIN(common_tst_custom_date_time_edit::TstCustomDateTimeEdit)
#include "tst_custom_date_time_edit.moc"
