#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QVector>

// The geometry of the overlay widget that paints frames itself: where the picture goes,
// how a selection or the wheel zooms it, and the cells of the smart-search grid.
namespace OverlayGeometry {

constexpr double kMinZoom = 1.0;
constexpr double kMaxZoom = 20.0;
constexpr double kWheelStep = 0.07;
constexpr int kGridColumns = 22;
constexpr int kGridRows = 18;

struct Placement
{
    QRectF display; // x, y the pan; width and height the picture's size before zooming
    QPointF offset; // where the picture's top-left is drawn
};

// Mode 0 stretches the picture over the widget; mode 1 keeps the frame's proportions and
// centres it (on the long side of the widget it may overflow both edges); other modes keep
// the previous placement. A frame without a size is stretched.
Placement Place(int mode,
                const QSize& widget,
                const QSize& frame,
                const QPointF& pan,
                const Placement& previous);

// The zoom of a drawn selection: the widget over the selection, at most 20; 0 for an empty
// selection.
double SelectionZoom(const QSize& widget, const QRectF& selection);

// Keeps the visible part inside the zoomed picture: at most size * factor - size.
QPointF LimitPan(QPointF pan, const QSizeF& size, double factor);
// As LimitPan, and never below 0.
QPointF ClampPan(const QPointF& pan, const QSizeF& size, double factor);

// The factor after a wheel turn (a negative delta zooms in); -1 when the turn is ignored.
double WheelZoom(double factor, int delta);
// The pan that keeps the picture point under the pointer when the factor changes.
QPointF WheelPan(const QPointF& pointer,
                 const QPointF& offset,
                 const QPointF& pan,
                 double oldFactor,
                 double newFactor);

// The 22 x 18 cells over the display rectangle, row after row; neighbours share a border.
QVector<QRect> GridCells(const QRectF& display);

} // namespace OverlayGeometry
