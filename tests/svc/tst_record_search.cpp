// Searches of the simulated site's recordings, tags, locks, smart hits and pictures.
#include "common_util.h"
#include "native_pane.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"
#include "test_main.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <QtConcurrent>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace svc_tst_record_search {

namespace {

// Checks searches over the demo site: day searches against the month marks, recordings across
// midnight, where today's recordings end, type filters, refused searches, local files and
// pictures, playback tags and locks, smart searches over grid cells, a live view's frame, and
// three searches running at once. dayRecords runs one whole-day search and gives an empty list on
// any failure. isEventType gives the record types a day must hold to be marked as an alarm day.
// init starts each test from a fresh demo site with login status 1.
const CHN_ID kLobbyCamera = MakeChannelId(1, 0); // even index: records on its device up to now
const CHN_ID kNvrCamera1 = MakeChannelId(2, 0);
const CHN_ID kNvrCamera2 = MakeChannelId(2, 1); // odd index
const CHN_ID kGateCamera = MakeChannelId(4, 0); // its device is offline
const CHN_ID kUnknown = MakeChannelId(999, 0);

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

N_TIME_T at(const QDate& day, int hour = 0, int minute = 0, int second = 0)
{
    return N_TIME_T(QDateTime(day, QTime(hour, minute, second)).toSecsSinceEpoch());
}

// Searches 00:00:00 to 23:59:59 of one day with type 18 unless told otherwise; a failed search
// returns an empty list, so callers cannot tell failure from no recordings.
RECORD_LIST dayRecords(CHN_ID chn, tagRecordSrc source, const QDate& day, int type = 18)
{
    RECORD_LIST list;
    const int rc = svc()->AvSearchRecord(chn, source, type, at(day), at(day, 23, 59, 59), list);
    return rc == 0 ? list : RECORD_LIST();
}

// Types 1 to 4 and 10 to 17 are the ones listsAgreeWithTheMonthMarks expects to turn a day's mark
// into an alarm mark.
bool isEventType(int type)
{
    return (type >= 1 && type <= 4) || (type >= 10 && type <= 17);
}

// An empty file at the place the library writes a channel's media files.
void touchMedia(const QString& folder, const QString& name, const QDateTime& taken,
                const QString& extension)
{
    // The path is folder, channel name, the day as yyyyMMdd, then name_yyyyMMddhhmmsszzz plus the
    // extension, so the file name carries its time to the millisecond. QVERIFY in a helper returns
    // only from the helper, so the caller carries on after a failure here.
    const QString dir =
        folder + name + QLatin1Char('/') + taken.toString(QStringLiteral("yyyyMMdd"));
    QVERIFY(QDir().mkpath(dir));
    QFile file(dir + QLatin1Char('/') + name + QLatin1Char('_')
               + taken.toString(QStringLiteral("yyyyMMddhhmmsszzz")) + extension);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TstRecordSearch : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::FreshSite(SvcTest::Site::Demo);
        SvcTest::SetLoginStatus(1);
    }

    void listsAgreeWithTheMonthMarks();
    void recordsAroundMidnightCountInBothDays();
    void todayEndsAtTheSettleTimeOrNow();
    void recordTypeFilters();
    void refusedSearches_data();
    void refusedSearches();
    void localRecordingsAndPictures();
    void tagsKeepArrivalOrderAndChange();
    void locksAreStoredInTimeOrder();
    void smartHitsNeedMarkedCells();
    void videoDataOfAPlayingHandle();
    void concurrentCallsAreCounted();
};

