// Decoding the embedded photographs: each photograph by itself and all five
// together. Start-up decodes only the main window's; a picture window decodes
// its own the first time it is shown.
#include <benchmark/benchmark.h>

#include "Photographs.h"

using kelvaro::Photograph;

namespace {

void DecodeOne(benchmark::State& state) {
    const auto which = static_cast<Photograph>(state.range(0));
    for (auto _ : state) {
        const QImage image = kelvaro::LoadPhotograph(which);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DecodeOne)->ArgName("photograph")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void DecodeAllFive(benchmark::State& state) {
    for (auto _ : state) {
        for (const Photograph which :
             {Photograph::Main, Photograph::LeftBack, Photograph::RightBack, Photograph::LeftPalm,
              Photograph::RightPalm}) {
            const QImage image = kelvaro::LoadPhotograph(which);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(DecodeAllFive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
