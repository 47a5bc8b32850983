#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks that it is complete:
#
#   packaging/test-deb.sh [--build-dir DIR] [--root]
#
# 1. the package as packaging/make-deb.sh makes it, the README's recipe: a Release build
#    (build-package/, or PACKAGE_BUILD_DIR) and `cpack -G DEB`; with --build-dir, the
#    program of that configured build (test.sh passes its normal build) is packaged;
# 2. cpack stops when dpkg-shlibdeps is missing, and two cpack runs, the second under
#    `umask 077`, give the same bytes;
# 3. `dpkg-deb -I` and `-c`: name, version, architecture, dependencies, the project's
#    home and no made-up address, every installed file, and its mode, owner and time
#    (midnight of the release date);
# 4. the packaged desktop entry and AppStream metadata pass their validators;
# 5. `lintian -I -E --pedantic`: every tag it finds is mended or overridden with a reason
#    (packaging/lintian-overrides);
# 6. with --root: a minimal Debian 12 made by debootstrap (downloaded once, kept in the
#    build directory), `apt-get install ./beltsizer_*.deb` inside it, and the installed
#    program started there on the offscreen platform: it must come up and keep running
#    without a missing library, plugin or face; and a report written there by
#    `beltsizer --report` must embed every face it uses, the Persian captions' Noto Naskh
#    Arabic among them (pdffonts).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/deps.sh
with_root=0
build="${PACKAGE_BUILD_DIR:-build-package}"
while [ $# -gt 0 ]; do
  case "$1" in
  --root) with_root=1 ;;
  --build-dir)
    build="$2"
    shift
    ;;
  *)
    echo "usage: packaging/test-deb.sh [--build-dir DIR] [--root]" >&2
    exit 2
    ;;
  esac
  shift
done
if [ $with_root -eq 1 ]; then
  beltsizer_install_deps "${BELTSIZER_PACKAGE_ROOT_DEPS[@]}"
else
  beltsizer_install_deps "${BELTSIZER_PACKAGE_DEPS[@]}"
fi

id="io.github.vorlan.beltsizer"
fail() {
  echo "test-deb: FAIL: $*" >&2
  exit 1
}
release_date=$(sed -n 's/^set(BELTSIZER_RELEASE_DATE "\([0-9-]*\)")/\1/p' CMakeLists.txt)

