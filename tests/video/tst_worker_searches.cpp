// A pane worker's searches over the demo site: the storages of a day searched at once and
// merged, the storage a day plays from, tags and locks after centre recordings, refused
// requests, several channels, local recordings, month marks, and tags and locks written.
#include "pane_fixture.h"
#include "playback_fixture.h"

#include "video/playback_rules.h"
#include "video/video_background.h"
#include "video/video_playback_mgr.h"
#include "test_main.h"

#include <QDateTime>
#include <QtTest>

#include <functional>
#include <memory>

namespace video_tst_worker_searches {

namespace {

// Channel ids built from a device number and an index; the tests expect no tags at all for the two
// unknown ones.
const CHN_ID kLobby = MakeChannelId(1, 0);
const CHN_ID kNvr1 = MakeChannelId(2, 0);
const CHN_ID kUnknown1 = MakeChannelId(999, 0);
const CHN_ID kUnknown2 = MakeChannelId(998, 0);

// The service singleton that the worker also calls, used here to read the demo data directly.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Turns a date and a time of day into the service's time type through the playback fixture.
N_TIME_T At(const QDate& day, int hour = 0, int minute = 0, int second = 0)
{
    return PlaybackFixture::At(day, hour, minute, second);
}

// Asks the service itself for one storage's records over the whole-day window from DayOfDate. The
// 18 is the same value that SearchArgs puts in the expected worker call, so both searches see the
// same data.
bool HasRecords(CHN_ID channel, tagRecordSrc source, const QDate& day)
{
    RECORD_LIST list;
    const auto window = RecordPlayRules::DayOfDate(day);
    svc()->AvSearchRecord(channel, source, 18, window.begin, window.end, list);
    return !list.empty();
}

// A past day of the channel on which each storage has recordings or not, as asked.
QDate FindDay(CHN_ID channel, bool centre, bool device, bool backup)
{
    // Scans from two days back to 199 days back, so today and yesterday are never picked. It
    // returns an invalid QDate when no day matches, and every caller checks this with isValid.
    for (int back = 2; back < 200; ++back) {
        const QDate day = QDate::currentDate().addDays(-back);
        if (HasRecords(channel, REC_SRC_CENTER, day) == centre &&
            HasRecords(channel, REC_SRC_DEVICE, day) == device &&
            HasRecords(channel, REC_SRC_BACKUP, day) == backup)
            return day;
    }
    return QDate();
}

// Builds the argument text that the fake service matches for one AvSearchRecord call, as
// "channel,source,18,begin,end", where begin and end are the day's window.
std::string SearchArgs(CHN_ID channel, int source, const QDate& day)
{
    const auto window = RecordPlayRules::DayOfDate(day);
    return std::to_string(channel) + "," + std::to_string(source) + ",18," +
           std::to_string(window.begin) + "," + std::to_string(window.end);
}

// What a worker reported, in order, taking over the containers it hands out.
struct Reports
{
    // One label per signal in the order received, with result codes where the signal carries one,
    // for example "recsearch 0".
    QStringList order;
    // Stays -1 until a record search reports.
    int recCode = -1;
    DAY_RECORD_MAP records;
    CHN_TAG_MAP tags;
    CHN_RECORD_MAP local;
    ALARM_RECORD_MAP alarm;
    CRecMonthResult month;
    SMART_RESULT smart;
    CPlaybackTagInfo tag;
    CPlaybackLockInfo lock;

