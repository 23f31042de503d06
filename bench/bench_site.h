#pragma once

#include "shell/client_startup.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include <benchmark/benchmark.h>

// CPU time of the calling thread in milliseconds: on a loaded machine the wall time also
// counts the waits for a core.
inline double ThreadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// CPU time of every thread of the process, in milliseconds.
inline double ProcessCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// The time the calling thread was ready to run but waited for a core, in ms (0 where the
// kernel does not tell). Wall time beyond the CPU and this wait was spent blocked.
inline double ThreadRunQueueMs()
{
    std::ifstream stat("/proc/thread-self/schedstat");
    unsigned long long running = 0, waiting = 0;
    if (!(stat >> running >> waiting))
        return 0;
    return waiting / 1e6;
}
#include <functional>
#include <memory>

// Runs what the event loop would run next: a view's delayed layout and a paint.
inline void SettleWidgets()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// Lets a window just shown be exposed and painted whole, as it is before an operator's first
// keystroke: 100 ms of the event loop.
inline void SettleShownWindow()
{
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 100)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Times each iteration's step with the widgets settled after it, as the iteration's time
// (use with UseManualTime), and reports the worst beside the mean, with the calling thread's
// CPU inside that worst iteration: a worst far above its CPU waited for a core.
inline void RunTimedSteps(benchmark::State& state, const std::function<void(int)>& step)
{
    int i = 0;
    double worst = 0;
    double worstCpu = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ThreadCpuMs();
        step(i++);
        SettleWidgets();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms >= worst) {
            worst = ms;
            worstCpu = ThreadCpuMs() - cpu0;
        }
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_cpu_ms"] = worstCpu;
}

// As RunTimedSteps, with the calling thread's CPU time beside the wall time: the mean
// ("cpu_ms") and the CPU time inside the worst iteration ("worst_cpu_ms"). A worst iteration
// whose CPU time is far below its wall time waited for a core of the loaded machine.
// `prepare` runs untimed before each step, its widgets settled. OMNILO_BENCH_STEPS set prints
// every step's figures.
inline void RunTimedStepsWithCpu(benchmark::State& state, const std::function<void(int)>& step,
                                 const std::function<void(int)>& prepare = {})
{
    int i = 0;
    double worst = 0;
    double worstCpu = 0;
    double cpu = 0;
    for (auto _ : state) {
        if (prepare) {
            prepare(i);
            SettleWidgets();
        }
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuMs();
        step(i++);
        SettleWidgets();
        const double ms = timer.nsecsElapsed() / 1e6;
        const double cpuMs = ThreadCpuMs() - cpuStart;
        if (qEnvironmentVariableIsSet("OMNILO_BENCH_STEPS"))
            qInfo("step %d: %.1f ms, %.1f ms CPU", i - 1, ms, cpuMs);
        cpu += cpuMs;
        if (ms > worst) {
            worst = ms;
            worstCpu = cpuMs;
        }
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_cpu_ms"] = worstCpu;
    state.counters["cpu_ms"] = i > 0 ? cpu / i : 0;
}

// Times the opening of a window as RunTimedStepsWithCpu does: from the call to the shown
// window with the widgets settled. The window of the iteration before is closed untimed.
inline void RunTimedOpenings(benchmark::State& state,
                             const std::function<std::unique_ptr<QWidget>()>& open)
{
    std::unique_ptr<QWidget> window;
    RunTimedStepsWithCpu(
        state,
        [&](int) {
            window = open();
            window->show();
        },
        [&](int) { window.reset(); });
    window.reset();
}

// An operator types the keyword and takes it back, one keystroke an iteration; each
// iteration's time is the filter's with the widgets settled. Reports the worst keystroke with
// its CPU time.
inline void RunFilterKeystrokes(benchmark::State& state, const QString& keyword,
                                const std::function<void(const QString&)>& filter)
{
    QStringList strokes;
    for (int i = 1; i <= keyword.size(); ++i)
        strokes << keyword.left(i);
    for (int i = keyword.size() - 1; i >= 0; --i)
        strokes << keyword.left(i);
    RunTimedStepsWithCpu(state, [&](int i) { filter(strokes.at(i % strokes.size())); });
    filter(QString());
}

// The resident memory of the process in MB.
inline double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0;
}

// How late a 10 ms timer's ticks came while the event loop ran under load: the UI thread's
// stalls, with the resident memory at 10 s and at the end.
struct StallRun
{
    qint64 worstLateMs = 0;
    qint64 worstAtMs = 0;
    int lateTicks = 0; // ticks more than 100 ms late
    double rssAt10 = 0;
    double rssAtEnd = 0;

    void Report(benchmark::State& state) const
    {
        state.counters["worst_stall_ms"] = double(worstLateMs);
        state.counters["worst_at_s"] = double(worstAtMs) / 1000.0;
        state.counters["stalls_over_100ms"] = lateTicks;
        state.counters["rss_10s_mb"] = rssAt10;
        state.counters["rss_end_mb"] = rssAtEnd;
        state.counters["rss_growth_pct"] = rssAt10 > 0 ? (rssAtEnd - rssAt10) * 100.0 / rssAt10 : 0;
    }
};

