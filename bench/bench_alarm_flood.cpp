// A flood of alarms, 1000 a second, through the library into the shown alarm records page
// (Latest Alarm tab) and the pop-up list: the longest stall of the UI thread, the resident
// memory, what is stored and what is listed.
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/pop_alarm_list.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

double ResidentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0;
}

// Raises `perSecond` alarms a second in steps of 10 ms until told to stop.
void RaiseAlarms(int perSecond, std::atomic<bool>& stop, std::atomic<long long>& raised)
{
    const int perStep = perSecond / 100;
    QElapsedTimer clock;
    clock.start();
    long long step = 0;
    CAlarmBean alarm;
    alarm.alarmType = 501;
    alarm.sourceId = (3LL << 32) | 2;
    alarm.sourceName = "Flood 洪水";
    while (!stop) {
        alarm.alarmTime =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        for (int i = 0; i < perStep; ++i) {
            alarm.level = int(raised % 5);
            SvcTest::InjectAlarm(alarm);
            ++raised;
        }
        ++step;
        const qint64 due = step * 10 - clock.elapsed();
        if (due > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(due));
    }
}

void BM_AlarmFlood(benchmark::State& state)
{
    const int seconds = static_cast<int>(state.range(0));
    const int perSecond = 1000;
    for (auto _ : state) {
        AlarmRecordForm page(nullptr);
        page.resize(1280, 720);
        page.initPage();
        page.show();
        PopAlarmList pop(nullptr);
        pop.resize(800, 400);
        pop.show();
        QCoreApplication::processEvents();

        std::atomic<bool> stop{false};
        std::atomic<long long> raised{0};
        qint64 worstLateMs = 0;
        double rssAt10 = 0;
        QElapsedTimer clock;
        QElapsedTimer tick;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        QEventLoop loop;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            worstLateMs = std::max(worstLateMs, tick.restart() - 10);
            if (rssAt10 == 0 && clock.elapsed() >= 10000)
                rssAt10 = ResidentMb();
            if (clock.elapsed() >= seconds * 1000)
                loop.quit();
        });
        clock.start();
        tick.start();
        probe.start();
        std::thread raiser(RaiseAlarms, perSecond, std::ref(stop), std::ref(raised));
        loop.exec();
        const double rssAtEnd = ResidentMb();
        stop = true;
        raiser.join();
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();

        auto* latest = page.findChild<AlarmRecordLatest*>();
        latest->OnRefreshAllDelay();
        state.counters["raised"] = double(raised);
        state.counters["stored"] = double(SvcTest::StoredAlarmCount());
        state.counters["latest_rows"] = latest->displayList().size();
        state.counters["popup_rows"] = pop.rowCount();
        state.counters["worst_stall_ms"] = double(worstLateMs);
        state.counters["rss_10s_mb"] = rssAt10;
        state.counters["rss_end_mb"] = rssAtEnd;
        state.counters["rss_growth_pct"] = rssAt10 > 0 ? (rssAtEnd - rssAt10) * 100.0 / rssAt10 : 0;
    }
}
BENCHMARK(BM_AlarmFlood)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SvcTest::ResetStore(SvcTest::Site::Demo);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}
