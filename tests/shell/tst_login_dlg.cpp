// The login dialog: its form in each mode, the manual and automatic login, what a login
// stores, keys, closing and dragging.
#include "common/custom_check.h"
#include "login_helpers.h"
#include "shell/login_dlg.h"
#include "shell/remembered_servers.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace shell_tst_login_dlg {

using namespace LoginHelpers;

namespace {

// Drives the process-wide login dialog through its Qt Test slots. init gives every case a fresh
// site and app folder, then resets the dialog to FirstLogin with result 0. cleanup waits until
// IsBusy is false before hiding it. A case writes a CStartupParam record through the service
// manager, sets a mode or types credentials and presses Login. It then reads back widget state,
// the stored record, the message texts gathered by MessageAnswerer and the service calls counted
// by SvcTest. Widgets are found by object name, so renaming one in the dialog's form breaks the
// lookups here.
const char kCloudAccount[] = "demo@omnilo.cloud";
const char kCloudPassword[] = "Cloud1234";

// The return code of GetSysConfig is ignored, so a failed read hands back the default-constructed
// record.
CStartupParam Startup()
{
    CStartupParam p;
    CServiceManager::GetInstance()->GetSysConfig(CFG_STARTUP, p);
    return p;
}

// Writes the record and fails the running test unless SetSysConfig returns 0.
void StoreStartup(const CStartupParam& p)
{
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_STARTUP, p), 0);
}

} // namespace

// Each private slot is a test case, and each *_data slot supplies the rows for the slot of the
// same stem.
class TstLoginDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstShowCentresOnScreen(); // first: the dialog is one for the whole process
    void formAndLimits();
    void modeSetUp_data();
    void modeSetUp();
    void loginResult_data();
    void loginResult();
    void returnLogsInEscapeAndCloseDoNothing();
    void startupRecord_data();
    void startupRecord();
    void unreadStartupRecordIsNotWritten();
    void cloudLogin();
    void cloudLoginFailures();
    void autoLogin_data();
    void autoLogin();
    void collectVisibility();
    void dragByTitleOnly();

private:
    // Finds a dialog child of type T by object name and returns nullptr when none matches, so
    // callers rely on the form having that child.
    template<class T>
    T* child(const char* name) const
    {
        return m_dlg->findChild<T*>(QLatin1String(name));
    }
    void Type(const QString& user, const QString& password);
    void PressLogin();

    // The singleton from LoginDlg::GetInstance is shared by every slot and is not owned here; init
    // reassigns it each time.
    LoginDlg* m_dlg = nullptr;
};

// The fresh site and app folder are set up before SetMode(FirstLogin) because that call fills the
// form from the current startup record. setResult(0) clears the accept or reject left by the
// previous case.
void TstLoginDlg::init()
{
    TestSupport::FreshSite();
    UseOwnAppFolder();
    m_dlg = LoginDlg::GetInstance();
    m_dlg->SetMainWindow(nullptr);
    m_dlg->SetMode(LoginDlg::FirstLogin);
    m_dlg->setResult(0);
}

// A login still running would otherwise finish during the next case and change its state.
void TstLoginDlg::cleanup()
{
    QTRY_VERIFY(!m_dlg->IsBusy());
    m_dlg->SetMode(LoginDlg::FirstLogin); // hiding in mode 0 hands nothing back
    m_dlg->hide();
}

// setText sends no key events, so only text-change handling runs, not key handling.
void TstLoginDlg::Type(const QString& user, const QString& password)
{
    child<QLineEdit>("lineEdit_UserName")->setText(user);
    child<QLineEdit>("lineEdit_Pwd")->setText(password);
}

// QTRY_VERIFY polls up to its default timeout until IsBusy is false, so callers inspect state only
// after the login has finished.
void TstLoginDlg::PressLogin()
{
    child<QPushButton>("btnLogin")->click();
    QTRY_VERIFY(!m_dlg->IsBusy());
}

