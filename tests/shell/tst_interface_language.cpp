// The interface languages: offered only with a translation file that is there and not
// empty, the choice installed at once, and an empty choice counted as no change.
#include "common/custom_check.h"
#include "common/txt_err_code.h"
#include "login_helpers.h"
#include "shell/interface_language.h"
#include "shell/login_dlg.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace shell_tst_interface_language {

using namespace LoginHelpers;

// Before each test, a fresh site gets its own lang folder with the Chinese file copied from the
// build, an empty English file and no French file, and a customisation that offers all three with
// English as the default.
class TstInterfaceLanguage : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void offeredLanguages_data();
    void offeredLanguages();
    void serviceAreaFollowsCustomisation();
    void choiceIsInstalled();
    void unloadableFileLeavesTextsUntranslated();

private:
    // The login dialog is a single instance shared by all the tests, so the combo box is looked up
    // again on every use.
    QComboBox* languages() const
    {
        return LoginDlg::GetInstance()->findChild<QComboBox*>(QStringLiteral("LangComboBox"));
    }
    void SetStoredLanguage(const char* code);

    // Ends in a slash, so a file name is appended to it directly.
    QString m_langDir;
};

void TstInterfaceLanguage::init()
{
    TestSupport::FreshSite();
    m_langDir = UseOwnAppFolder() + QStringLiteral("/lang/");
    // Chinese from the build, English present but empty, French missing.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/lang/lang_Chs.qm"),
                        m_langDir + QStringLiteral("lang_Chs.qm")));
    QFile empty(m_langDir + QStringLiteral("lang_Eng.qm"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    CCustomizedInfo info;
    info.languages = {{"Chs", "简体中文"}, {"Eng", "English"}, {"Fra", "Français"}};
    info.defaultLanguage = "Eng";
    SvcTest::SetCustomizedInfo(info);
}

void TstInterfaceLanguage::SetStoredLanguage(const char* code)
{
    // Zero is success; on failure QCOMPARE leaves only this helper, but the test is still marked
    // failed.
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_LANGUAGE, std::string(code)), 0);
}

void TstInterfaceLanguage::offeredLanguages_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("chosen");
    // Only "Chs" is offered, so only a stored "Chs" selects index 0; "Eng" (empty file), "Fra" (no
    // file) and "chs" (the match is case-sensitive) select nothing and give an empty choice.
    QTest::newRow("offered") << "Chs" << 0 << "Chs";
    QTest::newRow("empty file") << "Eng" << -1 << "";
    QTest::newRow("no file") << "Fra" << -1 << "";
    QTest::newRow("case differs") << "chs" << -1 << "";
}

void TstInterfaceLanguage::offeredLanguages()
{
    QFETCH(QString, stored);
    QFETCH(int, selected);
    QFETCH(QString, chosen);
    SetStoredLanguage(stored.toUtf8().constData());
    LoginDlg* dlg = LoginDlg::GetInstance();
    dlg->FillLanguages();

    // The count is the same in every row because only the Chinese file exists and is not empty.
    QCOMPARE(languages()->count(), 1);
    QCOMPARE(languages()->itemText(0), QString::fromUtf8("简体中文"));
    QCOMPARE(languages()->itemData(0).toString(), QStringLiteral("Chs"));
    QCOMPARE(languages()->currentIndex(), selected);
    QCOMPARE(dlg->GetLanguage(), chosen);
    // No selection is no change: the stored language stays and the main window is kept.
    QCOMPARE(dlg->IsLanguageChanged(stored), false);
    // For the "offered" row, the choice "Chs" against "Eng" is a change; in the other rows the
    // choice is empty, which is never a change.
    QCOMPARE(dlg->IsLanguageChanged(QStringLiteral("Eng")), chosen == QLatin1String("Chs"));
}

void TstInterfaceLanguage::serviceAreaFollowsCustomisation()
{
    LoginDlg* dlg = LoginDlg::GetInstance();
    auto* area = dlg->findChild<QComboBox*>(QStringLiteral("cbxSerArea"));
    dlg->FillLanguages();
    // With the customised default "Eng", the service area is 1; after the default becomes "Chs",
    // refilling sets it to 0.
    QCOMPARE(area->currentData().toInt(), 1);

    CCustomizedInfo info;
    info.defaultLanguage = "Chs";
    SvcTest::SetCustomizedInfo(info);
    dlg->FillLanguages();
    QCOMPARE(area->currentData().toInt(), 0);
}

void TstInterfaceLanguage::choiceIsInstalled()
{
    SetStoredLanguage("Eng");
    LoginDlg* dlg = LoginDlg::GetInstance();
    dlg->SetMode(LoginDlg::FirstLogin);
    dlg->FillLanguages();
    // Before any choice, error 5013 reads in English.
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(5013),
             QStringLiteral("Incorrect username or password."));

    languages()->setCurrentIndex(0);
    // setCurrentIndex does not emit textActivated, so the signal is emitted by hand, as a user's
    // pick would emit it.
    emit languages()->textActivated(languages()->currentText());

    QVERIFY(InterfaceLanguage::Installed());
    QVERIFY(!InterfaceLanguage::Installed()->isEmpty());
    QCOMPARE(QCoreApplication::translate("LoginDlg", "Login"), QString::fromUtf8("登录"));
    // The dialog's texts follow at once; the error texts are built anew in the language.
    QCOMPARE(dlg->findChild<QPushButton*>(QStringLiteral("btnLogin"))->text(),
             QString::fromUtf8("登录"));
    QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblPort"))->text(),
             QString::fromUtf8("端口"));
    auto* remember = dlg->findChild<CustomCheck*>(QStringLiteral("checkRemPsw"));
    // The text of a CustomCheck sits in its child QLabel.
    QCOMPARE(remember->findChild<QLabel*>()->text(), QString::fromUtf8("记住密码"));
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(5013),
             QString::fromUtf8("用户名或密码错误。"));
    QCOMPARE(dlg->GetLanguage(), QStringLiteral("Chs"));
    QVERIFY(dlg->IsLanguageChanged(QStringLiteral("Eng")));
    // Chosen, not stored: the start-up stores it after the login.
    std::string stored;
    // The choice is read back from the service config, which still holds "Eng".
    CServiceManager::GetInstance()->GetSysConfig(CFG_LANGUAGE, stored);
    QCOMPARE(stored, std::string("Eng"));
}

void TstInterfaceLanguage::unloadableFileLeavesTextsUntranslated()
{
    LoginDlg::LoadLanguage(QStringLiteral("Chs"));
    QCOMPARE(QCoreApplication::translate("LoginDlg", "Login"), QString::fromUtf8("登录"));
    // Loading the empty file still installs a translator, now an empty one in place of the Chinese
    // one, so lookups fall back to the source text "Login".
    LoginDlg::LoadLanguage(QStringLiteral("Eng")); // an empty file
    QVERIFY(InterfaceLanguage::Installed());
    QVERIFY(InterfaceLanguage::Installed()->isEmpty());
    QCOMPARE(QCoreApplication::translate("LoginDlg", "Login"), QStringLiteral("Login"));
    // Loading a language leaves the current directory at the application folder.
    QCOMPARE(QDir::currentPath(), AppFolder::Path());
}

} // namespace shell_tst_interface_language

OMNILO_TEST_MAIN(shell_tst_interface_language::TstInterfaceLanguage)
#include "tst_interface_language.moc"
