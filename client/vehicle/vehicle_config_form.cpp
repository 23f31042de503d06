/*
 * Shows the vehicle monitoring tasks in a table and starts add, edit, delete and enable-or-disable
 * actions on them. The table is rebuilt from the library's full task list at InitForm and whenever
 * the service reports a task change. The actions only call the library, and the refreshed list
 * arrives through that event. Update copies each event and queues it to OnReportEvent, with
 * m_pending recording the copies so that only ones still pending are handled and freed. Each row
 * keeps its task id on the name item and its state on the status item, which the row buttons read
 * back through SenderTask.
 */
#include "vehicle/vehicle_config_form.h"

#include "ui_vehicle_config_form.h"

#include "base/svc.h"
#include "common/cell_button_row.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/task_table.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "vehicle/vehicle_config_dlg.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_task_rules.h"
#include "video/pane_prompts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

namespace {

// The table's column order; ColumnCount sizes the header and the width array, so a new column
// needs a width there too.
enum TaskColumn {
    ColCheck = 0,
    ColName,
    ColPlate,
    ColStart,
    ColEnd,
    ColCause,
    ColRemarks,
    ColStatus,
    ColOperation,
    ColumnCount
};
const int kTaskColumnWidths[ColumnCount] = {30, 150, 100, 200, 200, 200, 200, 100, 200};
const int kTaskRowHeight = 36;

QString taskText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

QString taskTime(int32_t seconds)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(N_TIME_T(seconds)));
}

QTableWidgetItem* taskItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void showTaskFailure(int code)
{
    PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace

VehicleConfigForm::VehicleConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VehicleConfigForm)
    , m_delegate(new NoFocusDelegate(this))
{
    ui->setupUi(this);
    ui->btnAdd->setObjectName(QStringLiteral("btnIcon"));
    ui->btnDel->setObjectName(QStringLiteral("btnIcon"));
    SetUpTable();
    connect(ui->tableWidget->horizontalHeader(),
            &QHeaderView::sectionClicked,
            this,
            &VehicleConfigForm::checkAll);
    // CEventBean* must be a registered meta-type for report_event to carry it over a queued
    // connection.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    // Queued, so the refresh runs in this object's thread even when Update is called from another
    // thread.
    connect(this,
            &VehicleConfigForm::report_event,
            this,
            &VehicleConfigForm::OnReportEvent,
            Qt::QueuedConnection);
    Svc()->AttachServiceEvent(this, EVT_GROUP_VEHICLE_TASK);
}

VehicleConfigForm::~VehicleConfigForm()
{
    // Detaching first stops Update from being called on a form whose ui is being deleted.
    Svc()->DetachServiceEvent(this, EVT_GROUP_VEHICLE_TASK);
    delete ui;
}

void VehicleConfigForm::SetUpTable()
{
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels({QStringLiteral("√"),
                                      tr("Task Name"),
                                      tr("Plate No."),
                                      tr("Monitoring Start Time"),
                                      tr("Monitoring End Time"),
                                      tr("Cause"),
                                      tr("Description"),
                                      tr("Status"),
                                      tr("Operation")});
    for (int column = 0; column < ColumnCount; ++column)
        table->setColumnWidth(column, kTaskColumnWidths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(m_delegate);
}

void VehicleConfigForm::InitForm()
{
    RefreshTaskList();
}

void VehicleConfigForm::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_VEHICLE_TASK_CHANGED)
        return;
    // Only the copy crosses to the queued slot; it lives until OnReportEvent takes it from
    // m_pending and deletes it.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void VehicleConfigForm::OnReportEvent(CEventBean* event)
{
    // An event not found in m_pending is left alone: it is neither handled nor deleted.
    if (!event || !m_pending.Take(event))
        return;
    RefreshTaskList();
    delete event;
}

void VehicleConfigForm::RefreshTaskList()
{
    std::list<CVehicleTaskInfo> tasks;
    if (const int rc = Svc()->VehicleGetTaskList(tasks))
        showTaskFailure(rc);
    FillTable(tasks);
}

void VehicleConfigForm::FillTable(const std::list<CVehicleTaskInfo>& tasks)
{
    QTableWidget* table = ui->tableWidget;
    // clearContents and setRowCount(0) drop the old items and cell widgets, along with the buttons
    // connected to them. An empty list leaves an empty table.
    table->clearContents();
    table->setRowCount(0);
    for (const CVehicleTaskInfo& task : tasks) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        table->setRowHeight(row, kTaskRowHeight);
        FillRow(row, task);
    }
}

