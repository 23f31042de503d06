// A pane's playback controller: the day cache and its merges, the storage a time plays
// from, smart search results, the seek bar, closing, another channel's answers, the clip and
// lock marks and the tag and lock caches, under UTC and under a zone with summer time.
#include "pane_fixture.h"
#include "playback_fixture.h"

#include "../tree/panel_probe.h"

#include "video/playback_rules.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status.h"
#include "video/video_play_status_bean.h"
#include "video/video_playback_mgr.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace video_tst_video_playback_mgr {

using PlaybackFixture::At;
using PlaybackFixture::UseZone;

namespace {

// The channel the controller's records, tags and locks belong to.
const CHN_ID kChannel = MakeChannelId(2, 5);
// A second channel whose answer takes the place of the first channel's caches.
const CHN_ID kOther = MakeChannelId(3, 1);

// Every record belongs to kChannel; source is forwarded as given and defaults to REC_SRC_CENTER.
CRecordBean Rec(N_TIME_T begin, N_TIME_T end, int source = REC_SRC_CENTER)
{
    return PlaybackFixture::Rec(begin, end, kChannel, source);
}

// Tags carry kChannel so that they match the cached channel.
CPlaybackTagInfo Tag(const char* id, N_TIME_T time)
{
    return PlaybackFixture::Tag(id, time, kChannel);
}

// Every lock gets the same lock id "7", on kChannel.
CPlaybackLockInfo Lock(N_TIME_T begin, N_TIME_T end)
{
    CPlaybackLockInfo l;
    l.chnId = kChannel;
    l.lockId = "7";
    l.beginTime = begin;
    l.endTime = end;
    return l;
}

// A controller over a status record of its own, with every signal written down in order.
struct Controller
{
    // Declared first so that bar and strip, children of host, are destroyed before it; Qt removes
    // a destroyed child from its parent, so host does not delete them again.
    QWidget host;
    VideoPlayCtrl bar{0, &host};
    VideoPlayStatus strip{&host};
    // The status record is built before mgr and outlives it.
    VideoPlayStatusBean status{&bar, &strip};
    // The "records 2" lines in the logs carry the pane number that refresh_record reports.
    VideoPlaybackMgr mgr{&status, 0, 2};
    // Signal names in emission order, read and cleared by Take.
    QStringList log;
    // A copy of the last map refresh_record sent.
    DAY_RECORD_MAP lastRecords;
    RECORDTAG_LIST lastTags;
    QList<QDate> lockDays;
    // -1 until set_play_pos is emitted; this signal is not logged.
    N_TIME_T seekTo = -1;
    // Begin and end of the last record_cut, in the order they came.
    QList<N_TIME_T> cut;

