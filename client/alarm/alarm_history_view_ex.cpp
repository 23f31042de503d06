#include "alarm/alarm_history_view_ex.h"

#include "alarm/alarm_history_model_ex.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* parent)
    : TableViewEx(parent)
    , m_iconRects(kMaxRows)
{
    setMouseTracking(true);
    setFrameShape(QFrame::StyledPanel);
}

void AlarmRecordHistoryViewEx::SetIconRect(const QModelIndex& index, const QRect& rect)
{
    m_iconRects.fill(QRect());
    if (index.isValid() && index.row() < kMaxRows)
        m_iconRects[index.row()] = rect;
}

bool AlarmRecordHistoryViewEx::OnIcon(const QModelIndex& index, const QPoint& pos) const
{
    if (!index.isValid() || index.row() >= kMaxRows)
        return false;
    const QRect& cell = m_iconRects.at(index.row());
    return !cell.isNull() && pos.x() > cell.left() && pos.x() < cell.left() + 16
           && pos.y() > cell.top() && pos.y() < cell.bottom();
}

// The model's hover row is reset only when the pointer leaves the view.
void AlarmRecordHistoryViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    m_hoverIconRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() != ALarmHistoryModelEx::HColPreview) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnIcon(index, event->pos())) {
        m_hoverIconRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    update(index);
}

void AlarmRecordHistoryViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == ALarmHistoryModelEx::HColPreview && OnIcon(index, event->pos()))
        emit getAlarmInfoSignal(index.row());
}
