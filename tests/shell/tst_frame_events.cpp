// The main window's service events: linkage failures and service errors as messages,
// linkage sound texts with their placeholders filled, played on the sound thread, and the
// picture threads started at every login. A plan's alarm raised in the library reaches the
// sound player through the main window.
#include "common/pop_info.h"
#include "common/txt_err_code.h"
#include "fake_sound_player.h"
#include "shell/frame.h"
#include "base/page_form.h"
#include "test_support.h"
#include "test_main.h"

#include "common_util.h"
#include "service_manager.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace shell_tst_frame_events {

namespace {

// Empty page handed out by MakeStub for every tab the Frame asks for; initPage does nothing, so
// building a page has no further effects.
class StubPage : public PageForm
{
public:
    StubPage()
        : PageForm(nullptr)
    {
    }
    void initPage() override {}
};

// Page factory installed in init: it ignores which tab is asked for and returns a new StubPage
// each time, keeping no pointer to it.
PageForm* MakeStub(TAB_PAGE_E)
{
    return new StubPage;
}

// Shorthand for the service manager singleton that the tests configure and log in through.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Device 3 "北京 NVR" in "北京分公司", its second video channel.
const CHN_ID kChannel = MakeChannelId(3, 1);

// Base alarm for the sound cases; the 'every placeholder' row of soundTexts_data shows its source
// name filling ${2}, its time ${3} and its type's name ${4}.
CAlarmBean ChannelAlarm()
{
    CAlarmBean alarm;
    alarm.alarmType = 501; // "Motion Detection Started"
    alarm.sourceId = kChannel;
    alarm.sourceName = "门口 Door";
    alarm.alarmTime = "2026-12-12 05:00:00";
    return alarm;
}

// Wraps an alarm in an EVT_LINK_SOUND event; each text is stored as a UTF-8 std::string in list
// order, so an empty list gives an event with no texts.
CEventBean SoundEvent(const CAlarmBean& alarm, const QStringList& texts)
{
    CEventBean event;
    event.eventType = EVT_LINK_SOUND;
    event.alarm = alarm;
    for (const QString& text : texts)
        event.texts.push_back(text.toUtf8().toStdString());
    return event;
}

// Expected text for an error code, read from the error table, so expected messages follow the
// table's wording.
QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

} // namespace

// Each test gets a new Frame from init and loses it in cleanup; texts shown by the message panel
// collect in m_messages and the Frame's sendSoundText emissions in m_soundTexts.
class TstFrameEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherTypesDoNothing();
    void linkageFailureMessages_data();
    void linkageFailureMessages();
    void serviceError();
    void soundTexts_data();
    void soundTexts();
    void soundSourceLookupFails_data();
    void soundSourceLookupFails();
    void soundPlaysOnSoundThread();
    void soundConfigReadFailure();
    void planAlarmPlaysItsSound();
    void noEventsAfterDestruction();
    void pictureThreadPerLogin();
    void destroyedWhilePictureThreadRuns();

private:
    // Pushes one event into the given group, flushes queued events to the observers, then runs the
    // event loop once so queued slots in the window have run before the test checks.
    void Deliver(int group, const CEventBean& event)
    {
        SvcTest::InjectEvent(group, event);
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();
    }
    // Every message given to the panel so far, as "type: text".
    QStringList TakeMessages()
    {
        PopInfo::GetInstance()->on_btnClose_clicked();
        const QStringList all = m_messages;
        m_messages.clear();
        return all;
    }
    // Expected entry for a failure message: type 0, then the text, in the 'type: text' form that
    // init's connection builds.
    static QString Failure(const QString& text) { return QStringLiteral("0: ") + text; }
    void MakePictures(int count);

    Frame* m_frame = nullptr;
    // Records every sendSoundText emission of m_frame; made anew in init because it is bound to
    // that test's Frame.
    QSignalSpy* m_soundTexts = nullptr;
    QStringList m_messages;
    // Fake sound output whose plays are counted; init calls Reset so plays from an earlier test
    // are not counted.
    FakeSoundOutput m_sound{20};
};