// For three cameras and three sources, every day of last month must be marked exactly when its day
// search finds records, and marked as alarm exactly when any record has an event type. Each record
// must carry the searched channel and source and must not end before it begins.
void TstRecordSearch::listsAgreeWithTheMonthMarks()
{
    const QDate first = QDate::currentDate().addMonths(-1);
    const QDate month(first.year(), first.month(), 1);
    for (CHN_ID chn : {kLobbyCamera, kNvrCamera1, kNvrCamera2}) {
        for (tagRecordSrc source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}) {
            CRecMonthInfo query;
            query.chnIds = {chn};
            query.recordSrc = source;
            query.year = month.year();
            query.month = month.month();
            CRecMonthResult marks;
            QCOMPARE(svc()->AvQureryRecordMonthStatus(query, marks), 0);
            for (int d = 1; d <= month.daysInMonth(); ++d) {
                const RECORD_LIST list = dayRecords(chn, source, month.addDays(d - 1));
                const int mark = marks.DayStatus(d);
                QVERIFY2((mark != REC_DAY_NONE) == !list.empty(),
                         qPrintable(QStringLiteral("channel %1 source %2 day %3")
                                        .arg(chn).arg(source).arg(d)));
                const bool event = std::any_of(list.begin(), list.end(), [](const CRecordBean& r) {
                    return isEventType(r.recordType);
                });
                QCOMPARE(event, mark == REC_DAY_ALARM);
                for (const CRecordBean& r : list) {
                    QCOMPARE(r.chnId, chn);
                    QCOMPARE(r.recordSrc, int(source));
                    QVERIFY(r.beginTime <= r.endTime);
                }
            }
        }
    }
}

// Walks back from two days ago, for up to 119 days, until it has seen a record running more than a
// minute past midnight, one ending exactly at midnight and one starting one second before it.
// Every record that ends at or after the next midnight must also be returned, equal, by the next
// day's search.
void TstRecordSearch::recordsAroundMidnightCountInBothDays()
{
    bool crossing = false, atMidnight = false, lastSecond = false;
    for (int back = 2; back < 120 && !(crossing && atMidnight && lastSecond); ++back) {
        const QDate day = QDate::currentDate().addDays(-back);
        const N_TIME_T midnight = at(day.addDays(1));
        for (tagRecordSrc source : {REC_SRC_CENTER, REC_SRC_DEVICE, REC_SRC_BACKUP}) {
            const RECORD_LIST today = dayRecords(kNvrCamera1, source, day);
            const RECORD_LIST next = dayRecords(kNvrCamera1, source, day.addDays(1));
            for (const CRecordBean& r : today) {
                const bool intoNext = r.endTime >= midnight;
                if (!intoNext)
                    continue;
                crossing |= r.beginTime < midnight && r.endTime > midnight + 60;
                atMidnight |= r.endTime == midnight;
                lastSecond |= r.beginTime == midnight - 1;
                QVERIFY(std::find(next.begin(), next.end(), r) != next.end());
            }
        }
    }
    QVERIFY(crossing);
    QVERIFY(atMidnight);
    QVERIFY(lastSecond);
}

// Skipped before 02:10. kLobbyCamera's device recordings run up to now: the last one ends no
// earlier than one second before the current time and began at least 330 seconds earlier.
// kNvrCamera2's device recordings and the lobby's centre recordings end no later than 899 seconds
// before now.
void TstRecordSearch::todayEndsAtTheSettleTimeOrNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    if (now.time() < QTime(2, 10))
        QSKIP("needs two hours of today");
    const N_TIME_T current = N_TIME_T(now.toSecsSinceEpoch());
    const RECORD_LIST upToNow = dayRecords(kLobbyCamera, REC_SRC_DEVICE, now.date());
    QVERIFY(!upToNow.empty());
    QVERIFY(upToNow.back().endTime >= current - 1);
    QVERIFY(upToNow.back().beginTime <= current - 330);
    for (CHN_ID chn : {kNvrCamera2}) {
        for (const CRecordBean& r : dayRecords(chn, REC_SRC_DEVICE, now.date()))
            QVERIFY(r.endTime <= current - 900 + 1);
    }
    for (const CRecordBean& r : dayRecords(kLobbyCamera, REC_SRC_CENTER, now.date()))
        QVERIFY(r.endTime <= current - 900 + 1);
}

