// The alarm page: what a save keeps and stores, the playback span's limits, the sound files
// chosen into their kind's folder, the test sound and Default.
#include "config/sys_config_alarm.h"
#include "config/sys_config_rules.h"
#include "fake_sound_player.h"
#include "service_manager.h"
#include "svc_test_control.h"
#include "../tree/panel_probe.h"
#include "chosen_files.h"
#include "test_support.h"
#include "test_main.h"
#include "video/pane_prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace config_tst_sys_config_alarm {

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

CAlarmParam Stored()
{
    // Reads the settings as the service now holds them, so checks see what a save stored and not
    // what the page shows.
    CAlarmParam alarm;
    svc()->GetSysConfig(CFG_ALARM, alarm);
    return alarm;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that starts as a WAV sound does.
QByteArray Wave(const QByteArray& body)
{
    // "RIFF", four zero bytes for the size, then "WAVE" and the body. The tests below have the
    // page accept such files and refuse plain text.
    return QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVE") + body;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // An empty array when the file cannot be opened, which none of the expected contents equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The five sound fields in the form's order: motion, tampering, alarm input, device offline,
// other. The page gives them the style sheet's name, so they are found by it.
enum Row { Motion, Tampering, AlarmInput, DeviceOffline, OtherAlarm };
// Indexed by Row, so kBrowseSlots[Tampering] names the tampering field's browse slot; Invoke calls
// it by name.
const char* const kBrowseSlots[] = {"on_btnGetMotionDecWav_clicked",
                                    "on_btnGetMaskDecWav_clicked",
                                    "on_btnGetAlarmInputWav_clicked",
                                    "on_btnGetDeviceOffWav_clicked",
                                    "on_btnGetOtherAlarmWav_clicked"};
// The test-sound slots, in the same Row order.
const char* const kTestSlots[] = {"on_MotionDecbtnTest_clicked",
                                  "on_MaskDecbtnTest_clicked",
                                  "on_AlarmInputbtnTest_clicked",
                                  "on_DeviceOffbtnTest_clicked",
                                  "on_OtherAlarmbtnTest_clicked"};

} // namespace

class TstSysConfigAlarm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveWithoutChangeMakesNoCall();
    void hiddenFieldsSurviveASave();
    void playbackSpanLimits();
    void unknownRepeatShowsOne();
    void soundTargetRule_data();
    void soundTargetRule();
    void browseCopiesIntoTheRowsFolder();
    void browseReusesAFileOfThatName();
    void browseOfAnEmptyRowUsesTheSoundFolder();
    void refusedSoundFiles_data();
    void refusedSoundFiles();
    void aStoreThatCannotWriteFailsTheSave();
    void testPlaysTheRowOnce();
    void defaultRestoresTheSounds();

private:
    QLineEdit* Field(Row row) const
    {
        // Relies on findChildren listing the fields in the form's order, the order the Row enum
        // follows.
        return m_page->findChildren<QLineEdit*>(QStringLiteral("editPublic")).value(row);
    }
    // invokeMethod returns false, failing the check, when the page has no slot of that name.
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(m_page.get(), slot)); }

    // Collects the messages the page shows, plain and typed, for tests to take.
    std::unique_ptr<MessageProbe> m_messages;
    // Read through Paths() and Plays() to see which files the page played.
    std::unique_ptr<FakeSoundOutput> m_sounds;
    std::unique_ptr<SysConfigAlarm> m_page;
    // Made once with the test object, so files written in it by one test remain for later tests.
    QTemporaryDir m_dir;
    // What the fake file chooser returns; an empty string stands for a cancelled choice.
    QString m_chosen;
    // The folder the page opened the chooser in, as recorded by the fake.
    QString m_startFolder;
};

// The site is reset and logged in before the page is built, so the page reads fresh settings.
// ClearCalls runs last, so call counts leave out whatever building the page did.
void TstSysConfigAlarm::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    m_messages = std::make_unique<MessageProbe>();
    m_sounds = std::make_unique<FakeSoundOutput>();
    m_chosen.clear();
    m_startFolder.clear();
    // Replaces the file dialog: it records the start folder and returns m_chosen.
    PanePrompts::SetFileChooser(
        [this](QWidget*, const QString&, const QString& start, const QString&) {
            m_startFolder = start;
            return m_chosen;
        });
    // Every question the page asks gets the answer 1.
    PanePrompts::SetQuestion([](int, const QString&) { return 1; });
    m_page = std::make_unique<SysConfigAlarm>();
    SvcTest::ClearCalls();
}

void TstSysConfigAlarm::cleanup()
{
    // The page goes first, while the fakes and hooks it was built with still exist. The hooks are
    // emptied so no lambda holding this test's pointer stays installed.
    m_page.reset();
    m_sounds.reset();
    PanePrompts::SetFileChooser({});
    PanePrompts::SetQuestion({});
    m_messages.reset();
}

