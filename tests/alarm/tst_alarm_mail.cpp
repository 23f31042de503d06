// Alarm mails of the pop-up list: the letter's content, and its way through the mail thread
// to an SMTP server the test runs on 127.0.0.1.
#include "alarm/alarmrecord_form.h"
#include "service_manager.h"
#include "alarm/pop_alarm_list.h"
#include "alarm/send_email_thread.h"
#include "smtp_sink.h"
#include "test_support.h"
#include "test_main.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace alarm_tst_alarm_mail {

namespace {

// The alarm time goes into text slot 3, the slot MailContent takes the "Alarm Time" line from, as
// the content test shows. Device 1 is the device that init names "Cam-1".
CAlarmTrapBean Trap(const std::string& time, int type = 501, int level = 0)
{
    CAlarmTrapBean trap;
    trap.m_llDevId = 1;
    trap.m_nAlarmType = type;
    trap.m_nAlarmLevel = level;
    trap.m_strText[3] = time;
    return trap;
}

// Delivers the trap as an event of the alarm group, as the service would. The type defaults to a
// mail event.
void InjectMail(const CAlarmTrapBean& trap, int type = EVT_ALARM_MAIL)
{
    CEventBean event;
    event.eventType = type;
    event.alarmTrap = trap;
    SvcTest::InjectEvent(EVT_GROUP_ALARM, event);
}

void UseAccount(int port)
{
    CEmailParam account;
    account.smtpServer = "127.0.0.1";
    account.smtpPort = port;
    account.sender = "vms@example.org";
    account.receiver1 = "ops@example.org";
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_EMAIL, account), 0);
}

// Upper bound for every wait on the mail thread, which sends on its own.
const int kMailWaitMs = 15000;

} // namespace

class TstAlarmMail : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void content_data();
    void content();
    void letterReachesServer();
    void otherTypesSendNothing();
    void floodLeavesInOrderOnFewConnections();
    void queueIsBoundedAndDropsAreLogged();
    void refusedConnectionDropsLetter();
    void destroyWhileServerHangs();
    // Last: its thread is left to the application's end.
    void stillSendingAtTheEnd();

private:
    std::unique_ptr<PopAlarmList> m_list;
};

// The fixture site is used with device 1 named "Cam-1", the name the letters show as the source. A
// new list is made for each test.
void TstAlarmMail::init()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    QCOMPARE(TestSupport::LogIn(), 0);
    QVERIFY(SvcTest::SetDeviceName(1, "Cam-1"));
    m_list = std::make_unique<PopAlarmList>(nullptr);
}

// Destroying the list after each test also exercises its shutdown of the mail thread.
void TstAlarmMail::cleanup()
{
    m_list.reset();
}

void TstAlarmMail::content_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("levelText");
    // Level 0 is written as "Level 1".
    QTest::newRow("plain") << "2024-05-06 07:08:09" << "Cam-1" << 0 << "Cam-1" << "Level 1";
    // The device name is HTML-escaped because the lines are joined by <br> markup.
    QTest::newRow("markup escaped") << "2024-05-06 07:08:09" << "<b>Gate & Yard</b>" << 4
                                    << "&lt;b&gt;Gate &amp; Yard&lt;/b&gt;" << "Level 5";
}

void TstAlarmMail::content()
{
    QFETCH(QString, time);
    QFETCH(QString, device);
    QFETCH(int, level);
    QFETCH(QString, source);
    QFETCH(QString, levelText);
    // The type text comes from the record form, and in the mail it must appear escaped.
    const QString type = AlarmRecordForm::AlarmTypeText(false, 501, 0);
    QVERIFY(!type.isEmpty());
    QCOMPARE(PopAlarmList::MailContent(Trap(time.toStdString(), 501, level), device),
             QStringLiteral("Alarm Time: %1<br>Alarm Source: %2<br>Alarm Type: %3<br>Alarm Level: %4")
                 .arg(time, source, type.toHtmlEscaped(), levelText));
}

