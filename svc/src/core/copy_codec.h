#pragma once

#include "alarm_link_records.h"
#include "rec_plan_records.h"

#include <QString>

namespace omnilo::svc {

// The stored text (compact JSON) of an alarm linkage and of a recording plan, both ways.
// A text that cannot be read gives false and leaves the record as it was.
QString EncodeLinkCfg(const CAlarmLinkActCfg& cfg);
bool DecodeLinkCfg(const QString& text, CAlarmLinkActCfg& cfg);
QString EncodeRecPlan(const CLocalRecordPlanBean& plan);
bool DecodeRecPlan(const QString& text, CLocalRecordPlanBean& plan);

} // namespace omnilo::svc
