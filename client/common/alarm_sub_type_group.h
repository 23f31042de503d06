#pragma once

#include <QString>

// The two alarm groups that take sub types: a sub type from 100400 to 100999 is a door
// access control event (group 5006), every other one the alarm control panel's (5005).
namespace AlarmSubTypeGroup {

bool IsDoorAccess(qint64 subType);
int GroupOf(qint64 subType);
// "Door Access Control" or "Alarm Control Panel", translated.
QString GroupText(qint64 subType);

} // namespace AlarmSubTypeGroup
