// The address change dialog checks address, mask, gateway and user name in that order.
#include "devices/dev_modify_ip_address_dlg.h"
#include "devices/dev_search_form.h"

#include "test_support.h"
#include "test_main.h"
#include "../tree/panel_probe.h"

#include <QLineEdit>
#include <QtTest>

namespace devices_tst_dev_modify_ip_address_dlg {

// Each test drives the dialog directly, with no event loop: it sets the fields, calls the OK
// handler and reads the messages caught by a MessageProbe.
class TestDevModifyIpAddressDlg : public QObject
{
    Q_OBJECT

private slots:
    // Only the first fault, in the order address, mask, gateway, user, is shown. The "all wrong"
    // row therefore reports only the address, although all four values are bad.
    void checkOrder_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        const QString badIp = QStringLiteral("Please enter a valid host IP.");
        QTest::newRow("all wrong") << "127.0.0.1" << "255.255.0.255" << "0.0.0.0" << "" << badIp;
        // An address ending in 255 is refused, even with a valid mask, gateway and user.
        QTest::newRow("ends in 255") << "10.0.0.255" << "255.0.0.0" << "10.0.0.1" << "a" << badIp;
        QTest::newRow("mask") << "10.0.0.5" << "255.255.0.255" << "0.0.0.0" << ""
                              << "Please enter a valid subnet mask address.";
        QTest::newRow("proposed gateway") << "10.0.0.5" << "255.0.0.0" << "0.0.0.0" << ""
                                          << "The default gateway should be a valid host IP.";
        QTest::newRow("user") << "10.0.0.5" << "0.0.0.0" << "10.0.0.1" << ""
                              << "The username cannot be empty.";
        QTest::newRow("accepted") << "10.0.0.5" << "255.255.255.255" << "10.0.0.1" << "admin"
                                  << "";
    }
    void checkOrder()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, user);
        QFETCH(QString, message);
        MessageProbe messages;
        DevModifyIpAddressDlg dialog(nullptr);
        dialog.SetAddress(ip, mask, gateway);
        dialog.findChild<QLineEdit*>("UserNameEdit")->setText(user);
        // The OK handler is called directly. A result of 0 means the dialog was not accepted, and
        // the getters return the typed values either way.
        dialog.on_okBtn_clicked();
        QCOMPARE(messages.Take(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
        QCOMPARE(dialog.GetIpAddress(), ip);
        QCOMPARE(dialog.GetUserName(), user);
    }

    void proposedMask_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::newRow("172") << "172.16.0.9" << "255.255.0.0";
        QTest::newRow("two digits") << "10.0.0.5" << "255.255.255.0";
        QTest::newRow("126") << "126.1.1.1" << "255.255.255.0";
        QTest::newRow("125") << "125.1.1.1" << "255.0.0.0";
        QTest::newRow("192") << "192.168.1.64" << "255.255.255.0";
    }
    void proposedMask()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QCOMPARE(DevSearchForm::ProposedMask(address), mask);
    }
};

} // namespace devices_tst_dev_modify_ip_address_dlg

OMNILO_TEST_MAIN(devices_tst_dev_modify_ip_address_dlg::TestDevModifyIpAddressDlg)
#include "tst_dev_modify_ip_address_dlg.moc"
