#include "stream/frame_painter.h"

#include "record_records.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace omnilo::svc {

namespace {

const int kSweepFrames = 100; // the bar crosses the picture in 4 s

QColor backgroundOf(CHN_ID channel)
{
    // A dark, stable colour per channel, so that neighbouring panes are told apart.
    const quint64 h = static_cast<quint64>(channel) * 0x9E3779B97F4A7C15ULL;
    return QColor::fromHsv(static_cast<int>((h >> 32) % 360), 120, 90);
}

// One line of white text in a box, as drawText would draw it there. Laid out and drawn once
// for all render threads and kept: drawing text takes Qt's font database lock at every call,
// which the UI thread needs for its own layout, and a frame's lines rarely change (the clock
// once a second).
class TextLines
{
public:
    void draw(QPainter& p, const QRect& box, int flags, const QString& text, int pixelSize,
              qreal ratio)
    {
        if (text.isEmpty() || box.isEmpty())
            return;
        const Key key{text, box.width(), box.height(), flags, pixelSize, ratio};
        QImage line;
        {
            QMutexLocker lock(&m_mutex);
            const auto found = m_lines.find(key);
            if (found != m_lines.end())
                line = found->second;
        }
        if (line.isNull()) {
            // Drawn outside the lock: the font database's lock is not taken under ours.
            line = drawn(key);
            QMutexLocker lock(&m_mutex);
            // Old clocks of panes long gone; a line is a whole pane wide, so bytes bound it.
            if (m_lines.size() >= kMaxLines || m_bytes + line.sizeInBytes() > kMaxBytes) {
                m_lines.clear();
                m_bytes = 0;
            }
            if (m_lines.emplace(key, line).second)
                m_bytes += line.sizeInBytes();
        }
        p.drawImage(box.topLeft(), line);
    }

private:
    static const size_t kMaxLines = 256;
    static constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;

    struct Key
    {
        QString text;
        int width;
        int height;
        int flags;
        int pixelSize;
        qreal ratio;
        bool operator==(const Key& o) const
        {
            return std::tie(text, width, height, flags, pixelSize, ratio)
                   == std::tie(o.text, o.width, o.height, o.flags, o.pixelSize, o.ratio);
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key& k) const
        {
            return qHash(k.text) ^ (uint(k.width) << 1) ^ (uint(k.height) << 11)
                   ^ (uint(k.pixelSize) << 21) ^ uint(k.flags);
        }
    };

    static QImage drawn(const Key& key)
    {
        QImage line(QSize(qCeil(key.width * key.ratio), qCeil(key.height * key.ratio)),
                    QImage::Format_ARGB32_Premultiplied);
        line.setDevicePixelRatio(key.ratio);
        line.fill(Qt::transparent);
        QPainter p(&line);
        QFont font;
        font.setPixelSize(key.pixelSize);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, key.width, key.height), key.flags, key.text);
        return line;
    }

    QMutex m_mutex; // guards the two below
    std::unordered_map<Key, QImage, KeyHash> m_lines;
    qsizetype m_bytes = 0; // of the images in m_lines
};

} // namespace

// The marked cells of a smart-search area as a translucent grid over the picture.
// The panorama around a PTZ camera, from its channel id: sky, ground and 24 blocks of
// buildings, cut where the camera looks. 60 degrees wide and 34 high at zoom 1.
static void paintPtzPanorama(QPainter& p, const FrameDesc& desc, int w, int h)
{
    const double zoom = std::max(1.0, desc.zoom);
    const double hFov = 60.0 / zoom;
    const double vFov = 34.0 / zoom;
    const auto yOf = [&](double elevation) { return h / 2.0 - (elevation - desc.tilt) / vFov * h; };
    const double horizon = yOf(0);
    p.fillRect(QRectF(0, 0, w, std::clamp(horizon, 0.0, double(h))), QColor(96, 140, 190));
    if (horizon < h)
        p.fillRect(QRectF(0, std::max(0.0, horizon), w, h - std::max(0.0, horizon)), QColor(70, 84, 60));
    quint64 seed = static_cast<quint64>(desc.channel) * 0x9E3779B97F4A7C15ULL + 1;
    for (int i = 0; i < 24; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double centre = i * 15.0 + double(seed >> 60);
        const double width = 4.0 + double((seed >> 52) & 7);
        const double height = 4.0 + double((seed >> 44) & 15);
        const double offset = std::fmod(centre - desc.pan + 540.0, 360.0) - 180.0;
        const double left = (offset - width / 2) / hFov * w + w / 2.0;
        // Blocks stand on the ground down to 60 degrees below the horizon, near the camera.
        const QRectF block(left, yOf(height), width / hFov * w, yOf(-60) - yOf(height));
        if (block.right() < 0 || block.left() > w)
            continue;
        p.fillRect(block, QColor::fromHsv(int((seed >> 32) % 360), 90, 150 + int((seed >> 24) & 63)));
        p.setPen(QColor(40, 40, 40));
        p.drawRect(block);
    }
}