    // The lambdas have no context object, so Qt connects them directly. Each report is therefore
    // recorded before the worker call returns, and the tests can check it on the next line. Each
    // handler copies what it keeps and then deletes the pointer it was handed, so the test frees
    // every container the worker sends.
    explicit Reports(VideoBackground& w)
    {
        using W = VideoBackground;
        QObject::connect(
            &w, &W::finish_recsearch, [this](CHN_ID, int code, QDate, DAY_RECORD_MAP* m) {
                order << QStringLiteral("recsearch %1").arg(code);
                recCode = code;
                records = *m;
                delete m;
            });
        // qOverload picks the day-list form of finish_tagsearch; the per-channel map form is
        // connected separately below. finish_modify_del is split the same way.
        QObject::connect(&w,
                         qOverload<int, QDate, RECORDTAG_LIST*>(&W::finish_tagsearch),
                         [this](int code, QDate, RECORDTAG_LIST* l) {
                             order << QStringLiteral("tagsearch %1").arg(code);
                             delete l;
                         });
        QObject::connect(&w,
                         qOverload<int, QDate, RECORDLOCK_LIST*>(&W::finish_locksearch),
                         [this](int code, QDate, RECORDLOCK_LIST* l) {
                             order << QStringLiteral("locksearch %1").arg(code);
                             delete l;
                         });
        QObject::connect(&w, qOverload<CHN_TAG_MAP*>(&W::finish_tagsearch), [this](CHN_TAG_MAP* m) {
            order << QStringLiteral("tags");
            tags = *m;
            delete m;
        });
        QObject::connect(
            &w, qOverload<CHN_RECORD_MAP*>(&W::finish_search), [this](CHN_RECORD_MAP* m) {
                order << QStringLiteral("local");
                local = *m;
                delete m;
            });
        QObject::connect(&w, &W::finish_alarmrec_search, [this](ALARM_RECORD_MAP* m) {
            order << QStringLiteral("alarm");
            alarm = *m;
            delete m;
        });
        QObject::connect(&w, &W::finish_rec_dailystatus, [this](CRecMonthResult* r) {
            order << QStringLiteral("month");
            month = *r;
            delete r;
        });
        // Only the SMART_RESULT is kept; both the day records and the result are deleted.
        QObject::connect(&w,
                         &W::finish_smartsearch,
                         [this](CHN_ID, int code, QDate, DAY_RECORD_MAP* m, SMART_RESULT* s, bool) {
                             order << QStringLiteral("smartsearch %1").arg(code);
                             smart = *s;
                             delete m;
                             delete s;
                         });
        QObject::connect(&w, &W::finish_smartplay, [this](int code) {
            order << QStringLiteral("smartplay %1").arg(code);
        });
        // The second number is the storage source that playback used, for example "playback 0 2".
        QObject::connect(&w, &W::finish_playback, [this](int code, uint source) {
            order << QStringLiteral("playback %1 %2").arg(code).arg(source);
        });
        QObject::connect(&w, &W::finish_addtag, [this](int code, QDate, CPlaybackTagInfo* t) {
            order << QStringLiteral("addtag %1").arg(code);
            tag = *t;
            delete t;
        });
        QObject::connect(&w,
                         qOverload<int, QDate, CPlaybackTagInfo*, bool>(&W::finish_modify_del),
                         [this](int code, QDate, CPlaybackTagInfo* t, bool remove) {
                             order << QStringLiteral("modify_del day %1 %2").arg(code).arg(remove);
                             delete t;
                         });
        QObject::connect(&w,
                         qOverload<int, CPlaybackTagInfo*, bool>(&W::finish_modify_del),
                         [this](int code, CPlaybackTagInfo* t, bool remove) {
                             order << QStringLiteral("modify_del list %1 %2").arg(code).arg(remove);
                             delete t;
                         });
        QObject::connect(&w, &W::finish_addlock, [this](int code, CPlaybackLockInfo* l) {
            order << QStringLiteral("addlock %1").arg(code);
            lock = *l;
            delete l;
        });
        QObject::connect(&w, &W::finish_dellock, [this](int code, CPlaybackLockInfo* l) {
            order << QStringLiteral("dellock %1").arg(code);
            delete l;
        });
    }
};

} // namespace

// Drives VideoBackground by calling its slots directly, then drives the same requests through a
// shown pane's playback manager.
class TestWorkerSearches : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void deviceOnlyDay();
    void centreDayThenTagsAndLocks();
    void centreFailingWhileDeviceHasRecords();
    void failedAndEmptyDays();
    void threeStoragesAtOnce();
    void searchAndPlay();
    void smartSearchPlaysTheHits();
    void severalChannels();
    void monthMarks();
    void tagsAndLocksWritten();
    void throughThePaneThread();
    void deletingThePaneWaitsForItsSearch();

private:
    // Gives playback a native window handle; winId() makes Qt create the native window.
    QWidget m_area;
    N_HWND Handle() { return N_HWND(m_area.winId()); }
};

