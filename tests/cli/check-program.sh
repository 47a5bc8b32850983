#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program from the command line with no display at all and checks its
# exit statuses and first output lines, and that the window toolkit is never loaded.
set -uo pipefail
program="$1"
failures=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb # would fail at once if the windows were started

expect() { # expected-status expected-first-line args...
  local status="$1" first="$2"
  shift 2
  local out got
  out="$("$program" "$@" 2>&1)"
  got=$?
  if [ "$got" != "$status" ] || [ "${out%%$'\n'*}" != "$first" ]; then
    echo "FAIL: beltsizer $*: status $got (expected $status), output:" >&2
    printf '%s\n' "$out" >&2
    failures=$((failures + 1))
  fi
}

expect 0 "Usage: beltsizer [OPTION]..." --help
expect 0 "beltsizer $(sed -n 's/^beltsizer //p' <("$program" --version))" --version
expect 0 "Belt width:  800 mm" --capacity 200 --speed 1 --density 1.25 --surcharge 20 --trough 35
expect 0 "Belt width:  ----" --capacity 5000
expect 1 "beltsizer: width (at 2000 mm): Floating point division by zero." --surcharge 0
expect 2 "beltsizer: unknown option '--bogus' (see beltsizer --help)" --bogus
expect 2 "beltsizer: --capacity needs a value (see beltsizer --help)" --capacity

printf 'capacity,speed,density,surcharge,trough\n200,1,1.25,20,35\n' >"$scratch/good.csv"
printf 'capacity,speed,density,surcharge,trough\nabc,1,1.25,20,35\n' >"$scratch/bad.csv"
printf 'capacity,speed\n' >"$scratch/header.csv"
results="capacity,speed,density,surcharge,trough,width,volume,error,capacity_at_width,fill"
expect 0 "$results" --batch "$scratch/good.csv"
expect 1 "$results" --batch "$scratch/bad.csv"
expect 2 "beltsizer: $scratch/header.csv:1: the header has no column 'density'" \
  --batch "$scratch/header.csv"
expect 2 "beltsizer: $scratch/none.csv: cannot be read: No such file or directory" --batch "$scratch/none.csv"
expect 0 "" --batch "$scratch/good.csv" --output "$scratch/out.csv"
[ "$(tail -n1 "$scratch/out.csv")" = "200,1,1.25,20,35,800,160,,307.65936571735401867,65.00695973732831501" ] || {
  echo "FAIL: --output wrote $(cat "$scratch/out.csv")" >&2
  failures=$((failures + 1))
}

# No library of the window toolkit is mapped into a command-line run. (The whole trace is
# read first: "grep -q" in the pipe would stop at the first match, and the program's
# SIGPIPE would then fail the pipe and hide the match.)
loaded=$(LD_DEBUG=files "$program" --capacity 200 2>&1 >/dev/null)
if grep -q 'libQt6' <<<"$loaded"; then
  echo "FAIL: the command line loads the window toolkit" >&2
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "all command-line checks passed"
exit $((failures != 0))
