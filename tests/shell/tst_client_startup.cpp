// What the start-up decides before the main window exists: the application font, the style
// sheet, the identifier types of queued signals, and the splash screen.
#include "shell/client_startup.h"
#include "shell/splash_screen.h"
#include "test_support.h"
#include "test_main.h"
#include "video/video_manager.h"

#include "service_manager.h"

#include "common_util.h"
#include "svc_errors.h"

#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QtTest>

namespace shell_tst_client_startup {

class TstClientStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void applicationFont_data();
    void applicationFont();
    void styleSheet();
    void identifierTypes();
    void splashScreen();
    void startupFailureText_data();
    void startupFailureText();
    void exitCode_data();
    void exitCode();
    void screenStateSurvivesSwitchThenExit();
};

void TstClientStartup::initTestCase()
{
    // There is no per-test init, so this fresh site is shared by every slot below, and each one
    // sees whatever the earlier ones left behind.
    TestSupport::FreshSite();
}

// The rows show that the code is matched case-sensitively: only the exact "Chs" picks the CJK
// family, while "chs", a null string and "Eng" all fall back to Arial.
void TstClientStartup::applicationFont_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("family");
    QTest::newRow("Chs") << QStringLiteral("Chs") << QStringLiteral("微软雅黑");
    QTest::newRow("chs") << QStringLiteral("chs") << QStringLiteral("Arial");
    QTest::newRow("empty") << QString() << QStringLiteral("Arial");
    QTest::newRow("Eng") << QStringLiteral("Eng") << QStringLiteral("Arial");
}

void TstClientStartup::applicationFont()
{
    QFETCH(QString, code);
    QFETCH(QString, family);
    // Every row also checks size 12, normal weight and no italics, so the family is the only thing
    // the code changes.
    const QFont font = ClientStartup::ApplicationFont(code);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.weight(), int(QFont::Normal));
    QVERIFY(!font.italic());
}

void TstClientStartup::styleSheet()
{
    // The expected path is the module path with the relative resource name appended directly, with
    // no separator added between them.
    QCOMPARE(ClientStartup::StyleSheetPath(),
             QString::fromStdString(CCommonUtil::GetModulePath()) +
                 QStringLiteral("res/style_omnilo.qss"));

    QTemporaryDir dir;
    QString sheet = QStringLiteral("untouched");
    // A missing file makes the read return false and leaves the out-parameter exactly as it was
    // before the call.
    QVERIFY(!ClientStartup::ReadStyleSheet(dir.filePath(QStringLiteral("missing.qss")), sheet));
    QCOMPARE(sheet, QStringLiteral("untouched"));
    QVERIFY(SvcTest::LogLines().empty()); // a missing style sheet is no error

    // UTF-8 up to the first NUL byte.
    QFile file(dir.filePath(QStringLiteral("style.qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("QLabel#lblAppName{font-family:\"微软雅黑\";}").toUtf8());
    // The 19 bytes are one NUL followed by the 18 characters of a second rule, which the read must
    // drop because it stops at the NUL.
    file.write(QByteArray("\0QLabel{color:red;}", 19));
    file.close();
    QVERIFY(ClientStartup::ReadStyleSheet(file.fileName(), sheet));
    // Only the text before the NUL survives, decoded as UTF-8, so the non-ASCII family name must
    // come back intact.
    QCOMPARE(sheet, QStringLiteral("QLabel#lblAppName{font-family:\"微软雅黑\";}"));
}

void TstClientStartup::identifierTypes()
{
    // Registration must happen before these lookups; each name resolves to the id of an existing
    // built-in type, so it is an alias of that type and not a new type.
    ClientStartup::RegisterMetaTypes();
    QCOMPARE(QMetaType::type("CHN_ID"), int(QMetaType::LongLong));
    QCOMPARE(QMetaType::type("N_TIME_T"), int(QMetaType::Int));
    QCOMPARE(QMetaType::type("COMMON_ID"), int(QMetaType::LongLong));
    QCOMPARE(QMetaType::type("DEV_ID"), int(QMetaType::LongLong));
    // A window handle travels whole, as the 64-bit value it is.
    QCOMPARE(QMetaType::type("N_HWND"), qMetaTypeId<N_HWND>());
    // Comparing sizes with WId pins the handle to the platform window-id width, so it is not
    // narrowed when it crosses a queued connection.
    QCOMPARE(QMetaType::sizeOf(QMetaType::type("N_HWND")), int(sizeof(WId)));
}

void TstClientStartup::splashScreen()
{
    SplashScreen splash(nullptr);
    QCOMPARE(splash.objectName(), QStringLiteral("SplashScreen"));
    QCOMPARE(splash.size(), QSize(500, 200));
    // The flags are compared as one raw integer, so adding or removing any window flag fails this
    // check.
    QCOMPARE(int(splash.windowFlags()), 0x0C1B);
    auto* frame = splash.findChild<QFrame*>(QStringLiteral("LoadingPic"));
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->lineWidth(), 0);
    auto* label = frame->findChild<QLabel*>(QStringLiteral("label"));
    QCOMPARE(label->geometry(), QRect(210, 60, 281, 61));
    QVERIFY(label->text().isEmpty());
}

void TstClientStartup::startupFailureText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("cause");
    QTest::newRow("cannot open") << int(SVC_ERR_DB_CONNECT) << "cannot be opened or created";
    QTest::newRow("cannot write") << int(SVC_ERR_DB_OPERATE) << "cannot be written";
    QTest::newRow("damaged") << int(SVC_ERR_FILE_CORRUPTED) << "damaged";
    QTest::newRow("newer version") << int(SVC_ERR_NOT_MATCH) << "newer version";
    // Code 5 is not one of the four service codes above, so the text is expected to be that code's
    // own error text.
    QTest::newRow("another code: its text") << 5 << "Insufficient memory.";
}

void TstClientStartup::startupFailureText()
{
    QFETCH(int, code);
    QFETCH(QString, cause);
    const QString text = ClientStartup::StartupFailureText(code, QStringLiteral("/data/Omnilo/"));
    QVERIFY2(text.contains(cause), qPrintable(text));
    // Whatever the cause, the text must end with the data folder as given, after "Data folder: ".
    QVERIFY2(text.endsWith(QStringLiteral("Data folder: /data/Omnilo/")), qPrintable(text));
}

void TstClientStartup::exitCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("fits") << 5 << 5;
    QTest::newRow("largest that fits") << 255 << 255;
    // Exit statuses keep only the low 8 bits, so 256 would read as 0; anything above 255, and any
    // negative code, becomes 1 instead.
    QTest::newRow("would wrap to success") << 256 << 1;
    QTest::newRow("database code") << 1000 << 1;
    QTest::newRow("negative") << -3 << 1;
}

