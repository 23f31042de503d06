/*
 * Draws the synthetic JPEGs behind vehicle records: a 240 x 64 plate picture and a 1280 x 720
 * snapshot. Both are painted with QPainter onto an RGB32 QImage and encoded as JPEG at quality 85
 * through an in-memory buffer. Plate and vehicle colour codes go through one 13-entry table, and
 * any other code gets one fallback colour. Text is painted only when the application object is a
 * QGuiApplication; otherwise the shapes are still drawn.
 */
#include "vehicle/vehicle_pictures.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace omnilo::svc {

namespace {

// The colour codes of plates and vehicles; 12 "transparent" shows as pale grey.
QColor vehicleColorOf(int code)
{
    static const QRgb colors[] = {0x111111, 0xf4f4f4, 0x8a8a8a, 0xc0392b, 0x1f4e9c,
                                  0xf1c40f, 0xe67e22, 0x7b4a2a, 0x27ae60, 0x8e44ad,
                                  0x1abc9c, 0xf06292, 0xd5d8dc};
    // Codes outside 0 to 12, such as the 13 or 99 the seed uses, fall through to the fallback
    // colour instead of indexing past the table.
    if (code >= 0 && code < int(sizeof(colors) / sizeof(colors[0])))
        return QColor(colors[code]);
    return QColor(0x34495e);
}

QColor textColorOn(const QColor& back)
{
    // Lightness is on Qt's 0 to 255 scale, so pale plates get black text and dark ones white.
    return back.lightness() > 140 ? Qt::black : Qt::white;
}

// Text needs the fonts of a GUI application; a run without one draws the shapes alone.
bool canDrawText()
{
    // A plain QCoreApplication, or no application at all, makes the cast return null.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

void drawPlate(QPainter& p, const QRect& r, const QString& plate, int plateColor)
{
    const QColor back = vehicleColorOf(plateColor);
    p.setPen(QPen(textColorOn(back), 3));
    p.setBrush(back);
    // The 2-pixel inset keeps the 3-pixel outline inside the rectangle.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 6, 6);
    if (!canDrawText())
        return;
    QFont font = p.font();
    // The text is 60% of the plate's height, so a 64-pixel plate gets 38-pixel text.
    font.setPixelSize(r.height() * 6 / 10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, plate);
}

} // namespace

QByteArray DrawPlateJpeg(const QString& plate, int plateColor)
{
    QImage image(240, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    drawPlate(p, image.rect(), plate, plateColor);
    p.end();
    return jpegOf(image);
}

QByteArray DrawSnapshotJpeg(const VehicleScene& scene)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    image.fill(QColor(0x5d6d7e));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Road and lane marks.
    p.fillRect(0, 360, 1280, 360, QColor(0x424949));
    p.setPen(QPen(Qt::white, 8, Qt::DashLine));
    p.drawLine(640, 380, 640, 720);
    // The vehicle, bigger for a bus, from the front.
    const int w = scene.vehicleType == 1 ? 620 : 460;
    const QRect body((1280 - w) / 2, 250, w, 380);
    p.setPen(QPen(Qt::black, 4));
    p.setBrush(vehicleColorOf(scene.vehicleColor));
    p.drawRoundedRect(body, 40, 40);
    p.setBrush(QColor(0x85c1e9));
    // The windscreen keeps 40 pixels off each side, 30 off the top and 220 off the bottom: 380 -
    // 30 - 220 = 130 pixels high.
    p.drawRoundedRect(body.adjusted(40, 30, -40, -220), 20, 20);
    p.setBrush(QColor(0xfdfefe));
    p.drawEllipse(body.left() + 30, body.top() + 200, 70, 50);
    p.drawEllipse(body.right() - 100, body.top() + 200, 70, 50);
    // The plate is centred under the body: body.bottom() is 250 + 380 - 1 = 629, so the plate's
    // top is at 519.
    drawPlate(p, QRect(body.center().x() - 120, body.bottom() - 110, 240, 64), scene.plate,
              scene.plateColor);
    // The painter is ended before encoding on both paths, so everything painted reaches the image.
    if (!canDrawText()) {
        p.end();
        return jpegOf(image);
    }
    // The camera's caption.
    QFont font = p.font();
    font.setPixelSize(28);
    p.setFont(font);
    p.setPen(Qt::white);
    // Both lines share one rectangle: the camera is aligned to its left edge and the time to its
    // right.
    p.drawText(QRect(20, 16, 1240, 40), Qt::AlignLeft | Qt::AlignVCenter, scene.camera);
    p.drawText(QRect(20, 16, 1240, 40), Qt::AlignRight | Qt::AlignVCenter, scene.time);
    p.drawText(QRect(20, 60, 1240, 40), Qt::AlignLeft | Qt::AlignVCenter,
               scene.plate + QStringLiteral("  ") + scene.speed);
    p.end();
    return jpegOf(image);
}

// Writing through operator[] detaches this copy, so the caller's shared bytes stay intact; a
// picture shorter than 16 bytes is zeroed entirely.
QByteArray SpoilPicture(QByteArray bytes)
{
    // Without its file header no decoder recognises the rest.
    for (int i = 0; i < bytes.size() && i < 16; ++i)
        bytes[i] = 0;
    return bytes;
}

} // namespace omnilo::svc