void TstAlarmMail::letterReachesServer()
{
    SmtpSink sink;
    UseAccount(sink.port());
    InjectMail(Trap("2024-05-06 07:08:09"));
    // Delivery runs on the mail thread, so the test polls until the sink holds a letter.
    QTRY_COMPARE_WITH_TIMEOUT(sink.letters().size(), size_t(1), kMailWaitMs);
    const SmtpSink::Letter letter = sink.letters().front();
    QCOMPARE(letter.subject, QByteArray("Alarm Mail"));
    // The body holds four fields separated by <br>, compared in order.
    const QStringList lines = QString::fromUtf8(letter.body).split(QStringLiteral("<br>"));
    const QStringList want{QStringLiteral("Alarm Time: 2024-05-06 07:08:09"),
                           QStringLiteral("Alarm Source: Cam-1"),
                           QStringLiteral("Alarm Type: ") + AlarmRecordForm::AlarmTypeText(false, 501, 0),
                           QStringLiteral("Alarm Level: Level 1")};
    QCOMPARE(lines, want);
}

void TstAlarmMail::otherTypesSendNothing()
{
    SmtpSink sink;
    UseAccount(sink.port());
    // Event type 8 and the sound event yield no letter. Only the third event sends, with one
    // SendMails call.
    InjectMail(Trap("2024-01-01 00:00:01"), 8);
    InjectMail(Trap("2024-01-01 00:00:02"), EVT_LINK_SOUND);
    InjectMail(Trap("2024-01-01 00:00:03"));
    QTRY_COMPARE_WITH_TIMEOUT(sink.letters().size(), size_t(1), kMailWaitMs);
    QVERIFY(sink.letters().front().body.startsWith("Alarm Time: 2024-01-01 00:00:03"));
    QCOMPARE(SvcTest::CountCalls("SendMails"), 1);
}

void TstAlarmMail::floodLeavesInOrderOnFewConnections()
{
    SmtpSink sink;
    UseAccount(sink.port());
    // Names run from 00:00 to 04:59 as zero-padded minutes and seconds, so the bodies sort as
    // strings in injection order.
    const int n = 300;
    for (int i = 0; i < n; ++i)
        InjectMail(Trap(QStringLiteral("2024-01-01 00:%1:%2")
                            .arg(i / 60, 2, 10, QLatin1Char('0'))
                            .arg(i % 60, 2, 10, QLatin1Char('0'))
                            .toStdString()));
    // A letter a second would take five minutes.
    QTRY_COMPARE_WITH_TIMEOUT(sink.letters().size(), size_t(n), kMailWaitMs);
    const auto letters = sink.letters();
    for (int i = 1; i < n; ++i)
        QVERIFY(letters[i - 1].body < letters[i].body); // the times rise
    // Letters go out in batches of kBatch per connection, so 300 letters need few connections. The
    // slack of 2 allows for partial batches.
    QVERIFY2(sink.connections() <= n / SendEmailThread::kBatch + 2,
             QByteArray::number(sink.connections()));
}

void TstAlarmMail::queueIsBoundedAndDropsAreLogged()
{
    // In Hang mode the sink accepts a connection but does not answer, so the first send blocks the
    // thread.
    SmtpSink sink(SmtpSink::Mode::Hang);
    UseAccount(sink.port());
    InjectMail(Trap("2024-01-01 00:00:00"));
    // Waits until the thread is blocked inside that first send before filling the queue.
    QTRY_COMPARE_WITH_TIMEOUT(sink.connections(), 1, kMailWaitMs);
    // The thread waits for the server: these queue, the oldest five beyond the bound go.
    SvcTest::ClearLog();
    for (int i = 0; i < SendEmailThread::kMaxQueued + 5; ++i)
        InjectMail(Trap("2024-01-01 00:00:01"));
    // Delivers the injected events so the list queues every letter before the log is checked.
    SvcTest::FlushEvents();
    QTRY_VERIFY_WITH_TIMEOUT(
        SvcTest::HasLogLine(4, "Alarm mail dropped, 500 waiting: Alarm Mail"), kMailWaitMs);
    int dropped = 0;
    for (const SvcTest::LogLine& line : SvcTest::LogLines())
        dropped += QByteArray::fromStdString(line.text).startsWith("Alarm mail dropped") ? 1 : 0;
    // Exactly five drop lines: one for each letter beyond the bound.
    QCOMPARE(dropped, 5);
    // Destroying the list while the send still hangs logs the letters that were never sent.
    m_list.reset();
    QVERIFY(SvcTest::HasLogLine(4, "500 alarm mails dropped unsent at the end"));
    // Lets the hung connection end so the sink can close.
    sink.release();
}

