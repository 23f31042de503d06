/*
 * Maps mouse positions on a picture to PTZ directions and fisheye units, and computes digital-zoom
 * windows. Zoom state is a window in video-area coordinates plus a factor, the area width over the
 * window width. ZoomToRectangle sets both from a drawn rectangle, and WheelZoom updates them about
 * the pointer, using KeepInside to hold the window within the picture.
 */
#include "video/ptz_geometry.h"

#include "ptz_records.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace PtzGeometry {

int DirectionAtPoint(const QSize& video, const QPoint& point)
{
    const int w = video.width();
    const int h = video.height();
    // The quarter and half lines are truncated to ints. For example, width 100 and height 80 give
    // qw 25, hw 50, tw 75 and qh 20, so point (10,10) falls in the left-up corner.
    const int qw = int(w * 0.25);
    const int hw = int(w * 0.5);
    const int tw = int(w * 0.75);
    const int qh = int(h * 0.25);
    const int hh = int(h * 0.5);
    const int th = int(h * 0.75);
    struct Sector
    {
        int left, top, right, bottom, command;
    };
    const Sector sectors[] = {
        {0, 0, qw - 1, qh - 1, PTZ_CMD_LEFT_UP},
        {qw, 0, qw + hw - 1, qh - 1, PTZ_CMD_UP},
        {tw, 0, tw + qw - 1, qh - 1, PTZ_CMD_RIGHT_UP},
        {0, qh, qw - 1, qh + hh - 1, PTZ_CMD_LEFT},
        {0, th, qw - 1, th + qh - 1, PTZ_CMD_LEFT_DOWN},
        {qw, th, qw + hw - 1, th + qh - 1, PTZ_CMD_DOWN},
        {tw, th, tw + qw - 1, th + qh - 1, PTZ_CMD_RIGHT_DOWN},
        {tw, qh, tw + qw - 1, qh + hh - 1, PTZ_CMD_RIGHT},
    };
    // The first match wins; the centre half matches no sector and falls through to stop.
    for (const Sector& s : sectors) {
        if (point.x() >= s.left && point.x() <= s.right && point.y() >= s.top &&
            point.y() <= s.bottom)
            return s.command;
    }
    return PTZ_CMD_STOP;
}

namespace {

int FisheyeUnits(int value, int extent)
{
    if (value < 0 || extent <= 0)
        return 0;
    // The value is clamped to the extent and scaled to 0 to 10000 with truncation: x 50 on a
    // 200-wide pane gives 2500.
    return int(double(std::min(value, extent)) / extent * 100 * 100);
}

bool NearlyEqual(double a, double b)
{
    // This is a relative comparison near 1e-12. When either value is 0 only an exact match passes,
    // since the right side is then 0.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

QPoint ToFisheyePoint(const QPoint& point, const QSize& pane)
{
    return QPoint(FisheyeUnits(point.x(), pane.width()), FisheyeUnits(point.y(), pane.height()));
}

QPointF ClampToArea(const QPointF& point, const QSize& video)
{
    return QPointF(std::clamp(point.x(), 0.0, qreal(std::max(0, video.width()))),
                   std::clamp(point.y(), 0.0, qreal(std::max(0, video.height()))));
}

bool IsWholePicture(const QRectF& window, const QRect& video)
{
    return NearlyEqual(window.x(), video.x()) && NearlyEqual(window.y(), video.y()) &&
           NearlyEqual(window.width(), video.width()) &&
           NearlyEqual(window.height(), video.height());
}

QRectF KeepInside(QRectF window, const QSize& video)
{
    // The right and bottom checks run last, so a window larger than the area ends up with a
    // negative origin.
    if (window.y() < 0)
        window.moveTop(0);
    if (window.x() < 0)
        window.moveLeft(0);
    if (window.x() + window.width() > video.width())
        window.moveLeft(video.width() - window.width());
    if (window.y() + window.height() > video.height())
        window.moveTop(video.height() - window.height());
    return window;
}

bool ZoomToRectangle(const QPoint& press,
                     const QPointF& release,
                     const QSize& video,
                     QRectF& window,
                     float& factor)
{
    const double W = video.width();
    const double H = video.height();
    // The fractional release is truncated, so the rectangle is in whole pixels.
    const int x = int(std::min<double>(press.x(), release.x()));
    const int y = int(std::min<double>(press.y(), release.y()));
    const int w = int(std::abs(press.x() - release.x()));
    const int h = int(std::abs(press.y() - release.y()));
    // Nothing to zoom while the rectangle or the area is empty.
    if (w == 0 || h == 0 || W <= 0 || H <= 0)
        return false;
    // The factor is chosen so the whole rectangle fits, capped at 20. For example, area 800x600
    // with rectangle 200x100 gives ratios 4 and 6, so f is 4 and the window is 200x150 at the
    // rectangle's top-left.
    const float f = std::min(float(std::min(W / w, H / h)), 20.0f);
    double left = x;
    double top = y;
    double width = float(W / f);
    double height = float(H / f);
    // Clipping shrinks the window rather than moving it, so the factor recomputed below can exceed
    // f. For example, left 700 and width 200 in an 800-wide area leave width 100 and factor 8.
    if (left < 0) {
        width += left;
        left = 0;
    }
    if (top < 0) {
        height += top;
        top = 0;
    }
    if (left + width > W)
        width = W - left;
    if (top + height > H)
        height = H - top;
    if (width <= 0 || height <= 0)
        return false;
    window = QRectF(left, top, width, height);
    factor = float(W / width);
    return true;
}

bool WheelZoom(const QPoint& point, int delta, const QSize& video, QRectF& window, float& factor)
{
    const double W = video.width();
    const double H = video.height();
    if (W <= 0 || H <= 0 || factor <= 0)
        return false;
    // This is the area point under the cursor before the step; the new window is placed so that
    // the same point stays under the cursor.
    const QPointF anchor(point.x() / factor + window.x(), point.y() / factor + window.y());
    // Each call moves the factor by 0.07 whatever the size of delta.
    float next = delta >= 0 ? factor - 0.07f : factor + 0.07f;
    bool whole = false;
    if (next <= 1) {
        next = 1;
        whole = true;
    }
    factor = next;
    if (whole) {
        window = QRectF(0, 0, W, H);
        return true;
    }
    window = QRectF(anchor.x() - point.x() / next, anchor.y() - point.y() / next, W / next,
                    H / next);
    // Near an edge the clamp can move the window, so the anchor may no longer sit under the
    // cursor.
    window = KeepInside(window, video);
    return false;
}

} // namespace PtzGeometry
