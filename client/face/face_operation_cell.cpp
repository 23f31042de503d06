/*
 * Places the edit and delete icons of an Operation cell and maps a point to one of them.
 */
#include "face/face_operation_cell.h"

// The pair spans 51 px and each icon 23 px of right minus left. For a cell from 0 to 99, m_h is
// (99 - 51) / 2 = 24: edit spans x 24 to 47 and is hit at 25 to 47; delete spans 51 to 74 and is
// hit at 52 to 74.
FaceOperationCell::FaceOperationCell(const QRect& cell)
    : m_cell(cell)
    , m_h((cell.right() - cell.left() - 51) / 2)
    , m_v((cell.bottom() - cell.top() - 23) / 2)
{
}

QRect FaceOperationCell::EditIcon() const
{
    return QRect(QPoint(m_cell.left() + m_h, m_cell.top() + m_v),
                 QPoint(m_cell.left() + m_h + 23, m_cell.top() + m_v + 23));
}

QRect FaceOperationCell::DeleteIcon() const
{
    return QRect(QPoint(m_cell.right() - m_h - 24, m_cell.top() + m_v),
                 QPoint(m_cell.right() - m_h - 1, m_cell.top() + m_v + 23));
}

FaceOperationCell::Hit FaceOperationCell::HitAt(const QPoint& p) const
{
    const bool rowHit = m_cell.top() + m_v < p.y() && p.y() < m_cell.bottom() - m_v;
    if (!rowHit)
        return None;
    if (m_cell.left() + m_h < p.x() && p.x() < m_cell.left() + m_h + 24)
        return Edit;
    if (m_cell.right() - m_h - 24 < p.x() && p.x() < m_cell.right() - m_h)
        return Delete;
    return None;
}
