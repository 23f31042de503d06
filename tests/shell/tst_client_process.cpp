// The real executable, started offscreen on the test's data folder: one instance at a time,
// a stale socket name taken over, a failed service start, and no style sheet.
#include "test_support.h"

#include "service_manager.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A sanitized client starts slowly on a busy machine; the test's own time-out allows for it.
const int kStartTimeoutMs = 60000;

QString ClientPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/omnilo");
}

// A socket name of this test run alone.
QString UniqueName(const char* what)
{
    return QStringLiteral("omnilo-tst-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QLatin1String(what));
}

// True when an instance listens under the name and, having taken the knock, drops it.
bool Answers(const QString& name, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(200))
        return false;
    return socket.waitForDisconnected(waitMs);
}

// Knocks until an instance answers. Not a QTRY: each knock takes a while and is served by
// the client's event loop, so it is asked once per turn and the time measured for real.
bool AnswersWithin(const QString& name, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (Answers(name, int(qMax<qint64>(1000, timeoutMs - clock.elapsed()))))
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Leaves a socket file under the name with nobody listening, as a crashed instance would.
bool LeaveStaleSocket(const QString& name)
{
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + name);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof(address.sun_path)))
        return false;
    memcpy(address.sun_path, path.constData(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && QFile::exists(QFile::decodeName(path));
}

} // namespace

class TstClientProcess : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void secondInstanceEndsWhileFirstRuns();
    void staleSocketNameIsTakenOver();
    void failedServiceStartEndsWithItsCode();
    void runsWithoutStyleSheet();

private:
    // Starts a client; it is killed in cleanup whatever the test did.
    QProcess*
    Start(const QString& program, const QString& instance, const QMap<QString, QString>& extra = {})
    {
        auto* process = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!instance.isEmpty())
            env.insert(QStringLiteral("OMNILO_INSTANCE_NAME"), instance);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, QStringList());
        m_clients << process;
        return process;
    }
    QString LogText() const
    {
        QFile log(TestSupport::DataDir() + QStringLiteral("log/omnilo.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    QList<QProcess*> m_clients;
};

void TstClientProcess::init()
{
    TestSupport::FreshSite();
    // The clients log in on their own, so that no login dialog waits for an operator.
    CStartupParam startup;
    startup.autoLogin = 1;
    startup.server = "127.0.0.1";
    startup.port = 9000;
    startup.userName = "admin";
    startup.password = "admin123";
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_STARTUP, startup), 0);
}

void TstClientProcess::cleanup()
{
    for (QProcess* process : qAsConst(m_clients)) {
        if (process->state() != QProcess::NotRunning) {
            process->kill(); // every signal but this one is blocked in the client
            process->waitForFinished(10000);
        }
    }
    qDeleteAll(m_clients);
    m_clients.clear();
}

void TstClientProcess::secondInstanceEndsWhileFirstRuns()
{
    const QString name = UniqueName("second");
    QProcess* first = Start(ClientPath(), name);
    QVERIFY(AnswersWithin(name, kStartTimeoutMs));

    QProcess* second = Start(ClientPath(), name);
    QVERIFY(second->waitForFinished(kStartTimeoutMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(AnswersWithin(name, kStartTimeoutMs));
}

void TstClientProcess::staleSocketNameIsTakenOver()
{
    const QString name = UniqueName("stale");
    QVERIFY(LeaveStaleSocket(name));
    QVERIFY(!Answers(name, 1000));

    QProcess* first = Start(ClientPath(), name);
    QVERIFY(AnswersWithin(name, kStartTimeoutMs));
    QProcess* second = Start(ClientPath(), name);
    QVERIFY(second->waitForFinished(kStartTimeoutMs));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TstClientProcess::failedServiceStartEndsWithItsCode()
{
    // No automatic login: a login dialog would wait, and the wait would fail the test.
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_STARTUP, CStartupParam()), 0);
    QProcess* client = Start(ClientPath(),
                             UniqueName("failed"),
                             {{QStringLiteral("OMNILO_SVC_STARTUP_RESULT"), QStringLiteral("5")}});
    QVERIFY(client->waitForFinished(kStartTimeoutMs));
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(client->exitCode(), 5);
    QVERIFY(LogText().contains(QRegularExpression(
        QStringLiteral("\\[5\\] \\S*client_startup\\.cpp:\\d+ service starup failed"))));
}

void TstClientProcess::runsWithoutStyleSheet()
{
    // A copy in a folder of its own finds no "res/style_omnilo.qss" beside it; its socket is
    // named after its own file name.
    QTemporaryDir folder;
    const QString name = UniqueName("copy");
    const QString copy = folder.filePath(name);
    QVERIFY(QFile::copy(ClientPath(), copy));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("res/style_omnilo.qss"))));

    QProcess* client = Start(copy, QString());
    QVERIFY(AnswersWithin(name, kStartTimeoutMs));
    QCOMPARE(client->state(), QProcess::Running);
    QVERIFY(!LogText().contains(QLatin1String("service starup failed")));
}

QTEST_MAIN(TstClientProcess)
#include "tst_client_process.moc"
