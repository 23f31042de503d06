// The record file list: channel rows, clipping to the day, the playing sign, its rebuilds,
// the choice of a file and the channels of one device.
#include "service_manager.h"

#include "../video/playback_fixture.h"
#include "result_list_fixture.h"
#include "test_support.h"
#include "test_main.h"

#include "playback/playback_file_view.h"
#include "playback/record_spans.h"
#include "tree/treeviewex.h"

#include <QSignalSpy>
#include <QtTest>

namespace playback_tst_playback_file_view {

using namespace ResultListFixture;

namespace {

// Builds one record with the channel as the first argument. The source defaults to REC_SRC_CENTER,
// so every device record below passes REC_SRC_DEVICE itself.
CRecordBean record(CHN_ID channel, N_TIME_T begin, N_TIME_T end, int source = REC_SRC_CENTER)
{
    return PlaybackFixture::Rec(begin, end, channel, source);
}

// Reads the channel's name the same way the list's channel rows show it. The lookup's result is
// ignored, so callers pass only channels the site knows.
QString channelName(CHN_ID channel)
{
    CChannelBean bean;
    CServiceManager::GetInstance()->GetChnInfo(channel, bean);
    return QString::fromUtf8(bean.name.c_str());
}

// Row texts of the two records that fillTwoSources adds, as Rows gives them after a file row's
// two-space indent. kMorning is the centre's 08:00 to 09:00 record and kNoon is the device's 11:30
// to 12:30 record.
const QString kMorning = QStringLiteral("2024/05/01  08:00:00~2024/05/01  09:00:00");
const QString kNoon = QStringLiteral("2024/05/01  11:30:00~2024/05/01  12:30:00");

} // namespace

// Drives PlaybackFileView through its public slots and reads back its model rows, its record map
// and its playRecord signal. The last case checks RecordSpans directly.
class TestPlaybackFileView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void unreadableChannelIsLeftOutAndLogged();
    void dayRecordsAreClippedAndPlayedClipped();
    void playingSign();
    void playTimeRebuildsOnlyOutsideTheMarkedRecord();
    void channelsOfOneDeviceKeepTheirOwnExpansion();
    void onlyThePlayButtonOrADoubleClickPlays();
    void chosenRecordOutlivesACopyOfTheRecords();
    void spansOfThePlayedSource_data();
    void spansOfThePlayedSource();

private:
    // Two records of the lobby camera, in centre and device storage.
    void fillTwoSources(PlaybackFileView& view);
};

// One fresh site serves every case, so channel names stay fixed from case to case. init only
// clears the log, so each case's log counts see only its own lines.
void TestPlaybackFileView::initTestCase()
{
    TestSupport::FreshSite();
}

void TestPlaybackFileView::init()
{
    SvcTest::ClearLog();
}

// The two records sit in different sources on one channel, so the play source decides which of
// them can carry the playing sign.
void TestPlaybackFileView::fillTwoSources(PlaybackFileView& view)
{
    PlaybackFileView::SourceRecords results;
    results[REC_SRC_CENTER] = {record(kLobby, At(8, 0, 0), At(9, 0, 0))};
    results[REC_SRC_DEVICE] = {record(kLobby, At(11, 30, 0), At(12, 30, 0), REC_SRC_DEVICE)};
    view.SetDayRecords(kLobby, kDay, &results);
}

