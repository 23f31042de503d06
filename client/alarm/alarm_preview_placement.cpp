/*
 * AtPointer gives the first position beside the pointer, and ClampToView then corrects only its y.
 */
#include "alarm/alarm_preview_placement.h"

namespace AlarmPreviewPlacement {

QPoint AtPointer(const QPoint& pointer, const QSize& window)
{
    // Example: pointer (500, 300) and a window 200 wide give (268, 300), so the last column, 467,
    // is 33 pixels left of the pointer.
    return {pointer.x() - 32 - window.width(), pointer.y()};
}

QPoint ClampToView(const QPoint& topLeft, const QSize& window, const QRect& view)
{
    const int top = view.top();
    const int bottom = top + view.height();
    QPoint out = topLeft;
    if (out.y() + window.height() > bottom)
        out.setY(bottom - window.height());
    else if (out.y() < top)
        out.setY(top);
    return out;
}

} // namespace AlarmPreviewPlacement
