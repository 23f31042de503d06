#include "alarm/alarmrecord_view_ex.h"

#include "alarm/alarm_list_rules.h"
#include "alarm/alarmrecord_model_ex.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* parent)
    : TableViewEx(parent)
    , m_playRects(kMaxRows)
{
    setMouseTracking(true);
}

void AlarmRecordViewEx::SetPlayCellRect(const QModelIndex& index, const QRect& rect)
{
    m_playRects.fill(QRect());
    if (index.isValid() && index.row() < kMaxRows)
        m_playRects[index.row()] = rect;
}

bool AlarmRecordViewEx::OnPlayIcon(const QModelIndex& index, const QPoint& pos) const
{
    return index.isValid() && index.row() < kMaxRows
           && AlarmPlayIconHit(m_playRects.at(index.row()), pos);
}

// The model's hover row is reset only when the pointer leaves the view.
void AlarmRecordViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    m_hoverPlayRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() != ALarmRecordModelEx::ColPreview) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnPlayIcon(index, event->pos())) {
        m_hoverPlayRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    dataChanged(index, index);
}

void AlarmRecordViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == ALarmRecordModelEx::ColPreview && OnPlayIcon(index, event->pos()))
        emit openPreviewSig(index.row());
}

void AlarmRecordViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit hiddenAlarmList();
    TableViewEx::mouseDoubleClickEvent(event);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* event)
{
    emit hideViewSig();
    TableViewEx::hideEvent(event);
}
