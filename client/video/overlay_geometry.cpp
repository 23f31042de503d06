/*
 * Pure geometry for a widget that paints video frames itself. Place decides the display rectangle
 * and draw offset, and SelectionZoom, WheelZoom and WheelPan turn user input into a zoom factor
 * and pan. LimitPan and ClampPan keep the pan inside the zoomed picture, and GridCells splits the
 * display rectangle into the search grid. Nothing holds state: callers pass in the previous
 * placement and the current factor.
 */
#include "video/overlay_geometry.h"

#include <QtMath>

#include <algorithm>

namespace OverlayGeometry {

Placement Place(int mode,
                const QSize& widget,
                const QSize& frame,
                const QPointF& pan,
                const Placement& previous)
{
    const int w = widget.width();
    const int h = widget.height();
    const bool noFrame = frame.width() <= 0 || frame.height() <= 0;
    Placement placement;
    if (mode == 0 || (mode == 1 && noFrame)) {
        placement.display = QRectF(pan, QSizeF(w, h));
        return placement;
    }
    if (mode != 1)
        return previous;
    // The choice follows the widget's shape, not the frame's. Example: a widget of 800 x 600 and a
    // frame of 1920 x 1080 give width 1066 and offset x -133; a widget of 600 x 800 gives height
    // 337 and offset y 231.5. The products use 64 bits so large sizes do not overflow int.
    if (w > h) {
        const int scaled = int(qint64(h) * frame.width() / frame.height());
        placement.offset = QPointF((w - scaled) * 0.5, 0);
        placement.display = QRectF(pan, QSizeF(scaled, h));
    } else {
        const int scaled = int(qint64(w) * frame.height() / frame.width());
        placement.offset = QPointF(0, (h - scaled) * 0.5);
        placement.display = QRectF(pan, QSizeF(w, scaled));
    }
    return placement;
}

double SelectionZoom(const QSize& widget, const QRectF& selection)
{
    if (selection.width() <= 0 || selection.height() <= 0)
        return 0;
    // Example: a widget of 800 x 600 and a selection of 200 x 100 give min(4, 6) = 4.
    const double f =
        std::min(widget.width() / selection.width(), widget.height() / selection.height());
    return std::min(f, kMaxZoom);
}

QPointF LimitPan(QPointF pan, const QSizeF& size, double factor)
{
    // The test means pan.x() > width * (factor - 1). Example: width 800 at factor 2 allows at most
    // 800, and factor 1 allows only 0. Negative pans pass through unchanged.
    if (size.width() * factor < pan.x() + size.width())
        pan.setX(size.width() * factor - size.width());
    if (size.height() * factor < pan.y() + size.height())
        pan.setY(size.height() * factor - size.height());
    return pan;
}

QPointF ClampPan(const QPointF& pan, const QSizeF& size, double factor)
{
    return LimitPan(QPointF(std::max(0.0, pan.x()), std::max(0.0, pan.y())), size, factor);
}

double WheelZoom(double factor, int delta)
{
    // A positive or zero delta zooms out by kWheelStep. Example: factor 1.0 and delta 120 give
    // 0.93, clamped to 1.0.
    double step = -kWheelStep;
    if (delta < 0) {
        // A zoom-in from above kMaxZoom is refused with -1 rather than clamped.
        if (factor > kMaxZoom)
            return -1;
        step = kWheelStep;
    }
    return std::clamp(factor + step, kMinZoom, kMaxZoom);
}

QPointF WheelPan(const QPointF& pointer,
                 const QPointF& offset,
                 const QPointF& pan,
                 double oldFactor,
                 double newFactor)
{
    // e is the pointer's point in zoomed picture coordinates. Example: pointer (100, 100), offset
    // 0, pan 0, factor 1 to 2. The pan becomes (100, 100), and the picture point that was under
    // the pointer, now at 200, is drawn at 100 again.
    const QPointF e = pointer - offset + pan;
    return e / oldFactor * newFactor - e + pan;
}

QVector<QRect> GridCells(const QRectF& display)
{
    const double x = display.x();
    const double y = display.y();
    const double w = display.width();
    const double h = display.height();
    // Cell sizes are rounded from the truncated size, and the last column and row stretch to the
    // far edge to take the remainder. Example: width 800 gives 36-pixel columns, and the last one
    // spans from x + 756 to x + 799.
    const int cw = qRound(std::trunc(w) / kGridColumns);
    const int ch = qRound(std::trunc(h) / kGridRows);
    QVector<QRect> cells;
    cells.reserve(kGridColumns * kGridRows);
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < kGridColumns; ++col) {
            const int left = int(x + col * cw);
            const int top = int(y + row * ch);
            const int right = col == kGridColumns - 1 ? int(x + w - 1) : int(x + (col + 1) * cw);
            const int bottom = row == kGridRows - 1 ? int(y + h - 1) : int(y + (row + 1) * ch);
            cells.append(QRect(QPoint(left, top), QPoint(right, bottom)));
        }
    }
    return cells;
}

} // namespace OverlayGeometry
