#include "core/op_log.h"

#include "common_util.h"
#include "core/svc_core.h"

namespace omnilo::svc {

OpLogEntry OpLogStart(SvcCore& core, int textId, int type, int module)
{
    OpLogEntry e;
    e.time = CCommonUtil::GetCurTime();
    e.textId = textId;
    e.type = type;
    e.module = module;
    const SessionState s = core.session();
    if (s.status == 1)
        e.user = s.user.userName;
    return e;
}

int OpLogDone(SvcCore& core, OpLogEntry entry, int result)
{
    // Each entry names the user who did the operation; one run while nobody was logged in
    // is no user's, and naming the next user would blame him for it: it is not written.
    if (entry.user.empty())
        return result;
    entry.result = result;
    core.opLog().post(std::move(entry));
    return result;
}

} // namespace omnilo::svc
