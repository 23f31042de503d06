// The encoder edit dialog: the keys of single and batch mode, the name's length, the domain
// form and what GetDeviceInfo writes back.
#include "devices/dev_encode_manage_edit_dlg.h"
#include "devices/dev_settings.h"

#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_encode_manage_edit_dlg {

namespace {

// A record with every field the tests read set, so a GetDeviceInfo result shows exactly which
// fields changed. The id needs more than 32 bits, so it also checks that the id is kept whole.
CDeviceBean device()
{
    CDeviceBean d;
    d.id = 0x100000012LL;
    d.name = "Gate";
    d.address = "10.1.1.1";
    d.port = 8000;
    d.userName = "admin";
    d.password = "old";
    d.model = "OM-1";
    return d;
}

// Opens the settings file directly as INI and lists the keys under EncoderUserInfo, which shows
// the exact key names the dialog wrote.
QStringList storedKeys()
{
    QSettings settings(DevSettings::File(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("EncoderUserInfo"));
    return settings.childKeys();
}

} // namespace

class TestDevEncodeManageEditDlg : public QObject
{
    Q_OBJECT

private slots:
    // Deleting the settings file lets cancel and failed checks prove that nothing was written.
    void init()
    {
        TestSupport::FreshSite();
        QFile::remove(DevSettings::File());
        m_messages.reset(new MessageProbe);
    }
    void cleanup() { m_messages.reset(); }

    // The dialog opens filled from the record. Clearing the password still saves both keys, and
    // the empty password reads back empty over the preset "x".
    void singleModeWritesUserAndPassword()
    {
        DevEncodeManageEditDlg dialog(device(), nullptr, false);
        dialog.show();
        QCOMPARE(field(dialog, "devNameEdit")->text(), QStringLiteral("Gate"));
        QCOMPARE(field(dialog, "portEdit")->text(), QStringLiteral("8000"));
        field(dialog, "passWordEdit")->clear();
        dialog.on_okBtn_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(storedKeys(), (QStringList{"Password", "User"}));
        QString user;
        QString password = QStringLiteral("x");
        DevSettings::ReadLogin(QStringLiteral("EncoderUserInfo"), user, password);
        QCOMPARE(user, QStringLiteral("admin"));
        QCOMPARE(password, QString());
    }

    // Batch mode hides the name, address and port fields and shows only the login. An empty user
    // is refused without creating the file. A valid login is then saved under BatchUser and
    // BatchPassword, and GetDeviceInfo changes only the target's user and password.
    void batchModeShowsTheLoginOnlyAndWritesBatchKeys()
    {
        CDeviceBean login;
        login.userName = "ops";
        login.password = "pw";
        DevEncodeManageEditDlg dialog(login, nullptr, true);
        dialog.show();
        for (const char* hidden : {"devNameEdit", "ipWidget", "portEdit"})
            QVERIFY2(!field(dialog, hidden)->isVisible(), hidden);
        QVERIFY(field(dialog, "userNameEdit")->isVisible());

        field(dialog, "userNameEdit")->clear();
        dialog.on_okBtn_clicked();
        QCOMPARE(m_messages->Take(), QStringList{"Please enter the username."});
        QVERIFY(!QFile::exists(DevSettings::File()));

        field(dialog, "userNameEdit")->setText(QStringLiteral("ops"));
        dialog.on_okBtn_clicked();
        QCOMPARE(storedKeys(), (QStringList{"BatchPassword", "BatchUser"}));
        CDeviceBean target = device();
        dialog.GetDeviceInfo(target);
        CDeviceBean expected = device();
        expected.userName = "ops";
        expected.password = "pw";
        QVERIFY(target == expected);
    }

    // An empty message means the name is accepted: 63 characters pass and 64 are refused.
    void nameChecks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << 0 << "The device name cannot be empty.";
        QTest::newRow("63") << 63 << "";
        QTest::newRow("64") << 64 << "The device name too long.";
    }
    // An accepted name closes the dialog with no message, and a refused one keeps it open.
    void nameChecks()
    {
        QFETCH(int, length);
        QFETCH(QString, message);
        DevEncodeManageEditDlg dialog(device(), nullptr, false);
        dialog.show();
        field(dialog, "devNameEdit")->setText(QString(length, QLatin1Char('n')));
        dialog.on_okBtn_clicked();
        QCOMPARE(m_messages->Take(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
    }

    // addressMode 2 switches the form to "Domain" and hides the port field and its label.
    // GetDeviceInfo still keeps the id, the hidden port 8000 and the model, and takes only the
    // edited name.
    void domainFormKeepsThePortAndTheId()
    {
        CDeviceBean ddns = device();
        ddns.addressMode = 2;
        DevEncodeManageEditDlg dialog(ddns, nullptr, false);
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel*>("lblAddr")->text(), QStringLiteral("Domain"));
        QVERIFY(!field(dialog, "portEdit")->isVisible());
        QVERIFY(!dialog.findChild<QLabel*>("lblPort")->isVisible());
        field(dialog, "devNameEdit")->setText(QStringLiteral("Gate 2"));
        CDeviceBean out = ddns;
        dialog.GetDeviceInfo(out);
        QCOMPARE(out.id, 0x100000012LL);
        QCOMPARE(out.port, 8000);
        QCOMPARE(out.name, std::string("Gate 2"));
        QCOMPARE(out.model, std::string("OM-1"));
    }

    // Cancel rejects the dialog and writes no settings.
    void cancelWritesNothing()
    {
        DevEncodeManageEditDlg dialog(device(), nullptr, false);
        dialog.show();
        dialog.on_cancleBtn_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(DevSettings::File()));
    }

private:
    static QLineEdit* field(QDialog& dialog, const char* name)
    {
        return dialog.findChild<QLineEdit*>(name);
    }

    std::unique_ptr<MessageProbe> m_messages;
};

} // namespace devices_tst_dev_encode_manage_edit_dlg

OMNILO_TEST_MAIN(devices_tst_dev_encode_manage_edit_dlg::TestDevEncodeManageEditDlg)
#include "tst_dev_encode_manage_edit_dlg.moc"