void TstClientStartup::exitCode()
{
    QFETCH(int, code);
    QFETCH(int, exitCode);
    QCOMPARE(ClientStartup::ExitCode(code), exitCode);
}

void TstClientStartup::screenStateSurvivesSwitchThenExit()
{
    QCOMPARE(TestSupport::LogIn(), 0);
    // Every pool thread busy: the layout writes can only land through the exit's own.
    QThreadPool* pool = QThreadPool::globalInstance();
    QSemaphore started;
    QSemaphore release;
    // The test queues one blocking task per pool thread, then acquires that many permits, so it
    // waits until every thread is actually inside a task.
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i) {
        pool->start([&started, &release]() {
            started.release();
            release.acquire();
        });
    }
    started.acquire(threads);
    // The guard frees and drains the pool on every way out of the test, including an early return
    // from a failed QCOMPARE.
    const auto freePool = qScopeGuard([&]() {
        release.release(threads);
        pool->waitForDone();
    });
    {
        // The inner scope destroys the grid before EndService, so the end of the grid's life
        // happens before the exit path.
        VideoManager grid;
        grid.Init(0, true, 0);
        grid.SetPaneLayout(LAYOUT_16);
        // Switching from 16 panes to 9 leaves 9 as the last layout, which is the state expected to
        // be persisted.
        grid.SetPaneLayout(LAYOUT_9);
    }
    ClientStartup::EndService();

    CServiceManager* svc = CServiceManager::GetInstance();
    // Starting the service again and logging in again reads the state back from what EndService
    // stored, not from memory.
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(TestSupport::LogIn(), 0);
    // Starting from LAYOUT_1 and 0 proves the call overwrote both out-parameters; after the switch
    // the view comes back as -1.
    tagVideoLayout layout = LAYOUT_1;
    long long view = 0;
    QCOMPARE(svc->GetLastScreenState(0, layout, view), 0);
    QCOMPARE(layout, LAYOUT_9);
    QCOMPARE(view, -1LL);
}

} // namespace shell_tst_client_startup

OMNILO_TEST_MAIN(shell_tst_client_startup::TstClientStartup)
#include "tst_client_startup.moc"
