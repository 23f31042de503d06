// The cloud login dialog: its checks, the remembered account and a login that Escape cannot
// lose.
#include "cloud/dev_cloud_login.h"
#include "common/cloud_user_settings.h"
#include "common/custom_check.h"
#include "common/txt_err_code.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud_login {

namespace {

const char kAccount[] = "demo@omnilo.cloud";

// Reads the raw value under DevCloudUser from the ini file, bypassing CloudUserSettings::Read. The
// tests therefore see the password as stored, not decoded. A missing key gives an empty string.
QString storedKey(const char* key)
{
    QSettings ini(CloudUserSettings::File(), QSettings::IniFormat);
    return ini.value(QStringLiteral("DevCloudUser/") + QLatin1String(key)).toString();
}

} // namespace

class TstDevCloudLogin : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Unlike the other cloud tests there is no local LogIn here; every test builds a new
        // dialog.
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        m_messages.reset(new MessageProbe);
        m_dialog.reset(new DevCloudLogin(nullptr));
    }
    void cleanup()
    {
        m_dialog.reset();
        m_messages.reset();
        // The latency is reset here as well, because a failing check in escapeKeepsARunningLogin
        // returns before that test could reset it.
        SvcTest::SetCallLatency("MyCloudLogin", 0);
    }

    void emptyFieldsAskForTheUserFirst();
    void successRemembersTheAccount_data();
    void successRemembersTheAccount();
    void failureTellsThePageAndWritesNothing();
    void escapeKeepsARunningLogin();

private:
    void type(const QString& user, const QString& password, bool remember)
    {
        m_dialog->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(user);
        m_dialog->findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->setText(password);
        m_dialog->findChild<CustomCheck*>(QStringLiteral("cbRemember"))->setChecked(remember);
    }
    void login()
    {
        // Invokes the login slot by name through the meta-object, as a click would.
        QMetaObject::invokeMethod(m_dialog.get(), "on_oLogin_clicked");
    }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloudLogin> m_dialog;
};

void TstDevCloudLogin::emptyFieldsAskForTheUserFirst()
{
    // With both fields empty the dialog asks for the username. With a username but no password it
    // asks for the password. Neither case starts a login.
    type(QString(), QString(), false);
    login();
    QCOMPARE(m_messages->Take(), QStringList{DevCloudLogin::tr("Please enter the username.")});
    type(QString::fromLatin1(kAccount), QString(), false);
    login();
    QCOMPARE(m_messages->Take(), QStringList{DevCloudLogin::tr("Please enter the password.")});
    QVERIFY(!m_dialog->IsBusy());
}

void TstDevCloudLogin::successRemembersTheAccount_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("without auto login") << false;
    QTest::newRow("with auto login") << true;
}

void TstDevCloudLogin::successRemembersTheAccount()
{
    // A successful login finishes the dialog with 1 and always stores the user. RememberPassword
    // is stored as the text "true" or "false". A password is stored only when remember is on, and
    // never as plain text.
    QFETCH(bool, remember);
    type(QString::fromLatin1(kAccount), QStringLiteral("Cloud1234"), remember);
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    login();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(storedKey("User"), QString::fromLatin1(kAccount));
    QCOMPARE(storedKey("RememberPassword"), remember ? QStringLiteral("true")
                                                     : QStringLiteral("false"));
    if (remember) {
        QVERIFY(!storedKey("Password").isEmpty());
        QVERIFY(!storedKey("Password").contains(QStringLiteral("Cloud1234")));
        QCOMPARE(CloudUserSettings::Read().password, QStringLiteral("Cloud1234"));
    } else {
        QCOMPARE(storedKey("Password"), QString());
    }
    // The next dialog starts from what was stored.
    DevCloudLogin next(nullptr);
    // A second dialog built after the write fills in the password and the checkbox from the file.
    QCOMPARE(next.findChild<QLineEdit*>(QStringLiteral("oPasswordEdit"))->text(),
             remember ? QStringLiteral("Cloud1234") : QString());
    QCOMPARE(next.findChild<CustomCheck*>(QStringLiteral("cbRemember"))->isChecked(), remember);
}

void TstDevCloudLogin::failureTellsThePageAndWritesNothing()
{
    // Remember is ticked, yet a failed login must leave no stored user.
    type(QString::fromLatin1(kAccount), QStringLiteral("wrong"), true);
    QSignalSpy failed(m_dialog.get(), &DevCloudLogin::sig_Finish);
    login();
    QTRY_COMPARE(failed.count(), 1);
    // sig_Finish carries the service's error code, and the message shown is TxtErrCode's text for
    // that same code.
    QCOMPARE(failed.at(0).at(0).toInt(), 5013);
    QCOMPARE(m_messages->Take(), QStringList{TxtErrCode::GetInstance()->GetErrText(5013)});
    // Passes if no file was created, or if the file holds no user.
    QVERIFY(!QFile::exists(CloudUserSettings::File()) || storedKey("User").isEmpty());
}

void TstDevCloudLogin::escapeKeepsARunningLogin()
{
    // The latency keeps the login running long enough for reject() to arrive in the middle of it.
    SvcTest::SetCallLatency("MyCloudLogin", 300);
    type(QString::fromLatin1(kAccount), QStringLiteral("Cloud1234"), false);
    // The dialog is shown so that isVisible reports whether reject() closed it.
    m_dialog->show();
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    login();
    QVERIFY(m_dialog->IsBusy());
    // Rejecting while busy leaves the dialog open. The running login then finishes it with 1, not
    // with the 0 that reject would give.
    m_dialog->reject();
    QVERIFY(m_dialog->isVisible());
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
}

} // namespace cloud_tst_dev_cloud_login

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_login::TstDevCloudLogin)
#include "tst_dev_cloud_login.moc"
