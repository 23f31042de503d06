/*
 * Builds the pictures that stand in for a channel's video. PaintFrame starts from the spec's
 * source picture when it has exactly the requested size. Otherwise it starts from a flat fill: the
 * channel's own dark colour when there is no source, or black when the source has another size.
 * Without a source it draws a bar that sweeps across with the frame count. It then lays the
 * smart-search cells over the picture, and, when a GUI application is running, the title, stream
 * and clock lines. ZoomedFrame cuts a fractional part out of a finished picture and scales it back
 * up to the full size.
 */
#include "frame_painter.h"

#include "record_records.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace omnilo::svc {

namespace {

const int kSweepFrames = 100; // the bar crosses the picture in 4 s

// The product's upper 32 bits pick the hue (0 to 359), so the same channel always gets the same
// colour. Saturation 120 and value 90 keep it dark enough for white text.
QColor backgroundOf(CHN_ID channel)
{
    // A dark, stable colour per channel, so that neighbouring panes are told apart.
    const quint64 h = static_cast<quint64>(channel) * 0x9E3779B97F4A7C15ULL;
    // Only the hue changes between channels; the same channel id always gives the same colour,
    // frame after frame.
    return QColor::fromHsv(static_cast<int>((h >> 32) % 360), 120, 90);
}

} // namespace

// The marked cells of a smart-search area as a translucent grid over the picture.
static void paintSmartCells(QPainter& p, const QByteArray& cells, int w, int h)
{
    // Anything but one byte per grid cell is ignored whole, as is an empty picture; a nonzero byte
    // marks a cell.
    if (cells.size() != kSmartGridRows * kSmartGridColumns || w <= 0 || h <= 0)
        return;
    const QColor fill(255, 64, 64, 60);
    p.setPen(QColor(255, 96, 96, 150));
    for (int row = 0; row < kSmartGridRows; ++row) {
        // Each edge is computed from the row index rather than by adding a fixed height, so the
        // rows meet without gaps and the last one ends exactly at h even when h does not divide
        // evenly.
        const int top = row * h / kSmartGridRows;
        const int bottom = (row + 1) * h / kSmartGridRows;
        for (int column = 0; column < kSmartGridColumns; ++column) {
            if (!cells.at(row * kSmartGridColumns + column))
                continue;
            const int left = column * w / kSmartGridColumns;
            const int right = (column + 1) * w / kSmartGridColumns;
            const QRect cell(left, top, right - left, bottom - top);
            p.fillRect(cell, fill);
            // The outline is drawn one pixel in from the right and bottom, so it stays inside the
            // cell it marks.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

QImage PaintFrame(const FrameSpec& spec)
{
    if (spec.size.isEmpty())
        return QImage();
    QImage image;
    // The source is reused only at the exact requested size; it is never scaled to fit. Converting
    // it to RGB32 gives every branch the same format to paint on.
    if (!spec.source.isNull() && spec.source.size() == spec.size)
        image = spec.source.convertToFormat(QImage::Format_RGB32);
    else {
        image = QImage(spec.size, QImage::Format_RGB32);
        image.fill(spec.source.isNull() ? backgroundOf(spec.channel) : QColor(Qt::black));
    }
    // With the ratio set, the painter works in logical units. For example, a size of 1920x1080
    // with a ratio of 2 gives w = 960 and h = 540, and every coordinate below uses those numbers.
    image.setDevicePixelRatio(spec.pixelRatio);
    const int w = qRound(spec.size.width() / spec.pixelRatio);
    const int h = qRound(spec.size.height() / spec.pixelRatio);

    QPainter p(&image);
    if (spec.source.isNull()) {
        const int barWidth = std::max(4, w / 40);
        // frame % 100 runs from 0 to 99 and is scaled by (w - barWidth) / 99, so frame 0 puts the
        // bar at x = 0 and frame 99 puts it flush with the right edge. With w = 960 the bar is 24
        // wide and frame 99 gives x = 936; frame 100 starts over at the left.
        const int x =
            static_cast<int>((spec.frame % kSweepFrames) * (w - barWidth) / (kSweepFrames - 1));
        p.fillRect(x, 0, barWidth, h, QColor(255, 255, 255, 70));
    }
    paintSmartCells(p, spec.smartCells, w, h);
    // Text needs the fonts of a GUI application; a run without one gets the picture alone.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The painter is ended before the image is returned.
        p.end();
        return image;
    }
    QFont font;
    // The font follows the picture height, clamped to 8..28 px: h = 540 gives 38, clamped to 28,
    // so margin = 9 and each line is 37 px.
    font.setPixelSize(std::clamp(h / 14, 8, 28));
    p.setFont(font);
    p.setPen(Qt::white);
    const int margin = std::max(2, font.pixelSize() / 3);
    const int line = font.pixelSize() + margin;
    p.drawText(
        QRect(margin, margin, w - 2 * margin, line), Qt::AlignLeft | Qt::AlignTop, spec.title);
    p.drawText(QRect(margin, margin + line, w - 2 * margin, line),
               Qt::AlignLeft | Qt::AlignTop,
               spec.stream);
    QString state = spec.clock;
    if (!spec.speed.isEmpty())
        state += QLatin1Char(' ') + spec.speed;
    if (spec.paused)
        state += QStringLiteral(" Paused");
    // The state line sits above the covered strip at the bottom, but never above the first line's
    // height. With h = 540, coveredBottom = 60 and margin = 9, its box ends at 471.
    const int bottom = std::max(line, h - spec.coveredBottom - margin);
    p.drawText(
        QRect(margin, bottom - line, w - 2 * margin, line), Qt::AlignLeft | Qt::AlignBottom, state);
    return image;
}

QImage ZoomedFrame(const QImage& picture, const QRectF& part)
{
    if (part.isEmpty() || picture.isNull())
        return picture;
    const QSize size = picture.size();
    // part is in fractions of the picture. For an 800x600 picture, part (0.25, 0.25, 0.5, 0.5)
    // gives the cut (200, 150, 400, 300), which is rounded outward and clipped to the picture.
    const QRect cut = QRectF(part.x() * size.width(), part.y() * size.height(),
                             part.width() * size.width(), part.height() * size.height())
                          .toAlignedRect()
                          .intersected(picture.rect());
    // A cut that is empty or covers the whole picture needs no scaling, so the picture comes back
    // as it was.
    if (cut.isEmpty() || cut == picture.rect())
        return picture;
    QImage zoomed = picture.copy(cut).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    zoomed.setDevicePixelRatio(picture.devicePixelRatio());
    return zoomed;
}

} // namespace omnilo::svc