void TstSysConfigAlarm::saveWithoutChangeMakesNoCall()
{
    // An unchanged page saves with result 0 and makes no SetSysConfig call.
    QCOMPARE(m_page->SaveConfig(), 0);
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
    QCOMPARE(Field(Motion)->text(), QString::fromStdString(Stored().motionSound));
    // The sound path field is disabled, so a path is set only by browsing.
    QVERIFY(!Field(Motion)->isEnabled());
}

// The stored JSON holds fields the page has no control for. After a real change is saved,
// reserved1, reserved2 and the unknown sound type 5 must come back unchanged. Only alarmSound and
// repeatTimes differ from before.
void TstSysConfigAlarm::hiddenFieldsSurviveASave()
{
    // A sound type no page offers, as an older version may have stored it.
    QVERIFY(SvcTest::StoreConfigJson(CFG_ALARM, QStringLiteral(
        R"({"reserved1":7,"reserved2":-3,"soundMode":5,"repeatTimes":1})")));
    const CAlarmParam alarm = Stored();
    SysConfigAlarm page;
    // Sound type 5 matches neither radio button, so both show unchecked.
    QVERIFY(!page.findChild<QRadioButton*>(QStringLiteral("rbtnTTS"))->isChecked());
    QVERIFY(!page.findChild<QRadioButton*>(QStringLiteral("rbtnLocalSound"))->isChecked());
    // The checkbox inside the EnableSound widget, clicked once so the save has a change to write.
    page.findChild<QWidget*>(QStringLiteral("EnableSound"))->findChild<QCheckBox*>()->click();
    page.findChild<QRadioButton*>(QStringLiteral("rbtnTimes_10"))->click();
    QCOMPARE(page.SaveConfig(), 0);
    const CAlarmParam back = Stored();
    QCOMPARE(back.reserved1, 7);
    QCOMPARE(back.reserved2, -3);
    QCOMPARE(back.soundType, 5);
    QCOMPARE(back.alarmSound, 0);
    QCOMPARE(back.repeatTimes, 10);
    QCOMPARE(back.motionSound, alarm.motionSound);
}

// The playback span before an alarm starts at 10. A value over the limit is clamped to 86400 on
// focus-out, and an emptied field is saved as 0.
void TstSysConfigAlarm::playbackSpanLimits()
{
    auto* before = m_page->findChild<QLineEdit*>(QStringLiteral("oAlarmUpT"));
    auto* after = m_page->findChild<QLineEdit*>(QStringLiteral("oAlarmDnT"));
    QCOMPARE(before->text(), QStringLiteral("10"));
    before->setText(QStringLiteral("99999"));
    // The clamp runs on focus-out, not while typing, so the event is sent by hand.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(before, &out);
    QCOMPARE(before->text(), QStringLiteral("86400"));
    after->clear();
    QCOMPARE(m_page->SaveConfig(), 0);
    QCOMPARE(Stored().playBefore, 86400);
    QCOMPARE(Stored().playAfter, 0);
}

void TstSysConfigAlarm::unknownRepeatShowsOne()
{
    // 2 matches no repeat button, so the page checks the 1 button.
    QVERIFY(SvcTest::StoreConfigJson(CFG_ALARM, QStringLiteral(R"({"repeatTimes":2})")));
    SysConfigAlarm page;
    QVERIFY(page.findChild<QRadioButton*>(QStringLiteral("rbtnTimes_1"))->isChecked());
}

// SoundFolder gives the folder of the row's current file. When the row is empty or only spaces, it
// gives the sound folder without its trailing slash. SoundTarget joins that folder with the chosen
// file's name. For example, row "/sounds/kind/a.wav" with "/elsewhere/bell.wav" gives
// "/sounds/kind/bell.wav".
void TstSysConfigAlarm::soundTargetRule_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("folder");
    QTest::newRow("row's folder") << "/sounds/kind/a.wav"
                                  << "/sounds/kind";
    QTest::newRow("empty row") << ""
                               << "/data/Sound";
    QTest::newRow("blank row") << "  "
                               << "/data/Sound";
}

void TstSysConfigAlarm::soundTargetRule()
{
    QFETCH(QString, row);
    QFETCH(QString, folder);
    QCOMPARE(SysConfigRules::SoundFolder(row, QStringLiteral("/data/Sound/")), folder);
    QCOMPARE(SysConfigRules::SoundTarget(folder, QStringLiteral("/elsewhere/bell.wav")),
             folder + QStringLiteral("/bell.wav"));
}