void TstAlarmMail::refusedConnectionDropsLetter()
{
    // The closed port refuses the connection; that letter is dropped after one SendMails call.
    UseAccount(SmtpSink::ClosedPort());
    InjectMail(Trap("2024-01-01 00:00:01"));
    QTRY_COMPARE_WITH_TIMEOUT(SvcTest::CountCalls("SendMails"), 1, kMailWaitMs);
    // The next letter goes out to a server that answers; the refused one is not sent again.
    SmtpSink sink;
    UseAccount(sink.port());
    InjectMail(Trap("2024-01-01 00:00:02"));
    QTRY_COMPARE_WITH_TIMEOUT(sink.letters().size(), size_t(1), kMailWaitMs);
    QVERIFY(sink.letters().front().body.startsWith("Alarm Time: 2024-01-01 00:00:02"));
    // The second call is the new letter's; the refused letter was not tried again.
    QCOMPARE(SvcTest::CountCalls("SendMails"), 2);
}

void TstAlarmMail::destroyWhileServerHangs()
{
    SmtpSink sink(SmtpSink::Mode::Hang);
    UseAccount(sink.port());
    InjectMail(Trap("2024-01-01 00:00:01"));
    InjectMail(Trap("2024-01-01 00:00:02"));
    QTRY_COMPARE_WITH_TIMEOUT(sink.connections(), 1, kMailWaitMs);
    // QPointer becomes null when the thread deletes itself, which the test waits for.
    QPointer<SendEmailThread> thread = m_list->mailThread();
    QElapsedTimer clock;
    clock.start();
    m_list.reset();
    // Destruction waits about three seconds for the hung send (2900 to 4000 ms), then returns with
    // the thread still alive.
    QVERIFY2(clock.elapsed() < 4000, QByteArray::number(clock.elapsed()));
    QVERIFY(clock.elapsed() >= 2900);
    QVERIFY(!thread.isNull());
    // The hanging send ends once the server lets go; the thread then deletes itself and the
    // queued letter is never sent.
    sink.release();
    QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), kMailWaitMs);
    // The second queued letter never opened a connection.
    QCOMPARE(sink.connections(), 1);
    QCOMPARE(SvcTest::CountCalls("SendMails"), 1);
}

// A thread still inside a send when the list goes and no event loop runs again is waited
// for and deleted at the application's end; the sanitizer's leak check holds it to account.
void TstAlarmMail::stillSendingAtTheEnd()
{
    SmtpSink sink(SmtpSink::Mode::Hang);
    UseAccount(sink.port());
    InjectMail(Trap("2024-01-01 00:00:03"));
    QTRY_COMPARE_WITH_TIMEOUT(sink.connections(), 1, kMailWaitMs);
    // Taken before the list goes, so the thread can still be checked afterwards.
    QPointer<SendEmailThread> thread = m_list->mailThread();
    m_list.reset();
    QVERIFY(!thread.isNull());
    // The thread is still inside its send when the test ends; release only lets the connection
    // end.
    QVERIFY(thread->isRunning());
    sink.release();
}

} // namespace alarm_tst_alarm_mail

OMNILO_TEST_MAIN(alarm_tst_alarm_mail::TstAlarmMail)
#include "tst_alarm_mail.moc"
