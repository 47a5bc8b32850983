#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, memory and Calc benchmark (a measurement, not a test).
#
#   tools/bench-startup.sh [RUNS]      (default 30 starts of each program, after 3 warm-ups)
#
# Builds in Release into build-bench-startup/, then
#   1. on a virtual X server (xvfb-run, the xcb platform as on a desktop), starts the real
#      program (as built into one piece, and as shipped: the launcher and its windows
#      module) and a bare Qt 6 window program in turn, RUNS times each, and reports the
#      median time from process start to the first painted frame of the main window, the
#      median peak resident memory, and both as ratios to the bare window (a third
#      program, the bare window with one label, shows what the toolkit's text costs);
#   2. runs the program's start-up steps one by one and reports where the time and the
#      memory go (application object, each window's creation, first frame),
#      and how long decoding each folder of pictures takes on its own;
#   3. in process (offscreen platform), times one "  Calc." from the Return key in the
#      capacity field until the width and volume labels show the result.
# Targets: start-up <= 1.3 x, memory <= 1.3 x, Calc < 1 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
# bench/ also holds the engine benchmark, which needs Google Benchmark to configure.
beltsizer_install_deps "${BELTSIZER_DEV_DEPS[@]}" libbenchmark-dev

runs="${1:-30}"
build=build-bench-startup
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBELTSIZER_BENCH=ON >/dev/null
cmake --build "$build" --target bench_startup_program bench_startup_bare bench_startup_bare_label \
  bench_startup_launch bench_startup_launcher bench_calc_latency bench_startup_phases

bin="$build/bench/startup"
echo "== start-up and peak memory (xcb on Xvfb)"
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" env QT_QPA_PLATFORM=xcb \
  "$bin/bench_startup_launch" "$runs" 3 bare="$bin/bench_startup_bare" \
  bare+label="$bin/bench_startup_bare_label" beltsizer="$bin/bench_startup_program" \
  shipped="$bin/shipped/beltsizer"
echo "== where the program's start-up goes (medians of 7 starts; decoding measured apart)"
for i in 1 2 3 4 5 6 7; do
  xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" env QT_QPA_PLATFORM=xcb \
    "$bin/bench_startup_phases" 2>/dev/null
done | awk '
  # One line per measurement: order of first appearance, name, milliseconds, MiB.
  $1 == "phase" { k = "phase " $2; if (!(k in seen)) seen[k] = ++n; print seen[k] "\t" k "\t" $3 "\t" $6 }
  $1 == "decode" { k = "decode " $2 " (" $3 " files)"; if (!(k in seen)) seen[k] = ++n; print seen[k] "\t" k "\t" $4 "\t-" }
' | sort -t "$(printf '\t')" -k1,1n -k3,3n | awk -F '\t' '
  function flush() {
    if (key == "") return
    m = int((count + 1) / 2)
    line = sprintf("  %-36s %7.1f ms", key, ms[m])
    if (mib[m] != "-") line = line sprintf("   resident after: %5.1f MiB", mib[m])
    print line
  }
  $2 != key { flush(); key = $2; count = 0 }
  { count++; ms[count] = $3; mib[count] = $4 }
  END { flush() }'
echo "== Calc (offscreen, in process)"
QT_QPA_PLATFORM=offscreen "$bin/bench_calc_latency"
