// The alarm sound of linkage texts: when the local file plays, how often, and that the
// repetitions follow one another.
#include "fake_sound_player.h"
#include "shell/play_sound_handle.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace shell_tst_play_sound_handle {

namespace {

// Each fake sound lasts this many milliseconds; the waits and the elapsed-time bound below are
// multiples of it.
const int kSoundMs = 40;

void SetAlarmSound(int enable, int mode, int repeat, const QString& file)
{
    CAlarmParam param;
    param.alarmSound = enable;
    param.soundType = mode;
    param.repeatTimes = repeat;
    param.soundFile = file.toUtf8().toStdString();
    // Counts of one or more go through the service, which checks them.
    if (repeat >= 1) {
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_ALARM, param), 0);
        return;
    }
    // A count the library refuses now, as an older version may have stored it.
    QVERIFY(SvcTest::StoreConfigJson(
        CFG_ALARM,
        QStringLiteral(R"({"enableSound":%1,"soundMode":%2,"repeatTimes":%3,"soundFile":"%4"})")
            .arg(enable)
            .arg(mode)
            .arg(repeat)
            .arg(file)));
}

} // namespace

class TstPlaySoundHandle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void playRules_data();
    void playRules();
    void repetitionsFollowOneAnother();
    void switchReadForEveryText();
    void configReadFailure();

private:
    FakeSoundOutput m_output{kSoundMs};
    // The name, with a space and non-ASCII characters, shows whether the path reaches the output
    // unchanged.
    const QString m_file = QStringLiteral("/sounds/警报 alarm.wav");
};

void TstPlaySoundHandle::initTestCase()
{
    TestSupport::FreshSite();
}

void TstPlaySoundHandle::init()
{
    SvcTest::ClearFaults();
    m_output.Install();
    // Sounds left over from the previous test are allowed to finish before the counters are reset,
    // so they are not counted here.
    QTRY_COMPARE(m_output.Playing(), 0);
    m_output.Reset();
}

void TstPlaySoundHandle::playRules_data()
{
    QTest::addColumn<int>("enable");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("plays");

    // With the switch on and mode 0 the file plays repeat times, and a count of zero or below
    // plays nothing. In mode 1 a text plays no file, while an empty text falls back to the file,
    // played repeat times. With the switch off nothing plays in either mode.
    QTest::newRow("local sound, text") << 1 << 0 << 1 << "Fire at gate" << 1;
    QTest::newRow("local sound, repeat 3") << 1 << 0 << 3 << "" << 3;
    QTest::newRow("repeat 0") << 1 << 0 << 0 << "" << 0;
    QTest::newRow("repeat negative") << 1 << 0 << -2 << "" << 0;
    QTest::newRow("TTS with text") << 1 << 1 << 3 << "Fire at gate" << 0;
    QTest::newRow("TTS without text") << 1 << 1 << 3 << "" << 3;
    QTest::newRow("switch off, local sound") << 0 << 0 << 3 << "" << 0;
    QTest::newRow("switch off, TTS without text") << 0 << 1 << 3 << "" << 0;
}

void TstPlaySoundHandle::playRules()
{
    QFETCH(int, enable);
    QFETCH(int, mode);
    QFETCH(int, repeat);
    QFETCH(QString, text);
    QFETCH(int, plays);

    SetAlarmSound(enable, mode, repeat, m_file);
    PlaySoundHandle handler;
    handler.OnPlayAlarmSound(text);
    QTRY_COMPARE(m_output.Playing(), 0);
    QTest::qWait(2 * kSoundMs); // a repetition left over would start meanwhile
    // The expected list holds the file path plays times, e.g. three copies for the repeat 3 row.
    QCOMPARE(m_output.Paths(), QStringList(QVector<QString>(plays, m_file).toList()));
}

void TstPlaySoundHandle::repetitionsFollowOneAnother()
{
    SetAlarmSound(1, 0, 3, m_file);
    PlaySoundHandle handler;
    QElapsedTimer clock;
    clock.start();
    // A second alarm while the first still sounds waits for it.
    handler.OnPlayAlarmSound(QString());
    handler.OnPlayAlarmSound(QStringLiteral("second"));
    // Only one sound has started when both calls return, so the second alarm is queued rather than
    // played over the first.
    QCOMPARE(m_output.Plays(), 1);
    // Two alarms of three repetitions each give six plays.
    QTRY_COMPARE(m_output.Plays(), 6);
    QTRY_COMPARE(m_output.Playing(), 0);
    QVERIFY(m_output.OneAfterAnother());
    // Six sounds of 40 ms played one after another take at least 240 ms.
    QVERIFY(clock.elapsed() >= 6 * kSoundMs);
}

void TstPlaySoundHandle::switchReadForEveryText()
{
    SetAlarmSound(1, 0, 1, m_file);
    PlaySoundHandle handler;
    handler.OnPlayAlarmSound(QString());
    SetAlarmSound(0, 0, 1, m_file);
    // With the switch off this text plays nothing. The next call picks up the new file, so two
    // plays reach the output.
    handler.OnPlayAlarmSound(QString());
    SetAlarmSound(1, 0, 1, QStringLiteral("/other.wav"));
    handler.OnPlayAlarmSound(QString());
    QTRY_COMPARE(m_output.Plays(), 2);
    QTRY_COMPARE(m_output.Playing(), 0);
    QCOMPARE(m_output.Paths(), (QStringList{m_file, QStringLiteral("/other.wav")}));
}

void TstPlaySoundHandle::configReadFailure()
{
    SetAlarmSound(1, 0, 1, m_file);
    SvcTest::FailFor("GetSysConfig", "200", SVC_ERR_DB_OPERATE);
    PlaySoundHandle handler;
    QSignalSpy failed(&handler, &PlaySoundHandle::configReadFailed);
    handler.OnPlayAlarmSound(QString());
    // The signal is counted straight after the call, so it is emitted before OnPlayAlarmSound
    // returns, and it carries the error code.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(SVC_ERR_DB_OPERATE));
    // Waiting one sound length gives a wrongly started sound time to show up.
    QTest::qWait(kSoundMs);
    QCOMPARE(m_output.Plays(), 0);
}

} // namespace shell_tst_play_sound_handle

OMNILO_TEST_MAIN(shell_tst_play_sound_handle::TstPlaySoundHandle)
#include "tst_play_sound_handle.moc"
