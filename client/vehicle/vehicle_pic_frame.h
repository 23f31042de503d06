#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// The vehicle views' pictures at a fixed width, the height in proportion.
namespace VehiclePicFrame {

// The widths of the snapshot and of the task's vehicle photo in the detail views.
const int kSnapshotWidth = 260;
const int kPhotoWidth = 160;

// The height for the width: integer, truncated; 0 for a picture without width.
int HeightFor(const QSize& picture, int width);
// A copy scaled (fast) to width x HeightFor, outlined with a 2-pixel pen, grey (210, 210,
// 210) unless another colour is given; null when the height comes to 0.
QPixmap Framed(const QPixmap& picture, int width, const QColor& pen = QColor(210, 210, 210));
// Decodes the bytes into kept (the fallback picture when they do not decode, with the button
// hidden) and shows the framed copy in the label.
void Show(const QByteArray& bytes, int width, QPixmap& kept, QLabel* label, QWidget* button);
// The table's thumbnail of a plate picture, 100 wide: the unidentified picture for null
// bytes and, as bytes that do not decode have no width to scale by, for those too.
QPixmap Thumbnail(const QByteArray& platePic);

} // namespace VehiclePicFrame