// In the area combo, item 0 carries data 1 and item 1 carries data 0, so an item's index and its
// stored area value differ.
void TstLoginDlg::formAndLimits()
{
    QCOMPARE(m_dlg->objectName(), QStringLiteral("DialogBK"));
    QCOMPARE(m_dlg->minimumWidth(), 550);
    QCOMPARE(m_dlg->maximumWidth(), 550);
    QVERIFY(m_dlg->isModal());
    QVERIFY(child<QPushButton>("FrameClose"));
    QVERIFY(child<QComboBox>("LangComboBox"));
    QVERIFY(child<QFrame>("PanelFrame6"));
    // Two frames share this name, so findChild alone would report only one of them.
    QCOMPARE(m_dlg->findChildren<QFrame*>(QStringLiteral("frame_Pwd")).size(), 2);
    QCOMPARE(m_dlg->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")).size(), 2);

    auto* area = child<QComboBox>("cbxSerArea");
    QCOMPARE(area->count(), 2);
    QCOMPARE(area->itemText(0), QStringLiteral("International"));
    QCOMPARE(area->itemData(0).toInt(), 1);
    QCOMPARE(area->itemText(1), QString::fromUtf8("中国服务区"));
    QCOMPARE(area->itemData(1).toInt(), 0);
    QVERIFY(!area->isEditable());

    QCOMPARE(child<QLineEdit>("lineEdit_UserName")->maxLength(), 32);
    auto* pwd = child<QLineEdit>("lineEdit_Pwd");
    QCOMPARE(pwd->maxLength(), 127);
    QCOMPARE(pwd->echoMode(), QLineEdit::Password);
    // The server combo is editable, and its length limit sits on its line edit, not on the combo.
    QCOMPARE(child<QComboBox>("cbxServer")->lineEdit()->maxLength(), 64);

    // The password clear button follows the text.
    auto* clear = child<QPushButton>("clearPassword");
    QVERIFY(clear->isHidden());
    pwd->setText(QStringLiteral("x"));
    QVERIFY(!clear->isHidden());
    // Clearing through the button empties the text and hides the button again without any further
    // setText.
    clear->click();
    QVERIFY(pwd->text().isEmpty());
    QVERIFY(clear->isHidden());

    // Only the credentials and the check boxes are offered; the rows stay hidden.
    QVERIFY(child<QFrame>("PanelFrame6")->isHidden());
    QVERIFY(child<QFrame>("frame")->isHidden());
    QVERIFY(child<QFrame>("frame_2")->isHidden());
    QVERIFY(child<QFrame>("frame_serarea")->isHidden());
}

// Modes are raw ints here. Row value 5 is a marker that modeSetUp turns back into 4 after storing
// a record for a different user. user and password are the expected field texts, and locked means
// the form is locked.
void TstLoginDlg::modeSetUp_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("remember");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("locked");

    QTest::newRow("first login, remembered") << 0 << 1 << "operator" << "stored-pw" << false;
    QTest::newRow("first login, not remembered") << 0 << 0 << "operator" << "" << false;
    QTest::newRow("switch user") << 1 << 1 << "" << "" << false;
    QTest::newRow("lock") << 3 << 1 << "admin" << "" << true;
    // The library keeps no password: a forced relogin offers the one remembered at start-up,
    // and only to the user it was remembered for.
    QTest::newRow("forced, remembered") << 4 << 1 << "admin" << "admin123" << false;
    QTest::newRow("forced, remembered for another") << 5 << 1 << "admin" << "" << false;
    QTest::newRow("forced, not remembered") << 4 << 0 << "admin" << "" << false;
}

