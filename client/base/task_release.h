#pragma once

class QObject;
class TaskThread;

// Lets go of a task whose owner is being destroyed: a finished task is deleted at once,
// a running one deletes itself when it finishes. A running thread is never destroyed.
void ReleaseTask(TaskThread* task);

// The start rules both waiting bases share: no task is logged, a task given while another
// runs is deleted unrun. True when the task may start.
bool AcceptTask(const TaskThread* running, TaskThread* task);

// After the owner's finish override: the task is disconnected from the owner and deleted.
void DisposeFinishedTask(TaskThread*& task, QObject* owner);