    // Connects each signal to a lambda that appends one short line, so a test can compare the
    // exact sequence of emissions.
    Controller()
    {
        using C = VideoPlaybackMgr;
        const auto note = [this](const QString& s) { log << s; };
        QObject::connect(
            &mgr, &C::set_err_msg, [=](int c) { note(QStringLiteral("err %1").arg(c)); });
        QObject::connect(&mgr, &C::reset_panel, [=] { note(QStringLiteral("reset_panel")); });
        QObject::connect(&mgr, &C::sig_norecord, [=] { note(QStringLiteral("norecord")); });
        QObject::connect(
            &mgr, &C::refresh_slider, [=](int p) { note(QStringLiteral("slider %1").arg(p)); });
        QObject::connect(&mgr, &C::finish_setchannel, [=] { note(QStringLiteral("setchannel")); });
        QObject::connect(&mgr, &C::finish_close_playback, [=] { note(QStringLiteral("closed")); });
        // qOverload picks one of the overloaded refresh_record signals.
        QObject::connect(&mgr,
                         qOverload<QDate&, DAY_RECORD_MAP*, int>(&C::refresh_record),
                         [=](QDate&, DAY_RECORD_MAP* m, int pane) {
                             note(QStringLiteral("records %1").arg(pane));
                             // Copied because the tests inspect the map after the emission.
                             lastRecords = *m;
                         });
        QObject::connect(&mgr,
                         qOverload<QDate, RECORDTAG_LIST&, int>(&C::refresh_recordTags),
                         [=](QDate, RECORDTAG_LIST& t, int) {
                             note(QStringLiteral("tags"));
                             lastTags = t;
                         });
        QObject::connect(&mgr,
                         qOverload<QDate, RECORDLOCK_LIST&, int>(&C::refresh_recordLocks),
                         [=](QDate day, RECORDLOCK_LIST&, int) {
                             note(QStringLiteral("locks"));
                             lockDays << day;
                         });
        QObject::connect(&mgr, &C::add_taginfo, [=](CPlaybackTagInfo&, int) {
            note(QStringLiteral("add_taginfo"));
        });
        QObject::connect(&mgr, &C::add_lockinfo, [=](CPlaybackLockInfo&, int) {
            note(QStringLiteral("add_lockinfo"));
        });
        QObject::connect(&mgr, &C::finish_del_lock, [=](int, CPlaybackLockInfo&) {
            note(QStringLiteral("del_lock"));
        });
        // Logs the channel and the mask, such as "search_record <channel> 7".
        QObject::connect(&mgr, &C::search_record, [=](CHN_ID ch, QDate, uint mask, int) {
            note(QStringLiteral("search_record %1 %2").arg(ch).arg(mask));
        });
        QObject::connect(&mgr,
                         &C::search_and_playback,
                         [=](CSearchRecordInfo* r, uint mask, QDate, N_HWND, int speed) {
                             note(QStringLiteral("search_and_playback %1 %2 %3")
                                      .arg(r->chnIds.front())
                                      .arg(mask)
                                      .arg(speed));
                             // The handler deletes the heap object it receives, as the play_record
                             // handlers below do with their lists.
                             delete r;
                         });
        QObject::connect(
            &mgr,
            qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, uint, int, N_HWND, int>(&C::play_record),
            [=](CHN_ID, RECORD_LIST* l, N_TIME_T, uint source, int, N_HWND, int) {
                // Logs the source and the size of the list, so an empty list shows as 0.
                note(QStringLiteral("play_record %1 %2").arg(source).arg(l->size()));
                delete l;
            });
        QObject::connect(&mgr,
                         qOverload<CHN_ID, RECORD_LIST*, N_TIME_T, N_HWND, int>(&C::play_record),
                         [=](CHN_ID, RECORD_LIST* l, N_TIME_T, N_HWND, int) {
                             note(QStringLiteral("play_list"));
                             delete l;
                         });
        QObject::connect(&mgr,
                         qOverload<CHN_ID, QDate, uint>(&C::search_tags),
                         [=](CHN_ID, QDate, uint) { note(QStringLiteral("search_tags")); });
        QObject::connect(&mgr,
                         qOverload<CHN_ID, QDate, uint>(&C::search_locks),
                         [=](CHN_ID, QDate, uint) { note(QStringLiteral("search_locks")); });
        QObject::connect(&mgr, &C::set_play_pos, [=](N_TIME_T t, N_HWND) { seekTo = t; });
        QObject::connect(&mgr, &C::set_play_speed, [=](N_HWND, int s) {
            note(QStringLiteral("speed %1").arg(s));
        });
        // Kept in emitted order, which the backward clip test checks.
        QObject::connect(&mgr, &C::record_cut, [=](N_TIME_T b, N_TIME_T e) { cut = {b, e}; });
        QObject::connect(&mgr, &C::setBtnLockStatus, [=](bool on) {
            note(QStringLiteral("lockbtn %1").arg(on));
        });
        QObject::connect(&mgr, &C::setRecordLockBeginTime, [=](N_TIME_T t, int) {
            note(QStringLiteral("lockbegin %1").arg(t));
        });
        QObject::connect(&mgr, &C::setDownloadBeginTime, [=](N_TIME_T t, int) {
            note(QStringLiteral("clipbegin %1").arg(t));
        });
        QObject::connect(
            &mgr, &C::resetDownloadStatus, [=](int) { note(QStringLiteral("clipreset")); });
    }