void TstRecordSearch::recordTypeFilters()
{
    // Find an alarm day, then search it by its event type.
    for (int back = 1; back < 60; ++back) {
        const QDate day = QDate::currentDate().addDays(-back);
        const RECORD_LIST all = dayRecords(kNvrCamera1, REC_SRC_CENTER, day);
        const auto event = std::find_if(all.begin(), all.end(), [](const CRecordBean& r) {
            return isEventType(r.recordType);
        });
        if (event == all.end())
            continue;
        // Searching with the found event's type must return only that type, and fewer records than
        // the full search, so the day held other records too.
        const RECORD_LIST typed = dayRecords(kNvrCamera1, REC_SRC_CENTER, day, event->recordType);
        QVERIFY(!typed.empty());
        QVERIFY(std::all_of(typed.begin(), typed.end(), [&](const CRecordBean& r) {
            return r.recordType == event->recordType;
        }));
        QVERIFY(typed.size() < all.size());
        return;
    }
    QFAIL("no alarm day in 60 days");
}

// Rows of login, channel, source, type and expected code. The last row expects 0: the centre
// source answers for a camera whose device is offline, while its device source does not.
void TstRecordSearch::refusedSearches_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<qlonglong>("channel");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("logged out") << false << qlonglong(kLobbyCamera) << 1 << 18 << 2023;
    QTest::newRow("two storages") << true << qlonglong(kLobbyCamera) << 3 << 18 << 2;
    QTest::newRow("smart type") << true << qlonglong(kLobbyCamera) << 1 << 5 << 2;
    QTest::newRow("unknown channel") << true << qlonglong(kUnknown) << 1 << 18 << 2019;
    QTest::newRow("device of offline camera") << true << qlonglong(kGateCamera) << 2 << 18 << 2005;
    QTest::newRow("centre of offline camera") << true << qlonglong(kGateCamera) << 1 << 18 << 0;
}

void TstRecordSearch::refusedSearches()
{
    QFETCH(bool, loggedIn);
    QFETCH(qlonglong, channel);
    QFETCH(int, source);
    QFETCH(int, type);
    QFETCH(int, code);
    SvcTest::SetLoginStatus(loggedIn ? 1 : 0);
    const QDate day = QDate::currentDate().addDays(-3);
    RECORD_LIST list;
    QCOMPARE(svc()->AvSearchRecord(channel, source, type, at(day), at(day, 23, 59, 59), list),
             code);
    // A reversed range, beginning one hour after it ends, gives 2 when logged in; logged out it
    // gives the logged-out code, so the login check comes before the range check.
    QCOMPARE(svc()->AvSearchRecord(kLobbyCamera, 1, 18, at(day, 1), at(day), list),
             loggedIn ? 2 : 2023);
}

