#pragma once

#include <QPoint>
#include <QRect>

// Where a grid's panel goes beside a pane, in global coordinates: below the pane, else
// above it, else bottom-aligned with the grid; always at the pane's left edge.
namespace PopupPlacement {

QPoint Place(const QRect& pane, const QRect& grid, int panelHeight);

} // namespace PopupPlacement