// Browse opens the chooser in the row's folder. Cancelling leaves the row alone. Choosing a file
// copies it into that folder under its own name, and the row then shows the copy, which the save
// stores.
void TstSysConfigAlarm::browseCopiesIntoTheRowsFolder()
{
    const QString kind = m_dir.filePath(QStringLiteral("kind"));
    QVERIFY(QDir().mkpath(kind));
    Field(Tampering)->setText(kind + QStringLiteral("/old.wav"));
    const QString chosen = m_dir.filePath(QStringLiteral("bell.wav"));
    QVERIFY(WriteFile(chosen, Wave("bell")));
    // Cancelled: nothing changes.
    Invoke(kBrowseSlots[Tampering]);
    // Even the cancelled choice was started in the row's folder.
    QCOMPARE(m_startFolder, kind);
    QCOMPARE(Field(Tampering)->text(), kind + QStringLiteral("/old.wav"));
    m_chosen = chosen;
    Invoke(kBrowseSlots[Tampering]);
    // Copied off the UI thread: the page shows it once done.
    QCOMPARE(Field(Tampering)->text(), kind + QStringLiteral("/old.wav"));
    // QTRY_COMPARE polls while events are processed, so the finished copy can reach the page.
    QTRY_COMPARE(Field(Tampering)->text(), kind + QStringLiteral("/bell.wav"));
    QCOMPARE(ReadFile(kind + QStringLiteral("/bell.wav")), Wave("bell"));
    QCOMPARE(m_page->SaveConfig(), 0);
    QCOMPARE(QString::fromStdString(Stored().tamperingSound), kind + QStringLiteral("/bell.wav"));
    QVERIFY(m_messages->Take().isEmpty());
}

// When the row's folder already has a file of the chosen name, that file is taken and not
// overwritten.
void TstSysConfigAlarm::browseReusesAFileOfThatName()
{
    const QString kind = m_dir.filePath(QStringLiteral("reuse"));
    QVERIFY(QDir().mkpath(kind));
    QVERIFY(WriteFile(kind + QStringLiteral("/bell.wav"), Wave("kept")));
    Field(AlarmInput)->setText(kind + QStringLiteral("/other.wav"));
    m_chosen = m_dir.filePath(QStringLiteral("bell.wav"));
    QVERIFY(WriteFile(m_chosen, Wave("new")));
    Invoke(kBrowseSlots[AlarmInput]);
    QTRY_COMPARE(Field(AlarmInput)->text(), kind + QStringLiteral("/bell.wav"));
    QCOMPARE(ReadFile(kind + QStringLiteral("/bell.wav")), Wave("kept"));
    // Chosen from the folder itself: shown, nothing copied over it.
    m_chosen = kind + QStringLiteral("/bell.wav");
    Field(AlarmInput)->setText(kind + QStringLiteral("/other.wav"));
    Invoke(kBrowseSlots[AlarmInput]);
    // A file chosen from the row's own folder is shown with no copy made.
    QTRY_COMPARE(Field(AlarmInput)->text(), m_chosen);
    QCOMPARE(ReadFile(m_chosen), Wave("kept"));
}

// With the row empty, browse starts in the data folder's Sound folder, removed here beforehand,
// and copies into it.
void TstSysConfigAlarm::browseOfAnEmptyRowUsesTheSoundFolder()
{
    const QString sound = QDir(TestSupport::DataDir()).filePath(QStringLiteral("Sound"));
    QVERIFY(QDir(sound).removeRecursively());
    Field(OtherAlarm)->clear();
    m_chosen = m_dir.filePath(QStringLiteral("chime.wav"));
    QVERIFY(WriteFile(m_chosen, Wave("chime")));
    Invoke(kBrowseSlots[OtherAlarm]);
    // The chooser still opens on the Sound folder's path.
    QCOMPARE(m_startFolder, sound);
    QTRY_COMPARE(Field(OtherAlarm)->text(), sound + QStringLiteral("/chime.wav"));
    QCOMPARE(ReadFile(sound + QStringLiteral("/chime.wav")), Wave("chime"));
    // The empty row did not lead to a target at the filesystem root.
    QVERIFY(!QFile::exists(QStringLiteral("/chime.wav")));
}

// Files that once froze the page or were taken silently: refused with a message, nothing
// copied, the row as it was; the page answers meanwhile.
void TstSysConfigAlarm::refusedSoundFiles_data()
{
    using ChosenFiles::Kind;
    // Each row makes one bad choice: a FIFO, a folder, a WAV one byte over 50 MB, or a text file
    // named .wav. Each expects one typed message as MessageProbe records it.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    QTest::newRow("a FIFO") << Kind::Fifo << QByteArray() << 0LL
                            << "0: Please select a regular file.";
    QTest::newRow("a folder") << Kind::Folder << QByteArray() << 0LL
                              << "0: Please select a regular file.";
    // 50 × 1024 × 1024 + 1 = 52428801 bytes, one byte past the limit.
    QTest::newRow("over 50 MB") << Kind::File << Wave("x") << 50LL * 1024 * 1024 + 1
                                << "0: The sound file is larger than 50 MB.";
    QTest::newRow("text named .wav") << Kind::File << QByteArray("just some text\n") << 0LL
                                     << "0: The file is not a WAV sound.";
}

