// Searching the stored alarms: every filter key and comparison, the counted result that
// paging reads, and the batches of an export.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDateTime>
#include <QSet>
#include <QtTest>

namespace svc_tst_svc_alarm_query {

namespace {

// Every call returns the one shared service instance, so session and counted-result state carry
// across the calls of one test.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Reads the text as local time, since the format carries no zone, and gives epoch seconds; the
// time filters take these seconds as decimal text.
qint64 SecsOf(const char* time)
{
    return QDateTime::fromString(QString::fromLatin1(time), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toSecsSinceEpoch();
}

// sourceId copies the alarm id, and the sub type stays -1 unless a row needs one, as alarm 4 does
// for the sub type filter.
CAlarmBean QueryAlarm(long long id, const char* time, int type, int level, const char* source,
                      int subType = -1)
{
    CAlarmBean a;
    a.alarmId = id;
    a.alarmType = type;
    a.alarmSubType = subType;
    a.sourceId = id;
    a.sourceName = source;
    a.alarmTime = time;
    a.level = level;
    return a;
}

// Six alarms, newest first by id 6 .. 1.
std::vector<CAlarmBean> QueryFixture()
{
    std::vector<CAlarmBean> v{
        QueryAlarm(1, "2024-05-01 08:00:00", 501, 0, "Gate 大门"),
        QueryAlarm(2, "2024-05-01 09:00:00", 503, 1, "100% yard_2"),
        QueryAlarm(3, "2024-05-01 10:00:00", 505, 2, "1000 yardX2"),
        QueryAlarm(4, "2024-05-02 08:00:00", 801, 3, "Door", 100401),
        QueryAlarm(5, "2024-05-02 09:00:00", 19, 4, "NVR", -1),
        QueryAlarm(6, "2024-05-03 08:00:00", 501, 2, "Gate 大门"),
    };
    // v[2] is alarm 3 and v[4] is alarm 5; state 1 marks them acknowledged, which the key 5 rows
    // and pagingReadsLastCount count on.
    v[2].state = 1;
    // Alarm 3 alone has this ack user, so the key 6 row expects only it.
    v[2].ackUser = "张三";
    v[2].remarks = "ok";
    v[4].state = 1;
    v[4].ackUser = "admin";
    return v;
}

// Always appends the item {1, 7, ""} after the caller's items, so every query here carries it;
// count 20 is the batch size unless a test raises it, as exportBatches does to 200.
CAlarmQueryCond Cond(std::list<CAlarmQueryCondItem> items)
{
    CAlarmQueryCond c;
    c.items = std::move(items);
    c.items.push_back({1, 7, ""});
    c.count = 20;
    return c;
}

// Keeps the service's order, so a comparison checks order as well as membership.
QList<long long> Ids(const std::list<CAlarmBean>& alarms)
{
    QList<long long> ids;
    for (const CAlarmBean& a : alarms)
        ids << a.alarmId;
    return ids;
}

} // namespace

class TstSvcAlarmQuery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void filters_data();
    void filters();
    void refused();
    void pagingReadsLastCount();
    void exportBatches();
    void oneAlarmById();
    void demoHistory();
    void users();
};

// Runs before every slot, so counted results and logins never carry over; the login comes before
// the alarms are stored, and queries without a session are refused, as oneAlarmById shows.
void TstSvcAlarmQuery::init()
{
    // The small site keeps no alarms of its own; the demo site's maps do.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    SvcTest::StoreAlarms(QueryFixture());
}

void TstSvcAlarmQuery::filters_data()
{
    QTest::addColumn<std::list<CAlarmQueryCondItem>>("items");
    QTest::addColumn<QList<long long>>("ids");
    // Alarm 4's own time, so the two rows that use it show that both from (op 3) and until (op 4)
    // keep the boundary: 4 is in both results.
    const std::string may2 = std::to_string(SecsOf("2024-05-02 08:00:00"));
    QTest::newRow("none") << std::list<CAlarmQueryCondItem>{} << QList<long long>{6, 5, 4, 3, 2, 1};
    QTest::newRow("time from") << std::list<CAlarmQueryCondItem>{{1, 3, may2}}
                               << QList<long long>{6, 5, 4};
    QTest::newRow("time until") << std::list<CAlarmQueryCondItem>{{1, 4, may2}}
                                << QList<long long>{4, 3, 2, 1};
    // Op 9 matches any listed value: 501 gives 6 and 1, 19 gives 5.
    QTest::newRow("type list") << std::list<CAlarmQueryCondItem>{{2, 9, "501,19"}}
                               << QList<long long>{6, 5, 1};
    // An empty list matches nothing, not everything.
    QTest::newRow("type empty list") << std::list<CAlarmQueryCondItem>{{2, 9, ""}}
                                     << QList<long long>{};
    QTest::newRow("source contains") << std::list<CAlarmQueryCondItem>{{3, 5, "大门"}}
                                     << QList<long long>{6, 1};
    // The percent sign is matched as itself: "1000 yardX2" would also match if it acted as a
    // wildcard after the 0, yet only "100% yard_2" holds "0%".
    QTest::newRow("percent literal") << std::list<CAlarmQueryCondItem>{{3, 5, "0%"}}
                                     << QList<long long>{2};
    // Likewise the underscore: "yardX2" would match "d_2" if it stood for any one character.
    QTest::newRow("underscore literal") << std::list<CAlarmQueryCondItem>{{3, 5, "d_2"}}
                                        << QList<long long>{2};
    // Levels 0 and 2 belong to alarms 1, 3 and 6.
    QTest::newRow("level list") << std::list<CAlarmQueryCondItem>{{4, 9, "0,2"}}
                                << QList<long long>{6, 3, 1};
    QTest::newRow("no level") << std::list<CAlarmQueryCondItem>{{4, 9, ""}} << QList<long long>{};
    QTest::newRow("acknowledged") << std::list<CAlarmQueryCondItem>{{5, 0, "1"}}
                                  << QList<long long>{5, 3};
    QTest::newRow("not acknowledged") << std::list<CAlarmQueryCondItem>{{5, 0, "0"}}
                                      << QList<long long>{6, 4, 2, 1};
    QTest::newRow("user") << std::list<CAlarmQueryCondItem>{{6, 0, "张三"}} << QList<long long>{3};
    // Only alarm 4 has a sub type; the others keep -1.
    QTest::newRow("sub type") << std::list<CAlarmQueryCondItem>{{10, 9, "100401,100402"}}
                              << QList<long long>{4};
    // All items must hold at once: the text and type pick 1 and 6, both levels pass and neither is
    // acknowledged, and the time bound keeps only 6.
    QTest::newRow("together") << std::list<CAlarmQueryCondItem>{{3, 5, "Gate"}, {2, 9, "501"},
                                                                {4, 9, "0,1,2"}, {5, 0, "0"},
                                                                {1, 3, may2}}
                              << QList<long long>{6};
    // Quote and comment characters are plain search text here, found in no source name.
    QTest::newRow("quote in text") << std::list<CAlarmQueryCondItem>{{3, 5, "' OR 1=1 --"}}
                                   << QList<long long>{};
}

// Counts with one call and reads the counted result with another; the page of 50 covers every row,
// so its ids must equal the expected list in newest-first order.
void TstSvcAlarmQuery::filters()
{
    QFETCH(std::list<CAlarmQueryCondItem>, items);
    QFETCH(QList<long long>, ids);
    // Starts at -1 so a call that never writes the total fails the comparison even when zero rows
    // are expected.
    int total = -1;
    QCOMPARE(Svc()->AlarmQueryElement(Cond(items), total), 0);
    QCOMPARE(total, ids.size());
    std::list<CAlarmBean> page;
    QCOMPARE(Svc()->AlarmGetElement(0, 50, page), 0);
    QCOMPARE(Ids(page), ids);
}

void TstSvcAlarmQuery::refused()
{
    int total = 0;
    // Key 7 is no filter key, so the whole query is refused.
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{7, 0, "1"}}), total), int(SVC_ERR_INVALID_PARAM));
    // Level takes only the list comparison; op 5 with it is refused.
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{4, 5, "1"}}), total), int(SVC_ERR_INVALID_PARAM));
    // Every list element must be a number; one bad element refuses the query.
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{4, 9, "1,x"}}), total), int(SVC_ERR_INVALID_PARAM));
    std::list<CAlarmBean> page;
    // Nothing counted in this session yet.
    QCOMPARE(Svc()->AlarmGetElement(0, 5, page), int(SVC_ERR_INVALID_PARAM));
    // The injected failure hits the next count only, and its code comes back unchanged as the
    // return value.
    SvcTest::FailNext("AlarmQueryElement", SVC_ERR_DB_OPERATE);
    QCOMPARE(Svc()->AlarmQueryElement(Cond({}), total), int(SVC_ERR_DB_OPERATE));
}

