/*
 * Tests an IPv4 entry made of four octet edits inside a frame: parsing and reading back text,
 * signals, host and mask checks, number conversion, typing limits and moving between octets with
 * keys. setText takes only a full four-octet address and otherwise clears every octet. text()
 * reads empty octets as 0, while textchanged carries the raw octets. Period and Backspace move
 * focus forward and back between octets, and they also cross into a neighbouring IpAddress.
 */
#include "common/ip_address.h"
#include "common/ip_part_line_edit.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace common_tst_ip_address {

namespace {

// In form order; all four are named "CustomEdit" for the style sheet.
QList<IpPartLineEdit*> octetsOf(const IpAddress& address)
{
    // The tests rely on this returning the octets in creation order, first octet first.
    return address.findChildren<IpPartLineEdit*>();
}

QStringList textsOf(const QList<IpPartLineEdit*>& octets)
{
    QStringList texts;
    for (const IpPartLineEdit* octet : octets)
        texts << octet->text();
    return texts;
}

} // namespace

class TestIpAddress : public QObject
{
    Q_OBJECT

private slots:
    void formNames();
    void setText_data();
    void setText();
    void emptyOctetsReadAsZero();
    void validity_data();
    void validity();
    void numberConversions();
    void octetInput();
    void keysMoveBetweenOctets();
    void periodReachesNeighbourAddress();
    void enabledState();
};

void TestIpAddress::formNames()
{
    IpAddress address;
    QVERIFY(address.findChild<QFrame*>(QStringLiteral("IPEdit")));
    QCOMPARE(octetsOf(address).size(), 4);
    for (const IpPartLineEdit* octet : octetsOf(address)) {
        QCOMPARE(octet->objectName(), QStringLiteral("CustomEdit"));
        // An empty octet shows the placeholder "0", which matches how text() reads it.
        QCOMPARE(octet->placeholderText(), QStringLiteral("0"));
    }
}

void TestIpAddress::setText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("readBack");

    const QStringList empty = {"", "", "", ""};
    QTest::newRow("address") << "192.168.1.10" << QStringList{"192", "168", "1", "10"} << "192.168.1.10";
    QTest::newRow("leading zeros kept") << "192.168.001.010" << QStringList{"192", "168", "001", "010"}
                                        << "192.168.001.010";
    QTest::newRow("octet above 255") << "256.1.1.1" << empty << "0.0.0.0";
    QTest::newRow("three octets") << "1.2.3" << empty << "0.0.0.0";
    QTest::newRow("trailing space") << "192.168.1.10 " << empty << "0.0.0.0";
    QTest::newRow("empty") << "" << empty << "0.0.0.0";
}

void TestIpAddress::setText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, octets);
    QFETCH(QString, readBack);

    IpAddress address;
    // A non-empty address is set first, so each row shows that setText replaces or clears the old
    // octets.
    address.setText(QStringLiteral("10.20.30.40"));
    QSignalSpy edited(&address, &IpAddress::textedited);
    address.setText(text);
    QCOMPARE(textsOf(octetsOf(address)), octets);
    QCOMPARE(address.text(), readBack);
    // Setting text from code never emits textedited.
    QCOMPARE(edited.count(), 0);
}

void TestIpAddress::emptyOctetsReadAsZero()
{
    IpAddress address;
    QSignalSpy changed(&address, &IpAddress::textchanged);
    QSignalSpy parts(&address, &IpAddress::text_changed);
    address.SetSectionText(QStringLiteral("10"), 0);
    address.SetSectionText(QStringLiteral("1"), 3);
    // Index 4 is ignored without a signal, so textchanged fires twice, not three times.
    address.SetSectionText(QStringLiteral("9"), 4); // no such octet
    QCOMPARE(address.text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(changed.count(), 2);
    // textchanged joins the octets as typed, so empty ones stay empty here while text() shows 0.
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("10...1"));
    QCOMPARE(parts.last(), (QList<QVariant>{"10", "", "", "1"}));
}

void TestIpAddress::validity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("mask");
    // A host address fails if it is loopback, multicast, starts with 0, or is the network or
    // broadcast address ending in 0 or 255.
    QTest::newRow("loopback") << "127.0.0.1" << false << false;
    QTest::newRow("multicast") << "224.0.0.1" << false << false;
    QTest::newRow("first octet 0") << "0.1.2.3" << false << false;
    QTest::newRow("network") << "10.0.0.0" << false << false;
    QTest::newRow("broadcast") << "10.0.0.255" << false << false;
    QTest::newRow("host") << "10.0.0.254" << true << false;
    QTest::newRow("last class C") << "223.255.255.1" << true << false;
    // A mask passes only if its ones run unbroken from the top bit, and all zeros and all ones
    // count as masks.
    QTest::newRow("/24") << "255.255.255.0" << false << true;
    QTest::newRow("/31") << "255.255.255.254" << false << true;
    QTest::newRow("/1") << "128.0.0.0" << false << true;
    QTest::newRow("no bits") << "0.0.0.0" << false << true;
    QTest::newRow("all bits") << "255.255.255.255" << false << true;
    QTest::newRow("gap") << "255.0.255.0" << false << false;
    QTest::newRow("ones at the bottom") << "0.255.255.255" << false << false;
}

