// The door events: the search's conditions, paging and errors, the demo's events, and the
// events that door commands add.
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace svc_tst_svc_acs_logs {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Builds an access event with the fixed event code 100505. Only the time, person, door and card
// vary, and the time alone sets the newest-first order the checks below expect.
CAcsLog acsLog(int time, const char* person, const char* door = "Door", const char* card = "C-1")
{
    CAcsLog log;
    log.eventCode = 100505;
    log.eventTime = time;
    log.personName = person;
    log.doorName = door;
    log.cardNo = card;
    return log;
}

// condCount is taken from the size of the list, so the two always agree. The default count of 100
// is more than the five events init stores, so one page holds them all.
CAcsLogQueryInfo acsQuery(std::initializer_list<CAcsLogQueryCond> conds, int count = 100,
                          int start = 0)
{
    CAcsLogQueryInfo q;
    q.count = count;
    q.start = start;
    q.conds = conds;
    q.condCount = static_cast<int>(q.conds.size());
    return q;
}

// Reduces a result to its person names in list order, which is how the checks compare both content
// and order.
QStringList persons(const std::list<CAcsLog>& logs)
{
    QStringList out;
    for (const CAcsLog& l : logs)
        out << QString::fromStdString(l.personName);
    return out;
}

} // namespace

class TstSvcAcsLogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void conditions_data();
    void conditions();
    void pagingKeepsTheTotal();
    void refusals_data();
    void refusals();
    void demoEvents();
    void doorCommandsAddEvents();
};

// Each test starts from a fresh fixture site with a session and exactly these five events at times
// 1000 to 5000. The values come in pairs on purpose: ANNABEL beside Anna for case, and 50xyoff and
// X91 beside 50%_off and X_1 for % and _ read as wildcards. Chinese text and a comma also appear
// in names and doors.
void TstSvcAcsLogs::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    QVERIFY(SvcTest::SetAcsLogs({acsLog(1000, "Anna", "Front"), acsLog(2000, "ANNABEL", "Back"),
                                 acsLog(3000, "50%_off", "Lab, East", "X_1"),
                                 acsLog(4000, "50xyoff", "后门", "X91"),
                                 acsLog(5000, "王强", "Front")}));
}

// Faults and overrides a test sets, such as the permission refusals switches off, are dropped here
// so they do not reach the next test.
void TstSvcAcsLogs::cleanup()
{
    SvcTest::ClearFaults();
    SvcTest::ClearOverrides();
}

void TstSvcAcsLogs::conditions_data()
{
    // Each condition takes two entries here, field then operator, matched with one entry of
    // values. In these rows field 0 is the person, 1 the door, 2 the time and 3 the card. Op 3 is
    // the lower time bound, op 4 the upper one, and op 5 is contains.
    QTest::addColumn<QList<int>>("fieldOps"); // field, op pairs
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("found"); // newest first

    QTest::newRow("none") << QList<int>() << QStringList()
                          << QStringList{"王强", "50xyoff", "50%_off", "ANNABEL", "Anna"};
    // Times 2000, 3000 and 4000 all pass bounds of 2000 and 4000, so both ends count. ANNABEL,
    // 50%_off and 50xyoff come back, newest first.
    QTest::newRow("bounds are inclusive") << QList<int>{2, 3, 2, 4} << QStringList{"2000", "4000"}
                                          << QStringList{"50xyoff", "50%_off", "ANNABEL"};
    // A lower bound of 4001 skips 4000 and keeps only the event at 5000.
    QTest::newRow("a bound between two events") << QList<int>{2, 3} << QStringList{"4001"}
                                                << QStringList{"王强"};
    QTest::newRow("contains ignores case") << QList<int>{0, 5} << QStringList{"anna"}
                                           << QStringList{"ANNABEL", "Anna"};
    // If % or _ acted as wildcards, 50xyoff would also contain "%_". Only 50%_off may be found.
    QTest::newRow("percent and underscore are literal") << QList<int>{0, 5} << QStringList{"%_"}
                                                         << QStringList{"50%_off"};
    // Likewise X91 would match "X_" if _ stood for any one character.
    QTest::newRow("underscore in a card") << QList<int>{3, 5} << QStringList{"X_"}
                                          << QStringList{"50%_off"};
    QTest::newRow("Chinese door") << QList<int>{1, 5} << QStringList{"后门"}
                                  << QStringList{"50xyoff"};
    // Both conditions must hold. "front" matches Anna and 王强 at Front regardless of case, and only
    // 王强 contains 王.
    QTest::newRow("door and person together") << QList<int>{1, 5, 0, 5}
                                              << QStringList{"front", "王"}
                                              << QStringList{"王强"};
    // The leading blank is kept, and no person name starts with a blank, so nothing matches.
    QTest::newRow("texts are not trimmed") << QList<int>{0, 5} << QStringList{" Anna"}
                                           << QStringList();
}

