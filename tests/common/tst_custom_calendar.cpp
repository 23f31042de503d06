// The calendar pop-up: modes, pages, navigation limits and what it hands back.
#include "common/calendar_playback.h"
#include "common/custom_calendar.h"

#include "test_support.h"
#include "test_main.h"

#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

namespace common_tst_custom_calendar {

namespace {

// Month abbreviations in calendar order, indexed by month minus one. The expected title and the
// expected month-page grid are both built from this list, so the tests expect English month names.
const QStringList kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The calendar's parts, found by the names the style sheet knows them by.
struct CalendarParts
{
    // Each part is looked up by object name, and a failed lookup leaves a null pointer. The
    // construction test checks all of them at once before other tests use them.
    explicit CalendarParts(CustomCalendar& c)
        : previous(c.findChild<QPushButton*>(QStringLiteral("btnMonthPrevious"))),
          next(c.findChild<QPushButton*>(QStringLiteral("btnMonthNext"))),
          year(c.findChild<QPushButton*>(QStringLiteral("btnYearInCalendar"))),
          month(c.findChild<QPushButton*>(QStringLiteral("btnMonthInCalendar"))),
          gridPage(c.findChild<QFrame*>(QStringLiteral("PanelBackgroud5"))),
          dayPage(c.findChild<QFrame*>(QStringLiteral("frameMonth"))),
          timeRow(c.findChild<QFrame*>(QStringLiteral("PanelBackground8"))),
          grid(c.findChild<CalendarPlayback*>(QStringLiteral("calendarWidget"))),
          timeEdit(c.findChild<QTimeEdit*>(QStringLiteral("timeEdit"))),
          ok(c.findChild<QPushButton*>(QStringLiteral("btnOk")))
    {
        // Only the grid page's buttons with this object name are collected. Construction expects
        // twelve: the month page shows twelve months and a year page shows twelve years.
        if (gridPage)
            gridButtons = gridPage->findChildren<QPushButton*>(QStringLiteral("BtnCustomDate"));
    }

    QStringList gridTexts() const
    {
        QStringList texts;
        for (QPushButton* b : gridButtons)
            texts << b->text();
        return texts;
    }

    // Returns the first grid button whose text matches, or null when none does. Callers click the
    // result at once, so the text must be on the page currently shown.
    QPushButton* gridButton(const QString& text) const
    {
        for (QPushButton* b : gridButtons) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Joins the year, a space and the month, for example "2001 Jan", the same form the tests use
    // for expected titles.
    QString title() const { return year->text() + QLatin1Char(' ') + month->text(); }

    // The title and the day grid both show the month.
    void verifyShown(int y, int m) const
    {
        // kMonths is indexed with m - 1, so m must be 1 to 12; for example, m = 3 compares against
        // "Mar".
        QCOMPARE(title(), QString::number(y) + QLatin1Char(' ') + kMonths[m - 1]);
        QCOMPARE(grid->yearShown(), y);
        QCOMPARE(grid->monthShown(), m);
    }

    QPushButton* previous;
    QPushButton* next;
    QPushButton* year;
    QPushButton* month;
    QFrame* gridPage;
    QFrame* dayPage;
    QFrame* timeRow;
    CalendarPlayback* grid;
    QTimeEdit* timeEdit;
    QPushButton* ok;
    QList<QPushButton*> gridButtons;
};

// Lists twelve consecutive years as strings; yearTexts(2013) gives "2013" through "2024", the
// contents of one year page.
QStringList yearTexts(int first)
{
    QStringList texts;
    for (int y = first; y < first + 12; ++y)
        texts << QString::number(y);
    return texts;
}

} // namespace

class TstCustomCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::FreshSite(); }
    // Clearing the log before each test function means HasLogLine only finds lines written by the
    // current test.
    void init() { SvcTest::ClearLog(); }

    void construction();
    void weekdayRowFollowsFirstDayOfWeek_data();
    void weekdayRowFollowsFirstDayOfWeek();
    void modes_data();
    void modes();
    void dayPageStopsAtTheEndsOfTheRange();
    void monthPageStepsYearsFrom2001To2048();
    void yearPagesAndTheirEnds();
    void invalidTitleValuesAreLogged();
    void okHandsBackDateAndTime();
    void modeMonthHandsBackFirstOfMonth();
    void setDateTimeInRange_data();
    void setDateTimeInRange();
    void timeFormats();
};

