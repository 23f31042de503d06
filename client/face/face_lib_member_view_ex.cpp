/*
 * Keeps, for rows 0 to kMaxRows - 1, the Operation cell rectangle the delegate last painted and
 * which of its icons the mouse is over. A mouse move clears the old hover state, stores the new
 * one, sets the cursor and tooltip and repaints that cell. A press on an icon emits signalEdit or
 * signalDel with the row. Rows at kMaxRows or beyond keep no rectangle and no hover state.
 */
#include "face/face_lib_member_view_ex.h"

#include "face/face_lib_memeber_model.h"
#include "face/face_operation_cell.h"

#include <QMouseEvent>
#include <QToolTip>

FaceLibMemberViewEx::FaceLibMemberViewEx(QWidget* parent)
    : TableViewEx(parent)
    , hoverStates(kMaxRows, 0)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < kMaxRows; ++i)
        operationRects.append(QRect());
}

void FaceLibMemberViewEx::SetOperationRect(int row, const QRect& rect)
{
    if (row >= 0 && row < kMaxRows)
        operationRects[row] = rect;
}

QRect FaceLibMemberViewEx::OperationRect(int row) const
{
    return row >= 0 && row < kMaxRows ? operationRects.at(row) : QRect();
}

void FaceLibMemberViewEx::ClearHover()
{
    if (hoverRow >= 0 && hoverRow < kMaxRows)
        hoverStates[hoverRow] = 0;
}

// Replaces the base's handling: moving over empty space does not reset the hover row.
void FaceLibMemberViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // The previous row's state is cleared before the new one is set, so at most one row holds a
    // hover state at a time.
    ClearHover();
    if (!index.isValid()) {
        hoverRow = -1;
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    hoverRow = index.row();
    if (index.column() != FaceLibMemeberModel::kOperationColumn) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    const FaceOperationCell cell(OperationRect(hoverRow));
    const FaceOperationCell::Hit hit = cell.HitAt(event->pos());
    // The index is valid here, so hoverRow is not negative; only the upper bound needs checking.
    if (hoverRow < kMaxRows)
        hoverStates[hoverRow] = hit;
    if (hit == FaceOperationCell::None) {
        viewport()->setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    } else {
        viewport()->setCursor(Qt::PointingHandCursor);
        QToolTip::showText(event->globalPos(),
                           hit == FaceOperationCell::Edit ? tr("Edit") : tr("Delete"));
    }
    // Repaints just this cell so the delegate redraws the icon fill.
    viewport()->update(visualRect(index));
}

void FaceLibMemberViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base handles the press first, so the row is selected before an edit or delete signal
    // goes out.
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    ClearHover();
    if (!index.isValid()) {
        // A press on empty space clears the selection.
        clearSelection();
        return;
    }
    if (index.column() != FaceLibMemeberModel::kOperationColumn)
        return;
    switch (FaceOperationCell(OperationRect(index.row())).HitAt(event->pos())) {
    case FaceOperationCell::Edit:
        emit signalEdit(index.row());
        break;
    case FaceOperationCell::Delete:
        emit signalDel(index.row());
        break;
    case FaceOperationCell::None:
        break;
    }
}
