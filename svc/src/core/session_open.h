#pragma once

#include "core/svc_core.h"

#include <string>

namespace omnilo::svc {

// Opens the VMS session of a user of the demo server on top of `next` (which carries the
// cloud account, if any). The password is checked unless the session is vouched for: a
// cloud account vouches for the users of its devices.
int OpenSession(SvcCore& core, const char* server, int port, const char* user,
                const char* password, SessionState next, bool vouched);

// Checks a cloud account's password against its stored hash: 0, 5012 for an unknown
// account, 5013 for a wrong password.
int CloudAccountCheck(Store& store, const std::string& account, const std::string& password);

} // namespace omnilo::svc
