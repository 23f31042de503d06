// The real executable, started offscreen on the test's data folder: one instance at a time,
// a stale socket name taken over, a failed service start, a store it cannot use, and no
// style sheet.
#include "shell/instance_guard.h"
#include "test_support.h"
#include "test_main.h"

#include "service_manager.h"
#include "svc_errors.h"

#include <QDir>
#include <QDirIterator>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtSql>
#include <QtTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace shell_tst_client_process {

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

// The user a client runs as; 0 for the test's own.
struct RunAs
{
    uid_t uid = 0;
    gid_t gid = 0;
};

// A client that may run as another user, so that a read-only file holds for it also when
// the test runs as root.
class ClientProcess : public QProcess
{
public:
    ClientProcess(const RunAs& user, QObject* parent)
        : QProcess(parent)
        , m_user(user)
    {
    }

protected:
    void setupChildProcess() override
    {
        if (m_user.uid != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(m_user.gid) != 0 ||
                                ::setuid(m_user.uid) != 0))
            ::_exit(127);
    }

private:
    RunAs m_user;
};

bool ChangeOwner(const QString& dir, const RunAs& user)
{
    bool ok = ::chown(QFile::encodeName(dir).constData(), user.uid, user.gid) == 0;
    QDirIterator it(
        dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ok = ::chown(QFile::encodeName(it.next()).constData(), user.uid, user.gid) == 0 && ok;
    return ok;
}

QString StorePath(const QString& dataDir = TestSupport::DataDir())
{
    return dataDir + QStringLiteral("omnilo.db");
}

// Copies the client with its libraries, and the data folder, into a folder another user can
// reach wherever the build lies (a clone in a folder only its owner may enter), and hands the
// data to that user. Returns the staged client; dataDir is the staged data folder.
QString StageFor(const RunAs& user, const QTemporaryDir& stage, QString& dataDir)
{
    const QString root = stage.path();
    if (::chmod(QFile::encodeName(root).constData(), 0755) != 0)
        return QString();
    QDir(root).mkdir(QStringLiteral("bin"));
    const QDir bin(QFileInfo(ClientPath()).absolutePath());
    QStringList files = bin.entryList({QStringLiteral("*.so*")}, QDir::Files);
    files << QFileInfo(ClientPath()).fileName();
    for (const QString& f : qAsConst(files)) {
        if (!QFile::copy(bin.filePath(f), root + QStringLiteral("/bin/") + f))
            return QString();
    }
    dataDir = root + QStringLiteral("/data/");
    QDir(root).mkdir(QStringLiteral("data"));
    QDirIterator it(TestSupport::DataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dataDir + QDir(TestSupport::DataDir()).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (!QFile::copy(from, to) || !QFile(to).setPermissions(QFile(from).permissions()))
            return QString();
    }
    // The folder is the user's; the store stays root's, so that the user cannot make it
    // writable again.
    if (!ChangeOwner(dataDir, user) || ::chown(QFile::encodeName(StorePath(dataDir)).constData(), 0, 0) != 0)
        return QString();
    return root + QStringLiteral("/bin/") + QFileInfo(ClientPath()).fileName();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SetStoreVersion(int version)
{
    bool ok = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(StorePath());
        ok = db.open() &&
             QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return ok;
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
    void socketNameTakenByAFolder();
    void failedServiceStartEndsWithItsCode();
    void unusableStoreIsReported_data();
    void unusableStoreIsReported();
    void runsWithoutStyleSheet();
    void terminateQuitsCleanly_data();
    void terminateQuitsCleanly();

private:
    // Starts a client; it is killed in cleanup whatever the test did.
    QProcess* Start(const QString& program,
                    const QString& instance,
                    const QMap<QString, QString>& extra = {},
                    const RunAs& user = {})
    {
        auto* process = new ClientProcess(user, this);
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
    QString LogText(const QString& dataDir = TestSupport::DataDir()) const
    {
        QFile log(dataDir + QStringLiteral("log/omnilo.log"));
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
            process->kill();
            process->waitForFinished(10000);
        }
    }
    qDeleteAll(m_clients);
    m_clients.clear();
    // A folder handed to another user is the test's again.
    QVERIFY(::chown(QFile::encodeName(TestSupport::DataDir()).constData(),
                    ::getuid(),
                    ::getgid()) == 0);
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

void TstClientProcess::socketNameTakenByAFolder()
{
    // Something the client may not remove holds the name: the first client runs without its
    // server, and a second one on the same data folder still ends at once with 0.
    const QString name = UniqueName("taken");
    QDir temp(QDir::tempPath());
    QVERIFY(temp.mkdir(name));
    QProcess* first = Start(ClientPath(), name);
    QTRY_VERIFY_WITH_TIMEOUT(LogText().contains(QStringLiteral("cannot listen on")), kStartTimeoutMs);
    QProcess* second = Start(ClientPath(), name);
    const bool finished = second->waitForFinished(kStartTimeoutMs);
    temp.rmdir(name);
    QVERIFY(finished);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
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
        QStringLiteral("\\[5\\] code/UI/client_startup:\\d+ service starup failed"))));
}

