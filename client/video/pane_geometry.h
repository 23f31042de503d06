#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a pane's overlays sit and how much of the picture they cover; kept apart from the
// widgets so that the numbers can be checked directly.
namespace PaneGeometry {

struct OverlayPlaces
{
    QRect bar;    // the control bar
    QRect seek;   // the seek bar
    QPoint strip; // the status strip's top-left corner; it keeps its size
};

// The control bar along the bottom, the seek bar just above it (or at the bottom while the
// bar is hidden) and the status strip in the top right corner of a pane of this size.
OverlayPlaces PlaceOverlays(const QSize& pane, int barHeight, bool barHidden, const QSize& strip);

struct CoveredArea
{
    float bottom = 0;
    float stripHeight = 0;
    float stripWidth = 0;

    bool operator==(const CoveredArea& o) const
    {
        return bottom == o.bottom && stripHeight == o.stripHeight && stripWidth == o.stripWidth;
    }
};

// What the overlays cover, as the service library is told; a hidden overlay covers nothing.
CoveredArea Covered(int barHeight,
                    bool barHidden,
                    int seekHeight,
                    bool seekHidden,
                    const QSize& strip,
                    bool stripHidden);

// The seek value, 0 to 1000, of a release at x on a seek bar of this width; -1 when the bar
// has no width, so that nothing is sought.
int SeekValue(qreal x, int width);

} // namespace PaneGeometry
