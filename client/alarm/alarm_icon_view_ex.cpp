/*
 * Tracks which row's icon the pointer is over and turns a press on that icon into a call of the
 * subclass's IconPressed. The delegate records the icon cell it painted through SetIconCellRect,
 * the move and press handlers test the pointer against that rect through the subclass's IconHit,
 * and HoverIconRow exposes the result for painting.
 */
#include "alarm/alarm_icon_view_ex.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

AlarmIconViewEx::AlarmIconViewEx(QWidget* parent, int maxRows, int iconColumn)
    : TableViewEx(parent)
    , m_maxRows(maxRows)
    , m_iconColumn(iconColumn)
    , m_iconRects(maxRows)
{
    setMouseTracking(true);
}

void AlarmIconViewEx::SetIconCellRect(const QModelIndex& index, const QRect& rect)
{
    m_iconRects.fill(QRect());
    // Rows at or past m_maxRows get no rect, as the vector holds only that many slots, so such
    // rows never report an icon hit.
    if (index.isValid() && index.row() < m_maxRows)
        m_iconRects[index.row()] = rect;
}

bool AlarmIconViewEx::OnIcon(const QModelIndex& index, const QPoint& pos) const
{
    return index.isValid() && index.row() < m_maxRows
           && IconHit(m_iconRects.at(index.row()), pos);
}

// The model's hover row is reset only when the pointer leaves the view.
void AlarmIconViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    // Cleared before any early return, so leaving the icon, moving to another column or off the
    // rows leaves no row highlighted.
    m_hoverIconRow = -1;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() != m_iconColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnIcon(index, event->pos())) {
        m_hoverIconRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    // Repaints the cell so the delegate can draw or drop the highlight from HoverIconRow.
    dataChanged(index, index);
}

void AlarmIconViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // A press on empty space drops the current index, so no row stays current.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == m_iconColumn && OnIcon(index, event->pos()))
        IconPressed(index.row());
}
