// The Qt Multimedia player of alarm sounds: it always reports the end of what it was given.
#include "common/alarm_sound_player.h"
#include "test_support.h"
#include "test_main.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace common_tst_alarm_sound_player {

class TstAlarmSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void realPlayerNeverStalls_data();
    void realPlayerNeverStalls();
};

void TstAlarmSoundPlayer::initTestCase()
{
    TestSupport::FreshSite();
}

void TstAlarmSoundPlayer::realPlayerNeverStalls_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << false;
    QTest::newRow("not a sound") << true;
}

// The Qt Multimedia player ends a sound it cannot play, so the queue goes on.
void TstAlarmSoundPlayer::realPlayerNeverStalls()
{
    QFETCH(bool, exists);
    const QString path = TestSupport::DataDir() + QStringLiteral("broken.wav");
    QFile::remove(path);
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no sound in here");
    }
    AlarmSoundPlayer::SetFactory({});
    std::unique_ptr<AlarmSoundPlayer> player(AlarmSoundPlayer::Create());
    QSignalSpy finished(player.get(), &AlarmSoundPlayer::finished);
    for (int round = 1; round <= 2; ++round) {
        player->Play(path);
        QCOMPARE(finished.count(), round - 1); // never from inside Play
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), round, 8000);
    }
}

} // namespace common_tst_alarm_sound_player

OMNILO_TEST_MAIN(common_tst_alarm_sound_player::TstAlarmSoundPlayer)
#include "tst_alarm_sound_player.moc"
