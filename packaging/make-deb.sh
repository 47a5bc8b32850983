#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package. The one recipe: the README quotes it, and packaging/test-deb.sh
# (which ./test.sh runs) checks what it makes.
#
#   packaging/make-deb.sh [BUILD_DIR [CPACK OPTION...]]        (default: build-package)
#
# A folder not yet configured is configured for the package: a Release build without the
# tests, with the prefix Debian builds with, /usr (the modules then lie in
# /usr/lib/<multiarch>/beltsizer, where the package needs no ldconfig call). A folder
# already configured (./test.sh packages its normal build) is packaged as it is, and only
# with that prefix. The program, its modules and its packaged files are built, then
# `cpack -G DEB` (with the options given) writes BUILD_DIR/beltsizer_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
shift $(($# > 0 ? 1 : 0))
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
fi
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
if [ "$prefix" != /usr ]; then
  echo "make-deb: $build is configured with the prefix $prefix; the package is built with /usr" \
    "(cmake -DCMAKE_INSTALL_PREFIX=/usr $build)" >&2
  exit 1
fi
cmake --build "$build" --target beltsizer beltsizer_windows beltsizer-print beltsizer-packaging-files
cd "$build"
cpack -G DEB "$@"
