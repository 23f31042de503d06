#pragma once

#include "record_records.h"

#include <QCalendarWidget>
#include <QColor>
#include <QDate>

// How one day cell of the recording-day calendar is painted.
struct CalendarCellLook
{
    QColor inner;        // the square inside the one-pixel border
    bool framed = false; // the selected date's frame
    QColor text;
    bool bold = false; // today
};

// The look of the cell of date on a page showing shownMonth, with the given marks.
// Only the cell's own month and year decide its mark, so a marked day shows on the
// neighbouring months' pages too.
CalendarCellLook RecDayCellLook(const CRecMonthResult& marks, const QDate& date,
                                const QDate& selected, int shownMonth, const QDate& today);

// The day grid of the calendar pop-up: a dark calendar that marks the days of one month
// that hold recordings. Its own navigation bar stays hidden; the owner draws the title row.
class CalendarPlayback : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit CalendarPlayback(QWidget* parent = nullptr);

    void SetRecMonthResult(const CRecMonthResult& result);
    void ClearRecMonthResult();
    const CRecMonthResult& RecMonthResult() const { return m_marks; }

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;

private:
    CRecMonthResult m_marks;
};
