/*
 * Lists the face monitoring tasks of the blacklist or the whitelist, chosen by tab. The table is
 * rebuilt from the service on a tab click and on each task-changed event. Add, edit, delete and
 * enable only call the dialog or the service; the table changes when the event arrives. Update
 * copies each event, records the copy in m_pending and emits it through a queued connection.
 * OnReportEvent then refreshes in this object's thread and deletes the copy.
 */
#include "face/face_config_form.h"
#include "ui_face_config_form.h"

#include "base/svc.h"
#include "base/sys_log.h"
#include "common/cell_button_row.h"
#include "common/narrow_columns.h"
#include "common/no_focus_delegate.h"
#include "common/pop_info.h"
#include "common/task_table.h"
#include "common/txt_err_code.h"
#include "common_util.h"
#include "face/face_config_dlg.h"
#include "face/face_lib_list.h"
#include "face/face_libform.h"
#include "face/face_task_rules.h"
#include "video/pane_prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>

namespace {

// These are the column indexes of the task table. kTaskColumnWidths holds one width per column, in
// this order.
enum TaskColumn { ColCheck = 0, ColName, ColBegin, ColEnd, ColRemark, ColStatus, ColOperation };
const int kTaskColumnWidths[] = {30, 150, 200, 200, 200, 100, 200};

// Converts UTF-8 text using its explicit length, so the whole string is taken.
QString TaskText(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

} // namespace

FaceConfigForm::FaceConfigForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceConfigForm)
    , m_delegate(new NoFocusDelegate)
{
    ui->setupUi(this);
    ui->btnAdd->SetIcons(QStringLiteral(":/pic/button/add_normal.png"),
                         QStringLiteral(":/pic/button/add_active.png"),
                         QString());
    ui->btnDel->SetIcons(QStringLiteral(":/pic/button/del_normal.png"),
                         QStringLiteral(":/pic/button/del_active.png"),
                         QString());
    ui->oLeftPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    // Both lists live in the tab widget with their buttons hidden. The page only switches between
    // them.
    m_blackList = new FaceLibList(ui->oTabList);
    m_blackList->SetLibType(FACE_LIB_BLACK);
    m_whiteList = new FaceLibList(ui->oTabList);
    m_whiteList->SetLibType(FACE_LIB_WHITE);
    ui->oTabList->addTab(m_blackList, QCoreApplication::translate("FaceLibForm", "Blacklist"));
    ui->oTabList->addTab(m_whiteList, QCoreApplication::translate("FaceLibForm", "Whitelist"));
    m_blackList->HideButtons();
    m_whiteList->HideButtons();
    ui->oTabList->setCurrentIndex(0);
    // The library type starts on the blacklist to match tab 0.
    m_libType = FACE_LIB_BLACK;
    SetUpTable();
    // tabBarClicked fires even on the current tab, so clicking it again refreshes the list. A
    // click outside any tab gives -1, which OnCurrentChanged ignores.
    connect(ui->oTabList, &QTabWidget::tabBarClicked, this, &FaceConfigForm::OnCurrentChanged);
    connect(ui->tableWidget->horizontalHeader(),
            &QHeaderView::sectionClicked,
            this,
            &FaceConfigForm::checkAll);
    // The pointer type is registered so it can travel through the queued report_event connection.
    qRegisterMetaType<CEventBean*>("CEventBean*");
    connect(this,
            &FaceConfigForm::report_event,
            this,
            &FaceConfigForm::OnReportEvent,
            Qt::QueuedConnection);
    // Events are attached only after the queued connection exists, so an early event still reaches
    // OnReportEvent.
    Svc()->AttachServiceEvent(this, EVT_GROUP_FACE_TASK);
}

FaceConfigForm::~FaceConfigForm()
{
    // Detaching first stops any further Update calls on a half-destroyed page.
    Svc()->DetachServiceEvent(this, EVT_GROUP_FACE_TASK);
    delete ui;
    delete m_delegate;
}

void FaceConfigForm::SetUpTable()
{
    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(7);
    table->setHorizontalHeaderLabels({QStringLiteral("√"),
                                      tr("Task Name"),
                                      tr("Start time"),
                                      tr("End time"),
                                      tr("Remarks"),
                                      tr("Status"),
                                      tr("Operation")});
    // All seven columns get widths from kTaskColumnWidths, and the last one then stretches.
    for (int column = 0; column < 7; ++column)
        SetColumnWidth(table, column, kTaskColumnWidths[column]);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->setMouseTracking(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows are never selected. Tasks are picked through the check boxes in ColCheck.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setItemDelegate(m_delegate);
}

void FaceConfigForm::OnCurrentChanged(int index)
{
    if (index == 1) {
        m_whiteList->SetLibType(FACE_LIB_WHITE);
        m_libType = FACE_LIB_WHITE;
    } else if (index == 0) {
        m_blackList->SetLibType(FACE_LIB_BLACK);
        m_libType = FACE_LIB_BLACK;
    } else {
        return;
    }
    RefreshTaskList();
}

void FaceConfigForm::RefreshTaskList()
{
    std::list<CFaceTaskInfo> tasks;
    Svc()->FaceGetTaskList(m_libType, tasks);
    ShowTaskList(tasks);
}

void FaceConfigForm::ShowTaskList(const std::list<CFaceTaskInfo>& tasks)
{
    // clearContents deletes the old items and cell widgets, and the row count then goes back to
    // zero before rows are appended.
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    for (const CFaceTaskInfo& task : tasks)
        AddRow(task);
}

void FaceConfigForm::AddRow(const CFaceTaskInfo& task)
{
    QTableWidget* table = ui->tableWidget;
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    // CheckedKeys reads this check box to decide which rows a bulk delete takes.
    table->setCellWidget(row, ColCheck, new QCheckBox);
    const auto centred = [](const QString& text) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        return item;
    };
    QTableWidgetItem* name = centred(TaskText(task.strName));
    // The task id is stored on the name cell. TaskIdOfRow and CheckedKeys both read it from there.
    name->setData(Qt::UserRole, static_cast<int>(task.nId));
    table->setItem(row, ColName, name);
    table->setItem(row,
                   ColBegin,
                   centred(QString::fromStdString(
                       CCommonUtil::GetLocalTimeString(N_TIME_T(task.nBeginTime)))));
    table->setItem(
        row,
        ColEnd,
        centred(QString::fromStdString(CCommonUtil::GetLocalTimeString(N_TIME_T(task.nEndTime)))));
    table->setItem(row, ColRemark, centred(TaskText(task.strRemark)));
    QTableWidgetItem* status = centred(task.nStatus == 1 ? tr("Enable") : tr("Disable"));
    // The raw status is kept in the cell. The enable button derives the next status from it.
    status->setData(Qt::UserRole, task.nStatus);
    table->setItem(row, ColStatus, status);
    // MakeButtons is given whether the task is enabled. Each button is wired to the row-level
    // slot, which finds its row through the sender.
    table->setCellWidget(row, ColOperation, RowButtons(task.nStatus));
}

