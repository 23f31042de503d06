/*
 * Turns a photo file or stored bytes into a VehiclePhoto. Read rejects a file by its kind and size
 * both before and after reading it, then hands the bytes to Decode. Decode checks the header's
 * pixel count before decoding and scales the picture to kPhotoWidth. Any problem other than Fine
 * leaves bytes empty and shown null.
 */
#include "vehicle/vehicle_photo.h"

#include "common/operator_file.h"
#include "vehicle/vehicle_pic_frame.h"
#include "vehicle/vehicle_task_rules.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

VehiclePhoto VehiclePhoto::Read(const QString& path)
{
    VehiclePhoto photo;
    switch (OperatorFile::Check(path, VehicleTaskRules::kPhotoMaxBytes)) {
    case OperatorFile::NotRegular: photo.problem = NotRegular; return photo;
    case OperatorFile::TooLarge: photo.problem = TooLarge; return photo;
    case OperatorFile::Usable: break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        photo.problem = Unreadable;
        return photo;
    }
    // Read up to one byte past the bound, so that a file grown since the check still fails.
    const QByteArray bytes = file.read(VehicleTaskRules::kPhotoMaxBytes + 1);
    if (!VehicleTaskRules::PhotoSizeAccepted(bytes.size())) {
        photo.problem = TooLarge;
        return photo;
    }
    return Decode(bytes);
}

VehiclePhoto VehiclePhoto::Decode(const QByteArray& bytes)
{
    VehiclePhoto photo;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the header without decoding, so an oversized picture is refused before
    // its pixels are allocated; when the reader cannot read the format the check is skipped, the
    // bytes are kept and shown stays null.
    if (reader.canRead() && !VehicleTaskRules::PhotoPixelsAccepted(reader.size())) {
        photo.problem = TooManyPixels;
        return photo;
    }
    photo.bytes = bytes;
    const QImage image = reader.read();
    const int width = VehiclePicFrame::kPhotoWidth;
    const int height = VehiclePicFrame::HeightFor(image.size(), width);
    if (!image.isNull() && height > 0)
        photo.shown = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return photo;
}
