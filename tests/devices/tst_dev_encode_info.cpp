// Adding encoding devices by hand: the range with its capacity and order, the checks, the
// keys, the remembered login, the DDNS record and the add task's capacity and failures.
#include "devices/dev_add_thread.h"
#include "devices/dev_encode_info.h"
#include "devices/dev_settings.h"
#include "common/ip_address.h"

#include "event_helpers.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_encode_info {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

std::list<long long> encoderIds()
{
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEV_KIND_ENCODE, ids);
    return ids;
}

int encoderCount()
{
    return static_cast<int>(encoderIds().size());
}

void fillEncoders(int n)
{
    for (int i = encoderCount(); encoderCount() < n; ++i) {
        CDeviceBean d;
        d.id = -1;
        d.name = QStringLiteral("Fill %1").arg(i).toStdString();
        d.address = QStringLiteral("10.60.0.%1").arg(i).toStdString();
        d.password = "pw";
        QCOMPARE(svc()->DevAddElement(d, -1), 0);
    }
}

// The names of the encoders added after the first `before` ids, in id order.
QStringList namesAfter(int before)
{
    QStringList names;
    int i = 0;
    for (long long id : encoderIds()) {
        // Skips the first `before` ids. With before = 2 and ids [a, b, c, d], only the names of c
        // and d are returned.
        if (i++ < before)
            continue;
        CDeviceBean d;
        svc()->DevGetElement(id, d);
        names << QString::fromStdString(d.name);
    }
    return names;
}

// Turns dotted text into the numeric address by way of an IpAddress field, so RangeRecords gets
// its ends in the same form the dialog's IP fields hold.
quint32 ipValue(const char* text)
{
    IpAddress field;
    field.setText(QString::fromLatin1(text));
    return field.GetIpValue();
}

// Reads back the login saved under the EncoderUserInfo group and keeps only the user, which is
// enough to tell which dialog saved last.
QString storedUser()
{
    QString user;
    QString password;
    DevSettings::ReadLogin(QStringLiteral("EncoderUserInfo"), user, password);
    return user;
}

} // namespace

