#pragma once

#include <QColor>

// The colours of the week plan table.
namespace RecPlanColours {
inline QColor line() { return QColor(0x4d, 0x57, 0x66); }
inline QColor text() { return QColor(0xff, 0xff, 0xff); }
inline QColor holidayRow() { return QColor(0x15, 0x21, 0x32); }
inline QColor bar() { return QColor(0x8a, 0xc9, 0xe5); }
} // namespace RecPlanColours
