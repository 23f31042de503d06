// Alarm follow-ups of a stored linkage (the live view and the mail events) and mail sending
// over SMTP against a local server.
#include "service_manager.h"
#include "svc_errors.h"
#include "smtp_sink.h"
#include "test_support.h"
#include "test_main.h"

#include <QtTest>

#include <mutex>

namespace svc_tst_svc_alarm_mail {

namespace {

// Each sink, helper and test uses this shared instance.
CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

// Collects the events of one group.
class GroupSink : public IObserver<CEventBean>
{
public:
    // The sink attaches in the constructor and detaches in the destructor, so it collects the
    // group's events only while it lives. Update and events both lock m_mutex, so a snapshot never
    // sees a half-appended vector.
    explicit GroupSink(int group)
        : m_group(group)
    {
        Svc()->AttachServiceEvent(this, group);
    }
    ~GroupSink() override { Svc()->DetachServiceEvent(this, m_group); }
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(*event);
    }
    // Returns a copy taken under the lock. The tests call it again after each check instead of
    // keeping a reference.
    std::vector<CEventBean> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    int m_group;
    std::mutex m_mutex;
    std::vector<CEventBean> m_events;
};

// The device part sets bit 32, so the id checks that 64-bit ids reach the live links and the trap
// unchanged.
const CHN_ID kSource = (1LL << 32) | 2; // a camera above bit 31

// seconds becomes the live play time. The tests show that 0 and -1 leave the target out of the
// live view event.
CAlarmLinkActBean LiveAct(long long target, int seconds)
{
    CAlarmLinkActBean act;
    act.m_llDevId = target;
    act.m_nLiveSeconds = seconds;
    return act;
}

// receiver2 is left unset, and mailArrives expects exactly two recipients, the first and third
// receivers.
CEmailParam Account(int port)
{
    CEmailParam p;
    p.smtpServer = "127.0.0.1";
    p.smtpPort = port;
    p.sender = "vms@example.org";
    p.receiver1 = "a@example.org";
    p.receiver3 = "c@example.org";
    return p;
}

// The body mixes an HTML line break with non-ASCII text, so the byte compare in mailArrives checks
// the UTF-8 bytes too.
CEmailLetter Letter()
{
    CEmailLetter letter;
    letter.subject = "Alarm Mail";
    letter.content = "Alarm Time: 2024-05-06 07:08:09<br>Alarm Source: 大门";
    return letter;
}

} // namespace

class TstSvcAlarmMail : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void linkedAlarmBringsFollowUps();
    void followUpsOnlyAsLinked_data();
    void followUpsOnlyAsLinked();
    void recordDefaults();
    void mailArrives();
    void mailFailures_data();
    void mailFailures();
    void lineBreaksInAddressesRefused_data();
    void lineBreaksInAddressesRefused();
};

void TstSvcAlarmMail::init()
{
    // The Fixture site is used here, unlike the default site used by the link test.
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
}

