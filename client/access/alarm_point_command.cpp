/*
 * Passes the form's action to the service manager's alarm point command as a tagAlarmPointAction
 * and returns the service's result code.
 */
#include "access/alarm_point_command.h"

#include "service_manager.h"

int RunAlarmPointCommand(int action, std::list<CBatchTaskResult>& items)
{
    return CServiceManager::GetInstance()->AlarmPointSetCommand(
        static_cast<tagAlarmPointAction>(action), items);
}