// Example: the row "forced, remembered for another" stores operator/stored-pw and runs as mode 4
// while the session user is admin, so the password field stays empty.
void TstLoginDlg::modeSetUp()
{
    QFETCH(int, mode);
    QFETCH(int, remember);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, locked);

    CStartupParam p;
    p.rememberPassword = remember;
    p.autoLogin = 1;
    p.server = "127.0.0.9";
    p.port = 9100;
    p.userName = mode == 4 ? "admin" : "operator";
    p.password = mode == 4 ? "admin123" : "stored-pw";
    mode = mode == 5 ? 4 : mode;
    // The record is written before the session login so that SetMode sees both the record and a
    // live session.
    StoreStartup(p);
    // Every mode except 0 reads its server, port and user from this session instead of the record.
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"),
             0);
    m_dlg->SetMode(mode);

    QCOMPARE(m_dlg->GetMode(), mode);
    QCOMPARE(child<QLineEdit>("lineEdit_UserName")->text(), user);
    QCOMPARE(child<QLineEdit>("lineEdit_Pwd")->text(), password);
    // The server comes from the record at the first login, from the session otherwise.
    const QString server = mode == 0 ? QStringLiteral("127.0.0.9") : QStringLiteral("127.0.0.1");
    QCOMPARE(child<QComboBox>("cbxServer")->lineEdit()->text(), server);
    QCOMPARE(child<QLabel>("lblCurAddr")->text(), server);
    // Mode 0 shows port 9100 from the record; the other modes show 9000 from the session.
    QCOMPARE(child<QLineEdit>("editPort")->text(), mode == 0 ? QStringLiteral("9100")
                                                             : QStringLiteral("9000"));
    // Every row stores autoLogin 1, so this box is checked whatever the mode.
    QCOMPARE(child<CustomCheck>("checkAutoLogin")->isChecked(), true);
    QCOMPARE(child<CustomCheck>("checkRemPsw")->isChecked(), remember == 1);
    QCOMPARE(child<QLineEdit>("lineEdit_UserName")->isEnabled(), !locked);
    QCOMPARE(child<QPushButton>("FrameClose")->isHidden(), locked);
    QCOMPARE(child<CustomCheck>("checkAutoLogin")->isHidden(), locked);
    // The language combo shows only at first login.
    QCOMPARE(child<QComboBox>("LangComboBox")->isHidden(), mode != 0);
}

// forced is a service error code injected into the next SessionLogin call, with 0 meaning none. An
// empty message means the login is expected to succeed.
void TstLoginDlg::loginResult_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("forced");
    QTest::addColumn<QString>("message");

    QTest::newRow("success") << "admin" << "admin123" << 0 << "";
    QTest::newRow("wrong password") << "admin" << "nope" << 0
                                    << "Incorrect username or password.";
    QTest::newRow("unknown user") << "ghost" << "admin123" << 0 << "The user does not exist.";
    QTest::newRow("server silent") << "admin" << "admin123" << 2035
                                   << "Failed to connect to server.";
    QTest::newRow("empty user") << "" << "admin123" << 0 << "Please enter the username.";
}

void TstLoginDlg::loginResult()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, forced);
    QFETCH(QString, message);

    // FailNext affects only the next SessionLogin call.
    if (forced)
        SvcTest::FailNext("SessionLogin", forced);
    // The snapshot is taken before the attempt so the check below can show that a failed login
    // leaves the record equal.
    const CStartupParam before = Startup();
    MessageAnswerer operatorAnswers;
    m_dlg->show();
    Type(user, password);
    // Calls are cleared after show and typing, so the count below covers only the press of Login.
    SvcTest::ClearCalls();
    PressLogin();

    const bool ok = message.isEmpty();
    // Polled rather than compared once, so a message that comes after PressLogin returns is still
    // caught.
    QTRY_COMPARE(operatorAnswers.texts, ok ? QStringList() : QStringList{message});
    QCOMPARE(m_dlg->isVisible(), !ok);
    QCOMPARE(m_dlg->result(), ok ? int(QDialog::Accepted) : 0);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), ok ? 1 : 0);
    // Only a successful login is stored.
    QCOMPARE(Startup() == before, !ok);
    // An empty user name is refused by the dialog itself, so the service is never called.
    QCOMPARE(SvcTest::CountCalls("SessionLogin"), user.isEmpty() ? 0 : 1);
}

// Escape and close() leave the dialog open. Return and Enter both start the login, as the button
// does. WaitUntilHidden returns an empty string on success, otherwise a text used as the failure
// message.
void TstLoginDlg::returnLogsInEscapeAndCloseDoNothing()
{
    MessageAnswerer answers;
    m_dlg->show();
    Type(QStringLiteral("admin"), QStringLiteral("admin123"));
    auto* pwd = child<QLineEdit>("lineEdit_Pwd");

    // Escape would reject a plain QDialog; this one stays up.
    QTest::keyClick(pwd, Qt::Key_Escape);
    QVERIFY(m_dlg->isVisible());
    m_dlg->close();
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), 0);

    QTest::keyClick(pwd, Qt::Key_Return);
    QString met = WaitUntilHidden(m_dlg, answers);
    QVERIFY2(met.isEmpty(), qPrintable(met));
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));

    // Enter does the same; the close button leaves with Rejected.
    m_dlg->show();
    Type(QStringLiteral("admin"), QStringLiteral("admin123"));
    QTest::keyClick(pwd, Qt::Key_Enter);
    met = WaitUntilHidden(m_dlg, answers);
    QVERIFY2(met.isEmpty(), qPrintable(met));
    m_dlg->show();
    child<QPushButton>("FrameClose")->click();
    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), int(QDialog::Rejected));
}

