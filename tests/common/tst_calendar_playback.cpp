// The recording-day calendar: which days are marked, in which colours, and how a cell is painted.
#include "common/calendar_playback.h"

#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QPainter>
#include <QToolButton>
#include <QtTest>

namespace common_tst_calendar_playback {

namespace {

// Expected colours of a painted cell; every pixel read below is compared with one of these.
const QColor kBackground("#192433");
const QColor kAlarmRed("#c33333");
const QColor kRecordedBlue("#339cff");
const QColor kSelectedOrange("#ffb94b");
const QColor kShownText("#ffffff");
const QColor kNeighbourText("#c8c8c8");

// Marks for March 2024: day 5 alarm recordings, day 6 recordings, day 7 an unknown state.
CRecMonthResult march2024()
{
    CRecMonthResult marks;
    marks.year = 2024;
    marks.month = 3;
    // dayStatus is indexed from zero, so index 4 is day 5; DayStatus(5) later reads it back as 1.
    marks.dayStatus[4] = 1;
    marks.dayStatus[5] = 2;
    // State 9 is neither 1 nor 2, and the cell look test expects it to look like an unmarked day.
    marks.dayStatus[6] = 9;
    return marks;
}

// Only makes the protected paintCell callable, so that a cell can be painted into an image without
// showing the widget.
class PaintableCalendar : public CalendarPlayback
{
public:
    using CalendarPlayback::paintCell;
};

QImage paintedCell(const PaintableCalendar& calendar, const QDate& date)
{
    // The image is filled black first, so any pixel that paintCell leaves untouched differs from
    // every expected colour.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // The whole image rect is the cell, so pixels (0,0) and (39,29) are its corners.
    calendar.paintCell(&painter, image.rect(), date);
    return image;
}

} // namespace

class TstCalendarPlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::FreshSite(); }

    void construction();
    void cellLook_data();
    void cellLook();
    void paintsBorderMarkAndFrame();
    void clearedMarksMarkNothing();
    void marksOfAQueriedMonth();
};

void TstCalendarPlayback::construction()
{
    CalendarPlayback calendar;
    QCOMPARE(calendar.minimumDate(), QDate(2001, 1, 1));
    QCOMPARE(calendar.maximumDate(), QDate(2036, 12, 31));
    QCOMPARE(calendar.horizontalHeaderFormat(), QCalendarWidget::NoHorizontalHeader);
    // These object names belong to the navigation buttons that QCalendarWidget creates itself;
    // each must be found and be hidden.
    for (const char* name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth",
                             "qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        auto* button = calendar.findChild<QToolButton*>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY(button->isHidden());
    }
    // A new calendar holds no marks, so every day from 1 to 31 reads 0.
    for (int day = 1; day <= 31; ++day)
        QCOMPARE(calendar.RecMonthResult().DayStatus(day), 0);
}

void TstCalendarPlayback::cellLook_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<int>("shownMonth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QColor>("inner");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("bold");

    // A date that none of the tested cells falls on, used where a row needs no selection and no
    // today.
    const QDate elsewhere(2020, 1, 1);
    QTest::newRow("alarm day on its page") << QDate(2024, 3, 5) << elsewhere << 3 << elsewhere
                                           << kAlarmRed << false << kShownText << false;
    // The page month only sets the text colour: day 5 of March shown on February's page keeps its
    // red inner square but takes the neighbour text colour.
    QTest::newRow("alarm day on February's page") << QDate(2024, 3, 5) << elsewhere << 2 << elsewhere
                                                  << kAlarmRed << false << kNeighbourText << false;
    QTest::newRow("recorded day") << QDate(2024, 3, 6) << elsewhere << 3 << elsewhere
                                  << kRecordedBlue << false << kShownText << false;
    QTest::newRow("unknown state") << QDate(2024, 3, 7) << elsewhere << 3 << elsewhere
                                   << kBackground << false << kShownText << false;
    QTest::newRow("unmarked day") << QDate(2024, 3, 8) << elsewhere << 3 << elsewhere
                                  << kBackground << false << kShownText << false;
    // Marks belong to the year and month of march2024(), so the same day number in 2025 or in
    // April is unmarked.
    QTest::newRow("same day a year later") << QDate(2025, 3, 5) << elsewhere << 3 << elsewhere
                                           << kBackground << false << kShownText << false;
    QTest::newRow("same day of April") << QDate(2024, 4, 5) << elsewhere << 4 << elsewhere
                                       << kBackground << false << kShownText << false;
    // Selection adds a frame without changing the inner colour; today's date makes the text bold,
    // even in a neighbouring month.
    QTest::newRow("selected marked day") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << 3 << elsewhere
                                         << kAlarmRed << true << kShownText << false;
    QTest::newRow("selected plain day") << QDate(2024, 3, 9) << QDate(2024, 3, 9) << 3 << elsewhere
                                        << kBackground << true << kShownText << false;
    QTest::newRow("today") << QDate(2024, 3, 10) << elsewhere << 3 << QDate(2024, 3, 10)
                           << kBackground << false << kShownText << true;
    QTest::newRow("today in a neighbouring month") << QDate(2024, 4, 1) << elsewhere << 3
                                                   << QDate(2024, 4, 1) << kBackground << false
                                                   << kNeighbourText << true;
}

