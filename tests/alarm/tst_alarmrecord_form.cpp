// The alarm type texts of the alarm records page.
#include "alarm/alarmrecord_form.h"
#include "test_support.h"

#include <QtTest>

class TstAlarmRecordForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void alarmTypeText_data();
    void alarmTypeText();
};

void TstAlarmRecordForm::initTestCase()
{
    TestSupport::FreshSite();
}

void TstAlarmRecordForm::alarmTypeText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("subType");
    QTest::addColumn<QString>("text");

    QTest::newRow("device") << 19 << -1LL << "Device Offline";
    QTest::newRow("sub type does not matter") << 303 << 42LL << "IP Conflict";
    QTest::newRow("last row") << 1200 << -1LL << "Manual Alarm";
    QTest::newRow("alarm control panel") << 701 << 5LL << "Alarm Control Panel";
    QTest::newRow("gap in the table") << 2 << -1LL << "";
    QTest::newRow("zero") << 0 << -1LL << "";
    QTest::newRow("negative") << -501 << -1LL << "";
}

void TstAlarmRecordForm::alarmTypeText()
{
    QFETCH(int, type);
    QFETCH(qlonglong, subType);
    QFETCH(QString, text);

    SvcTest::ClearLog();
    QCOMPARE(AlarmRecordForm::AlarmTypeText(true, type, subType), text);
    const bool logged =
        SvcTest::HasLogLine(4, QStringLiteral("Invalid alarm type [%1]").arg(type).toStdString());
    QCOMPARE(logged, text.isEmpty());
}

QTEST_MAIN(TstAlarmRecordForm)
#include "tst_alarmrecord_form.moc"