void TstSvcAlarmMail::linkedAlarmBringsFollowUps()
{
    CAlarmLinkActCfg cfg;
    cfg.m_nSendMail = 1;
    const CHN_ID farTarget = (3LL << 32) | 2;
    // Map order puts 1, then 2, then farTarget. Target 2 has -1 seconds, so the expected live list
    // below holds only 1 and farTarget, in that order.
    cfg.m_mapLinkAct[1] = LiveAct(1, 10);
    cfg.m_mapLinkAct[farTarget] = LiveAct(farTarget, 45);
    cfg.m_mapLinkAct[2] = LiveAct(2, -1); // a preset only, no live view
    std::list<long long> ids{kSource};
    // The source needs both the camera-alarm capability and the live right before CopyAlarmCfg
    // stores the linkage for type 502.
    QCOMPARE(SvcTest::SetChannelFlags(kSource, CHN_CAP_CAMERA_ALARM | CHN_RIGHT_LIVE), true);
    QCOMPARE(Svc()->CopyAlarmCfg(ids, 502, "", cfg), 0);

    // Both sinks are made after the configuration and before the alarm, so they see only what this
    // one alarm sets off.
    GroupSink view(EVT_GROUP_ALARM_VIEW);
    GroupSink alarms(EVT_GROUP_ALARM);
    CAlarmBean alarm;
    alarm.alarmId = (7LL << 32) | 5;
    alarm.alarmType = 502;
    alarm.sourceId = kSource;
    alarm.sourceName = "Recorder-Camera 2";
    alarm.alarmTime = "2024-05-06 07:08:09";
    alarm.level = 3;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();

    QCOMPARE(view.events().size(), size_t(1));
    const CEventBean live = view.events().front();
    QCOMPARE(live.eventType, EVT_ALARM_LIVE_VIEW);
    // The live view event carries the injected alarm unchanged, 64-bit alarm id included.
    QCOMPARE(live.alarm, alarm);
    std::vector<std::pair<long long, int>> got;
    for (const CLinkLiveBean& l : live.liveLinks)
        got.emplace_back(l.chnId, l.playTime);
    const std::vector<std::pair<long long, int>> want{{1, 10}, {farTarget, 45}};
    QCOMPARE(got, want);

    QCOMPARE(alarms.events().size(), size_t(1));
    const CAlarmTrapBean trap = alarms.events().front().alarmTrap;
    QCOMPARE(alarms.events().front().eventType, EVT_ALARM_MAIL);
    QCOMPARE(trap.m_llDevId, kSource);
    QCOMPARE(trap.m_nAlarmType, 502);
    QCOMPARE(trap.m_nAlarmLevel, 3);
    // Index 3 of the trap's texts holds the alarm time, copied from the alarm.
    QCOMPARE(trap.m_strText[3], alarm.alarmTime);
}

void TstSvcAlarmMail::followUpsOnlyAsLinked_data()
{
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<int>("sendMail");
    QTest::addColumn<int>("liveSeconds");
    QTest::addColumn<int>("viewEvents");
    QTest::addColumn<int>("mailEvents");
    // Each row turns off one follow-up. An unlinked type 503 gets neither, mail off still gets the
    // live view, and 0 live seconds still gets the mail event.
    QTest::newRow("another type") << 503 << 1 << 30 << 0 << 0;
    QTest::newRow("mail off") << 502 << 0 << 30 << 1 << 0;
    QTest::newRow("no live target") << 502 << 1 << 0 << 0 << 1;
}

void TstSvcAlarmMail::followUpsOnlyAsLinked()
{
    QFETCH(int, alarmType);
    QFETCH(int, sendMail);
    QFETCH(int, liveSeconds);
    CAlarmLinkActCfg cfg;
    cfg.m_nSendMail = sendMail;
    cfg.m_mapLinkAct[1] = LiveAct(1, liveSeconds);
    std::list<long long> ids{1};
    QCOMPARE(SvcTest::SetChannelFlags(1, CHN_CAP_CAMERA_ALARM | CHN_RIGHT_LIVE), true);
    QCOMPARE(Svc()->CopyAlarmCfg(ids, 502, "", cfg), 0);
    GroupSink view(EVT_GROUP_ALARM_VIEW);
    GroupSink alarms(EVT_GROUP_ALARM);
    CAlarmBean alarm;
    alarm.alarmType = alarmType;
    alarm.sourceId = 1;
    SvcTest::InjectAlarm(alarm);
    SvcTest::FlushEvents();
    QTEST(int(view.events().size()), "viewEvents");
    QTEST(int(alarms.events().size()), "mailEvents");
}

void TstSvcAlarmMail::recordDefaults()
{
    CAlarmParam alarm;
    QCOMPARE(Svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    // The alarm playback defaults are 10 and 20, and the mail server stays empty until one is set.
    QCOMPARE(alarm.playBefore, 10);
    QCOMPARE(alarm.playAfter, 20);
    CEmailParam mail;
    QCOMPARE(Svc()->GetSysConfig(CFG_EMAIL, mail), 0);
    QVERIFY(mail.smtpServer.empty());
    const CEmailParam set = Account(2525);
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, set), 0);
    QCOMPARE(Svc()->GetSysConfig(CFG_EMAIL, mail), 0);
    QCOMPARE(mail, set);
}

