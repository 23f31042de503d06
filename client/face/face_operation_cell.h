#pragma once

#include <QPoint>
#include <QRect>

// The Operation cell of a member row: where its edit and delete icons are drawn and where
// the mouse hits them. The icons are 24 x 24, centred as a pair with the cell's slack split
// evenly on both sides.
class FaceOperationCell
{
public:
    enum Hit { None = 0, Edit = 1, Delete = 2 };

    explicit FaceOperationCell(const QRect& cell);

    QRect EditIcon() const;
    QRect DeleteIcon() const;
    // Which icon the point hits; the hit zones lie strictly inside the icons' edges.
    Hit HitAt(const QPoint& point) const;

private:
    QRect m_cell;
    int m_h; // horizontal slack on each side
    int m_v; // vertical slack above and below
};