void TstCustomCalendar::construction()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    QVERIFY(parts.previous && parts.next && parts.year && parts.month && parts.gridPage
            && parts.dayPage && parts.timeRow && parts.grid && parts.timeEdit && parts.ok);
    QCOMPARE(parts.gridButtons.size(), 12);
    QVERIFY(calendar.findChild<QFrame*>(QStringLiteral("oFrameYearMonthInCalendar")));
    QVERIFY(calendar.findChild<QFrame*>(QStringLiteral("oFrameWeekInCalendar")));
    QCOMPARE(calendar.objectName(), QStringLiteral("CustomCalendar"));
    QVERIFY(calendar.hasMouseTracking());
    QCOMPARE(parts.grid->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QVERIFY(parts.timeRow->isHidden());
    QVERIFY(parts.gridPage->isHidden());
    // A new calendar starts in mode 0 on page 0, with the time row and grid page hidden and the
    // day page showing the current month.
    QCOMPARE(calendar.mode(), 0);
    QCOMPARE(calendar.page(), 0);
    const QDate today = QDate::currentDate();
    parts.verifyShown(today.year(), today.month());
    int year = 0;
    int month = 0;
    // GetCurrentPage writes through its reference arguments. They start at zero, so matching
    // today's year and month shows they were filled in.
    calendar.GetCurrentPage(year, month);
    QCOMPARE(year, today.year());
    QCOMPARE(month, today.month());
}

void TstCustomCalendar::weekdayRowFollowsFirstDayOfWeek_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("Sunday first") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QTest::newRow("Monday first") << QLocale(QLocale::German, QLocale::Germany)
                                  << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
}

void TstCustomCalendar::weekdayRowFollowsFirstDayOfWeek()
{
    QFETCH(QLocale, locale);
    // A default-built QLocale captures the current default. Restoring it right after construction
    // limits the test locale to the calendar being built, so it does not leak into later rows.
    const QLocale saved;
    QLocale::setDefault(locale);
    CustomCalendar calendar;
    QLocale::setDefault(saved);
    QStringList row;
    // The labels keep fixed weekday names while their texts rotate. With Monday first, label_sun
    // shows "Mon" and label_sat shows "Sun".
    for (const char* name : {"label_sun", "label_mon", "label_tue", "label_wed", "label_thu",
                             "label_fri", "label_sat"})
        row << calendar.findChild<QLabel*>(QLatin1String(name))->text();
    QTEST(row, "row");
}

void TstCustomCalendar::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("timeRow");
    QTest::addColumn<int>("clickedSignals");
    QTest::addColumn<bool>("hidesOnDayClick");

    // Page 0 is the day page and page 1 the month grid. clickedSignals counts calendar_clicked
    // signals from one day click. Mode 2 raises none and shows the time row, modes 1 and 3 hide on
    // the click, and an unlisted mode such as 7 acts like 0.
    QTest::newRow("0 stays open") << 0 << 0 << false << 1 << false;
    QTest::newRow("1 hides") << 1 << 0 << false << 1 << true;
    QTest::newRow("2 date and time") << 2 << 0 << true << 0 << false;
    QTest::newRow("3 month page") << 3 << 1 << false << 1 << true;
    QTest::newRow("other like 0") << 7 << 0 << false << 1 << false;
}

void TstCustomCalendar::modes()
{
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(bool, timeRow);
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // Mode 2 is the mode that shows the time row, so every row with timeRow false checks that its
    // own SetMode hides the row again.
    calendar.SetMode(2);   // a mode change starts afresh from whatever was shown
    calendar.SetMode(mode);
    // isVisible is true only for widgets whose window is shown, so the visibility checks need show
    // first.
    calendar.show();
    QCOMPARE(calendar.page(), page);
    QCOMPARE(parts.timeRow->isVisible(), timeRow);
    QCOMPARE(parts.dayPage->isVisible(), page == 0);
    QCOMPARE(parts.gridPage->isVisible(), page == 1);
    if (page == 1)
        QCOMPARE(parts.gridTexts(), kMonths);

    QSignalSpy clicked(&calendar, &CustomCalendar::calendar_clicked);
    QSignalSpy selection(&calendar, &CustomCalendar::selection_changed);
    // Emitting clicked by hand does not select a date, so the date is selected first. Across the
    // two calls, exactly one selection_changed carrying that date is expected.
    parts.grid->setSelectedDate(QDate(2024, 5, 9));
    emit parts.grid->clicked(QDate(2024, 5, 9));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0).at(0).toDate(), QDate(2024, 5, 9));
    QTEST(clicked.count(), "clickedSignals");
    if (!clicked.isEmpty())
        QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2024, 5, 9));
    QFETCH(bool, hidesOnDayClick);
    QCOMPARE(calendar.isHidden(), hidesOnDayClick);
}

