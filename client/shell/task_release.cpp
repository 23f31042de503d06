#include "shell/task_release.h"

#include "shell/task_thread.h"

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
