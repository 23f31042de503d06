/*
 * Scales vehicle pictures to a fixed width with a proportional height. HeightFor does the
 * arithmetic, the local scaledTo applies it, Framed outlines the result, Show decodes bytes and
 * falls back to a fixed picture, and Thumbnail does the same for table icons at 100 wide.
 */
#include "vehicle/vehicle_pic_frame.h"

#include <QLabel>
#include <QPainter>

namespace {
const char kFallback[] = ":/pic/status/load_pic_fail_2.png";
const char kUnidentified[] = ":/pic/status/vehicle_unidentified_list.png";
const int kThumbWidth = 100;

QPixmap scaledTo(const QPixmap& picture, int width)
{
    const int height = VehiclePicFrame::HeightFor(picture.size(), width);
    if (height <= 0)
        return QPixmap();
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
} // namespace

namespace VehiclePicFrame {

int HeightFor(const QSize& picture, int width)
{
    if (picture.width() <= 0)
        return 0;
    // A 64-bit product so large heights cannot overflow: a 640x480 picture at width 260 gives
    // 480*260/640 = 195.
    return int(qint64(picture.height()) * width / picture.width());
}

QPixmap Framed(const QPixmap& picture, int width, const QColor& penColour)
{
    QPixmap copy = scaledTo(picture, width);
    if (copy.isNull())
        return copy;
    QPainter p(&copy);
    QPen pen(penColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The corners are width-1 and height-1, so the outline lies on the pixmap's last column and
    // row.
    p.drawRect(QRect(QPoint(0, 0), QPoint(copy.width() - 1, copy.height() - 1)));
    return copy;
}

void Show(const QByteArray& bytes, int width, QPixmap& kept, QLabel* label, QWidget* button)
{
    // Starts from a null pixmap so the isNull test below reflects only these bytes.
    kept = QPixmap();
    kept.loadFromData(bytes);
    if (kept.isNull()) {
        button->hide();
        kept.load(QString::fromLatin1(kFallback));
    }
    label->setPixmap(Framed(kept, width));
}

QPixmap Thumbnail(const QByteArray& platePic)
{
    QPixmap picture;
    if (!platePic.isNull())
        picture.loadFromData(platePic);
    if (picture.isNull())
        picture.load(QString::fromLatin1(kUnidentified));
    return scaledTo(picture, kThumbWidth);
}

} // namespace VehiclePicFrame
