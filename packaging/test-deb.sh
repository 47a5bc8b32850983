#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks that it is complete:
#
#   packaging/test-deb.sh [--root]
#
# 1. a Release build of the program and `cpack -G DEB` (build-package/ by default,
#    PACKAGE_BUILD_DIR names another);
# 2. `dpkg-deb -I` and `-c`: name, version, dependencies and every installed file;
# 3. `lintian`: no error and no warning;
# 4. with --root: a minimal Debian 12 made by debootstrap (downloaded once, kept in the
#    build directory), `apt-get install ./beltsizer_*.deb` inside it, and the installed
#    program started there on the offscreen platform: it must come up and keep running
#    without a missing library, plugin or face.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
with_root=0
[ "${1:-}" = "--root" ] && with_root=1
wanted=("${BELTSIZER_PACKAGE_DEPS[@]}")
[ $with_root -eq 1 ] && wanted+=(debootstrap)
beltsizer_install_deps "${wanted[@]}"

build="${PACKAGE_BUILD_DIR:-build-package}"
id="io.github.vorlan.beltsizer"
fail() {
  echo "test-deb: FAIL: $*" >&2
  exit 1
}

echo "== building the package"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBELTSIZER_TESTS=OFF \
  -DBELTSIZER_BENCH=OFF >/dev/null
cmake --build "$build" --target beltsizer beltsizer-packaging-files
(cd "$build" && rm -f beltsizer_*.deb && cpack -G DEB >/dev/null)
version=$(sed -n 's/^project(beltsizer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/beltsizer_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"
echo "built $deb"

echo "== dpkg-deb -I"
info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = beltsizer ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "architecture"
depends=$(field Depends)
for p in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libturbojpeg0 libpng16-16 libfontconfig1 fontconfig \
  fonts-farsiweb fonts-liberation fonts-liberation2 fonts-noto-core; do
  grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
echo "$info" | sed -n '/^ Depends:/p;/^ Recommends:/p'

echo "== dpkg-deb -c"
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
expected=(/usr/bin/beltsizer "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml" /usr/share/man/man1/beltsizer.1.gz
  /usr/share/doc/beltsizer/copyright /usr/share/doc/beltsizer/changelog.gz)
for n in 32 48 64 96 128; do
  expected+=("/usr/share/icons/hicolor/${n}x${n}/apps/$id.png")
done
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$contents" || fail "missing $f"
done
if grep -v -e '/$' <<<"$contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}"); then
  fail "unexpected files (above)"
fi
echo "${#expected[@]} files, as expected"

echo "== lintian"
# Info-level notes are shown but do not fail; errors and warnings do.
lintian --fail-on error,warning --info "$deb" || fail "lintian"
echo "lintian: no error, no warning"

if [ $with_root -eq 1 ]; then
  echo "== installing into a fresh Debian 12"
  root="$PWD/$build/debian12-root"
  if [ ! -x "$root/usr/bin/apt-get" ]; then
    rm -rf "$root"
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$build/debootstrap.log"
  fi
  # A copy per run, so every run starts from the bare system.
  work="$PWD/$build/debian12-test"
  rm -rf "$work"
  cp -a "$root" "$work"
  cp /etc/resolv.conf "$work/etc/resolv.conf"
  cp "$deb" "$work/tmp/"
  mount -t proc proc "$work/proc"
  trap 'umount "$work/proc" 2>/dev/null || true' EXIT
  in_root() { chroot "$work" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
  in_root apt-get update -qq
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$build/apt-install.log" || fail "apt-get install (see $build/apt-install.log)"
  in_root dpkg -s beltsizer | grep -q '^Status: install ok installed' || fail "not installed"
  # Started on the offscreen platform it must still be running after a few seconds:
  # a missing library, platform plugin or face would end it at once or be reported.
  install -d -m 0700 "$work/run/user/0"
  set +e
  in_root env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/run/user/0 timeout 5 /usr/bin/beltsizer \
    >"$build/run-in-root.log" 2>&1
  rc=$?
  set -e
  [ $rc -eq 124 ] || fail "beltsizer ended with $rc in the fresh system (see $build/run-in-root.log)"
  if grep -Ei 'cannot|could not|failed|not found|no such' "$build/run-in-root.log"; then
    fail "beltsizer reported a problem in the fresh system"
  fi
  faces=$(in_root fc-list)
  for face in "Liberation Sans Narrow" "Liberation Serif" "Liberation Sans" "Titr"; do
    grep -qF "$face" <<<"$faces" || fail "face $face missing"
  done
  echo "installed and started in a fresh Debian 12"
fi
echo "== package OK: $deb"