    // The worker's answer to a day search.
    void Answer(CHN_ID channel, const QDate& day, const DAY_RECORD_MAP& map, int code = 0)
    {
        mgr.OnFinishRecSearch(channel, code, day, new DAY_RECORD_MAP(map));
    }
    // Returns everything logged since the last call and clears it, so each check sees only the
    // signals of the steps it follows.
    QStringList Take()
    {
        const QStringList all = log;
        log.clear();
        return all;
    }
};

const QDate kDay(2024, 5, 15);

} // namespace

class TestVideoPlaybackMgr : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dayRecordsWithoutChannel();
    void laterSearchMergesIntoTheCachedDay();
    void failedSearchOnlyReportsTheCode();
    void playByTime_data();
    void playByTime();
    void currentSourceWins();
    void fullSmartSearchKeepsOneDay();
    void smartPlayAndRecordListsOfTheCache();
    void seekBar();
    void closeOrder();
    void anotherChannelEmptiesTheCaches();
    void speedUnchangedSendsNothing();
    void clipWhileLockingEndsTheLock();
    void marksWithoutBeginOrTime();
    void backwardClipKeepsItsOrder();
    void tagsOfADay();
    void lockOverMidnight_data();
    void lockOverMidnight();

private:
    std::unique_ptr<Controller> c;
    std::unique_ptr<MessageProbe> m_messages;
};

// The probe is created before the controller, so it catches the controller's messages from the
// start.
void TestVideoPlaybackMgr::init()
{
    PaneFixture::FreshSite();
    m_messages.reset(new MessageProbe);
    c.reset(new Controller);
}

// The controller goes first, while the probe still exists; the zone returns to UTC after
// lockOverMidnight changes it.
void TestVideoPlaybackMgr::cleanup()
{
    c.reset();
    m_messages.reset();
    UseZone("UTC");
}

// With no channel set, GetDayRecords returns true but empties out, GetDayTags empties the list,
// and no signal is sent.
void TestVideoPlaybackMgr::dayRecordsWithoutChannel()
{
    DAY_RECORD_MAP out;
    out[REC_SRC_CENTER] = {Rec(1, 2)};
    QVERIFY(c->mgr.GetDayRecords(kDay, out));
    QVERIFY(out.isEmpty());
    RECORDTAG_LIST tags{Tag("1", 5)};
    c->mgr.GetDayTags(kDay, tags);
    QVERIFY(tags.empty());
    QVERIFY(c->Take().isEmpty());
    QVERIFY(c->mgr.IsDayEmpty());
}

void TestVideoPlaybackMgr::laterSearchMergesIntoTheCachedDay()
{
    // The day's bounds, so records sit within kDay.
    const auto day = RecordPlayRules::DayOfDate(kDay);
    DAY_RECORD_MAP first;
    first[REC_SRC_CENTER] = {Rec(day.begin + 60, day.begin + 120)};
    first[REC_SRC_DEVICE] = {Rec(day.begin + 200, day.begin + 300, 2)};
    c->Answer(kChannel, kDay, first);
    // A successful answer emits the merged records, then the code.
    QCOMPARE(c->Take(), (QStringList{"records 2", "err 0"}));
    QVERIFY(!c->mgr.IsDayEmpty());

    DAY_RECORD_MAP second;
    second[REC_SRC_DEVICE] = {Rec(day.begin + 400, day.begin + 500, 2)};
    // The second answer brings only the device list: the center list from the first answer stays,
    // and the device list is replaced, not appended to.
    c->Answer(kChannel, kDay, second);
    QCOMPARE(c->lastRecords.size(), 2);
    QCOMPARE(c->lastRecords[REC_SRC_CENTER], first[REC_SRC_CENTER]);
    QCOMPARE(c->lastRecords[REC_SRC_DEVICE], second[REC_SRC_DEVICE]);

    // Served from the cache, without a search.
    c->Take();
    DAY_RECORD_MAP out;
    // A cached day is served with true and a reset_panel signal.
    QVERIFY(c->mgr.GetDayRecords(kDay, out));
    QCOMPARE(out, c->lastRecords);
    QCOMPARE(c->Take(), QStringList{"reset_panel"});
    // An uncached day returns false and starts a search with mask 7.
    QVERIFY(!c->mgr.GetDayRecords(kDay.addDays(1), out));
    QCOMPARE(c->Take(), QStringList{QStringLiteral("search_record %1 7").arg(kChannel)});
    QVERIFY(c->mgr.IsDayEmpty()); // the current date is the day asked for
}

