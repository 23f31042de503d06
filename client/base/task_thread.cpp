/*
 * Runs DoTask on the worker thread and stores its result for result() to read after finished.
 */
#include "base/task_thread.h"

void TaskThread::run()
{
    m_result = DoTask();
}
