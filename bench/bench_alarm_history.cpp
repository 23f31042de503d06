// Searching a store of 100,000 alarms as the History tab does: the count, the first, a middle
// and the last page of 50 rows, and one export step of 200 rows at the last offset, with a
// time range, a level set and a type list on.
#include "bench_site.h"

#include <QDateTime>

namespace {

const int kHistoryAlarms = 100000;

CAlarmQueryCond HistoryBenchCond()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    CAlarmQueryCond cond;
    cond.items = {{2, 9, "501,502,503,505,19,18"},
                  {4, 9, "0,1,2,3"},
                  {1, 3, std::to_string(now - 40LL * 24 * 3600)},
                  {1, 4, std::to_string(now + 3600)},
                  {1, 7, ""}};
    cond.count = 50;
    return cond;
}

void HistoryBenchStore()
{
    static bool filled = false;
    if (filled)
        return;
    CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
    SvcTest::FillAlarms(kHistoryAlarms, 1);
    filled = true;
}

int HistoryBenchTotal()
{
    int total = 0;
    CServiceManager::GetInstance()->AlarmQueryElement(HistoryBenchCond(), total);
    return total;
}

void BM_HistoryCount(benchmark::State& state)
{
    HistoryBenchStore();
    int total = 0;
    for (auto _ : state)
        total = HistoryBenchTotal();
    state.counters["matches"] = total;
}

// Arg: 0 first, 1 middle, 2 last page.
void BM_HistoryPage(benchmark::State& state)
{
    HistoryBenchStore();
    const int total = HistoryBenchTotal();
    const int pages = (total + 49) / 50;
    const int page = state.range(0) == 0 ? 0 : state.range(0) == 1 ? pages / 2 : pages - 1;
    std::list<CAlarmBean> rows;
    for (auto _ : state) {
        if (CServiceManager::GetInstance()->AlarmGetElement(page * 50, 50, rows) != 0)
            state.SkipWithError("AlarmGetElement failed");
    }
    state.counters["rows"] = double(rows.size());
}

void BM_HistoryExportStep(benchmark::State& state)
{
    HistoryBenchStore();
    const int total = HistoryBenchTotal();
    CAlarmQueryCond cond = HistoryBenchCond();
    cond.count = 200;
    cond.offset = std::max(0, (total - 1) / 200 * 200);
    std::list<CAlarmBean> rows;
    for (auto _ : state) {
        if (CServiceManager::GetInstance()->AlarmQueryElement(cond, rows) != 0)
            state.SkipWithError("AlarmQueryElement failed");
    }
    state.counters["rows"] = double(rows.size());
}

} // namespace

BENCHMARK(BM_HistoryCount)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HistoryPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_HistoryExportStep)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return RunBenchmarksOnFixtureSite(argc, argv);
}