void TestIpAddress::validity()
{
    QFETCH(QString, text);
    QFETCH(bool, host);
    QFETCH(bool, mask);
    IpAddress address;
    address.setText(text);
    QCOMPARE(address.IsValidIp(), host);
    QCOMPARE(address.IsValidMask(), mask);
}

void TestIpAddress::numberConversions()
{
    IpAddress address;
    address.setText(QStringLiteral("192.168.0.1"));
    // The octets pack big-endian: 192 = 0xC0 in the top byte, then 168 = 0xA8, 0 and 1.
    QCOMPARE(address.GetIpValue(), 0xC0A80001u);
    address.setText(QStringLiteral("255.255.255.254"));
    QCOMPARE(address.GetIpValue(), 0xFFFFFFFEu);
    QCOMPARE(IpAddress::IpValueToString(0xC0A80001u), std::string("192.168.0.1"));
    QCOMPARE(IpAddress::IpValueToString(0u), std::string("0.0.0.0"));
    QCOMPARE(IpAddress::IpValueToString(address.GetIpValue()), std::string("255.255.255.254"));
}

void TestIpAddress::octetInput()
{
    IpAddress address;
    QSignalSpy edited(&address, &IpAddress::textedited);
    IpPartLineEdit* first = octetsOf(address).at(0);
    QTest::keyClicks(first, QStringLiteral("1234"));
    // Each octet takes at most three digits, so the fourth is dropped.
    QCOMPARE(first->text(), QStringLiteral("123"));
    // textedited carries the edited octet and empty text for the others.
    QCOMPARE(edited.last().at(0).toString(), QStringLiteral("123..."));
    first->clear();
    QTest::keyClicks(first, QStringLiteral("256"));
    // "256" is above 255, so the "6" is refused and "25" stays.
    QCOMPARE(first->text(), QStringLiteral("25"));
    first->clear();
    first->insert(QStringLiteral("10.0.0.1"));
    // Pasting a whole address into one octet is refused entirely.
    QVERIFY(first->text().isEmpty());
}

void TestIpAddress::keysMoveBetweenOctets()
{
    IpAddress address;
    address.show();
    address.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&address));
    const QList<IpPartLineEdit*> octets = octetsOf(address);
    address.setText(QStringLiteral("192.168.1.10"));

    octets.at(0)->setFocus();
    // Period types nothing; it moves to the next octet and selects that octet's text.
    QTest::keyClick(octets.at(0), Qt::Key_Period);
    QCOMPARE(QApplication::focusWidget(), octets.at(1));
    QCOMPARE(octets.at(1)->selectedText(), QStringLiteral("168"));
    QCOMPARE(octets.at(0)->text(), QStringLiteral("192"));

    octets.at(3)->setFocus();
    // In the last octet, with no further address in the window, Period keeps the focus where it is
    // and adds nothing.
    QTest::keyClick(octets.at(3), Qt::Key_Period);
    QCOMPARE(QApplication::focusWidget(), octets.at(3));
    QCOMPARE(octets.at(3)->text(), QStringLiteral("10"));

    octets.at(1)->clear();
    octets.at(1)->setFocus();
    // Backspace in an empty octet moves back, leaving the cursor at the end with no selection so
    // it can go on deleting.
    QTest::keyClick(octets.at(1), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), octets.at(0));
    QCOMPARE(octets.at(0)->text(), QStringLiteral("192"));
    QVERIFY(!octets.at(0)->hasSelectedText());
    QCOMPARE(octets.at(0)->cursorPosition(), 3);

    octets.at(0)->clear();
    // The first octet has nowhere to go back to, so the focus stays.
    QTest::keyClick(octets.at(0), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), octets.at(0));
}

void TestIpAddress::periodReachesNeighbourAddress()
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* address = new IpAddress;
    auto* gateway = new IpAddress;
    layout->addWidget(address);
    layout->addWidget(gateway);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    IpPartLineEdit* last = octetsOf(*address).at(3);
    last->setFocus();
    // Period in the last octet goes on to the next IpAddress's first octet, and Backspace there,
    // in an empty octet, comes back.
    QTest::keyClick(last, Qt::Key_Period);
    QCOMPARE(QApplication::focusWidget(), octetsOf(*gateway).at(0));
    QTest::keyClick(octetsOf(*gateway).at(0), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), last);
}

void TestIpAddress::enabledState()
{
    IpAddress address;
    // Disabling the address disables each octet, and enabling it enables them again.
    address.setEnabled(false);
    QVERIFY(!address.isEnabled());
    for (const IpPartLineEdit* octet : octetsOf(address))
        QVERIFY(!octet->isEnabled());
    address.setEnabled(true);
    for (const IpPartLineEdit* octet : octetsOf(address))
        QVERIFY(octet->isEnabled());
}

} // namespace common_tst_ip_address

OMNILO_TEST_MAIN(common_tst_ip_address::TestIpAddress)
#include "tst_ip_address.moc"
