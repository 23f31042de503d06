// The two in-use tests of the voice state and the copy every observer hands on.
#include "video/voice_state.h"
#include "test_main.h"

#include <QtTest>

#include <memory>

namespace video_tst_voice_state {

// Checks how IsTalkInUse and IsBroadcastInUse read a voice state, and that CopyVoiceState gives an
// equal copy.
class TstVoiceState : public QObject
{
    Q_OBJECT
private slots:
    void inUse_data();
    void inUse();
    void copyKeepsEveryEntryInOrder();
};

// Each row sets the talk channel, the talk and broadcast flags and how many broadcast channels to
// list, then gives the two expected answers. By the rows, talk counts as in use only with a real
// channel (5) and a nonzero talkActive; channel 0 and -1 count as none. Broadcast needs a nonzero
// broadcastActive and at least one listed channel.
void TstVoiceState::inUse_data()
{
    QTest::addColumn<CHN_ID>("talkChannel");
    QTest::addColumn<qint64>("talkActive");
    QTest::addColumn<qint64>("broadcastActive");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("talking");
    QTest::addColumn<bool>("broadcasting");
    QTest::newRow("defaults") << CHN_ID(-1) << qint64(0) << qint64(0) << 0 << false << false;
    QTest::newRow("talk") << CHN_ID(5) << qint64(1) << qint64(0) << 0 << true << false;
    QTest::newRow("talk with channel 0") << CHN_ID(0) << qint64(1) << qint64(0) << 0 << false
                                         << false;
    QTest::newRow("talk channel, not running") << CHN_ID(5) << qint64(0) << qint64(0) << 0
                                               << false << false;
    QTest::newRow("broadcast") << CHN_ID(-1) << qint64(0) << qint64(1) << 2 << false << true;
    QTest::newRow("broadcast with an empty list") << CHN_ID(-1) << qint64(0) << qint64(1) << 0
                                                  << false << false;
    QTest::newRow("list without a broadcast") << CHN_ID(-1) << qint64(0) << qint64(0) << 2
                                              << false << false;
}

void TstVoiceState::inUse()
{
    QFETCH(CHN_ID, talkChannel);
    QFETCH(qint64, talkActive);
    QFETCH(qint64, broadcastActive);
    QFETCH(int, members);
    // A default-built state must start with both volumes at 100 before the row's values are set.
    CVoiceStateInfo s;
    QCOMPARE(s.speakerVolume, 100);
    QCOMPARE(s.micVolume, 100);
    s.talkChannel = talkChannel;
    s.talkActive = talkActive;
    s.broadcastActive = broadcastActive;
    // Adds `members` entries with ids 100, 101, … each paired with 0; by the rows, only the count
    // decides the broadcast answer.
    for (int i = 0; i < members; ++i)
        s.broadcastChannels.emplace_back(CHN_ID(100 + i), 0);
    QTEST(IsTalkInUse(s), "talking");
    QTEST(IsBroadcastInUse(s), "broadcasting");
}

void TstVoiceState::copyKeepsEveryEntryInOrder()
{
    CVoiceStateInfo s;
    s.reserved2 = 7;
    s.keepRunning = 3;
    s.broadcastActive = 1;
    // The high 32 bits are 3 and the low are 2, so equal ids must match in all 64 bits. The id is
    // listed twice so that duplicates must survive the copy in their place.
    const CHN_ID doubled = (3LL << 32) | 2;
    s.broadcastChannels = {{doubled, 0}, {9, 2020}, {doubled, 2005}};
    s.micVolume = 51;
    // The unique_ptr owns the returned copy. Equality plus the size of 3 and a last entry of 2005
    // show the entries keep their count and order.
    std::unique_ptr<CVoiceStateInfo> copy(CopyVoiceState(&s));
    QVERIFY(copy && *copy == s);
    QCOMPARE(int(copy->broadcastChannels.size()), 3);
    QCOMPARE(copy->broadcastChannels.back().second, 2005);
    // A null source gives a null result.
    QVERIFY(!CopyVoiceState(nullptr));
}

} // namespace video_tst_voice_state

OMNILO_TEST_APPLESS_MAIN(video_tst_voice_state::TstVoiceState)
#include "tst_voice_state.moc"
