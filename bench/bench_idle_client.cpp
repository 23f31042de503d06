// The logged-in client doing nothing: its main window shown on the demo site, no pane
// playing, for 10 s after it has settled. Goal: the whole process under 0.5 % of a core.
// The same run first measures the library alone, logged in without a window, as the
// baseline of what the simulated site itself costs. Run it offscreen and under Xvfb:
//   ./bench_idle_client
//   QT_QPA_PLATFORM=xcb DISPLAY=:1 ./bench_idle_client
#include "shell/app_folder.h"
#include "shell/client_startup.h"
#include "shell/frame.h"
#include "shell/login_dlg.h"

#include "bench_site.h"

#include <QDir>
#include <QEventLoop>
#include <QStyleFactory>
#include <QTimer>

#include <sys/resource.h>

namespace {

constexpr int kIdleMs = 10000;
constexpr int kSettleMs = 3000;

void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct IdleShare
{
    double processPct = 0;
    double uiPct = 0;
};

// Lets the event loop run for kIdleMs: the process's and the UI thread's share of a core.
IdleShare MeasureIdle()
{
    QElapsedTimer wall;
    wall.start();
    const double process0 = ProcessCpuMs();
    const double ui0 = ThreadCpuMs();
    RunFor(kIdleMs);
    const double ms = double(wall.elapsed());
    return {100.0 * (ProcessCpuMs() - process0) / ms, 100.0 * (ThreadCpuMs() - ui0) / ms};
}

double& LibraryAlonePct()
{
    static double pct = 0;
    return pct;
}

void BM_IdleLibraryAlone(benchmark::State& state)
{
    for (auto _ : state) {
        RunFor(kSettleMs);
        const IdleShare share = MeasureIdle();
        LibraryAlonePct() = share.processPct;
        state.counters["process_cpu_pct"] = share.processPct;
        state.counters["ui_cpu_pct"] = share.uiPct;
    }
}
BENCHMARK(BM_IdleLibraryAlone)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_IdleClient(benchmark::State& state)
{
    for (auto _ : state) {
        auto frame = std::make_unique<Frame>(nullptr);
        frame->MaximizeAndInit();
        frame->show();
        RunFor(kSettleMs);
        const IdleShare share = MeasureIdle();
        state.counters["process_cpu_pct"] = share.processPct;
        state.counters["ui_cpu_pct"] = share.uiPct;
        state.counters["library_alone_pct"] = LibraryAlonePct();
        state.counters["client_own_pct"] = share.processPct - LibraryAlonePct();
        state.counters["goal_pct"] = 0.5;
        LoginDlg::GetInstance()->hide();
        frame.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_IdleClient)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ClientStartup::RegisterMetaTypes();
    return RunWidgetBenchmarks(argc, argv, [] {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const QString app = QString::fromLocal8Bit(qgetenv("OMNILO_DATA_DIR")) + "/app";
        QDir().mkpath(app + "/lang");
        AppFolder::SetPath(app);
        QString sheet;
        if (ClientStartup::ReadStyleSheet(ClientStartup::StyleSheetPath(), sheet))
            qApp->setStyleSheet(sheet);
        return SvcTest::ResetStore(SvcTest::Site::Demo)
               && CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin",
                                                               "admin123")
                      == 0;
    });
}