void TstSvcAlarmQuery::pagingReadsLastCount()
{
    int total = 0;
    // Levels 0 to 2 match alarms 6, 3, 2 and 1.
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{4, 9, "0,1,2"}}), total), 0);
    QCOMPARE(total, 4);
    // Alarms arriving after the count do not shift its pages.
    SvcTest::StoreAlarms({QueryAlarm(0, "2024-06-01 08:00:00", 501, 0, "Late")});
    std::list<CAlarmBean> page;
    // Offset 2 of the counted 6, 3, 2, 1 gives the last two; the late alarm passes the level
    // filter yet is not among them.
    QCOMPARE(Svc()->AlarmGetElement(2, 2, page), 0);
    QCOMPARE(Ids(page), (QList<long long>{2, 1}));
    // An offset equal to the total succeeds with an empty page.
    QCOMPARE(Svc()->AlarmGetElement(4, 2, page), 0);
    QVERIFY(page.empty());
    // An export batch leaves the counted result alone.
    CAlarmQueryCond other = Cond({{5, 0, "1"}});
    // The list form returns its batch directly into page.
    QCOMPARE(Svc()->AlarmQueryElement(other, page), 0);
    QCOMPARE(Ids(page), (QList<long long>{5, 3}));
    // Paging still reads the level count, whose first row is 6.
    QCOMPARE(Svc()->AlarmGetElement(0, 1, page), 0);
    QCOMPARE(Ids(page), QList<long long>{6});
    // The next count replaces it.
    QCOMPARE(Svc()->AlarmQueryElement(other, total), 0);
    QCOMPARE(total, 2);
    QCOMPARE(Svc()->AlarmGetElement(0, 10, page), 0);
    QCOMPARE(Ids(page), (QList<long long>{5, 3}));
    // Paged rows carry stored fields too: alarm 5's ack user and time.
    const CAlarmBean& first = page.front();
    QCOMPARE(first.ackUser, std::string("admin"));
    QCOMPARE(first.alarmTime, std::string("2024-05-02 09:00:00"));
    // A logout forgets it.
    QCOMPARE(Svc()->SessionLogout(), 0);
    // After logout paging is refused, so a new session must count again.
    QVERIFY(Svc()->AlarmGetElement(0, 10, page) != 0);
}

