#include "base/task_release.h"

#include "base/sys_log.h"
#include "base/task_thread.h"

void ReleaseTask(TaskThread* task)
{
    if (!task)
        return;
    task->disconnect();
    QObject::connect(task, &QThread::finished, task, &QObject::deleteLater);
    // Checked after connecting, so a finish between the two is not missed; deleting the
    // object also drops a deleteLater already posted for it.
    if (task->isFinished())
        delete task;
}

bool AcceptTask(const TaskThread* running, TaskThread* task)
{
    if (!task) {
        OMNILO_LOG(4, QStringLiteral("pThread is null"));
        return false;
    }
    if (running) {
        delete task; // never started
        return false;
    }
    return true;
}

void DisposeFinishedTask(TaskThread*& task, QObject* owner)
{
    task->disconnect(owner);
    delete task;
    task = nullptr;
}
