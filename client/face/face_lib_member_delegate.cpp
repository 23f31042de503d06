/*
 * Paints each cell through the base delegate, then draws the edit and delete icons over the
 * Operation column. It stores the rectangle it painted for the row in the view, and the view's
 * mouse handling reads it back to find which icon is hit. The view's hover state for the row
 * decides which icon gets a blue fill and its active picture, and a selected row shows both icons
 * active.
 */
#include "face/face_lib_member_delegate.h"

#include "face/face_lib_member_view_ex.h"
#include "face/face_lib_memeber_model.h"
#include "face/face_operation_cell.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>

FaceLibMemberDelegate::FaceLibMemberDelegate(FaceLibMemberViewEx* view, QObject* parent)
    : NoFocusDelegate(parent)
    , m_view(view)
{
}

void FaceLibMemberDelegate::paint(QPainter* painter,
                                  const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!index.isValid() || index.column() != FaceLibMemeberModel::kOperationColumn || !m_view)
        return;
    const int row = index.row();
    // Written on every paint of the cell, so the rectangle the view tests is always the one drawn
    // last.
    m_view->SetOperationRect(row, option.rect);
    const bool selected =
        m_view->selectionModel() && m_view->selectionModel()->isRowSelected(row, QModelIndex());
    QString edit = selected ? QStringLiteral(":/pic/button/edit_active.png")
                            : QStringLiteral(":/pic/button/edit_normal.png");
    QString del = selected ? QStringLiteral(":/pic/button/del_active.png")
                           : QStringLiteral(":/pic/button/del_normal.png");
    const FaceOperationCell cell(option.rect);
    const QColor hover(0x33, 0x9c, 0xff);
    // Hover can mark only one icon at a time, so at most one fill is drawn.
    if (m_view->HoverState(row) == FaceOperationCell::Delete) {
        painter->fillRect(cell.DeleteIcon(), hover);
        del = QStringLiteral(":/pic/button/del_active.png");
    } else if (m_view->HoverState(row) == FaceOperationCell::Edit) {
        painter->fillRect(cell.EditIcon(), hover);
        edit = QStringLiteral(":/pic/button/edit_active.png");
    }
    painter->drawPixmap(cell.EditIcon().topLeft(), QPixmap(edit));
    painter->drawPixmap(cell.DeleteIcon().topLeft(), QPixmap(del));
}
