#include "common/alarm_sub_type_group.h"

#include <QCoreApplication>

namespace AlarmSubTypeGroup {

bool IsDoorAccess(qint64 subType)
{
    // An unsigned difference, so that ids below the range wrap past it.
    return static_cast<quint64>(subType - 100400) <= 599;
}

int GroupOf(qint64 subType)
{
    return IsDoorAccess(subType) ? 5006 : 5005;
}

QString GroupText(qint64 subType)
{
    return IsDoorAccess(subType)
               ? QCoreApplication::translate("AlarmSubTypeModel", "Door Access Control")
               : QCoreApplication::translate("AlarmSubTypeModel", "Alarm Control Panel");
}

} // namespace AlarmSubTypeGroup
