#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing (Debian packages), then builds and runs the whole test suite:
# once in a normal build, once with AddressSanitizer + UndefinedBehaviorSanitizer, and
# the number parser's fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
beltsizer_install_deps "${BELTSIZER_TEST_DEPS[@]}"
beltsizer_make_locales "${BELTSIZER_TEST_LOCALES[@]}"

jobs=$(nproc)
fuzz_seconds=${BELTSIZER_FUZZ_SECONDS:-30}

echo "== normal build"
cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELTSIZER_TOOLS=ON >/dev/null
cmake --build build/normal
ctest --test-dir build/normal --output-on-failure -j "$jobs"

echo "== sanitizer build (ASan + UBSan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBELTSIZER_SANITIZE=ON >/dev/null
cmake --build build/asan
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzzing the number parser for ${fuzz_seconds} s"
fuzz/run.sh "$fuzz_seconds"

echo "== all tests passed"
