/*
 * Logs out of the cloud account on a worker thread and returns the library's result code.
 */
#pragma once

#include "base/svc.h"
#include "base/task_thread.h"

class DevCloudLogoutThread : public TaskThread
{
public:
    int DoTask() override { return Svc()->MyCloudLogout(); }
};
