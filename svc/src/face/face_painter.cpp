/*
 * Draws made-up faces from a seed and makes slightly changed copies of a photo. DrawFace takes
 * every random choice from a FaceDice seeded by the seed, and the head pose from a second
 * FaceDice, so one seed gives the same picture each time. VaryFace turns, moves, zooms and lights
 * an existing image by small amounts chosen by its own seeded generator. DrawFaceJpeg encodes a
 * DrawFace picture as a JPEG and hands it to DrawnOnce under a key made of the seed and the size.
 */
#include "face/face_painter.h"

#include "core/drawn_once.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace omnilo::svc {

namespace {

// A small generator of its own, so that a seed always draws the same person.
class FaceDice
{
public:
    // Mixes the seed with a multiply and an add so that neighbouring seeds start far apart;
    // unsigned arithmetic wraps modulo 2^32.
    explicit FaceDice(unsigned int seed)
        : m_state(seed * 2654435761u + 0x9e3779b9u)
    {
    }
    // Each call advances the state by three xor-shifts, even when n is zero or less, and then
    // returns the state modulo n, a value from 0 to n-1. Every pick moves the sequence on, so
    // adding, removing or reordering a pick in DrawFace changes every feature drawn after it, for
    // every seed.
    int pick(int n)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return n > 0 ? int(m_state % unsigned(n)) : 0;
    }

private:
    unsigned int m_state;
};

// Each palette is indexed by a pick over its own length. The counts passed in DrawFace (4 for
// backgrounds, 6 for the others) must stay equal to these lengths.
const QRgb kSkins[] = {0xf1c27d, 0xe0ac69, 0xc68642, 0x8d5524, 0xffdbac, 0xd9a066};
const QRgb kHairs[] = {0x090806, 0x2c222b, 0x71635a, 0xb7a69e, 0x6a4e42, 0xa55728};
const QRgb kClothes[] = {0x34495e, 0x2e86c1, 0x7d3c98, 0x148f77, 0xb03a2e, 0x566573};
const QRgb kBacks[] = {0xdfe6ee, 0xe8e0d8, 0xd8e8dc, 0xe6e6e6};

} // namespace

QImage DrawFace(unsigned int seed, const QSize& size)
{
    FaceDice dice(seed);
    QImage image(size, QImage::Format_RGB32);
    // The background is the first pick, so it uses the first value of the dice before the face's
    // other choices.
    image.fill(QColor(kBacks[dice.pick(4)]));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // How the person holds the head: each their own, so that two people differ in the
    // middle of the picture, where the recognition looks.
    FaceDice pose(seed ^ 0x5bd1e995u);
    // Moves the centre by (pick-5)×3.5% of the width, up to ±17.5%, and by (pick-4)×3% of the
    // height, up to ±12%. It then rotates by -16 to 16 degrees in steps of 4, and translates back
    // so that the turn happens about the moved centre.
    p.translate(w / 2 + (pose.pick(11) - 5) * 0.035 * w, h / 2 + (pose.pick(9) - 4) * 0.03 * h);
    p.rotate((pose.pick(9) - 4) * 4);
    p.translate(-w / 2, -h / 2);
    const QColor skin(kSkins[dice.pick(6)]);
    const QColor hair(kHairs[dice.pick(6)]);
    // The face is 46–55% of the width and 46–53% of the height. For the default 200×240 with picks
    // of 0 it is 92×110.4, with its top at 48 px.
    const qreal faceW = w * (0.46 + dice.pick(10) / 100.0);
    const qreal faceH = h * (0.46 + dice.pick(8) / 100.0);
    const QRectF face((w - faceW) / 2, h * 0.2, faceW, faceH);

    // Shoulders and neck.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kClothes[dice.pick(6)]));
    // The shoulder ellipse runs down to 128% of the height, and the image clips the part below the
    // edge.
    p.drawEllipse(QRectF(w * 0.08, h * 0.78, w * 0.84, h * 0.5));
    p.setBrush(skin.darker(108));
    // The neck starts 4% of the height above the face's bottom, so the face ellipse drawn later
    // covers the joint.
    p.drawRect(QRectF(w * 0.42, face.bottom() - h * 0.04, w * 0.16, h * 0.12));
    // Hair behind, the face, hair on top.
    p.setBrush(hair);
    // Hair is 0, 8 or 16% of the height longer. The rectangle behind reaches from 5% above the
    // face to 35% of the face height above its bottom plus that length. It is drawn before the
    // face, so only the part outside the ellipse shows.
    const qreal hairLength = dice.pick(3) * h * 0.08;
    p.drawRoundedRect(
        face.adjusted(-w * 0.04, -h * 0.05, w * 0.04, hairLength - faceH * 0.35), w * 0.2, h * 0.2);
    p.setBrush(skin);
    p.drawEllipse(face);
    p.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(face.left(), face.top() + faceH * 0.35);
    // The fringe curves from the left side, 35% down the face, through control points 10% above
    // the top, to the right side at 20, 30 or 40% down. It closes with a line to the centre at
    // 12%.
    fringe.cubicTo(face.left(),
                   face.top() - faceH * 0.1,
                   face.right(),
                   face.top() - faceH * 0.1,
                   face.right(),
                   face.top() + faceH * (0.2 + dice.pick(3) / 10.0));
    fringe.lineTo(face.center().x(), face.top() + faceH * 0.12);
    fringe.closeSubpath();
    p.drawPath(fringe);
    // Eyes, brows, nose and mouth.
    const qreal eyeY = face.top() + faceH * 0.45;
    // The eyes sit 18–21% of the face width either side of the centre. Their radius is 2.5% of the
    // image width and does not depend on the face size.
    const qreal eyeDx = faceW * (0.18 + dice.pick(4) / 100.0);
    const qreal eyeR = w * 0.025;
    for (int side : {-1, 1}) {
        const QPointF eye(face.center().x() + side * eyeDx, eyeY);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(eye, eyeR * 1.8, eyeR * 1.1);
        p.setBrush(QColor(0x3b2a1e + dice.pick(3) * 0x101010));
        p.drawEllipse(eye, eyeR, eyeR);
        p.setPen(QPen(hair, w * 0.015, Qt::SolidLine, Qt::RoundCap));
        // Both brows use the same offsets, so on each side the inner and outer ends differ by the
        // same slant.
        p.drawLine(eye + QPointF(-eyeR * 2, -eyeR * 2.5), eye + QPointF(eyeR * 2, -eyeR * 2.8));
    }
    p.setPen(QPen(skin.darker(135), w * 0.012, Qt::SolidLine, Qt::RoundCap));
    const qreal noseX = face.center().x();
    p.drawLine(QPointF(noseX, eyeY + faceH * 0.05), QPointF(noseX - w * 0.02, eyeY + faceH * 0.2));
    p.setPen(QPen(QColor(0xa0403c), w * 0.015, Qt::SolidLine, Qt::RoundCap));
    const qreal mouthY = face.top() + faceH * 0.78;
    // The control point of the mouth moves by -1 to 3 steps of 0.8% of the height. With y growing
    // downward, a positive value curves the mouth down in the middle, into a smile, and -1 curves
    // it up.
    const qreal smile = (dice.pick(5) - 1) * h * 0.008;
    QPainterPath mouth;
    mouth.moveTo(noseX - faceW * 0.15, mouthY);
    mouth.quadTo(noseX, mouthY + smile, noseX + faceW * 0.15, mouthY);
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    // A quarter of the pick values give glasses. The rims are 3×2.4 eye radii around each eye, and
    // a bridge runs between the inner edges of the rims.
    if (dice.pick(4) == 0) { // glasses
        p.setPen(QPen(QColor(0x202020), w * 0.01));
        for (int side : {-1, 1})
            p.drawEllipse(QPointF(noseX + side * eyeDx, eyeY), eyeR * 3, eyeR * 2.4);
        p.drawLine(QPointF(noseX - eyeDx + eyeR * 3, eyeY),
                   QPointF(noseX + eyeDx - eyeR * 3, eyeY));
    }
    return image;
}

