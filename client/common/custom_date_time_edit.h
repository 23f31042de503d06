#pragma once

#include <QDateTimeEdit>

class CustomCalendar;

// Where the calendar pop-up of a date-time edit goes: right above the edit, or right below
// it, with the same left edge. editTopLeft is in global coordinates.
QPoint CalendarPopupPos(const QPoint& editTopLeft, int editHeight, int calendarHeight, bool above);

// The date and time field of the search forms: a click opens the calendar pop-up, which
// hands back the date, or the date and time, picked there.
class CustomDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CustomDateTimeEdit(QWidget* parent = nullptr);

    void SetCalendarMode(int mode);
    void SetTimeFormat(int format);
    void SetPopupAbove(bool above);

    CustomCalendar* calendar() const { return m_calendar; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnEditDateChanged(QDate date);
    void OnSelectedDateTime(QDateTime dateTime);

private:
    CustomCalendar* m_calendar; // owned, a pop-up window child
    bool m_popupAbove = true;
    int m_calendarMode = 0;
};