void TestPlaybackFileView::unreadableChannelIsLeftOutAndLogged()
{
    PlaybackFileView view;
    PlaybackFileView::RecordMap map;
    map[kLobby][REC_SRC_CENTER] = {record(kLobby, At(8, 0, 0), At(9, 0, 0))};
    map[kUnknown][REC_SRC_CENTER] = {record(kUnknown, At(8, 0, 0), At(9, 0, 0))};
    map[kNvr1]; // a channel without records still has its row
    view.SetRecordMap(map);

    // Expected rows are the lobby's header and its file, then kNvr1's header with no file under
    // it. kUnknown, whose channel bean cannot be read, gets no row at all.
    QCOMPARE(Rows(*view.Model()),
             QStringList({channelName(kLobby), QStringLiteral("  ") + kMorning,
                          channelName(kNvr1)}));
    const std::string line = QStringLiteral("Fail to Get (chn: %1) channel bean")
                                 .arg(kUnknown)
                                 .toStdString();
    // The failure is logged exactly once for the one SetRecordMap call.
    QCOMPARE(LogCount(line), 1);
    QVERIFY(SvcTest::HasLogLine(4, line));

    PlaybackFileView::RecordMap back;
    view.GetRecordMap(back);
    // The three keys are kLobby, kUnknown and the record-less kNvr1.
    QCOMPARE(back.size(), 3); // the unreadable channel stays in the list's records
}

void TestPlaybackFileView::dayRecordsAreClippedAndPlayedClipped()
{
    PlaybackFileView view;
    PlaybackFileView::SourceRecords results;
    // All three records reach past the day. They run from 22:00 the day before to 02:00 the day
    // after, from 23:00 the day before to 00:00, and from 23:59:59 to 01:00 the day after. Clipped
    // to kDay they become 00:00:00~23:59:59, 00:00:00~00:00:00 and 23:59:59~23:59:59.
    results[REC_SRC_CENTER] = {record(kLobby, At(22, 0, 0, kDay.addDays(-1)),
                                      At(2, 0, 0, kDay.addDays(1))),
                               record(kLobby, At(23, 0, 0, kDay.addDays(-1)), At(0, 0, 0)),
                               record(kLobby, At(23, 59, 59), At(1, 0, 0, kDay.addDays(1)))};
    // An empty source list, which the last check of this case expects to keep its key.
    results[REC_SRC_BACKUP] = {};
    view.SetDayRecords(kLobby, kDay, &results);

    const QString whole = QStringLiteral("2024/05/01  00:00:00~2024/05/01  23:59:59");
    // Only the whole-day row is expected under the channel, not the two records that clipped to a
    // single instant.
    QCOMPARE(Rows(*view.Model()), QStringList({channelName(kLobby), QStringLiteral("  ") + whole}));

    QList<CRecordBean> played;
    connect(&view, &PlaybackFileView::playRecord, [&](CRecordBean* r) { played << *r; });
    QModelIndex row = IndexNamed(*view.Model(), whole);
    // Button 0 on a file row plays it. playRecord carries the clipped times, 00:00:00 to 23:59:59,
    // not the stored 22:00 to 02:00.
    view.on_pushTreeItemButton(0, row);
    QCOMPARE(played.count(), 1);
    const CRecordBean chosen = played.at(0);
    QCOMPARE(chosen.beginTime, At(0, 0, 0));
    QCOMPARE(chosen.endTime, At(23, 59, 59));

    PlaybackFileView::RecordMap back;
    view.GetRecordMap(back);
    QVERIFY(back[kLobby].contains(REC_SRC_BACKUP)); // every source keeps its entry
}

void TestPlaybackFileView::playingSign()
{
    PlaybackFileView view;
    fillTwoSources(view);
    // Before anything is chosen or played, no row ends in the playing sign '*'.
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")), QStringList());

    // Play time -1: the chosen file, whatever the source.
    QModelIndex noon = IndexNamed(*view.Model(), kNoon);
    // Double-clicking the device's noon file marks it, even though no play source has been set.
    view.OnTreeDoubleClicked(noon);
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")),
             QStringList({QStringLiteral("  ") + kNoon + QLatin1Char('*')}));

    // A covering time marks the file of the play source only.
    view.SetPlayTime(At(8, 30, 0));
    // Setting a time drops the double-clicked file's mark. 08:30 falls in the centre's morning
    // record, which stays unmarked until the play source is set to the centre.
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")), QStringList());
    view.SetPlaySource(REC_SRC_CENTER);
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")),
             QStringList({QStringLiteral("  ") + kMorning + QLatin1Char('*')}));

    // A new result forgets the chosen file until one is chosen or a time arrives.
    PlaybackFileView::RecordMap map;
    // Feeding the list's own records back in counts as a new result and clears the chosen file.
    view.GetRecordMap(map);
    view.SetRecordMap(map);
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")), QStringList());
}

