/*
 * Lists the alarm-to-wall tasks read by AlarmGetAllTasks, shown through an AlarmConfigWallModel
 * that reads m_tasks. Adding or editing opens the modal task editor and reloads only if it is
 * accepted. Deleting asks for confirmation, sends the checked ids as one batch, shows the per-item
 * outcome and reloads whatever the result. The header tick column checks all rows, and hovering a
 * row marks it in the model.
 */
#include "alarmplan/alarm_config_wall.h"
#include "ui_alarm_config_wall.h"

#include "alarmplan/alarm_config_wall_dlg.h"
#include "alarmplan/alarm_config_wall_model.h"
#include "alarmplan/check_table_tools.h"
#include "base/svc.h"
#include "common/my_messag_box.h"
#include "common/pop_info.h"

#include <QHeaderView>

AlarmConfigWall::AlarmConfigWall(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigWall)
    , m_model(nullptr)
{
    ui->setupUi(this);
    m_model = new AlarmConfigWallModel(ui->oTableView, &m_tasks, nullptr);
    ui->oTableView->setModel(m_model);
    CheckTableTools::SetupTools({{ui->btnAdd, QStringLiteral("add")},
                                 {ui->btnEdit, QStringLiteral("edit")},
                                 {ui->btnDel, QStringLiteral("del")}},
                                ui->ToolPanel, ui->oTableView, {20, 150, 150});
    connect(ui->oTableView, &QTableView::entered, this, &AlarmConfigWall::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigWall::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigWall::onFilter);
    LoadTasks();
}

AlarmConfigWall::~AlarmConfigWall()
{
    // Cut before the form's widgets go, so the search edit can't call onFilter during destruction.
    disconnect(ui->oSearchEdit, nullptr, this, nullptr);
    delete ui;
    delete m_model;
}

void AlarmConfigWall::LoadTasks()
{
    std::list<CVideoWallSceneInfo> read;
    const int rc = Svc()->AlarmGetAllTasks(read);
    // A failed read empties the table inside the same reset as the list.
    CheckTableTools::ShowRead(rc, read, m_model, ui->oTableView);
}

void AlarmConfigWall::onAlarmTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_model->CheckAll();
}

void AlarmConfigWall::mouseEnterEncView(QModelIndex index)
{
    m_model->SetHoverRow(index.row());
}

void AlarmConfigWall::onFilter(QString text)
{
    m_model->Filter(text);
}

void AlarmConfigWall::showContextMenu(QPoint)
{
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    OpenEditor(-1);
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    // The ids here are task scene ids, matched against each task's sceneId.
    const QList<int>& checked = m_model->CheckedIds();
    // Editing needs exactly one ticked task; zero or two give the same prompt.
    if (checked.size() != 1) {
        PopInfo::Show(0, tr("Please select one item."));
        return;
    }
    // If no task matches the ticked id, nothing opens.
    for (const CVideoWallSceneInfo& task : qAsConst(m_tasks)) {
        if (static_cast<int>(task.sceneId) == checked.first()) {
            OpenEditor(qint64(static_cast<int>(task.sceneId)));
            return;
        }
    }
}

void AlarmConfigWall::OpenEditor(qint64 taskId)
{
    // A task id of -1 makes the editor start a new task; a wall id of -1 leaves the wall unchosen.
    AlarmConfigWallDlg editor(taskId, -1, this);
    if (editor.exec() == QDialog::Accepted)
        LoadTasks();
}

void AlarmConfigWall::on_btnDel_clicked()
{
    const QList<int>& checked = m_model->CheckedIds();
    if (checked.isEmpty()) {
        PopInfo::Show(0, tr("Please select at least one item."));
        return;
    }
    // Any answer other than 1 cancels without deleting.
    if (MyMessagBox::ShowMessage(
            1, tr("Deleting the task(s) may affect existing services. Continue?")) != 1)
        return;
    std::list<CBatchTaskResult> items = CheckTableTools::BatchItems(checked);
    const int rc = Svc()->AlarmDelTask(items);
    CheckTableTools::ShowBatchOutcome(rc, items);
    // Reloaded even after a failed or partial delete, so the table shows the tasks that remain.
    LoadTasks();
}
