#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// A snapshot taken while an area zoom is shown, made into one picture: the whole frame with
// the zoomed rectangle framed in yellow and, to its right, that rectangle scaled to the
// frame's height.
namespace ZoomSnapshot {

// press and release are the corners of the rectangle drawn in a video area of the given size.
// A null image when the area or the rectangle is empty: the snapshot then stays as it was.
QImage Compose(const QImage& frame, const QSize& videoArea, QPoint press, QPoint release);

// Rewrites the file with the composite (format from its name, quality 100); false when the
// file stays as it was.
bool ComposeFile(const QString& file, const QSize& videoArea, QPoint press, QPoint release);

} // namespace ZoomSnapshot
