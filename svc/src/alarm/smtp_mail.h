#pragma once

#include "config_records.h"

#include <list>

namespace omnilo::svc {

// Sends one letter over SMTP with the account; 0, or 2040 (no server, cannot connect, time
// out), 2041 (login refused) or 2042 (sender or recipients refused). The one sending path,
// for alarm mails and test mails alike.
int SendSmtpMail(const CEmailParam& account, const CEmailLetter& letter);
// Sends the letters in order over one connection; stops at the first failure, whose code it
// returns. sent counts the letters the server took.
int SendSmtpMails(const CEmailParam& account, const std::list<CEmailLetter>& letters, int& sent);

} // namespace omnilo::svc
