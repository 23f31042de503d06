#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A task's vehicle photo read and decoded away from the UI thread: a chosen file is checked
// first (a regular file within the size bound, a header within the pixel bound), then
// decoded and scaled to the width the dialog shows it at. Both functions are safe on any
// thread.
struct VehiclePhoto
{
    enum Problem { Fine, NotRegular, TooLarge, TooManyPixels, Unreadable };

    Problem problem = Fine;
    QByteArray bytes; // what the task stores
    QImage shown;     // the picture at the shown width; null when the bytes are no picture

    static VehiclePhoto Read(const QString& path);
    // Stored bytes: no size check, the pixel bound still holds.
    static VehiclePhoto Decode(const QByteArray& bytes);
};
