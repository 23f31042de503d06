/*
 * Table of the latest alarms. It hands its base the row limit and the preview column, uses
 * AlarmPlayIconHit to test icon hits, emits openPreviewSig when an icon is pressed, emits
 * hiddenAlarmList on a left double-click, and emits hideViewSig when hidden.
 */
#include "alarm/alarmrecord_view_ex.h"

#include "alarm/alarm_list_rules.h"
#include "alarm/alarmrecord_model_ex.h"

#include <QMouseEvent>

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* parent)
    : AlarmIconViewEx(parent, kMaxRows, ALarmRecordModelEx::ColPreview)
{
}

bool AlarmRecordViewEx::IconHit(const QRect& cell, const QPoint& pos) const
{
    return AlarmPlayIconHit(cell, pos);
}

void AlarmRecordViewEx::IconPressed(int row)
{
    emit openPreviewSig(row);
}

void AlarmRecordViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The signal goes out before the base handles the double-click.
    if (event->button() == Qt::LeftButton)
        emit hiddenAlarmList();
    TableViewEx::mouseDoubleClickEvent(event);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* event)
{
    emit hideViewSig();
    TableViewEx::hideEvent(event);
}
