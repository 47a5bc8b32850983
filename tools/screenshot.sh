#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the program's real windows, taken on a virtual X server.
#
#   tools/screenshot.sh [OUTPUT_DIR] [Form1] [Form2] [Form3] [calc] [error] [long] [dark] [find=TEXT]
#                       [capacity] [about] [readme] [menu] [note]
#
# Writes Form1.png, Form2.png, Form3.png and FormN-over-main.png (the secondary window
# shown modally above the main window) to OUTPUT_DIR (default: shots/ in the build
# directory). "calc" presses "  Calc." before the main window is captured; "error" shows
# the error box of a failed run (error.png); "long" the main window with a long surcharge
# text and the error boxes of long texts; "dark" draws under a dark desktop colour scheme;
# "find=TEXT" the reference with TEXT typed into its find field (Form2-find.png); the
# others are described in tools/screenshot/main.cpp. Form1-client.png is the main window's
# client area without the menu bar, to compare with an earlier capture byte for byte.
# SCREENSHOT_BUILD_DIR names the build directory (default: build-screenshot).
# QT_SCALE_FACTOR (e.g. 1.5 or 2) draws the windows scaled, as on a high-density screen;
# the virtual screen grows with it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
beltsizer_install_deps "${BELTSIZER_DEV_DEPS[@]}"
beltsizer_make_locales "${BELTSIZER_LOCALES[@]}"

build="${SCREENSHOT_BUILD_DIR:-build-screenshot}"
out="${1:-$build/shots}"
[ $# -gt 0 ] && shift
cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target beltsizer-screenshot
scale="${QT_SCALE_FACTOR:-1}"
screen=$(awk -v f="$scale" 'BEGIN { printf "%dx%d", 1280 * f + 0.5, 800 * f + 0.5 }')
xvfb-run -a -s "-screen 0 ${screen}x24 -dpi 96" \
  env QT_QPA_PLATFORM=xcb "$build/tools/screenshot/beltsizer-screenshot" "$out" "$@"
