/*
 * Runs the task management dialog with two pages: a table of recording downloads backed by m_tasks
 * through DownloadInfoModel, and a tree of recording schedule batches backed by TaskTreeModel.
 * Library events reach Update on the library's thread, are copied and queued to onEventReport on
 * the UI thread, which dispatches by task kind and then emits update_status. Download events
 * update or add rows in m_tasks, newest first, or are ignored. A batch event adds a task row with
 * one child per device, and per-device results fill in those children. The buttons and cell
 * buttons stop, clear, reopen or re-download tasks through the service manager, and RemoveRow
 * keeps the model's checks in step with m_tasks.
 */
#include "download/task_window.h"
#include "ui_task_window.h"

#include "download/download_info_model.h"
#include "download/download_task_rules.h"
#include "download/task_file_opener.h"
#include "download/task_tree_model.h"

#include "common/column_fit.h"
#include "common/narrow_columns.h"
#include "common/pop_info.h"
#include "common/pop_msg.h"
#include "common/txt_err_code.h"

#include "common_util.h"
#include "event_records.h"
#include "service_manager.h"

#include <QButtonGroup>
#include <QHeaderView>

#include <algorithm>
#include <memory>

namespace {

// Page numbers accepted by showTab and passed with each notice to PopMsg.
const int kDownloadPage = 1;
const int kConfigPage = 2;
const int kDeviceUnfinished = 1; // result of a device row not finished yet

void ShowTaskNotice(const QString& text, int page)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(3, text, "", page, ""));
}

// Ranges are tested in this order, and any code not listed, 0 included, falls back to Encoder.
QString DeviceTypeText(int type)
{
    if (type == 1)
        return TaskWindow::tr("NVR");
    if (type >= 128 && type <= 130)
        return TaskWindow::tr("Decoder");
    if (type == 2 || (type >= 36865 && type <= 36871))
        return TaskWindow::tr("IPC");
    return TaskWindow::tr("Encoder");
}

} // namespace

TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::TaskWindow)
    , m_pages(new QButtonGroup(this))
    , m_downloadModel(nullptr)
    , m_treeModel(nullptr)
{
    ui->setupUi(this);
    SetUpForm();
    connect(ui->btn_Config, &QPushButton::clicked, this, &TaskWindow::OnShowConfigTab);
    connect(ui->btn_Download, &QPushButton::clicked, this, &TaskWindow::OnShowDownloadTab);
    connect(ui->btn_Check, &QPushButton::clicked, this, &TaskWindow::OnSelectAll);
    // m_downloadModel exists only once SetUpForm has run, so this connect must come after it.
    connect(this, &TaskWindow::check_event, m_downloadModel, &DownloadInfoModel::CheckAll);
    connect(ui->tableView_RecDownload, &TableViewEx::mouse_over_reset, this,
            &TaskWindow::OnMouseLeaveView);
    connect(ui->tableView_RecDownload, &RecDownloadTableView::btn_operator, this,
            &TaskWindow::OnBtnOpeartor);
    connect(ui->tableView_RecDownload, &RecDownloadTableView::btn_openfolder_del, this,
            &TaskWindow::OnBtnOpenFolderAndDel);
    // From here until the destructor detaches, events reach Update whether the window is shown or
    // hidden.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_TASK);
}

TaskWindow::~TaskWindow()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_TASK);
    // m_downloadModel is deleted here by hand, while m_treeModel and m_pages are children of the
    // window and go with it.
    delete m_downloadModel;
    delete ui;
}

