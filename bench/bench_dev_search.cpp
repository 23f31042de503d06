// Discovery answering with 5,000 devices at once, from the library's thread, into the shown
// search list: the longest turn of the UI thread until every answer is listed. Goal: no turn
// over 100 ms.
#include "devices/dev_search_form.h"

#include "service_manager.h"
#include "svc_test_control.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <thread>

namespace {

const int kSearchAnswers = 5000;

CDiscoveryBean SearchAnswer(int i)
{
    CDiscoveryBean answer;
    answer.serialNo = "SN" + std::to_string(100000 + i);
    answer.address = "10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
    answer.model = "OM-IPC2130";
    answer.deviceTypeText = "IPC";
    answer.port = 80;
    return answer;
}

void BM_DiscoveryAnswers(benchmark::State& state)
{
    qint64 longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DevSearchForm form(nullptr);
        form.SetMode(0);
        form.resize(1000, 600);
        form.show();
        QApplication::processEvents();
        state.ResumeTiming();
        // As the library reports them: on its own thread, one callback each.
        std::thread library([&form] {
            for (int i = 0; i < kSearchAnswers; ++i) {
                CDiscoveryBean answer = SearchAnswer(i);
                form.Update(&answer);
            }
        });
        QElapsedTimer turn;
        turn.start();
        while (form.ShownDevices().size() < kSearchAnswers) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            longest = qMax(longest, turn.restart());
        }
        library.join();
    }
    state.counters["longest_turn_ms"] = double(longest);
}
BENCHMARK(BM_DiscoveryAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    qputenv("OMNILO_DATA_DIR", dataDir.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!SvcTest::ResetStore(SvcTest::Site::Demo))
        return 1;
    SvcTest::SetNetworkDevices({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CServiceManager::DelInstance();
    return 0;
}