// A failed answer emits only its code and leaves the cached day as it was.
void TestVideoPlaybackMgr::failedSearchOnlyReportsTheCode()
{
    DAY_RECORD_MAP map;
    map[REC_SRC_CENTER] = {Rec(At(kDay, 1), At(kDay, 2))};
    c->Answer(kChannel, kDay, map);
    c->Take();
    c->Answer(kChannel, kDay, DAY_RECORD_MAP(), 1);
    QCOMPARE(c->Take(), QStringList{"err 1"});
    DAY_RECORD_MAP out;
    QVERIFY(c->mgr.GetDayRecords(kDay, out));
    QCOMPARE(out, map);
}

void TestVideoPlaybackMgr::playByTime_data()
{
    QTest::addColumn<bool>("channel");
    QTest::addColumn<int>("source");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("sent");
    const QString search = QStringLiteral("search_and_playback %1 %2 %3");
    // No channel: nothing is sent.
    QTest::newRow("no channel") << false << 1 << kDay << QStringList();
    // Sources 0 and 65535 are refused without a signal.
    QTest::newRow("source 0") << true << 0 << kDay << QStringList();
    QTest::newRow("source 65535") << true << 65535 << kDay << QStringList();
    // An uncached day makes a combined search and play, carrying the source and the speed.
    QTest::newRow("uncached day") << true << 4 << kDay.addDays(1)
                                  << QStringList{search.arg(kChannel).arg(4).arg(PLAY_SPEED_2)};
    // A cached day without that storage's list also searches.
    QTest::newRow("cached day without the storage")
        << true << 4 << kDay << QStringList{search.arg(kChannel).arg(4).arg(PLAY_SPEED_2)};
    // A storage cached with one record plays that list directly.
    QTest::newRow("cached list") << true << 2 << kDay << QStringList{"play_record 2 1"};
    // A cached but empty list still plays, with 0 records, rather than searching.
    QTest::newRow("cached empty list") << true << 1 << kDay << QStringList{"play_record 1 0"};
}

void TestVideoPlaybackMgr::playByTime()
{
    QFETCH(bool, channel);
    QFETCH(int, source);
    QFETCH(QDate, day);
    QFETCH(QStringList, sent);
    // Caches kDay with an empty center list and one device record.
    if (channel) {
        DAY_RECORD_MAP map;
        map[REC_SRC_CENTER] = {};
        map[REC_SRC_DEVICE] = {Rec(At(kDay, 1), At(kDay, 2), 2)};
        c->Answer(kChannel, kDay, map);
        c->Take();
    }
    // A time between the device record's bounds.
    c->mgr.PlayByTime(At(day, 1, 30), RECORD_SRC_E(source), PLAY_SPEED_2);
    QCOMPARE(c->Take(), sent);
}

void TestVideoPlaybackMgr::currentSourceWins()
{
    DAY_RECORD_MAP map;
    map[REC_SRC_BACKUP] = {Rec(At(kDay, 1), At(kDay, 2), 4)};
    c->Answer(kChannel, kDay, map);
    RECORD_SRC_E source = REC_SRC_CENTER;
    // A cached day holding only backup records sets the source to backup.
    c->mgr.GetDayPlaySrc(kDay, source);
    QCOMPARE(source, REC_SRC_BACKUP);
    source = REC_SRC_DEVICE;
    c->mgr.GetDayPlaySrc(kDay.addDays(3), source); // not cached: kept
    QCOMPARE(source, REC_SRC_DEVICE);

    // After playback finishes on the device source, an uncached day reports that source, and the
    // passed-in REC_SRC_NONE is replaced.
    c->mgr.OnFinishPlayback(0, REC_SRC_DEVICE);
    source = REC_SRC_NONE;
    c->mgr.GetDayPlaySrc(kDay.addDays(3), source);
    QCOMPARE(source, REC_SRC_DEVICE);
}

