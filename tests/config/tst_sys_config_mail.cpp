// The e-mail page: the checks before a test mail, test mails to each recipient against a
// local SMTP server, the password as typed, and Default.
#include "common/txt_err_code.h"
#include "config/sys_config_dlg.h"
#include "config/sys_config_mail.h"
#include "config/sys_config_mail_form.h"
#include "service_manager.h"
#include "smtp_sink.h"
#include "svc_test_control.h"
#include "../tree/panel_probe.h"
#include "test_support.h"
#include "test_main.h"
#include "video/pane_prompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace config_tst_sys_config_mail {

namespace {

// Returns the instance from CServiceManager::GetInstance; the tests read and write the stored
// e-mail account through it to compare with what the page did.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The panel elides long texts to its width: the shown part must open the expected text.
bool Shows(const QString& shown, const QString& expected)
{
    // The copy lets every U+2026 ellipsis be stripped without touching the caller's text.
    QString head = shown;
    head.remove(QChar(0x2026));
    return head == expected || (head.size() > 30 && expected.startsWith(head));
}

// A loaded machine may take seconds for a local mail; a second message waits for the
// panel's next tick besides.
const int kMailWaitMs = 30000;

// Collects the argument string of every recorded SendMail call, in the order the calls were
// recorded. init clears the record, so an empty list means the current test sent nothing.
QStringList SendMailCalls()
{
    QStringList args;
    for (const SvcTest::Call& call : SvcTest::Calls()) {
        if (call.op == "SendMail")
            args << QString::fromStdString(call.args);
    }
    return args;
}

} // namespace

// Each slot starts from a fresh fixture site set up in init. The private helpers reach widgets by
// object name, so a renamed field makes findChild return null, and the helpers dereference it
// straight away.
class TstSysConfigMail : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void checksBeforeATestMail_data();
    void checksBeforeATestMail();
    void onlyTheSecondRecipient();
    void refusedRecipientThenTheNext();
    void testThenCancelStoresNothing();
    void passwordShownStoredAsTyped();
    void defaultEmptiesThePassword();
    void authFieldsFollowTheSwitch();

private:
    // Searches the whole child tree under root by object name. It returns null when no line edit
    // has that name.
    QLineEdit* Edit(QWidget* root, const char* name)
    {
        return root->findChild<QLineEdit*>(QLatin1String(name));
    }
    // Fills only what every sending test needs: the server, the sink's port and a fixed sender.
    // Recipients and credentials are left to each test.
    void Fill(QWidget* root, const QString& server, int port)
    {
        Edit(root, "SMTPSvr")->setText(server);
        Edit(root, "Port")->setText(QString::number(port));
        Edit(root, "Sender")->setText(QStringLiteral("vms@x.org"));
    }
    // Calls the send slot by name, as a click would. A failed QVERIFY returns only from this
    // helper, so the calling test goes on running, while QTest still records the failure.
    void Send(QObject* page) { QVERIFY(QMetaObject::invokeMethod(page, "on_btnSend_clicked")); }

    // Holds the panel messages shown during one test. It is rebuilt in init and dropped in
    // cleanup, so TakeTyped never sees another test's messages.
    std::unique_ptr<MessageProbe> m_messages;
};

void TstSysConfigMail::init()
{
    // A fresh fixture site keeps a test from seeing an e-mail account stored by an earlier test.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0); // the mail account is written with the configuration right
    // A new probe for each test, so the counts of messages checked below start at zero.
    m_messages = std::make_unique<MessageProbe>();
    // Any question the pane asks is answered with 1 and no dialog is shown. cleanup removes this
    // hook.
    PanePrompts::SetQuestion([](int, const QString&) { return 1; });
    // Drops the calls made while logging in, so SendMailCalls and CountCalls see only the test's
    // own calls.
    SvcTest::ClearCalls();
}

void TstSysConfigMail::cleanup()
{
    // An empty function removes the automatic answer installed in init.
    PanePrompts::SetQuestion({});
    m_messages.reset();
}

