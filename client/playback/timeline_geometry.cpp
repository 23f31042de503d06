/*
 * Pixel math for the timeline rows. It maps a time linearly into a row and turns a recording or a
 * marked span into inclusive, clipped columns. It also picks a colour per record type.
 */
#include "playback/timeline_geometry.h"

#include <algorithm>

namespace TimelineGeometry {

int TimeToX(double t, int x1, int width, long start, long span)
{
    return int(x1 + (t - start) / double(span) * width);
}

bool SegmentEdges(int begin, int end, int x1, int x2, long start, long span, int& left,
                  int& right)
{
    const int width = x2 - x1 + 1;
    const int xs = TimeToX(begin, x1, width, start, span);
    // end + 1 makes an inclusive end second cover its own pixels. With start 0, span 100 and row 0
    // to 99: begin 10 and end 19 give xs 10, xe 20, so right is 19.
    const int xe = TimeToX(double(end) + 1, x1, width, start, span);
    if (xs > x2 || xe < x1)
        return false;
    right = xe - 1;
    // Segments 5 px wide or less are widened leftwards to start at xe - 5, so even a one-second
    // recording stays visible.
    left = xe - xs <= 5 ? xe - 5 : xs;
    // The first and last columns of the row are never painted.
    if (left <= x1)
        left = x1 + 1;
    if (right >= x2)
        right = x2 - 1;
    return true;
}

bool SpanEdges(int a, int b, int x1, int x2, long start, long span, int& left, int& right)
{
    const int width = x2 - x1 + 1;
    const int xl = TimeToX(std::min(a, b), x1, width, start, span);
    const int xh = TimeToX(std::max(a, b), x1, width, start, span);
    if (xl >= x2 || xh <= x1)
        return false;
    left = std::max(xl, x1 + 1);
    // The span stops one pixel before the column of its later time.
    right = std::min(xh, x2 - 1) - 1;
    return true;
}

QColor RecordTypeColor(int recordType)
{
    switch (recordType) {
    case 1:
    case 6:
    case 8:
    case 9:
        return QColor(0xc3, 0x33, 0x33);
    case 5:
        return QColor(0x8b, 0xd8, 0x6d);
    case 10:
        return QColor(0x7a, 0x5a, 0xe0);
    default:
        return QColor(0x4d, 0x97, 0xe4);
    }
}

} // namespace TimelineGeometry