void TstRecordSearch::localRecordingsAndPictures()
{
    // The demo site's first start left a short recording and three pictures of each of two
    // cameras, yesterday and today.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const N_TIME_T twoDays = at(yesterday);
    const N_TIME_T twoDaysEnd = at(QDate::currentDate(), 23, 59, 59);
    for (CHN_ID camera : {kLobbyCamera, kNvrCamera1}) {
        RECORD_LIST local;
        QCOMPARE(svc()->AvSearchRecord(camera, REC_SRC_LOCAL, 18, twoDays, twoDaysEnd, local), 0);
        QCOMPARE(int(local.size()), 1);
        // The seeded local recording lasts two seconds.
        QCOMPARE(local.front().endTime - local.front().beginTime, N_TIME_T(2));
        std::map<CHN_ID, SNAP_LIST> seeded;
        QCOMPARE(svc()->AvSearchSnap({camera}, twoDays, twoDaysEnd, seeded), 0);
        QCOMPARE(int(seeded[camera].size()), 3);
        QSet<QDate> days;
        for (const CSnapBean& snap : seeded[camera]) {
            // Each seeded picture path must load as an image.
            QVERIFY(!QImage(QString::fromStdString(snap.picPath)).isNull());
            days.insert(QDateTime::fromSecsSinceEpoch(snap.snapTime).date());
        }
        QCOMPARE(days, (QSet<QDate>{yesterday, QDate::currentDate()}));
    }

    CChannelBean lobby;
    QCOMPARE(svc()->GetChnInfo(kLobbyCamera, lobby), 0);
    const QString name = QString::fromStdString(lobby.name);
    const QString data = QString::fromStdString(CCommonUtil::GetDefaultDataPath());
    const QDateTime taken(yesterday, QTime(10, 0, 0, 250));
    // Three empty files are added for the lobby camera: a recording yesterday at 10:00:00.250,
    // another five days earlier, and a picture at yesterday's time.
    touchMedia(data + QStringLiteral("Record/"), name, taken, QStringLiteral(".ts"));
    touchMedia(data + QStringLiteral("Record/"), name, taken.addDays(-5), QStringLiteral(".ts"));
    touchMedia(data + QStringLiteral("Snapshot/"), name, taken, QStringLiteral(".jpg"));

    // The seeded recording at 10:00 and the file after it; the older one lies outside.
    const N_TIME_T begin = at(taken.date());
    const N_TIME_T end = at(taken.date(), 23, 59, 59);
    RECORD_LIST local;
    QCOMPARE(svc()->AvSearchRecord(kLobbyCamera, REC_SRC_LOCAL, 18, begin, end, local), 0);
    QCOMPARE(int(local.size()), 2);
    // The list is in time order with the added file last, and its begin time is the file name's
    // time in whole seconds.
    QCOMPARE(local.back().beginTime, N_TIME_T(taken.toSecsSinceEpoch()));
    QCOMPARE(local.back().recordSrc, int(REC_SRC_LOCAL));

    std::map<CHN_ID, SNAP_LIST> pictures;
    // Asking about two cameras gives an entry for each, even for the one without pictures.
    QCOMPARE(svc()->AvSearchSnap({kLobbyCamera, kNvrCamera2}, begin, end, pictures), 0);
    QCOMPARE(int(pictures.size()), 2);
    QCOMPARE(int(pictures[kLobbyCamera].size()), 3);
    QCOMPARE(pictures[kLobbyCamera].front().channelId(), kLobbyCamera);
    QVERIFY(QFile::exists(QString::fromStdString(pictures[kLobbyCamera].back().picPath)));
    QVERIFY(pictures[kNvrCamera2].empty());
}

// Yesterday's lobby tags are three seeded ones, the first two sharing one time. A new tag at that
// time lands third, after both. Renamed to 100%_done, it is the only match for the filters %_ and
// 0%, so % and _ in a filter match only themselves.
void TstRecordSearch::tagsKeepArrivalOrderAndChange()
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    const N_TIME_T begin = at(yesterday);
    const N_TIME_T end = begin + 86399;
    RECORDTAG_LIST tags;
    QCOMPARE(svc()->AvSearchRecordTags(kLobbyCamera, 1, begin, end, "", tags), 0);
    QCOMPARE(int(tags.size()), 3);
    QCOMPARE(tags.front().tagTime, std::next(tags.begin())->tagTime);
    QCOMPARE(QString::fromStdString(tags.front().tagName), QStringLiteral("Delivery 送货"));

    CPlaybackTagInfo tag;
    tag.chnId = kLobbyCamera;
    tag.tagTime = tags.front().tagTime;
    tag.tagName = "Later 后来";
    QCOMPARE(svc()->AvAddChnTag(tag, 1, tag.tagId), 0);
    QVERIFY(!tag.tagId.empty());
    QCOMPARE(svc()->AvSearchRecordTags(kLobbyCamera, 1, begin, end, "", tags), 0);
    QCOMPARE(int(tags.size()), 4);
    QCOMPARE(*std::next(tags.begin(), 2), tag); // equal times stay in arrival order

    tag.tagName = "100%_done";
    QCOMPARE(svc()->AvModifyTagName(tag, 1), 0);
    QCOMPARE(svc()->AvSearchRecordTags(kLobbyCamera, 1, begin, end, "%_", tags), 0);
    QCOMPARE(int(tags.size()), 1);
    QCOMPARE(svc()->AvSearchRecordTags(kLobbyCamera, 1, begin, end, "0%", tags), 0);
    QCOMPARE(int(tags.size()), 1);

    std::map<CHN_ID, RECORDTAG_LIST> byChannel;
    // The unknown channel gets no entry, leaving entries only for the two cameras.
    QCOMPARE(svc()->AvSearchChnsRecTags({kLobbyCamera, kNvrCamera1, kUnknown}, 1, begin, end, "",
                                        byChannel),
             0);
    QCOMPARE(int(byChannel.size()), 2);
    QCOMPARE(int(byChannel[kLobbyCamera].size()), 4);

    // Deleting twice, or renaming a deleted tag, gives SVC_ERR_NOT_FOUND; adding a tag with an
    // empty name is refused.
    QCOMPARE(svc()->AvDeleteTag(tag, 1), 0);
    QCOMPARE(svc()->AvDeleteTag(tag, 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc()->AvModifyTagName(tag, 1), int(SVC_ERR_NOT_FOUND));
    tag.tagName.clear();
    QCOMPARE(svc()->AvAddChnTag(tag, 1, tag.tagId), int(SVC_ERR_INVALID_PARAM));
}

