// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the number parser, the capacity model and one whole sizing run.
#include "engine/sizing.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

using namespace beltsizer;

// The texts a user types into the four fields.
constexpr std::array<std::string_view, 6> kTypicalTexts{"200",    "1.25",  "0.8",
                                                        " 1500 ", "12e-1", "2.65"};

void BM_parseDecimal(benchmark::State& state) {
    const std::string_view text = kTypicalTexts[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(text));
    for (auto _ : state) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(parseDecimal(text));
    }
}
BENCHMARK(BM_parseDecimal)->DenseRange(0, kTypicalTexts.size() - 1);

void BM_computeCapacity(benchmark::State& state) {
    setStartupValues();
    sizingState.beltSpeed = 1;
    for (auto _ : state) {
        computeCapacity(800);
        benchmark::DoNotOptimize(sizingState.capacity);
    }
}
BENCHMARK(BM_computeCapacity);

// What "  Calc." does: parse the four fields, search the nine widths, format both results.
void BM_fullRun(benchmark::State& state) {
    setStartupValues();
    for (auto _ : state) {
        std::string width = runSizing("200", "1", "1.25", "20");
        std::string volume = volumeFlowText();
        benchmark::DoNotOptimize(width);
        benchmark::DoNotOptimize(volume);
    }
}
BENCHMARK(BM_fullRun);

} // namespace