void VehicleConfigForm::FillRow(int row, const CVehicleTaskInfo& task)
{
    QTableWidget* table = ui->tableWidget;
    table->setCellWidget(row, ColCheck, new QCheckBox);
    QTableWidgetItem* name = taskItem(taskText(task.name));
    // SenderTask reads this id back to learn which task a row's button belongs to.
    name->setData(Qt::UserRole, int(task.id));
    table->setItem(row, ColName, name);
    table->setItem(row, ColPlate, taskItem(taskText(task.plateNo)));
    table->setItem(row, ColStart, taskItem(taskTime(task.startTime)));
    table->setItem(row, ColEnd, taskItem(taskTime(task.endTime)));
    table->setItem(row, ColCause, taskItem(VehicleForm::CauseText(task.cause)));
    table->setItem(row, ColRemarks, taskItem(taskText(task.remarks)));
    QTableWidgetItem* status = taskItem(VehicleTaskRules::StatusText(task.state));
    // The raw state stays on the item, so OnClickEnable can compute the next state without parsing
    // the text.
    status->setData(Qt::UserRole, int(task.state));
    table->setItem(row, ColStatus, status);

    // Whether the state equals 1 is passed to MakeButtons, together with the four captions in this
    // order.
    const TaskTable::Buttons buttons = TaskTable::MakeButtons(
        task.state == 1, {tr("Edit"), tr("Delete"), tr("Enable"), tr("Disable")});
    connect(buttons.edit, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEdit);
    connect(buttons.remove, &QPushButton::clicked, this, &VehicleConfigForm::OnClickDelete);
    connect(buttons.toggle, &QPushButton::clicked, this, &VehicleConfigForm::OnClickEnable);
    table->setCellWidget(row, ColOperation, buttons.cell);
}

bool VehicleConfigForm::IsAllChecked() const
{
    return TaskTable::AllChecked(ui->tableWidget, ColCheck);
}

void VehicleConfigForm::checkAll(int column)
{
    if (column != ColCheck)
        return;
    TaskTable::ToggleAll(ui->tableWidget, ColCheck);
}

void VehicleConfigForm::on_btnAdd_clicked()
{
    // There is no refresh after exec: the table follows the task-change event the library sends
    // after a save.
    VehicleConfigDlg dlg(-1, nullptr);
    dlg.exec();
}

void VehicleConfigForm::on_btnDel_clicked()
{
    if (ui->tableWidget->rowCount() == 0)
        return;
    // The ids are taken before the question: an event 86 under it rebuilds the table.
    const QList<int> ids = TaskTable::CheckedKeys(ui->tableWidget, ColCheck, ColName);
    if (ids.isEmpty()) {
        PopInfo::Show(1, tr("Please select at least one monitoring task."));
        return;
    }
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    // One item per checked id, so ids 3 and 7 give a two-item list. If the whole call fails, one
    // error shows instead of the batch result.
    std::list<CBatchTaskResult> items;
    for (int id : ids) {
        CBatchTaskResult item;
        item.m_llId = id;
        items.push_back(item);
    }
    if (const int rc = Svc()->VehicleDeleteTaskInfoList(items)) {
        showTaskFailure(rc);
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}

bool VehicleConfigForm::SenderTask(int& taskId, int& row) const
{
    // Only row buttons connected in FillRow call the slots that use this. Any other sender, or a
    // button whose row has no name item, gives false.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return false;
    const QTableWidgetItem* name =
        CellButtonRow::KeyItem(ui->tableWidget, button, ColName, 3, OMNILO_LOG_SITE);
    if (!name)
        return false;
    taskId = name->data(Qt::UserRole).toInt();
    row = name->row();
    return true;
}

void VehicleConfigForm::OnClickEdit()
{
    int taskId = 0;
    int row = -1;
    if (!SenderTask(taskId, row))
        return;
    VehicleConfigDlg dlg(taskId, nullptr);
    dlg.exec();
}

void VehicleConfigForm::OnClickDelete()
{
    int taskId = 0;
    int row = -1;
    if (!SenderTask(taskId, row))
        return;
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    CBatchTaskResult item;
    item.m_llId = taskId;
    std::list<CBatchTaskResult> items{item};
    int rc = Svc()->VehicleDeleteTaskInfoList(items);
    // A call that succeeds overall can still fail for this task, so the single item's own result
    // is checked too.
    if (rc == 0)
        rc = items.front().m_nResult;
    if (rc)
        showTaskFailure(rc);
}

void VehicleConfigForm::OnClickEnable()
{
    int taskId = 0;
    int row = -1;
    if (!SenderTask(taskId, row))
        return;
    const QTableWidgetItem* status = ui->tableWidget->item(row, ColStatus);
    if (!status)
        return;
    CVehicleTaskInfo task;
    // The task is read afresh, so the modify sends the library's current fields with only the
    // state changed.
    int rc = Svc()->VehicleGetTaskInfo(taskId, task);
    if (rc == 0) {
        // The next state comes from the state stored on the row, not from the record just read.
        task.state = VehicleTaskRules::NextState(status->data(Qt::UserRole).toInt());
        rc = Svc()->VehicleModifyTaskInfo(task);
    }
    if (rc)
        showTaskFailure(rc);
}