// Each test starts from a fresh demo site with the video clock off and the session logged in.
void TestWorkerSearches::init()
{
    TestSupport::FreshSite(SvcTest::Site::Demo);
    SvcTest::SetVideoClock(false);
    SvcTest::SetLoginStatus(1);
}

void TestWorkerSearches::deviceOnlyDay()
{
    // A day with device records only; the test expects one record report and no tag or lock
    // search, which the next test shows follow only centre records.
    const QDate day = FindDay(kNvr1, false, true, false);
    QVERIFY(day.isValid());
    VideoBackground worker;
    Reports reports(worker);
    // Clears the call log so that the counts below cover only this search.
    SvcTest::ClearCalls();
    worker.OnStartSearch(kNvr1, day, 7, REC_TYPE_NORMAL);
    QCOMPARE(reports.order, QStringList{"recsearch 0"});
    QVERIFY(!reports.records.value(REC_SRC_DEVICE).empty());
    QVERIFY(reports.records.value(REC_SRC_CENTER).empty());
    QCOMPARE(SvcTest::CountCalls("AvSearchRecordTags"), 0);
    QCOMPARE(SvcTest::CountCalls("AvSearchLockedRecord"), 0);
}

void TestWorkerSearches::centreDayThenTagsAndLocks()
{
    const QDate day = FindDay(kLobby, true, true, false);
    QVERIFY(day.isValid());
    VideoBackground worker;
    Reports reports(worker);
    SvcTest::ClearCalls();
    worker.OnStartSearch(kLobby, day, 7, REC_TYPE_NORMAL);
    QCOMPARE(reports.order, (QStringList{"recsearch 0", "tagsearch 0", "locksearch 0"}));
    // The merged map holds an entry for each of the three storages, and the tag and lock searches
    // come after the record report in that order.
    QCOMPARE(reports.records.size(), 3);
    // The one-day tag and lock windows end at the local 23:59:59.
    const auto window = RecordPlayRules::DayOfDate(day);
    const std::string span = std::to_string(window.begin) + "," + std::to_string(window.end);
    // Tag search arguments end with an empty trailing field after the window; lock search
    // arguments end with 1.
    QCOMPARE(PaneFixture::ArgsOf("AvSearchRecordTags"),
             std::vector<std::string>{std::to_string(kLobby) + ",1," + span + ","});
    QCOMPARE(PaneFixture::ArgsOf("AvSearchLockedRecord"),
             std::vector<std::string>{std::to_string(kLobby) + "," + span + ",1"});
}

void TestWorkerSearches::centreFailingWhileDeviceHasRecords()
{
    const QDate day = FindDay(kLobby, true, true, false);
    QVERIFY(day.isValid());
    // Only the centre search for that exact day fails, with 2005. The report still has code 0, but
    // the centre key is missing rather than empty, device records are kept, and no tag or lock
    // search follows.
    SvcTest::FailFor("AvSearchRecord", SearchArgs(kLobby, REC_SRC_CENTER, day), 2005);
    VideoBackground worker;
    Reports reports(worker);
    worker.OnStartSearch(kLobby, day, 7, REC_TYPE_NORMAL);
    QCOMPARE(reports.order, QStringList{"recsearch 0"});
    QVERIFY(!reports.records.contains(REC_SRC_CENTER));
    QVERIFY(!reports.records.value(REC_SRC_DEVICE).empty());
}

void TestWorkerSearches::failedAndEmptyDays()
{
    VideoBackground worker;
    Reports reports(worker);
    // Nothing is recorded after today, and no storage fails.
    worker.OnStartSearch(kLobby, QDate::currentDate().addDays(3), 7, REC_TYPE_NORMAL);
    QCOMPARE(reports.recCode, 0);
    QCOMPARE(reports.records.size(), 3);

    // Once every storage fails, the code is 1 and the map is empty. An order of two labels means
    // that each search reported exactly once and that no tag or lock search ran.
    SvcTest::FailAlways("AvSearchRecord", 2005);
    worker.OnStartSearch(kLobby, QDate::currentDate().addDays(-3), 7, REC_TYPE_NORMAL);
    QCOMPARE(reports.recCode, 1);
    QVERIFY(reports.records.isEmpty());
    QCOMPARE(reports.order.size(), 2);
}