void TstSysConfigAlarm::refusedSoundFiles()
{
    QFETCH(ChosenFiles::Kind, kind);
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    const QString folder = m_dir.filePath(QStringLiteral("kind"));
    QVERIFY(QDir().mkpath(folder));
    const QString row = folder + QStringLiteral("/old.wav");
    Field(Motion)->setText(row);
    // Named after the data tag, so each row writes its own file in the shared folder.
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wav");
    m_chosen = m_dir.filePath(name);
    QVERIFY(ChosenFiles::Make(kind, m_chosen, head, size));
    Invoke(kBrowseSlots[Motion]);
    // Waits for the message, since the check of the chosen file finishes later than the slot call.
    QTRY_VERIFY(!m_messages->typed.isEmpty());
    QCOMPARE(m_messages->TakeTyped(), QStringList{message});
    QCOMPARE(Field(Motion)->text(), row);
    // Nothing of that name was copied into the row's folder.
    QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + name));
}

// SetStoreWritable(false) fails every write: the page's save reports the store's failure.
void TstSysConfigAlarm::aStoreThatCannotWriteFailsTheSave()
{
    // A failed save keeps the page's change, so once writing works again the next save stores 77.
    const CAlarmParam before = Stored();
    m_page->findChild<QLineEdit*>(QStringLiteral("oAlarmUpT"))->setText(QStringLiteral("77"));
    SvcTest::SetStoreWritable(false);
    // The store's failure code is returned as the save's result.
    QCOMPARE(m_page->SaveConfig(), int(SVC_ERR_DB_OPERATE));
    SvcTest::SetStoreWritable(true);
    // The failed save left the stored settings exactly as they were.
    QCOMPARE(Stored(), before);
    QCOMPARE(m_page->SaveConfig(), 0); // the stored copy stayed, so the next save tries again
    QCOMPARE(Stored().playBefore, 77);
}

// The test button plays the row's stored file once, despite repeatTimes 5 and the sound switch
// being off. It saves nothing: the one SetSysConfig call counted is this test's own setup.
void TstSysConfigAlarm::testPlaysTheRowOnce()
{
    CAlarmParam alarm = Stored();
    alarm.alarmSound = 0; // the switch does not matter to a test
    alarm.repeatTimes = 5;
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, alarm), 0);
    SysConfigAlarm page;
    QVERIFY(QMetaObject::invokeMethod(&page, kTestSlots[Motion]));
    QCOMPARE(m_sounds->Paths(), QStringList{QString::fromStdString(alarm.motionSound)});
    QVERIFY(QFile::exists(m_sounds->Paths().value(0)));
    QVERIFY(QMetaObject::invokeMethod(&page, kTestSlots[DeviceOffline]));
    // The second play is awaited with QTRY_COMPARE, so it need not be recorded by the time
    // invokeMethod returns.
    QTRY_COMPARE(m_sounds->Plays(), 2);
    QCOMPARE(m_sounds->Paths().value(1), QString::fromStdString(alarm.deviceOfflineSound));
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 1);
}

void TstSysConfigAlarm::defaultRestoresTheSounds()
{
    // The fixture's settings serve as the defaults the button should bring back.
    const CAlarmParam defaults = Stored();
    CAlarmParam changed = defaults;
    changed.motionSound = "/elsewhere/x.wav";
    changed.playBefore = 99;
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, changed), 0);
    SysConfigAlarm page;
    QCOMPARE(page.findChildren<QLineEdit*>(QStringLiteral("editPublic")).value(Motion)->text(),
             QStringLiteral("/elsewhere/x.wav"));
    QVERIFY(QMetaObject::invokeMethod(&page, "on_btnDefault_clicked"));
    // Default reports one typed message that the client configurations were saved.
    QCOMPARE(m_messages->TakeTyped(),
             QStringList{QStringLiteral("1: Client configurations saved successfully.")});
    QCOMPARE(page.findChildren<QLineEdit*>(QStringLiteral("editPublic")).value(Motion)->text(),
             QString::fromStdString(defaults.motionSound));
    SvcTest::ClearCalls();
    QCOMPARE(page.SaveConfig(), 0);
    // After Default, a save finds nothing to change and makes no SetSysConfig call.
    QCOMPARE(SvcTest::CountCalls("SetSysConfig"), 0);
}

} // namespace config_tst_sys_config_alarm

OMNILO_TEST_MAIN(config_tst_sys_config_alarm::TstSysConfigAlarm)
#include "tst_sys_config_alarm.moc"
