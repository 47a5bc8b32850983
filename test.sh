#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing (Debian packages), checks the C++ files' format, then builds and
# runs the whole test suite: once in a normal build (with the benchmarks built), once with
# AddressSanitizer + UndefinedBehaviorSanitizer (with the asset generator's page checks),
# and the fuzzers (number parser, list of duties) in their clang build for a bounded time;
# the normal build is also packaged and the package checked (packaging/test-deb.sh without
# its slow --root part). Compiler warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
beltsizer_install_deps "${BELTSIZER_TEST_DEPS[@]}"
beltsizer_make_locales "${BELTSIZER_LOCALES[@]}"

jobs=$(nproc)
fuzz_seconds=${BELTSIZER_FUZZ_SECONDS:-30}

echo "== format (.clang-format)"
tools/check-format.sh

echo "== normal build"
# The prefix is the one Debian builds with, for the package check below (nothing is
# installed there; the install test uses a scratch folder).
cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELTSIZER_TOOLS=ON \
  -DBELTSIZER_BENCH=ON -DBELTSIZER_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/normal
# The developer tools built on demand (screenshots, the valgrind session) link the windows:
# built here so that a change to the windows cannot leave them broken unseen.
cmake --build build/normal --target beltsizer-screenshot beltsizer-drive-screenshot beltsizer-drive
ctest --test-dir build/normal --output-on-failure -j "$jobs"

echo "== Debian package of the normal build (about a minute; --root in packaging/test-deb.sh)"
packaging/test-deb.sh --build-dir build/normal

echo "== sanitizer build (ASan + UBSan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBELTSIZER_SANITIZE=ON \
  -DBELTSIZER_TOOLS=ON -DBELTSIZER_WERROR=ON >/dev/null
cmake --build build/asan
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== fuzzing the number parser and the list of duties for ${fuzz_seconds} s in all"
fuzz/run.sh "$fuzz_seconds"

echo "== all tests passed"