void TestVideoPlaybackMgr::fullSmartSearchKeepsOneDay()
{
    DAY_RECORD_MAP other;
    other[REC_SRC_CENTER] = {Rec(At(kDay, 1), At(kDay, 2))};
    c->Answer(kChannel, kDay, other);
    const QDate day = kDay.addDays(1);
    const CRecordBean record = Rec(At(day, 8), At(day, 10));
    DAY_RECORD_MAP common;
    common[REC_SRC_CENTER] = {record};
    CRecordBean hit = Rec(At(day, 9), At(day, 9, 0, 20));
    hit.recordType = REC_TYPE_SMART;
    c->Take();
    // The last argument false marks a full search: the cache keeps only this day.
    c->mgr.OnFinishSmartSearch(kChannel,
                               0,
                               day,
                               new DAY_RECORD_MAP(common),
                               new SMART_RESULT(REC_SRC_CENTER, {hit}),
                               false);
    QCOMPARE(c->Take(), QStringList{"records 2"});
    // The emitted map has the hit appended after the common records.
    QCOMPARE(c->lastRecords[REC_SRC_CENTER], (RECORD_LIST{record, hit}));

    DAY_RECORD_MAP out;
    QVERIFY(c->mgr.GetDayRecords(day, out));
    // The cache keeps the common records without the hit.
    QCOMPARE(out[REC_SRC_CENTER], RECORD_LIST{record});
    QVERIFY(!c->mgr.GetDayRecords(kDay, out)); // the other day is gone

    // Smart only: the cached day with the hits appended; the cache keeps its lists.
    c->mgr.OnFinishSmartSearch(
        kChannel, 0, day, new DAY_RECORD_MAP, new SMART_RESULT(REC_SRC_CENTER, {hit}), true);
    QCOMPARE(c->lastRecords[REC_SRC_CENTER], (RECORD_LIST{record, hit}));
    QVERIFY(c->mgr.GetDayRecords(day, out));
    QCOMPARE(out[REC_SRC_CENTER], RECORD_LIST{record});

    c->Take();
    // A failed smart search emits only its code.
    c->mgr.OnFinishSmartSearch(kChannel, 2005, day, new DAY_RECORD_MAP, new SMART_RESULT, false);
    QCOMPARE(c->Take(), QStringList{"err 2005"});
}

void TestVideoPlaybackMgr::smartPlayAndRecordListsOfTheCache()
{
    QStringList smartPlays;
    QObject::connect(
        &c->mgr, &VideoPlaybackMgr::play_smartrecord, [&](CHN_ID, N_TIME_T, uint source, N_HWND) {
            smartPlays << QString::number(source);
        });
    // No channel yet, so nothing is played.
    c->mgr.PlaySmartByTime(At(kDay, 1), REC_SRC_CENTER); // no channel
    DAY_RECORD_MAP map;
    map[REC_SRC_CENTER] = {Rec(At(kDay, 1), At(kDay, 2))};
    map[REC_SRC_DEVICE] = {};
    c->Answer(kChannel, kDay, map);
    c->Take();
    c->mgr.PlaySmartByTime(At(kDay.addDays(1), 1), REC_SRC_CENTER); // day not cached
    c->mgr.PlaySmartByTime(At(kDay, 1), REC_SRC_BACKUP);            // storage not cached
    QVERIFY(c->Take().isEmpty());
    QVERIFY(smartPlays.isEmpty());
    c->mgr.PlaySmartByTime(At(kDay, 1, 30), REC_SRC_CENTER);
    QCOMPARE(smartPlays, QStringList{"1"});
    // A time equal to the record's end has no record, so norecord is emitted.
    c->mgr.PlaySmartByTime(At(kDay, 2), REC_SRC_CENTER); // the record ends there
    QCOMPARE(c->Take(), QStringList{"norecord"});

    RECORD_SRC_E source = REC_SRC_CENTER;
    QVERIFY(c->mgr.FindRecordList(kDay, source));
    // An uncached day returns false without a signal.
    QVERIFY(!c->mgr.FindRecordList(kDay.addDays(1), source));
    QVERIFY(c->Take().isEmpty());
    source = REC_SRC_DEVICE;
    // A cached storage with an empty list returns false and emits norecord.
    QVERIFY(!c->mgr.FindRecordList(kDay, source));
    QCOMPARE(c->Take(), QStringList{"norecord"});
}

