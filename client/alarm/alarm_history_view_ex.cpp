/*
 * Ties the shared icon table to the history model's preview column and its 200 rows; the two
 * overrides fill in the base class's hit test and press hooks.
 */
#include "alarm/alarm_history_view_ex.h"

#include "alarm/alarm_history_model_ex.h"

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* parent)
    : AlarmIconViewEx(parent, kMaxRows, ALarmHistoryModelEx::HColPreview)
{
    setFrameShape(QFrame::StyledPanel);
}

bool AlarmRecordHistoryViewEx::IconHit(const QRect& cell, const QPoint& pos) const
{
    // All comparisons are strict, so a point on the cell's left edge, top or bottom line misses,
    // and a null rect never hits.
    return !cell.isNull() && pos.x() > cell.left() && pos.x() < cell.left() + 16
           && pos.y() > cell.top() && pos.y() < cell.bottom();
}

void AlarmRecordHistoryViewEx::IconPressed(int row)
{
    emit getAlarmInfoSignal(row);
}
