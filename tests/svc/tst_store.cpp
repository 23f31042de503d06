// The store, configuration records, sessions and the test controls of the service library.
#include "common_util.h"
#include "service_manager.h"
#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QtSql>
#include <QtTest>

namespace svc_tst_store {

namespace {

// The alarm record's defaults: the kinds' tones in Sound/ of the data folder.
CAlarmParam DefaultAlarm()
{
    CAlarmParam alarm;
    // Joins DataDir directly to Sound/, so DataDir is taken to end with a separator.
    const auto tone = [](const char* name) {
        return QString(TestSupport::DataDir() + QStringLiteral("Sound/") + QLatin1String(name))
            .toStdString();
    };
    alarm.alarmInputSound = tone("AlarmInput.wav");
    alarm.deviceOfflineSound = tone("DeviceOffline.wav");
    alarm.tamperingSound = tone("Tampering.wav");
    alarm.motionSound = tone("MotionDetection.wav");
    alarm.otherAlarmSound = tone("OtherAlarm.wav");
    return alarm;
}

} // namespace

class TstStore : public QObject
{
    Q_OBJECT
private slots:
    // Every test function and row starts from a fresh site.
    void init() { TestSupport::FreshSite(); }

    void storeSurvivesRestart();
    void demoSiteSeededOnce();
    void logCopiedBackOffTheWritingThread();
    void configDefaultsAndRoundTrip();
    void configRejectsWrongId();
    void failedConfigReadIsAnError_data();
    void failedConfigReadIsAnError();
    void alarmSoundObserversFollowTheSwitch();
    void loginResults_data();
    void loginResults();
    void sessionQueries();
    void loginsFromSuccessiveThreads();
    void forcedFailures();
    void startupResultFromEnvironment();
    void sysLogIsWrittenAndCaptured();
    void toULongIp_data();
    void toULongIp();
    void genSameFileName();
    void localTimeRoundTrip();

private:
    static CServiceManager* svc() { return CServiceManager::GetInstance(); }
    // Tears the service down and deletes the singleton before starting again. What the next calls
    // see must come back from the store.
    static void restart()
    {
        svc()->CleanupService();
        CServiceManager::DelInstance();
        QCOMPARE(svc()->StartupService(), 0);
    }
};

void TstStore::storeSurvivesRestart()
{
    // The non-ASCII user name checks that text survives the store byte for byte, and == compares
    // the whole record.
    CStartupParam p;
    p.server = "10.0.0.1";
    p.port = 9100;
    p.userName = "操作员";
    p.autoLogin = 1;
    QCOMPARE(svc()->SetSysConfig(CFG_STARTUP, p), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), 0);
    restart();
    CStartupParam back;
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, back), 0);
    QVERIFY(back == p);
    std::string lang;
    QCOMPARE(svc()->GetSysConfig(CFG_LANGUAGE, lang), 0);
    QCOMPARE(lang, std::string("Chs"));
}

void TstStore::demoSiteSeededOnce()
{
    // A login proves the seeded users; a restart must not seed again over changed data.
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);
    const QString db = TestSupport::DataDir() + QStringLiteral("omnilo.db");
    QVERIFY(QFile::exists(db));
    {
        // A second connection under its own name, peek, edits the database file behind the
        // service, renaming the seeded admin to root.
        QSqlDatabase conn = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        conn.setDatabaseName(db);
        QVERIFY(conn.open());
        QSqlQuery q(conn);
        QVERIFY(q.exec(QStringLiteral("UPDATE usr SET name = 'root' WHERE name = 'admin'")));
        conn.close();
    }
    // The inner block ends conn and the query before removeDatabase, since Qt warns when a
    // connection is removed while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    restart();
    // After the restart admin is unknown and root logs in with the old password, so the seed did
    // not run again.
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), int(SVC_ERR_USER_NOT_EXIST));
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "root", "admin123"), 0);
}

