#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two clean builds of one commit, from two clones made at different times (each just
# before its build, so the files' modification times differ by a whole build), in two
# folders of different names and lengths and the second under `umask 077`, must give
# byte-identical Debian packages:
#
#   packaging/check-reproducible.sh [COMMIT]        (default: HEAD)
#
# Each build starts from a clone of this repository at the commit and is configured as
# ./test.sh configures the build it packages (RelWithDebInfo, with debug information,
# warnings as errors, prefix /usr), without a compiler cache, and packaged with cpack.
# Nothing sets SOURCE_DATE_EPOCH: the package's times, and the times rcc writes into the
# program's resources, come from the release date, as in any build.
# When the packages differ, the differing archive members, the differing entries of the
# file lists (names, modes, owners, times) and the files whose bytes differ are listed.
# Two full builds of the program: about 10 to 20 minutes on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
beltsizer_install_deps "${BELTSIZER_PACKAGE_DEPS[@]}"

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
repository=$(git rev-parse --show-toplevel)
work=$(mktemp -d "${TMPDIR:-/tmp}/beltsizer-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Two places whose paths differ in name and in length.
first="$work/b"
second="$work/a-second-place-with-a-much-longer-name"
jobs=$(nproc)

# build FOLDER UMASK: the package of the commit, built from scratch in FOLDER.
build() {
  local folder=$1 mask=$2
  echo "== clean build of ${commit:0:12} in $folder (umask $mask)"
  (
    umask "$mask"
    # --shared: the clone reads this repository's objects, so any commit of it will do.
    git clone --quiet --shared --no-checkout "$repository" "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    cd "$folder"
    export CCACHE_DISABLE=1
    cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELTSIZER_TOOLS=ON \
      -DBELTSIZER_BENCH=ON -DBELTSIZER_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
      -UCMAKE_CXX_COMPILER_LAUNCHER >build.log 2>&1 &&
      cmake --build build/normal -j "$jobs" --target beltsizer beltsizer_windows beltsizer-print \
        beltsizer-packaging-files >>build.log 2>&1 &&
      (cd build/normal && cpack -G DEB >>../../build.log 2>&1) ||
      {
        tail -30 build.log >&2
        exit 1
      }
  )
}
build "$first" 022
build "$second" 077

a=$(echo "$first"/build/normal/beltsizer_*.deb)
b=$(echo "$second"/build/normal/beltsizer_*.deb)
[ -f "$a" ] && [ -f "$b" ] || {
  echo "check-reproducible: no package from one of the builds" >&2
  exit 1
}
if cmp -s "$a" "$b"; then
  echo "reproducible: $(basename "$a"), sha256 $(sha256sum <"$a" | cut -d' ' -f1), from both builds"
  exit 0
fi

echo "check-reproducible: FAIL: the two packages differ" >&2
echo "-- archive members that differ:" >&2
for member in $(ar t "$a"); do
  cmp -s <(ar p "$a" "$member") <(ar p "$b" "$member") || echo "   $member" >&2
done
echo "-- archive member entries (mode, owner, size, time, name) that differ:" >&2
diff <(ar tv "$a") <(ar tv "$b") >&2 || true
for side in a b; do
  for part in ctrl fsys; do
    mkdir -p "$work/$side/$part"
    dpkg-deb "--$part-tarfile" "${!side}" >"$work/$side/$part.tar"
    tar -tvf "$work/$side/$part.tar" --full-time >"$work/$side/$part.list"
    tar -xf "$work/$side/$part.tar" -C "$work/$side/$part"
  done
done
for part in ctrl fsys; do
  echo "-- $part: entries that differ (mode, owner, size, time, name):" >&2
  diff "$work/a/$part.list" "$work/b/$part.list" >&2 || true
  echo "-- $part: files whose bytes differ:" >&2
  (cd "$work/a/$part" && find . -type f | sort) | while read -r f; do
    cmp -s "$work/a/$part/$f" "$work/b/$part/$f" || echo "   $f" >&2
  done
done
exit 1