class TestDevEncodeInfo : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts on a fresh, logged-in site with no settings file, so checks on the stored
    // login or on the file's existence see only what that test wrote. The probe is made before the
    // dialog and read through Take or TakeTyped.
    void init()
    {
        TestSupport::FreshSite();
        QCOMPARE(TestSupport::LogIn(), 0);
        QFile::remove(DevSettings::File());
        m_messages.reset(new MessageProbe);
        m_dialog.reset(new DevEncodeInfo(nullptr));
        m_dialog->show();
    }
    // The dialog is released before the probe, in the reverse of the order init created them.
    void cleanup()
    {
        m_dialog.reset();
        m_messages.reset();
    }

    void rangeRecordsCrossTheOctetInOrder()
    {
        CDeviceBean model;
        model.userName = "admin";
        const QList<CDeviceBean> records =
            DevEncodeInfo::RangeRecords(model, ipValue("192.168.1.250"), ipValue("192.168.2.5"), 64);
        QStringList names;
        for (const CDeviceBean& r : records) {
            names << QString::fromStdString(r.name);
            QCOMPARE(r.address, r.name);
            QCOMPARE(r.userName, std::string("admin"));
        }
        QCOMPARE(names, (QStringList{"192.168.1.250", "192.168.1.251", "192.168.1.252",
                                     "192.168.1.253", "192.168.1.254", "192.168.1.255",
                                     "192.168.2.0", "192.168.2.1", "192.168.2.2", "192.168.2.3",
                                     "192.168.2.4", "192.168.2.5"}));
        // Addresses 10 to 20 make 11 records, but a capacity of 4 cuts the list to 4.
        QCOMPARE(DevEncodeInfo::RangeRecords(model, 10, 20, 4).size(), 4);
        // The top address ends the range instead of wrapping.
        QCOMPARE(DevEncodeInfo::RangeRecords(model, 0xfffffffe, 0xffffffff, 64).size(), 2);
    }

    // A range add runs as a task: right after OnAddToDefault the dialog is busy and still shown,
    // and QTRY_VERIFY waits for it to close with Accepted.
    void rangeAddsTwelveDevicesAndCloses()
    {
        const int before = encoderCount();
        range("192.168.1.250", "192.168.2.5");
        m_dialog->OnAddToDefault();
        QVERIFY(m_dialog->IsBusy());
        QVERIFY(m_dialog->isVisible());
        QTRY_VERIFY(!m_dialog->isVisible());
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        const QStringList added = namesAfter(before);
        QCOMPARE(added.size(), 12);
        QCOMPARE(added.first(), QStringLiteral("192.168.1.250"));
        // Index 6 is the first 192.168.2.x address, because .250 to .255 fill indexes 0 to 5.
        QCOMPARE(added.at(6), QStringLiteral("192.168.2.0"));
        QCOMPARE(added.last(), QStringLiteral("192.168.2.5"));
        QVERIFY(m_messages->Take().isEmpty());
    }

    // Equal start and end are accepted and give a range of exactly one device.
    void equalEndsAddOne()
    {
        const int before = encoderCount();
        range("10.70.0.9", "10.70.0.9");
        m_dialog->OnAddToDefault();
        QTRY_VERIFY(!m_dialog->isVisible());
        QCOMPARE(namesAfter(before), QStringList{"10.70.0.9"});
    }

    // The room left is 64 minus the existing encoders. With 60 there is room for 4 against the 5
    // asked (.1 to .5), and with 64 there is room for 0 against the 1 asked (.1 to itself).
    void rangeLimits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("room of 4, asked 5")
            << 60 << "10.70.0.5"
            << "Up to 64 devices are allowed and 4 more can be added. Please set the IP segment again.";
        QTest::newRow("full")
            << 64 << "10.70.0.1"
            << "Up to 64 devices are allowed and 0 more can be added. Please set the IP segment again.";
    }
    // A range over the limit is refused before any task starts: one message is shown, the dialog
    // stays open and not busy, and the encoder count is unchanged.
    void rangeLimits()
    {
        QFETCH(int, count);
        QFETCH(QString, end);
        QFETCH(QString, message);
        fillEncoders(count);
        range("10.70.0.1", end.toLatin1().constData());
        m_dialog->OnAddToDefault();
        QCOMPARE(m_messages->Take(), QStringList{message});
        QVERIFY(!m_dialog->IsBusy());
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(encoderCount(), count);
        // Refused by the limit, yet the login is remembered.
        QCOMPARE(storedUser(), QStringLiteral("ranger"));
    }

    // 60 existing encoders plus 4 addresses fill the limit of 64 exactly, so the add goes ahead
    // and all 4 are stored.
    void rangeOfFourStartsATaskOfCapacityFour()
    {
        fillEncoders(60);
        range("10.70.0.1", "10.70.0.4");
        m_dialog->OnAddToDefault();
        QVERIFY(m_dialog->IsBusy());
        QTRY_VERIFY(!m_dialog->isVisible());
        QCOMPARE(encoderCount(), 64);
    }

    // In each row exactly one rule is broken and the other inputs are valid. The rows cover a bad
    // start, a bad end, a start above the end and an empty user.
    void inputChecks_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        QTest::newRow("start") << "10.70.0.0" << "10.70.0.4" << "u"
                               << "Start IP is not a valid host address.";
        QTest::newRow("end") << "10.70.0.1" << "127.0.0.4" << "u"
                             << "End IP is not a valid host address.";
        QTest::newRow("order") << "10.70.0.9" << "10.70.0.4" << "u"
                               << "Start IP should be less than end IP.";
        QTest::newRow("user") << "10.70.0.1" << "10.70.0.4" << ""
                              << "Please enter the username.";
    }
    // TakeTyped returns entries as "<type>: <text>", and each of these checks arrives as type 1.
    // No settings file exists afterwards, so a failed check stops the login from being saved. A
    // range refused by the limit, by contrast, still saves it.
    void inputChecks()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, user);
        QFETCH(QString, message);
        range(start.toLatin1().constData(), end.toLatin1().constData());
        edit("oUserEdit")->setText(user);
        const int before = encoderCount();
        m_dialog->OnAddToDefault();
        QCOMPARE(m_messages->TakeTyped(), QStringList{"1: " + message});
        QVERIFY(!m_dialog->IsBusy());
        QCOMPARE(encoderCount(), before);
        QVERIFY(!QFile::exists(DevSettings::File()));
    }

    // Return and Escape on the password field neither add a device nor close the dialog. Only
    // keypad Enter (Key_Enter with KeypadModifier) adds. A single device is added at once, so its
    // name is checked without waiting.
    void keypadEnterAddsWhileReturnAndEscapeDoNothing()
    {
        single("Gate", "10.70.0.1");
        edit("oPasswordEdit")->setText(QString());
        const int before = encoderCount();
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::keyClick(edit("oPasswordEdit"), Qt::Key(key));
            QVERIFY(m_dialog->isVisible());
        }
        QCOMPARE(encoderCount(), before);
        QTest::keyClick(edit("oPasswordEdit"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(namesAfter(before), QStringList{"Gate"});
        QVERIFY(!m_dialog->isVisible());
        // An empty password is sent and remembered.
        QString user;
        QString password = QStringLiteral("x");
        DevSettings::ReadLogin(QStringLiteral("EncoderUserInfo"), user, password);
        QCOMPARE(user, QStringLiteral("ranger"));
        QCOMPARE(password, QString());
    }

    // A second dialog adds the address already in use; its last typed message has type 0. It still
    // closes, and its user "other" replaces the stored "ranger".
    void refusedSingleDeviceStillSavesAndCloses()
    {
        single("Dup", "10.70.0.1");
        m_dialog->OnAddToDefault();
        DevEncodeInfo second(nullptr);
        second.show();
        second.findChild<QLineEdit*>("oDevNameEdit")->setText(QStringLiteral("Dup 2"));
        second.findChild<QLineEdit*>("oDevAddr")->setText(QStringLiteral("10.70.0.1"));
        second.findChild<QLineEdit*>("oUserEdit")->setText(QStringLiteral("other"));
        second.OnAddToDefault();
        QCOMPARE(m_messages->TakeTyped().last().left(2), QStringLiteral("0:"));
        QVERIFY(!second.isVisible());
        QCOMPARE(storedUser(), QStringLiteral("other"));
    }

    // Choosing DDNS relabels the address as "Domain" and hides the port. The stored record gets
    // port 80, addressMode 2 and deviceClass 0, and it is added without a task, so it can be read
    // back at once. The newest id is taken from the back of the list.
    void ddnsHidesThePortAndSendsKindTwo()
    {
        m_dialog->findChild<QRadioButton*>("oDdns")->click();
        QVERIFY(!edit("oPortEdit")->isVisible());
        QCOMPARE(m_dialog->findChild<QLabel*>("lblAddr")->text(), QStringLiteral("Domain"));
        edit("oDevNameEdit")->setText(QStringLiteral("Far"));
        edit("oDevAddr")->setText(QStringLiteral("far.ddns.example"));
        edit("oUserEdit")->setText(QStringLiteral("admin"));
        const int before = encoderCount();
        m_dialog->OnAddToDefault();
        const long long id = encoderIds().back();
        QCOMPARE(encoderCount(), before + 1);
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(id, stored), 0);
        QCOMPARE(stored.port, 80);
        QCOMPARE(stored.addressMode, 2);
        QCOMPARE(stored.deviceClass, 0);
    }

    // The next 2 DevAddElement calls fail with 1001, and the task's capacity is 2 successes. T1
    // and T2 fail, T3 and T4 succeed, and T5 is never tried, which makes 4 calls. DoTask and
    // Succeeded both report the 2 successes.
    void addThreadUsesItsCapacityOnSuccessesOnly()
    {
        QList<CDeviceBean> five;
        for (int i = 1; i <= 5; ++i) {
            CDeviceBean d;
            d.id = 77;
            d.name = QStringLiteral("T%1").arg(i).toStdString();
            d.address = QStringLiteral("10.71.0.%1").arg(i).toStdString();
            d.password = "pw";
            five << d;
        }
        SvcTest::FailNext("DevAddElement", 1001, 2);
        const int before = encoderCount();
        DevAddThread task(five, -1, 2);
        QCOMPARE(task.DoTask(), 2);
        QCOMPARE(task.Succeeded(), 2);
        QCOMPARE(namesAfter(before), (QStringList{"T3", "T4"}));
        QCOMPARE(SvcTest::CountCalls("DevAddElement"), 4);
    }

    // The first of three adds fails. The task still finishes and closes the dialog, then reports
    // the summary.
    void failedRangeAddsAreReported()
    {
        range("10.70.0.1", "10.70.0.3");
        SvcTest::FailNext("DevAddElement", 1001, 1);
        m_dialog->OnAddToDefault();
        QTRY_VERIFY(!m_dialog->isVisible());
        QCOMPARE(m_messages->Take(), QStringList{"Result: 2 succeeded, 1 failed."});
    }

