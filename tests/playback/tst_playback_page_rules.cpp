// The playback page's widget-free decisions: kinds and record types, time ranges, pane
// assignment, checked channels, tag play starts, view channels and download filters.
#include "playback/playback_page_rules.h"

#include "../video/playback_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

namespace playback_tst_playback_page_rules {

using PlaybackFixture::At;
using R = PlaybackPageRules;

// Each test calls the static decisions through the alias R, with no widgets built.
class TestPlaybackPageRules : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so HasLogLine sees only the lines of the
    // current call.
    void init() { SvcTest::ClearLog(); }
    void kinds_data();
    void kinds();
    void searchTime();
    void panes_data();
    void panes();
    void checkedChannels();
    void tagPlayStart();
    void viewChannels();
    void downloadFilters();
};

void TestPlaybackPageRules::kinds_data()
{
    // Each row pairs an input value with its group from NormalizePlaybackType and its record type
    // from GetRecordType. In the rows shown, record types within the events and vca groups rise
    // one for one with the value. Values outside the known set, such as 42 or 3008, fall back to
    // group 0 and type 18, the same as normal.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("recordType");
    QTest::newRow("normal") << 0 << 0 << 18;
    QTest::newRow("smart") << 300 << 300 << 5;
    QTest::newRow("events") << 1000 << 1000 << 1;
    QTest::newRow("alarm input") << 1002 << 1000 << 3;
    QTest::newRow("video loss") << 1003 << 1000 << 4;
    QTest::newRow("vca") << 3000 << 3000 << 10;
    QTest::newRow("defocus") << 3005 << 3000 << 15;
    QTest::newRow("tracking") << 3007 << 3000 << 17;
    QTest::newRow("local") << 2000 << 2000 << 18;
    QTest::newRow("unknown") << 42 << 0 << 18;
    QTest::newRow("past vca") << 3008 << 0 << 18;
}

void TestPlaybackPageRules::kinds()
{
    QFETCH(int, value);
    QFETCH(int, group);
    QFETCH(int, recordType);
    QCOMPARE(R::NormalizePlaybackType(value), group);
    QCOMPARE(R::GetRecordType(value), recordType);
    // Mirrors the accepted values: 0, 300, 2000, any value in 1000–1999 (value / 1000 == 1), and
    // 3000 through 3007. Only the values outside this set must write the level-4 line.
    const bool known = value == 0 || value == 300 || value == 2000 || (value / 1000 == 1)
                       || (value >= 3000 && value <= 3007);
    QCOMPARE(SvcTest::HasLogLine(
                 4, QStringLiteral("Invalid playback type (value: %1)").arg(value).toStdString()),
             !known);
}

void TestPlaybackPageRules::searchTime()
{
    const QDate may1(2026, 5, 1);
    const N_TIME_T begin = At(may1, 0);
    const N_TIME_T weekLater = At(may1.addDays(7), 0);
    // Exactly seven days passes, and one second more is TooLong. A limit of 0 turns the length
    // check off. Equal times are NotEarlier whatever the limit, so the order check applies even
    // when the length check is off.
    QCOMPARE(R::CheckSearchTime(begin, weekLater, R::kOneWeek), R::TimeCheck::Ok);
    QCOMPARE(R::CheckSearchTime(begin, weekLater + 1, R::kOneWeek), R::TimeCheck::TooLong);
    QCOMPARE(R::CheckSearchTime(begin, weekLater + 1, 0), R::TimeCheck::Ok);
    QCOMPARE(R::CheckSearchTime(begin, begin, R::kOneWeek), R::TimeCheck::NotEarlier);
    QCOMPARE(R::CheckSearchTime(begin, begin, 0), R::TimeCheck::NotEarlier);
}

void TestPlaybackPageRules::panes_data()
{
    // The inputs are the selected pane, the channel count and the panes in the layout. The outputs
    // are the first pane used, how many are filled, and growTo, where 0 means the layout is not
    // grown. With pane 10 selected, the assignment stops at pane 15 and the layout grows to 16.
    // Nine channels therefore fill only six panes, the same as six channels. A selection of -1
    // assigns nothing.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("layoutPanes");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("growTo");
    QTest::newRow("four in four") << 0 << 4 << 4 << 0 << 4 << 0;
    QTest::newRow("five grow") << 0 << 5 << 4 << 0 << 5 << 5;
    QTest::newRow("pane 10 six") << 10 << 6 << 4 << 10 << 6 << 16;
    QTest::newRow("pane 10 nine") << 10 << 9 << 4 << 10 << 6 << 16;
    QTest::newRow("sixteen in 25") << 0 << 16 << 25 << 0 << 16 << 0;
    QTest::newRow("no pane") << -1 << 3 << 4 << 0 << 0 << 0;
}

void TestPlaybackPageRules::panes()
{
    QFETCH(int, selected);
    QFETCH(int, channels);
    QFETCH(int, layoutPanes);
    QFETCH(int, first);
    QFETCH(int, used);
    QFETCH(int, growTo);
    QList<CHN_ID> ids;
    // Ids start at 100 so each pane's expected channel is simply 100 + i.
    for (int i = 0; i < channels; ++i)
        ids << CHN_ID(100 + i);
    const R::PaneAssignment plan = R::AssignPanes(selected, ids, layoutPanes);
    QCOMPARE(plan.panes.size(), used);
    for (int i = 0; i < used; ++i)
        QCOMPARE(plan.panes[i], (QPair<int, CHN_ID>{first + i, CHN_ID(100 + i)}));
    QCOMPARE(plan.growTo, growTo);
}