static void paintSmartCells(QPainter& p, const QByteArray& cells, int w, int h)
{
    if (cells.size() != kSmartGridRows * kSmartGridColumns || w <= 0 || h <= 0)
        return;
    const QColor fill(255, 64, 64, 60);
    p.setPen(QColor(255, 96, 96, 150));
    for (int row = 0; row < kSmartGridRows; ++row) {
        const int top = row * h / kSmartGridRows;
        const int bottom = (row + 1) * h / kSmartGridRows;
        for (int column = 0; column < kSmartGridColumns; ++column) {
            if (!cells.at(row * kSmartGridColumns + column))
                continue;
            const int left = column * w / kSmartGridColumns;
            const int right = (column + 1) * w / kSmartGridColumns;
            const QRect cell(left, top, right - left, bottom - top);
            p.fillRect(cell, fill);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
}

// An infrared picture: grey, at the same ratio.
static QImage greyFrame(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    grey.setDevicePixelRatio(image.devicePixelRatio());
    return grey;
}

// Brightness and contrast through one table, saturation towards the pixel's grey.
static QImage frameAdjusted(QImage image, int brightness, int contrast, int saturation)
{
    if (brightness == 128 && contrast == 128 && saturation == 128)
        return image;
    int table[256];
    for (int v = 0; v < 256; ++v)
        table[v] = std::clamp(qRound((v - 128) * (contrast / 128.0) + 128 + (brightness - 128)), 0, 255);
    const double sat = saturation / 128.0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int r = qRed(line[x]);
            int g = qGreen(line[x]);
            int b = qBlue(line[x]);
            if (saturation != 128) {
                const int grey = (r * 11 + g * 16 + b * 5) / 32;
                r = std::clamp(qRound(grey + (r - grey) * sat), 0, 255);
                g = std::clamp(qRound(grey + (g - grey) * sat), 0, 255);
                b = std::clamp(qRound(grey + (b - grey) * sat), 0, 255);
            }
            line[x] = qRgb(table[r], table[g], table[b]);
        }
    }
    return image;
}

// The views a dewarped fisheye mode shows side by side.
static int frameFisheyeTiles(int mode)
{
    switch (mode) {
    case 2: // 360 with one PTZ view
        return 2;
    case 3: // 360 with six
        return 7;
    case 4:  // the circle and three PTZ views
    case 10: // panorama and three
        return 4;
    case 7:  // the circle and four
    case 11: // panorama and four
        return 5;
    case 8:  // the circle and eight
    case 12: // panorama and eight
        return 9;
    default: // 180 and panorama: one wide view
        return 1;
    }
}

// The original mode shows the lens's circle; the dewarped modes the grid of their views.
static void paintFrameFisheye(QPainter& p, int mode, int w, int h)
{
    if (mode < 0)
        return;
    if (mode == 0) {
        const int d = std::min(w, h);
        QPainterPath outside;
        outside.addRect(0, 0, w, h);
        QPainterPath circle;
        circle.addEllipse(QRectF((w - d) / 2.0, (h - d) / 2.0, d, d));
        p.fillPath(outside.subtracted(circle), Qt::black);
        return;
    }
    const int tiles = frameFisheyeTiles(mode);
    const int cols = static_cast<int>(std::ceil(std::sqrt(double(tiles))));
    const int rows = (tiles + cols - 1) / cols;
    p.setPen(QPen(Qt::black, std::max(2, w / 160)));
    for (int c = 1; c < cols; ++c)
        p.drawLine(w * c / cols, 0, w * c / cols, h);
    for (int r = 1; r < rows; ++r)
        p.drawLine(0, h * r / rows, w, h * r / rows);
}

static QImage paintWholeFrame(const FrameDesc& desc);

