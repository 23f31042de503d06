#pragma once

#include "base/dialog_ex.h"

#include "batch_records.h"
#include "observer.h"

#include <QList>

struct CEventBean;
class QButtonGroup;

namespace Ui {
class TaskWindow;
}

// The "Task Management" window: follows the library's download tasks (event group 15)
// from construction to destruction, shown or hidden, and shows the recording download
// and the batch configuration pages.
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

    // Library thread: copies the task and hands it to the UI thread.
    void Update(CEventBean* event) override;

    const QList<CDownloadTaskBean>& Tasks() const { return m_tasks; }

signals:
    // After a task event has been handled, on the UI thread.
    void update_status();

private:
    void OnDownloadTask(const CDownloadTaskBean& task);

    Ui::TaskWindow* ui;           // owned
    QButtonGroup* m_pages;        // child
    QList<CDownloadTaskBean> m_tasks; // newest first
};
