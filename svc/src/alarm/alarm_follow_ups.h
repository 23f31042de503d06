#pragma once

#include "alarm_link_records.h"
#include "event_records.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace omnilo::svc {

class Dispatcher;
class Store;

// What the stored linkages of the alarms' sources and types ask for after the alarms: the
// live view of their targets (group 4, 42) and a mail (group 6, 9); with them what the
// enabled alarm plans ask for within their hours: their live view actions (42) and their
// sound texts (group 22, 43). The plans' other actions are only logged.
void RaiseAlarmFollowUps(Store& store, Dispatcher& dispatcher,
                         const std::vector<CAlarmBean>& alarms,
                         const std::function<void(int level, const QString& text)>& log = {});

// The follow-up events of one alarm under its linkage, in the order they are raised.
std::vector<std::pair<int, CEventBean>> AlarmFollowUps(const CAlarmBean& alarm,
                                                       const CAlarmLinkActCfg& cfg);

} // namespace omnilo::svc