void TstRecordSearch::locksAreStoredInTimeOrder()
{
    // The demo lock runs over midnight: both days find it.
    const QDate today = QDate::currentDate();
    RECORDLOCK_LIST before, after;
    QCOMPARE(svc()->AvSearchLockedRecord(kLobbyCamera, at(today.addDays(-1)),
                                         at(today.addDays(-1)) + 86399, 1, before),
             0);
    QCOMPARE(svc()->AvSearchLockedRecord(kLobbyCamera, at(today), at(today) + 86399, 1, after),
             0);
    QCOMPARE(int(before.size()), 1);
    QCOMPARE(before, after);

    // Marked in backward play: end first.
    CPlaybackLockInfo lock;
    lock.chnId = kNvrCamera1;
    lock.recordSrc = 1;
    lock.beginTime = at(today.addDays(-2), 10, 0, 5);
    lock.endTime = at(today.addDays(-2), 10, 0, 2);
    lock.remarks = "backward";
    QCOMPARE(svc()->AvAddRecordLock(lock), 0);
    QVERIFY(!lock.lockId.empty());
    std::map<CHN_ID, RECORDLOCK_LIST> locks;
    // The unknown channel gets no entry here either.
    QCOMPARE(svc()->AvSearchLockedRecord({kNvrCamera1, kUnknown}, at(today.addDays(-2)),
                                         at(today), 1, locks),
             0);
    QCOMPARE(int(locks.size()), 1);
    const CPlaybackLockInfo stored = locks[kNvrCamera1].front();
    // The stored lock has its ends swapped into time order, with begin before end.
    QCOMPARE(stored.beginTime, lock.endTime);
    QCOMPARE(stored.endTime, lock.beginTime);

    QCOMPARE(svc()->AvDeleteReordLock(stored), 0);
    QCOMPARE(svc()->AvDeleteReordLock(stored), int(SVC_ERR_NOT_FOUND));
    // A lock whose begin equals its end is refused.
    lock.endTime = lock.beginTime;
    QCOMPARE(svc()->AvAddRecordLock(lock), int(SVC_ERR_INVALID_PARAM));
}

