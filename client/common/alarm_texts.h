#pragma once

#include <QString>

// The texts of alarm codes that every alarm window shows. The texts are kept in one static
// string per function, overwritten by the next call (UI thread only): callers copy them at
// once. Translated in the context of the alarm records page, which showed them first.
namespace AlarmTexts {

// The flag has no effect. 701 and 801 take the sub type's name from the library, else the
// group's; a type not listed gives the empty text and a log line.
const QString& TypeText(bool device, int type, qint64 subType);
// The groups 5000 to 5008; empty for any other code.
const QString& GroupText(int group);
// 0 and 1 the two bell makes; empty for any other kind.
const QString& EmergencyBellText(int kind);

} // namespace AlarmTexts
