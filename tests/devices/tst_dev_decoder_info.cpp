// The decoding device dialog (add and edit, remembered login) and the task that adds
// discovered decoders up to the free places.
#include "devices/dev_add_dc_thread.h"
#include "devices/dev_decoder_info.h"
#include "devices/dev_settings.h"

#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_decoder_info {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Looks the line edit up by object name; a renamed widget gives a null pointer and the test fails
// on the dereference.
QString field(QWidget* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(name)->text();
}

void setField(QWidget* dialog, const char* name, const QString& text)
{
    dialog->findChild<QLineEdit*>(name)->setText(text);
}

// Scans every decoder id and returns the first whose address matches; ids whose lookup fails are
// skipped, and with no match the result is a default-constructed record.
CDeviceBean found(const std::string& address)
{
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEV_KIND_DECODE, ids);
    for (long long id : ids) {
        CDeviceBean d;
        if (svc()->DevGetElement(id, d) == 0 && d.address == address)
            return d;
    }
    return CDeviceBean();
}

} // namespace

class TestDevDecoderInfo : public QObject
{
    Q_OBJECT

private slots:
    // No device right is set here: these tests drive the dialog and the task directly rather than
    // through a page.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        SvcTest::SetNetworkDevices({});
        m_messages.reset(new MessageProbe);
    }
    void cleanup() { m_messages.reset(); }

    void addModeShowsPortAndRememberedLogin()
    {
        {
            // This dialog lives in its own scope and is destroyed before any login is written, so
            // it shows the state with nothing remembered.
            DevDecoderInfo dialog(nullptr);
            dialog.SetDevice(nullptr);
            QCOMPARE(field(&dialog, "oDcPortEdit"), QStringLiteral("82"));
            QCOMPARE(field(&dialog, "oDcUserNameEdit"), QString());
        }
        // The login stored under "DecoderUserInfo" prefills user and password in the next add
        // dialog, whose button reads Add.
        DevSettings::WriteLogin("DecoderUserInfo", "keeper", "s3cret");
        DevDecoderInfo dialog(nullptr);
        dialog.SetDevice(nullptr);
        QCOMPARE(field(&dialog, "oDcUserNameEdit"), QStringLiteral("keeper"));
        QCOMPARE(field(&dialog, "oDcPasswordEdit"), QStringLiteral("s3cret"));
        QCOMPARE(dialog.findChild<QPushButton*>("btnPublic")->text(), QStringLiteral("Add"));
    }

    void checkOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        // Each row fills only the fields before the one it expects to fail, so the rows show the
        // order of the checks: name, address, user, then a duplicate address.
        QTest::newRow("all empty") << "" << "" << "" << "The device name cannot be empty.";
        QTest::newRow("address") << "D" << "" << "" << "The IP/domain cannot be empty.";
        QTest::newRow("user") << "D" << "10.70.0.1" << "" << "The username cannot be empty.";
        QTest::newRow("managed address") << "D" << "192.168.1.90" << "u"
                                         << "The IP address already exists.";
    }
    void checkOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, user);
        QFETCH(QString, message);
        DevDecoderInfo dialog(nullptr);
        dialog.SetDevice(nullptr);
        setField(&dialog, "oDcNameEdit", name);
        // The address field is named ipWidget yet is reached as a QLineEdit, so its text is set
        // directly.
        setField(&dialog, "ipWidget", address);
        setField(&dialog, "oDcUserNameEdit", user);
        dialog.on_addBtn_clicked();
        QCOMPARE(m_messages->TakeTyped(), QStringList{"0: " + message});
        // A refused add leaves the result at 0 instead of accepting the dialog.
        QCOMPARE(dialog.result(), 0);
        // A refused add remembers nothing.
        QVERIFY(!QFile::exists(DevSettings::File()));
    }

    void addSendsThePasswordAsTyped()
    {
        DevDecoderInfo dialog(nullptr);
        dialog.SetDevice(nullptr);
        setField(&dialog, "oDcNameEdit", "Hall DC");
        setField(&dialog, "ipWidget", "10.70.0.2");
        setField(&dialog, "oDcUserNameEdit", "u1");
        // The password carries a prefix yet is stored and remembered exactly as typed, with
        // nothing stripped or transformed.
        setField(&dialog, "oDcPasswordEdit", "OMX1:typed");
        dialog.on_addBtn_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CDeviceBean added = found("10.70.0.2");
        QCOMPARE(added.password, std::string("OMX1:typed"));
        // Port 82 is the add mode's default and class 1 is set by the dialog; neither is typed
        // here.
        QCOMPARE(added.port, 82);
        QCOMPARE(added.deviceClass, 1);
        QString user, password;
        DevSettings::ReadLogin("DecoderUserInfo", user, password);
        QCOMPARE(user, QStringLiteral("u1"));
        QCOMPARE(password, QStringLiteral("OMX1:typed"));
    }

    void editKeepsWhatItDoesNotShow()
    {
        DevSettings::WriteLogin("DecoderUserInfo", "other", "otherpw");
        CDeviceBean adu;
        // The remembered login is made different from the device's, so the test can tell which of
        // the two the edit dialog shows and stores.
        QCOMPARE(svc()->DevGetElement(9, adu), 0); // "ADU-01", type 128
        DevDecoderInfo dialog(nullptr);
        // Edit mode shows the device's user, leaves the password field empty and labels the button
        // OK.
        dialog.SetDevice(&adu);
        QCOMPARE(field(&dialog, "oDcUserNameEdit"), QString::fromStdString(adu.userName));
        QCOMPARE(field(&dialog, "oDcPasswordEdit"), QString());
        QCOMPARE(dialog.findChild<QPushButton*>("btnPublic")->text(), QStringLiteral("OK"));
        setField(&dialog, "oDcNameEdit", "ADU renamed");
        // Only the name changes; the empty password field must not overwrite the stored password,
        // and the id, class, type, address mode and user must stay as loaded.
        dialog.on_addBtn_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(9, stored), 0);
        QCOMPARE(stored.name, std::string("ADU renamed"));
        QCOMPARE(stored.id, adu.id);
        QCOMPARE(stored.deviceClass, adu.deviceClass);
        QCOMPARE(stored.deviceType, 128);
        QCOMPARE(stored.addressMode, adu.addressMode);
        QCOMPARE(stored.password, adu.password);
        QCOMPARE(stored.userName, adu.userName);
        // The device's password is not taken for the remembered login, nor written in clear.
        QString user, password;
        DevSettings::ReadLogin("DecoderUserInfo", user, password);
        QCOMPARE(user, QStringLiteral("other"));
        QCOMPARE(password, QStringLiteral("otherpw"));
        // Reads the settings file as raw INI so the stored password value itself can be checked
        // for the plain text.
        QSettings raw(DevSettings::File(), QSettings::IniFormat);
        const QString kept = raw.value(QStringLiteral("DecoderUserInfo/Password")).toString();
        QVERIFY(!kept.contains(QStringLiteral("otherpw")));
        // An empty string is contained in any text, so the device's password is checked only when
        // it has one.
        if (!adu.password.empty())
            QVERIFY(!kept.contains(QString::fromStdString(adu.password)));
    }

    void taskStopsAtItsCapacity()
    {
        // Like the other helpers' records these are decoders, class 1 with type 130, but no id is
        // set.
        auto record = [](const char* address) {
            CDeviceBean d;
            d.name = address;
            d.address = address;
            d.password = "pw";
            d.deviceClass = 1;
            d.deviceType = 130;
            return d;
        };
        QList<CDeviceBean> three{record("10.80.0.1"), record("10.80.0.2"), record("10.80.0.3")};
        SvcTest::ClearCalls();
        // A capacity of 2 with three records stops after two successes: the result is 0 and the
        // third record never reaches the service.
        DevAddDcThread full(three, 2);
        QCOMPARE(full.DoTask(), 0);
        QCOMPARE(full.Succeeded(), 2);
        QCOMPARE(SvcTest::CountCalls("DevAddElement"), 2);

        // The first is managed now: it fails and every record is tried.
        QList<CDeviceBean> again{record("10.80.0.1"), record("10.80.0.4"), record("10.80.0.5")};
        SvcTest::ClearCalls();
        // The first address is managed now, so its add fails and the task goes on until two
        // succeed, calling the service three times; the result is then 1.
        DevAddDcThread retry(again, 2);
        QCOMPARE(retry.DoTask(), 1);
        QCOMPARE(retry.Succeeded(), 2);
        QCOMPARE(SvcTest::CountCalls("DevAddElement"), 3);
    }

private:
    // Released in cleanup so each test sees only its own messages.
    std::unique_ptr<MessageProbe> m_messages;
};

} // namespace devices_tst_dev_decoder_info

OMNILO_TEST_MAIN(devices_tst_dev_decoder_info::TestDevDecoderInfo)
#include "tst_dev_decoder_info.moc"