void TstClientProcess::unusableStoreIsReported_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("cause");
    QTest::newRow("newer version") << "newer" << int(SVC_ERR_NOT_MATCH) << "newer version";
    QTest::newRow("not a database") << "garbage" << 1 << "damaged";
    QTest::newRow("read-only") << "read-only" << 1 << "cannot be written";
}

void TstClientProcess::unusableStoreIsReported()
{
    QFETCH(QString, store);
    QFETCH(int, exitCode);
    QFETCH(QString, cause);
    // The test's own connections closed, the file is the test's to change.
    CServiceManager::DelInstance();
    RunAs user;
    QString program = ClientPath();
    QString dataDir = TestSupport::DataDir();
    QTemporaryDir stage;
    if (store == QLatin1String("newer")) {
        QVERIFY(SetStoreVersion(SvcTest::LatestStoreVersion() + 1));
    } else if (store == QLatin1String("garbage")) {
        QFile file(StorePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
    } else {
        QVERIFY(::chmod(QFile::encodeName(StorePath()).constData(), 0444) == 0);
        if (::geteuid() == 0) {
            // Root writes whatever the rights say: the client runs as nobody, from a copy in a
            // folder nobody can reach.
            const passwd* nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            user = {nobody->pw_uid, nobody->pw_gid};
            QVERIFY(stage.isValid());
            program = StageFor(user, stage, dataDir);
            QVERIFY(!program.isEmpty());
        }
    }
    const QByteArray bytes = FileBytes(StorePath(dataDir));

    QMap<QString, QString> env;
    if (dataDir != TestSupport::DataDir()) {
        env.insert(QStringLiteral("OMNILO_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), QFileInfo(program).absolutePath());
    }
    QProcess* client = Start(program, UniqueName("store"), env, user);
    QVERIFY(client->waitForFinished(kStartTimeoutMs));
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(client->exitCode(), exitCode);
    const QString log = LogText(dataDir);
    QVERIFY2(log.contains(cause), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Data folder: ") + dataDir), qPrintable(log));
    QCOMPARE(FileBytes(StorePath(dataDir)), bytes);
}

void TstClientProcess::runsWithoutStyleSheet()
{
    // A copy in a folder of its own finds no "res/style_omnilo.qss" beside it; its socket is
    // named after the user and the data folder.
    QTemporaryDir folder;
    const QString name = InstanceGuard::ServerNameFor(TestSupport::DataDir());
    const QString copy = folder.filePath(UniqueName("copy"));
    QVERIFY(QFile::copy(ClientPath(), copy));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("res/style_omnilo.qss"))));

    QProcess* client = Start(copy, QString());
    QVERIFY(AnswersWithin(name, kStartTimeoutMs));
    QCOMPARE(client->state(), QProcess::Running);
    QVERIFY(!LogText().contains(QLatin1String("service starup failed")));
}

void TstClientProcess::terminateQuitsCleanly_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("at the login dialog") << false;
    QTest::newRow("logged in") << true;
}

void TstClientProcess::terminateQuitsCleanly()
{
    QFETCH(bool, loggedIn);
    if (!loggedIn)
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(CFG_STARTUP, CStartupParam()), 0);
    const QString name = UniqueName("term");
    QProcess* client = Start(ClientPath(), name);
    QVERIFY(AnswersWithin(name, kStartTimeoutMs));
    if (!loggedIn)
        QTRY_VERIFY_WITH_TIMEOUT(LogText().contains(QStringLiteral("Auto-login is false")),
                                 kStartTimeoutMs);

    // Ctrl+C stays without effect; SIGTERM ends the client as "Exit" does.
    QCOMPARE(::kill(pid_t(client->processId()), SIGINT), 0);
    QVERIFY(Answers(name, kStartTimeoutMs));
    QCOMPARE(client->state(), QProcess::Running);
    client->terminate();
    QVERIFY(client->waitForFinished(kStartTimeoutMs));
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(client->exitCode(), 0);
    // Logged in, whenever the signal came, the user's pages were saved as on "Exit".
    QSettings config(TestSupport::DataDir() + QStringLiteral("config.ini"), QSettings::IniFormat);
    QCOMPARE(config.childGroups().contains(QStringLiteral("127.0.0.1_admin")), loggedIn);
}

} // namespace shell_tst_client_process

OMNILO_TEST_MAIN(shell_tst_client_process::TstClientProcess)
#include "tst_client_process.moc"
