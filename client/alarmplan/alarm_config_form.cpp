/*
 * Builds the alarm plan page with a plan tab and a task tab and keeps both current from the
 * library's events. Update runs on the library's thread: it keeps event types from plan-added to
 * task-changed, copies the event, records the copy in m_pending and emits it. The queued
 * connection delivers the copy to OnReportEvent on the form's thread. That handler reloads the
 * task list for a task event and the plan list for any other, then deletes the copy.
 */
#include "alarmplan/alarm_config_form.h"
#include "ui_alarm_config_form.h"

#include "alarmplan/alarm_config_plan.h"
#include "alarmplan/alarm_config_wall.h"

#include "service_manager.h"

AlarmConfigForm::AlarmConfigForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmConfigForm)
{
    SetPageId(TAB_PAGE_ALARM_PLAN);
    ui->setupUi(this);
    // Queued, so the handler runs on the form's thread whichever thread emits.
    connect(this, &AlarmConfigForm::report_event, this, &AlarmConfigForm::OnReportEvent,
            Qt::QueuedConnection);
    m_plans = new AlarmConfigPlan(ui->tabWidget);
    m_tasks = new AlarmConfigWall(ui->tabWidget);
    ui->tabWidget->addTab(m_plans, tr("Alarm Plan"));
    ui->tabWidget->addTab(m_tasks, tr("Alarm to Video Wall Task"));
    m_plans->LoadPlans(); // the task list reads its tasks itself
    // Attached only after both lists exist, so an early event finds them.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_ALARM_PLAN);
}

AlarmConfigForm::~AlarmConfigForm()
{
    // Detached first, before the lists it reloads are deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_ALARM_PLAN);
    delete m_plans;
    delete m_tasks;
    delete ui;
}

void AlarmConfigForm::Update(CEventBean* event)
{
    if (!event || event->eventType < EVT_ALARM_PLAN_ADDED ||
        event->eventType > EVT_ALARM_TASK_CHANGED)
        return;
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void AlarmConfigForm::OnReportEvent(CEventBean* event)
{
    // Only a copy that Take finds and removes is handled and deleted here, so each copy is
    // processed once.
    if (!event || !m_pending.Take(event))
        return;
    if (event->eventType == EVT_ALARM_TASK_CHANGED)
        m_tasks->LoadTasks();
    else
        m_plans->LoadPlans();
    delete event;
}