void TstSvcAcsLogs::conditions()
{
    QFETCH(QList<int>, fieldOps);
    QFETCH(QStringList, values);
    QFETCH(QStringList, found);

    // The query starts with no conditions and they are appended in pairs, so fieldOps must hold
    // twice as many entries as values. condCount is set again because acsQuery counted none.
    CAcsLogQueryInfo q = acsQuery({});
    for (int i = 0; i < values.size(); ++i)
        q.conds.push_back({fieldOps.at(2 * i), fieldOps.at(2 * i + 1), values.at(i).toStdString()});
    q.condCount = values.size();
    std::list<CAcsLog> logs;
    // total starts at -1, which never equals a result size, so the comparison proves the call
    // wrote it.
    int total = -1;
    QCOMPARE(svc()->FindACSLogs(q, logs, &total), 0);
    QCOMPARE(persons(logs), found);
    QCOMPARE(total, found.size());
    // The same answer again.
    std::list<CAcsLog> again;
    // The same query must give an equal list again, compared element by element with the == of
    // CAcsLog.
    QCOMPARE(svc()->FindACSLogs(q, again, &total), 0);
    QVERIFY(again == logs);
}

void TstSvcAcsLogs::pagingKeepsTheTotal()
{
    // A count of 2 from start 1 over the order 王强, 50xyoff, 50%_off, ANNABEL, Anna takes positions
    // 1 and 2.
    CAcsLogQueryInfo q = acsQuery({}, 2, 1);
    std::list<CAcsLog> logs;
    int total = 0;
    QCOMPARE(svc()->FindACSLogs(q, logs, &total), 0);
    QCOMPARE(persons(logs), (QStringList{"50xyoff", "50%_off"}));
    // total counts every match, not just the page.
    QCOMPARE(total, 5);
    // From start 4 only Anna is left, although count is still 2.
    q.start = 4;
    QCOMPARE(svc()->FindACSLogs(q, logs, &total), 0);
    QCOMPARE(persons(logs), QStringList{"Anna"});
    QCOMPARE(total, 5);
    // A start past the end gives an empty page, and the previous page in logs is cleared rather
    // than kept. The total stays 5.
    q.start = 9;
    QCOMPARE(svc()->FindACSLogs(q, logs, &total), 0);
    QVERIFY(logs.empty());
    QCOMPARE(total, 5);
}

void TstSvcAcsLogs::refusals_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    // setup chooses what happens before the call: nothing, SessionLogout, or SetPermission(16,
    // false).
    QTest::addColumn<int>("setup"); // 0 none, 1 logged out, 2 without permission 16
    QTest::addColumn<int>("code");

    // Field 4 lies past the four fields the conditions rows use.
    QTest::newRow("unknown field") << 4 << 5 << "a" << 20 << 0 << int(SVC_ERR_INVALID_PARAM);
    // Op 0 is refused on the person field, which the conditions rows only search with op 5.
    QTest::newRow("equal is no operator here") << 0 << 0 << "Anna" << 20 << 0
                                               << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("contains on the time") << 2 << 5 << "1" << 20 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("bound on a text") << 0 << 3 << "A" << 20 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("time no number") << 2 << 3 << "soon" << 20 << 0 << int(SVC_ERR_INVALID_PARAM);
    // A count of 0 is refused rather than answered with an empty page.
    QTest::newRow("count 0") << 0 << 5 << "a" << 0 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("logged out") << 0 << 5 << "a" << 20 << 1 << int(SVC_ERR_USER_OFFLINE);
    QTest::newRow("without the right") << 0 << 5 << "a" << 20 << 2 << 5070;
}

void TstSvcAcsLogs::refusals()
{
    QFETCH(int, field);
    QFETCH(int, op);
    QFETCH(QString, value);
    QFETCH(int, count);
    QFETCH(int, setup);
    QFETCH(int, code);

    if (setup == 1)
        QCOMPARE(svc()->SessionLogout(), 0);
    if (setup == 2)
        SvcTest::SetPermission(16, false);
    CAcsLogQueryInfo q = acsQuery({{field, op, value.toStdString()}}, count);
    // logs holds one event and total holds 77 before the call. The checks below therefore prove a
    // refused search leaves both outputs as they were.
    std::list<CAcsLog> logs{acsLog(1, "kept")};
    int total = 77;
    QCOMPARE(svc()->FindACSLogs(q, logs, &total), code);
    QCOMPARE(persons(logs), QStringList{"kept"});
    QCOMPARE(total, 77);
}

