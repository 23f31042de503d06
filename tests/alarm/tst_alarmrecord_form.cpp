// The alarm texts of the alarm records page, and the page itself after a login. The alarm
// type, group and bell texts are tested with the kit (tests/common/tst_alarm_texts.cpp).
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_model_ex.h"
#include "base/svc.h"
#include "test_support.h"
#include "test_main.h"

#include <QTabWidget>
#include <QtTest>

namespace alarm_tst_alarmrecord_form {

// Checks the static text and colour helpers of AlarmRecordForm and the page's tabs before and
// after login, all on the one demo site that initTestCase resets before the first test. otherTexts
// is table-driven: each row names a helper (level, picture or ack), an input, the expected text,
// and either a log line HasLogLine must find or an empty string when nothing may be logged.
// everyStoredDemoAlarmIsNamed and pageAfterLogin log in themselves, so session state carries
// between tests in their run order.
class TstAlarmRecordForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void otherTexts_data();
    void otherTexts();
    void levelColor();
    void everyStoredDemoAlarmIsNamed();
    void pageAfterLogin();
};

void TstAlarmRecordForm::initTestCase()
{
    TestSupport::FreshSite();
}

// History and its export show the type's text: the demo site stores no kind without one.
void TstAlarmRecordForm::everyStoredDemoAlarmIsNamed()
{
    CAlarmQueryCond cond;
    // A count of 100000 lets the query return every stored alarm in one call.
    cond.items.push_back({1, 7, ""});
    cond.count = 100000;
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    std::list<CAlarmBean> alarms;
    QCOMPARE(Svc()->AlarmQueryElement(cond, alarms), 0);
    QVERIFY(alarms.size() > 100);
    for (const CAlarmBean& a : alarms)
        QVERIFY2(!AlarmRecordForm::AlarmTypeText(true, a.alarmType, a.alarmSubType).isEmpty(),
                 qPrintable(QStringLiteral("type %1").arg(a.alarmType)));
}

void TstAlarmRecordForm::otherTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logLine"); // empty: nothing logged

    QTest::newRow("level 0") << "level" << 0 << "Level 1" << "";
    QTest::newRow("level 4") << "level" << 4 << "Level 5" << "";
    // Levels 0 to 4 give "Level 1" to "Level 5"; 5 and -1 fall outside that range, give empty text
    // and log the invalid value.
    QTest::newRow("level 5") << "level" << 5 << "" << "Invalid alarm level [5]";
    QTest::newRow("level -1") << "level" << -1 << "" << "Invalid alarm level [-1]";
    QTest::newRow("picture -3") << "picture" << -3 << "Exist" << "";
    QTest::newRow("picture 0") << "picture" << 0 << "None" << "";
    QTest::newRow("acknowledged") << "ack" << 1 << "Acknowledged" << "";
    QTest::newRow("not acknowledged") << "ack" << 0 << "Not Acknowledged" << "";
}

void TstAlarmRecordForm::otherTexts()
{
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, logLine);

    // Clearing the log first means only this call's lines are checked.
    SvcTest::ClearLog();
    QString got;
    if (kind == QLatin1String("level"))
        got = AlarmRecordForm::AlarmLevelText(value);
    else if (kind == QLatin1String("picture"))
        got = AlarmRecordForm::PictureStateText(value);
    else
        got = AlarmRecordForm::AckStateText(value != 0);
    QCOMPARE(got, text);
    if (logLine.isEmpty())
        QVERIFY(SvcTest::LogLines().empty());
    else
        QVERIFY(SvcTest::HasLogLine(4, logLine.toStdString()));
}

void TstAlarmRecordForm::levelColor()
{
    QCOMPARE(AlarmRecordForm::AlarmLevelColor(0), QColor(255, 0, 0));
    QCOMPARE(AlarmRecordForm::AlarmLevelColor(3), QColor(254, 173, 16));
    // Levels outside the range get white, the same as level 5 and -1 here.
    QCOMPARE(AlarmRecordForm::AlarmLevelColor(5), QColor(Qt::white));
    QCOMPARE(AlarmRecordForm::AlarmLevelColor(-1), QColor(Qt::white));
    // The shared text is overwritten by the next call.
    const QString& first = AlarmRecordForm::AlarmLevelText(0);
    AlarmRecordForm::AlarmLevelText(1);
    // AlarmLevelText returns a reference to one shared string, so after the call for 1 the earlier
    // reference reads "Level 2".
    QCOMPARE(first, QStringLiteral("Level 2"));
}

void TstAlarmRecordForm::pageAfterLogin()
{
    AlarmRecordForm page(nullptr);
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Latest Alarm"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("History"));
    QCOMPARE(page.currentTab(), 1);
    page.setCurrentTab(2);
    page.setCurrentTab(-1);
    // Tabs 2 and -1 are out of range and leave History selected.
    QCOMPARE(page.currentTab(), 1);

    auto* latest = page.findChild<AlarmRecordLatest*>(QStringLiteral("oLatestForm"));
    CAlarmBean alarm;
    alarm.alarmTime = "2024-05-01 08:00:00";
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    // An alarm that arrives before login still reaches the latest list once events are flushed.
    QTRY_COMPARE(latest->fullList().size(), 1);

    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    page.initPage();
    // initPage after login switches to the Latest Alarm tab and empties both its list and its
    // model.
    QCOMPARE(page.currentTab(), 0);
    QVERIFY(latest->fullList().isEmpty());
    QCOMPARE(latest->model()->rowCount(), 0);
}

} // namespace alarm_tst_alarmrecord_form

OMNILO_TEST_MAIN(alarm_tst_alarmrecord_form::TstAlarmRecordForm)
#include "tst_alarmrecord_form.moc"
