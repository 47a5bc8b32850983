// SPDX-License-Identifier: GPL-3.0-or-later
// The material finder's search, run on every keystroke in the find field, over the table the
// program carries (166 rows); and reading that table, done once when first needed.
#include "reference/materialcatalog.h"

#include <benchmark/benchmark.h>

namespace {

const beltsizer::MaterialCatalog& table() {
    static const beltsizer::MaterialCatalog catalog = beltsizer::MaterialCatalog::embedded();
    return catalog;
}

void findText(benchmark::State& state, const QString& text) {
    if (table().size() != 166)
        state.SkipWithError("the embedded table was not read");
    for (auto _ : state)
        benchmark::DoNotOptimize(table().find(text));
}

void readTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(beltsizer::MaterialCatalog::embedded());
}

} // namespace

BENCHMARK_CAPTURE(findText, one letter "a", QStringLiteral("a"));
BENCHMARK_CAPTURE(findText, "alum", QStringLiteral("alum"));
BENCHMARK_CAPTURE(findText, "coal bit", QStringLiteral("coal bit"));
BENCHMARK_CAPTURE(findText, "zinc oxide heavy", QStringLiteral("zinc oxide heavy"));
BENCHMARK_CAPTURE(findText, accented "Alúmina", QStringLiteral("Al\u00famina"));
BENCHMARK_CAPTURE(findText, no match 200 letters, QString(200, QLatin1Char('q')));
BENCHMARK(readTable);