void TstFrameEvents::initTestCase()
{
    // Keeps the application running when a test's last window goes away, as happens when a Frame
    // is deleted in cleanup.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TstFrameEvents::init()
{
    TestSupport::FreshSite();
    // Set before the Frame is constructed, so any page it makes is a StubPage.
    Frame::SetPageFactory(&MakeStub);
    m_frame = new Frame(nullptr);
    PopInfo* panel = PopInfo::GetInstance();
    // The panel is a singleton shared by all tests; pointing it at this test's Frame ties it to
    // the window under test.
    panel->pMainFrame = m_frame;
    // Each shown message is recorded as 'type: text'; a failure of type 0 with text T becomes '0:
    // T', matching Failure.
    connect(panel, &PopInfo::already_show_msg, this, [this](PopMsg& msg) {
        m_messages << QStringLiteral("%1: %2").arg(msg.nType).arg(msg.strMsg);
    });
    m_soundTexts = new QSignalSpy(m_frame, &Frame::sendSoundText);
    // Cleared after the Frame is built, so nothing it shows while being constructed is counted.
    m_messages.clear();
    m_sound.Reset();
}

void TstFrameEvents::cleanup()
{
    // The spy is deleted before the Frame it watches.
    delete m_soundTexts;
    m_soundTexts = nullptr;
    delete m_frame; // takes the message panel with it
    m_frame = nullptr;
    // Clearing the factory leaves no pointer to this file's function for later tests.
    Frame::SetPageFactory(nullptr);
}

// Every listed type in each of the three groups, with a device, an error code and a sound text
// filled in, must produce neither a message nor a sound text.
void TstFrameEvents::otherTypesDoNothing()
{
    const CEventBean loaded = SoundEvent(ChannelAlarm(), {QStringLiteral("${1}")});
    for (int group : {EVT_GROUP_PRESET, EVT_GROUP_LINKAGE, EVT_GROUP_SERVICE}) {
        for (int type : {0, 12, 15, 42, 44, 62, 90, 92}) {
            CEventBean event = loaded;
            event.eventType = type;
            event.lParam1 = 3;
            event.lParam2 = SVC_ERR_NOT_FOUND;
            Deliver(group, event);
        }
    }
    QCOMPARE(TakeMessages(), QStringList());
    QCOMPARE(m_soundTexts->count(), 0);
}

// Devices 3 and 2 are named in the site data; device 999 does not exist, so its name in the
// message is empty while the message is still shown.
void TstFrameEvents::linkageFailureMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const int offline = 2005;
    // The code's no-stop text goes inside the parentheses of each expected message.
    const QString noStop = TxtErrCode::GetInstance()->GetErrTextNoStop(offline);
    QTest::newRow("preset, UTF-8 name")
        << EVT_LINK_PRESET_FAILED << 3LL << offline
        << QStringLiteral("Failed to go to the alarm-triggered preset of 北京 NVR(%1).")
               .arg(noStop);
    QTest::newRow("alarm output, UTF-8 name")
        << EVT_LINK_ALARM_OUT_FAILED << 2LL << offline
        << QStringLiteral("Failed to trigger alarm output of NVR-32 主楼(%1).").arg(noStop);
    QTest::newRow("missing device, empty name")
        << EVT_LINK_ALARM_OUT_FAILED << 999LL << offline
        << QStringLiteral("Failed to trigger alarm output of (%1).").arg(noStop);
}

// Both failure types are delivered through the preset group; each must produce exactly one type-0
// message.
void TstFrameEvents::linkageFailureMessages()
{
    QFETCH(int, type);
    QFETCH(qlonglong, device);
    QFETCH(int, code);
    QFETCH(QString, text);

    CEventBean event;
    event.eventType = type;
    event.lParam1 = device;
    event.lParam2 = code;
    Deliver(EVT_GROUP_PRESET, event);
    QCOMPARE(TakeMessages(), QStringList{Failure(text)});
}

// Only lParam2 is used; the message is that code's text from the error table.
void TstFrameEvents::serviceError()
{
    CEventBean event;
    event.eventType = EVT_SERVICE_ERROR;
    event.lParam1 = 77; // not read
    event.lParam2 = 5013;
    Deliver(EVT_GROUP_SERVICE, event);
    QCOMPARE(TakeMessages(), QStringList{Failure(ErrText(5013))});
}