void TstStore::logCopiedBackOffTheWritingThread()
{
    // Each state change commits a few pages: enough of them fill the log past its limit, and
    // the copy back into the file is then counted by the checkpointer's own thread.
    const int before = SvcTest::StoreCheckpoints();
    // Toggles device 1 between 0 and 2005 (odd i) until the checkpoint count moves, giving up
    // after 1500 writes. QTRY_VERIFY then waits in case the count only rises later on the
    // checkpointer's thread.
    for (int i = 0; i < 1500 && SvcTest::StoreCheckpoints() == before; ++i)
        QVERIFY(SvcTest::SetDeviceState(1, i % 2 ? 2005 : 0));
    QTRY_VERIFY(SvcTest::StoreCheckpoints() > before);
    // Nothing written before or after the copy is lost across a restart.
    QVERIFY(SvcTest::SetDeviceState(1, 2005));
    // The last write, 2005, is made after the copy, and every channel of device 1 must show it
    // after the restart.
    restart();
    std::list<CChannelBean> channels;
    QCOMPARE(svc()->DevGetChannelList(1, CHN_VIDEO, 0, channels), 0);
    QVERIFY(!channels.empty());
    for (const CChannelBean& channel : channels)
        QCOMPARE(channel.state, 2005);
}

void TstStore::configDefaultsAndRoundTrip()
{
    CAlarmParam alarm;
    alarm.alarmSound = 7;
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarm), 0);
    QVERIFY(alarm == DefaultAlarm()); // nothing stored: the defaults, whatever was passed in

    CCustomizedInfo info;
    QCOMPARE(svc()->GetSysConfig(CFG_CUSTOMIZED, info), 0);
    QVERIFY(!info.productName.empty());
    // Exactly two languages, keyed by code with the display name as value.
    QCOMPARE(info.languages.size(), size_t(2));
    QCOMPARE(info.languages.at("Eng"), std::string("English"));
    QVERIFY(info.languages.count("Chs"));

    // The round trip uses a non-ASCII sound path and changes three fields, compared as a whole
    // record.
    alarm.soundType = 1;
    alarm.soundFile = "/tmp/警报.wav";
    alarm.repeatTimes = 5;
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, alarm), 0);
    CAlarmParam back;
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, back), 0);
    QVERIFY(back == alarm);
}

void TstStore::configRejectsWrongId()
{
    CStartupParam p;
    // Id and record type must match in both directions, or the call returns SVC_ERR_INVALID_PARAM.
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, p), int(SVC_ERR_INVALID_PARAM));
    CAlarmParam a;
    QCOMPARE(svc()->SetSysConfig(CFG_STARTUP, a), int(SVC_ERR_INVALID_PARAM));
}

void TstStore::failedConfigReadIsAnError_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("records not readable") << "UPDATE config SET value = 'not a record'";
    QTest::newRow("table gone") << "DROP TABLE config";
}

void TstStore::failedConfigReadIsAnError()
{
    QFETCH(QString, damage);
    // Every record is stored first, so each read below meets a damaged store rather than an absent
    // record.
    QCOMPARE(svc()->SetSysConfig(CFG_STARTUP, CStartupParam()), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, CAlarmParam()), 0);
    QCOMPARE(svc()->SetSysConfig(CFG_LANGUAGE, std::string("Chs")), 0);
    // SetCustomizedInfo stores the customized record through the test controls.
    SvcTest::SetCustomizedInfo(CCustomizedInfo());
    {
        QSqlDatabase conn =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        conn.setDatabaseName(TestSupport::DataDir() + QStringLiteral("omnilo.db"));
        QVERIFY(conn.open());
        // The row's SQL damages the store in place, and the block again ends conn before
        // removeDatabase.
        QVERIFY(QSqlQuery(conn).exec(damage));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));

    // Each read fails with its code and leaves the caller's record as it was, so that no
    // caller takes the defaults for what the operator stored.
    CStartupParam startup;
    startup.server = "kept";
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, startup), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(startup.server, std::string("kept"));
    CAlarmParam alarm;
    alarm.repeatTimes = 9;
    QCOMPARE(svc()->GetSysConfig(CFG_ALARM, alarm), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(alarm.repeatTimes, 9);
    CCustomizedInfo info;
    info.productName = "kept";
    QCOMPARE(svc()->GetSysConfig(CFG_CUSTOMIZED, info), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(info.productName, std::string("kept"));
    std::string language = "kept";
    QCOMPARE(svc()->GetSysConfig(CFG_LANGUAGE, language), int(SVC_ERR_DB_OPERATE));
    QCOMPARE(language, std::string("kept"));
}

namespace {
class SoundObserver : public IObserver<int>
{
public:
    // The mutex guards values while Update appends; the test reads values only after FlushEvents.
    void Update(int* on) override
    {
        QMutexLocker lock(&mutex);
        values.append(*on);
    }
    QMutex mutex;
    QList<int> values;
};
} // namespace

void TstStore::alarmSoundObserversFollowTheSwitch()
{
    SoundObserver a, b;
    QCOMPARE(svc()->AlarmSoundAttachEvent(&a), 0);
    QCOMPARE(svc()->AlarmSoundAttachEvent(&b), 0);
    CAlarmParam p;
    p.alarmSound = 0;
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, p), 0);
    p.repeatTimes = 3; // the switch unchanged: no call
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, p), 0);
    p.alarmSound = 1;
    QCOMPARE(svc()->SetSysConfig(CFG_ALARM, p), 0);
    SvcTest::FlushEvents();
    // Three writes produce two calls. The first write sets the switch to 0 and notifies, the
    // unchanged second does not, and the third notifies 1. Both observers get the same sequence.
    QCOMPARE(a.values, QList<int>({0, 1}));
    QCOMPARE(b.values, QList<int>({0, 1}));
    // The observers live on the stack, so they are detached before the test returns.
    QCOMPARE(svc()->AlarmSoundDetachEvent(&a), 0);
    QCOMPARE(svc()->AlarmSoundDetachEvent(&b), 0);
}

