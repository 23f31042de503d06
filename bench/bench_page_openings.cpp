// Opening the pages and dialogs that hold channel trees over a large site: 2,000 recorders
// with 32 cameras each (64,000 channels), every recorder a face and plate recognition device,
// so that each of their trees lists every camera. From the call to the shown window with the
// widgets settled: the user dialog for an operator, and its rights trees as the "Two-way
// Audio" row shows them (the camera and the device tree); the face recognition and vehicle
// pages after their login set-up; the alarm-to-wall task editor for a new task. Goal 300 ms
// each; every figure with the worst iteration and the calling thread's CPU time ("cpu_ms",
// and "worst_cpu_ms" inside the worst iteration).
#include "alarmplan/alarm_config_wall_dlg.h"
#include "face/face_form.h"
#include "users/privilege_model.h"
#include "users/user_info.h"
#include "tree/device_panel.h"
#include "vehicle/vehicle_form.h"

#include "bench_site.h"

#include <memory>

namespace {

const int kDevices = 2000;
const int kChannelsPerDevice = 32;
const int kFaceBits = 0x4 | 0x8 | 0x10;
const int kPlateClass = 5;

CUserBean g_operator;

bool seedSite()
{
    if (!SvcTest::SeedLargeSite(kDevices, kChannelsPerDevice))
        return false;
    for (int d = 1; d <= kDevices; ++d) {
        if (!SvcTest::SetFaceCapability(d, kFaceBits) || !SvcTest::SetDeviceClass(d, kPlateClass))
            return false;
    }
    SvcTest::FlushEvents();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionLogin("127.0.0.1", 9000, "admin", "admin123") != 0)
        return false;
    std::list<CUserBean> users;
    if (svc->UserQueryElement(users) != 0)
        return false;
    for (const CUserBean& user : users) {
        if (user.userLevel == 2) {
            g_operator = user;
            // The client's first reading of the site and its first tree, as after a login,
            // count for no opening.
            DevicePanel().GetModel();
            return true;
        }
    }
    return false;
}

int rowOf(const UserInfo& dialog, const QString& name)
{
    PrivilegeModel* model = dialog.Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 2).data().toString() == name)
            return row;
    }
    return -1;
}

void BM_OpenUserDialog(benchmark::State& state)
{
    RunTimedOpenings(state, [] { return std::make_unique<UserInfo>(&g_operator, nullptr); });
}
BENCHMARK(BM_OpenUserDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_UserRightsTrees(benchmark::State& state)
{
    std::unique_ptr<UserInfo> dialog;
    RunTimedStepsWithCpu(
        state,
        [&dialog](int) {
            const int row = rowOf(*dialog, QStringLiteral("Two-way Audio"));
            dialog->OnSwitchRow(dialog->Model()->index(row, 2));
        },
        [&dialog](int) {
            dialog.reset();
            dialog = std::make_unique<UserInfo>(&g_operator, nullptr);
            dialog->show();
        });
    dialog.reset();
}
BENCHMARK(BM_UserRightsTrees)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

template<class Page>
void openPage(benchmark::State& state)
{
    RunTimedOpenings(state, [] {
        auto page = std::make_unique<Page>();
        page->resize(1600, 900);
        page->initPage();
        return page;
    });
}

void BM_OpenFacePage(benchmark::State& state)
{
    openPage<FaceForm>(state);
}
BENCHMARK(BM_OpenFacePage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_OpenVehiclePage(benchmark::State& state)
{
    openPage<VehicleForm>(state);
}
BENCHMARK(BM_OpenVehiclePage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_OpenWallTaskEditor(benchmark::State& state)
{
    RunTimedOpenings(state, [] { return std::make_unique<AlarmConfigWallDlg>(-1, -1, nullptr); });
}
BENCHMARK(BM_OpenWallTaskEditor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, seedSite);
}
