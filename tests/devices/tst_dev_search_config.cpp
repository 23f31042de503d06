// The discovery settings: defaults per page, the range checks, saving and the coupled
// address octets.
#include "common/ip_address.h"
#include "devices/dev_search_config.h"
#include "devices/dev_search_form.h"
#include "devices/dev_settings.h"

#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QRadioButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace devices_tst_dev_search_config {

// Before each test: a fresh site, an empty network device list for the service, and a new message
// probe. The settings are read back with QSettings in INI format from DevSettings::File().
class TestDevSearchConfig : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::FreshSite();
        SvcTest::SetNetworkDevices({});
        m_messages.reset(new MessageProbe);
    }
    void cleanup() { m_messages.reset(); }

    void paneModeWritesItsGroupsDefaults()
    {
        // Each form is destroyed at the end of its loop turn, before the file is read. Mode 0 uses
        // the "DevSearch" group and mode 1 "DevDcSearch", as the saving tests below show.
        for (int mode : {0, 1}) {
            DevSearchForm form(nullptr);
            form.SetMode(mode);
        }
        QSettings settings(DevSettings::File(), QSettings::IniFormat);
        for (const QString group : {"DevSearch", "DevDcSearch"}) {
            settings.beginGroup(group);
            QCOMPARE(settings.value("EnableAuto").toBool(), true);
            QCOMPARE(settings.value("EnableSection").toBool(), false);
            QCOMPARE(settings.value("StartAddress").toString(), QStringLiteral("192.168.0.1"));
            QCOMPARE(settings.value("EndAddress").toString(), QStringLiteral("192.168.0.255"));
            settings.endGroup();
        }
        QVERIFY(DevSettings::File().endsWith(QStringLiteral("/config.ini")));
    }

    void rangeCheck_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("result");
        // Equal start and end addresses pass. A leading zero in an octet, a first octet of 0 or an
        // octet above 255 give RangeInvalidIp, and a start above the end gives RangeStartAboveEnd.
        QTest::newRow("ok") << "192.168.1.1" << "192.168.1.200" << int(DevSearchConfig::RangeOk);
        QTest::newRow("equal") << "192.168.1.9" << "192.168.1.9" << int(DevSearchConfig::RangeOk);
        QTest::newRow("leading zero") << "192.168.01.1" << "192.168.1.9"
                                      << int(DevSearchConfig::RangeInvalidIp);
        QTest::newRow("first octet 0") << "0.168.1.1" << "0.168.1.9"
                                       << int(DevSearchConfig::RangeInvalidIp);
        QTest::newRow("end invalid") << "10.0.0.1" << "10.0.0.256"
                                     << int(DevSearchConfig::RangeInvalidIp);
        QTest::newRow("start above end") << "192.168.1.200" << "192.168.1.100"
                                         << int(DevSearchConfig::RangeStartAboveEnd);
    }
    void rangeCheck()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, result);
        // CheckRange is static, so the rules are checked without building a dialog.
        QCOMPARE(int(DevSearchConfig::CheckRange(start, end)), result);
    }

    void okShowsTheFirstFault_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        // The leading zero here sits in the start address's last octet.
        QTest::newRow("leading zero") << "192.168.1.01" << "192.168.1.9" << "1: Invalid IP.";
        QTest::newRow("order") << "192.168.1.200" << "192.168.1.100"
                               << "1: Start IP should be less than end IP.";
        QTest::newRow("equal") << "192.168.1.9" << "192.168.1.9" << "";
    }
    void okShowsTheFirstFault()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        DevSearchConfig dialog(nullptr);
        dialog.SetMode(1);
        // The range option is chosen, so the typed addresses are what gets validated.
        dialog.findChild<QRadioButton*>("EnableSection")->setChecked(true);
        dialog.findChild<IpAddress*>("oStartAddress")->setText(start);
        dialog.findChild<IpAddress*>("oEndAddress")->setText(end);
        dialog.on_btnOK_clicked();
        const QStringList shown = m_messages->TakeTyped();
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
        QSettings settings(DevSettings::File(), QSettings::IniFormat);
        // The start address is written only when the dialog accepts. A refused range leaves no
        // DevDcSearch/StartAddress key in the fresh site's file.
        QCOMPARE(settings.contains("DevDcSearch/StartAddress"), message.isEmpty());
    }

    void autoSearchSavesEmptyAddressesAsZeros()
    {
        DevSearchConfig dialog(nullptr);
        dialog.SetMode(0);
        dialog.findChild<QRadioButton*>("EnableAuto")->setChecked(true);
        dialog.on_btnOK_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QSettings settings(DevSettings::File(), QSettings::IniFormat);
        QCOMPARE(settings.value("DevSearch/StartAddress").toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(settings.value("DevSearch/EndAddress").toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(settings.value("DevSearch/EnableAuto").toBool(), true);
        QCOMPARE(settings.value("DevSearch/EnableSection").toBool(), false);
    }

    void addressesShareTheirFirstThreeOctets()
    {
        DevSearchConfig dialog(nullptr);
        auto* start = dialog.findChild<IpAddress*>("oStartAddress");
        auto* end = dialog.findChild<IpAddress*>("oEndAddress");
        start->setText("10.1.2.3");
        end->SetSectionText("250", 3);
        QCOMPARE(end->text(), QStringLiteral("10.1.2.250"));
        end->SetSectionText("7", 1);
        QCOMPARE(start->text(), QStringLiteral("10.7.2.3"));
    }

private:
    std::unique_ptr<MessageProbe> m_messages;
};

} // namespace devices_tst_dev_search_config

OMNILO_TEST_MAIN(devices_tst_dev_search_config::TestDevSearchConfig)
#include "tst_dev_search_config.moc"
