#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two clean builds of the last commit, in two different places, must give byte-identical
# Debian packages:
#
#   packaging/check-reproducible.sh [COMMIT]
#
# Each build starts from `git archive` of the commit in a directory of its own, configures
# a Release build without a compiler cache and runs cpack, with SOURCE_DATE_EPOCH set to
# the commit's time as a distribution's build would. On a difference the two packages'
# files are compared one by one. Takes two full builds (about 10 minutes on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
beltsizer_install_deps "${BELTSIZER_PACKAGE_DEPS[@]}"

commit=$(git rev-parse "${1:-HEAD}")
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for side in first second-place; do
  echo "== clean build $side of ${commit:0:12}"
  mkdir -p "$work/$side/source"
  git archive "$commit" | tar -x -C "$work/$side/source"
  cmake -S "$work/$side/source" -B "$work/$side/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build "$work/$side/build" --target beltsizer beltsizer_windows beltsizer-print beltsizer-packaging-files >/dev/null
  (cd "$work/$side/build" && cpack -G DEB >/dev/null)
done

a=$(echo "$work"/first/build/beltsizer_*.deb)
b=$(echo "$work"/second-place/build/beltsizer_*.deb)
if cmp "$a" "$b"; then
  echo "reproducible: $(basename "$a") $(sha256sum <"$a" | cut -c1-16)… from both builds"
  exit 0
fi
echo "the two packages differ:" >&2
for side in a b; do
  mkdir -p "$work/unpacked-$side"
  dpkg-deb -R "${!side}" "$work/unpacked-$side"
  dpkg-deb -c "${!side}" >"$work/listing-$side"
done
diff "$work/listing-a" "$work/listing-b" >&2 || true
diff -r "$work/unpacked-a" "$work/unpacked-b" >&2 || true
exit 1
