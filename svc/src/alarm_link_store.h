#pragma once

#include "alarm_link_records.h"

#include <string>

namespace omnilo::svc {

class Store;

// The stored linkage of an alarm source, type and alarm input; false when none is stored or
// the store cannot be read, leaving cfg as it was.
bool LoadAlarmLink(Store& store,
                   long long sourceId,
                   int alarmType,
                   const std::string& inputName,
                   CAlarmLinkActCfg& cfg);

} // namespace omnilo::svc
