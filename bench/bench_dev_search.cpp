// Discovery answering with 5,000 devices at once, from the library's thread, into the shown
// search list: the longest turn of the UI thread until every answer is listed, with the UI
// thread's CPU inside it, in the worst of three searches. Goal: no turn over 100 ms.
#include "devices/dev_search_form.h"

#include "bench_site.h"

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
    LongestTurn longest;
    for (auto _ : state) {
        state.PauseTiming();
        DevSearchForm form(nullptr);
        form.SetMode(0);
        form.resize(1000, 600);
        form.show();
        QApplication::processEvents();
        state.ResumeTiming();
        // As the library reports them: on its own thread, one callback each.
        std::thread library;
        const LongestTurn turn = RunUntilDone(
            [&] {
                library = std::thread([&form] {
                    for (int i = 0; i < kSearchAnswers; ++i) {
                        CDiscoveryBean answer = SearchAnswer(i);
                        form.Update(&answer);
                    }
                });
            },
            [&] { return form.ShownDevices().size() == kSearchAnswers; });
        library.join();
        if (turn.wallMs > longest.wallMs)
            longest = turn;
    }
    longest.Report(state, "longest_turn");
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_DiscoveryAnswers)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        if (!SvcTest::ResetStore(SvcTest::Site::Demo))
            return false;
        SvcTest::SetNetworkDevices({});
        return true;
    });
}