void TaskWindow::SetUpForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TaskWindow"));
    SetResizable(false);
    // In the button group the two tabs are exclusive, so showTab only has to check one of them.
    for (QPushButton* button : {ui->btn_Config, ui->btn_Download}) {
        button->setObjectName(QStringLiteral("CustomTabBtn2"));
        button->setCheckable(true);
        m_pages->addButton(button);
    }
    ui->pushButtonStopAll->setObjectName(QStringLiteral("IconToolBtn"));
    ui->pushButtonStopAll->setIcon(QIcon(QStringLiteral(":/pic/minibtn/stop_normal.png")));
    ui->pushButton_CleanFinishedTask->setObjectName(QStringLiteral("IconToolBtn_Del"));
    ui->pushButtonClose->setObjectName(QStringLiteral("btnOk"));
    for (QPushButton* heading : {ui->btn_Check, ui->btn_ProjectName, ui->btn_StartEndTime,
                                 ui->btn_DownStatus, ui->btn_Operator})
        heading->setObjectName(QStringLiteral("HeaderBtn"));

    // The model reads m_tasks through a pointer, so each change to the list is followed by Refresh
    // or dataChanged.
    m_downloadModel = new DownloadInfoModel(ui->tableView_RecDownload, &m_tasks);
    ui->tableView_RecDownload->setModel(m_downloadModel);
    // The cell button handlers test the same column indexes: 4 and 5 for the task operations, 6
    // for the folder and 7 for delete.
    const int widths[] = {20, 350, 200, 150, 60, 50, 50, 40};
    for (int column = 0; column < 8; ++column)
        SetColumnWidth(ui->tableView_RecDownload, column, widths[column]);
    ui->tableView_RecDownload->verticalHeader()->setDefaultSectionSize(46);
    // The heading buttons sit over fixed widths: only the tool tips of cut cells.
    ColumnFit::Install(ui->tableView_RecDownload, {});
    ui->tableView_RecDownload->horizontalHeader()->hide();
    ui->tableView_RecDownload->setAlternatingRowColors(false);
    ui->tableView_RecDownload->setSelectionMode(QAbstractItemView::NoSelection);

    m_treeModel = new TaskTreeModel(ui->treeView_device, this);
    ui->treeView_device->setModel(m_treeModel);
    showTab(kDownloadPage);
}

void TaskWindow::showTab(int page)
{
    if (page != kDownloadPage && page != kConfigPage)
        return;
    const bool download = page == kDownloadPage;
    ui->tab_download->setVisible(download);
    ui->tab_devmaintenance->setVisible(!download);
    (download ? ui->btn_Download : ui->btn_Config)->setChecked(true);
}

void TaskWindow::OnShowConfigTab()
{
    showTab(kConfigPage);
}

void TaskWindow::OnShowDownloadTab()
{
    showTab(kDownloadPage);
}

void TaskWindow::OnSelectAll()
{
    emit check_event();
}

bool TaskWindow::hasUnfinishedDownload() const
{
    return std::any_of(m_tasks.cbegin(), m_tasks.cend(), [](const DownloadTaskItem& item) {
        return DownloadTaskRules::IsUnfinished(item.task.state);
    });
}

void TaskWindow::stopAllDownloads()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const DownloadTaskItem& item : qAsConst(m_tasks)) {
        if (DownloadTaskRules::IsUnfinished(item.task.state))
            svc->BatchTaskStop(static_cast<unsigned int>(item.task.taskId));
    }
}

void TaskWindow::Update(CEventBean* event)
{
    // Events that are not batch task events of one of the three handled kinds are dropped on the
    // library thread.
    if (!event || event->eventType != EVT_BATCH_TASK)
        return;
    if (event->lParam2 != TASK_KIND_DOWNLOAD && event->lParam2 != TASK_KIND_RECPLAN_BATCH
        && event->lParam2 != TASK_KIND_SUB_RECPLAN)
        return;
    // The payload is valid only during the callback: the copy carries all of it. Shared, so
    // that a copy still queued when the window goes is freed with the queued call.
    auto copy = std::make_shared<CEventBean>(*event);
    // With this as the context, the call runs on the window's thread, and it is discarded if the
    // window is destroyed first.
    QMetaObject::invokeMethod(this, [this, copy] { onEventReport(copy.get()); },
                              Qt::QueuedConnection);
}

