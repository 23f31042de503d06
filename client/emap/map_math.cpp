/*
 * Geometry for the map view, kept apart from any widget. The zoom slider works in powers of 1.02
 * around 400: FitValue finds the slider value at which a picture fits, and ZoomScale turns a
 * slider value into a scale. The overview box is 280 x 210. OverviewSize fits the picture into it,
 * OverviewRect turns the zoom and both scroll ranges into the visible rectangle, and
 * OverviewDragRect, OverviewFillRect and OverviewScrollValue carry a dragged rectangle back to
 * scroll values. The Item functions give an icon's bounds, shape, outlines, name box and dot, and
 * ClampedDragPos keeps a dragged item inside the scene.
 */
#include "map_math.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace MapMath {

int FitValue(double picW, double picH, double viewW, double viewH, int startK)
{
    // A view with no size returns the start value unchanged, so no ratio divides by zero.
    if (viewW <= 0 || viewH <= 0)
        return kZoomBase - startK;
    // The larger ratio is the axis that needs the most shrinking; a 2000 x 1000 picture in a 1000
    // x 800 view gives max(1.25, 2) = 2.
    const double ratio = std::max(picH / viewH, picW / viewW);
    int k = startK;
    // The slider ends at 300; a few steps past it are enough to stop.
    while (std::pow(kZoomStep, k) < ratio && k < 1000)
        ++k;
    // For ratio 2 from startK 0, 1.02^35 is just under 2, so k ends at 36 and the value is 364; a
    // picture that already fits at startK returns 400 - startK.
    return kZoomBase - k;
}

double ZoomScale(double value)
{
    // Value 400 gives 1, and each step multiplies by 1.02, so 435 is about 2 and 365 about 0.5.
    return std::pow(kZoomStep, value - kZoomBase);
}

int WheelStep(int delta)
{
    // Integer division truncates toward zero: 120 gives 12, -120 gives -12, and turns smaller than
    // 10 give 0.
    return delta / 10;
}

QSizeF OverviewSize(double picW, double picH)
{
    if (picW <= 0 || picH <= 0)
        return QSizeF(0, 0);
    // Compares how much each side must shrink; 1000 x 500 gives 3.57 against 2.38, so the width
    // limits and the result is 280 x 140.
    if (picW / 280.0 > picH / 210.0)
        return QSizeF(280.0, picH * 280.0 / picW);
    return QSizeF(picW * 210.0 / picH, 210.0);
}

namespace {

// One axis of OverviewRect: returns the rectangle's start and writes its length to size.
double overviewAxisStart(double viewSize, double overview, double fitted, double a, double box,
                         ScrollRange range, double& size)
{
    // The overview is centred in the box, so the rectangle starts from its margin.
    const double origin = (box - overview) * 0.5;
    // The length is the visible share of the fitted map, magnified a times, in overview pixels:
    // view 1000, overview 280, fitted 1000 and a 2 give 140.
    size = fitted * a > 0 ? viewSize * overview / (fitted * a) : overview;
    if (range.maximum == range.minimum)
        return origin;
    // The scroll value maps linearly onto the free travel overview - size: a range of 0..100 at 50
    // with size 140 puts the start 70 past the origin.
    return origin + (range.value - range.minimum) * (overview - size) / (range.maximum - range.minimum);
}

} // namespace

QPointF OverviewThumbOrigin(QSizeF thumb)
{
    return QPointF((280.0 - thumb.width()) / 2, (210.0 - thumb.height()) / 2);
}

namespace {

double overviewDragAxis(double pos, double size, double start, double thumb)
{
    if (pos < start)
        return start;
    if (pos + size > start + thumb)
        return start + thumb - size;
    return pos;
}

} // namespace

QRectF OverviewDragRect(const QRectF& rect, QPointF delta, QSizeF thumb)
{
    // Each axis is moved and clamped on its own, so a drag pressed against one edge still slides
    // along the other.
    const QPointF origin = OverviewThumbOrigin(thumb);
    const double x = overviewDragAxis(rect.x() + delta.x(), rect.width(), origin.x(), thumb.width());
    const double y = overviewDragAxis(rect.y() + delta.y(), rect.height(), origin.y(), thumb.height());
    return QRectF(x, y, rect.width(), rect.height());
}

QRectF OverviewFillRect(const QRectF& rect, QSizeF thumb)
{
    const QPointF origin = OverviewThumbOrigin(thumb);
    const double right = origin.x() + thumb.width();
    const double bottom = origin.y() + thumb.height();
    // Only the far edges are cut; a rectangle that starts left of or above the thumbnail keeps its
    // start.
    const double w = rect.x() + rect.width() > right ? right - rect.x() : rect.width();
    const double h = rect.y() + rect.height() > bottom ? bottom - rect.y() : rect.height();
    return QRectF(rect.x(), rect.y(), w, h);
}

QRectF OverviewRect(QSizeF overview, double zoom, int fitValue, QSizeF fitted, QSizeF view,
                    ScrollRange h, ScrollRange v)
{
    const double ox = (280.0 - overview.width()) * 0.5;
    const double oy = (210.0 - overview.height()) * 0.5;
    // At or below the fit value the whole map is shown, so the rectangle covers the whole
    // overview.
    if (zoom <= fitValue)
        return QRectF(ox, oy, overview.width(), overview.height());
    const double a = std::pow(kZoomStep, zoom - fitValue);
    double w = 0;
    double hgt = 0;
    const double x = overviewAxisStart(view.width(), overview.width(), fitted.width(), a, 280.0, h, w);
    const double y = overviewAxisStart(view.height(), overview.height(), fitted.height(), a, 210.0, v, hgt);
    return QRectF(x, y, w, hgt);
}

