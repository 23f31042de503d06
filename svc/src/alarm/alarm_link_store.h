#pragma once

#include "alarm_link_records.h"
#include "event_records.h"

#include <string>
#include <vector>

namespace omnilo::svc {

class Store;

// The stored linkage of one source, alarm type and alarm input name; false when none is
// stored or its text cannot be read (cfg is then empty).
bool LoadAlarmLink(Store& store, long long sourceId, int alarmType, const std::string& inputName,
                   CAlarmLinkActCfg& cfg);

// The sources a link key stands for: the id itself, or with a text the device of that
// lookupKey (the id kept when it is one of that device's channels), or every sub-device
// of type 36870 below the id whose lookupKey starts with the text. 8 when it names none.
int AlarmLinkSources(Store& store, long long id, const std::string& text,
                     std::vector<long long>& sources);

// Alarms whose stored linkage names an alarm output set that output triggered, when it is
// online.
void TriggerLinkedOutputs(Store& store, const std::vector<CAlarmBean>& alarms);

} // namespace omnilo::svc