void TestPlaybackPageRules::checkedChannels()
{
    QList<CHN_ID> checked{1, 2};
    bool over = true;
    // The same channels in the same order report no change and clear the over flag.
    QVERIFY(!R::UpdateCheckedChannels(checked, {1, 2}, over));
    QVERIFY(!over);
    // The same channels in another order count as a change, and the list takes the new order.
    QVERIFY(R::UpdateCheckedChannels(checked, {2, 1}, over));
    QCOMPARE(checked, (QList<CHN_ID>{2, 1}));

    // Seventeen: the ones kept stay, new ones fill up to 16 in list order.
    QList<CHN_ID> seventeen;
    // This builds 1, 11..26 and 99, which is 18 ids. The result starts with the previous 2 and 1,
    // then 11..24, making 16. So 25, 26 and 99 are dropped, and over is set.
    for (CHN_ID id = 1; id <= 17; ++id)
        seventeen << id + 10;
    seventeen.prepend(1);
    seventeen.removeLast();
    seventeen << 99;
    QVERIFY(R::UpdateCheckedChannels(checked, seventeen, over));
    QVERIFY(over);
    QCOMPARE(checked.size(), 16);
    QCOMPARE(checked.mid(0, 3), (QList<CHN_ID>{2, 1, 11}));
    QVERIFY(!checked.contains(99));
}

void TestPlaybackPageRules::tagPlayStart()
{
    const QDate day(2026, 5, 1);
    // With the flag true the span is taken off, but not before 00:00:00 of the same day: 00:00:10
    // − 30 gives 00:00:00. With the flag false it is added, but not past 23:59:59: 23:59:50 + 30
    // gives 23:59:59.
    QCOMPARE(R::TagPlayStart(At(day, 0, 0, 10), 30, true), At(day, 0, 0, 0));
    QCOMPARE(R::TagPlayStart(At(day, 0, 0, 10), 30, false), At(day, 0, 0, 40));
    QCOMPARE(R::TagPlayStart(At(day, 23, 59, 50), 30, false), At(day, 23, 59, 59));
    QCOMPARE(R::TagPlayStart(At(day, 12), 30, true), At(day, 11, 59, 30));
}

void TestPlaybackPageRules::viewChannels()
{
    CViewBean view;
    view.layout = 3; // four panes
    view.panes[0].channel = 7;
    view.panes[1].resType = 1; // a sequence keeps a stale id
    view.panes[1].channel = 8;
    view.panes[2].channel = 3;
    view.panes[2].devKey = "KEY";
    view.panes[3].channel = 0; // empty
    view.panes[4].channel = 9; // beyond the layout
    // The resolver maps the key to 42, so the result shows that a pane with a device key yields
    // the resolved id instead of its stored 3.
    const auto resolve = [](CHN_ID stored, const std::string& key) {
        return key == "KEY" ? CHN_ID(42) : stored;
    };
    // Of the four panes in the layout, the sequence pane and the empty pane give nothing. Pane 4
    // is never read.
    QCOMPARE(R::ViewSearchChannels(view, resolve), (QList<CHN_ID>{7, 42}));

    // A large layout searches its first 16 panes only.
    view.layout = 17;
    for (int pane = 0; pane < 25; ++pane) {
        // Each pane is reset so that the resType and devKey set above do not filter any of the 25
        // channels.
        view.panes[pane] = CViewRes();
        view.panes[pane].channel = 100 + pane;
    }
    QCOMPARE(R::ViewSearchChannels(view, resolve).size(), 16);
}

void TestPlaybackPageRules::downloadFilters()
{
    // Every filter below gets the same rule: channel 2 is left out.
    const auto allowed = [](CHN_ID id) { return id != 2; };
    ALARM_RECORD_MAP records;
    records[1][REC_SRC_CENTER].push_back(CRecordBean());
    records[2][REC_SRC_CENTER].push_back(CRecordBean());
    QCOMPARE(R::FilterDownloadRecords(records, allowed).keys(), QList<CHN_ID>{1});

    CHN_TAG_MAP tags;
    tags[1].push_back(CPlaybackTagInfo());
    tags[2].push_back(CPlaybackTagInfo());
    // An entry with no tags is dropped as well, so only channel 1 remains.
    tags[3];
    const CHN_TAG_MAP keptTags = R::FilterDownloadTags(tags, allowed);
    QCOMPARE(int(keptTags.size()), 1);
    QCOMPARE(keptTags.begin()->first, CHN_ID(1));

    CHN_LOCK_MAP locks;
    locks[4].push_back(CPlaybackLockInfo());
    locks[2].push_back(CPlaybackLockInfo());
    // An empty lock list is dropped too, leaving only channel 4.
    locks[5];
    const CHN_LOCK_MAP keptLocks = R::FilterDownloadLocks(locks, allowed);
    QCOMPARE(int(keptLocks.size()), 1);
    QCOMPARE(keptLocks.begin()->first, CHN_ID(4));
}

} // namespace playback_tst_playback_page_rules

OMNILO_TEST_MAIN(playback_tst_playback_page_rules::TestPlaybackPageRules)
#include "tst_playback_page_rules.moc"
