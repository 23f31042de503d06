#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

// The monitoring tasks' rules apart from any widget: the editor's checks in their order, the
// plate split, the cause codes, the photo's bounds and what the list's state switch shows
// and sends.
namespace VehicleTaskRules {

// Bytes of a vehicle photo file, at most.
const qint64 kPhotoMaxBytes = 2097152;

enum Problem { None = 0, NoName, NoPlate, NoCause, TimeOrder };

// The first check the editor's input fails; a cause index of -1 is no cause.
Problem FirstProblem(const QString& name,
                     const QString& plateNumber,
                     int causeIndex,
                     const QDateTime& start,
                     const QDateTime& end);
// The problem's message, translated in the editor's context; empty for None.
QString Text(Problem problem);

struct Plate
{
    QString province; // the first character (a whole code point), empty for an empty plate
    QString number;   // the rest
};
Plate SplitPlate(const QString& plate);

// 0 to 4 stay; any other value becomes 65535.
int ToCauseCode(int value);

bool PhotoSizeAccepted(qint64 bytes);
// A decoded picture takes four bytes a pixel: at most 64 megapixels are decoded; an
// unknown (invalid) size passes.
bool PhotoPixelsAccepted(const QSize& size);

// The state the list's switch sends for a row showing `shown`: 1 from 0, 0 from any other.
int NextState(int shown);
// The switch offers the change: "Disable" on an enabled task (1), "Enable" on any other;
// translated in the list's context.
QString SwitchTip(int state);
QString StatusText(int state); // "Enable" for 1, "Disable" for any other

} // namespace VehicleTaskRules