// Placeholders ${0} to ${4} become organisation, device, source name, alarm time and alarm type
// name, each padded with one space on both sides, so '${1}${1}' gives ' 北京 NVR  北京 NVR '; ${5},
// $1, ${x} and ${01} stay as written.
void TstFrameEvents::soundTexts_data()
{
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<qlonglong>("sourceId");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("every placeholder")
        << 501 << qlonglong(kChannel) << QStringList{QStringLiteral("${0}|${1}|${2}|${3}|${4}")}
        << QStringList{QStringLiteral(" 北京分公司 | 北京 NVR | 门口 Door | 2026-12-12 05:00:00 "
                                      "| Motion Detection Started ")};
    QTest::newRow("repeated, unknown and malformed")
        << 501 << qlonglong(kChannel) << QStringList{QStringLiteral("${1}${1} ${5} $1 ${x} ${01}")}
        << QStringList{QStringLiteral(" 北京 NVR  北京 NVR  ${5} $1 ${x} ${01}")};
    QTest::newRow("no placeholder, empty, in order")
        << 501 << qlonglong(kChannel)
        << QStringList{QStringLiteral("Fire"), QString(), QStringLiteral("报警 ${4}")}
        << QStringList{QStringLiteral("Fire"),
                       QString(),
                       QStringLiteral("报警  Motion Detection Started ")};
    // A device alarm's source names the device by its low 32 bits.
    QTest::newRow("device alarm") << 19 << ((5LL << 32) | 2)
                                  << QStringList{QStringLiteral("${0}/${1}/${4}")}
                                  << QStringList{QStringLiteral(
                                         " Building A / NVR-32 主楼 / Device Offline ")};
    // With no texts, nothing is emitted and no message is shown.
    QTest::newRow("empty list") << 501 << qlonglong(kChannel) << QStringList() << QStringList();
}

// One emission per text, in order; an empty text still emits an empty string, as the third row
// shows.
void TstFrameEvents::soundTexts()
{
    QFETCH(int, alarmType);
    QFETCH(qlonglong, sourceId);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sent);

    CAlarmBean alarm = ChannelAlarm();
    alarm.alarmType = alarmType;
    alarm.sourceId = sourceId;
    Deliver(EVT_GROUP_LINKAGE, SoundEvent(alarm, texts));
    QStringList got;
    for (const QList<QVariant>& args : qAsConst(*m_soundTexts))
        got << args.at(0).toString();
    QCOMPARE(got, sent);
    QCOMPARE(TakeMessages(), QStringList());
}

// Each row makes one lookup behind the placeholder values fail: the channel itself, its device or
// its organisation; failArgs '3' is kChannel's device.
void TstFrameEvents::soundSourceLookupFails_data()
{
    QTest::addColumn<qlonglong>("sourceId");
    QTest::addColumn<QString>("failOp");
    QTest::addColumn<QString>("failArgs");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("texts");

    const qlonglong missing = MakeChannelId(3, 200);
    QTest::newRow("no such channel") << missing << QString() << QString() << int(SVC_ERR_NOT_FOUND)
                                     << QStringList{QStringLiteral("${1}")};
    QTest::newRow("device fails") << qlonglong(kChannel) << "DevGetElement"
                                  << "3" << 2005 << QStringList{QStringLiteral("${1}")};
    QTest::newRow("organisation fails")
        << qlonglong(kChannel) << "OrgGetOrgBean"
        << "3" << 1001 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    // Even with no texts the failed lookup is still reported.
    QTest::newRow("empty list still reports")
        << missing << QString() << QString() << int(SVC_ERR_NOT_FOUND) << QStringList();
}

