#pragma once

#include "batch_records.h"

#include <list>

// The zone and partition forms' one service call.
int RunAlarmPointCommand(int action, std::list<CBatchTaskResult>& items);
