// The month recording status of the simulated site.
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QDate>
#include <QtTest>

namespace svc_tst_record_month {

namespace {

// Checks AvQureryRecordMonthStatus, which fills one status per day of a month for a list of
// channels and one record source. The result echoes the query's fields, and days past the month's
// end are 0. The answer depends on the query and not on the store, and several channels merge with
// alarm days winning over normal ones. Refused queries return their error code, and a failed call
// leaves the result as it was. monthQuery builds every query with requester 1, and days copies the
// whole status array for comparison.
const CHN_ID kLobbyCamera = MakeChannelId(1, 0);
const CHN_ID kLobbyAudio = MakeChannelId(1, 1);
const CHN_ID kNvrCamera1 = MakeChannelId(2, 0);
const CHN_ID kNvrOfflineCamera = MakeChannelId(2, 4); // every fifth NVR camera is offline
const CHN_ID kGateCamera = MakeChannelId(4, 0);       // its device is offline

CRecMonthInfo monthQuery(std::list<CHN_ID> channels, tagRecordSrc source, int year, int month)
{
    CRecMonthInfo q;
    q.chnIds = std::move(channels);
    q.recordSrc = source;
    q.year = year;
    q.month = month;
    q.requester = 1;
    return q;
}

// Copies every slot of dayStatus, including those past the month's last day, so comparisons also
// cover the unused slots.
std::vector<int> days(const CRecMonthResult& r)
{
    return std::vector<int>(std::begin(r.dayStatus), std::end(r.dayStatus));
}

} // namespace

class TstRecordMonth : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::FreshSite();
        SvcTest::SetLoginStatus(1);
    }

    void answersWithTheQueryCopied();
    void sameQuerySameAnswer();
    void monthsHoldAllStates();
    void noRecordingsAfterToday();
    void severalChannelsMergeAlarmFirst();
    void refusedQueries_data();
    void refusedQueries();
    void deviceStorageOfOfflineCameras();
    void failureLeavesResultUntouched();

private:
    static CServiceManager* svc() { return CServiceManager::GetInstance(); }
};

// The result must carry back the query's channels, source, year, month and requester, with
// reserved set to 0.
void TstRecordMonth::answersWithTheQueryCopied()
{
    CRecMonthResult r;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kLobbyCamera}, REC_SRC_CENTER, 2023, 2), r), 0);
    QCOMPARE(r.chnIds, std::list<CHN_ID>{kLobbyCamera});
    QCOMPARE(r.recordSrc, REC_SRC_CENTER);
    QCOMPARE(r.year, 2023);
    QCOMPARE(r.month, 2);
    QCOMPARE(r.requester, 1);
    QCOMPARE(r.reserved, 0);
    for (int day = 29; day <= CRecMonthResult::kDays; ++day)
        QCOMPARE(r.DayStatus(day), 0); // February 2023 has 28 days
    // DayStatus is 1-based: day 0 and day 33 lie outside any month and read as 0.
    QCOMPARE(r.DayStatus(0), 0);
    QCOMPARE(r.DayStatus(33), 0);
}

// The same query after a fresh site gives the same days, while the same channel and month from the
// centre source give different days, so the days depend on the source as well.
void TstRecordMonth::sameQuerySameAnswer()
{
    const CRecMonthInfo q = monthQuery({kNvrCamera1}, REC_SRC_DEVICE, 2024, 3);
    CRecMonthResult first;
    CRecMonthResult again;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(q, first), 0);
    TestSupport::FreshSite(); // a new store changes nothing: recordings follow from the query
    SvcTest::SetLoginStatus(1);
    QCOMPARE(svc()->AvQureryRecordMonthStatus(q, again), 0);
    QCOMPARE(days(again), days(first));

    CRecMonthResult otherSource;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kNvrCamera1}, REC_SRC_CENTER, 2024, 3),
                                              otherSource), 0);
    QVERIFY(days(otherSource) != days(first));
}

// A year of one camera's centre recordings shows days of every state, so a calendar has
// real marks to show.
void TstRecordMonth::monthsHoldAllStates()
{
    // counts is indexed by the status itself; QVERIFY returns on a failed range check, so an
    // out-of-range status never reaches the index.
    int counts[3] = {};
    for (int month = 1; month <= 12; ++month) {
        CRecMonthResult r;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kLobbyCamera}, REC_SRC_CENTER, 2022, month), r), 0);
        // daysInMonth limits the count to the real days of each month.
        for (int day = 1; day <= QDate(2022, month, 1).daysInMonth(); ++day) {
            QVERIFY(r.DayStatus(day) >= 0 && r.DayStatus(day) <= 2);
            ++counts[r.DayStatus(day)];
        }
    }
    QVERIFY(counts[REC_DAY_NONE] > 30);
    QVERIFY(counts[REC_DAY_ALARM] > 10);
    QVERIFY(counts[REC_DAY_NORMAL] > 100);
}

// A month ahead of today has no recordings: every slot, including those past the month's end, must
// be 0.
void TstRecordMonth::noRecordingsAfterToday()
{
    const QDate next = QDate::currentDate().addMonths(1);
    CRecMonthResult r;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(
                 monthQuery({kLobbyCamera, kNvrCamera1}, REC_SRC_CENTER, next.year(), next.month()), r), 0);
    QCOMPARE(days(r), std::vector<int>(CRecMonthResult::kDays, 0));
}

