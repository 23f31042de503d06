#pragma once

#include "alarm_plan_records.h"
#include "batch_records.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <list>

class AlarmConfigPlanModel;

namespace Ui {
class AlarmConfigPlan;
}

// The list of alarm plans: name, time template and state; adds and edits them in the plan
// wizard, deletes, enables and disables the checked ones and filters by keyword.
class AlarmConfigPlan : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigPlan(QWidget* parent);
    ~AlarmConfigPlan() override;

    // Reads every plan again; a failure leaves the list empty. No plan stays checked.
    void LoadPlans();
    void EnablePlans(int enable);

    // For the list's tests.
    AlarmConfigPlanModel* model() const { return m_model; }
    const QList<CAlarmPlanInfo>& plans() const { return m_plans; }

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString text);
    void showContextMenu(QPoint pos);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();

private:
    void OpenWizard(int planId);
    // One item per checked plan, in checking order; false, with the message, when none is.
    bool CheckedItems(std::list<CBatchTaskResult>& items);
    void ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items);

    Ui::AlarmConfigPlan* ui;       // owned
    QList<CAlarmPlanInfo> m_plans; // in the table's row order
    AlarmConfigPlanModel* m_model; // owned
};
