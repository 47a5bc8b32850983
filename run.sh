#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing (Debian packages), builds beltsizer in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
beltsizer_install_deps "${BELTSIZER_RUN_DEPS[@]}"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target beltsizer beltsizer_windows beltsizer-print

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "beltsizer is built (build/release/src/beltsizer) but there is no display to show it on." >&2
  echo "Run it from a desktop session, or under a virtual X server: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec build/release/src/beltsizer
