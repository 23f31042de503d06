#pragma once

class TaskThread;

// Lets go of a task whose owner is being destroyed: a finished task is deleted at once,
// a running one deletes itself when it finishes. A running thread is never destroyed.
void ReleaseTask(TaskThread* task);