// Runs the event loop for the seconds with the timer ticking; start() runs once the clocks
// run (it starts the load).
inline StallRun RunWatchingStalls(int seconds, const std::function<void()>& start)
{
    StallRun run;
    QElapsedTimer clock;
    QElapsedTimer tick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QEventLoop loop;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 late = tick.restart() - 10;
        run.lateTicks += late > 100 ? 1 : 0;
        if (late > run.worstLateMs) {
            run.worstLateMs = late;
            run.worstAtMs = clock.elapsed();
        }
        if (run.rssAt10 == 0 && clock.elapsed() >= 10000)
            run.rssAt10 = ResidentMb();
        if (clock.elapsed() >= seconds * 1000)
            loop.quit();
    });
    clock.start();
    tick.start();
    probe.start();
    start();
    loop.exec();
    run.rssAtEnd = ResidentMb();
    return run;
}

// The longest stretch of wall time between two laps of the calling thread, with that
// thread's CPU time inside it: a long stretch with little CPU waited for a core of the loaded
// machine, one with as much CPU is a turn of the UI thread's own.
class LongestTurn
{
public:
    void Start()
    {
        m_wall.start();
        m_cpu = ThreadCpuMs();
        m_runQueue = ThreadRunQueueMs();
    }
    // Ends the stretch since the last lap (or Start).
    void Lap()
    {
        const double wall = m_wall.nsecsElapsed() / 1e6;
        const double cpu = ThreadCpuMs();
        const double runQueue = ThreadRunQueueMs();
        if (wall > wallMs) {
            wallMs = wall;
            cpuMs = cpu - m_cpu;
            runQueueMs = runQueue - m_runQueue;
        }
        m_wall.start();
        m_cpu = cpu;
        m_runQueue = runQueue;
    }
    // "<name>_ms", "<name>_cpu_ms" and "<name>_runq_ms" (waiting for a core).
    void Report(benchmark::State& state, const std::string& name) const
    {
        state.counters[name + "_ms"] = wallMs;
        state.counters[name + "_cpu_ms"] = cpuMs;
        state.counters[name + "_runq_ms"] = runQueueMs;
    }

    double wallMs = 0;
    double cpuMs = 0;
    double runQueueMs = 0;

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
    double m_runQueue = 0;
};

// A 10 ms timer on the calling thread's event loop that keeps the longest stretch between
// two of its ticks (10 ms when the thread is idle), with the thread's CPU inside it, while it
// lives.
class TickProbe
{
public:
    TickProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { turn.Lap(); });
        turn.Start();
        m_timer.start();
    }

    LongestTurn turn;

private:
    QTimer m_timer;
};

// Calls start() and runs the event loop until done() holds (asked every 2 ms) or 30 s pass,
// a TickProbe watching from before the start: the longest turn of the UI thread meanwhile.
// Unlike a loop of processEvents, the thread sleeps while it waits.
inline LongestTurn RunUntilDone(const std::function<void()>& start,
                                const std::function<bool()>& done)
{
    TickProbe probe;
    start();
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done() || clock.elapsed() > 30000)
            loop.quit();
    });
    poll.start();
    if (!done())
        loop.exec();
    probe.turn.Lap();
    return probe.turn;
}

// Calls raise() `perSecond` times a second, in steps of 10 ms, until told to stop; `raised`
// counts the calls.
inline void RaiseAtRate(int perSecond, std::atomic<bool>& stop, std::atomic<long long>& raised,
                        const std::function<void(long long)>& raise)
{
    const int perStep = perSecond / 100;
    QElapsedTimer clock;
    clock.start();
    long long step = 0;
    while (!stop) {
        for (int i = 0; i < perStep; ++i)
            raise(raised++);
        ++step;
        const qint64 due = step * 10 - clock.elapsed();
        if (due > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(due));
    }
}

// Runs the registered benchmarks against the small fixture site in a data folder of its own.
inline int RunBenchmarksOnFixtureSite(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    SvcTest::ResetStore(SvcTest::Site::Fixture);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}

// Runs the registered benchmarks on panes as the client shows them, under its style sheet,
// over a fresh site in a data folder of its own, with the video clock running or not.
inline int RunBenchmarksOnStyledPanes(int argc, char** argv, SvcTest::Site site, bool videoClock)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    QApplication app(argc, argv);
    QString sheet;
    if (ClientStartup::ReadStyleSheet(ClientStartup::StyleSheetPath(), sheet))
        app.setStyleSheet(sheet);
    SvcTest::ResetStore(site);
    SvcTest::SetVideoClock(videoClock);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}

// Runs the registered benchmarks with widgets (offscreen unless a platform is named) in a data
// folder of its own, on the site `seed` prepares; `teardown` runs before the library goes.
inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<bool()>& seed,
                               const std::function<void()>& teardown = {})
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!seed())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (teardown)
        teardown();
    CServiceManager::DelInstance();
    return 0;
}
