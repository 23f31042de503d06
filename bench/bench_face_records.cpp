// 100,000 face captures and 100,000 face alarms: a search as the record pages make it (the
// count and a page of 32 with its pictures), unfiltered, over a day, by source and by
// blacklist name and ID number, on the first and the last page; and one fetch of the export
// at the last offset. Goal: a search within 50 ms.
#include "bench_site.h"

#include <QDateTime>

#include <list>
#include <string>

namespace {

const int kFaceBenchRecords = 100000;
const int kFaceBenchPage = 32;

bool FaceRecordsBenchSeed()
{
    SvcTest::ResetStore(SvcTest::Site::Fixture);
    if (CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0)
        return false;
    return SvcTest::SeedFaceRecords(kFaceBenchRecords, kFaceBenchRecords);
}

struct FaceBenchSearch
{
    tagFaceRecordType type;
    std::list<CAlarmQueryCondItem> items;
};

// Arg 0: 0 every capture, 1 every blacklist alarm, 2 the captures of yesterday, 3 the
// captures of a source, 4 blacklist alarms by name and ID number.
FaceBenchSearch faceBenchSearch(int kind)
{
    const QDate day = QDate::currentDate().addDays(-1);
    const std::string start = std::to_string(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    const std::string end = std::to_string(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch());
    const CAlarmQueryCondItem order{1, 7, ""};
    const CAlarmQueryCondItem black{2, 0, "909"};
    switch (kind) {
    case 0: return {FACE_RECORD_PASS, {order}};
    case 1: return {FACE_RECORD_ALARM, {black, order}};
    case 2: return {FACE_RECORD_PASS, {{1, 3, start}, {1, 4, end}, order}};
    case 3: return {FACE_RECORD_PASS, {{3, 5, "北门"}, order}};
    default: return {FACE_RECORD_ALARM, {{11, 5, "张伟"}, {12, 5, "1101"}, black, order}};
    }
}

// Arg 1: 0 the first page, 1 the last.
void BM_FaceRecordSearch(benchmark::State& state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const FaceBenchSearch search = faceBenchSearch(int(state.range(0)));
    CAlarmQueryCond cond;
    cond.count = kFaceBenchPage;
    cond.items = search.items;
    int total = 0;
    size_t received = 0;
    RunTimedSteps(state, [&](int) {
        svc->FaceAlarmQueryElement(cond, search.type, total);
        const int pages = std::max(1, (total + kFaceBenchPage - 1) / kFaceBenchPage);
        const int page = state.range(1) == 0 ? 1 : pages;
        std::list<CFaceAlarmLogInfo> list;
        svc->FaceAlarmGetElement(kFaceBenchPage * (page - 1), kFaceBenchPage, search.type, list);
        received = list.size();
    });
    state.counters["total"] = total;
    state.counters["received"] = double(received);
}

// One record of the export, the last of every blacklist alarm.
void BM_FaceRecordExportFetch(benchmark::State& state)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CAlarmQueryCond cond;
    cond.count = 1;
    cond.items = {{2, 0, "909"}, {1, 7, ""}};
    int total = 0;
    svc->FaceAlarmQueryElement(cond, FACE_RECORD_ALARM, total);
    std::list<CFaceAlarmLogInfo> list;
    RunTimedSteps(state, [&](int) { svc->FaceAlarmGetElement(total - 1, 1, FACE_RECORD_ALARM, list); });
    state.counters["total"] = total;
    state.counters["received"] = double(list.size());
}

} // namespace

BENCHMARK(BM_FaceRecordSearch)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_FaceRecordExportFetch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, FaceRecordsBenchSeed, [] {});
}