private:
    QLineEdit* edit(const char* name) { return m_dialog->findChild<QLineEdit*>(name); }
    // Clicks oMultiple first to switch the dialog to range mode, then fills both IP fields and the
    // login "ranger" that later checks read back.
    void range(const char* start, const char* end)
    {
        m_dialog->findChild<QRadioButton*>("oMultiple")->click();
        m_dialog->findChild<IpAddress*>("oIpStart")->setText(QString::fromLatin1(start));
        m_dialog->findChild<IpAddress*>("oIpEnd")->setText(QString::fromLatin1(end));
        edit("oUserEdit")->setText(QStringLiteral("ranger"));
        edit("oPasswordEdit")->setText(QStringLiteral("pw"));
    }
    // Leaves the mode as the dialog opened it and fills the name, the address and the same login
    // used by range().
    void single(const char* name, const char* address)
    {
        edit("oDevNameEdit")->setText(QString::fromLatin1(name));
        edit("oDevAddr")->setText(QString::fromLatin1(address));
        edit("oUserEdit")->setText(QStringLiteral("ranger"));
        edit("oPasswordEdit")->setText(QStringLiteral("pw"));
    }

    std::unique_ptr<MessageProbe> m_messages;
    // Declared after m_messages, so on destruction the dialog also goes before the probe.
    std::unique_ptr<DevEncodeInfo> m_dialog;
};

} // namespace devices_tst_dev_encode_info

OMNILO_TEST_MAIN(devices_tst_dev_encode_info::TestDevEncodeInfo)
#include "tst_dev_encode_info.moc"
