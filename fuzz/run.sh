#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs them within the given number of seconds in all (default 30),
# shared between them: the number-text parser (seeds in fuzz/corpus/) and the CSV list of
# duties given to --batch (seeds in fuzz/corpus-batch/). New inputs go to
# build-fuzz/corpus*/, a failing input to build-fuzz/artifacts/. Exits non-zero on a
# finding.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cxx="${CXX_FUZZ:-clang++}"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -ffp-contract=off
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
  -Wall -Wextra -Wpedantic -I"$root/src")

mkdir -p "$build/corpus" "$build/corpus-batch" "$build/artifacts"
"$cxx" "${flags[@]}" "$root/fuzz/fuzz_numbers.cpp" "$root/src/shell/numbers.cpp" \
  -o "$build/fuzz_numbers" &
"$cxx" "${flags[@]}" "$root/fuzz/fuzz_batch.cpp" "$root/src/shell/numbers.cpp" \
  "$root/src/shell/errortext.cpp" "$root/src/engine/sizing.cpp" "$root/src/engine/capacity_table.cpp" \
  "$root/src/cli/batch.cpp" "$root/src/cli/csv_reader.cpp" "$root/src/cli/csv_writer.cpp" \
  "$root/src/cli/duty.cpp" -o "$build/fuzz_batch" &
wait -n && wait -n

# The time is shared: half each, the batch target getting the odd second.
numbers_seconds=$((seconds / 2))
batch_seconds=$((seconds - numbers_seconds))
[ "$numbers_seconds" -ge 1 ] || numbers_seconds=1

"$build/fuzz_numbers" \
  -max_total_time="$numbers_seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/numbers.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus"

exec "$build/fuzz_batch" \
  -max_total_time="$batch_seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/batch.dict" -artifact_prefix="$build/artifacts/batch-" -print_final_stats=1 \
  "$build/corpus-batch" "$root/fuzz/corpus-batch"
