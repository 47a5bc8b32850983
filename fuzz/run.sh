#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (CMake targets fuzz_numbers, fuzz_batch and fuzz_cli: clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz/ and runs them
# within the given number of seconds in all (default 30), shared between them: the
# number-text parser (seeds in fuzz/corpus/), the CSV list of duties given to --batch
# (fuzz/corpus-batch/) and the options and writers of one duty (fuzz/corpus-cli/). New
# inputs go to build/fuzz/corpus*/, a failing input to build/fuzz/artifacts/. Exits
# non-zero on the first finding.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" -DBELTSIZER_FUZZ=ON -DBELTSIZER_GUI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target fuzz_numbers fuzz_batch fuzz_cli

mkdir -p "$build/corpus" "$build/corpus-batch" "$build/corpus-cli" "$build/artifacts"

# The time is shared: a third each, the last target getting what the division leaves.
share=$((seconds / 3))
[ "$share" -ge 1 ] || share=1
last=$((seconds - 2 * share))
[ "$last" -ge 1 ] || last=1

# fuzz NAME SECONDS MAX_LEN DICT CORPUS ARTIFACT_PREFIX
fuzz() {
  "$build/fuzz/$1" \
    -max_total_time="$2" -max_len="$3" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/$4" -artifact_prefix="$build/artifacts/$6" -print_final_stats=1 \
    "$build/$5" "$root/fuzz/$5"
}

fuzz fuzz_numbers "$share" 8192 numbers.dict corpus ""
fuzz fuzz_batch "$share" 65536 batch.dict corpus-batch batch-
fuzz fuzz_cli "$last" 4096 cli.dict corpus-cli cli-
