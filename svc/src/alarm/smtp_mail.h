#pragma once

#include "config_records.h"

namespace omnilo::svc {

// Sends one letter over SMTP with the account; 0, or 2040 (no server, cannot connect, time
// out), 2041 (login refused) or 2042 (sender or recipients refused). The one sending path,
// for alarm mails and test mails alike.
int SendSmtpMail(const CEmailParam& account, const CEmailLetter& letter);

} // namespace omnilo::svc