QImage VaryFace(const QImage& photo, unsigned int seed)
{
    // The seed is xored first, so VaryFace with seed s does not repeat the sequence that
    // DrawFace(s) uses.
    FaceDice dice(seed ^ 0x27d4eb2fu);
    // spread gives -range to +range in 2001 steps of range/1000. So the turn is within ±1.6°, the
    // shift and zoom within ±1%, the light within ±12%, and the top-to-bottom slope within ±5%.
    const auto spread = [&dice](double range) { return (dice.pick(2001) / 1000.0 - 1.0) * range; };
    const double angle = spread(1.6);
    const double dx = spread(0.01) * photo.width();
    const double dy = spread(0.01) * photo.height();
    const double zoom = 1.0 + spread(0.01);
    const double light = 1.0 + spread(0.12);
    const double slope = spread(0.05);
    QImage out(photo.size(), QImage::Format_RGB32);
    // The output is filled with the photo's top-left pixel, so the corners left uncovered by the
    // turn and shift take its colour. A null photo fills with gray instead.
    out.fill(photo.isNull() ? QColor(Qt::gray).rgb() : photo.pixel(0, 0));
    {
        // The painter is scoped so that it has finished with the image before the rows are edited
        // directly.
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(photo.width() / 2.0 + dx, photo.height() / 2.0 + dy);
        p.rotate(angle);
        p.scale(zoom, zoom);
        p.translate(-photo.width() / 2.0, -photo.height() / 2.0);
        p.drawImage(0, 0, photo);
    }
    const int h = out.height();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The gain grows linearly down the rows, from the centre row's value of light. For
        // example, with light 1.1 and slope 0.05 the top row gets 1.1×(1−0.025)=1.0725. qMax keeps
        // the division away from zero.
        const double gain = light * (1.0 + slope * (y - h / 2.0) / qMax(1, h));
        // Each channel is scaled and clamped to 0–255, so strong light saturates instead of
        // wrapping.
        const auto lit = [gain](int v) { return qBound(0, int(v * gain), 255); };
        for (int x = 0; x < out.width(); ++x)
            line[x] = qRgb(lit(qRed(line[x])), lit(qGreen(line[x])), lit(qBlue(line[x])));
    }
    return out;
}

QByteArray DrawFaceJpeg(unsigned int seed, const QSize& size)
{
    // The key holds the seed and both sides of the size, so two sizes of one seed are separate
    // entries. The lambda writes the drawing into a QByteArray as a JPEG at quality 85.
    return DrawnOnce(QStringLiteral("face %1 %2x%3").arg(seed).arg(size.width()).arg(size.height()),
                     [&] {
                         QByteArray bytes;
                         QBuffer buffer(&bytes);
                         buffer.open(QIODevice::WriteOnly);
                         DrawFace(seed, size).save(&buffer, "JPG", 85);
                         return bytes;
                     });
}

} // namespace omnilo::svc