// Each row fills the fields that come before one missing field. The first row leaves everything
// empty and still expects only the server message, which shows the checks run in the order server,
// username, password, recipient and that only the first missing field is reported.
void TstSysConfigMail::checksBeforeATestMail_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("message");
    QTest::newRow("server first") << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "Please enter the SMTP server address.";
    QTest::newRow("username") << "smtp.x.org"
                              << ""
                              << ""
                              << "a@x.org"
                              << "Please enter the username.";
    QTest::newRow("password") << "smtp.x.org"
                              << "vms"
                              << ""
                              << "a@x.org"
                              << "Please enter the password.";
    QTest::newRow("recipient") << "smtp.x.org"
                               << "vms"
                               << "pw"
                               << ""
                               << "Please enter the recipient's address.";
}

void TstSysConfigMail::checksBeforeATestMail()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, recipient);
    QFETCH(QString, message);
    SysConfigMail page;
    // Authentication is switched on through the check box inside the UseAuth widget. Without it
    // the username and password rows could never be the missing field.
    page.findChild<QWidget*>(QStringLiteral("UseAuth"))->findChild<QCheckBox*>()->click();
    Edit(&page, "SMTPSvr")->setText(server);
    Edit(&page, "Username")->setText(user);
    Edit(&page, "Password")->setText(password);
    // Only the third recipient slot is filled. The rows that expect a later message show that a
    // recipient in that slot alone satisfies the check.
    Edit(&page, "Receiver3")->setText(recipient);
    // The check fails with exactly one message. In these tests the prefix "0: " marks failure
    // lines and "1: " marks success lines.
    QVERIFY(!page.CheckTestInput());
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: ") + message});
    // The send button runs the same check. It must show the same single message again and make no
    // SendMail call.
    Send(&page);
    QCOMPARE(m_messages->TakeTyped(), QStringList{QStringLiteral("0: ") + message});
    QVERIFY(SendMailCalls().isEmpty());

    // Without authentication the user name and password are not asked for.
    SysConfigMailForm form;
    form.server = QStringLiteral("smtp.x.org");
    form.receivers[1] = QStringLiteral("a@x.org");
    // With no username or password set, a server and one receiver, here the second slot, are
    // enough, and the check reports Missing::Nothing.
    QCOMPARE(form.CheckTestInput(), SysConfigMailForm::Missing::Nothing);
    form.receivers[2] = QStringLiteral("c@x.org");
    form.receivers[0] = QStringLiteral("z@x.org");
    // TestRecipients lists the filled slots from first to third, not in the order they were set:
    // z, then a, then c.
    QCOMPARE(
        form.TestRecipients(),
        QStringList(
            {QStringLiteral("z@x.org"), QStringLiteral("a@x.org"), QStringLiteral("c@x.org")}));
}

void TstSysConfigMail::onlyTheSecondRecipient()
{
    // The sink listens on a local port and records each letter it accepts. It must outlive the
    // sending, so it lives for the whole test.
    SmtpSink sink;
    SysConfigMail page;
    Fill(&page, QStringLiteral("127.0.0.1"), sink.port());
    Edit(&page, "Username")->setText(QStringLiteral("vms")); // passed though authentication is off
    Edit(&page, "Receiver2")->setText(QStringLiteral("b@x.org"));
    Send(&page);
    // Sending finishes after Send returns, so the test polls until exactly one message has arrived
    // or kMailWaitMs has passed.
    QTRY_COMPARE_WITH_TIMEOUT(m_messages->texts.size(), 1, kMailWaitMs);
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Successfully sent mail to [b@x.org].")});
    const auto letters = sink.letters();
    QCOMPARE(letters.size(), size_t(1));
    // The envelope holds b alone, in the angle-bracket form the sink records.
    QCOMPARE(letters[0].recipients, QStringList{QStringLiteral("<b@x.org>")});
    QCOMPARE(letters[0].subject, QByteArray("Test Mail"));
    QVERIFY(letters[0].body.contains("This is a test mail."));
    // The account's first receiver is the recipient; the others stay empty.
    QCOMPARE(SendMailCalls().size(), 1);
    QVERIFY(SendMailCalls().first().contains(QStringLiteral("b@x.org")));
    SysConfigMailForm form;
    form.userName = QStringLiteral("u");
    form.password = QStringLiteral("p");
    form.receivers[0] = QStringLiteral("a@x.org");
    const CEmailParam account = form.TestAccount(QStringLiteral("b@x.org"));
    QCOMPARE(account.receiver1, std::string("b@x.org"));
    QVERIFY(account.receiver2.empty() && account.receiver3.empty());
    QCOMPARE(account.userName, std::string("u"));
    QCOMPARE(account.password, std::string("p"));
    // Neither the page's test send nor TestAccount writes the stored configuration.
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
}