void TstCustomCalendar::dayPageStopsAtTheEndsOfTheRange()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    QSignalSpy pages(&calendar, &CustomCalendar::currentpage_changed);

    // The day page covers January 2001 through December 2036. At either end, the arrow pointing
    // outside the range does nothing: the title stays and no currentpage_changed is emitted.
    calendar.SetDateTime(QDateTime(QDate(2001, 1, 20), QTime(8, 0)));
    QCOMPARE(parts.title(), QStringLiteral("2001 Jan"));
    // currentpage_changed carries the year and then the month, so its last emission is compared
    // with a two-element list.
    QCOMPARE(pages.last(), (QList<QVariant>{2001, 1}));
    pages.clear();
    parts.previous->click();
    QCOMPARE(parts.title(), QStringLiteral("2001 Jan"));
    QCOMPARE(pages.count(), 0);
    parts.next->click();
    parts.verifyShown(2001, 2);
    QCOMPARE(pages.last(), (QList<QVariant>{2001, 2}));

    calendar.SetDateTime(QDateTime(QDate(2036, 12, 1), QTime(8, 0)));
    pages.clear();
    parts.next->click();
    QCOMPARE(parts.title(), QStringLiteral("2036 Dec"));
    QCOMPARE(pages.count(), 0);
    parts.previous->click();
    parts.verifyShown(2036, 11);
}

void TstCustomCalendar::monthPageStepsYearsFrom2001To2048()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // On the month page the arrows step whole years. From 2002, the first of three previous clicks
    // reaches 2001 and the other two leave it there.
    calendar.SetDateTime(QDateTime(QDate(2002, 6, 15), QTime()));
    parts.month->click();
    QCOMPARE(calendar.page(), 1);
    QVERIFY(!parts.gridPage->isHidden());
    QVERIFY(parts.dayPage->isHidden());
    QCOMPARE(parts.gridTexts(), kMonths);

    for (int i = 0; i < 3; ++i)
        parts.previous->click();
    QCOMPARE(parts.year->text(), QStringLiteral("2001"));
    QCOMPARE(parts.grid->yearShown(), 2002); // the grid waits for a pick

    // Sixty clicks from 2001 would reach 2061, but the year stops at 2048, past the day page's
    // 2036 end. Picking March there still opens the day page on March 2048.
    for (int i = 0; i < 60; ++i)
        parts.next->click();
    QCOMPARE(parts.year->text(), QStringLiteral("2048"));

    QSignalSpy pages(&calendar, &CustomCalendar::currentpage_changed);
    parts.gridButton(QStringLiteral("Mar"))->click();
    QCOMPARE(calendar.page(), 0);
    QVERIFY(parts.gridPage->isHidden());
    QVERIFY(!parts.dayPage->isHidden());
    parts.verifyShown(2048, 3);
    QCOMPARE(pages.last(), (QList<QVariant>{2048, 3}));
}

void TstCustomCalendar::yearPagesAndTheirEnds()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // Year pages hold twelve years each, counting from 2001. 2017 falls on page index 1, (2017 -
    // 2001) / 12 = 1, which starts at 2001 + 12 = 2013.
    calendar.SetDateTime(QDateTime(QDate(2017, 8, 1), QTime()));
    parts.year->click();
    QCOMPARE(calendar.page(), 2);
    QCOMPARE(parts.gridTexts(), yearTexts(2013));

    // Index 0 shows 2001 to 2012. Stepping before it logs "Invalid year page [-1]" at level 3 and
    // keeps the page. Index 2, 2025 to 2036, is the last, and index 3 is refused the same way.
    parts.previous->click();
    QCOMPARE(parts.gridTexts(), yearTexts(2001));
    parts.previous->click();
    QCOMPARE(parts.gridTexts(), yearTexts(2001));
    QVERIFY(SvcTest::HasLogLine(3, "Invalid year page [-1]"));

    parts.next->click();
    parts.next->click();
    QCOMPARE(parts.gridTexts(), yearTexts(2025));
    parts.next->click();
    QCOMPARE(parts.gridTexts(), yearTexts(2025));
    QVERIFY(SvcTest::HasLogLine(3, "Invalid year page [3]"));

    // Picking a year on the year page returns to the day page and keeps the month shown before, so
    // 2030 opens on August.
    parts.gridButton(QStringLiteral("2030"))->click();
    QCOMPARE(calendar.page(), 0);
    parts.verifyShown(2030, 8);
}

void TstCustomCalendar::invalidTitleValuesAreLogged()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // Writing the year button's text by hand puts an out-of-range year in the title. Opening the
    // year page then logs "Invalid year [2000]" at level 4 and falls back to the first page, 2001
    // to 2012.
    parts.year->setText(QStringLiteral("2000"));
    parts.year->click();
    QVERIFY(SvcTest::HasLogLine(4, "Invalid year [2000]"));
    QCOMPARE(parts.gridTexts(), yearTexts(2001));

    parts.month->setText(QStringLiteral("Foo"));
    int year = 0;
    int month = 0;
    // With unknown month text, GetCurrentPage reports month 1 and logs the text at level 3.
    calendar.GetCurrentPage(year, month);
    QCOMPARE(month, 1);
    QVERIFY(SvcTest::HasLogLine(3, "Invalid month [Foo]"));
}