void TestVideoPlaybackMgr::seekBar()
{
    const N_TIME_T begin = At(kDay, 10);
    c->mgr.PlayRecordList(kChannel, {Rec(begin, begin + 100)}, begin, begin + 100);
    QCOMPARE(c->Take(), QStringList{"play_list"});
    c->mgr.OnSetPlayPos(500);
    // 500 on the slider maps to 50 seconds into the 100-second range.
    QCOMPARE(c->seekTo, begin + 50);
    c->mgr.OnFinishPlayback(0, REC_SRC_DEVICE);
    // A finished playback emits its code, then resets the slider to 0.
    QCOMPARE(c->Take(), (QStringList{"err 0", "slider 0"}));

    // An empty range: no slider updates from the poll.
    c->mgr.PlayRecordList(kChannel, {}, begin, begin);
    c->Take();
    // A range with begin equal to end gets no slider update from the poll.
    c->mgr.OnTimeOut();
    QVERIFY(c->Take().isEmpty());
}

void TestVideoPlaybackMgr::closeOrder()
{
    c->Answer(kChannel, kDay, DAY_RECORD_MAP());
    c->mgr.OnFinishPlayback(0, REC_SRC_CENTER);
    c->Take();
    // Closing emits emptied records, tags and locks, then setchannel, closed and code 0, in that
    // order.
    c->mgr.ClosePlayback();
    QCOMPARE(c->Take(),
             (QStringList{"records 2", "tags", "locks", "setchannel", "closed", "err 0"}));
    QVERIFY(c->lastRecords.isEmpty());
    // The channel returns to -1 and the source to REC_SRC_NONE.
    QCOMPARE(c->mgr.GetChannel(), CHN_ID(-1));
    QCOMPARE(c->mgr.GetCurrentSource(), REC_SRC_NONE);
}

void TestVideoPlaybackMgr::anotherChannelEmptiesTheCaches()
{
    DAY_RECORD_MAP map;
    map[REC_SRC_CENTER] = {Rec(At(kDay, 1), At(kDay, 2))};
    c->Answer(kChannel, kDay, map);
    c->mgr.OnFinishTagSearch(0, kDay, new RECORDTAG_LIST{Tag("1", At(kDay, 1))});
    c->mgr.OnFinishLockSearch(0, kDay, new RECORDLOCK_LIST{Lock(At(kDay, 1), At(kDay, 2))});

    // An answer for another channel empties the records, tag and lock caches before it is stored.
    c->Answer(kOther, kDay.addDays(1), map);
    QCOMPARE(c->lastRecords, map); // not merged with the first channel's day
    c->Take();
    DAY_RECORD_MAP out;
    QVERIFY(!c->mgr.GetDayRecords(kDay, out));
    RECORDTAG_LIST tags;
    c->mgr.GetDayTags(kDay, tags);
    RECORDLOCK_LIST locks;
    c->mgr.GetDayLocks(kDay, locks);
    // Each request now misses the cache and searches, for kOther.
    QCOMPARE(c->Take(),
             (QStringList{
                 QStringLiteral("search_record %1 7").arg(kOther), "search_tags", "search_locks"}));
}

void TestVideoPlaybackMgr::speedUnchangedSendsNothing()
{
    // An idle pane sends no speed change.
    c->mgr.SetPlaySpeed(PLAY_SPEED_2); // idle
    c->status.playStatus.playType = PLAY_TYPE_RECORD;
    // A fresh record already stores PLAY_SPEED_1, so setting it again sends nothing.
    c->mgr.SetPlaySpeed(PLAY_SPEED_1); // already stored
    QVERIFY(c->Take().isEmpty());
    c->mgr.SetPlaySpeed(PLAY_SPEED_4);
    QCOMPARE(c->Take(), QStringList{QStringLiteral("speed %1").arg(PLAY_SPEED_4)});
}