void TestWorkerSearches::threeStoragesAtOnce()
{
    SvcTest::ClearCalls();
    // Each AvSearchRecord takes 300 ms, so the fake can see the calls overlap; a peak of 3 means
    // the three storages are searched at the same time.
    SvcTest::SetCallLatency("AvSearchRecord", 300);
    VideoBackground worker;
    Reports reports(worker);
    worker.OnStartSearch(kNvr1, QDate::currentDate().addDays(-5), 7, REC_TYPE_NORMAL);
    QCOMPARE(SvcTest::MaxConcurrentCalls("AvSearchRecord"), 3);

    // Alarm records: every channel and storage at once, merged in request order.
    SvcTest::ClearCalls();
    auto* request = new CSearchRecordInfo;
    request->chnIds = {kLobby, kNvr1};
    request->recordType = REC_TYPE_NORMAL;
    request->beginTime = At(QDate::currentDate().addDays(-9));
    request->endTime = At(QDate::currentDate().addDays(-2));
    // Two channels times two storages in the mask, so at least two searches are expected to
    // overlap.
    worker.OnAlarmRecordSearch(request, REC_SRC_CENTER | REC_SRC_DEVICE);
    QVERIFY(SvcTest::MaxConcurrentCalls("AvSearchRecord") >= 2);
    QCOMPARE(reports.alarm.keys(), (QList<CHN_ID>{kLobby, kNvr1}));
    QCOMPARE(reports.alarm[kNvr1].keys(), (QList<RECORD_SRC_E>{REC_SRC_CENTER, REC_SRC_DEVICE}));
    // Each record under a channel's storage carries that channel's id, so results from different
    // channels are not mixed.
    for (const CRecordBean& r : reports.alarm[kNvr1][REC_SRC_DEVICE])
        QCOMPARE(r.chnId, kNvr1);

    // A request without channels is refused quietly.
    worker.OnAlarmRecordSearch(new CSearchRecordInfo, 7);
    // A single "alarm" label shows the empty request emitted nothing.
    QCOMPARE(reports.order.count(QStringLiteral("alarm")), 1);
}

void TestWorkerSearches::searchAndPlay()
{
    VideoBackground worker;
    Reports reports(worker);
    SvcTest::ClearCalls();
    auto* two = new CSearchRecordInfo;
    two->chnIds = {kLobby, kNvr1};
    // A request with two channels and one with none are both refused without any signal or service
    // call.
    worker.OnSearchAndPlayback(two, 7, QDate::currentDate().addDays(-3), Handle(), PLAY_SPEED_1);
    worker.OnSearchAndPlayback(
        new CSearchRecordInfo, 7, QDate::currentDate(), Handle(), PLAY_SPEED_1);
    QVERIFY(reports.order.isEmpty());
    QCOMPARE(SvcTest::Calls().size(), size_t(0));

    // A day with device and backup records but none in the centre; the worker reports the record
    // search and then playback at speed 2.
    const QDate day = FindDay(kLobby, false, true, true);
    QVERIFY(day.isValid());
    auto* one = new CSearchRecordInfo;
    one->chnIds = {kLobby};
    worker.OnSearchAndPlayback(one, 7, day, Handle(), PLAY_SPEED_2);
    QCOMPARE(reports.order, (QStringList{"recsearch 0", "playback 0 2"}));
    // Playback must be running on m_area's handle for kLobby, at the requested speed, with the
    // play time on the searched day.
    CPlayStatusBean status;
    svc()->AvPlayGetStatus(Handle(), status);
    QCOMPARE(status.channel, kLobby);
    QCOMPARE(status.playSpeed, int(PLAY_SPEED_2));
    N_TIME_T played = 0;
    svc()->AvGetPlayTime(Handle(), played);
    QCOMPARE(RecordPlayRules::DateOf(played), day);
    // Stops the playback started on the shared handle.
    svc()->AvStopPlay(Handle());
}

