/*
 * Decodes record pictures, turns face boxes given in ten-thousandths into pixel rectangles, cuts
 * faces out of scenes and scales pictures, using a bundled resource image wherever a picture is
 * null.
 */
#include "face/face_picture.h"

#include <QImage>

namespace FacePicture {

QPixmap Replacement()
{
    return QPixmap(QStringLiteral(":/pic/status/load_pic_fail_2.png"));
}

QPixmap Decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QPixmap();
    QPixmap picture;
    // loadFromData works out the format from the bytes themselves.
    if (!picture.loadFromData(bytes) || picture.width() <= 0 || picture.height() <= 0)
        return QPixmap();
    return picture;
}

QRect FaceRect(int width, int height, int left, int top, int right, int bottom)
{
    const quint32 w = quint32(width);
    const quint32 h = quint32(height);
    // On a 1920 x 1080 picture, left 2500 and top 1000 give (480, 108); the sums are unsigned
    // 32-bit, so they must stay below 2^32.
    const QPoint topLeft(int(quint32(left) * w / 10000u), int(quint32(top) * h / 10000u));
    const QPoint bottomRight(int(w * quint32(right) / 10000u), int(h * quint32(bottom) / 10000u));
    // Crossed corners are a damaged record: no box rather than a turned one.
    if (bottomRight.x() < topLeft.x() || bottomRight.y() < topLeft.y())
        return QRect();
    // Intersecting with the picture clips a box that reaches past its edges, for example a right
    // value above 10000.
    return QRect(topLeft, bottomRight).intersected(QRect(0, 0, width, height));
}

QPixmap CutFace(const QPixmap& scene, int left, int top, int right, int bottom)
{
    if (scene.isNull())
        return QPixmap();
    const QRect box = FaceRect(scene.width(), scene.height(), left, top, right, bottom);
    return box.isEmpty() ? QPixmap() : scene.copy(box);
}

int ScaledHeight(int width, int height, int targetWidth)
{
    if (width <= 0)
        return 0;
    // The product is taken in 64 bits so that large sizes do not overflow int before the division.
    return int(qint64(height) * targetWidth / width);
}

QPixmap Fit(const QPixmap& picture, int width, int height)
{
    const QPixmap shown = picture.isNull() ? Replacement() : picture;
    // Ignoring the aspect ratio gives exactly the requested size; a 100 x 100 face becomes 154 x
    // 186, stretched.
    return shown.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace FacePicture
