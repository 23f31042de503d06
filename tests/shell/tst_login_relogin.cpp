// Relogin through the login dialog: user switch, cloud device switch, lock and unlock, and
// the forced relogin that the service library's events start.
#include "login_helpers.h"
#include "shell/login_dlg.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace shell_tst_login_relogin {

using namespace LoginHelpers;

namespace {

// Tests the login dialog's relogin paths against a FakeMainWindow created per test and attached
// with SetMainWindow. A test logs in through the service, then calls Relogin with a mode and
// reason or injects a server event and flushes it. It checks the message texts, the dialog's mode,
// the session status, the stored record and the frame's calls list, where false lines up with the
// frame being hidden and true with it shown again. cleanup waits until IsBusy is false, returns
// the dialog to FirstLogin, then detaches and deletes the frame. A program-ending case runs
// ClearQuitRequest, since a pending quit would make later event loops return at once.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Only eventType and lParam1 are set, and lParam1 carries the reason. Example: Event(51, 3) leads
// to the text about being disconnected from the server.
CEventBean Event(int type, int reason)
{
    CEventBean e;
    e.eventType = type;
    e.lParam1 = reason;
    return e;
}

// After QCoreApplication::exit every event loop returns at once until the application's
// own loop has run again; run it once so that the next tests can wait for dialogs.
void ClearQuitRequest()
{
    // The quit is queued before exec, so the application loop starts, handles it and returns.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    // The probe exits with 7 only if it really ran its timer; a loop still returning at once gives
    // another value.
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(7); });
    QCOMPARE(probe.exec(), 7);
}

// Returns an empty string when no session is logged in or the user query fails.
std::string LoggedInUser()
{
    CUserBean user;
    if (Svc()->SessionGetLoginStatus() != 1 || Svc()->SessionQueryUserInfo(user) != 0)
        return std::string();
    return user.userName;
}

} // namespace

// Owns a fresh fake main window per test; the dialog is the shared singleton.
class TstLoginRelogin : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void forcedReasons_data();
    void forcedReasons();
    void invalidReasonIsLogged();
    void serverEvents_data();
    void serverEvents();
    void eventWhileFirstLoginIsUp();
    void switchUserCancelled();
    void switchUserLogsIn();
    void switchUserFailedThenClosedEndsProgram();
    void lockAndUnlock();
    void switchCloudDevice();
    void switchCloudDeviceAbandoned();
    void forcedReloginClosesCloudDeviceDialog();

private:
    template<class T>
    T* child(const char* name) const
    {
        return m_dlg->findChild<T*>(QLatin1String(name));
    }
    void LoginAsAdmin();
    void LoginThroughCloud();
    void Type(const QString& user, const QString& password);

    LoginDlg* m_dlg = nullptr;
    // Created in init and deleted in cleanup, after it has been detached from the dialog.
    FakeMainWindow* m_frame = nullptr;
};

// The dialog is reset and hidden before the new frame is attached, so the frame records no calls
// from the previous test's dialog state.
void TstLoginRelogin::init()
{
    TestSupport::FreshSite();
    UseOwnAppFolder();
    m_dlg = LoginDlg::GetInstance();
    m_dlg->SetMode(LoginDlg::FirstLogin);
    m_dlg->hide();
    m_frame = new FakeMainWindow;
    m_dlg->SetMainWindow(m_frame);
}

void TstLoginRelogin::cleanup()
{
    QTRY_VERIFY(!m_dlg->IsBusy());
    m_dlg->SetMode(LoginDlg::FirstLogin); // hiding in mode 0 hands nothing back
    m_dlg->hide();
    // Detaching first leaves the dialog with no pointer to the frame deleted next.
    m_dlg->SetMainWindow(nullptr);
    delete m_frame;
    m_frame = nullptr;
}

// Logs in through the service, not the dialog, then shows the frame and clears its calls so only
// the relogin under test is counted.
void TstLoginRelogin::LoginAsAdmin()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_frame->show();
    m_frame->calls.clear();
}

// The account login, then the device login by key, then a record marked as a cloud login with
// admin as the device user.
void TstLoginRelogin::LoginThroughCloud()
{
    QCOMPARE(Svc()->SessionLoginCloud(1, "demo@omnilo.cloud", "Cloud1234"), 0);
    CCloudDevBean device;
    device.devKey = "OMNVMS7K2Q9A";
    QCOMPARE(Svc()->SessionLoginCloudDev(device), 0);
    CStartupParam p;
    p.cloudLogin = 1;
    p.userName = "admin";
    p.cloudUserName = "demo@omnilo.cloud";
    QCOMPARE(Svc()->SetSysConfig(CFG_STARTUP, p), 0);
    m_frame->show();
    m_frame->calls.clear();
}

