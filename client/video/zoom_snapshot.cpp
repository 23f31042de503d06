/*
 * Builds the area-zoom snapshot composite. Compose maps the drawn rectangle from video-area
 * coordinates to frame pixels, crops that part and scales it to the frame's height. It then frames
 * the rectangle in yellow on a copy of the frame and places both side by side on a black canvas.
 * ComposeFile loads a snapshot file, composes it and saves the result over the same file.
 */
#include "video/zoom_snapshot.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace ZoomSnapshot {

QImage Compose(const QImage& frame, const QSize& videoArea, QPoint press, QPoint release)
{
    const int aw = videoArea.width();
    const int ah = videoArea.height();
    if (frame.isNull() || aw <= 0 || ah <= 0)
        return QImage();
    const int w = frame.width();
    const int h = frame.height();
    // Integer arithmetic, as the corners are whole pixels of the area.
    const int x1 = w * press.x() / aw;
    const int x2 = w * release.x() / aw;
    const int y1 = h * press.y() / ah;
    const int y2 = h * release.y() / ah;
    // The corners may come in either order, and min and max put them in order. The -1 makes the
    // far edge exclusive, so a drag of zero size gives an empty crop and Compose returns a null
    // image.
    const QRect crop(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    const QImage part = frame.copy(crop);
    if (part.height() <= 0 || part.width() <= 0)
        return QImage();
    const QImage scaled = part.scaled(
        part.width() * h / part.height(), h, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    QImage marked = frame.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&marked);
        painter.setPen(
            QPen(QColor(255, 255, 0, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(crop);
    }
    QImage result(w + scaled.width(), h, QImage::Format_RGB32);
    result.fill(Qt::black);
    QPainter painter(&result);
    painter.drawImage(0, 0, marked);
    painter.drawImage(w, 0, scaled);
    return result;
}

bool ComposeFile(const QString& file, const QSize& videoArea, QPoint press, QPoint release)
{
    QImage frame;
    if (!frame.load(file))
        return false;
    const QImage result = Compose(frame, videoArea, press, release);
    return !result.isNull() && result.save(file, nullptr, 100);
}

} // namespace ZoomSnapshot
