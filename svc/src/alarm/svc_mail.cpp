// Letters sent with the stored mail account.
#include "service_manager.h"

#include "core/config_record.h"
#include "core/op_args.h"
#include "alarm/smtp_mail.h"
#include "core/svc_core.h"

using namespace omnilo::svc;

// Reads the CFG_EMAIL record as the account and sends one letter with it. A read failure returns
// its code and nothing is sent. No right is checked here.
int CServiceManager::SendMail(const CEmailLetter& letter)
{
    SVC_ENTER("SendMail", letter.subject);
    CEmailParam account;
    if (const int rc = ReadConfigRecord(m_core->store(), CFG_EMAIL, account))
        return rc;
    return SendSmtpMail(account, letter);
}

int CServiceManager::SendMails(const std::list<CEmailLetter>& letters, int& sent)
{
    SVC_ENTER("SendMails", letters.size());
    // Set first, so sent is 0 on every early return. An empty list returns 0 without reading the
    // account.
    sent = 0;
    if (letters.empty())
        return 0;
    CEmailParam account;
    if (const int rc = ReadConfigRecord(m_core->store(), CFG_EMAIL, account))
        return rc;
    return SendSmtpMails(account, letters, sent);
}

// Sends with the caller's account instead of the stored one, and unlike the other overloads checks
// a right first.
int CServiceManager::SendMail(CEmailParam& account, CEmailLetter& letter) const
{
    // The password stays out of the call log.
    SVC_ENTER("SendMail", account.smtpServer, account.receiver1, letter.subject);
    // The client configuration's test mail.
    if (const int rc = m_core->requireRightWhenLoggedIn(kClientConfigurationRight))
        return rc;
    return SendSmtpMail(account, letter);
}
