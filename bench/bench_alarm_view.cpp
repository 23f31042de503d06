// A flood of alarms, 1000 a second, every one with a live-view linkage of 16 cameras, into the
// shown alarm view: how often it lays out, the longest stall of the UI thread beside the mean
// lateness of a 10 ms tick (goal: no stall of 50 ms) and the resident memory.
#include "alarm/alarm_view_widget.h"

#include "bench_site.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

const CHN_ID kViewFloodSource = (3LL << 32) | 2;

// Every alarm of type 501 on the source plays 16 cameras of the Beijing recorder.
bool LinkSixteenCameras()
{
    CAlarmLinkActCfg cfg;
    for (int i = 0; i < 16; ++i) {
        CAlarmLinkActBean act;
        act.m_llDevId = MakeChannelId(3, i);
        act.m_nLiveSeconds = 10 + i;
        cfg.m_mapLinkAct[act.m_llDevId] = act;
    }
    std::list<long long> ids{kViewFloodSource};
    return SvcTest::SetChannelFlags(kViewFloodSource, CHN_CAP_CAMERA_ALARM | CHN_RIGHT_LIVE)
           && CServiceManager::GetInstance()->CopyAlarmCfg(ids, 501, "", cfg) == 0;
}

void RaiseLinkedAlarms(int perSecond, std::atomic<bool>& stop, std::atomic<long long>& raised)
{
    CAlarmBean alarm;
    alarm.alarmType = 501;
    alarm.sourceId = kViewFloodSource;
    alarm.sourceName = "Flood 洪水";
    // The devices stamp their alarms: the raiser stands for them and must not take Qt's
    // local-time lock a thousand times a second, which the client's threads would wait for.
    const qint64 offsetMs = QDateTime::currentDateTime().offsetFromUtc() * 1000LL;
    RaiseAtRate(perSecond, stop, raised, [&alarm, offsetMs](long long) {
        alarm.alarmTime =
            QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + offsetMs, Qt::UTC)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .toStdString();
        SvcTest::InjectAlarm(alarm);
    });
}

void BM_AlarmViewFlood(benchmark::State& state)
{
    const int seconds = qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS")
                            : static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!LinkSixteenCameras()) {
            state.SkipWithError("linkage not stored");
            return;
        }
        AlarmViewWidget view(5, nullptr);
        view.show();
        int refreshes = 0;
        QObject::connect(view.alarmTable()->model(), &QAbstractItemModel::modelReset,
                         [&refreshes] { ++refreshes; });

        std::atomic<bool> stop{false};
        std::atomic<long long> raised{0};
        qint64 worstLateMs = 0;
        int lateTicks = 0;
        double lateSum = 0;
        int ticks = 0;
        // The longest stretch between two ticks with the UI thread's own time and its wait
        // for a core inside: what the stall costs without the waits of a loaded machine.
        LongestTurn worst;
        double rssAtQuarter = 0;
        QElapsedTimer clock;
        QElapsedTimer tick;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(10);
        QEventLoop loop;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 late = tick.restart() - 10;
            lateTicks += late > 100 ? 1 : 0;
            worstLateMs = qMax(worstLateMs, late);
            lateSum += double(qMax<qint64>(late, 0));
            ++ticks;
            worst.Lap();
            if (rssAtQuarter == 0 && clock.elapsed() >= seconds * 250)
                rssAtQuarter = ResidentMb();
            if (clock.elapsed() >= seconds * 1000)
                loop.quit();
        });
        clock.start();
        tick.start();
        worst.Start();
        probe.start();
        std::thread raiser(RaiseLinkedAlarms, 1000, std::ref(stop), std::ref(raised));
        loop.exec();
        const double rssAtEnd = ResidentMb();
        stop = true;
        raiser.join();
        SvcTest::FlushEvents();

        state.counters["raised"] = double(raised);
        state.counters["listed"] = view.alarms().size();
        state.counters["shown_panes"] = view.shownChannels().size();
        state.counters["refreshes_per_s"] = double(refreshes) / seconds;
        state.counters["worst_stall_ms"] = double(worstLateMs);
        state.counters["mean_late_ms"] = ticks ? lateSum / ticks : 0;
        state.counters["worst_stall_cpu_ms"] = worst.cpuMs;
        state.counters["worst_stall_runq_ms"] = worst.runQueueMs;
        state.counters["goal_ms"] = 50;
        state.counters["stalls_over_100ms"] = lateTicks;
        state.counters["rss_quarter_mb"] = rssAtQuarter;
        state.counters["rss_end_mb"] = rssAtEnd;
        state.counters["rss_growth_pct"] =
            rssAtQuarter > 0 ? (rssAtEnd - rssAtQuarter) * 100.0 / rssAtQuarter : 0;
    }
}
BENCHMARK(BM_AlarmViewFlood)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // The linkage is stored by a logged-in user.
    return RunWidgetBenchmarks(argc, argv, [] {
        return SvcTest::ResetStore(SvcTest::Site::Demo)
               && CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin",
                                                               "admin123")
                      == 0;
    });
}
