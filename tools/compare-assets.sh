#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws every picture into a temporary folder and compares it with the committed assets/,
# file by file: equal bytes, or equal pixels where an encoder wrote different bytes. Any
# difference or missing file fails. For checking that a change to tools/assetgen keeps
# the pictures as they are.
#   tools/compare-assets.sh [build-dir]    (default build-tools, as make-assets.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-tools}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DBELTSIZER_TOOLS=ON -DBELTSIZER_GUI=OFF >/dev/null
fi
cmake --build "$build" --target beltsizer-assetgen beltsizer-assetcmp >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ln -s "$PWD/data" "$tmp/data" # the material pages read ../data/materials.csv
QT_QPA_PLATFORM=offscreen "$build/tools/assetgen/beltsizer-assetgen" "$tmp/assets" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/tools/assetgen/beltsizer-assetcmp" assets "$tmp/assets"
