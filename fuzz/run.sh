#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (CMake targets fuzz_numbers and fuzz_batch: clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz/ and runs them within the
# given number of seconds in all (default 30), shared between them: the number-text parser
# (seeds in fuzz/corpus/) and the CSV list of duties given to --batch (seeds in
# fuzz/corpus-batch/). New inputs go to build/fuzz/corpus*/, a failing input to
# build/fuzz/artifacts/. Exits non-zero on a finding.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" -DBELTSIZER_FUZZ=ON -DBELTSIZER_GUI=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target fuzz_numbers fuzz_batch

mkdir -p "$build/corpus" "$build/corpus-batch" "$build/artifacts"

# The time is shared: half each, the batch target getting the odd second.
numbers_seconds=$((seconds / 2))
batch_seconds=$((seconds - numbers_seconds))
[ "$numbers_seconds" -ge 1 ] || numbers_seconds=1

"$build/fuzz/fuzz_numbers" \
  -max_total_time="$numbers_seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/numbers.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus"

exec "$build/fuzz/fuzz_batch" \
  -max_total_time="$batch_seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/batch.dict" -artifact_prefix="$build/artifacts/batch-" -print_final_stats=1 \
  "$build/corpus-batch" "$root/fuzz/corpus-batch"
