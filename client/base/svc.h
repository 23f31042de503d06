#pragma once

#include "service_manager.h"

// The service library's one instance, for files that call it often.
inline CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}
