#pragma once

#include <QByteArray>
#include <QString>

namespace omnilo::svc {

// What a snapshot shows of its capture.
struct VehicleScene
{
    QString plate;
    int plateColor = 0;
    int vehicleColor = 0;
    int vehicleType = 0;
    QString camera;
    QString time; // local "yyyy-MM-dd hh:mm:ss"
    QString speed;
};

// The plate as a JPEG: its text, province character included, on the plate's colour.
QByteArray DrawPlateJpeg(const QString& plate, int plateColor);
// The capture's 1280 x 720 JPEG snapshot: the vehicle with its plate, camera, time and speed.
QByteArray DrawSnapshotJpeg(const VehicleScene& scene);
// Bytes that no decoder reads as a picture, drawn from a real one.
QByteArray SpoilPicture(QByteArray bytes);

} // namespace omnilo::svc
