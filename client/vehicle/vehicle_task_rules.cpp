/*
 * The task rules as plain functions on values, so they hold without any widget. FirstProblem
 * checks name, plate, cause and time order in that order and stops at the first failure; Text
 * turns that result into the editor's message. The rest map plates, cause codes, photo bounds and
 * the switch state.
 */
#include "vehicle/vehicle_task_rules.h"

#include <QCoreApplication>

namespace {
// The pixel bound PhotoPixelsAccepted applies.
const qint64 kMaxPixels = 64LL * 1000 * 1000;
const int kCauseCodes = 5;
// The code for no cause.
const int kNoCause = 0xffff;
} // namespace

namespace VehicleTaskRules {

Problem FirstProblem(const QString& name,
                     const QString& plateNumber,
                     int causeIndex,
                     const QDateTime& start,
                     const QDateTime& end)
{
    if (name.isEmpty())
        return NoName;
    if (plateNumber.isEmpty())
        return NoPlate;
    // A combo box with nothing chosen gives -1.
    if (causeIndex < 0)
        return NoCause;
    // Written as not-less-than, so equal times also fail: a start and end both at the same minute
    // give TimeOrder.
    if (!(start < end))
        return TimeOrder;
    return None;
}

QString Text(Problem problem)
{
    switch (problem) {
    case NoName:
        return QCoreApplication::translate("VehicleConfigDlg", "Please enter the task name.");
    case NoPlate:
        return QCoreApplication::translate("VehicleConfigDlg", "Please enter the plate number.");
    case NoCause:
        return QCoreApplication::translate("VehicleConfigDlg", "Please select a cause.");
    case TimeOrder:
        return QCoreApplication::translate("VehicleConfigDlg",
                                           "The start time should be earlier than the end time.");
    case None:
        break;
    }
    return QString();
}

// For example "A12345" gives province "A" and number "12345"; a one-character plate gives an empty
// number.
Plate SplitPlate(const QString& plate)
{
    if (plate.isEmpty())
        return Plate();
    // A province outside the basic plane is two UTF-16 units; it stays whole.
    const int first = plate.at(0).isHighSurrogate() && plate.size() > 1
                              && plate.at(1).isLowSurrogate()
                          ? 2
                          : 1;
    return Plate{plate.left(first), plate.mid(first)};
}

int ToCauseCode(int value)
{
    // For example 4 stays 4, while 5 or -1 become 65535.
    return value >= 0 && value < kCauseCodes ? value : kNoCause;
}

bool PhotoSizeAccepted(qint64 bytes)
{
    return bytes <= kPhotoMaxBytes;
}

bool PhotoPixelsAccepted(const QSize& size)
{
    // A header that gives no size is left to the decoder.
    return !size.isValid() || qint64(size.width()) * size.height() <= kMaxPixels;
}

int NextState(int shown)
{
    // For example 0 gives 1, while 1 or 2 give 0.
    return shown == 0 ? 1 : 0;
}

QString SwitchTip(int state)
{
    return state == 1 ? QCoreApplication::translate("VehicleConfigForm", "Disable")
                      : QCoreApplication::translate("VehicleConfigForm", "Enable");
}

QString StatusText(int state)
{
    return state == 1 ? QCoreApplication::translate("VehicleConfigForm", "Enable")
                      : QCoreApplication::translate("VehicleConfigForm", "Disable");
}

} // namespace VehicleTaskRules