void TestPlaybackFileView::playTimeRebuildsOnlyOutsideTheMarkedRecord()
{
    PlaybackFileView view;
    fillTwoSources(view);
    view.SetPlaySource(REC_SRC_CENTER);
    // Each rebuild of the rows shows up as one modelReset of the view's model.
    QSignalSpy resets(view.Model(), &QAbstractItemModel::modelReset);

    view.SetPlayTime(0); // nothing marked yet: the first time always rebuilds
    QCOMPARE(resets.count(), 1);
    // 08:00:10 falls inside the morning record, which is not yet marked, so the rows rebuild to
    // mark it.
    view.SetPlayTime(At(8, 0, 10));
    QCOMPARE(resets.count(), 2);
    view.SetPlayTime(At(8, 30, 0));
    // The end is inclusive: at 09:00:00 the morning record still covers the time, so neither of
    // these calls rebuilds.
    view.SetPlayTime(At(9, 0, 0));
    QCOMPARE(resets.count(), 2);
    // One second past the end the mark has to go, which costs a third rebuild.
    view.SetPlayTime(At(9, 0, 1));
    QCOMPARE(resets.count(), 3);
    // Through the gap after it nothing is marked, nothing is rebuilt; the device's noon
    // record is of another source.
    view.SetPlayTime(At(9, 30, 0));
    view.SetPlayTime(At(12, 0, 0));
    QCOMPARE(resets.count(), 3);
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")), QStringList());
    // Switching to the device source marks the noon record, because 12:00 lies within 11:30 to
    // 12:30.
    view.SetPlaySource(REC_SRC_DEVICE);
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")),
             QStringList({QStringLiteral("  ") + kNoon + QLatin1Char('*')}));
    const int marked = resets.count();
    view.SetPlayTime(At(13, 0, 0)); // out of the marked record: the mark goes
    QCOMPARE(resets.count(), marked + 1);
    QCOMPARE(Rows(*view.Model()).filter(QStringLiteral("*")), QStringList());
}

void TestPlaybackFileView::channelsOfOneDeviceKeepTheirOwnExpansion()
{
    PlaybackFileView view;
    PlaybackFileView::RecordMap map;
    map[kNvr1][REC_SRC_CENTER] = {record(kNvr1, At(8, 0, 0), At(9, 0, 0))};
    map[kNvr2][REC_SRC_CENTER] = {record(kNvr2, At(8, 0, 0), At(9, 0, 0))};
    view.SetRecordMap(map);
    // The view's tree is found by its object name.
    auto* tree = view.findChild<TreeViewEx*>(QStringLiteral("RecordTreeList"));
    QVERIFY(tree);
    const QModelIndex first = IndexNamed(*view.Model(), channelName(kNvr1));
    const QModelIndex second = IndexNamed(*view.Model(), channelName(kNvr2));
    tree->collapse(first);
    tree->expand(second);
    tree->setCurrentIndex(second);

    view.SetPlaySource(REC_SRC_DEVICE); // rebuilds keeping the state
    // Indexes are looked up again because the rebuild resets the model. The old indexes point into
    // rows that are gone.
    QVERIFY(!tree->isExpanded(IndexNamed(*view.Model(), channelName(kNvr1))));
    QVERIFY(tree->isExpanded(IndexNamed(*view.Model(), channelName(kNvr2))));
    // The current row survives the rebuild, and GetCurrentId gives the channel id of that row.
    QCOMPARE(view.Model()->GetCurrentId().toLongLong(), qlonglong(kNvr2));
}