QImage PaintFrame(const FrameDesc& desc)
{
    if (desc.size.isEmpty())
        return QImage();
    const QSize fitted = desc.keepAspect.isEmpty()
                             ? desc.size
                             : desc.keepAspect.scaled(desc.size, Qt::KeepAspectRatio);
    if (fitted == desc.size || fitted.isEmpty())
        return paintWholeFrame(desc);
    // The stream's proportions kept: the picture in the middle, black bars beside it.
    FrameDesc inner = desc;
    inner.keepAspect = QSize();
    inner.size = fitted;
    if (!desc.source.isNull())
        inner.source = desc.source.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int barBelow = (desc.size.height() - fitted.height()) / 2;
    inner.coveredBottom = std::max(0, desc.coveredBottom - qRound(barBelow / desc.pixelRatio));
    QImage picture = paintWholeFrame(inner);
    picture.setDevicePixelRatio(1);
    QImage out(desc.size, QImage::Format_RGB32);
    out.fill(Qt::black);
    {
        QPainter p(&out);
        p.drawImage(QPoint((desc.size.width() - fitted.width()) / 2, barBelow), picture);
    }
    out.setDevicePixelRatio(desc.pixelRatio);
    return out;
}

static QImage paintWholeFrame(const FrameDesc& desc)
{
    QImage image;
    if (!desc.source.isNull() && desc.source.size() == desc.size)
        image = desc.source.convertToFormat(QImage::Format_RGB32);
    else {
        image = QImage(desc.size, QImage::Format_RGB32);
        image.fill(desc.source.isNull() ? backgroundOf(desc.channel) : QColor(Qt::black));
    }
    image.setDevicePixelRatio(desc.pixelRatio);
    const int w = qRound(desc.size.width() / desc.pixelRatio);
    const int h = qRound(desc.size.height() / desc.pixelRatio);

    QPainter p(&image);
    if (desc.ptz)
        paintPtzPanorama(p, desc, w, h);
    if (desc.source.isNull()) {
        const int barWidth = std::max(4, w / 40);
        const int x =
            static_cast<int>((desc.frame % kSweepFrames) * (w - barWidth) / (kSweepFrames - 1));
        p.fillRect(x, 0, barWidth, h, QColor(255, 255, 255, 70));
    }
    paintFrameFisheye(p, desc.fisheyeMode, w, h);
    paintSmartCells(p, desc.smartCells, w, h);
    // Text needs the fonts of a GUI application; a run without one gets the picture alone.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        p.end();
        image = frameAdjusted(std::move(image), desc.brightness, desc.contrast, desc.saturation);
        return desc.infrared ? greyFrame(image) : image;
    }
    static TextLines lines;
    const int pixelSize = std::clamp(h / 14, 8, 28);
    const qreal ratio = desc.pixelRatio;
    const int margin = std::max(2, pixelSize / 3);
    const int line = pixelSize + margin;
    lines.draw(p, QRect(margin, margin, w - 2 * margin, line), Qt::AlignLeft | Qt::AlignTop,
               desc.title, pixelSize, ratio);
    lines.draw(p, QRect(margin, margin + line, w - 2 * margin, line), Qt::AlignLeft | Qt::AlignTop,
               desc.stream, pixelSize, ratio);
    QString state = desc.clock;
    if (!desc.speed.isEmpty())
        state += QLatin1Char(' ') + desc.speed;
    if (desc.paused)
        state += QStringLiteral(" Paused");
    const int bottom = std::max(line, h - desc.coveredBottom - margin);
    lines.draw(p, QRect(margin, bottom - line, w - 2 * margin, line),
               Qt::AlignLeft | Qt::AlignBottom, state, pixelSize, ratio);
    if (desc.ptz)
        lines.draw(p, QRect(margin, margin + 2 * line, w - 2 * margin, line),
                   Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("P %1° T %2° Z %3x")
                       .arg(qRound(desc.pan))
                       .arg(qRound(desc.tilt))
                       .arg(desc.zoom, 0, 'f', 1),
                   pixelSize, ratio);
    p.end();
    image = frameAdjusted(std::move(image), desc.brightness, desc.contrast, desc.saturation);
    return desc.infrared ? greyFrame(image) : image;
}

QImage ZoomedFrame(const QImage& picture, const QRectF& part)
{
    if (part.isEmpty() || picture.isNull())
        return picture;
    const QSize size = picture.size();
    const QRect cut = QRectF(part.x() * size.width(), part.y() * size.height(),
                             part.width() * size.width(), part.height() * size.height())
                          .toAlignedRect()
                          .intersected(picture.rect());
    if (cut.isEmpty() || cut == picture.rect())
        return picture;
    QImage zoomed = picture.copy(cut).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    zoomed.setDevicePixelRatio(picture.devicePixelRatio());
    return zoomed;
}

} // namespace omnilo::svc
