// "Device Details" of the cloud device page with 1,024 own devices: a refresh, a status
// update, a sort by "Local Name" (goal: the worst within 16 ms) and the "Offline" filter; each
// should take under 100 ms.
#include "bench_site.h"

#include "cloud/dev_cloud_detail.h"
#include "cloud/dev_cloud_mine_manage.h"
#include "common/pinyin_manager.h"

#include <QComboBox>
#include <QTableView>

#include <list>

namespace {

DevCloudDetail* g_detail = nullptr;

DevCloudMineManage* ownList()
{
    return g_detail->mineList();
}

void BM_CloudDetailsRefresh(benchmark::State& state)
{
    RunTimedSteps(state, [](int) { g_detail->RefreshDevList(); });
    state.counters["rows"] = ownList()->devices().size();
}
BENCHMARK(BM_CloudDetailsRefresh)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CloudDetailsStatusUpdate(benchmark::State& state)
{
    std::list<CDeviceBean> own, shared, ownManaged, sharedManaged;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(own, shared, ownManaged, sharedManaged);
    RunTimedSteps(state, [&](int) { g_detail->UpdateDevList(own, shared, 0); });
}
BENCHMARK(BM_CloudDetailsStatusUpdate)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CloudDetailsSortByLocalName(benchmark::State& state)
{
    auto* view = ownList()->findChild<QTableView*>(QStringLiteral("oTableView"));
    RunTimedSteps(state, [view](int i) {
        view->sortByColumn(3, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}
BENCHMARK(BM_CloudDetailsSortByLocalName)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CloudDetailsOfflineFilter(benchmark::State& state)
{
    auto* filter = ownList()->findChild<QComboBox*>(QStringLiteral("filterBox"));
    RunTimedSteps(state, [filter](int i) { filter->setCurrentIndex(i % 2 ? 0 : 2); });
    filter->setCurrentIndex(0);
}
BENCHMARK(BM_CloudDetailsOfflineFilter)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(
        argc, argv,
        [] {
            const char account[] = "demo@omnilo.cloud";
            if (!SvcTest::ResetStore(SvcTest::Site::Fixture)
                || !SvcTest::SetCloudOwnDevices(account, 1024))
                return false;
            // Every third device offline, so the filter has rows to hide and to keep.
            for (long long id = 800001; id <= 801024; id += 3)
                SvcTest::SetCloudDeviceStatus(id, 5023);
            if (CServiceManager::GetInstance()->MyCloudLogin(account, "Cloud1234") != 0)
                return false;
            // The client reads the pinyin table while it starts, not at its first sort.
            PinyinManager::GetInstance();
            g_detail = new DevCloudDetail(nullptr);
            g_detail->resize(1280, 700);
            g_detail->show();
            g_detail->RefreshDevList();
            SettleWidgets();
            return true;
        },
        [] {
            delete g_detail;
            g_detail = nullptr;
        });
}