void TstLoginRelogin::Type(const QString& user, const QString& password)
{
    child<QLineEdit>("lineEdit_UserName")->setText(user);
    child<QLineEdit>("lineEdit_Pwd")->setText(password);
}

// Reasons 0 to 6 each have a text; 7 and -1 are covered by invalidReasonIsLogged.
void TstLoginRelogin::forcedReasons_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Your permission has been changed. Please log in again.";
    QTest::newRow("1") << 1 << "User information changed. Please log in again.";
    QTest::newRow("2") << 2 << "Server is restarting. Please log in again.";
    QTest::newRow("3") << 3 << "Disconnected from server. Please log in again.";
    QTest::newRow("4") << 4 << "User role has been changed. Please log in again.";
    QTest::newRow("5") << 5 << "The relevant organization(s) assigned to your role(s) has "
                               "changed. Please log in again.";
    QTest::newRow("6") << 6 << "An alarm subscription exception has occurred. Please log in "
                               "again.";
}

// A valid reason makes Relogin return 0, show that reason's text and leave the dialog up in Forced
// mode with the session user filled in.
void TstLoginRelogin::forcedReasons()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    LoginAsAdmin();
    MessageAnswerer answers;
    QCOMPARE(m_dlg->Relogin(LoginDlg::Forced, reason), 0);
    QCOMPARE(answers.texts, QStringList{text});
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::Forced));
    QCOMPARE(child<QLineEdit>("lineEdit_UserName")->text(), QStringLiteral("admin"));
    // Placed over the main window's centre.
    QCOMPARE(m_dlg->pos(), m_frame->pos() + QPoint(500 - 200, 400 - 200));
}

// An out-of-range reason returns 1 and writes a log line but shows no message box, and the dialog
// is still shown.
void TstLoginRelogin::invalidReasonIsLogged()
{
    LoginAsAdmin();
    SvcTest::ClearLog();
    MessageAnswerer answers;
    QCOMPARE(m_dlg->Relogin(LoginDlg::Forced, 7), 1);
    QVERIFY(SvcTest::HasLogLine(4, "Invalid relogin reason 7"));
    QCOMPARE(m_dlg->Relogin(LoginDlg::Forced, -1), 1);
    QVERIFY(SvcTest::HasLogLine(4, "Invalid relogin reason -1"));
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(m_dlg->isVisible());

    // Another type does nothing at all.
    m_dlg->SetMode(LoginDlg::FirstLogin);
    m_dlg->hide();
    // An unhandled type returns 0 and leaves the mode and visibility as they were.
    QCOMPARE(m_dlg->Relogin(5, 1), 0);
    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::FirstLogin));
}

// group and type address the injected event. failing names a service call made to fail once.
// relogin says whether a forced relogin should follow: type 51 forces it unless the logout fails,
// and type 90 forces it only when renewing the subscription fails.
void TstLoginRelogin::serverEvents_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("relogin");

    QTest::newRow("51") << 8 << 51 << "" << true;
    QTest::newRow("51, logout fails") << 8 << 51 << "SessionLogout" << false;
    QTest::newRow("90, renewed") << 23 << 90 << "" << false;
    QTest::newRow("90, renewal fails") << 23 << 90 << "SubscribePushInfo" << true;
    QTest::newRow("other type") << 8 << 52 << "" << false;
}

void TstLoginRelogin::serverEvents()
{
    QFETCH(int, group);
    QFETCH(int, type);
    QFETCH(QString, failing);
    QFETCH(bool, relogin);

    LoginAsAdmin();
    if (!failing.isEmpty())
        SvcTest::FailNext(failing.toStdString(), 5014);
    // An unrelated dialog shows whether a forced relogin hides other dialogs too.
    QDialog other;
    other.show();
    MessageAnswerer answers;
    SvcTest::InjectEvent(group, Event(type, 1));
    SvcTest::FlushEvents();

    if (relogin) {
        QTRY_COMPARE(answers.texts,
                     QStringList{QStringLiteral("User information changed. Please log in again.")});
        QTRY_VERIFY(!m_frame->isVisible());
        // The frame was hidden exactly once and not shown again.
        QCOMPARE(m_frame->calls, QList<bool>{false});
        QVERIFY(!other.isVisible());
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->GetMode(), int(LoginDlg::Forced));
        QCOMPARE(child<QLineEdit>("lineEdit_UserName")->text(), QStringLiteral("admin"));
        QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
    } else {
        // There is no condition to poll, so a fixed wait gives a wrongly started relogin time to
        // show.
        QTest::qWait(50);
        QVERIFY(answers.texts.isEmpty());
        QVERIFY(m_frame->isVisible());
        QVERIFY(other.isVisible());
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(Svc()->SessionGetLoginStatus(), 1);
    }
}

