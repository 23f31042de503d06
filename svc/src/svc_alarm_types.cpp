// The alarm sub types and their names.
#include "service_manager.h"

#include "op_args.h"
#include "svc_core.h"

int CServiceManager::AlarmInitSubType()
{
    SVC_ENTER("AlarmInitSubType");
    // The simulated site keeps no sub-type names of its own yet: nothing to rebuild.
    return 0;
}
