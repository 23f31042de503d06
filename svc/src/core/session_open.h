#pragma once

#include "core/svc_core.h"

#include <string>

namespace omnilo::svc {

// Opens the VMS session of a user of the demo server on top of `next` (which carries the
// cloud account, if any). The password is checked unless the session is vouched for: a
// cloud account vouches for the users of its devices.
int OpenSession(SvcCore& core, const char* server, int port, const char* user,
                const char* password, SessionState next, bool vouched);

// The password of a cloud account; false when there is no such account.
bool CloudAccountPassword(Store& store, const std::string& account, std::string& password);

} // namespace omnilo::svc
