#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory check of one real session under valgrind.
#
#   tools/valgrind.sh            (build directory: BELTSIZER_VALGRIND_BUILD, default build-valgrind)
#
# Builds the program's own main routine with a driver (tools/drive/: start-up, one sizing
# run, one failed run and its error box, the material reference and the portfolio opened
# and closed, the main window closed) and runs it on a virtual X server under
#   valgrind --leak-check=full
# with tools/valgrind.supp, which hides only leaks that lie wholly inside the toolkit's
# and the system's libraries. Fails when valgrind reports an error or a definite leak;
# the full log is written to <build>/valgrind.log.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
beltsizer_install_deps "${BELTSIZER_DEV_DEPS[@]}"

build="${BELTSIZER_VALGRIND_BUILD:-build-valgrind}"
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" >/dev/null # an existing build directory keeps its settings
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" --target beltsizer-drive

log="$build/valgrind.log"
status=0
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" env QT_QPA_PLATFORM=xcb \
  valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --child-silent-after-fork=yes \
  --suppressions="$PWD/tools/valgrind.supp" --gen-suppressions=all --num-callers=40 \
  --error-exitcode=99 --log-file="$log" \
  "$build/tools/drive/beltsizer-drive" || status=$?

grep -E 'in use at exit|total heap usage|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:|ERROR SUMMARY' "$log" |
  sed 's/^==[0-9]*== *//'
if [ "$status" -eq 99 ]; then
  echo "valgrind found errors or definite leaks; see $log" >&2
  exit 1
elif [ "$status" -ne 0 ]; then
  echo "the session did not complete (exit status $status); see $log" >&2
  exit 1
fi
echo "no errors and no definite leak outside the suppressed toolkit reports (log: $log)"
