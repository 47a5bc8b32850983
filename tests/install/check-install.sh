#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-install.sh BUILD_DIR APP_ID
#
# Installs the build into a scratch prefix and checks what a desktop finds there: the
# program, its desktop entry, its icon in every size of the hicolor theme, its AppStream
# metadata and its manual page; that the entry, the icon and the metadata name each
# other; and, where the validators are installed, that desktop-file-validate and
# appstreamcli pass them.
set -euo pipefail
build="$1"
id="$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for f in "$prefix/bin/beltsizer" "$desktop" "$metainfo" "$prefix/share/man/man1/beltsizer.1.gz" \
  "$prefix/share/doc/beltsizer/copyright"; do
  [ -f "$f" ] || fail "missing ${f#"$prefix"/}"
done
[ -x "$prefix/bin/beltsizer" ] || fail "bin/beltsizer is not executable"
# The print module lies where the program looks for it (../lib/beltsizer from bin/), and
# the installed program writes its report without a display.
[ -f "$prefix/lib/beltsizer/beltsizer-print.so" ] || fail "missing lib/beltsizer/beltsizer-print.so"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/beltsizer" \
  --report "$prefix/report.pdf" 2>/dev/null && [ -s "$prefix/report.pdf" ] ||
  fail "the installed program does not write its report"
rm -f "$prefix/report.pdf"

# The width and height of a PNG, from its header.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' ' ')
  set -- $bytes
  echo "$(($1 << 24 | $2 << 16 | $3 << 8 | $4))x$(($5 << 24 | $6 << 16 | $7 << 8 | $8))"
}
for n in 32 48 64 96 128; do
  icon="$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png"
  if [ ! -f "$icon" ]; then
    fail "missing icon ${n}x${n}"
  elif [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "icon ${n}x${n} is not a PNG"
  elif [ "$(png_size "$icon")" != "${n}x${n}" ]; then
    fail "icon in ${n}x${n} is $(png_size "$icon")"
  fi
done

if [ -f "$desktop" ]; then
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Exec)" = beltsizer ] || fail "desktop entry runs '$(key Exec)'"
  [ "$(key Icon)" = "$id" ] || fail "desktop entry shows icon '$(key Icon)'"
  [ "$(key Type)" = Application ] || fail "desktop entry type '$(key Type)'"
fi
if [ -f "$metainfo" ]; then
  grep -q "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metadata does not launch $id.desktop"
  grep -q '<binary>beltsizer</binary>' "$metainfo" || fail "metadata does not name the program"
  grep -q '<screenshot type="default">' "$metainfo" || fail "metadata has no screenshot"
fi

if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"
  grep -qE '^[EWIP]:' <<<"$out" && fail "appstreamcli: $out"
else
  echo "appstreamcli not installed: metadata not validated"
fi

if [ "$failures" -ne 0 ]; then
  echo "install tree: $failures problem(s)" >&2
  exit 1
fi
echo "install tree complete: $(find "$prefix" -type f | wc -l) files"
