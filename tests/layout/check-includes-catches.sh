#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The include-direction check must refuse what it is there to refuse: on a small tree with
# one upward include, one include of Qt in a plain C++ folder and one unknown folder, it
# fails and names each; on the same tree without them it passes. The windows' shared
# conveyor lies below the views: a view may include it, it may include no view.
set -uo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failures=0

mkdir -p "$tree"/{numbers,engine,cli,conveyor,capacity,app}
printf '#include "numbers/numbers.h"\n#include <string>\n' >"$tree/engine/sizing.h"
printf '#include "engine/sizing.h"\n' >"$tree/cli/duty.cpp"
printf '#include "engine/sizing.h"\n#include <QObject>\n' >"$tree/conveyor/conveyor.h"
printf '#include "conveyor/conveyor.h"\n' >"$tree/capacity/capacityresults.h"
printf '#include "cli/duty.h"\n#include "engine/sizing.h"\n#include <QString>\n' >"$tree/app/main.cpp"
if ! out="$("$check" "$tree" 2>&1)"; then
    echo "FAIL: a tree whose includes point down was refused:" >&2
    printf '%s\n' "$out" >&2
    failures=$((failures + 1))
fi

printf '#include "cli/duty.h"\n' >>"$tree/engine/sizing.h"
printf '#include "capacity/capacityresults.h"\n' >>"$tree/conveyor/conveyor.h"
printf '#include <QString>\n' >"$tree/numbers/numbers.cpp"
mkdir -p "$tree/stray"
out="$("$check" "$tree" 2>&1)"
status=$?
for expected in "src/engine/sizing.h: includes cli/ from below it" \
    "src/conveyor/conveyor.h: includes capacity/ from below it" \
    "src/numbers/numbers.cpp: includes Qt in a plain C++ folder" "src/stray/: not in the layer list"; do
    if ! grep -qF "$expected" <<<"$out"; then
        echo "FAIL: not reported: $expected" >&2
        failures=$((failures + 1))
    fi
done
if [ "$status" -ne 1 ]; then
    echo "FAIL: status $status for a tree with upward includes (expected 1)" >&2
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "the include check refuses upward includes and Qt below it"
exit $((failures != 0))