void TestWorkerSearches::smartSearchPlaysTheHits()
{
    const QDate day = FindDay(kLobby, true, false, false);
    QVERIFY(day.isValid());
    // Every cell of the smart grid is selected.
    const QVector<N_BOOL> cells(kSmartGridColumns * kSmartGridRows, 1);
    VideoBackground worker;
    Reports reports(worker);
    worker.OnSmartSearchAndPlayback(kLobby, day, 7, Handle(), cells, 6, false);
    // The smart search is followed by smart play and then playback, in that order; its hits come
    // from the centre storage.
    QCOMPARE(reports.order, (QStringList{"smartsearch 0", "smartplay 0", "playback 0 1"}));
    QCOMPARE(reports.smart.first, REC_SRC_CENTER);
    QVERIFY(!reports.smart.second.empty());
    svc()->AvStopPlay(Handle());

    // Without records in the day only the record search answers.
    reports.order.clear();
    worker.OnSmartSearchAndPlayback(
        kLobby, QDate::currentDate().addDays(2), 7, Handle(), cells, 6, false);
    QCOMPARE(reports.order, QStringList{"recsearch 0"});
}

void TestWorkerSearches::severalChannels()
{
    VideoBackground worker;
    Reports reports(worker);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    // The tag result has one entry for each requested channel, including the unknown ones with
    // empty lists; kLobby has three tags for yesterday in the demo data.
    worker.OnSearchRecordTags(new QList<CHN_ID>{kLobby, kUnknown1, kUnknown2},
                              At(yesterday),
                              At(yesterday, 23, 59, 59),
                              REC_SRC_CENTER,
                              QString());
    QCOMPARE(reports.tags.size(), size_t(3));
    QCOMPARE(reports.tags[kLobby].size(), size_t(3));
    QVERIFY(reports.tags[kUnknown1].empty());
    QVERIFY(reports.tags[kUnknown2].empty());

    SvcTest::ClearCalls();
    // A channel listed twice yields a single entry in the local record result.
    worker.OnStartSearchLocalRec(
        new QList<CHN_ID>{kNvr1, kNvr1}, At(yesterday), At(QDate::currentDate()));
    QCOMPARE(reports.local.size(), size_t(1));
    QCOMPARE(reports.local.count(kNvr1), size_t(1));
}

void TestWorkerSearches::monthMarks()
{
    const QDate month = QDate::currentDate().addMonths(-1);
    CRecMonthInfo query;
    query.chnIds = {kLobby};
    query.year = month.year();
    query.month = month.month();
    query.requester = 7;

    VideoBackground worker;
    Reports reports(worker);
    // The worker gets its own copy of the query before recordSrc is changed below. The expected
    // month is built by querying each storage directly and merging every day, 1 to 32, with
    // MergeMonthState. The answer reports the centre as its source and keeps requester 7.
    worker.OnSearchRecDailyStatus(REC_SRC_CENTER | REC_SRC_DEVICE, new CRecMonthInfo(query));
    CRecMonthResult centre, device;
    query.recordSrc = REC_SRC_CENTER;
    svc()->AvQureryRecordMonthStatus(query, centre);
    query.recordSrc = REC_SRC_DEVICE;
    svc()->AvQureryRecordMonthStatus(query, device);
    for (int d = 1; d <= 32; ++d)
        QCOMPARE(reports.month.DayStatus(d),
                 PlaybackRules::MergeMonthState(centre.DayStatus(d), device.DayStatus(d)));
    QCOMPARE(reports.month.recordSrc, REC_SRC_CENTER);
    QCOMPARE(reports.month.requester, 7);

    // No storage in the mask: a zeroed answer carrying the query.
    worker.OnSearchRecDailyStatus(REC_SRC_LOCAL, new CRecMonthInfo(query));
    QCOMPARE(reports.order.size(), 2);
    QCOMPARE(reports.month.chnIds, std::list<CHN_ID>{kLobby});
    QCOMPARE(reports.month.month, month.month());
    QCOMPARE(reports.month.requester, 7);
    for (int d = 1; d <= 32; ++d)
        QCOMPARE(reports.month.DayStatus(d), 0);
}

