#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to exit of one sizing from the command line, without a display:
#   bench/cli-startup.sh [program] [runs]
# (default build/release/src/beltsizer, 200 runs). Prints the median and the fastest
# wall time of `beltsizer --capacity 200`, and the peak memory of one run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build/release/src/beltsizer}"
runs="${2:-200}"
unset DISPLAY WAYLAND_DISPLAY
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$program" --capacity 200 >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
printf 'beltsizer --capacity 200, %d runs: median %d.%03d ms, fastest %d.%03d ms\n' "$runs" \
  $((median / 1000)) $((median % 1000)) $((sorted[0] / 1000)) $((sorted[0] % 1000))
/usr/bin/time -f 'peak memory of one run: %M KiB' "$program" --capacity 200 >/dev/null