void TstStore::loginResults_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::newRow("admin") << "127.0.0.1" << 9000 << "admin" << "admin123" << 0;
    // localhost is accepted as well as 127.0.0.1. An address that does not answer gives
    // SVC_ERR_CONNECT_SERVER, and port 0 gives SVC_ERR_INVALID_PARAM.
    QTest::newRow("operator on localhost") << "localhost" << 9000 << "operator" << "operator123" << 0;
    QTest::newRow("wrong password") << "127.0.0.1" << 9000 << "admin" << "nope" << int(SVC_ERR_WRONG_PASSWORD);
    QTest::newRow("unknown user") << "127.0.0.1" << 9000 << "ghost" << "x" << int(SVC_ERR_USER_NOT_EXIST);
    QTest::newRow("server does not answer") << "10.1.2.3" << 9000 << "admin" << "admin123" << int(SVC_ERR_CONNECT_SERVER);
    QTest::newRow("bad port") << "127.0.0.1" << 0 << "admin" << "admin123" << int(SVC_ERR_INVALID_PARAM);
}

void TstStore::loginResults()
{
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);
    QCOMPARE(svc()->SessionLogin(server.toUtf8().constData(), port, user.toUtf8().constData(),
                                 password.toUtf8().constData()),
             result);
    // Only a successful login leaves the status at 1.
    QCOMPARE(svc()->SessionGetLoginStatus(), result == 0 ? 1 : 0);
}

void TstStore::sessionQueries()
{
    CUserBean user;
    QCOMPARE(svc()->SessionQueryUserInfo(user), int(SVC_ERR_USER_OFFLINE));
    // Logged out, even the live-view permission reads 0.
    QCOMPARE(svc()->SessionQueryUserPermission(0), 0);

    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9001, "operator", "operator123"), 0);
    QCOMPARE(svc()->SessionQueryUserInfo(user), 0);
    QCOMPARE(user.userName, std::string("operator"));
    QCOMPARE(user.serverAddress, std::string("127.0.0.1"));
    QCOMPARE(user.port, 9001);
    QVERIFY(svc()->SessionQueryUserPermission(0));   // live view
    QVERIFY(!svc()->SessionQueryUserPermission(28)); // device management
    // SetPermission grants the right to the running session without a new login, and
    // SetUiCapability likewise withdraws capability 4.
    SvcTest::SetPermission(28, true);
    QVERIFY(svc()->SessionQueryUserPermission(28));
    QVERIFY(svc()->GetUiCapability(4));
    SvcTest::SetUiCapability(4, false);
    QVERIFY(!svc()->GetUiCapability(4));

    // The login without a server goes to the server of the last session.
    QCOMPARE(svc()->SessionLogout(), 0);
    QCOMPARE(svc()->SessionGetLoginStatus(), 0);
    QCOMPARE(svc()->SessionLogin("admin", "admin123", 0), 0);
    QCOMPARE(svc()->SessionQueryUserInfo(user), 0);
    // The port of the last session, 9001, is reused along with its server.
    QCOMPARE(user.port, 9001);
    QVERIFY(svc()->SessionQueryUserPermission(28));
}

