#pragma once

#include "service_manager.h"
#include "core/svc_core.h"

namespace SvcTest {

// The library behind the facade, whose state the controls change directly.
inline omnilo::svc::SvcCore& core()
{
    return CServiceManager::GetInstance()->core();
}

// What ResetStore does to everything but the store.
void ResetRuntime();

} // namespace SvcTest