// With the first login already up, a type-51 event closes other dialogs and logs a line. It shows
// no message, keeps FirstLogin and calls nothing on the frame.
void TstLoginRelogin::eventWhileFirstLoginIsUp()
{
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_dlg->show(); // the first login, the main window hidden
    QDialog other;
    other.show();
    SvcTest::ClearLog();
    MessageAnswerer answers;
    SvcTest::InjectEvent(8, Event(51, 2));
    SvcTest::FlushEvents();
    QTRY_VERIFY(!other.isVisible());
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::FirstLogin));
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(m_frame->calls.isEmpty());
    QVERIFY(SvcTest::HasLogLine(
        4, "NetWork Disconnect or system permission change, user has logout."));
}

// SwitchUser clears both fields. Closing it keeps the current session: no logout, and the frame
// stays up.
void TstLoginRelogin::switchUserCancelled()
{
    LoginAsAdmin();
    m_dlg->Relogin(LoginDlg::SwitchUser, -1);
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::SwitchUser));
    QVERIFY(child<QLineEdit>("lineEdit_UserName")->text().isEmpty());
    QVERIFY(child<QLineEdit>("lineEdit_Pwd")->text().isEmpty());
    child<QPushButton>("FrameClose")->click();
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_frame->isVisible());
    QCOMPARE(LoggedInUser(), std::string("admin"));
    QCOMPARE(SvcTest::CountCalls("SessionLogout"), 0);
}

// The logout happens only once Login is pressed, not when the switch starts.
void TstLoginRelogin::switchUserLogsIn()
{
    LoginAsAdmin();
    m_dlg->Relogin(LoginDlg::SwitchUser, -1);
    Type(QStringLiteral("operator"), QStringLiteral("operator123"));
    MessageAnswerer answers;
    child<QPushButton>("btnLogin")->click();
    const QString met = WaitUntilHidden(m_dlg, answers);
    QVERIFY2(met.isEmpty(), qPrintable(met));
    // Hidden and logged out before the new login, shown again for the new user.
    QCOMPARE(m_frame->calls, (QList<bool>{false, true}));
    QVERIFY(m_frame->isVisible());
    QCOMPARE(SvcTest::CountCalls("SessionLogout"), 1);
    QCOMPARE(LoggedInUser(), std::string("operator"));
}

// After a failed switch the frame is already hidden, so closing the dialog ends the program. The
// click comes from a zero timer so the exit request reaches a running loop, and the 5 s timer
// returns -1 if it never comes.
void TstLoginRelogin::switchUserFailedThenClosedEndsProgram()
{
    LoginAsAdmin();
    m_dlg->Relogin(LoginDlg::SwitchUser, -1);
    MessageAnswerer answers;
    Type(QStringLiteral("operator"), QStringLiteral("wrong"));
    child<QPushButton>("btnLogin")->click();
    QTRY_COMPARE(answers.texts, QStringList{QStringLiteral("Incorrect username or password.")});
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!m_frame->isVisible());

    QEventLoop loop;
    QTimer::singleShot(0, this, [this] { child<QPushButton>("FrameClose")->click(); });
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(-1); });
    QCOMPARE(loop.exec(), 0); // the application was told to exit with 0
    // Run before the next test needs to wait on a dialog.
    ClearQuitRequest();
}

