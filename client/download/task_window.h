#pragma once

#include "base/dialog_ex.h"
#include "download/download_task_item.h"

#include "observer.h"

#include <QList>
#include <QModelIndex>

struct CEventBean;
class DownloadInfoModel;
class QButtonGroup;
class TaskTreeModel;

namespace Ui {
class TaskWindow;
}

// The "Task Management" window: follows the library's download tasks and recording schedule
// batches (event group 15) from construction to destruction, shown or hidden, and steers
// the downloads.
class TaskWindow : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent);
    ~TaskWindow() override;

    // 1 the recording download page, 2 the batch configuration page; other values nothing.
    void showTab(int page);
    // A download task is downloading or waiting.
    bool hasUnfinishedDownload() const;
    // Asks the library to stop every download task that is downloading or waiting.
    void stopAllDownloads();

    // Library thread: copies the event and hands it to the UI thread.
    void Update(CEventBean* event) override;

    const QList<DownloadTaskItem>& Tasks() const { return m_tasks; }
    DownloadInfoModel* downloadModel() const { return m_downloadModel; }
    TaskTreeModel* treeModel() const { return m_treeModel; }

signals:
    void check_event();
    // After a task event has been handled, on the UI thread.
    void update_status();

public slots:
    // One event's copy, on the UI thread.
    void onEventReport(CEventBean* event);
    void OnShowConfigTab();
    void OnShowDownloadTab();
    void OnSelectAll();
    void on_pushButtonStopAll_clicked();
    void on_pushButton_CleanFinishedTask_clicked();
    void on_pushButtonClose_clicked();
    void on_tableView_RecDownload_entered(const QModelIndex& index);
    void OnMouseLeaveView();
    void OnBtnOpeartor(int row, int column);
    void OnBtnOpenFolderAndDel(int row, int column);

private:
    void SetUpForm();
    void OnDownloadTask(const CDownloadTaskBean& task);
    void OnRecplanBatch(int batchId, const std::list<long long>& deviceIds);
    void OnSubRecplan(const CNewSubRecplanBean& result);
    void OpenPath(const QString& path);
    void OpenFolder(const DownloadTaskItem& item);
    void ReDownload(const DownloadTaskItem& item);
    void RemoveRow(int row);
    QString FilePath(const DownloadTaskItem& item) const;

    Ui::TaskWindow* ui;                  // owned
    QButtonGroup* m_pages;               // child
    QList<DownloadTaskItem> m_tasks;     // newest first
    DownloadInfoModel* m_downloadModel;  // owned
    TaskTreeModel* m_treeModel;          // child
};
