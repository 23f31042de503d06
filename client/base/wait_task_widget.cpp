/*
 * Runs one TaskThread at a time for a widget or page, covering either the widget itself or every
 * shown top-level WaitTaskWidget while the task runs. StartTask puts the overlays up. The finished
 * signal takes them down, hands the result to the virtual OnTaskFinished and deletes the task. The
 * widget's own overlay is made on first use.
 */
#include "base/wait_task_widget.h"

#include "base/task_release.h"
#include "base/task_thread.h"
#include "base/wait_widget.h"

#include <QApplication>

WaitTaskWidget::WaitTaskWidget(QWidget* parent, bool blockAll, bool smallAnimation)
    : QWidget(parent)
    , m_blockAll(blockAll)
    , m_smallAnimation(smallAnimation)
{}

WaitTaskWidget::~WaitTaskWidget()
{
    if (m_task) {
        m_task->disconnect(this);
        // Blocks for up to 20 seconds for the task before letting it go.
        m_task->wait(20000);
        ReleaseTask(m_task); // still running after the wait: it deletes itself when done
        m_task = nullptr;
    }
    delete m_overlay;
}

WaitWidget* WaitTaskWidget::EnsureOverlay(bool small)
{
    if (!m_overlay) {
        m_overlay = new WaitWidget(small);
        m_overlay->SetOwner(this);
    }
    return m_overlay;
}

void WaitTaskWidget::ShowWaiting(bool show)
{
    if (show)
        EnsureOverlay(false)->CoverOwner();
    else if (m_overlay)
        m_overlay->hide();
}

void WaitTaskWidget::StartTask(TaskThread* task)
{
    if (!AcceptTask(m_task, task))
        return;
    if (m_blockAll) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            auto* waiting = qobject_cast<WaitTaskWidget*>(w);
            // Only visible top-level WaitTaskWidgets get the overlay, this one included when it is
            // itself a shown window.
            if (!waiting || !w->isWindow() || w->isHidden())
                continue;
            m_blocked.append(w);
            waiting->ShowWaiting(true);
        }
    } else {
        EnsureOverlay(m_smallAnimation)->CoverOwner();
    }
    m_task = task;
    connect(task, &QThread::finished, this, qOverload<>(&WaitTaskWidget::OnTaskFinished));
    task->start(QThread::InheritPriority);
}

void WaitTaskWidget::OnTaskFinished()
{
    if (m_blockAll) {
        // Entries for windows destroyed meanwhile are null and fail the cast, so they are skipped.
        for (const QPointer<QWidget>& w : qAsConst(m_blocked)) {
            if (auto* waiting = qobject_cast<WaitTaskWidget*>(w.data()))
                waiting->ShowWaiting(false);
        }
        m_blocked.clear();
    } else if (m_overlay) {
        m_overlay->hide();
    }
    if (!m_task)
        return;
    OnTaskFinished(m_task->result(), m_task);
    DisposeFinishedTask(m_task, this);
}

void WaitTaskWidget::OnTaskFinished(int, TaskThread*) {}
