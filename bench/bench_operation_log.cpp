// The operation log at 100,000 entries: posting them through the queue until stored, then
// the count and the first, middle and last page of 30 for each filter alone and all
// together (an administrator's name list included), and an export of everything.
#include "bench_site.h"

#include "users/log_conditions.h"
#include "users/log_export.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace {

const int kLogBenchEntries = 100000;

CServiceManager* LogBenchSvc()
{
    return CServiceManager::GetInstance();
}

bool logBenchFilled = false;

void LogBenchStore()
{
    if (logBenchFilled)
        return;
    LogBenchSvc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
    SvcTest::PostOperationLog(kLogBenchEntries, 1);
    SvcTest::FlushEvents();
    logBenchFilled = true;
}

// The filter texts as the page builds them; the last the administrator's name list.
QString LogBenchText(int which)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    LogConditions c;
    c.type = 1;
    c.module = 4;
    c.user = QStringLiteral("op");
    c.succeeded = false;
    c.devName = QStringLiteral("Gate");
    c.start = QDateTime::fromSecsSinceEpoch(now - 10LL * 24 * 3600);
    c.end = QDateTime::fromSecsSinceEpoch(now);
    const bool all = which == 6;
    c.typeOn = all || which == 0;
    c.moduleOn = all || which == 1;
    c.userOn = all || which == 2;
    c.resultOn = all || which == 3;
    c.devNameOn = all || which == 4;
    c.timeOn = all || which == 5;
    if (which == 7) {
        CUserBean me;
        me.userName = "mgr1";
        me.userLevel = 1;
        std::list<CUserBean> users(4);
        const char* names[] = {"admin", "mgr1", "op1", "op2"};
        const int levels[] = {0, 1, 2, 2};
        int i = 0;
        for (CUserBean& u : users) {
            u.userName = names[i];
            u.userLevel = levels[i++];
        }
        return LogConditions::WithLevel(QString(), me, users);
    }
    return c.Text();
}

void BM_LogPost(benchmark::State& state)
{
    LogBenchSvc()->SessionLogin("127.0.0.1", 9000, "admin", "admin123");
    // Once: the entries posted are the store the searches below run on.
    for (auto _ : state) {
        SvcTest::PostOperationLog(kLogBenchEntries, 7);
        SvcTest::FlushEvents();
    }
    logBenchFilled = true;
}

// Arg: the filter (0 type, 1 module, 2 user, 3 result, 4 device, 5 time, 6 all, 7 the
// name list). Each iteration: the count, then the first, middle and last page of 30; goal
// within 16 ms by user, result and device name.
void BM_LogQueryAndPages(benchmark::State& state)
{
    LogBenchStore();
    const QByteArray text = LogBenchText(int(state.range(0))).toUtf8();
    unsigned int total = 0;
    std::list<CLogBean> rows;
    RunTimedSteps(state, [&](int) {
        if (LogBenchSvc()->LogQueryElement(text.constData(), &total) != 0)
            state.SkipWithError("LogQueryElement failed");
        const int pages = std::max(1, int((total + 29) / 30));
        for (int page : {0, pages / 2, pages - 1}) {
            if (LogBenchSvc()->LogGetElement(page * 30, 30, rows) != 0)
                state.SkipWithError("LogGetElement failed");
        }
    });
    state.counters["matches"] = total;
}

void BM_LogExportAll(benchmark::State& state)
{
    LogBenchStore();
    unsigned int total = 0;
    LogBenchSvc()->LogQueryElement("", &total);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    for (auto _ : state) {
        LogExportTask task(path);
        if (task.DoTask() != 0)
            state.SkipWithError("export failed");
    }
    state.counters["entries"] = total;
}

} // namespace

BENCHMARK(BM_LogPost)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LogQueryAndPages)
    ->DenseRange(0, 7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LogExportAll)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunBenchmarksOnFixtureSite(argc, argv);
}
