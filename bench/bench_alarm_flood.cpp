// A flood of alarms, 1000 a second, through the library into the shown alarm records page
// (Latest Alarm tab) and the pop-up list: the longest stall of the UI thread, the resident
// memory, what is stored and what is listed.
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/pop_alarm_list.h"

#include "bench_site.h"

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

namespace {

CAlarmBean FloodAlarm()
{
    CAlarmBean alarm;
    alarm.alarmType = 501;
    alarm.sourceId = (3LL << 32) | 2;
    alarm.sourceName = "Flood 洪水";
    alarm.alarmTime =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    return alarm;
}

// The first rows sorted and drawn load the readings table and the fonts (CJK fallbacks
// included), once for the application: not part of a flood.
void WarmUp(AlarmRecordForm& page, PopAlarmList& pop)
{
    SvcTest::InjectAlarm(FloodAlarm());
    SvcTest::InjectAlarm(FloodAlarm());
    SvcTest::FlushEvents();
    QCoreApplication::processEvents();
    page.findChild<AlarmRecordLatest*>()->OnRefreshAllDelay();
    pop.OnRefreshAllDelay();
    page.grab();
    pop.grab();
}

// Raises `perSecond` alarms a second until told to stop.
void RaiseAlarms(int perSecond, std::atomic<bool>& stop, std::atomic<long long>& raised)
{
    CAlarmBean alarm = FloodAlarm();
    RaiseAtRate(perSecond, stop, raised, [&alarm](long long n) {
        alarm.alarmTime = QDateTime::currentDateTime()
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                              .toStdString();
        alarm.level = int(n % 5);
        SvcTest::InjectAlarm(alarm);
    });
}

void BM_AlarmFlood(benchmark::State& state)
{
    // OMNILO_FLOOD_SECONDS shortens a trial run; the figures are those of 60 s.
    const int seconds = qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS") > 10
                            ? qEnvironmentVariableIntValue("OMNILO_FLOOD_SECONDS")
                            : static_cast<int>(state.range(0));
    const int perSecond = 1000;
    for (auto _ : state) {
        AlarmRecordForm page(nullptr);
        page.resize(1280, 720);
        page.initPage();
        page.show();
        PopAlarmList pop(nullptr);
        pop.resize(800, 400);
        pop.show();
        WarmUp(page, pop);

        std::atomic<bool> stop{false};
        std::atomic<long long> raised{0};
        std::thread raiser;
        const StallRun run = RunWatchingStalls(seconds, [&] {
            raiser = std::thread(RaiseAlarms, perSecond, std::ref(stop), std::ref(raised));
        });
        stop = true;
        raiser.join();
        SvcTest::FlushEvents();
        QCoreApplication::processEvents();

        auto* latest = page.findChild<AlarmRecordLatest*>();
        latest->OnRefreshAllDelay();
        // The history counts every alarm of the flood: raised plus the two of the warm-up.
        CServiceManager* svc = CServiceManager::GetInstance();
        if (svc->SessionGetLoginStatus() != 1)
            svc->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
        CAlarmQueryCond flooded;
        flooded.items = {{3, 5, FloodAlarm().sourceName}, {1, 7, ""}};
        flooded.count = 50;
        int counted = -1;
        svc->AlarmQueryElement(flooded, counted);
        state.counters["history_count"] = counted;
        state.counters["raised"] = double(raised);
        state.counters["stored"] = double(SvcTest::StoredAlarmCount());
        state.counters["latest_rows"] = latest->displayList().size();
        state.counters["popup_rows"] = pop.rowCount();
        run.Report(state);
    }
}
BENCHMARK(BM_AlarmFlood)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { return SvcTest::ResetStore(SvcTest::Site::Demo); });
}