void TestWorkerSearches::tagsAndLocksWritten()
{
    VideoBackground worker;
    Reports reports(worker);
    const QDate day = QDate::currentDate().addDays(-4);
    auto* tag = new CPlaybackTagInfo;
    tag->chnId = kLobby;
    tag->tagTime = At(day, 12);
    // The name mixes ASCII and Chinese characters, so the add carries non-ASCII text.
    tag->tagName = "Door 门";
    worker.OnAddTag(tag, REC_SRC_CENTER);
    QCOMPARE(reports.order, QStringList{"addtag 0"});
    QVERIFY(!reports.tag.tagId.empty());
    reports.tag.tagName = "Gate";
    // With (false, true) the change is reported through the list overload with remove 0. With
    // (true, false) it is reported through the day overload with remove 1. Deleting the already
    // deleted tag again reports code 8.
    worker.OnModifyOrDelTag(new CPlaybackTagInfo(reports.tag), false, true);
    worker.OnModifyOrDelTag(new CPlaybackTagInfo(reports.tag), true, false);
    worker.OnModifyOrDelTag(new CPlaybackTagInfo(reports.tag), true, false);
    QCOMPARE(reports.order.mid(1),
             (QStringList{"modify_del list 0 0", "modify_del day 0 1", "modify_del day 8 1"}));

    reports.order.clear();
    auto* lock = new CPlaybackLockInfo;
    lock->chnId = kLobby;
    lock->beginTime = At(day, 10, 0, 5);
    // The end is before the begin; the add still succeeds and keeps the begin as given.
    lock->endTime = At(day, 10, 0, 2);
    worker.OnAddLock(lock);
    QVERIFY(!reports.lock.lockId.empty());
    QCOMPARE(reports.lock.beginTime, At(day, 10, 0, 5)); // the caller's order is kept
    // The first delete returns 0; deleting the same lock again returns 8.
    worker.OnDelLock(new CPlaybackLockInfo(reports.lock));
    worker.OnDelLock(new CPlaybackLockInfo(reports.lock));
    QCOMPARE(reports.order, (QStringList{"addlock 0", "dellock 0", "dellock 8"}));
}