// Covers all four combinations of the remember-password and auto-login check boxes.
void TstLoginDlg::startupRecord_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("autoLogin");

    QTest::newRow("neither") << false << false;
    QTest::newRow("save password") << true << false;
    QTest::newRow("auto login") << false << true;
    QTest::newRow("both") << true << true;
}

// The seeded record holds an old password and a cloud user name, which shows which fields a server
// login rewrites and which it carries over.
void TstLoginDlg::startupRecord()
{
    QFETCH(bool, remember);
    QFETCH(bool, autoLogin);

    CStartupParam p;
    p.server = "127.0.0.1";
    p.port = 9000;
    p.password = "an-old-secret";
    p.cloudUserName = "demo@omnilo.cloud";
    StoreStartup(p);
    m_dlg->SetMode(LoginDlg::FirstLogin);
    m_dlg->show();
    child<CustomCheck>("checkRemPsw")->setChecked(remember);
    child<CustomCheck>("checkAutoLogin")->setChecked(autoLogin);
    Type(QStringLiteral("operator"), QStringLiteral("operator123"));
    MessageAnswerer answers;
    PressLogin();
    const QString met = WaitUntilHidden(m_dlg, answers);
    QVERIFY2(met.isEmpty(), qPrintable(met));

    const CStartupParam s = Startup();
    QCOMPARE(s.rememberPassword, remember ? 1 : 0);
    QCOMPARE(s.autoLogin, autoLogin ? 1 : 0);
    // A server login clears the cloud flag even when the record had it unset.
    QCOMPARE(s.cloudLogin, 0);
    QCOMPARE(s.server, std::string("127.0.0.1"));
    QCOMPARE(s.port, 9000);
    QCOMPARE(s.userName, std::string("operator"));
    // The password is kept only when something needs it; never the old one.
    QCOMPARE(s.password, remember || autoLogin ? std::string("operator123") : std::string());
    QCOMPARE(s.cloudUserName, std::string("demo@omnilo.cloud"));
    // The remembered-server list holds exactly the one server logged into.
    QCOMPARE(RememberedServers::Load(), QStringList{QStringLiteral("127.0.0.1")});

    // The next first login offers the password only when it was to be saved.
    m_dlg->SetMode(LoginDlg::FirstLogin);
    // The user name is offered in every row; only the password depends on remember.
    QCOMPARE(child<QLineEdit>("lineEdit_UserName")->text(), QStringLiteral("operator"));
    QCOMPARE(child<QLineEdit>("lineEdit_Pwd")->text(),
             remember ? QStringLiteral("operator123") : QString());
}

// Reads and writes of the record are tracked. When a read during the login fails with
// SVC_ERR_DB_OPERATE, SetSysConfig is never called and the login still completes.
void TstLoginDlg::unreadStartupRecordIsNotWritten()
{
    CStartupParam p;
    p.server = "127.0.0.1";
    p.port = 9000;
    p.userName = "operator";
    p.password = "operator123";
    p.autoLogin = 1;
    p.cloudUserName = "demo@omnilo.cloud";
    StoreStartup(p);
    m_dlg->SetMode(LoginDlg::FirstLogin);
    m_dlg->show();
    SvcTest::ClearCalls();
    // The fault is set after show, so the dialog's own set-up read has already succeeded; only
    // reads made during the login fail.
    SvcTest::FailFor("GetSysConfig", "100", SVC_ERR_DB_OPERATE);
    Type(QStringLiteral("admin"), QStringLiteral("admin123"));
    PressLogin();
    QTRY_VERIFY(!m_dlg->isVisible()); // the login itself goes on
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
    // Faults are cleared first so Startup() reads the real record.
    SvcTest::ClearFaults();
    // operator== compares the whole record, so any field the login touched would fail this check.
    QVERIFY(Startup() == p);
}

