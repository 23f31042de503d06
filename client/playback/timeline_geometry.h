#pragma once

#include <QColor>

// Where the timeline rows put times and recordings. A row spans x1 to x2 (inclusive) for
// the window from `start` lasting `span` seconds; callers draw nothing when span or width
// is 0.
namespace TimelineGeometry {

// x(t) = x1 + (t - start) / span * width, truncated.
int TimeToX(double t, int x1, int width, long start, long span);

// The pixel columns of a recording [begin, end]: at least 5 px wide, ending one pixel left
// of x(end + 1), clipped inside the row. False when it lies wholly outside.
bool SegmentEdges(int begin, int end, int x1, int x2, long start, long span, int& left,
                  int& right);

// The columns of a marked span between two times in either order, inside the row; false
// when it lies outside.
bool SpanEdges(int a, int b, int x1, int x2, long start, long span, int& left, int& right);

// The colour of a record type: event kinds red, smart green, analysis violet, others blue.
QColor RecordTypeColor(int recordType);

} // namespace TimelineGeometry
