// The cloud device information dialog: its name checks and the record an add sends.
#include "cloud/dev_cloud_info.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace cloud_tst_dev_cloud_info {

class TstDevCloudInfo : public QObject
{
    Q_OBJECT

private slots:
    // The cloud login happens before the dialog exists. SetDevice with no device gives the dialog
    // nothing to edit, so OK performs the add checked in addSendsACloudRecord.
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Fixture);
        QCOMPARE(TestSupport::LogIn(), 0);
        QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@omnilo.cloud", "Cloud1234"), 0);
        m_messages.reset(new MessageProbe);
        m_dialog.reset(new DevCloudInfo(nullptr));
        m_dialog->SetDevice(nullptr);
        // Calls are cleared so that only those made by the dialog's OK are inspected.
        SvcTest::ClearCalls();
    }
    void cleanup()
    {
        m_dialog.reset();
        m_messages.reset();
    }

    void nameChecks_data();
    void nameChecks();
    void addSendsACloudRecord();

private:
    // Fills in both fields and invokes the OK slot by name through the meta-object; this works
    // only while on_oAddOk_clicked stays a slot.
    void enter(const QString& name, const QString& code)
    {
        m_dialog->findChild<QLineEdit*>(QStringLiteral("oNameEdit"))->setText(name);
        m_dialog->findChild<QLineEdit*>(QStringLiteral("oRegNumEdit"))->setText(code);
        QMetaObject::invokeMethod(m_dialog.get(), "on_oAddOk_clicked");
    }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<DevCloudInfo> m_dialog;
};

void TstDevCloudInfo::nameChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    // An empty name and an empty code give only the name message, so the name is checked first and
    // the check stops there.
    QTest::newRow("empty name and code") << QString() << QString()
                                         << QStringLiteral("The device name cannot be empty.");
    // 64 characters are refused and 63 are accepted, so the longest name allowed is 63 characters.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('n'))
                                   << QStringLiteral("OMCFREE00001")
                                   << QStringLiteral("The device name too long.");
    QTest::newRow("no code") << QStringLiteral("Name") << QString()
                             << QStringLiteral("Please enter the register code.");
    // An empty expected message means no message box and one finished signal.
    QTest::newRow("63 characters") << QString(63, QLatin1Char('n'))
                                   << QStringLiteral("OMCFREE00001") << QString();
}

void TstDevCloudInfo::nameChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, message);
    QSignalSpy done(m_dialog.get(), &QDialog::finished);
    enter(name, code);
    QCOMPARE(m_messages->Take(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(done.count(), message.isEmpty() ? 1 : 0);
}

void TstDevCloudInfo::addSendsACloudRecord()
{
    enter(QStringLiteral("Joined"), QStringLiteral("OMCFREE00001"));
    // 1 is QDialog::Accepted.
    QCOMPARE(m_dialog->result(), 1);
    bool seen = false;
    for (const SvcTest::Call& c : SvcTest::Calls()) {
        if (c.op == "DevAddElement") {
            // The add's recorded argument text must contain ",-1"; on failure QVERIFY2 prints the
            // whole text.
            QVERIFY2(c.args.find(",-1") != std::string::npos, c.args.c_str());
            seen = true;
        }
    }
    QVERIFY(seen);
    std::list<CDeviceBean> own;
    // The added device is last in the own list, with the entered name, deviceType 36867 and
    // deviceClass 0.
    QCOMPARE(CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_OWN, own), 0);
    QCOMPARE(own.back().name, std::string("Joined"));
    QCOMPARE(own.back().deviceType, 36867);
    QCOMPARE(own.back().deviceClass, 0);
}

} // namespace cloud_tst_dev_cloud_info

OMNILO_TEST_MAIN(cloud_tst_dev_cloud_info::TstDevCloudInfo)
#include "tst_dev_cloud_info.moc"