void TstLoginDlg::cloudLogin()
{
    // The record's cloud flag makes Login a cloud login, though no cloud control shows.
    CStartupParam p;
    p.cloudLogin = 1;
    p.serviceArea = 0;
    p.cloudUserName = kCloudAccount;
    StoreStartup(p);
    m_dlg->SetMode(LoginDlg::FirstLogin);
    // With the cloud flag set, SetMode fills the user field from cloudUserName.
    QCOMPARE(child<QLineEdit>("lineEdit_UserName")->text(), QString::fromLatin1(kCloudAccount));
    // Remember is checked so that the cloud password is expected in the record afterwards.
    child<CustomCheck>("checkRemPsw")->setChecked(true);
    m_dlg->show();
    child<QLineEdit>("lineEdit_Pwd")->setText(QString::fromLatin1(kCloudPassword));

    MessageAnswerer answers;
    // Each value in the list answers one showing of the device list, and picker.turns counts the
    // showings.
    CloudDeviceOperator picker({1}); // the online "Head Office VMS"
    PressLogin();
    const QString met = WaitUntilHidden(m_dlg, answers);
    QVERIFY2(met.isEmpty(), qPrintable(met));
    QCOMPARE(m_dlg->result(), int(QDialog::Accepted));
    // A cloud login goes only through SessionLoginCloud, never the server SessionLogin.
    QCOMPARE(SvcTest::CountCalls("SessionLoginCloud"), 1);
    QCOMPARE(SvcTest::CountCalls("SessionLogin"), 0);

    const CStartupParam s = Startup();
    QCOMPARE(s.cloudLogin, 1);
    QCOMPARE(s.serviceArea, 0);
    QCOMPARE(s.cloudUserName, std::string(kCloudAccount));
    QCOMPARE(s.cloudPassword, std::string(kCloudPassword));
    // The picked device's key and its user are stored, while the server password stays empty.
    QCOMPARE(s.cloudDeviceKey, std::string("OMNVMS7K2Q9A"));
    QCOMPARE(s.userName, std::string("admin")); // the device's user
    QVERIFY(s.password.empty());
    CUserBean user;
    QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.userName, std::string("admin"));
}

// One dialog session sees two failed attempts. before is read after show, so any record work
// during set-up is not counted.
void TstLoginDlg::cloudLoginFailures()
{
    CStartupParam p;
    p.cloudLogin = 1;
    StoreStartup(p);
    m_dlg->SetMode(LoginDlg::FirstLogin);
    m_dlg->show();
    const CStartupParam before = Startup();

    // A wrong account password: the text of its code.
    MessageAnswerer answers;
    Type(QString::fromLatin1(kCloudAccount), QStringLiteral("wrong"));
    PressLogin();
    QTRY_COMPARE(answers.texts, QStringList{QStringLiteral("Incorrect username or password.")});
    QVERIFY(m_dlg->isVisible());

    // A device that cannot be reached: its message, then the list again; closing the list
    // leaves the dialog open and stores nothing.
    answers.texts.clear();
    Type(QString::fromLatin1(kCloudAccount), QString::fromLatin1(kCloudPassword));
    CloudDeviceOperator picker({3, -1}); // "Warehouse VMS" in state 2, then close
    PressLogin();
    // Two turns mean the list was shown again after the failed device and then closed by the -1
    // answer.
    QTRY_COMPARE(picker.turns, 2);
    QTRY_COMPARE(answers.texts, QStringList{QStringLiteral("Request timed out.")});
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_dlg->result(), 0);
    QVERIFY(Startup() == before);
}

// password is used as both the server and the cloud password, and deviceKey names the device an
// auto-login would reopen. expected is what AutoLogin should return.
void TstLoginDlg::autoLogin_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("cloud");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("deviceKey");
    QTest::addColumn<bool>("expected");

    QTest::newRow("off") << 0 << 0 << "admin123" << "" << false;
    QTest::newRow("server") << 1 << 0 << "admin123" << "" << true;
    QTest::newRow("server, wrong password") << 1 << 0 << "bad" << "" << false;
    QTest::newRow("cloud device") << 1 << 1 << kCloudPassword << "OMNVMS2M5N8D" << true;
    QTest::newRow("cloud, device gone") << 1 << 1 << kCloudPassword << "OMNVMS0GONE0" << false;
    QTest::newRow("cloud, device offline") << 1 << 1 << kCloudPassword << "OMNVMS4T8W1B"
                                           << false;
    QTest::newRow("cloud, wrong password") << 1 << 1 << "bad" << "OMNVMS2M5N8D" << false;
}