void TaskWindow::onEventReport(CEventBean* event)
{
    switch (event->lParam2) {
    case TASK_KIND_DOWNLOAD: OnDownloadTask(event->downloadTask); break;
    // For a schedule batch, lParam1 carries the batch id.
    case TASK_KIND_RECPLAN_BATCH: OnRecplanBatch(int(event->lParam1), event->deviceIds); break;
    case TASK_KIND_SUB_RECPLAN: OnSubRecplan(event->subRecplan); break;
    default: break;
    }
    // Emitted after every event, including those the handler ignored.
    emit update_status();
}

void TaskWindow::OnDownloadTask(const CDownloadTaskBean& task)
{
    auto row = std::find_if(m_tasks.begin(), m_tasks.end(), [&task](const DownloadTaskItem& t) {
        return t.task.taskId == task.taskId;
    });
    // An event for a known task id updates that row in place and never adds another.
    if (row != m_tasks.end()) {
        row->task = task;
        const int r = int(row - m_tasks.begin());
        // Only columns 3 to 5 are repainted for the new task data.
        emit m_downloadModel->dataChanged(m_downloadModel->index(r, 3),
                                          m_downloadModel->index(r, 5));
        if (task.state == TASK_STATE_STOPPED) {
            // The notice uses the channel name stored in the row when the task was added.
            ShowTaskNotice(tr("Recording download(%1) stopped.").arg(row->chnName), kDownloadPage);
            // A failure ends stopped as well; its code says why.
            if (task.result != 0)
                PopInfo::GetInstance()->ShowMsg(
                    PopMsg(0, TxtErrCode::GetInstance()->GetErrText(task.result), "", -1, ""));
        } else if (task.state == TASK_STATE_FINISHED) {
            ShowTaskNotice(tr("Recording download(%1) completed.").arg(row->chnName),
                           kDownloadPage);
        }
        return;
    }
    // Any other state of an unknown task is a late event of a row already gone.
    if (task.state != TASK_STATE_WAITING)
        return;
    // The channel name is fetched once, here. Later events replace only item.task, so the name
    // stays.
    DownloadTaskItem item;
    item.task = task;
    CChannelBean channel;
    CServiceManager::GetInstance()->GetChnInfo(task.channelId, channel);
    item.chnName = QString::fromUtf8(channel.name.c_str());
    // Prepending keeps the newest task first. Every older row moves down by one, so the whole
    // model is refreshed.
    m_tasks.prepend(item);
    m_downloadModel->Refresh();
    ShowTaskNotice(tr("A recording download task is created(%1).").arg(item.chnName),
                   kDownloadPage);
}

void TaskWindow::OnRecplanBatch(int batchId, const std::list<long long>& deviceIds)
{
    ShowTaskNotice(tr("Started to configure recording schedules."), kConfigPage);
    QList<TaskTreeItem> items;
    for (long long id : deviceIds) {
        CDeviceBean device;
        CServiceManager::GetInstance()->DevGetElement(id, device);
        TaskTreeItem item;
        item.taskType = 2;
        item.taskId = batchId;
        item.devType = DeviceTypeText(device.deviceType);
        item.address = QString::fromUtf8(device.address.c_str());
        item.name = item.devType + item.address;
        item.statusText = tr("Waiting");
        // A device stays at kDeviceUnfinished until OnSubRecplan reports its result.
        item.result = kDeviceUnfinished;
        item.devId = id;
        items.append(item);
    }
    // AddTask puts the task at row 0 without telling the view, so the reset below is what shows
    // it.
    TaskTreeItem* added = m_treeModel->AddTask(batchId, items, 2);
    // The expanded flags are collected before the reset, which collapses the view. The new task is
    // always added to the list, so it opens expanded.
    QList<TaskTreeItem*> expanded;
    for (TaskTreeItem* top : qAsConst(m_treeModel->root()->children)) {
        if (top->expanded)
            expanded.append(top);
    }
    expanded.append(added);
    m_treeModel->Reset();
    m_treeModel->HideEmptyTasks();
    // Looked up after the reset: indexes made before it are gone.
    for (TaskTreeItem* top : qAsConst(expanded)) {
        // row() gives each task's current position, after the new task pushed the older ones down.
        const QModelIndex at = m_treeModel->index(top->row(), 0);
        ui->treeView_device->expand(at);
    }
    ui->treeView_device->viewport()->update();
}