void TstSvcAlarmQuery::exportBatches()
{
    // Adds 450 alarms to the six, hence the total of 456.
    SvcTest::FillAlarms(450, 7);
    CAlarmQueryCond cond = Cond({});
    int total = 0;
    QCOMPARE(Svc()->AlarmQueryElement(cond, total), 0);
    QCOMPARE(total, 456);
    QList<long long> seen;
    cond.count = 200;
    // Offsets 0, 200 and 400 give batches of 200, 200 and 56.
    for (cond.offset = 0; cond.offset < total; cond.offset += 200) {
        std::list<CAlarmBean> batch;
        QCOMPARE(Svc()->AlarmQueryElement(cond, batch), 0);
        seen << Ids(batch);
    }
    QCOMPARE(seen.size(), 456);
    std::list<CAlarmBean> all;
    QCOMPARE(Svc()->AlarmGetElement(0, 1000, all), 0);
    // The joined batches match the counted result row for row, so batches neither skip nor repeat
    // rows and keep its order.
    QCOMPARE(seen, Ids(all));
}

void TstSvcAlarmQuery::oneAlarmById()
{
    CAlarmBean alarm;
    // Reading one alarm by id needs no prior count.
    QCOMPARE(Svc()->AlarmGetElement(2LL, alarm), 0);
    // The fetched alarm equals the fixture's second entry, alarm 2, field for field.
    QCOMPARE(alarm, QueryFixture()[1]);
    QCOMPARE(Svc()->AlarmGetElement(999LL, alarm), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(alarm.alarmId, 2LL); // left as it was
    Svc()->SessionLogout();
    // After logout the single read reports the offline code rather than not found.
    QCOMPARE(Svc()->AlarmGetElement(2LL, alarm), int(SVC_ERR_USER_OFFLINE));
}

void TstSvcAlarmQuery::demoHistory()
{
    // Reseeds with the Demo site, replacing the fixture that init stored, and logs in again.
    TestSupport::FreshSite(SvcTest::Site::Demo);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Starts 30 days and one minute before now, so the bound stays just beyond 30 days when the
    // query runs.
    CAlarmQueryCond month = Cond({{1, 3, std::to_string(now - 30LL * 24 * 3600 - 60)}});
    int total = 0;
    QCOMPARE(Svc()->AlarmQueryElement(month, total), 0);
    // The seeded history besides the maps' own current alarms.
    QVERIFY2(total >= 2000 && total < 2010, qPrintable(QString::number(total)));
    int acknowledged = 0;
    QCOMPARE(Svc()->AlarmQueryElement(Cond({{5, 0, "1"}}), acknowledged), 0);
    // Counts acknowledged alarms across all time, unlike the month query above.
    QVERIFY(acknowledged > 550 && acknowledged < 800);
    std::list<CAlarmBean> all;
    // Raises the batch size above the total so a single batch holds the whole month.
    month.count = 3000;
    QCOMPARE(Svc()->AlarmQueryElement(month, all), 0);
    QSet<QString> users;
    bool chinese = false, comma = false, quote = false, lineBreak = false;
    for (const CAlarmBean& a : all) {
        // Ack users are collected only from acknowledged alarms.
        if (a.state)
            users.insert(QString::fromStdString(a.ackUser));
        const QString r = QString::fromStdString(a.remarks);
        // Somewhere in the month the remarks must contain this code point, a comma, a double quote
        // and a line break.
        chinese = chinese || r.contains(QChar(0x5DF2));
        comma = comma || r.contains(QLatin1Char(','));
        quote = quote || r.contains(QLatin1Char('"'));
        lineBreak = lineBreak || r.contains(QLatin1Char('\n'));
    }
    QVERIFY(users.size() >= 3);
    QVERIFY(chinese && comma && quote && lineBreak);
    // The same history at every seeding.
    const CAlarmBean oldest = all.back();
    TestSupport::FreshSite(SvcTest::Site::Demo);
    CAlarmBean again;
    // After reseeding the alarm is read through SvcTest rather than the session query; matching
    // source and remarks at the same id is the check.
    QVERIFY(SvcTest::StoredAlarm(oldest.alarmId, again));
    QCOMPARE(again.sourceName, oldest.sourceName);
    QCOMPARE(again.remarks, oldest.remarks);
}

void TstSvcAlarmQuery::users()
{
    std::list<CUserBean> users;
    QCOMPARE(Svc()->UserQueryElement(users), 0);
    // The Fixture site lists six users with admin first.
    QCOMPARE(users.size(), size_t(6));
    QCOMPARE(users.front().userName, std::string("admin"));
    // Only the marker of the stored hash, never a password.
    QCOMPARE(users.front().password.substr(0, 6), std::string("*kept-"));
    // The first user's level is below the last one's.
    QVERIFY(users.front().userLevel < users.back().userLevel);
    CUserBean me;
    QCOMPARE(Svc()->SessionQueryUserInfo(me), 0);
    // The session's own user is admin, so its level matches the first entry.
    QCOMPARE(me.userLevel, users.front().userLevel);
    QCOMPARE(Svc()->SessionLogout(), 0);
    QCOMPARE(Svc()->UserQueryElement(users), int(SVC_ERR_USER_OFFLINE));
    // A refused call clears the list that held six users.
    QVERIFY(users.empty());
}

} // namespace svc_tst_svc_alarm_query

OMNILO_TEST_GUILESS_MAIN(svc_tst_svc_alarm_query::TstSvcAlarmQuery)
#include "tst_svc_alarm_query.moc"