// AutoLogin is static and runs without showing the dialog. Whatever fails, no message box may
// appear.
void TstLoginDlg::autoLogin()
{
    QFETCH(int, flag);
    QFETCH(int, cloud);
    QFETCH(QString, password);
    QFETCH(QString, deviceKey);
    QFETCH(bool, expected);

    CStartupParam p;
    p.autoLogin = flag;
    p.cloudLogin = cloud;
    p.server = "127.0.0.1";
    p.port = 9000;
    p.userName = "admin";
    p.password = password.toStdString();
    p.cloudUserName = kCloudAccount;
    p.cloudPassword = password.toStdString();
    p.cloudDeviceKey = deviceKey.toStdString();
    StoreStartup(p);
    // The log is cleared so that HasLogLine sees only lines written by this AutoLogin call.
    SvcTest::ClearLog();

    MessageAnswerer answers;
    QCOMPARE(LoginDlg::AutoLogin(), expected);
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), expected ? 1 : 0);
    // This line appears only when the flag is off, not when the login itself fails.
    QCOMPARE(SvcTest::HasLogLine(2, "Auto-login is false"), flag == 0);
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(!m_dlg->isVisible());
}

// Each UpdateCollectVisibility call emits hide_collect and hide_chn_col_btn once each with the
// same bool. That bool is true only when logged in on a site with a favourites root. announced
// removes the checked emission with takeFirst, so every check starts from zero.
void TstLoginDlg::collectVisibility()
{
    QSignalSpy collect(m_dlg, &LoginDlg::hide_collect);
    QSignalSpy stars(m_dlg, &LoginDlg::hide_chn_col_btn);
    const auto announced = [&collect, &stars](bool show) {
        QCOMPARE(collect.count(), 1);
        QCOMPARE(stars.count(), 1);
        QCOMPARE(collect.takeFirst().at(0).toBool(), show);
        QCOMPARE(stars.takeFirst().at(0).toBool(), show);
    };
    SvcTest::SetLoginStatus(1);
    m_dlg->UpdateCollectVisibility(); // the demo site has a favourites root
    announced(true);

    SvcTest::SetLoginStatus(0);
    m_dlg->UpdateCollectVisibility();
    announced(false);

    // The site is swapped mid-test; the dialog re-evaluates on the next call.
    TestSupport::FreshSite(SvcTest::Site::Fixture); // no favourites at all
    SvcTest::SetLoginStatus(1);
    m_dlg->UpdateCollectVisibility();
    announced(false);
}

// The drag lambda sends press, a move by (30, 20) with the left button held, and release straight
// to the dialog. Example: pressing at y 80 moves it from (100, 100) to (130, 120), while y 150
// leaves it in place.
void TstLoginDlg::dragByTitleOnly()
{
    m_dlg->show();
    m_dlg->move(100, 100);
    const auto drag = [this](int y) {
        const QPoint local(50, y);
        const QPoint global = m_dlg->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg, &press);
        QMouseEvent moveBy(QEvent::MouseMove, local + QPoint(30, 20), global + QPoint(30, 20),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg, &moveBy);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global + QPoint(30, 20),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_dlg, &release);
    };
    drag(150); // below the title area
    QCOMPARE(m_dlg->pos(), QPoint(100, 100));
    drag(80);
    QCOMPARE(m_dlg->pos(), QPoint(130, 120));
}

void TstLoginDlg::firstShowCentresOnScreen()
{
    // WA_Moved is still clear only if no earlier slot moved the singleton.
    QVERIFY(!m_dlg->testAttribute(Qt::WA_Moved));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg));
    const QRect screen = m_dlg->screen()->availableGeometry();
    QVERIFY(m_dlg->pos() != QPoint(0, 0));
    // At most one pixel of Manhattan distance is allowed because QRect::center rounds to integers.
    const QPoint off = m_dlg->frameGeometry().center() - screen.center();
    QVERIFY2(off.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));

    // Dragged away, then shown again after a failed start: it stays where he put it.
    m_dlg->move(20, 10);
    m_dlg->hide();
    m_dlg->show();
    QCOMPARE(m_dlg->pos(), QPoint(20, 10));
}

} // namespace shell_tst_login_dlg

// The moc output is included afterwards because this Q_OBJECT class is declared in the .cpp rather
// than a header.
OMNILO_TEST_MAIN(shell_tst_login_dlg::TstLoginDlg)
#include "tst_login_dlg.moc"