void TstSysConfigMail::refusedRecipientThenTheNext()
{
    SmtpSink sink;
    sink.refuseRecipient(QStringLiteral("c@x.org"));
    SysConfigMail page;
    Fill(&page, QStringLiteral("127.0.0.1"), sink.port());
    Edit(&page, "Receiver1")->setText(QStringLiteral("c@x.org"));
    Edit(&page, "Receiver3")->setText(QStringLiteral("b@x.org"));
    Send(&page);
    // The test waits for two messages, one for each filled slot: slot 1's failure and slot 3's
    // success.
    QTRY_COMPARE_WITH_TIMEOUT(m_messages->texts.size(), 2, kMailWaitMs);
    const QStringList typed = m_messages->TakeTyped();
    // The failure line carries the error text for code 2042 in brackets and may be elided, so
    // Shows compares only the visible head. If the check fails, the message actually shown is
    // printed.
    QVERIFY2(Shows(typed.value(0),
                   QStringLiteral("0: Failed to send mail to [c@x.org].(%1)")
                       .arg(TxtErrCode::GetInstance()->GetErrText(2042))),
             qPrintable(typed.value(0)));
    QCOMPARE(typed.value(1), QStringLiteral("1: Successfully sent mail to [b@x.org]."));
    const auto letters = sink.letters();
    // Only b's letter arrives; the refused recipient leaves no letter behind.
    QCOMPARE(letters.size(), size_t(1));
    QCOMPARE(letters[0].recipients, QStringList{QStringLiteral("<b@x.org>")});
}

void TstSysConfigMail::testThenCancelStoresNothing()
{
    SmtpSink sink;
    CEmailParam before;
    // The stored account is read first, so the end of the test can compare it whole.
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, before), 0);
    // This opens the configuration dialog with 8. The cast below confirms that the current stack
    // page is the mail page.
    SysConfigDlg dialog(8, nullptr);
    dialog.show();
    QWidget* page =
        dialog.findChild<QStackedWidget*>(QStringLiteral("oStackedWidget"))->currentWidget();
    // If another page is current, the test stops here instead of failing later on null edits.
    QVERIFY(qobject_cast<SysConfigMail*>(page));
    Fill(page, QStringLiteral("127.0.0.1"), sink.port());
    Edit(page, "Receiver1")->setText(QStringLiteral("a@x.org"));
    Send(page);
    // A completed test send comes first, so the cancel follows real use of the page.
    QTRY_COMPARE_WITH_TIMEOUT(m_messages->texts.size(), 1, kMailWaitMs);
    // Cancelling must hide the dialog and write nothing. That means no SetSysConfig call and a
    // stored account equal to the one read before.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "on_btnCancel_clicked"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
    CEmailParam after;
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, after), 0);
    QVERIFY(after == before);
}