namespace {
// Logs in once from its own thread, as the login dialog's worker does.
class LoginWorker : public QThread
{
public:
    // Only the pointer is kept; the string literals passed in outlive the thread.
    explicit LoginWorker(const char* password)
        : m_password(password)
    {
    }
    // Written by run on the worker thread and read only after wait returns.
    int result = -1;

protected:
    void run() override
    {
        result =
            CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", m_password);
    }

private:
    const char* m_password;
};
} // namespace

void TstStore::loginsFromSuccessiveThreads()
{
    // The operation log's writer keeps a connection for its thread's life: it writes the
    // first login's entry before the count.
    QCOMPARE(TestSupport::LogIn("admin"), 0);
    SvcTest::FlushEvents();
    // The baseline already includes the log writer's connection, opened for the first login's
    // entry.
    const int connections = QSqlDatabase::connectionNames().size();
    // Each worker is built where the last one stood, as a release build's allocator hands a
    // freed thread's address to the next: no worker may inherit an ended one's connection.
    alignas(LoginWorker) unsigned char place[sizeof(LoginWorker)];
    for (int i = 0; i < 8; ++i) {
        // Even i use a wrong password and odd i the right one, so rejected and accepted logins
        // alternate over eight threads.
        const bool right = i % 2 == 1;
        auto* worker = new (place) LoginWorker(right ? "admin123" : "wrong");
        worker->start();
        worker->wait();
        const int result = worker->result;
        worker->~LoginWorker();
        QCOMPARE(result, right ? 0 : int(SVC_ERR_WRONG_PASSWORD));
    }
    // Each worker's connection ended with it.
    QCOMPARE(QSqlDatabase::connectionNames().size(), connections);
}

void TstStore::forcedFailures()
{
    // A count of 2 fails exactly the next two logins with 2061, and the third goes through.
    SvcTest::FailNext("SessionLogin", 2061, 2);
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 2061);
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 2061);
    QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123"), 0);

    // FailFor matches the call's argument. The startup read, whose argument is "100", fails with
    // 1001, while the language read is untouched.
    SvcTest::FailFor("GetSysConfig", "100", 1001);
    CStartupParam p;
    QCOMPARE(svc()->GetSysConfig(CFG_STARTUP, p), 1001);
    std::string lang;
    QCOMPARE(svc()->GetSysConfig(CFG_LANGUAGE, lang), 0);

    // FailAlways holds until ClearFaults, and the two failed logouts still count among the three
    // calls checked below.
    SvcTest::FailAlways("SessionLogout", 3);
    QCOMPARE(svc()->SessionLogout(), 3);
    QCOMPARE(svc()->SessionLogout(), 3);
    SvcTest::ClearFaults();
    QCOMPARE(svc()->SessionLogout(), 0);

    const auto calls = SvcTest::Calls();
    // The login is logged with server, port and user only, without the password.
    QVERIFY(std::any_of(calls.begin(), calls.end(), [](const SvcTest::Call& c) {
        return c.op == "SessionLogin" && c.args == "127.0.0.1,9000,admin";
    }));
    QCOMPARE(SvcTest::CountCalls("SessionLogout"), 3);
}

void TstStore::startupResultFromEnvironment()
{
    // While set, the environment variable decides StartupService's result; "0" and unset both give
    // 0.
    qputenv("OMNILO_SVC_STARTUP_RESULT", "5");
    QCOMPARE(svc()->StartupService(), 5);
    qputenv("OMNILO_SVC_STARTUP_RESULT", "0");
    QCOMPARE(svc()->StartupService(), 0);
    qunsetenv("OMNILO_SVC_STARTUP_RESULT");
    QCOMPARE(svc()->StartupService(), 0);
}

