// What the result lists decide without widgets: day clipping, the playing sign, tag keys and
// day bounds, lock lengths.
#include "playback/playback_result_rules.h"

#include "common_util.h"
#include "test_main.h"

#include <QtTest>

namespace playback_tst_playback_result_rules {

namespace {

// Builds the seconds for a wall-clock time of the given day through QDateTime in local time, so
// the expected bounds follow the same conversion the rules are fed with.
N_TIME_T at(const QDate& day, int h, int m, int s)
{
    return N_TIME_T(QDateTime(day, QTime(h, m, s)).toSecsSinceEpoch());
}

// Every record gets channel 7, so two records made here differ only in their times and source; the
// source defaults to the center.
CRecordBean record(N_TIME_T begin, N_TIME_T end, int source = REC_SRC_CENTER)
{
    CRecordBean r;
    r.chnId = 7;
    r.beginTime = begin;
    r.endTime = end;
    r.recordSrc = source;
    return r;
}

const QDate kDay(2024, 5, 1);

} // namespace

class TestPlaybackResultRules : public QObject
{
    Q_OBJECT
private slots:
    void dayClippingCutsAndDropsAtTheBounds();
    void playingSign();
    void tagKeysReadBackWhole_data();
    void tagKeysReadBackWhole();
    void tagsAtTheDayBoundsAreLeftOut();
    void lockLengths_data();
    void lockLengths();
};

// The whole day runs from 00:00:00 to 23:59:59.
void TestPlaybackResultRules::dayClippingCutsAndDropsAtTheBounds()
{
    const N_TIME_T begin = at(kDay, 0, 0, 0);
    const N_TIME_T end = at(kDay, 23, 59, 59);
    PlaybackResultRules::SourceRecords results;
    // The first record spans an hour past each bound. The second and third only touch the day at
    // begin or at end, so they share a single second with it.
    results[REC_SRC_CENTER] = {record(begin - 3600, end + 3600), record(begin - 60, begin),
                               record(end, end + 60)};
    results[REC_SRC_DEVICE] = {};
    // The expected result is that the spanning record is cut to begin..end and both touching
    // records are dropped. The device source is kept as a key even though its list is empty.
    const PlaybackResultRules::SourceRecords clipped =
        PlaybackResultRules::ClipToDay(results, kDay);
    QCOMPARE(clipped.keys(), (QList<RECORD_SRC_E>{REC_SRC_CENTER, REC_SRC_DEVICE}));
    QCOMPARE(clipped[REC_SRC_CENTER].size(), size_t(1));
    QCOMPARE(clipped[REC_SRC_CENTER].front().beginTime, begin);
    QCOMPARE(clipped[REC_SRC_CENTER].front().endTime, end);
    QVERIFY(clipped[REC_SRC_DEVICE].empty());
}

void TestPlaybackResultRules::playingSign()
{
    // The other file differs from the chosen one only in its channel, 8 against 7.
    const CRecordBean file = record(1000, 2000);
    CRecordBean other = file;
    other.chnId = 8;
    // Without a play time only the chosen file.
    QVERIFY(PlaybackResultRules::IsPlaying(file, REC_SRC_CENTER, -1, REC_SRC_CENTER, file));
    // With a play time of -1, the chosen file is found by comparing it with the file, and the
    // channel difference alone makes this false.
    QVERIFY(!PlaybackResultRules::IsPlaying(file, REC_SRC_CENTER, -1, REC_SRC_CENTER, other));
    // With one, the files of the play source that cover it.
    QVERIFY(PlaybackResultRules::IsPlaying(file, REC_SRC_CENTER, 2000, REC_SRC_CENTER, other));
    // The play time lies inside the file, but the second argument names the device while the
    // file's source is the center, so it is not playing.
    QVERIFY(!PlaybackResultRules::IsPlaying(file, REC_SRC_DEVICE, 1500, REC_SRC_CENTER, file));
    // One second past the inclusive end is no longer covered.
    QVERIFY(!PlaybackResultRules::IsPlaying(file, REC_SRC_CENTER, 2001, REC_SRC_CENTER, file));
}

void TestPlaybackResultRules::tagKeysReadBackWhole_data()
{
    QTest::addColumn<qint64>("channel");
    QTest::addColumn<QString>("tagId");
    // The channel is 2^32 + 5, so a key that kept only 32 bits would read back as 5.
    QTest::newRow("channel above 32 bits") << (qint64(1) << 32) + 5 << QStringLiteral("17");
    // The id both contains and ends with $, and must still come back whole.
    QTest::newRow("id with $") << qint64(3) << QStringLiteral("a$b$");
    QTest::newRow("empty id") << qint64(3) << QString();
}

void TestPlaybackResultRules::tagKeysReadBackWhole()
{
    QFETCH(qint64, channel);
    QFETCH(QString, tagId);
    CPlaybackTagInfo tag;
    // The name travels beside the key, as the second argument of TagFromRowKey, not inside it.
    tag.chnId = CHN_ID(channel);
    tag.tagId = tagId.toStdString();
    tag.tagTime = at(kDay, 12, 0, 0);
    tag.tagName = "gate";
    CPlaybackTagInfo back;
    QVERIFY(PlaybackResultRules::TagFromRowKey(PlaybackResultRules::TagRowKey(tag),
                                               QStringLiteral("gate"), back));
    QCOMPARE(back, tag);
    // A key of this form with no name is rejected, and the result is false.
    QVERIFY(!PlaybackResultRules::TagFromRowKey(QStringLiteral("5$x"), QString(), back));
}

void TestPlaybackResultRules::tagsAtTheDayBoundsAreLeftOut()
{
    RECORDTAG_LIST tags;
    // One tag sits on each bound of the day and one sits a second inside each bound.
    for (const N_TIME_T t : {at(kDay, 0, 0, 0), at(kDay, 0, 0, 1), at(kDay, 23, 59, 58),
                             at(kDay, 23, 59, 59)}) {
        CPlaybackTagInfo tag;
        tag.tagTime = t;
        tags.push_back(tag);
    }
    // Only the two inner tags are kept, in their input order, so both bounds are exclusive.
    const RECORDTAG_LIST kept = PlaybackResultRules::TagsOfDay(tags, kDay);
    QCOMPARE(kept.size(), size_t(2));
    QCOMPARE(kept.front().tagTime, at(kDay, 0, 0, 1));
    QCOMPARE(kept.back().tagTime, at(kDay, 23, 59, 58));
}

void TestPlaybackResultRules::lockLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("error");
    // A null QString stands for no error. Lengths from 10 s through 86400 s inclusive pass.
    QTest::newRow("10 s") << 10 << QString();
    QTest::newRow("24 h") << 86400 << QString();
    QTest::newRow("9 s") << 9 << QStringLiteral("The minimum recording length is 10 seconds.");
    QTest::newRow("24 h + 1 s") << 86401 << QStringLiteral("A maximum of 24 hours is allowed.");
    // A zero length and a negative one give the same ordering message, and it is checked before
    // the length limits.
    QTest::newRow("equal") << 0 << QStringLiteral("The start time should be earlier than the end time.");
    QTest::newRow("end first") << -5
                               << QStringLiteral("The start time should be earlier than the end time.");
}

void TestPlaybackResultRules::lockLengths()
{
    QFETCH(int, length);
    QFETCH(QString, error);
    const N_TIME_T begin = at(kDay, 8, 0, 0);
    // The end is the start plus the row's length.
    QCOMPARE(PlaybackResultRules::LockLengthError(begin, begin + length), error);
}

} // namespace playback_tst_playback_result_rules

OMNILO_TEST_MAIN(playback_tst_playback_result_rules::TestPlaybackResultRules)
#include "tst_playback_result_rules.moc"