void TstSvcAcsLogs::demoEvents()
{
    // The same fixed local time is pinned before each round, so only the store's own sequence can
    // differ between rounds.
    const N_TIME_T now = N_TIME_T(QDateTime(QDate(2024, 6, 1), QTime(9, 0)).toSecsSinceEpoch());
    std::list<CAcsLog> first;
    // Each round resets the demo store and searches with a count of 1000. That is above the 400 to
    // 500 events expected, so every demo event lands on the one page.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(SvcTest::ResetStore(SvcTest::Site::Demo));
        SvcTest::SetCurTime(now);
        QCOMPARE(TestSupport::LogIn(), 0);
        CAcsLogQueryInfo q = acsQuery({}, 1000);
        std::list<CAcsLog> logs;
        int total = 0;
        QCOMPARE(svc()->FindACSLogs(q, logs, &total), 0);
        QVERIFY2(total >= 400 && total <= 500, qPrintable(QString::number(total)));
        if (round == 1) {
            // Made from the same sequence: the same events, only their times follow the seed.
            QCOMPARE(logs.size(), first.size());
            // Names are compared in order. The equal sizes checked just before keep the iterator a
            // from running past the end of first.
            auto a = first.begin();
            for (auto b = logs.begin(); b != logs.end(); ++a, ++b)
                QCOMPARE(a->personName, b->personName);
        }
        // After the loop, first holds the second round's events, and the checks below walk those.
        first = logs;
    }
    int nameless = 0, withoutAuth = 0, comma = 0, chinese = 0;
    for (const CAcsLog& l : first) {
        const QString person = QString::fromStdString(l.personName);
        // Every demo event keeps its code between 100501 and 100999 and names a door.
        QVERIFY(l.eventCode >= 100501 && l.eventCode <= 100999);
        QVERIFY(!l.doorName.empty());
        // Each counter must end above zero. So the demo must include an event with code 100999,
        // one with neither authPeriod nor authLocks, a person with a comma, and a person whose
        // first character lies above U+2E80.
        nameless += l.eventCode == 100999;
        withoutAuth += l.authPeriod.empty() && l.authLocks.empty();
        comma += person.contains(QLatin1Char(','));
        chinese += person.at(0).unicode() > 0x2e80;
    }
    QVERIFY(nameless > 0);
    QVERIFY(withoutAuth > 0);
    QVERIFY(comma > 0);
    QVERIFY(chinese > 0);
}

void TstSvcAcsLogs::doorCommandsAddEvents()
{
    QVERIFY(SvcTest::ResetStore(SvcTest::Site::Demo));
    const N_TIME_T now = N_TIME_T(QDateTime(QDate(2024, 6, 1), QTime(9, 0)).toSecsSinceEpoch());
    SvcTest::SetCurTime(now);
    // The session user's name is what the command events must carry as personName.
    QCOMPARE(TestSupport::LogIn("operator"), 0);
    // One door of the panel and one that is no door: only the door adds an event.
    std::list<CBatchTaskResult> items{{MakeChannelId(51, 1), -1}, {MakeChannelId(2, 5), -1}};
    QCOMPARE(svc()->DoorSetCommand(DOOR_ACTION_OPEN, items), 0);
    QCOMPARE(items.front().m_nResult, 0);
    QVERIFY(items.back().m_nResult != 0);
    std::list<CBatchTaskResult> close{{MakeChannelId(51, 1), -1}};
    // A second command on the same door, so that two events fall in the same second.
    QCOMPARE(svc()->DoorSetCommand(DOOR_ACTION_CLOSE, close), 0);

    // The demo's own events lie around the real day, not the pinned one.
    CAcsLogQueryInfo q = acsQuery({{2, 3, std::to_string(now)}, {2, 4, std::to_string(now)}}, 10);
    std::list<CAcsLog> logs;
    int total = 0;
    QCOMPARE(svc()->FindACSLogs(q, logs, &total), 0);
    QCOMPARE(total, 2);
    // codes keeps the result order. The open was issued first and the close later, so the expected
    // 100506 belongs to the close and 100505 to the open.
    QList<unsigned int> codes;
    for (const CAcsLog& l : logs) {
        codes << l.eventCode;
        QCOMPARE(l.personName, std::string("operator"));
        QCOMPARE(l.doorNo, std::string("2"));
        QCOMPARE(int(l.eventTime), int(now));
        QVERIFY(!l.doorName.empty());
    }
    // Both at the same second: the later one first.
    QCOMPARE(codes, (QList<unsigned int>{100506, 100505}));
}

} // namespace svc_tst_svc_acs_logs

OMNILO_TEST_MAIN(svc_tst_svc_acs_logs::TstSvcAcsLogs)
#include "tst_svc_acs_logs.moc"