// The expected merge is built from one query per channel. An alarm day from any channel sets the
// day to alarm, and a normal day only fills a day that is still empty, so normal never overwrites
// alarm. The query over all three channels must equal that merge.
void TstRecordMonth::severalChannelsMergeAlarmFirst()
{
    const std::list<CHN_ID> channels{kLobbyCamera, kNvrCamera1, MakeChannelId(3, 10)};
    std::vector<int> expected(CRecMonthResult::kDays, 0);
    for (CHN_ID chn : channels) {
        CRecMonthResult one;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({chn}, REC_SRC_CENTER, 2024, 7), one), 0);
        for (int i = 0; i < CRecMonthResult::kDays; ++i) {
            const int s = one.dayStatus[i];
            if (s == REC_DAY_ALARM || (s == REC_DAY_NORMAL && expected[i] == REC_DAY_NONE))
                expected[i] = s;
        }
    }
    CRecMonthResult all;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery(channels, REC_SRC_CENTER, 2024, 7), all), 0);
    QCOMPARE(days(all), expected);
}

// Rows of login status, channels, source, month and expected code. Sources 3 and 8, months outside
// 1 to 12 and an empty channel list are refused. A list holding any channel that is not a known
// camera is refused too, even when that channel sits among known cameras.
void TstRecordMonth::refusedQueries_data()
{
    QTest::addColumn<int>("login");
    QTest::addColumn<QList<CHN_ID>>("channels");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("code");

    const QList<CHN_ID> camera{kLobbyCamera};
    QTest::newRow("not logged in") << 0 << camera << 1 << 5 << int(SVC_ERR_USER_OFFLINE);
    QTest::newRow("no channel") << 1 << QList<CHN_ID>() << 1 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("two storages") << 1 << camera << 3 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("local storage") << 1 << camera << 8 << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("month 0") << 1 << camera << 1 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("month 13") << 1 << camera << 1 << 13 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown channel") << 1 << QList<CHN_ID>{MakeChannelId(99, 0)} << 1 << 5
                                     << int(SVC_ERR_CAMERA_NOT_EXIST);
    QTest::newRow("audio channel") << 1 << QList<CHN_ID>{kLobbyAudio} << 1 << 5
                                   << int(SVC_ERR_CAMERA_NOT_EXIST);
    QTest::newRow("one unknown among cameras")
        << 1 << QList<CHN_ID>{kLobbyCamera, MakeChannelId(2, 200)} << 1 << 5
        << int(SVC_ERR_CAMERA_NOT_EXIST);
}

// Every row asks about the same year; the QList is copied into the std::list the query holds.
void TstRecordMonth::refusedQueries()
{
    QFETCH(int, login);
    QFETCH(QList<CHN_ID>, channels);
    QFETCH(int, source);
    QFETCH(int, month);
    QFETCH(int, code);
    SvcTest::SetLoginStatus(login);
    CRecMonthResult r;
    const CRecMonthInfo q = monthQuery({channels.begin(), channels.end()},
                                       static_cast<tagRecordSrc>(source), 2024, month);
    QCOMPARE(svc()->AvQureryRecordMonthStatus(q, r), code);
}

// Device-source queries fail with different codes for a camera whose device is offline and for an
// offline camera, while the centre and backup sources still answer for them.
void TstRecordMonth::deviceStorageOfOfflineCameras()
{
    CRecMonthResult r;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kGateCamera}, REC_SRC_DEVICE, 2024, 5), r),
             int(SVC_ERR_DEVICE_OFFLINE));
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kNvrOfflineCamera}, REC_SRC_DEVICE, 2024, 5), r),
             int(SVC_ERR_CAMERA_OFFLINE));
    // The server's storages still answer for them.
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kGateCamera}, REC_SRC_CENTER, 2024, 5), r), 0);
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kNvrOfflineCamera}, REC_SRC_BACKUP, 2024, 5), r), 0);

    // An offline camera among online ones adds no days.
    CRecMonthResult online;
    CRecMonthResult mixed;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kNvrCamera1}, REC_SRC_DEVICE, 2024, 5), online), 0);
    // Mixed with an online camera, the offline ones do not fail the query, and the days equal
    // those of the online camera alone.
    QCOMPARE(svc()->AvQureryRecordMonthStatus(
                 monthQuery({kGateCamera, kNvrCamera1, kNvrOfflineCamera}, REC_SRC_DEVICE, 2024, 5), mixed), 0);
    QCOMPARE(days(mixed), days(online));
}

// The result holds marker values before a call that must fail, and they must survive it, so a
// failed query leaves earlier contents in place.
void TstRecordMonth::failureLeavesResultUntouched()
{
    CRecMonthResult r;
    r.dayStatus[4] = 2;
    r.year = 1999;
    QCOMPARE(svc()->AvQureryRecordMonthStatus(monthQuery({kGateCamera}, REC_SRC_DEVICE, 2024, 5), r),
             int(SVC_ERR_DEVICE_OFFLINE));
    QCOMPARE(r.dayStatus[4], 2);
    QCOMPARE(r.year, 1999);
}

} // namespace svc_tst_record_month

OMNILO_TEST_MAIN(svc_tst_record_month::TstRecordMonth)
#include "tst_record_month.moc"
