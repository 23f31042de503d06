/*
 * Computes where a pane's overlays go, how much of the picture they cover and the seek value of a
 * release, as plain functions of sizes and flags.
 */
#include "video/pane_geometry.h"

#include <QtGlobal>

#include <cmath>

namespace PaneGeometry {

OverlayPlaces PlaceOverlays(const QSize& pane, int barHeight, bool barHidden, const QSize& strip)
{
    const int w = pane.width();
    const int h = pane.height();
    OverlayPlaces places;
    // Example: a 640x480 pane with a 30-pixel bar gives QRect(1, 449, 640, 30), the bar ending one
    // pixel above the bottom.
    places.bar = QRect(1, h - 1 - barHeight, w, barHeight);
    // With that bar shown the seek bar's top is 480 - 8 - 30 = 442; hidden, it is 472, so the
    // 6-pixel bar stays two pixels off the bottom.
    places.seek = QRect(1, barHidden ? h - 8 : h - 8 - barHeight, w - 2, 6);
    places.strip = QPoint(w - strip.width(), 1);
    return places;
}

CoveredArea Covered(int barHeight,
                    bool barHidden,
                    int seekHeight,
                    bool seekHidden,
                    const QSize& strip,
                    bool stripHidden)
{
    CoveredArea area;
    area.bottom = float((barHidden ? 0 : barHeight) + (seekHidden ? 0 : seekHeight));
    if (!stripHidden) {
        area.stripHeight = float(strip.height());
        area.stripWidth = float(strip.width());
    }
    return area;
}

int SeekValue(qreal x, int width)
{
    // Example: x 320 on width 640 gives 320 / 640 * 1000 = 500; x -50 clamps to 0 and x 900 to
    // 1000.
    if (width <= 0)
        return -1;
    // Clamped before the cast: a release dragged far outside the bar stays a valid value.
    return int(qBound(0.0, std::round(x) / width * 1000.0, 1000.0));
}

} // namespace PaneGeometry
