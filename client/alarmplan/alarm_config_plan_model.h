#pragma once

#include "common/id_check_model.h"

#include "alarm_plan_records.h"

#include <QList>

// The plan list's table: a check column keyed by the plans' 32-bit ids, the name, the name
// of the time template (asked from the library each time) and the state. Reads the list's
// plans in place and swaps them when sorting.
class AlarmConfigPlanModel : public IdCheckModel
{
    Q_OBJECT
public:
    AlarmConfigPlanModel(QTableView* view, QList<CAlarmPlanInfo>* plans, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Replaces the plans inside one reset and clears the checks; filter and sort stay.
    void SetPlans(const QList<CAlarmPlanInfo>& plans);

protected:
    int IdAt(int row) const override;
    void SwapRows(int a, int b) override;

private:
    QList<CAlarmPlanInfo>* m_plans; // not owned
};