QWidget* FaceConfigForm::RowButtons(int status)
{
    const TaskTable::Buttons buttons = TaskTable::MakeButtons(
        status == 1, {tr("Edit"), tr("Delete"), tr("Enable"), tr("Disable")});
    buttons.toggle->setObjectName(QStringLiteral("TaskSwitch"));
    connect(buttons.edit, &QPushButton::clicked, this, &FaceConfigForm::OnClickEdit);
    connect(buttons.remove, &QPushButton::clicked, this, &FaceConfigForm::OnClickDelete);
    connect(buttons.toggle, &QPushButton::clicked, this, &FaceConfigForm::OnClickEnable);
    return buttons.cell;
}

void FaceConfigForm::checkAll(int col)
{
    // Only a click on the check column's header toggles every row's check box.
    if (col == ColCheck)
        TaskTable::ToggleAll(ui->tableWidget, ColCheck);
}

void FaceConfigForm::on_btnAdd_clicked()
{
    // Task id -1 opens the dialog for a new task of the current library type.
    FaceConfigDlg dlg(-1, m_libType, nullptr);
    dlg.exec();
}

void FaceConfigForm::on_btnDel_clicked()
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    std::list<CBatchTaskResult> items;
    // Gets the ids from the name cells of the checked rows.
    for (int taskId : TaskTable::CheckedKeys(table, ColCheck, ColName))
        items.push_back({taskId, 0});
    if (items.empty()) {
        PopInfo::Show(1, tr("Please select at least one monitoring task."));
        return;
    }
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    if (const int rc = Svc()->FaceDeleteTaskInfoList(items)) {
        PopInfo::Show(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    // The per-item batch results are shown only after the call succeeds.
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}

// A row button sits in its row's cell widget: the cell's corner finds the row.
int FaceConfigForm::SenderRow() const
{
    return CellButtonRow::RowOf(ui->tableWidget, qobject_cast<QWidget*>(sender()));
}

bool FaceConfigForm::TaskIdOfRow(int row, int& taskId) const
{
    const QTableWidgetItem* name = ui->tableWidget->item(row, ColName);
    if (!name)
        return false;
    // A name cell without id data gives task id 0.
    taskId = name->data(Qt::UserRole).toInt();
    return true;
}

void FaceConfigForm::OnClickEdit()
{
    int taskId = 0;
    const int row = SenderRow();
    // A sender outside any row, or a row without a name cell, does nothing.
    if (row < 0 || !TaskIdOfRow(row, taskId))
        return;
    FaceConfigDlg dlg(taskId, m_libType, nullptr);
    dlg.exec();
}

void FaceConfigForm::OnClickDelete()
{
    int taskId = 0;
    const int row = SenderRow();
    if (row < 0 || !TaskIdOfRow(row, taskId))
        return;
    if (PanePrompts::Ask(1, tr("Do you want to delete it?")) != 1)
        return;
    std::list<CBatchTaskResult> items{{taskId, 0}};
    Svc()->FaceDeleteTaskInfoList(items);
}

void FaceConfigForm::OnClickEnable()
{
    const int row = SenderRow();
    if (row < 0) {
        OMNILO_LOG(3, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    const QTableWidgetItem* status = ui->tableWidget->item(row, ColStatus);
    int taskId = 0;
    if (!status || !TaskIdOfRow(row, taskId)) {
        OMNILO_LOG(3, QStringLiteral("pItem is null"));
        return;
    }
    CFaceTaskInfo task;
    if (Svc()->FaceGetTaskInfo(taskId, task) != 0)
        return;
    // The new status comes from the status stored in the table cell, not from the task just
    // fetched. Everything else is sent as the service returned it.
    task.nStatus = FaceTaskRules::NextStatus(status->data(Qt::UserRole).toInt());
    Svc()->FaceModifyTaskInfo(task);
}

void FaceConfigForm::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_FACE_TASK_CHANGED)
        return;
    // The event is copied because the queued slot runs after Update has returned. OnReportEvent
    // handles and deletes only a pointer that Take finds in m_pending.
    auto* copy = new CEventBean(*event);
    m_pending.Add(copy);
    emit report_event(copy);
}

void FaceConfigForm::OnReportEvent(CEventBean* pEvent)
{
    if (!pEvent || !m_pending.Take(pEvent))
        return;
    RefreshTaskList();
    delete pEvent;
}