// On any failed lookup, no text is sent, not even texts without placeholders such as 'a' and 'b',
// and exactly one message carries the failing code.
void TstFrameEvents::soundSourceLookupFails()
{
    QFETCH(qlonglong, sourceId);
    QFETCH(QString, failOp);
    QFETCH(QString, failArgs);
    QFETCH(int, code);
    QFETCH(QStringList, texts);

    // Rows without failOp fail through the channel not existing, with no injected failure.
    if (!failOp.isEmpty())
        SvcTest::FailFor(failOp.toStdString(), failArgs.toStdString(), code);
    CAlarmBean alarm = ChannelAlarm();
    alarm.sourceId = sourceId;
    Deliver(EVT_GROUP_LINKAGE, SoundEvent(alarm, texts));
    QCOMPARE(TakeMessages(), QStringList{Failure(ErrText(code))});
    QCOMPARE(m_soundTexts->count(), 0);
}

// repeatTimes from the alarm config sets the number of plays: 3 here gives 3 plays of the
// configured file, each starting only after the one before has ended.
void TstFrameEvents::soundPlaysOnSoundThread()
{
    CAlarmParam param;
    param.repeatTimes = 3;
    param.soundFile = "/sounds/警报.wav";
    QCOMPARE(Svc()->SetSysConfig(CFG_ALARM, param), 0);
    Deliver(EVT_GROUP_LINKAGE, SoundEvent(ChannelAlarm(), {QStringLiteral("${1}")}));
    // Polled, because the plays run away from the test's thread and Deliver does not wait for
    // them.
    QTRY_COMPARE(m_sound.Plays(), 3);
    QTRY_COMPARE(m_sound.Playing(), 0);
    QVERIFY(m_sound.OneAfterAnother());
    QCOMPARE(m_sound.Paths().first(), QStringLiteral("/sounds/警报.wav"));
}

// Reading the config for key 200 is made to fail; the failure still becomes a type-0 message and
// nothing plays.
void TstFrameEvents::soundConfigReadFailure()
{
    SvcTest::FailFor("GetSysConfig", "200", SVC_ERR_DB_OPERATE);
    Deliver(EVT_GROUP_LINKAGE, SoundEvent(ChannelAlarm(), {QString()}));
    // Polled rather than compared at once, so the message can arrive after Deliver returns.
    QTRY_COMPARE(m_messages, QStringList{Failure(ErrText(SVC_ERR_DB_OPERATE))});
    QCOMPARE(m_sound.Plays(), 0);
}

// Full path through the library: an enabled plan with sound on, whose one rule matches type 501 on
// kChannel, must play its sound for an injected alarm.
void TstFrameEvents::planAlarmPlaysItsSound()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    CAlarmParam param;
    param.repeatTimes = 2;
    param.soundFile = "/sounds/计划 plan.wav";
    QCOMPARE(Svc()->SetSysConfig(CFG_ALARM, param), 0);
    CAlarmPlanBean plan;
    plan.name = "Door 门口";
    plan.templateId = 1; // "All Day": no dependence on the time of day
    plan.enable = 1;
    plan.soundEnable = 1;
    plan.soundText = "${2} ${4}";
    CAlarmLinkRule rule;
    rule.src.alarmType = 501;
    rule.src.sourceId = kChannel;
    plan.rules = {rule};
    QCOMPARE(Svc()->AlarmAddPlan(plan), 0);

    // The library stores the alarm, finds the plan and raises its sound; nothing is injected
    // past the alarm itself.
    CAlarmBean alarm = ChannelAlarm();
    alarm.alarmId = 0;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    // repeatTimes 2 gives two plays, both of the file set above.
    QTRY_COMPARE(m_sound.Plays(), 2);
    QTRY_COMPARE(m_sound.Playing(), 0);
    const QString file = QStringLiteral("/sounds/计划 plan.wav");
    QCOMPARE(m_sound.Paths(), (QStringList{file, file}));
    QCOMPARE(m_soundTexts->count(), 1);
    // '${2} ${4}' gives ' 门口 Door ', the literal space, then ' Motion Detection Started ', hence
    // three spaces in the middle.
    QCOMPARE(m_soundTexts->at(0).at(0).toString(),
             QStringLiteral(" 门口 Door   Motion Detection Started "));

    // A disabled plan raises no sound for the next alarm of its source.
    std::list<CBatchTaskResult> items(1);
    // The batch item names the plan by the id AlarmAddPlan filled into plan; with 0 as the first
    // argument the plan is disabled.
    items.front().m_llId = plan.id;
    QCOMPARE(Svc()->AlarmEnablePlan(0, items), 0);
    m_sound.Reset();
    alarm.alarmTime = "2026-12-12 05:01:00";
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
    // Still one: the disabled plan sent no further text, and the reset output counted no plays.
    QCOMPARE(m_soundTexts->count(), 1);
    QCOMPARE(m_sound.Plays(), 0);
}