void TaskWindow::OnSubRecplan(const CNewSubRecplanBean& result)
{
    // A result of 0 is success, and anything else shows the error text for that code.
    const QString text = result.result == 0 ? tr("Succeeded.")
                                            : TxtErrCode::GetInstance()->GetErrText(result.result);
    // Every task with the matching id is searched, but within each task only the first device with
    // the id is updated.
    for (TaskTreeItem* top : qAsConst(m_treeModel->root()->children)) {
        if (top->taskId != result.taskId)
            continue;
        for (TaskTreeItem* device : qAsConst(top->children)) {
            if (device->devId == result.devId) {
                device->statusText = text;
                // Results 0 and 2 mark success and failure, and progress goes to 100 either way.
                device->result = result.result == 0 ? 0 : 2;
                device->progress = 100;
                break;
            }
        }
    }
    // Only the view is reset here, because no rows were added. Its expansion still has to be
    // restored afterwards.
    QList<QPair<TaskTreeItem*, bool>> remembered;
    for (TaskTreeItem* top : qAsConst(m_treeModel->root()->children))
        remembered.append({top, top->expanded});
    ui->treeView_device->reset();
    for (const auto& entry : qAsConst(remembered)) {
        // Both the item's flag, which the delegate draws from, and the view's state are put back.
        entry.first->setExpanded(entry.second);
        ui->treeView_device->setExpanded(m_treeModel->index(entry.first->row(), 0), entry.second);
    }
}

void TaskWindow::on_pushButtonStopAll_clicked()
{
    // The button acts only on checked rows. With none checked, it warns and stops nothing.
    if (m_downloadModel->CheckedIds().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Please select at least one record."), "", -1, ""));
        return;
    }
    // Checked rows that have already ended are skipped, and all checks are cleared afterwards in
    // either case.
    for (const DownloadTaskItem& item : qAsConst(m_tasks)) {
        if (DownloadTaskRules::IsUnfinished(item.task.state)
            && m_downloadModel->IsChecked(item.task.taskId))
            CServiceManager::GetInstance()->BatchTaskStop(unsigned(item.task.taskId));
    }
    m_downloadModel->ClearChecks();
}

void TaskWindow::on_pushButton_CleanFinishedTask_clicked()
{
    // Walking backward means removing a row never moves a row that is still to be visited.
    for (int row = m_tasks.size() - 1; row >= 0; --row) {
        const DownloadTaskItem& item = m_tasks.at(row);
        if (DownloadTaskRules::IsUnfinished(item.task.state))
            continue;
        // The library's record is cleared before the row leaves the table.
        CServiceManager::GetInstance()->AvRecordDownloadTaskClear(unsigned(item.task.taskId));
        RemoveRow(row);
    }
}

void TaskWindow::on_pushButtonClose_clicked()
{
    hide();
}

void TaskWindow::on_tableView_RecDownload_entered(const QModelIndex& index)
{
    m_downloadModel->SetHoverRow(index.row());
}

void TaskWindow::OnMouseLeaveView()
{
    // -1 means no row is hovered.
    m_downloadModel->SetHoverRow(-1);
}

void TaskWindow::RemoveRow(int row)
{
    // The check is dropped by task id before the row goes, so it cannot outlive its row.
    m_downloadModel->DropCheck(m_tasks.at(row).task.taskId);
    m_tasks.removeAt(row);
    m_downloadModel->Refresh();
}