void TstSvcAlarmMail::mailArrives()
{
    // SmtpSink runs a local SMTP server on its own port and records each letter it receives.
    SmtpSink sink;
    CEmailParam account = Account(sink.port());
    account.enableAuth = 1;
    account.userName = "vms";
    account.password = "secret";
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, account), 0);
    QCOMPARE(Svc()->SendMail(Letter()), 0);
    const auto letters = sink.letters();
    QCOMPARE(letters.size(), size_t(1));
    // The sender and the recipients reach the server wrapped in angle brackets.
    QCOMPARE(letters[0].from, QByteArray("<vms@example.org>"));
    QCOMPARE(letters[0].recipients,
             QStringList({QStringLiteral("<a@example.org>"), QStringLiteral("<c@example.org>")}));
    QCOMPARE(letters[0].subject, QByteArray("Alarm Mail"));
    QCOMPARE(QString::fromUtf8(letters[0].body), QString::fromUtf8(Letter().content.c_str()));
}

void TstSvcAlarmMail::mailFailures_data()
{
    // In the rows, "no server set" and "connection refused" both give 2040, while a refused login
    // and refused recipients give 2041 and 2042.
    QTest::addColumn<int>("mode"); // SmtpSink::Mode, or -1 a closed port, -2 no server
    QTest::addColumn<int>("code");
    QTest::newRow("no server set") << -2 << 2040;
    QTest::newRow("connection refused") << -1 << 2040;
    QTest::newRow("login refused") << int(SmtpSink::Mode::RefuseAuth) << 2041;
    QTest::newRow("recipients refused") << int(SmtpSink::Mode::RefuseRecipients) << 2042;
}

void TstSvcAlarmMail::mailFailures()
{
    QFETCH(int, mode);
    std::unique_ptr<SmtpSink> sink;
    // The account starts on a closed port and gets the sink's port only when a sink mode is given.
    // Mode -2 never stores it, so SendMail runs with the empty default server.
    CEmailParam account = Account(SmtpSink::ClosedPort());
    account.enableAuth = 1;
    account.userName = "vms";
    account.password = "wrong";
    if (mode >= 0) {
        sink = std::make_unique<SmtpSink>(static_cast<SmtpSink::Mode>(mode));
        account.smtpPort = sink->port();
    }
    if (mode != -2)
        QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, account), 0);
    QTEST(Svc()->SendMail(Letter()), "code");
    if (sink)
        QVERIFY(sink->letters().empty());
}

void TstSvcAlarmMail::lineBreaksInAddressesRefused_data()
{
    // The field index picks from target in the order sender, receiver1, receiver2, receiver3.
    QTest::addColumn<int>("field"); // 0 sender, 1-3 receivers
    QTest::addColumn<QByteArray>("address");
    QTest::newRow("receiver LF") << 1 << QByteArray("a@example.org>\nRCPT TO:<evil@example.org");
    QTest::newRow("receiver CRLF") << 3 << QByteArray("c@example.org>\r\nRCPT TO:<evil@example.org");
    QTest::newRow("sender CR") << 0 << QByteArray("vms@example.org>\rRCPT TO:<evil@example.org");
}

void TstSvcAlarmMail::lineBreaksInAddressesRefused()
{
    QFETCH(int, field);
    QFETCH(QByteArray, address);
    SmtpSink sink;
    CEmailParam good = Account(sink.port());
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, good), 0);
    CEmailParam bad = good;
    std::string* target[] = {&bad.sender, &bad.receiver1, &bad.receiver2, &bad.receiver3};
    *target[field] = address.toStdString();
    // A CR, LF or CRLF in any address fails the whole set with INVALID_PARAM. The reads that
    // follow show the earlier account was kept.
    QCOMPARE(Svc()->SetSysConfig(CFG_EMAIL, bad), int(SVC_ERR_INVALID_PARAM));
    CEmailParam stored;
    QCOMPARE(Svc()->GetSysConfig(CFG_EMAIL, stored), 0);
    QCOMPARE(stored.receiver1, good.receiver1);
    QCOMPARE(stored.sender, good.sender);
    // The stored account still sends to its own receivers only.
    QCOMPARE(Svc()->SendMail(Letter()), 0);
    QCOMPARE(sink.letters().size(), size_t(1));
    // Two recipients means the text after the line break never became an extra RCPT at the server.
    QCOMPARE(sink.letters()[0].recipients.size(), 2);
}

} // namespace svc_tst_svc_alarm_mail

OMNILO_TEST_MAIN(svc_tst_svc_alarm_mail::TstSvcAlarmMail)
#include "tst_svc_alarm_mail.moc"
