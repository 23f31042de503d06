/*
 * Turns the e-mail form's texts into what the mail service takes: the stored record, a test
 * account with one recipient, and the test letter, all as UTF-8 std::string. It also finds the
 * first missing input for a test mail, so the page only maps that result to a message.
 */
#include "config/sys_config_mail_form.h"

namespace {

std::string MailUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

} // namespace

SysConfigMailForm::Missing SysConfigMailForm::CheckTestInput() const
{
    // The user name and password are needed only with authentication on; with it off, both may be
    // empty and the check goes on to the recipients.
    if (server.isEmpty())
        return Missing::Server;
    if (auth && userName.isEmpty())
        return Missing::UserName;
    if (auth && password.isEmpty())
        return Missing::Password;
    if (TestRecipients().isEmpty())
        return Missing::Recipient;
    return Missing::Nothing;
}

QStringList SysConfigMailForm::TestRecipients() const
{
    QStringList recipients;
    for (const QString& receiver : receivers) {
        if (!receiver.isEmpty())
            recipients << receiver;
    }
    return recipients;
}

CEmailParam SysConfigMailForm::TestAccount(const QString& recipient) const
{
    CEmailParam account;
    account.smtpServer = MailUtf8(server);
    // toInt gives 0 for an empty or non-numeric port text.
    account.smtpPort = port.toInt();
    account.enableSsl = ssl ? 1 : 0;
    account.enableAuth = auth ? 1 : 0;
    // Passed also with authentication off: the library uses them only when it is on.
    account.userName = MailUtf8(userName);
    account.password = MailUtf8(password);
    account.sender = MailUtf8(sender);
    account.receiver1 = MailUtf8(recipient);
    return account;
}

CEmailParam SysConfigMailForm::Record(const CEmailParam& stored) const
{
    CEmailParam record = stored;
    record.smtpServer = MailUtf8(server);
    record.smtpPort = port.toInt();
    record.enableSsl = ssl ? 1 : 0;
    record.enableAuth = auth ? 1 : 0;
    record.userName = MailUtf8(userName);
    record.password = MailUtf8(password);
    record.sender = MailUtf8(sender);
    // All three receivers are written, empty ones as empty strings, so clearing a field also
    // clears it in the record.
    record.receiver1 = MailUtf8(receivers[0]);
    record.receiver2 = MailUtf8(receivers[1]);
    record.receiver3 = MailUtf8(receivers[2]);
    return record;
}

CEmailLetter SysConfigMailForm::TestLetter(const QString& content)
{
    CEmailLetter letter;
    letter.subject = "Test Mail"; // the same in every language
    letter.content = MailUtf8(content);
    return letter;
}