QString TaskWindow::FilePath(const DownloadTaskItem& item) const
{
    return QString::fromUtf8(
        CCommonUtil::ConvertFolderPath(item.task.folder + item.task.fileName).c_str());
}

void TaskWindow::OpenPath(const QString& path)
{
    // A false return from TaskFileOpener becomes a notice to the user.
    if (!TaskFileOpener::Open(path))
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Failed to open."), "", -1, ""));
}

void TaskWindow::OnBtnOpeartor(int row, int column)
{
    // Rows outside m_tasks do nothing.
    if (row < 0 || row >= m_tasks.size())
        return;
    const DownloadTaskItem item = m_tasks.at(row);
    const int state = item.task.state;
    // Column 4 opens only a stopped task's file. Column 5 opens a finished file, re-downloads a
    // stopped task or stops an unfinished one. Other columns and states do nothing.
    if (column == 4) {
        if (state == TASK_STATE_STOPPED)
            OpenPath(FilePath(item));
    } else if (column == 5) {
        if (state == TASK_STATE_FINISHED)
            OpenPath(FilePath(item));
        else if (state == TASK_STATE_STOPPED)
            ReDownload(item);
        else if (DownloadTaskRules::IsUnfinished(state))
            CServiceManager::GetInstance()->BatchTaskStop(unsigned(item.task.taskId));
    }
}

void TaskWindow::ReDownload(const DownloadTaskItem& item)
{
    // The copy goes back to the library as a fresh waiting task with progress 0 and no result. The
    // row itself changes only when later events arrive.
    CDownloadTaskBean again = item.task;
    CCommonUtil::GetRecordFileChnName(again.fileName);
    again.progress = 0;
    again.state = TASK_STATE_WAITING;
    again.result = 0;
    CServiceManager::GetInstance()->AvRecordReDownload(again);
}

void TaskWindow::OpenFolder(const DownloadTaskItem& item)
{
    const QString file = FilePath(item);
    const int state = item.task.state;
    auto exists = [](const QString& path) {
        return CCommonUtil::FindFileExists(path.toUtf8().toStdString()) == 1;
    };
    // A finished or stopped task's file is selected only if it exists. For a running task the full
    // name is tried first, then the name without its suffix. Otherwise the task's folder is
    // opened.
    QString selected;
    if ((state == TASK_STATE_FINISHED || state == TASK_STATE_STOPPED) && exists(file)) {
        selected = file;
    } else if (state == TASK_STATE_RUNNING) {
        // A running download's file lacks its suffix until it is done.
        const QString partial = DownloadTaskRules::PathWithoutSuffix(file);
        if (exists(file))
            selected = file;
        else if (exists(partial))
            selected = partial;
    }
    if (!selected.isEmpty()) {
        if (!TaskFileOpener::Select(selected))
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Failed to open."), "", -1, ""));
        return;
    }
    // Fallback: the folder itself is opened, with the same failure notice as the other opens.
    OpenPath(QString::fromUtf8(item.task.folder.c_str()));
}

void TaskWindow::OnBtnOpenFolderAndDel(int row, int column)
{
    if (row < 0 || row >= m_tasks.size())
        return;
    const DownloadTaskItem item = m_tasks.at(row);
    // Column 6 opens the folder. Column 7 stops the task if it is unfinished, clears it in the
    // library and drops the row.
    if (column == 6) {
        OpenFolder(item);
    } else if (column == 7) {
        CServiceManager* svc = CServiceManager::GetInstance();
        if (DownloadTaskRules::IsUnfinished(item.task.state))
            svc->BatchTaskStop(unsigned(item.task.taskId));
        svc->AvRecordDownloadTaskClear(unsigned(item.task.taskId));
        RemoveRow(row);
    }
}
