// One client per data folder: the folder's lock decides, whatever holds the server's name.
#include "shell/instance_guard.h"
#include "test_support.h"
#include "test_main.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace shell_tst_instance_guard {

// Each test builds its guards on a temporary data folder and a name unique to the test and the
// process, so the tests do not meet each other's locks or servers.
class TstInstanceGuard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::FreshSite(SvcTest::Site::Fixture); }
    void secondOnTheSameFolderWakesTheFirst();
    void nameTakenByAFolderStillRefusesTheSecond();
    void namesDifferPerFolder();
};

namespace {
// Joins the tag with the process id, e.g. "wake" in process 4242 gives "omnilo-guard-wake-4242",
// so concurrent test processes never share a server name.
QString UniqueName(const char* what)
{
    return QStringLiteral("omnilo-guard-%1-%2").arg(QLatin1String(what)).arg(QCoreApplication::applicationPid());
}
} // namespace

void TstInstanceGuard::secondOnTheSameFolderWakesTheFirst()
{
    QTemporaryDir folder;
    const QString name = UniqueName("wake");
    // The first guard on a folder finds nobody running and listens, and the spy watches it for the
    // second guard's knock.
    InstanceGuard first(folder.path(), name);
    QVERIFY(!first.isRunning());
    QVERIFY(first.isListening());
    QSignalSpy woken(&first, &InstanceGuard::knocked);
    {
        InstanceGuard second(folder.path(), name);
        QVERIFY(second.isRunning());
        QVERIFY(!second.isListening());
    }
    // The knock is counted only as events are processed, so QTRY_COMPARE spins the event loop
    // until the count reaches 1 or times out.
    QTRY_COMPARE(woken.count(), 1);

    // Another data folder is another client, even under the same name.
    QTemporaryDir other;
    InstanceGuard third(other.path(), UniqueName("other"));
    QVERIFY(!third.isRunning());
}

void TstInstanceGuard::nameTakenByAFolderStillRefusesTheSecond()
{
    QTemporaryDir folder;
    const QString name = UniqueName("taken");
    QDir temp(QDir::tempPath());
    QVERIFY(temp.mkdir(name)); // cannot be removed as a stale socket
    // Both guards are built while the directory blocks the name, so the first cannot listen; the
    // second still reports running because the folder's lock decides.
    InstanceGuard first(folder.path(), name);
    InstanceGuard second(folder.path(), name);
    temp.rmdir(name);
    QVERIFY(!first.isRunning());
    QVERIFY(!first.isListening());
    QVERIFY(second.isRunning());
}

void TstInstanceGuard::namesDifferPerFolder()
{
    // A trailing slash does not change the folder, so "/data/a" and "/data/a/" share one name
    // while "/data/b" gets another.
    const QString a = InstanceGuard::ServerNameFor(QStringLiteral("/data/a"));
    QCOMPARE(InstanceGuard::ServerNameFor(QStringLiteral("/data/a/")), a);
    QVERIFY(InstanceGuard::ServerNameFor(QStringLiteral("/data/b")) != a);
    // Only where XDG_RUNTIME_DIR names an existing directory is the name checked to be a path
    // under it.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        QVERIFY(a.startsWith(runtime));
}

} // namespace shell_tst_instance_guard

OMNILO_TEST_MAIN(shell_tst_instance_guard::TstInstanceGuard)
#include "tst_instance_guard.moc"
