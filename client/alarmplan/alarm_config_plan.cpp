/*
 * Shows every alarm plan in a checkable table backed by m_plans, and runs add, edit, delete,
 * enable and disable on it. Add and edit open the plan wizard and reload the list only when the
 * wizard is accepted. Delete, enable and disable send the checked ids to the library as one batch,
 * then show the outcome and reload.
 */
#include "alarmplan/alarm_config_plan.h"
#include "ui_alarm_config_plan.h"

#include "alarmplan/alarm_config_dialog.h"
#include "alarmplan/alarm_config_plan_model.h"
#include "alarmplan/check_table_tools.h"
#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"

#include <QHeaderView>

AlarmConfigPlan::AlarmConfigPlan(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigPlan)
    , m_model(nullptr)
{
    ui->setupUi(this);
    // The model reads m_plans in place and has no parent, so the destructor deletes it.
    m_model = new AlarmConfigPlanModel(ui->oTableView, &m_plans, nullptr);
    ui->oTableView->setModel(m_model);
    CheckTableTools::SetupTools({{ui->btnAdd, QStringLiteral("add")},
                                 {ui->btnEdit, QStringLiteral("edit")},
                                 {ui->btnDel, QStringLiteral("del")},
                                 {ui->btnEnable, QStringLiteral("enable")},
                                 {ui->btnDisable, QStringLiteral("disable")}},
                                ui->ToolPanel, ui->oTableView, {20, 150, 150});
    connect(ui->oTableView, &QTableView::entered, this, &AlarmConfigPlan::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigPlan::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigPlan::onFilter);
}

AlarmConfigPlan::~AlarmConfigPlan()
{
    // The child widgets outlive this body and are destroyed later by QWidget, while the model is
    // deleted here; disconnecting first keeps a late input_changed from reaching onFilter.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete ui;
    delete m_model;
}

void AlarmConfigPlan::LoadPlans()
{
    std::list<CAlarmPlanInfo> read;
    const int rc = Svc()->AlarmGetAllPlans(read);
    // A failed read empties the table as well as the list, so no row stands for no plan.
    CheckTableTools::ShowRead(rc, read, m_model, ui->oTableView);
}

void AlarmConfigPlan::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->CheckAll();
}

void AlarmConfigPlan::mouseEnterEncView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmConfigPlan::onFilter(QString text)
{
    m_model->Filter(text);
}

void AlarmConfigPlan::showContextMenu(QPoint)
{
}

void AlarmConfigPlan::on_btnAdd_clicked()
{
    // -1 opens the wizard for a new plan.
    OpenWizard(-1);
}

void AlarmConfigPlan::on_btnEdit_clicked()
{
    const QList<int>& checked = m_model->CheckedIds();
    // Zero checked plans and several checked plans both get this message.
    if (checked.size() != 1) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    for (const CAlarmPlanInfo& plan : qAsConst(m_plans)) {
        // A checked id with no plan in the list opens nothing.
        if (static_cast<int>(plan.id) == checked.first()) {
            OpenWizard(static_cast<int>(plan.id));
            return;
        }
    }
}

void AlarmConfigPlan::OpenWizard(int planId)
{
    AlarmConfigDialog wizard(planId, this);
    if (wizard.exec() == QDialog::Accepted)
        LoadPlans();
}

bool AlarmConfigPlan::CheckedItems(std::list<CBatchTaskResult>& items)
{
    if (m_model->CheckedIds().isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one item."));
        return false;
    }
    items = CheckTableTools::BatchItems(m_model->CheckedIds());
    return true;
}

void AlarmConfigPlan::ShowBatchOutcome(int rc, std::list<CBatchTaskResult>& items)
{
    CheckTableTools::ShowBatchOutcome(rc, items);
    // Reloads whatever rc is, so partial batch results show.
    LoadPlans();
}

void AlarmConfigPlan::on_btnDel_clicked()
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    // Only answer 1 from the confirmation goes on to the delete.
    if (MyMessagBox::ShowMessage(
            1, tr("Deleting the plan(s) may affect existing services. Continue?")) != 1)
        return;
    const int rc = Svc()->AlarmDelPlan(items);
    ShowBatchOutcome(rc, items);
}

void AlarmConfigPlan::EnablePlans(int enable)
{
    std::list<CBatchTaskResult> items;
    if (!CheckedItems(items))
        return;
    // 1 enables and 0 disables, as the two buttons pass.
    const int rc = Svc()->AlarmEnablePlan(enable, items);
    ShowBatchOutcome(rc, items);
}

void AlarmConfigPlan::on_btnEnable_clicked()
{
    EnablePlans(1);
}

void AlarmConfigPlan::on_btnDisable_clicked()
{
    EnablePlans(0);
}