int OverviewScrollValue(double pos, double rectSize, double boxSize, double overviewSize,
                        ScrollRange range)
{
    // A rectangle that fills the box cannot move, so the value is 0 rather than the minimum.
    if (rectSize == boxSize)
        return 0;
    const double denominator = overviewSize - rectSize;
    if (denominator == 0)
        return range.minimum;
    // Inverse of overviewAxisStart's mapping, truncated: range 0..200, overview 280, rect 140 and
    // pos 70 give 100.
    return range.minimum + int((range.maximum - range.minimum) * pos / denominator);
}

int CentreScrollValue(double p, int halfView, double sceneStart, double sceneEnd, ScrollRange range)
{
    const double d = (sceneEnd - sceneStart) - 2.0 * halfView;
    if (d <= 0)
        return range.value;
    // Shifts the value by p's distance from the view centre, scaled to the range: scene 0..2000,
    // halfView 500, range 0..1000 at 300 and p 700 give d 1000 and 300 + 200 = 500.
    return range.value - int((range.maximum - range.minimum) * (halfView - p) / d);
}

QRectF ItemBoundingRect(double w, double h)
{
    // Also around the name below, which is wider than the icon.
    return QRectF(-20, -20, w + 40, h + 50).united(ItemNameRect(w, h));
}

QPainterPath ItemShape(double w, double h)
{
    QPainterPath path;
    // Qt::RelativeSize makes the 5 a percentage of half the width and height, so the corners scale
    // with the icon.
    path.addRoundedRect(QRectF(0, 0, w, h), 5, 5, Qt::RelativeSize);
    return path;
}

QPainterPath ZoneOutline(double w, double h)
{
    QPainterPath path;
    path.addRect(QRectF(-3, -2, w + 6, h + 4));
    const double cx = w / 2;
    const double b = h + 2;
    QPainterPath pointer;
    // A triangle from 1 above the frame's bottom to 5 below it, at the centre; the overlap makes
    // the union join it to the frame.
    pointer.addPolygon(QPolygonF({QPointF(cx + 6, b - 1), QPointF(cx, b + 5), QPointF(cx - 6, b - 1)}));
    pointer.closeSubpath();
    return path.united(pointer);
}

QPainterPath SpotOutline(double w, double h)
{
    const double d = w + 6;
    const double e = h + 6;
    const QPointF c(w / 2, h / 2);
    QPainterPath path;
    path.addEllipse(QRectF(-3, -3, d, e));
    QPainterPath tip;
    // 2.828 and 1.414 are about 2√2 and √2: the side corners lie on the ellipse at 45° below its
    // centre, and the tip lies √2 radii down, past the ellipse, which gives a teardrop.
    tip.addPolygon(QPolygonF({c, QPointF(c.x() + d / 2.828, c.y() + e / 2.828),
                              QPointF(c.x(), c.y() + e / 1.414),
                              QPointF(c.x() - d / 2.828, c.y() + e / 2.828), c}));
    return path.united(tip);
}

QRectF ItemNameRect(double w, double h)
{
    // Wide enough for a camera's name with its number, centred under the icon.
    const double width = 160;
    return QRectF(w / 2 - width / 2, h + 10, width, 15);
}

QPointF ItemDotPos(double w)
{
    return QPointF(w, -5);
}

bool ClampedDragPos(const QRectF& scene, QSizeF icon, QPointF itemPos, QPointF pointerInItem,
                    QPointF& newPos)
{
    const double l = scene.left();
    const double t = scene.top();
    const double r = scene.right();
    const double b = scene.bottom();
    const double w = icon.width();
    const double h = icon.height();
    // The pointer's scene position, using the item's position truncated.
    const double sx = pointerInItem.x() + std::trunc(itemPos.x());
    const double sy = pointerInItem.y() + std::trunc(itemPos.y());
    const bool right = sx > r;
    const bool left = sx < l;
    const bool above = sy < t;
    const bool below = sy > b;
    // Corners are tested first, so a pointer past two edges pins the icon into that corner; r - w
    // and b - h keep the whole icon inside. Past a single edge only that axis is pinned: scene
    // 0..1000, icon width 40, item x 990.7 and pointer x 20 give 1010 > 1000, so x becomes 960.
    if (right && below)
        newPos = QPointF(r - w, b - h);
    else if (right && above)
        newPos = QPointF(r - w, t);
    else if (left && above)
        newPos = QPointF(l, t);
    else if (left && below)
        newPos = QPointF(l, b - h);
    else if (right)
        newPos = QPointF(r - w, pointerInItem.y() + itemPos.y());
    else if (above)
        newPos = QPointF(pointerInItem.x() + itemPos.x(), t);
    else if (left)
        newPos = QPointF(l, pointerInItem.y() + itemPos.y());
    else if (below)
        newPos = QPointF(pointerInItem.x() + itemPos.x(), b - h);
    else
        return false;
    // True only when newPos was set; on false it is left untouched.
    return true;
}

} // namespace MapMath
