#pragma once

#include "alarm_link_records.h"

#include <string>

namespace omnilo::svc {

class Store;

// The stored linkage of an alarm source and type (and alarm input name); false when none is
// stored or it cannot be read.
bool LoadAlarmLink(Store& store, long long sourceId, int alarmType, const std::string& inputName,
                   CAlarmLinkActCfg& cfg);

} // namespace omnilo::svc
