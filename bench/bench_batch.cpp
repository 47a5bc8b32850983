// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the list of duties (--batch) on an in-memory file: rows per second for
// typical duties (a plant's conveyors: a few materials and idler sets, many capacities
// and speeds), for duties that all differ, for a list that is mostly failing rows, and for
// typical duties with a conveyor profile each (the drive's outputs appended).
#include "cli/batch.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

using namespace beltsizer::cli;

// Discards what is written, as a pipe to a fast reader would.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    int overflow(int c) override { return c; }
};

std::string duties(std::size_t rows, bool allDifferent, bool failing) {
    std::mt19937 random(7);
    std::string file = "id,capacity,speed,density,surcharge,trough\n";
    const char* densities[] = {"0.8", "1.25", "1.6", "2.1"};
    const char* surcharges[] = {"15", "20", "25"};
    const char* troughs[] = {"20", "30", "35", "45"};
    for (std::size_t i = 0; i < rows; ++i) {
        file += "C" + std::to_string(i) + "," + std::to_string(50 + random() % 3000) + "." +
                std::to_string(random() % 100) + ",";
        file += failing && i % 2 == 0 ? "fast" : std::to_string(1 + random() % 5) + ".5";
        file += ",";
        file += allDifferent ? "1." + std::to_string(random() % 1000) : densities[random() % 4];
        file += ",";
        file += allDifferent
                    ? std::to_string(10 + random() % 20) + "." + std::to_string(random() % 10)
                    : surcharges[random() % 3];
        file += ",";
        file += troughs[random() % 4];
        file += "\n";
    }
    return file;
}

// Typical duties with profile columns: length and lift on every row, a picked width and
// a material class on some, the rest from the defaults.
std::string profiles(std::size_t rows) {
    const std::string typical = duties(rows, false, false);
    std::mt19937 random(11);
    const char* widths[] = {"", "", "", "1000", "1200"};
    const char* classes[] = {"", "A", "B", "C"};
    std::string file;
    std::size_t start = 0;
    for (std::size_t line = 0; start < typical.size(); ++line) {
        const std::size_t end = typical.find('\n', start);
        file.append(typical, start, end - start);
        if (line == 0) {
            file += ",length,lift,belt_width,material_class,pulley_diameter\n";
        } else {
            file +=
                "," + std::to_string(20 + random() % 2000) + "." + std::to_string(random() % 10);
            file += "," + std::to_string(static_cast<int>(random() % 20) - 10);
            file += std::string(",") + widths[random() % 5] + "," + classes[random() % 4];
            file += random() % 2 == 0 ? ",630\n" : ",\n";
        }
        start = end + 1;
    }
    return file;
}

void runFile(benchmark::State& state, const std::string& file, std::size_t rows) {
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        std::istringstream in(file);
        const BatchOutcome outcome = runBatch(in, out, "bench.csv");
        benchmark::DoNotOptimize(outcome.rows);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void runRows(benchmark::State& state, bool allDifferent, bool failing) {
    const std::size_t rows = 100000;
    runFile(state, duties(rows, allDifferent, failing), rows);
}

void BM_BatchTypicalDuties(benchmark::State& state) {
    runRows(state, false, false);
}
void BM_BatchEveryDutyDifferent(benchmark::State& state) {
    runRows(state, true, false);
}
void BM_BatchHalfFailing(benchmark::State& state) {
    runRows(state, false, true);
}

void BM_BatchWithProfiles(benchmark::State& state) {
    const std::size_t rows = 100000;
    runFile(state, profiles(rows), rows);
}

BENCHMARK(BM_BatchTypicalDuties)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchEveryDutyDifferent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchHalfFailing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchWithProfiles)->Unit(benchmark::kMillisecond);

} // namespace
