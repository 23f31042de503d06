/*
 * A date-time edit that opens a CustomCalendar pop-up on a mouse press, below or above itself, and
 * takes the date or date-time the calendar picks. The calendar's mode is stored here and applied
 * again on each press, because SetMode also returns the calendar to its day page.
 */
#include "common/custom_date_time_edit.h"

#include "common/custom_calendar.h"

#include <QMouseEvent>

namespace {

const QSize kCalendarSize(285, 240);

} // namespace

// Example: an edit whose top-left corner is at (100, 400) and which is 30 high puts a 240-high
// calendar at (100, 430) below it or at (100, 160) above it.
QPoint CalendarPopupPos(const QPoint& editTopLeft, int editHeight, int calendarHeight, bool above)
{
    return editTopLeft + QPoint(0, above ? -calendarHeight : editHeight);
}

CustomDateTimeEdit::CustomDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent), m_calendar(new CustomCalendar(nullptr))
{
    // Reparented as a frameless pop-up window, the calendar stays owned by this edit but is placed
    // in global coordinates.
    m_calendar->setParent(this, Qt::Popup | Qt::FramelessWindowHint);
    m_calendar->setFixedSize(kCalendarSize);
    connect(m_calendar, &CustomCalendar::calendar_clicked, this,
            &CustomDateTimeEdit::OnEditDateChanged);
    connect(m_calendar, &CustomCalendar::selected_datetime, this,
            &CustomDateTimeEdit::OnSelectedDateTime);
    // The edit allows the same years as the calendar's day grid.
    setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
}

void CustomDateTimeEdit::SetCalendarMode(int mode)
{
    m_calendarMode = mode;
    m_calendar->SetMode(mode);
}

void CustomDateTimeEdit::SetTimeFormat(int format)
{
    m_calendar->SetTimeFormat(format);
}

void CustomDateTimeEdit::SetPopupAbove(bool above)
{
    m_popupAbove = above;
}

// Not passed on: a click opens the calendar and never moves the cursor or steps a section.
void CustomDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    m_calendar->SetMode(m_calendarMode);
    if (m_calendar->isVisible()) {
        m_calendar->hide();
        return;
    }
    m_calendar->SetDateTimeInRange(dateTime());
    m_calendar->move(CalendarPopupPos(mapToGlobal(QPoint(0, 0)), height(), m_calendar->height(),
                                      m_popupAbove));
    m_calendar->show();
    m_calendar->raise();
}

void CustomDateTimeEdit::OnEditDateChanged(QDate date)
{
    // Only the date changes; the edit's time stays. The calendar sends no day clicks in the
    // date-time mode, so in that mode its OK button is the only way a pick reaches the edit.
    setDate(date);
}

void CustomDateTimeEdit::OnSelectedDateTime(QDateTime dateTime)
{
    setDateTime(dateTime);
}
