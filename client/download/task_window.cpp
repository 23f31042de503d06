#include "download/task_window.h"
#include "ui_task_window.h"

#include "event_records.h"
#include "service_manager.h"

#include <QButtonGroup>

#include <algorithm>

namespace {

const int kDownloadPage = 1;
const int kConfigPage = 2;

bool IsUnfinished(const CDownloadTaskBean& task)
{
    return task.state == TASK_STATE_RUNNING || task.state == TASK_STATE_WAITING;
}

} // namespace

TaskWindow::TaskWindow(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::TaskWindow)
    , m_pages(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetResizable(false);
    for (QPushButton* button : {ui->btn_Config, ui->btn_Download}) {
        button->setObjectName(QStringLiteral("CustomTabBtn2"));
        button->setCheckable(true);
        m_pages->addButton(button);
    }
    connect(ui->btn_Download, &QPushButton::clicked, this, [this] { showTab(kDownloadPage); });
    connect(ui->btn_Config, &QPushButton::clicked, this, [this] { showTab(kConfigPage); });
    showTab(kDownloadPage);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVT_GROUP_TASK);
}

TaskWindow::~TaskWindow()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVT_GROUP_TASK);
    delete ui;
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

bool TaskWindow::hasUnfinishedDownload() const
{
    return std::any_of(m_tasks.cbegin(), m_tasks.cend(), IsUnfinished);
}

void TaskWindow::stopAllDownloads()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    for (const CDownloadTaskBean& task : qAsConst(m_tasks)) {
        if (IsUnfinished(task))
            svc->BatchTaskStop(static_cast<unsigned int>(task.taskId));
    }
}

void TaskWindow::Update(CEventBean* event)
{
    if (!event || event->eventType != EVT_BATCH_TASK || event->lParam2 != TASK_KIND_DOWNLOAD)
        return;
    const CDownloadTaskBean task = event->downloadTask;
    QMetaObject::invokeMethod(this, [this, task] { OnDownloadTask(task); }, Qt::QueuedConnection);
}

void TaskWindow::OnDownloadTask(const CDownloadTaskBean& task)
{
    auto row = std::find_if(m_tasks.begin(), m_tasks.end(), [&task](const CDownloadTaskBean& t) {
        return t.taskId == task.taskId;
    });
    if (row != m_tasks.end())
        *row = task;
    else if (task.state == TASK_STATE_WAITING)
        m_tasks.prepend(task);
    // Any other state of an unknown task is a late event of a row already gone.
    emit update_status();
}
