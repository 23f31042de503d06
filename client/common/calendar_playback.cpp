/*
 * A calendar whose day cells are painted from stored recording marks. RecDayCellLook decides a
 * cell's colours, frame and weight from the marks, the selected date, the page's month and today,
 * using indexes into ThemeColors. SetRecMonthResult stores new marks and repaints every cell.
 * paintCell draws the border fill, the inner square, the frame and then the day number.
 */
#include "common/calendar_playback.h"

#include "common/shared_tables.h"

#include <QPainter>
#include <QToolButton>

namespace {

// Colour table indexes.
const int kNeighbourDayText = 9;
const int kShownDayText = 10;
const int kSelectedFrame = 11;
const int kCellBackground = 12;
const int kAlarmDay = 13;
const int kRecordedDay = 14;

const int kSelectedFrameWidth = 2;

} // namespace

CalendarCellLook RecDayCellLook(const CRecMonthResult& marks, const QDate& date,
                                const QDate& selected, int shownMonth, const QDate& today)
{
    CalendarCellLook look;
    look.inner = ThemeColors[kCellBackground];
    // Marks apply only to the month and year they were fetched for; a day from another month keeps
    // the plain background.
    if (date.month() == marks.month && date.year() == marks.year) {
        const int state = marks.DayStatus(date.day());
        // Any status other than these two leaves the background colour.
        if (state == REC_DAY_ALARM)
            look.inner = ThemeColors[kAlarmDay];
        else if (state == REC_DAY_NORMAL)
            look.inner = ThemeColors[kRecordedDay];
    }
    look.framed = date == selected;
    // Days of the neighbouring months that fill the grid's first and last rows take the neighbour
    // text colour.
    look.text = ThemeColors[date.month() == shownMonth ? kShownDayText : kNeighbourDayText];
    look.bold = date == today;
    return look;
}

CalendarPlayback::CalendarPlayback(QWidget* parent) : QCalendarWidget(parent)
{
    // Object names of QCalendarWidget's own navigation buttons. A name that findChild does not
    // find is skipped, not an error.
    const char* const navigation[] = {"qt_calendar_prevmonth", "qt_calendar_nextmonth",
                                      "qt_calendar_monthbutton", "qt_calendar_yearbutton"};
    for (const char* name : navigation) {
        if (QToolButton* button = findChild<QToolButton*>(QLatin1String(name)))
            button->hide();
    }
    setMaximumDate(QDate(2036, 12, 31));
    setMinimumDate(QDate(2001, 1, 1));
    setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
}

void CalendarPlayback::SetRecMonthResult(const CRecMonthResult& result)
{
    m_marks = result;
    // Repaints every cell, so new marks show without waiting for a selection change.
    updateCells();
}

void CalendarPlayback::ClearRecMonthResult()
{
    // Replaces the marks with a default-constructed result.
    SetRecMonthResult(CRecMonthResult());
}

void CalendarPlayback::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    const CalendarCellLook look =
        RecDayCellLook(m_marks, date, selectedDate(), monthShown(), QDate::currentDate());
    painter->save();
    // The whole cell is filled first; the inner square, one pixel smaller on each side, leaves
    // that fill as a border. For example, a 40×30 cell gets a 38×28 inner square.
    painter->fillRect(rect, ThemeColors[kCellBackground]);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    painter->fillRect(inner, look.inner);
    if (look.framed) {
        // The two-pixel pen is drawn on the inner square's edge, with no fill, so the mark colour
        // stays visible.
        painter->setPen(QPen(ThemeColors[kSelectedFrame], kSelectedFrameWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(inner);
    }
    // A default font with only the weight set, bold for today.
    QFont font;
    font.setWeight(look.bold ? QFont::Bold : QFont::Normal);
    painter->setFont(font);
    painter->setPen(look.text);
    // Centred in the whole cell, border included.
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    // Restored so that pen, brush and font do not carry into the next cell.
    painter->restore();
}