void TstStore::sysLogIsWrittenAndCaptured()
{
    // SysLog takes printf-style arguments or a ready QString. Both lines are captured with their
    // level and written to log/omnilo.log.
    svc()->SysLog(1, nullptr, 4, "client/x.cpp", 12, "Open file [%s] failed", "a/b.txt");
    svc()->SysLog(1, nullptr, 2, "client/x.cpp", 13, QStringLiteral("设备 %1").arg(7));
    QVERIFY(SvcTest::HasLogLine(4, "Open file [a/b.txt] failed"));
    QVERIFY(SvcTest::HasLogLine(2, "设备 7"));
    QFile log(TestSupport::DataDir() + QStringLiteral("log/omnilo.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Each file line carries the level in brackets, then file:line, then the message.
    QVERIFY(text.contains(QStringLiteral("[4] client/x.cpp:12 Open file [a/b.txt] failed")));
    QVERIFY(text.contains(QStringLiteral("设备 7")));
}

void TstStore::toULongIp_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<qulonglong>("value");
    QTest::newRow("plain") << "192.168.1.10" << qulonglong(0xC0A8010A);
    // 010 reads as ten, not as octal eight.
    QTest::newRow("leading zeros are decimal") << "192.168.001.010" << qulonglong(0xC0A8010A);
    QTest::newRow("zero") << "0.0.0.0" << qulonglong(0);
    QTest::newRow("top") << "255.255.255.255" << qulonglong(0xFFFFFFFF);
    // Invalid input yields 0, the same value as 0.0.0.0.
    QTest::newRow("octet too big") << "256.1.1.1" << qulonglong(0);
    QTest::newRow("three parts") << "1.2.3" << qulonglong(0);
}

void TstStore::toULongIp()
{
    QFETCH(QString, ip);
    QFETCH(qulonglong, value);
    QCOMPARE(qulonglong(CCommonUtil::ToULongIp(ip.toStdString())), value);
}

void TstStore::genSameFileName()
{
    const QString dir = TestSupport::DataDir();
    const std::string path = QString(dir + QStringLiteral("clip.mp4")).toStdString();
    // A free path comes back as is. Once clip.mp4 exists the name gains (1) before the extension,
    // and once that exists too, (2).
    QCOMPARE(CCommonUtil::GenSameFileName(path), path);
    // A QFile temporary opened for writing creates an empty file and closes at the end of the
    // statement.
    QFile(QString::fromStdString(path)).open(QIODevice::WriteOnly);
    QCOMPARE(QString::fromStdString(CCommonUtil::GenSameFileName(path)), dir + QStringLiteral("clip(1).mp4"));
    QFile(dir + QStringLiteral("clip(1).mp4")).open(QIODevice::WriteOnly);
    QCOMPARE(QString::fromStdString(CCommonUtil::GenSameFileName(path)), dir + QStringLiteral("clip(2).mp4"));

    // Stem and extension apart: only the stem comes back; a '%' in it is no placeholder.
    const std::string stem = QString(dir + QStringLiteral("a%1b")).toStdString();
    // With a separate extension, the check is on stem plus .pkg, but the result is the stem alone.
    // With an empty extension the check is on the stem itself, which does not exist, so it comes
    // back unchanged.
    QCOMPARE(CCommonUtil::GenSameFileName(stem, ".pkg"), stem);
    QFile(dir + QStringLiteral("a%1b.pkg")).open(QIODevice::WriteOnly);
    QCOMPARE(QString::fromStdString(CCommonUtil::GenSameFileName(stem, ".pkg")),
             dir + QStringLiteral("a%1b(1)"));
    QCOMPARE(CCommonUtil::GenSameFileName(stem, ""), stem);
}

void TstStore::localTimeRoundTrip()
{
    // Parsing and formatting are expected to round-trip the local time exactly; an unparsable
    // string gives -1.
    const N_TIME_T t = CCommonUtil::AscLocalTime2SysTime("2026-03-29 01:30:00");
    QVERIFY(t > 0);
    QCOMPARE(CCommonUtil::GetLocalTimeString(t), std::string("2026-03-29 01:30:00"));
    QCOMPARE(CCommonUtil::AscLocalTime2SysTime("not a time"), -1);
    // Both folder paths end with '/', so a file name can be appended directly.
    const std::string data = CCommonUtil::GetDefaultDataPath();
    QVERIFY(QString::fromStdString(data).endsWith(QLatin1Char('/')));
    QVERIFY(QString::fromStdString(CCommonUtil::GetModulePath()).endsWith(QLatin1Char('/')));
}

} // namespace svc_tst_store

OMNILO_TEST_GUILESS_MAIN(svc_tst_store::TstStore)
#include "tst_store.moc"