// Every request leaves the controller queued to the pane's worker thread and comes back
// queued: the containers cross the threads by the names the signals carry.
void TestWorkerSearches::throughThePaneThread()
{
    VideoPlay pane(false, 0, 1, nullptr, 3);
    pane.resize(400, 300);
    // The pane must be exposed so its window handle can play.
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    VideoPlaybackMgr* mgr = pane.GetPlaybackMgr();
    QStringList seen;
    using C = VideoPlaybackMgr;
    // The lambdas capture seen by reference; they stay valid because the function waits with QTRY
    // until every expected signal has arrived.
    connect(mgr,
            qOverload<QDate&, DAY_RECORD_MAP*, int>(&C::refresh_record),
            this,
            [&](QDate&, DAY_RECORD_MAP* m, int) {
                seen << QStringLiteral("records %1").arg(m->size());
            });
    connect(mgr,
            qOverload<QDate, RECORDTAG_LIST&, int>(&C::refresh_recordTags),
            this,
            [&](QDate, RECORDTAG_LIST&, int) { seen << QStringLiteral("day tags"); });
    connect(mgr,
            qOverload<QDate, RECORDLOCK_LIST&, int>(&C::refresh_recordLocks),
            this,
            [&](QDate, RECORDLOCK_LIST&, int) { seen << QStringLiteral("day locks"); });
    connect(mgr, qOverload<CHN_TAG_MAP&>(&C::refresh_recordTags), this, [&](CHN_TAG_MAP& m) {
        seen << QStringLiteral("tags %1").arg(m.size());
    });
    connect(mgr, qOverload<CHN_LOCK_MAP&>(&C::refresh_recordLocks), this, [&](CHN_LOCK_MAP& m) {
        seen << QStringLiteral("locks %1").arg(m.size());
    });
    connect(mgr, qOverload<CHN_RECORD_MAP&>(&C::refresh_record), this, [&](CHN_RECORD_MAP& m) {
        seen << QStringLiteral("local %1").arg(m.size());
    });
    connect(mgr, &C::refresh_picture, this, [&](CHN_SNAP_MAP& m) {
        seen << QStringLiteral("pictures %1").arg(m.size());
    });
    connect(mgr, &C::refresh_alarmrecord, this, [&](ALARM_RECORD_MAP* m) {
        seen << QStringLiteral("alarm %1").arg(m->size());
    });
    connect(mgr, &C::refresh_dailyrecresult, this, [&](CRecMonthResult&) {
        seen << QStringLiteral("month");
    });
    connect(mgr, &C::add_taginfo, this, [&](CPlaybackTagInfo&, int) {
        seen << QStringLiteral("tag added");
    });
    connect(mgr, &C::add_lockinfo, this, [&](CPlaybackLockInfo&, int) {
        seen << QStringLiteral("lock added");
    });

    const QDate day = FindDay(kLobby, true, false, false);
    QVERIFY(day.isValid());
    mgr->SearchAndPlayback(kLobby, 7, REC_TYPE_NORMAL, day);
    // "records 3" is the three-storage map, followed by the day's tags and locks.
    QTRY_COMPARE(seen, (QStringList{"records 3", "day tags", "day locks"}));
    // Playback must switch the pane to record play, on kLobby, from the centre storage, which is
    // the only one with records that day.
    QTRY_COMPARE(pane.GetPlayStatus()->playType, int(PLAY_TYPE_RECORD));
    QCOMPARE(mgr->GetChannel(), kLobby);
    QTRY_COMPARE(mgr->GetCurrentSource(), REC_SRC_CENTER);

    seen.clear();
    const QList<CHN_ID> channels{kLobby, kNvr1};
    const N_TIME_T from = At(day.addDays(-1));
    const N_TIME_T to = At(day, 23, 59, 59);
    // Each search covers the same two channels, so each result shows 2 entries.
    mgr->SearchTags(channels, REC_SRC_CENTER, from, to, QString());
    mgr->SearchLocks(channels, REC_SRC_CENTER, from, to);
    mgr->SearchLocalRecord(channels, from, to);
    mgr->SearchPicture(channels, from, to);
    mgr->SearchAlarmRecord(channels, 3, REC_TYPE_NORMAL, from, to);
    CRecMonthInfo month;
    month.chnIds = {kLobby};
    month.year = day.year();
    month.month = day.month();
    mgr->SearchRecDailyStatus(7, month);
    CPlaybackTagInfo tag;
    tag.chnId = kLobby;
    tag.tagTime = At(day, 12);
    tag.tagName = "Door";
    mgr->AddTag(tag, REC_SRC_CENTER);
    CPlaybackLockInfo lock;
    lock.chnId = kLobby;
    lock.beginTime = At(day, 12);
    lock.endTime = At(day, 12, 30);
    mgr->AddLock(lock);
    // Results come back in request order. Adding a tag is followed by fresh day tag and day lock
    // results before the lock add is reported, which gives ten labels in all.
    QTRY_COMPARE(seen.size(), 10);
    QCOMPARE(seen,
             (QStringList{"tags 2",
                          "locks 2",
                          "local 2",
                          "pictures 2",
                          "alarm 2",
                          "month",
                          "tag added",
                          "day tags",
                          "day locks",
                          "lock added"}));
    // Stops the record playback this test started.
    pane.StopPlay();
}

void TestWorkerSearches::deletingThePaneWaitsForItsSearch()
{
    auto pane = std::make_unique<VideoPlay>(false, 0, 1, nullptr, 3);
    SvcTest::ClearCalls();
    // Each search takes 500 ms, so the pane is destroyed while all three storage searches are
    // still running.
    SvcTest::SetCallLatency("AvSearchRecord", 500);
    pane->GetPlaybackMgr()->SearchRecord(
        kNvr1, 7, REC_TYPE_NORMAL, QDate::currentDate().addDays(-4));
    QTRY_COMPARE(SvcTest::MaxConcurrentCalls("AvSearchRecord"), 3); // it runs
    pane.reset();
    // The library records a call as it returns: all three had returned.
    QCOMPARE(SvcTest::CountCalls("AvSearchRecord"), 3);
}

} // namespace video_tst_worker_searches

OMNILO_TEST_MAIN(video_tst_worker_searches::TestWorkerSearches)
#include "tst_worker_searches.moc"
