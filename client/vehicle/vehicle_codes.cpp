/*
 * Turns the numeric codes of vehicle records into translated display text, and lists the codes
 * that the filters offer. Each table pairs a code with a string that QT_TRANSLATE_NOOP only marks
 * for extraction. lookUp scans a table and translates the match at call time in the "VehicleForm"
 * context, so the text follows whatever language is loaded when it is asked for. Colour, plate
 * type and vehicle type fall back to "Other" for codes that are not listed; cause and speed unit
 * fall back to an empty string.
 */
#include "vehicle/vehicle_codes.h"

#include <QCoreApplication>

namespace {

// One table row; the codes within each table are distinct, so the first match lookUp finds is the
// only one.
struct CodeText
{
    int code;
    const char* text;
};

const CodeText kColors[] = {
    {0, QT_TRANSLATE_NOOP("VehicleForm", "Black")},
    {1, QT_TRANSLATE_NOOP("VehicleForm", "White")},
    {2, QT_TRANSLATE_NOOP("VehicleForm", "Gray")},
    {3, QT_TRANSLATE_NOOP("VehicleForm", "Red")},
    {4, QT_TRANSLATE_NOOP("VehicleForm", "Blue")},
    {5, QT_TRANSLATE_NOOP("VehicleForm", "Yellow")},
    {6, QT_TRANSLATE_NOOP("VehicleForm", "Orange")},
    {7, QT_TRANSLATE_NOOP("VehicleForm", "Brown")},
    {8, QT_TRANSLATE_NOOP("VehicleForm", "Green")},
    {9, QT_TRANSLATE_NOOP("VehicleForm", "Purple")},
    {10, QT_TRANSLATE_NOOP("VehicleForm", "Cyan")},
    {11, QT_TRANSLATE_NOOP("VehicleForm", "Pink")},
    {12, QT_TRANSLATE_NOOP("VehicleForm", "Transparent")},
    {99, QT_TRANSLATE_NOOP("VehicleForm", "Other")},
};

// The codes are not contiguous: 4, 5, 10, 11 and 22 are absent, so they display as "Other".
const CodeText kPlateTypes[] = {
    {0, QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle")},
    {1, QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle")},
    {2, QT_TRANSLATE_NOOP("VehicleForm", "Embassy Vehicle")},
    {3, QT_TRANSLATE_NOOP("VehicleForm", "Consulate Vehicle")},
    {6, QT_TRANSLATE_NOOP("VehicleForm", "Common Motorcycle")},
    {7, QT_TRANSLATE_NOOP("VehicleForm", "Light Motorcycle")},
    {8, QT_TRANSLATE_NOOP("VehicleForm", "Embassy Motorcycle")},
    {9, QT_TRANSLATE_NOOP("VehicleForm", "Consulate Motorcycle")},
    {12, QT_TRANSLATE_NOOP("VehicleForm", "Low Speed Vehicle")},
    {13, QT_TRANSLATE_NOOP("VehicleForm", "Tractor")},
    {14, QT_TRANSLATE_NOOP("VehicleForm", "Trailer")},
    {15, QT_TRANSLATE_NOOP("VehicleForm", "Coach Vehicle")},
    {16, QT_TRANSLATE_NOOP("VehicleForm", "Coach Motorcycle")},
    {17, QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Vehicle")},
    {18, QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Motorcycle")},
    {19, QT_TRANSLATE_NOOP("VehicleForm", "Temporary Vehicle")},
    {20, QT_TRANSLATE_NOOP("VehicleForm", "Police Vehicle")},
    {21, QT_TRANSLATE_NOOP("VehicleForm", "Police Motorcycle")},
    {23, QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Hong Kong)")},
    {24, QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Macau)")},
    {25, QT_TRANSLATE_NOOP("VehicleForm", "Armed Police")},
    {26, QT_TRANSLATE_NOOP("VehicleForm", "Military")},
};

const CodeText kVehicleTypes[] = {
    {0, QT_TRANSLATE_NOOP("VehicleForm", "Tricycle")},
    {1, QT_TRANSLATE_NOOP("VehicleForm", "Bus")},
    {999, QT_TRANSLATE_NOOP("VehicleForm", "Other")},
};

const CodeText kCauses[] = {
    {0, QT_TRANSLATE_NOOP("VehicleForm", "Robbed Vehicle")},
    {1, QT_TRANSLATE_NOOP("VehicleForm", "Stolen Vehicle")},
    {2, QT_TRANSLATE_NOOP("VehicleForm", "Suspect Vehicle")},
    {3, QT_TRANSLATE_NOOP("VehicleForm", "Traffic Violation")},
    {4, QT_TRANSLATE_NOOP("VehicleForm", "Emergency Control")},
    {5, QT_TRANSLATE_NOOP("VehicleForm", "ALL")},
};

const CodeText kSpeedUnits[] = {
    {0, QT_TRANSLATE_NOOP("VehicleForm", "km/h")},
    {1, QT_TRANSLATE_NOOP("VehicleForm", "mph")},
};

// This is the same string as the 99 and 999 entries, so an unlisted colour or vehicle type reads
// exactly like those listed codes.
const char kOther[] = QT_TRANSLATE_NOOP("VehicleForm", "Other");

// The code's text, or the fallback (null for an empty text).
template <size_t N>
QString lookUp(const CodeText (&table)[N], int code, const char* fallback)
{
    // A linear scan over at most 22 rows. For example, ColorText(42) finds nothing and returns the
    // translated "Other".
    for (const CodeText& entry : table) {
        if (entry.code == code)
            return QCoreApplication::translate("VehicleForm", entry.text);
    }
    // A null fallback gives a null QString, which SpeedText then appends as nothing.
    return fallback ? QCoreApplication::translate("VehicleForm", fallback) : QString();
}

template <size_t N>
QList<int> codesOf(const CodeText (&table)[N])
{
    QList<int> codes;
    for (const CodeText& entry : table)
        codes << entry.code;
    return codes;
}

} // namespace

namespace VehicleCodes {

QString ColorText(int code)
{
    return lookUp(kColors, code, kOther);
}

QString PlateTypeText(int code)
{
    return lookUp(kPlateTypes, code, kOther);
}

QString VehicleTypeText(int code)
{
    return lookUp(kVehicleTypes, code, kOther);
}

QString CauseText(int code)
{
    return lookUp(kCauses, code, nullptr);
}

QString SpeedUnitText(int code)
{
    return lookUp(kSpeedUnits, code, nullptr);
}

QString SpeedText(unsigned int speed, int unit)
{
    return QString::number(speed) + SpeedUnitText(unit);
}

QList<int> ColorCodes()
{
    return codesOf(kColors);
}

QList<int> VehicleTypeCodes()
{
    return codesOf(kVehicleTypes);
}

QList<int> CauseCodes()
{
    // "ALL" (code 5) goes first so that it leads the filter; the rest keep table order, giving 5,
    // 0, 1, 2, 3, 4.
    QList<int> codes{5};
    for (int code : codesOf(kCauses)) {
        if (code != 5)
            codes << code;
    }
    return codes;
}

} // namespace VehicleCodes