void TestVideoPlaybackMgr::clipWhileLockingEndsTheLock()
{
    c->status.playStatus.playType = PLAY_TYPE_RECORD;
    // The first argument true begins a mark; the third true uses the given time.
    c->mgr.RecordLock(true, false, true, 100);
    QVERIFY(c->status.recordLocking);
    c->Take();
    c->mgr.RecordCut(true, false, true, 200);
    // Beginning a clip ends the lock first: the lock button is released and the lock begin reset
    // to -1 before the clip begin is sent.
    QCOMPARE(c->Take(), (QStringList{"lockbtn 0", "lockbegin -1", "clipbegin 200"}));
    QVERIFY(!c->status.recordLocking);
    QVERIFY(c->status.clipping);

    // And the other way round.
    c->mgr.RecordLock(true, false, true, 300);
    // Beginning a lock resets the clip before sending the lock begin.
    QCOMPARE(c->Take(), (QStringList{"clipreset", "lockbegin 300"}));
    QVERIFY(!c->status.clipping);
}

void TestVideoPlaybackMgr::marksWithoutBeginOrTime()
{
    c->status.playStatus.channel = kChannel;
    // Ending a mark that never began is refused with a message and no record_cut.
    c->mgr.RecordCut(false, false, true, 500);
    QVERIFY(c->cut.isEmpty());
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Invalid parameters."});
    c->mgr.RecordLock(false, false, true, 500);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Invalid parameters."});

    // The pane plays nothing, so its play time cannot be read: no mark is set.
    c->Take();
    // The third argument false reads the time from the pane, which plays nothing.
    c->mgr.RecordCut(true, false, false, 0);
    QCOMPARE(m_messages->TakeTyped(), QStringList{"1: Failed to get playing time."});
    QVERIFY(c->Take().isEmpty());
    QVERIFY(!c->status.clipping);
}

void TestVideoPlaybackMgr::backwardClipKeepsItsOrder()
{
    c->status.playStatus.channel = kChannel;
    c->mgr.RecordCut(true, false, true, At(kDay, 10, 0, 5));
    c->mgr.RecordCut(false, false, true, At(kDay, 10, 0, 2));
    // A clip marked backwards keeps its mark order, later time first, and no message is shown.
    QCOMPARE(c->cut, (QList<N_TIME_T>{At(kDay, 10, 0, 5), At(kDay, 10, 0, 2)}));
    QVERIFY(m_messages->Take().isEmpty());

    // A lock marked backwards reaches its dialog in time order.
    QList<N_TIME_T> lock;
    connect(&c->mgr, &VideoPlaybackMgr::record_Lock, this,
            [&lock](N_TIME_T begin, N_TIME_T end) { lock << begin << end; });
    c->mgr.RecordLock(true, false, true, At(kDay, 10, 0, 9));
    c->mgr.RecordLock(false, false, true, At(kDay, 10, 0, 3));
    // The lock's begin and end arrive in time order, 3 before 9.
    QCOMPARE(lock, (QList<N_TIME_T>{At(kDay, 10, 0, 3), At(kDay, 10, 0, 9)}));
}

void TestVideoPlaybackMgr::tagsOfADay()
{
    c->Answer(kChannel, kDay, DAY_RECORD_MAP());
    // The search answer is sorted by time, so tag "1" at 8 comes before "2" at 9.
    c->mgr.OnFinishTagSearch(
        0, kDay, new RECORDTAG_LIST{Tag("2", At(kDay, 9)), Tag("1", At(kDay, 8))});
    QCOMPARE(c->lastTags.front().tagId, std::string("1"));
    c->mgr.OnFinishAddTag(0, kDay, new CPlaybackTagInfo(Tag("3", At(kDay, 9))));
    // Tags at a time already in the list go after the tags with that time, giving 1, 2, 3, 4.
    c->mgr.OnFinishAddTag(0, kDay, new CPlaybackTagInfo(Tag("4", At(kDay, 9))));
    QStringList ids;
    for (const auto& t : c->lastTags)
        ids << QString::fromStdString(t.tagId);
    QCOMPARE(ids, (QStringList{"1", "2", "3", "4"}));

    CPlaybackTagInfo renamed = Tag("3", At(kDay, 9));
    renamed.tagName = "Gate";
    // false modifies: tag "3" is renamed in place and stays third.
    c->mgr.OnFinishModifyDelTag(0, kDay, new CPlaybackTagInfo(renamed), false);
    QCOMPARE(std::next(c->lastTags.begin(), 2)->tagName, std::string("Gate"));
    // true deletes, and an id not in the list leaves all four tags.
    c->mgr.OnFinishModifyDelTag(0, kDay, new CPlaybackTagInfo(Tag("9", 0)), true);
    QCOMPARE(c->lastTags.size(), size_t(4)); // not found: the list unchanged
    c->Take();
    c->mgr.OnFinishModifyDelTag(0, kDay.addDays(1), new CPlaybackTagInfo(renamed), true);
    QVERIFY(c->Take().isEmpty()); // a day never cached only logs
    c->mgr.OnFinishTagSearch(2005, kDay, new RECORDTAG_LIST);
    c->mgr.OnFinishAddTag(2005, kDay, new CPlaybackTagInfo);
    QVERIFY(c->Take().isEmpty());
    // The two failures above send no signal and together produce one typed message.
    QCOMPARE(m_messages->TakeTyped().size(), 1);

    RECORDTAG_LIST served;
    c->mgr.GetDayTags(kDay, served);
    QCOMPARE(served.size(), size_t(4));
    // Serving the cached tags emits reset_panel.
    QCOMPARE(c->Take(), QStringList{"reset_panel"});
}