void TstCalendarPlayback::cellLook()
{
    QFETCH(QDate, date);
    QFETCH(QDate, selected);
    QFETCH(int, shownMonth);
    QFETCH(QDate, today);
    // RecDayCellLook works out the look without painting, from the marks, the date, the selected
    // date, the shown month and today.
    const CalendarCellLook look = RecDayCellLook(march2024(), date, selected, shownMonth, today);
    // QTEST compares each field with the column of the same name in the current data row.
    QTEST(look.inner, "inner");
    QTEST(look.framed, "framed");
    QTEST(look.text, "text");
    QTEST(look.bold, "bold");
}

void TstCalendarPlayback::paintsBorderMarkAndFrame()
{
    PaintableCalendar calendar;
    // The page is set to March 2024 so that the marked days lie in the shown month.
    calendar.setCurrentPage(2024, 3);
    calendar.SetRecMonthResult(march2024());
    calendar.setSelectedDate(QDate(2024, 3, 6));

    const QImage alarm = paintedCell(calendar, QDate(2024, 3, 5));
    // The outermost pixels keep the background colour, leaving a one-pixel border around the
    // coloured inner square.
    QCOMPARE(alarm.pixelColor(0, 0), kBackground);   // one-pixel border
    QCOMPARE(alarm.pixelColor(39, 29), kBackground);
    QCOMPARE(alarm.pixelColor(1, 1), kAlarmRed);     // inner square
    QCOMPARE(alarm.pixelColor(5, 15), kAlarmRed);

    const QImage selected = paintedCell(calendar, QDate(2024, 3, 6));
    // The selected day's orange frame sits at the inner square's edge, x = 1, while x = 6 is
    // already inside the square and shows the recorded blue.
    QCOMPARE(selected.pixelColor(1, 15), kSelectedOrange); // the frame over the inner square
    QCOMPARE(selected.pixelColor(6, 15), kRecordedBlue);

    const QImage plain = paintedCell(calendar, QDate(2024, 3, 20));
    QCOMPARE(plain.pixelColor(5, 15), kBackground);
}

void TstCalendarPlayback::clearedMarksMarkNothing()
{
    PaintableCalendar calendar;
    calendar.SetRecMonthResult(march2024());
    // Turning the page does not clear the marks: day 5 still reads 1 on April's page.
    calendar.setCurrentPage(2024, 4); // turning the page keeps the marks
    QCOMPARE(calendar.RecMonthResult().DayStatus(5), 1);
    calendar.ClearRecMonthResult();
    for (int day = 1; day <= 31; ++day)
        QCOMPARE(calendar.RecMonthResult().DayStatus(day), 0);
    // After the marks are cleared, day 5 paints as background, so painting follows only the
    // current marks.
    QCOMPARE(paintedCell(calendar, QDate(2024, 3, 5)).pixelColor(5, 15), kBackground);
}

// The marks of a month queried from the service library show on exactly their days.
void TstCalendarPlayback::marksOfAQueriedMonth()
{
    // The month query below is made with a login status of 1.
    SvcTest::SetLoginStatus(1);
    CRecMonthInfo query;
    // Two channels with the REC_SRC_CENTER source are queried for June 2022.
    query.chnIds = {MakeChannelId(2, 0), MakeChannelId(3, 1)};
    query.recordSrc = REC_SRC_CENTER;
    query.year = 2022;
    query.month = 6;
    CRecMonthResult result;
    // The call must return 0; the test does not fix which days come back marked and only checks
    // that painting matches the states it received.
    QCOMPARE(CServiceManager::GetInstance()->AvQureryRecordMonthStatus(query, result), 0);

    PaintableCalendar calendar;
    calendar.setCurrentPage(2022, 6);
    calendar.SetRecMonthResult(result);
    QSet<QRgb> seen;
    // Walks June one day at a time until addDays moves into July; the expected colour is red for
    // state 1, blue for state 2 and background for anything else.
    for (QDate date(2022, 6, 1); date.month() == 6; date = date.addDays(1)) {
        const int state = result.DayStatus(date.day());
        const QColor expected = state == 1 ? kAlarmRed : state == 2 ? kRecordedBlue : kBackground;
        const QColor painted = paintedCell(calendar, date).pixelColor(5, 15);
        QCOMPARE(painted, expected);
        seen.insert(painted.rgb());
    }
    // Counting the distinct painted colours catches a month with no marks, in which every cell
    // would match the background and pass unnoticed.
    QVERIFY2(seen.size() > 1, "a month of two busy cameras has marked days");
}

} // namespace common_tst_calendar_playback

OMNILO_TEST_MAIN(common_tst_calendar_playback::TstCalendarPlayback)
#include "tst_calendar_playback.moc"
