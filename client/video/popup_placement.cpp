/*
 * Places the panel at the pane's left edge, trying below the pane, then above it, then
 * bottom-aligned with the grid.
 */
#include "video/popup_placement.h"

namespace PopupPlacement {

QPoint Place(const QRect& pane, const QRect& grid, int panelHeight)
{
    const int belowPane = pane.bottom() + 1;
    const int belowGrid = grid.bottom() + 1;
    int y = belowPane;
    if (belowPane + panelHeight > belowGrid) {
        y = pane.top() - panelHeight;
        if (y < grid.top())
            y = belowGrid - panelHeight;
    }
    return QPoint(pane.left(), y);
}

} // namespace PopupPlacement