void TestVideoPlaybackMgr::lockOverMidnight_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("first");
    QTest::newRow("UTC") << QByteArray("UTC") << kDay;
    // Summer time begins in the night after the first day.
    QTest::newRow("Europe/Berlin") << QByteArray("Europe/Berlin") << QDate(2024, 3, 30);
}

void TestVideoPlaybackMgr::lockOverMidnight()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, first);
    UseZone(zone);
    // Sets the channel and caches the first day.
    c->Answer(kChannel, first, DAY_RECORD_MAP());
    const QDate second = first.addDays(1);
    const N_TIME_T late = At(first, 23);
    const N_TIME_T early = At(second, 1);
    // The second day holds one lock that begins after the new lock ends.
    c->mgr.OnFinishLockSearch(0, second, new RECORDLOCK_LIST{Lock(early + 600, early + 900)});
    c->Take();
    c->lockDays.clear();

    c->mgr.OnFinishAddLock(0, new CPlaybackLockInfo(Lock(late, early)));
    // A lock across midnight refreshes each day it touches, first day then second, before
    // add_lockinfo.
    QCOMPARE(c->Take(), (QStringList{"locks", "locks", "add_lockinfo"}));
    QCOMPARE(c->lockDays, (QList<QDate>{first, second}));
    RECORDLOCK_LIST served;
    c->mgr.GetDayLocks(second, served);
    QCOMPARE(served.size(), size_t(2));
    // The new lock begins earlier than the cached one, so it comes first.
    QCOMPARE(served.front().beginTime, late);
    c->mgr.GetDayLocks(first, served);
    QCOMPARE(served.size(), size_t(1));
    // Each GetDayLocks call emits reset_panel.
    QCOMPARE(c->Take(), (QStringList{"reset_panel", "reset_panel"}));

    c->mgr.OnFinishDelLock(0, new CPlaybackLockInfo(Lock(late, early)));
    // Deleting it removes it from both days, with one del_lock each.
    QCOMPARE(c->Take(), (QStringList{"del_lock", "del_lock"}));
    c->mgr.GetDayLocks(first, served);
    QVERIFY(served.empty());

    // Marked in backward play, the span ends first: its days still run earlier to later.
    c->lockDays.clear();
    c->mgr.OnFinishAddLock(0, new CPlaybackLockInfo(Lock(early, late)));
    // A lock given end before begin still refreshes the first day before the second.
    QCOMPARE(c->lockDays, (QList<QDate>{first, second}));

    // A failed lock search shows an empty day.
    c->Take();
    c->mgr.OnFinishLockSearch(8, second, new RECORDLOCK_LIST{Lock(1, 2)});
    QCOMPARE(c->Take(), QStringList{"locks"});
}

} // namespace video_tst_video_playback_mgr

OMNILO_TEST_MAIN(video_tst_video_playback_mgr::TestVideoPlaybackMgr)
#include "tst_video_playback_mgr.moc"
