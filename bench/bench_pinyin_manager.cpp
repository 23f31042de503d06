// Ordering many mixed Latin, digit and Chinese names by pinyin, as the trees and tables do:
// by the compact byte keys the trees keep, beside the token lists and the texts.
#include "common/pinyin_manager.h"

#include "bench_site.h"

#include <algorithm>
#include <vector>

namespace {

// Every benchmark below orders this many names.
const int kNames = 100000;

// Deterministic names: "Camera 17", "0042 Gate", "北京仓库 3", "Lobby 大门 9", ...
QStringList mixedNames()
{
    const QStringList latin = {QStringLiteral("Camera"), QStringLiteral("Gate"), QStringLiteral("lobby"),
                               QStringLiteral("Parking"), QStringLiteral("NVR"), QStringLiteral("door")};
    const QStringList chinese = {QStringLiteral("北京"), QStringLiteral("上海"), QStringLiteral("仓库"),
                                 QStringLiteral("大门"), QStringLiteral("停车场"), QStringLiteral("主楼"),
                                 QStringLiteral("张三"), QStringLiteral("走廊"), QStringLiteral("电梯")};
    QStringList names;
    names.reserve(kNames);
    quint32 seed = 12345;
    // The comma operator advances the seed, then yields its bits 16 to 30 (0 to 32767). The fixed
    // seed makes the list identical across benchmarks, so cold, warm and text orderings work on
    // the same input.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int i = 0; i < kNames; ++i) {
        // The four shapes come out in roughly equal share. Case 1 pads the index to five digits: i
        // = 42 gives "00042 Gate". Every name carries its index i, so no two names are equal.
        switch (next() % 4) {
        case 0: names << latin.at(next() % latin.size()) + QStringLiteral(" %1").arg(i); break;
        case 1: names << QStringLiteral("%1 ").arg(i, 5, 10, QLatin1Char('0')) + latin.at(next() % latin.size()); break;
        case 2: names << chinese.at(next() % chinese.size()) + chinese.at(next() % chinese.size())
                             + QStringLiteral(" %1").arg(i); break;
        default: names << latin.at(next() % latin.size()) + QLatin1Char(' ')
                              + chinese.at(next() % chinese.size()) + QStringLiteral(" %1").arg(i); break;
        }
    }
    return names;
}

// Converts every name (from the cache when it holds it) and sorts by the token lists.
void orderByTokens(PinyinManager* pinyin, const QStringList& names)
{
    // tokens[i] belongs to names[i]; the sort then reorders the lists themselves.
    std::vector<QList<PinyinToken>> tokens(names.size());
    for (int i = 0; i < names.size(); ++i)
        pinyin->ToPinyin(names.at(i), tokens[i]);
    // stable_sort keeps lists that compare equal in input order. A negative CompareLists result
    // puts a first.
    std::stable_sort(tokens.begin(), tokens.end(), [](const auto& a, const auto& b) {
        return PinyinManager::CompareLists(a, b) < 0;
    });
    // This keeps the sorted vector from being treated as unused.
    benchmark::DoNotOptimize(tokens.data());
}

// The trees' way: one byte key a name (from the cache when it holds it), compared with memcmp.
void orderByKeys(PinyinManager* pinyin, const QStringList& names)
{
    std::vector<QByteArray> keys(names.size());
    for (int i = 0; i < names.size(); ++i)
        keys[i] = pinyin->SortKey(names.at(i));
    // QByteArray's operator< compares raw bytes, so the sort itself never calls into the manager.
    std::stable_sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys.data());
}

void BM_PinyinTokensColdCache(benchmark::State& state)
{
    PinyinManager* pinyin = PinyinManager::GetInstance();
    const QStringList names = mixedNames();
    for (auto _ : state) {
        state.PauseTiming();
        // The cache is cleared with timing paused, so each iteration pays for every conversion but
        // not for the clear.
        pinyin->ClearCache();
        state.ResumeTiming();
        orderByTokens(pinyin, names);
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_PinyinTokensColdCache)->Unit(benchmark::kMillisecond);

void BM_PinyinTokensWarmCache(benchmark::State& state)
{
    PinyinManager* pinyin = PinyinManager::GetInstance();
    const QStringList names = mixedNames();
    // One untimed pass fills the cache, so the timed loop measures lookups and sorting only.
    pinyin->ClearCache();
    orderByTokens(pinyin, names);
    for (auto _ : state)
        orderByTokens(pinyin, names);
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_PinyinTokensWarmCache)->Unit(benchmark::kMillisecond);

// Mean milliseconds of a cold key ordering, written by BM_PinyinOrderColdCache and read by the
// warm run for x_cold. If the cold run does not come first, it stays 0 and x_cold is left out.
double g_coldOrderMs = 0;

// Goal: warm within 100 ms, and faster than cold.
void BM_PinyinOrderColdCache(benchmark::State& state)
{
    PinyinManager* pinyin = PinyinManager::GetInstance();
    const QStringList names = mixedNames();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pinyin->ClearCache();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        orderByKeys(pinyin, names);
        total += timer.nsecsElapsed() / 1e6;
    }
    // Taking at least 1 keeps the division defined when no iteration ran.
    g_coldOrderMs = total / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_PinyinOrderColdCache)->Unit(benchmark::kMillisecond);

void BM_PinyinOrderWarmCache(benchmark::State& state)
{
    PinyinManager* pinyin = PinyinManager::GetInstance();
    const QStringList names = mixedNames();
    pinyin->ClearCache();
    orderByKeys(pinyin, names);
    double worst = 0;
    double worstCpu = 0;
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ThreadCpuMs();
        orderByKeys(pinyin, names);
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        // With >=, a tie goes to the later iteration. CPU time is recorded only for the new worst:
        // walls of 40, 55, 55 ms keep the third run's CPU figure.
        if (ms >= worst) {
            worst = ms;
            worstCpu = ThreadCpuMs() - cpu0;
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_cpu_ms"] = worstCpu;
    // x_cold is the warm mean divided by the cold mean. For example, 30 ms warm against 120 ms
    // cold gives 0.25; any value below 1 means warm beat cold.
    if (g_coldOrderMs > 0 && state.iterations() > 0)
        state.counters["x_cold"] = total / double(state.iterations()) / g_coldOrderMs;
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_PinyinOrderWarmCache)->Unit(benchmark::kMillisecond);

// The tables' way: texts compared character by character, no cache.
void BM_PinyinOrderByText(benchmark::State& state)
{
    PinyinManager* pinyin = PinyinManager::GetInstance();
    const QStringList names = mixedNames();
    for (auto _ : state) {
        // The copy happens inside the timed region, so it is counted in every iteration.
        QStringList sorted = names;
        // Compare runs on every comparison, with no key stored between comparisons.
        std::stable_sort(sorted.begin(), sorted.end(), [pinyin](const QString& a, const QString& b) {
            return pinyin->Compare(a, b) < 0;
        });
        benchmark::DoNotOptimize(sorted);
    }
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_PinyinOrderByText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnFixtureSite(argc, argv);
}