void TstCustomCalendar::okHandsBackDateAndTime()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    calendar.SetMode(2);
    // SetDateTime sets both the grid's selection and the time edit, so both are checked before the
    // user's picks change them.
    calendar.SetDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(calendar.selectedDate(), QDate(2024, 5, 6));
    QCOMPARE(parts.timeEdit->time(), QTime(7, 8, 9));
    calendar.show();

    QSignalSpy picked(&calendar, &CustomCalendar::selected_datetime);
    parts.grid->setSelectedDate(QDate(2024, 5, 10));
    parts.timeEdit->setTime(QTime(21, 30, 5));
    // In mode 2 the OK button joins the grid's selected date with the time edit's time into one
    // selected_datetime and hides the calendar.
    parts.ok->click();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDateTime(), QDateTime(QDate(2024, 5, 10), QTime(21, 30, 5)));
    QVERIFY(calendar.isHidden());
}

void TstCustomCalendar::modeMonthHandsBackFirstOfMonth()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // A month pick in mode 3 hands back midnight on the first of that month, dropping the day and
    // time, so November 20 at 10:00 plus "Mar" gives 2019-03-01 00:00.
    calendar.SetDateTime(QDateTime(QDate(2019, 11, 20), QTime(10, 0)));
    calendar.SetMode(3);
    calendar.show();
    QSignalSpy picked(&calendar, &CustomCalendar::selected_datetime);

    parts.gridButton(QStringLiteral("Mar"))->click();
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.at(0).at(0).toDateTime(), QDateTime(QDate(2019, 3, 1), QTime(0, 0)));
    QVERIFY(calendar.isHidden());

    // A year picked on the year page keeps the month on the month button.
    calendar.SetMode(3);
    calendar.show();
    // The year is still 2019, so the year page opens on 2013 to 2024. In mode 3 a year pick hands
    // back a result at once instead of going to the day page.
    parts.year->click();
    QCOMPARE(parts.gridTexts(), yearTexts(2013));
    parts.gridButton(QStringLiteral("2022"))->click();
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.at(1).at(0).toDateTime(), QDateTime(QDate(2022, 3, 1), QTime(0, 0)));
    QVERIFY(calendar.isHidden());
}

void TstCustomCalendar::setDateTimeInRange_data()
{
    QTest::addColumn<QDateTime>("given");
    QTest::addColumn<QDateTime>("shown");
    // Dates outside 2001 to 2036 fall back to today at midnight. Dates inside are kept to the
    // second, including the first and last seconds of the range.
    const QDateTime todayMidnight(QDate::currentDate(), QTime(0, 0));
    QTest::newRow("2000") << QDateTime(QDate(2000, 12, 31), QTime(9, 9, 9)) << todayMidnight;
    QTest::newRow("2037") << QDateTime(QDate(2037, 1, 1), QTime(9, 9, 9)) << todayMidnight;
    QTest::newRow("first day") << QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1))
                               << QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1));
    QTest::newRow("last day") << QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59))
                              << QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59));
}

void TstCustomCalendar::setDateTimeInRange()
{
    QFETCH(QDateTime, given);
    QFETCH(QDateTime, shown);
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // Format 0 displays seconds, so the time edit can show the seconds these rows compare.
    calendar.SetTimeFormat(0);
    calendar.SetDateTimeInRange(given);
    QCOMPARE(calendar.selectedDate(), shown.date());
    QCOMPARE(parts.timeEdit->time(), shown.time());
    parts.verifyShown(shown.date().year(), shown.date().month());
}

void TstCustomCalendar::timeFormats()
{
    CustomCalendar calendar;
    CalendarParts parts(calendar);
    // Each pair is a format code and the display format it should set. The unknown code 5 gives
    // the same format as 0.
    const QPair<int, QString> formats[] = {
        {1, "HH:mm"}, {2, "HH"}, {0, "HH:mm:ss"}, {5, "HH:mm:ss"}};
    for (const auto& [format, display] : formats) {
        calendar.SetTimeFormat(format);
        QCOMPARE(parts.timeEdit->displayFormat(), display);
    }
    // Showing the time row directly leaves the mode at 0, so the row's visibility can change
    // without entering mode 2.
    calendar.SetTimeRowVisible(true);
    QVERIFY(!parts.timeRow->isHidden());
    QCOMPARE(calendar.mode(), 0);
    calendar.SetTimeRowVisible(false);
    QVERIFY(parts.timeRow->isHidden());
}

} // namespace common_tst_custom_calendar

OMNILO_TEST_MAIN(common_tst_custom_calendar::TstCustomCalendar)
#include "tst_custom_calendar.moc"
