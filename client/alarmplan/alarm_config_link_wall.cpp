/*
 * Video wall tab of the trigger actions step. The task choices live in AlarmTaskPanel, and a
 * single play time edit applies to every chosen task of the source.
 */
#include "alarmplan/alarm_config_link_wall.h"
#include "ui_alarm_config_link_wall.h"

#include "alarmplan/alarm_task_panel.h"
#include "alarmplan/alarm_task_rules.h"

AlarmConfigLinkWall::AlarmConfigLinkWall(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkWall)
{
    ui->setupUi(this);
    ui->oTime->SetNumberRange(AlarmTaskRules::kPlayTimeMax, AlarmTaskRules::kPlayTimeMin, nullptr);
    // The edit shows 60 seconds until a loaded action sets another value.
    ui->oTime->setText(QStringLiteral("60"));
    // A direct connection forwards the panel's signal synchronously, so its receivers fill the
    // referenced count before emit returns.
    connect(ui->oTaskPanel, &AlarmTaskPanel::link_wall_changed, this,
            &AlarmConfigLinkWall::link_wall_changed, Qt::DirectConnection);
}

AlarmConfigLinkWall::~AlarmConfigLinkWall()
{
    delete ui;
}

AlarmTaskPanel* AlarmConfigLinkWall::taskPanel() const
{
    return ui->oTaskPanel;
}

void AlarmConfigLinkWall::SetLinkActions(const std::list<CLinkWallBean>& actions)
{
    QList<qint64> ids;
    for (const CLinkWallBean& action : actions) {
        ids << qint64(action.taskId);
        ui->oTime->setText(QString::number(action.playTime));
    }
    // The checked tasks are set before the tree is reloaded.
    ui->oTaskPanel->SetCheckedTasks(ids);
    ui->oTaskPanel->ReloadTree();
}

void AlarmConfigLinkWall::GetLinkActions(std::list<CLinkWallBean>& actions) const
{
    actions.clear();
    QList<qint64> ids;
    ui->oTaskPanel->GetCheckedTasks(ids);
    // The play time is read once, so every record gets the same value.
    const int playTime = AlarmTaskRules::PlayTimeOf(ui->oTime->text());
    for (qint64 id : qAsConst(ids)) {
        CLinkWallBean action;
        action.taskId = static_cast<int>(id);
        action.playTime = playTime;
        actions.push_back(action);
    }
}