// Walks back from yesterday to the nearest day with centre records. With no cells marked, the
// smart search finds nothing. With the first 22 cells marked, each hit is a smart record lying
// inside one of the day's records. With all cells marked and 6 in place of 3, there are more hits.
void TstRecordSearch::smartHitsNeedMarkedCells()
{
    std::vector<N_BOOL> cells(kSmartGridColumns * kSmartGridRows, 0);
    QDate day = QDate::currentDate().addDays(-1);
    RECORD_LIST records;
    for (; records.empty(); day = day.addDays(-1))
        records = dayRecords(kNvrCamera1, REC_SRC_CENTER, day);
    // The loop steps back once more after the search that found records, so day moves forward by
    // one to the day actually searched.
    day = day.addDays(1);
    RECORD_LIST hits;
    QCOMPARE(svc()->AvSmartRecordSearch(kNvrCamera1, 1, at(day), at(day, 23, 59, 59),
                                        cells.data(), 3, hits),
             0);
    QVERIFY(hits.empty());

    std::fill(cells.begin(), cells.begin() + 22, 1);
    QCOMPARE(svc()->AvSmartRecordSearch(kNvrCamera1, 1, at(day), at(day, 23, 59, 59),
                                        cells.data(), 3, hits),
             0);
    QVERIFY(!hits.empty());
    for (const CRecordBean& hit : hits) {
        QCOMPARE(hit.recordType, int(REC_TYPE_SMART));
        QVERIFY(std::any_of(records.begin(), records.end(), [&](const CRecordBean& r) {
            return hit.beginTime >= r.beginTime && hit.endTime <= r.endTime;
        }));
    }
    RECORD_LIST more;
    std::fill(cells.begin(), cells.end(), 1);
    QCOMPARE(svc()->AvSmartRecordSearch(kNvrCamera1, 1, at(day), at(day, 23, 59, 59),
                                        cells.data(), 6, more),
             0);
    QVERIFY(more.size() > hits.size());
}

// Before playback the handle has no video data. After a live play of the sub stream it holds a
// 704x576 frame whose u and v planes are half width and half height, 352x288 each, as in 4:2:0
// sampling.
void TstRecordSearch::videoDataOfAPlayingHandle()
{
    const NativePane pane;
    const N_HWND handle = pane.handle;

    CVideoData data;
    QCOMPARE(svc()->AvGetVideoData(handle, data), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(data.valid, 0);
    QCOMPARE(svc()->AvPlayLive(kLobbyCamera, handle, STREAM_SUB), 0);
    QCOMPARE(svc()->AvGetVideoData(handle, data), 0);
    QCOMPARE(data.valid, 1);
    QCOMPARE(QSize(data.width, data.height), QSize(704, 576));
    QCOMPARE(data.y.size(), 704 * 576);
    QCOMPARE(data.u.size(), 352 * 288);
    QCOMPARE(data.v.size(), 352 * 288);
    QCOMPARE(svc()->AvStopPlay(handle), 0);
}

void TstRecordSearch::concurrentCallsAreCounted()
{
    // Long enough for all three to be running at once on a loaded machine.
    SvcTest::SetCallLatency("AvSearchRecord", 1000);
    // Calls are cleared so that MaxConcurrentCalls sees only the three searches below.
    SvcTest::ClearCalls();
    const QDate day = QDate::currentDate().addDays(-1);
    // A pool of its own: the global one may have fewer threads than storages.
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    QList<QFuture<int>> searches;
    for (int source : {1, 2, 4}) {
        // day is captured by reference; it outlives the tasks because every result is waited on
        // below before the function returns.
        searches << QtConcurrent::run(&pool, [&day, source] {
            RECORD_LIST list;
            return svc()->AvSearchRecord(kLobbyCamera, source, 18, at(day), at(day, 23, 59, 59),
                                         list);
        });
    }
    for (QFuture<int>& search : searches)
        QCOMPARE(search.result(), 0);
    // All three searches, one per source, must have been inside AvSearchRecord at the same time.
    QCOMPARE(SvcTest::MaxConcurrentCalls("AvSearchRecord"), 3);
    // The latency goes back to 0 so that later searches run without the delay.
    SvcTest::SetCallLatency("AvSearchRecord", 0);
}

} // namespace svc_tst_record_search

OMNILO_TEST_MAIN(svc_tst_record_search::TstRecordSearch)
#include "tst_record_search.moc"