// Lock hides every other top-level widget, disables the user field and ignores Escape and close.
// The right password accepts without touching the frame or the session, and the hidden windows
// show again.
void TstLoginRelogin::lockAndUnlock()
{
    LoginAsAdmin();
    QWidget auxiliary; // a window with site data beside the main one
    auxiliary.show();
    QVERIFY(m_frame->isVisible());
    m_dlg->Relogin(LoginDlg::Lock, -1);
    QVERIFY(m_dlg->isVisible());
    // Nothing but the lock dialog shows while locked.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(w == m_dlg || !w->isVisible(), qPrintable(w->metaObject()->className()));
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::Lock));
    QVERIFY(!child<QLineEdit>("lineEdit_UserName")->isEnabled());
    QVERIFY(child<QPushButton>("FrameClose")->isHidden());

    // No way out but the password.
    auto* pwd = child<QLineEdit>("lineEdit_Pwd");
    QTest::keyClick(pwd, Qt::Key_Escape);
    m_dlg->close();
    QVERIFY(m_dlg->isVisible());

    MessageAnswerer answers;
    pwd->setText(QStringLiteral("operator123"));
    QTest::keyClick(pwd, Qt::Key_Return);
    // operator123 is another user's valid password, yet it is refused because the lock checks only
    // the locked user's. No polling is used, so the message is expected synchronously.
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Incorrect password.")});
    QVERIFY(m_dlg->isVisible());

    pwd->setText(QStringLiteral("admin123"));
    QTest::keyClick(pwd, Qt::Key_Return);
    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    // The main window carries on untouched, with the same user.
    QVERIFY(m_frame->calls.isEmpty());
    QVERIFY(m_frame->isVisible());
    QVERIFY(auxiliary.isVisible());
    QCOMPARE(LoggedInUser(), std::string("admin"));
    QCOMPARE(SvcTest::CountCalls("SessionLogout"), 0);
}

// Relogin returns only after the picker has used both turns. The first choice fails with the
// timeout message, and the second logs in as that device's user. The record then holds the new
// device key and user.
void TstLoginRelogin::switchCloudDevice()
{
    LoginThroughCloud();
    MessageAnswerer answers;
    CloudDeviceOperator picker({3, 4}); // state 2 fails, then the online "Shop VMS 商店"
    QCOMPARE(m_dlg->Relogin(LoginDlg::SwitchCloudDevice, -1), 0);
    QCOMPARE(picker.turns, 2);
    QCOMPARE(answers.texts, QStringList{QStringLiteral("Request timed out.")});
    QVERIFY(!m_dlg->isVisible());
    // Each attempt hides the main window first; the second finds it hidden already.
    QCOMPARE(m_frame->calls, (QList<bool>{false, false, true}));
    QVERIFY(m_frame->isVisible());
    QCOMPARE(LoggedInUser(), std::string("operator"));
    CStartupParam p;
    Svc()->GetSysConfig(CFG_STARTUP, p);
    QCOMPARE(p.cloudDeviceKey, std::string("OMNVMS2M5N8D"));
    QCOMPARE(p.userName, std::string("operator"));
}

void TstLoginRelogin::switchCloudDeviceAbandoned()
{
    // Closed before any attempt: everything stays.
    LoginThroughCloud();
    {
        // This picker lives in its own block so it is destroyed before the second one is made.
        CloudDeviceOperator picker({-1});
        QCOMPARE(m_dlg->Relogin(LoginDlg::SwitchCloudDevice, -1), 0);
    }
    QVERIFY(!m_dlg->isVisible());
    QVERIFY(m_frame->isVisible());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 1);

    // Closed after a failed attempt: the old device is gone, so the login dialog shows.
    MessageAnswerer answers;
    // After a failed attempt the old device session is gone, so closing the list opens the login
    // dialog in SwitchUser mode.
    CloudDeviceOperator picker({3, -1});
    QCOMPARE(m_dlg->Relogin(LoginDlg::SwitchCloudDevice, -1), 0);
    QVERIFY(!m_frame->isVisible());
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::SwitchUser));
}

void TstLoginRelogin::forcedReloginClosesCloudDeviceDialog()
{
    LoginThroughCloud();
    MessageAnswerer answers;
    // The server's event arrives while the device list is up.
    bool injected = false;
    // Polls every 5 ms for the device list and injects one type-51 event with reason 3, guarded by
    // injected so it fires once.
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [this, &injected] {
        if (!injected && m_dlg->CloudDeviceDialog()->isVisible()) {
            injected = true;
            SvcTest::InjectEvent(8, Event(51, 3));
        }
    });
    watcher.start();
    // Relogin returns only after the forced relogin has closed the device list.
    QCOMPARE(m_dlg->Relogin(LoginDlg::SwitchCloudDevice, -1), 0);
    QVERIFY(injected);
    QVERIFY(!m_dlg->CloudDeviceDialog()->isVisible());
    QCOMPARE(answers.texts,
             QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->GetMode(), int(LoginDlg::Forced));
    QVERIFY(!m_frame->isVisible());
    QCOMPARE(Svc()->SessionGetLoginStatus(), 0);
}

} // namespace shell_tst_login_relogin

// The moc output follows because TstLoginRelogin, a Q_OBJECT class, is declared in this source
// file.
OMNILO_TEST_MAIN(shell_tst_login_relogin::TstLoginRelogin)
#include "tst_login_relogin.moc"
