#pragma once

#include "alarm_plan_records.h"

#include <QList>
#include <QString>

// The display text of an alarm source: the device's name for a device alarm, else
// "Device:Channel"; empty when the channel cannot be read.
QString AlarmSourceText(const CAlarmSrcBean& source);

// The alarm types a search of the source list keeps, from the type box's data: "All" (1202)
// keeps every type (an empty set), a group code (1203 and above) the group's types, any
// other value that one type.
QList<qint64> AlarmSourceTypeSet(qint64 comboData);
