// Where an alarm comes from: a device as a whole or one of its channels.
#include "service_manager.h"

#include "core/op_args.h"
#include "core/svc_core.h"

#include <algorithm>
#include <iterator>

namespace {

// Alarm types raised by a device as a whole: disks and arrays, device state,
// temperature, illegal access and the network.
const int kDeviceAlarmTypes[] = {1, 9, 11, 12, 14, 16, 18, 19, 22, 23, 24, 300, 301, 302, 303};

} // namespace

int CServiceManager::IsDeviceAlarm(int alarmType, long long sourceId)
{
    // A yes/no question: a forced failure reads as "not a device alarm".
    if (m_core->enter("IsDeviceAlarm", omnilo::svc::OpArgs(alarmType, sourceId)))
        return 0;
    return std::find(std::begin(kDeviceAlarmTypes), std::end(kDeviceAlarmTypes), alarmType) !=
                   std::end(kDeviceAlarmTypes)
               ? 1
               : 0;
}
