#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class TaskThread;
class WaitWidget;

// A widget that runs one blocking task at a time on a worker thread behind a waiting
// overlay, and hands the result back on the UI thread. With block-all set, a task covers
// every shown top-level WaitTaskWidget window instead of this widget alone.
class WaitTaskWidget : public QWidget
{
    Q_OBJECT
public:
    WaitTaskWidget(QWidget* parent, bool blockAll, bool smallAnimation);
    ~WaitTaskWidget() override;

    // Takes ownership of the task in every case; a task given while one runs is deleted unrun.
    void StartTask(TaskThread* task);
    void ShowWaiting(bool show);
    bool IsBusy() const { return m_task != nullptr; }

    // Called on the UI thread when the task has finished; the base deletes the task afterwards.
    virtual void OnTaskFinished(int result, TaskThread* task);

public slots:
    void OnTaskFinished();

private:
    WaitWidget* EnsureOverlay(bool small);

    TaskThread* m_task = nullptr;     // owned
    WaitWidget* m_overlay = nullptr;  // child
    bool m_blockAll;
    bool m_smallAnimation;
    QList<QPointer<QWidget>> m_blocked; // windows covered for the running task
};
