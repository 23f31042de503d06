// The overlay widget converts every frame it fetches, each 40 ms: a frame must convert well
// within that. Converts I420 frames of the three stream sizes and of 1080p into RGB888.
#include "video/convert_frame.h"

#include <benchmark/benchmark.h>

namespace {

CVideoData BenchFrame(int width, int height)
{
    CVideoData frame;
    frame.valid = 1;
    frame.width = width;
    frame.height = height;
    const int chroma = ((width + 1) / 2) * ((height + 1) / 2);
    frame.y.resize(width * height);
    frame.u.resize(chroma);
    frame.v.resize(chroma);
    for (int i = 0; i < frame.y.size(); ++i)
        frame.y[i] = char(16 + i % 220);
    for (int i = 0; i < chroma; ++i) {
        frame.u[i] = char(i % 256);
        frame.v[i] = char(255 - i % 256);
    }
    return frame;
}

void BM_ConvertFrame(benchmark::State& state)
{
    const CVideoData frame = BenchFrame(int(state.range(0)), int(state.range(1)));
    QByteArray rgb;
    for (auto _ : state) {
        ConvertFrame(frame, rgb);
        benchmark::DoNotOptimize(rgb.constData());
    }
    state.SetItemsProcessed(state.iterations() * frame.width * frame.height);
}

} // namespace

BENCHMARK(BM_ConvertFrame)
    ->Args({352, 288})
    ->Args({704, 576})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
