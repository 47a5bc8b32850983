// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of one drive calculation (checks, defaults, resistances, tensions, warnings and
// the ISO 5048 capacity with the engine's model of the width), of a profile of fifty
// sections with all its loading cases, and of the ISO table alone.
#include "drive/drive_model.h"
#include "drive/start_stop.h"
#include "fixtures/driveduty.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace beltsizer::drive;

// An inclined conveyor with the defaults, and one that brakes with every input given and
// warnings to word.
DriveInputs inclined() {
    DriveInputs in = beltsizer::fixtures::driveDuty();
    in.length = 300;
    in.lift = 30;
    return in;
}

DriveInputs downhillWithEverything() {
    DriveInputs in = inclined();
    in.beltWidth = 1000;
    in.length = 500;
    in.lift = -100;
    in.frictionFactor = 0.012;
    in.carrySpacing = 1.2;
    in.returnSpacing = 3;
    in.carryIdlerMass = 15;
    in.returnIdlerMass = 12;
    in.beltMass = 14;
    in.slackTension = 50000; // braking pulls the carrying run at the drive below 47 122 N
    in.skirtLength = 4;
    in.cleaners = 2;
    in.specialResistance = 300;
    in.lump = 400;
    return in;
}

void BM_computeDrive(benchmark::State& state) {
    const DriveInputs in = state.range(0) == 0 ? inclined() : downhillWithEverything();
    state.SetLabel(state.range(0) == 0 ? "inclined, defaults" : "downhill, all given");
    for (auto _ : state) {
        auto result = computeDrive(in);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_computeDrive)->Arg(0)->Arg(1);

// A drive result with its warnings worded, as an output writes it.
void BM_computeDriveAndWordWarnings(benchmark::State& state) {
    const DriveInputs in = downhillWithEverything();
    for (auto _ : state) {
        auto result = computeDrive(in);
        for (const DriveWarning& w : std::get<DriveResult>(result).warnings) {
            std::string text = warningText(w);
            benchmark::DoNotOptimize(text);
        }
    }
}
BENCHMARK(BM_computeDriveAndWordWarnings);

// What the start and stop add to a drive calculation: the loaded case read off the result,
// the defaults and estimates, and every step with its warnings (downhill: a brake).
void BM_startStop(benchmark::State& state) {
    const DriveInputs in = state.range(0) == 0 ? inclined() : downhillWithEverything();
    state.SetLabel(state.range(0) == 0 ? "inclined, defaults" : "downhill, braked");
    const DriveResult drive = std::get<DriveResult>(computeDrive(in));
    for (auto _ : state) {
        const LoadedCase loaded = loadedCaseOf(drive);
        auto result = computeStartStop(loaded, startStopUsed({}, loaded));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_startStop)->Arg(0)->Arg(1);

// A profile of fifty sections rising and falling in turn, some steeper than the friction
// slope: every loading case, its tensions at every boundary, the curves and the warnings.
DriveInputs fiftySections() {
    DriveInputs in = inclined();
    in.length.reset();
    in.lift.reset();
    in.frictionFactor = 0.012;
    for (int j = 0; j < 50; ++j) {
        const double lift = j % 3 == 0 ? -6.0 : j % 3 == 1 ? 4.0 : 0.0;
        in.sections.push_back({40.0 + j, lift * (1 + j % 5)});
    }
    return in;
}

void BM_computeProfileOfFiftySections(benchmark::State& state) {
    const DriveInputs in = fiftySections();
    const auto first = computeDrive(in);
    state.SetLabel(std::to_string(std::get<DriveResult>(first).cases.size()) + " cases");
    for (auto _ : state) {
        auto result = computeDrive(in);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_computeProfileOfFiftySections);

void BM_isoCapacityTable(benchmark::State& state) {
    const IsoSection in{2, 1.25, 20, 35};
    for (auto _ : state) {
        auto table = isoCapacityTable(in, 5);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_isoCapacityTable);

} // namespace