void TstSysConfigMail::passwordShownStoredAsTyped()
{
    CEmailParam stored;
    stored.smtpServer = "smtp.x.org";
    stored.enableAuth = 1;
    stored.userName = "vms";
    // The stored password contains "+" and ".", so a page that altered such characters on the way
    // in or out would fail the comparisons.
    stored.password = "pa+ss.word";
    stored.receiver1 = "a@x.org";
    QCOMPARE(svc()->SetSysConfig(CFG_EMAIL, stored), 0);
    // Forgets the SetSysConfig call just made, so the counts below cover only what the page itself
    // does.
    SvcTest::ClearCalls();
    {
        // Scoped so the page is gone before the stored values are read back.
        SysConfigMail page;
        // text() returns the real characters whatever the echo mode, so this checks the password
        // loaded unchanged.
        QCOMPARE(Edit(&page, "Password")->text(), QStringLiteral("pa+ss.word"));
        QCOMPARE(page.SaveConfig(), 0);
        // Saving a page nobody has changed returns 0 without writing anything.
        QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
        Edit(&page, "Password")->setText(QStringLiteral("new+word"));
        // The emptied port is expected to be stored as 0, as checked after the block.
        Edit(&page, "Port")->clear();
        QCOMPARE(page.SaveConfig(), 0);
    }
    CEmailParam back;
    QCOMPARE(svc()->GetSysConfig(CFG_EMAIL, back), 0);
    // The new password keeps its plus sign, the port became 0, and the untouched receiver1
    // survived the save.
    QCOMPARE(back.password, std::string("new+word"));
    QCOMPARE(back.smtpPort, 0);
    QCOMPARE(back.receiver1, std::string("a@x.org"));
}

void TstSysConfigMail::defaultEmptiesThePassword()
{
    // The dialog is never shown. Its page is still reached as the stack's current widget.
    SysConfigDlg dialog(8, nullptr);
    QWidget* page =
        dialog.findChild<QStackedWidget*>(QStringLiteral("oStackedWidget"))->currentWidget();
    Edit(page, "SMTPSvr")->setText(QStringLiteral("smtp.x.org"));
    Edit(page, "Password")->setText(QStringLiteral("typed"));
    // Default is expected to reset through exactly one ResetSysConfig call and report success with
    // a "1: " line.
    QVERIFY(QMetaObject::invokeMethod(page, "on_btnDefault_clicked"));
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: System configurations saved successfully.")});
    // After the reset the typed password and server are gone, and the port shows 25.
    QVERIFY(Edit(page, "Password")->text().isEmpty());
    QVERIFY(Edit(page, "SMTPSvr")->text().isEmpty());
    QCOMPARE(Edit(page, "Port")->text(), QStringLiteral("25"));
    QCOMPARE(SvcTest::CountCalls("ResetSysConfig"), 1);
}

void TstSysConfigMail::authFieldsFollowTheSwitch()
{
    SysConfigMail page;
    QLineEdit* user = Edit(&page, "Username");
    // A new page starts without authentication, so the username field is disabled.
    QVERIFY(!user->isEnabled());
    // Text set while the field is disabled must survive both toggles.
    user->setText(QStringLiteral("kept"));
    QCheckBox* auth = page.findChild<QWidget*>(QStringLiteral("UseAuth"))->findChild<QCheckBox*>();
    auth->click();
    QVERIFY(user->isEnabled());
    QVERIFY(Edit(&page, "Password")->isEnabled());
    // Switching authentication off disables the field again but keeps the name typed earlier.
    auth->click();
    QVERIFY(!user->isEnabled());
    QCOMPARE(user->text(), QStringLiteral("kept"));
    // An address of 32 characters with an at sign and dots fits; a 33rd is refused.
    QLineEdit* sender = Edit(&page, "Sender");
    sender->clear();
    // keyClicks types one character at a time, as a user would, so the field's own limits apply.
    // The x after the 32 characters must be dropped.
    QTest::keyClicks(sender, QStringLiteral("abcdefghijk.lmnopqrstu@vwxyz.org") + QLatin1Char('x'));
    QCOMPARE(sender->text(), QStringLiteral("abcdefghijk.lmnopqrstu@vwxyz.org"));
}

} // namespace config_tst_sys_config_mail

// The moc output included after this line is required because the Q_OBJECT class is declared in
// this source file.
OMNILO_TEST_MAIN(config_tst_sys_config_mail::TstSysConfigMail)
#include "tst_sys_config_mail.moc"
