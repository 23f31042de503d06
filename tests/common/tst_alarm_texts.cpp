// The texts of alarm codes that every alarm window shows.
#include "common/alarm_texts.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_alarm_texts {

// Each data row runs one AlarmTexts lookup against an expected string and also checks whether that
// input is logged as an invalid type.
class TstAlarmTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alarmTypeText_data();
    void alarmTypeText();
    void groupAndBellTexts_data();
    void groupAndBellTexts();
};

void TstAlarmTexts::initTestCase()
{
    // FreshSite runs once before all rows, so every row reads its text from the same starting
    // state.
    TestSupport::FreshSite();
}

void TstAlarmTexts::alarmTypeText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("subType");
    QTest::addColumn<QString>("text");

    // Sub type -1 gives no sub type; the 701 and 801 rows show the sub type picking a named zone
    // or door, or falling back to the group text: 701 with 100999 gives "Alarm Control Panel", and
    // 801 with -1 gives "Door Access Control".
    QTest::newRow("device") << 19 << -1LL << "Device Offline";
    QTest::newRow("sub type does not matter") << 303 << 42LL << "IP Conflict";
    QTest::newRow("last row") << 1200 << -1LL << "Manual Alarm";
    QTest::newRow("zone with a name") << 701 << 200104LL << "Zone Intrusion";
    QTest::newRow("zone as stored before its number moved") << 701 << 100401LL << "Zone Intrusion";
    QTest::newRow("door event moved into the door range") << 801 << 100507LL << "Anti-Passback";
    QTest::newRow("host sub type outside the zones") << 701 << 200101LL << "Mains Power Lost";
    QTest::newRow("zone without a name") << 701 << 100999LL << "Alarm Control Panel";
    QTest::newRow("unknown zone") << 701 << 5LL << "Alarm Control Panel";
    QTest::newRow("door with a name") << 801 << 100501LL << "Door Forced Open";
    QTest::newRow("unknown door") << 801 << -1LL << "Door Access Control";
    // An empty expected text marks a type with no entry, for which the test also expects the
    // invalid-type log line.
    QTest::newRow("gap in the table") << 2 << -1LL << "";
    QTest::newRow("zero") << 0 << -1LL << "";
    QTest::newRow("negative") << -501 << -1LL << "";
}

void TstAlarmTexts::alarmTypeText()
{
    QFETCH(int, type);
    QFETCH(qlonglong, subType);
    QFETCH(QString, text);

    // The log is cleared first, so a line left by an earlier row cannot count for this one.
    SvcTest::ClearLog();
    QCOMPARE(AlarmTexts::TypeText(true, type, subType), text);
    const bool logged =
        SvcTest::HasLogLine(4, QStringLiteral("Invalid alarm type [%1]").arg(type).toStdString());
    // A level-4 line must appear exactly when the text is empty: for type 2 it reads "Invalid
    // alarm type [2]", and for type 19 no such line may exist.
    QCOMPARE(logged, text.isEmpty());
}

void TstAlarmTexts::groupAndBellTexts_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("group 5000") << true << 5000 << "Device";
    QTest::newRow("group 5006") << true << 5006 << "Door Access Control";
    QTest::newRow("group 5007") << true << 5007 << "External Alarm";
    QTest::newRow("group 4999") << true << 4999 << "";
    QTest::newRow("group 5009") << true << 5009 << "";
    QTest::newRow("bell 0") << false << 0 << "Seho Emergency Bell";
    QTest::newRow("bell 1") << false << 1 << "Hitec Emergency Bell";
    QTest::newRow("bell 2") << false << 2 << "";
    QTest::newRow("bell -1") << false << -1 << "";
}

void TstAlarmTexts::groupAndBellTexts()
{
    QFETCH(bool, group);
    QFETCH(int, value);
    QFETCH(QString, text);

    SvcTest::ClearLog();
    // Group and bell rows share one table, and the group flag picks the lookup that receives the
    // value.
    QCOMPARE(group ? AlarmTexts::GroupText(value) : AlarmTexts::EmergencyBellText(value), text);
    // Neither lookup logs anything, even for out-of-range values such as 4999 or -1.
    QVERIFY(SvcTest::LogLines().empty());
}

} // namespace common_tst_alarm_texts

OMNILO_TEST_MAIN(common_tst_alarm_texts::TstAlarmTexts)
#include "tst_alarm_texts.moc"
