#pragma once

#include "core/op_log_queue.h"

#include <string>

namespace omnilo::svc {

class SvcCore;

// The entry of an operation that starts now: the time, the session's user, its template,
// type and module. Taken before the operation runs, so that a logout still names its user.
OpLogEntry OpLogStart(SvcCore& core, int textId, int type, int module);
// Writes the entry with the operation's result through the queue, unless it names no user;
// returns the result.
int OpLogDone(SvcCore& core, OpLogEntry entry, int result);

} // namespace omnilo::svc
