#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the number-text fuzzer with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs it for the given number of seconds
# (default 30), starting from the seeds in fuzz/corpus/. New inputs go to
# build-fuzz/corpus/, a failing input to build-fuzz/artifacts/. Exits non-zero on a finding.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
cxx="${CXX_FUZZ:-clang++}"

mkdir -p "$build/corpus" "$build/artifacts"
"$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer -ffp-contract=off \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Wpedantic -I"$root/src" \
  "$root/fuzz/fuzz_numbers.cpp" "$root/src/shell/numbers.cpp" \
  -o "$build/fuzz_numbers"

exec "$build/fuzz_numbers" \
  -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/numbers.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus"