void TestPlaybackFileView::onlyThePlayButtonOrADoubleClickPlays()
{
    PlaybackFileView view;
    fillTwoSources(view);
    QList<CRecordBean> played;
    connect(&view, &PlaybackFileView::playRecord, [&](CRecordBean* r) { played << *r; });
    QModelIndex file = IndexNamed(*view.Model(), kMorning);
    QModelIndex channel = IndexNamed(*view.Model(), channelName(kLobby));

    // None of these emits playRecord: button -1 on a file, button 0 on a channel row, a double
    // click on a channel row, or a double click on an invalid index.
    view.on_pushTreeItemButton(-1, file);
    view.on_pushTreeItemButton(0, channel);
    view.OnTreeDoubleClicked(channel);
    QModelIndex invalid;
    view.OnTreeDoubleClicked(invalid);
    QCOMPARE(played.count(), 0);

    view.OnTreeDoubleClicked(file);
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.at(0).beginTime, At(8, 0, 0));
}

void TestPlaybackFileView::chosenRecordOutlivesACopyOfTheRecords()
{
    PlaybackFileView view;
    fillTwoSources(view);
    // Pointers are kept rather than copies, so the checks below read the record the list itself
    // holds.
    QList<CRecordBean*> played;
    connect(&view, &PlaybackFileView::playRecord, [&](CRecordBean* r) { played << r; });
    {
        PlaybackFileView::RecordMap copy; // as the page reads the records to download them
        view.GetRecordMap(copy);
        QModelIndex file = IndexNamed(*view.Model(), kMorning);
        // The record is chosen while a copy of the list's map exists. The copy is destroyed at the
        // end of the block.
        view.on_pushTreeItemButton(0, file);
    }
    // Rebuilds the rows after the copy is gone, and the first pointer must still read 08:00.
    view.SetPlaySource(REC_SRC_BACKUP);
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.at(0)->beginTime, At(8, 0, 0)); // the list's own record, still there
    QModelIndex file = IndexNamed(*view.Model(), kMorning);
    view.OnTreeDoubleClicked(file);
    // Playing the same file again hands out the same address as the first time.
    QCOMPARE(played.at(1), played.at(0));
}

void TestPlaybackFileView::spansOfThePlayedSource_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("covered");
    // Centre: 100-200 and a long 150-400 over a short 160-170 on another channel, 500-600.
    // The device's 440-460 and a row without a channel do not count.
    QTest::newRow("before all") << 99 << false;
    // Both ends of a span count. 100, 400 and 600 are covered; 99, 401 and 601 are not.
    QTest::newRow("first begin") << 100 << true;
    // 300 lies after the other channel's short 160-170 has ended but inside the long 150-400. A
    // span must therefore not end where a shorter overlapping record ends.
    QTest::newRow("inside the long one after the short one ends") << 300 << true;
    QTest::newRow("long one's end") << 400 << true;
    QTest::newRow("gap") << 401 << false;
    // 450 lies in the device's 440-460 and in the channel-less 420-480, yet neither counts for the
    // centre.
    QTest::newRow("other source's time in a gap") << 450 << false;
    QTest::newRow("last end") << 600 << true;
    QTest::newRow("after all") << 601 << false;
}

void TestPlaybackFileView::spansOfThePlayedSource()
{
    QFETCH(int, time);
    QFETCH(bool, covered);
    PlaybackFileView::RecordMap map;
    // The records are given out of order, 500-600 first, so Covers cannot rest on the input order.
    map[kLobby][REC_SRC_CENTER] = {record(kLobby, 500, 600), record(kLobby, 100, 200),
                                   record(kLobby, 150, 400)};
    map[kLobby + 1][REC_SRC_CENTER] = {record(kLobby + 1, 160, 170)};
    map[kLobby + 1][REC_SRC_DEVICE] = {record(kLobby + 1, 440, 460, REC_SRC_DEVICE)};
    map[-1][REC_SRC_CENTER] = {record(-1, 420, 480)}; // no channel: never played
    RecordSpans spans;
    // Only the REC_SRC_CENTER records of the map go into the spans.
    spans.Build(map, REC_SRC_CENTER);
    QCOMPARE(spans.Covers(time), covered);
}

} // namespace playback_tst_playback_file_view

OMNILO_TEST_MAIN(playback_tst_playback_file_view::TestPlaybackFileView)
#include "tst_playback_file_view.moc"
