#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the pictures in assets/ (all parts, or the ones named: main materials portfolio).
# Run by hand after changing the generator; commit the pictures it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
beltsizer_install_deps "${BELTSIZER_DEV_DEPS[@]}"
cmake -S . -B build-tools -G Ninja -DBELTSIZER_TOOLS=ON -DBELTSIZER_GUI=OFF >/dev/null
cmake --build build-tools --target beltsizer-assetgen
QT_QPA_PLATFORM=offscreen build-tools/tools/assetgen/beltsizer-assetgen assets "$@"