// The Frame holds exactly one observer in each of its three groups and drops all of them when
// deleted; events delivered afterwards must reach nothing.
void TstFrameEvents::noEventsAfterDestruction()
{
    const int groups[] = {EVT_GROUP_PRESET, EVT_GROUP_LINKAGE, EVT_GROUP_SERVICE};
    for (int group : groups)
        QCOMPARE(SvcTest::ObserverCount(group), 1);
    // The spy goes first, as it is bound to the Frame.
    delete m_soundTexts;
    m_soundTexts = nullptr;
    delete m_frame;
    m_frame = nullptr;
    for (int group : groups)
        QCOMPARE(SvcTest::ObserverCount(group), 0);
    CEventBean event;
    event.eventType = EVT_SERVICE_ERROR;
    for (int group : groups)
        Deliver(group, event); // under ASan a callback into the deleted window fails here
}

// Writes count plain 640x480 images named pic0.jpg onward into the picture temp directory, for the
// picture threads to make thumbnails of.
void TstFrameEvents::MakePictures(int count)
{
    const QString dir = QString::fromUtf8(CCommonUtil::GetPicTempDir().c_str());
    for (int i = 0; i < count; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(dir + QStringLiteral("pic%1.jpg").arg(i)));
    }
}

// Each InitAfterLogin starts one picture thread: two quick calls give a count of 2, which falls to
// 0 once both finish.
void TstFrameEvents::pictureThreadPerLogin()
{
    MakePictures(20);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    // A fast relogin: the second thread waits for the first; both go once finished.
    m_frame->InitAfterLogin();
    m_frame->InitAfterLogin();
    QCOMPARE(m_frame->PicTransferThreadCount(), 2);
    QTRY_COMPARE(m_frame->PicTransferThreadCount(), 0);
    const QDir thumbs(QString::fromUtf8(CCommonUtil::GetLitPicTempDir().c_str()));
    // The site's own map pictures get thumbnails too, but for the damaged one, which no
    // image can be made of.
    QStringList pictures = QDir(QString::fromUtf8(CCommonUtil::GetPicTempDir().c_str())).entryList(QDir::Files);
    // removeOne fails the test if the damaged picture is missing, so the site data must contain
    // it.
    QVERIFY(pictures.removeOne(QStringLiteral("emap_damaged.png")));
    // One thumbnail per picture except the damaged one: the 20 made here plus the site's own.
    QCOMPARE(thumbs.entryList(QDir::Files).size(), pictures.size());
}

// Deleting the Frame right after login must still leave a thumbnail for every picture except the
// damaged one, since destruction waits for the running thread.
void TstFrameEvents::destroyedWhilePictureThreadRuns()
{
    MakePictures(20);
    QCOMPARE(Svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    m_frame->InitAfterLogin();
    delete m_soundTexts;
    m_soundTexts = nullptr;
    delete m_frame; // waits for the thread; deleting it running would abort
    m_frame = nullptr;
    const QDir thumbs(QString::fromUtf8(CCommonUtil::GetLitPicTempDir().c_str()));
    // The site's own map pictures get thumbnails too, but for the damaged one, which no
    // image can be made of.
    QStringList pictures = QDir(QString::fromUtf8(CCommonUtil::GetPicTempDir().c_str())).entryList(QDir::Files);
    QVERIFY(pictures.removeOne(QStringLiteral("emap_damaged.png")));
    QCOMPARE(thumbs.entryList(QDir::Files).size(), pictures.size());
}

} // namespace shell_tst_frame_events

OMNILO_TEST_MAIN(shell_tst_frame_events::TstFrameEvents)
#include "tst_frame_events.moc"