echo "== building the package"
version=$(sed -n 's/^project(beltsizer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/beltsizer_${version}_amd64.deb"
rm -f "$deb"
packaging/make-deb.sh "$build"
[ -f "$deb" ] || fail "no $deb"
mv "$deb" "$deb.first"
packaging/make-deb.sh "$build" -D BELTSIZER_SHLIBDEPS=/nonexistent/dpkg-shlibdeps >/dev/null 2>&1 &&
  fail "cpack made a package without dpkg-shlibdeps"
[ ! -f "$deb" ] || fail "cpack left $deb without dpkg-shlibdeps"
(umask 077 && packaging/make-deb.sh "$build" >/dev/null)
cmp "$deb" "$deb.first" || fail "two cpack runs (the second under umask 077) gave different packages"
rm -f "$deb.first"
echo "built $deb (twice, the second under umask 077: the same bytes)"

echo "== dpkg-deb -I"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = beltsizer ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
# The numbers need the x87 80-bit long double: amd64 or i386, the machine's.
[ "$(field Architecture)" = amd64 ] || fail "architecture $(field Architecture)"
[ "$(field Homepage)" = "https://github.com/vorlan/beltsizer" ] || fail "homepage $(field Homepage)"
depends=$(field Depends)
has() { grep -Eq "(^|, )$1( |,|$)" <<<"$depends"; }
for p in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libturbojpeg0 libpng16-16 libfontconfig1 \
  fonts-farsiweb fonts-liberation fonts-liberation2 fonts-noto-core; do
  has "$p" || fail "Depends lacks $p: $depends"
done
# fontconfig comes with Qt.
! has fontconfig || fail "Depends names fontconfig: $depends"
dpkg-deb -I "$deb" | sed -n '/^ Depends:/p;/^ Recommends:/p'

echo "== dpkg-deb -c"
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
expected=(/usr/bin/beltsizer "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml" /usr/share/man/man1/beltsizer.1.gz
  /usr/share/doc/beltsizer/copyright /usr/share/doc/beltsizer/changelog.gz
  /usr/share/doc/beltsizer/README.md /usr/share/lintian/overrides/beltsizer)
# The modules lie in the build's library folder: /usr/lib/<multiarch>/beltsizer for a
# build with the prefix /usr, as Debian builds (then no ldconfig call in the scripts).
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$libdir" != lib ] || fail "the package is built with the library folder lib: configure with -DCMAKE_INSTALL_PREFIX=/usr"
expected+=("/usr/$libdir/beltsizer/beltsizer-windows.so" "/usr/$libdir/beltsizer/beltsizer-print.so")
for icon in assets/icon/beltsizer-*.png; do
  n=${icon##*-}
  n=${n%.png}
  expected+=("/usr/share/icons/hicolor/${n}x${n}/apps/$id.png")
done
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$contents" || fail "missing $f"
done
if grep -v -e '/$' <<<"$contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}"); then
  fail "unexpected files (above)"
fi
echo "${#expected[@]} files, as expected"
# Whatever the umask and clock of the build: folders and the program rwxr-xr-x, other
# files (the modules too, as Debian installs shared objects) rw-r--r--, all root's, all of
# midnight (UTC) of the release date.
stamp="$(date -u -d "$release_date" '+%Y-%m-%d %H:%M:%S')"
while read -r mode owner _ day time name; do
  name=${name#.}
  if [ "${mode:0:1}" = d ]; then
    want=drwxr-xr-x
  elif [ "$name" = /usr/bin/beltsizer ]; then
    want=-rwxr-xr-x
  else
    want=-rw-r--r--
  fi
  [ "$mode" = "$want" ] || fail "$name is $mode, not $want"
  [ "$owner" = root/root ] || fail "$name belongs to $owner"
  [ "$day $time" = "$stamp" ] || fail "$name is dated $day $time, not $stamp"
done < <(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time)
echo "modes, owners and times as expected (all $stamp)"

echo "== desktop entry and AppStream metadata"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
dpkg-deb -e "$deb" "$unpacked/DEBIAN"
# No address made up for the package (a host under the reserved .invalid).
if grep -rnIE '\.invalid([^A-Za-z0-9-]|$)' "$unpacked"; then
  fail "a made-up address in the package (above)"
fi
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"

echo "== lintian -I -E --pedantic"
# Shown with the overridden tags (O:) and their reasons (N:); any other tag fails. The
# status comes from a run without them: lintian counts an overridden error it is asked to
# show as a failure.
lintian -I -E --pedantic "$deb" >/dev/null 2>&1 || fail "lintian: $(lintian -I -E --pedantic "$deb" 2>&1)"
report=$(lintian -I -E --pedantic --show-overrides "$deb" 2>&1 || true)
echo "$report"
if grep -qE '^[EWIPX]: ' <<<"$report"; then fail "lintian tags above"; fi
echo "lintian: every tag mended or overridden"

if [ $with_root -eq 1 ]; then
  echo "== installing into a fresh Debian 12"
  root="$PWD/$build/debian12-root"
  if [ ! -x "$root/usr/bin/apt-get" ]; then
    rm -rf "$root"
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$build/debootstrap.log"
  fi
  # debootstrap may leave the system's /proc mounted in the root it made.
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  # A copy per run, so every run starts from the bare system (and never a mounted /proc).
  work="$PWD/$build/debian12-test"
  if mountpoint -q "$work/proc"; then umount "$work/proc"; fi
  rm -rf --one-file-system "$work"
  cp -a --one-file-system "$root" "$work"
  cp /etc/resolv.conf "$work/etc/resolv.conf"
  cp "$deb" "$work/tmp/"
  mount -t proc proc "$work/proc"
  trap 'umount "$work/proc" 2>/dev/null || true; rm -rf "$unpacked"' EXIT
  in_root() { chroot "$work" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
  in_root apt-get update -qq
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$build/apt-install.log" || fail "apt-get install (see $build/apt-install.log)"
  grep -q '^Status: install ok installed' <<<"$(in_root dpkg -s beltsizer)" || fail "not installed"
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
  for face in "Liberation Sans Narrow" "Liberation Serif" "Liberation Sans" "Titr" "Noto Naskh Arabic"; do
    grep -qF "$face" <<<"$faces" || fail "face $face missing"
  done
  # The face of message boxes, menus and tool tips: the system's own, whatever it is.
  [ -n "$(in_root fc-match sans-serif)" ] || fail "no default face in the fresh system"
  echo "installed and started in a fresh Debian 12 (default face: $(in_root fc-match sans-serif))"
  # The report embeds every face it draws with, the Persian captions' included.
  rm -f "$work/tmp/report.pdf"
  in_root env XDG_RUNTIME_DIR=/run/user/0 /usr/bin/beltsizer --report /tmp/report.pdf \
    --capacity 1000 --trough 45 >"$build/report-in-root.log" 2>&1 ||
    fail "beltsizer --report in the fresh system (see $build/report-in-root.log)"
  [ ! -s "$build/report-in-root.log" ] || fail "beltsizer --report wrote $(cat "$build/report-in-root.log")"
  fonts=$(pdffonts "$work/tmp/report.pdf") || fail "pdffonts"
  echo "$fonts"
  # name, type (one or two words), encoding, emb, sub, uni, object, id
  tail -n +3 <<<"$fonts" | awk '$(NF-4) != "yes" { print; bad = 1 } END { exit bad }' ||
    fail "a face is not embedded in the report (above)"
  grep -q 'NotoNaskhArabic' <<<"$fonts" || fail "the report's Persian captions are not in Noto Naskh Arabic"
  echo "report written in the fresh Debian 12 with every face embedded, Noto Naskh Arabic among them"
fi
echo "== package OK: $deb"
