#pragma once

#include "common/record_check_model.h"

#include "alarm_plan_records.h"

// The plan list's table: a check column keyed by the plans' 32-bit ids, the name, the name
// of the time template (asked from the library each time) and the state. Reads the list's
// plans in place and swaps them when sorting.
class AlarmConfigPlanModel : public RecordCheckModel<CAlarmPlanInfo>
{
    Q_OBJECT
public:
    AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans, QObject* parent);

protected:
    int RecordId(const CAlarmPlanInfo& plan) const override;
    QVariant CellText(const CAlarmPlanInfo& plan, int column) const override;
};
