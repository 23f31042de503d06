/*
 * Runs one TaskThread at a time for a plain dialog. StartTask covers the dialog with the overlay
 * and starts the thread. The finished signal hides the overlay, passes the result to the virtual
 * OnTaskFinished and deletes the task. While a task is set, reject does nothing.
 */
#include "base/wait_task_dialog.h"

#include "base/task_release.h"
#include "base/task_thread.h"
#include "base/wait_widget.h"

WaitTaskDialog::WaitTaskDialog(QWidget* parent)
    : QDialog(parent)
    , m_overlay(new WaitWidget(false))
{
    setObjectName(QStringLiteral("DialogBK"));
    m_overlay->SetOwner(this);
    m_overlay->hide();
}

WaitTaskDialog::~WaitTaskDialog()
{
    // No wait here: a running task deletes itself once it finishes.
    ReleaseTask(m_task);
    m_task = nullptr;
    delete m_overlay;
}

void WaitTaskDialog::showEvent(QShowEvent* event)
{
    // A plain widget's show: no centring over the parent.
    QWidget::showEvent(event);
}

void WaitTaskDialog::StartTask(TaskThread* task)
{
    if (!AcceptTask(m_task, task))
        return;
    m_overlay->CoverOwner();
    m_task = task;
    connect(task, &QThread::finished, this, qOverload<>(&WaitTaskDialog::OnTaskFinished));
    task->start(QThread::InheritPriority);
}

void WaitTaskDialog::OnTaskFinished()
{
    m_overlay->hide();
    // A finish that arrives after the task was let go only hides the overlay.
    if (!m_task)
        return;
    OnTaskFinished(m_task->result(), m_task);
    DisposeFinishedTask(m_task, this);
}

void WaitTaskDialog::OnTaskFinished(int, TaskThread*) {}

void WaitTaskDialog::reject()
{
    if (m_task)
        return;
    QDialog::reject();
}
