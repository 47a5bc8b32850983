#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-install.sh SOURCE_DIR BUILD_DIR APP_ID VERSION RELEASE_DATE "ICON SIZES" \
#                  BINDIR DATADIR MANDIR DOCDIR LIBDIR [CMAKE OPTION...]
#                  (the build's CMAKE_INSTALL_* directories, then the options the build
#                  was configured with that its code depends on, such as the sanitizers)
#
# Installs the build into a scratch prefix and checks what a desktop finds there: the
# program and its modules (the windows, printing), its desktop entry, its icon in every size of the hicolor theme, its AppStream
# metadata, its manual page and its copyright file; that the entry, the icon and the
# metadata name each other; that the manual page and the metadata carry the project's
# version and date; and, where the validators are installed, that desktop-file-validate
# and appstreamcli pass them.
#
# Then the same again in a layout of its own (every CMAKE_INSTALL_* directory moved): a
# scratch configuration of the sources with that layout, holding the program and modules
# built here, must install every file into the directories it names and nowhere else.
# Nothing is compiled for it, so that the test takes seconds on any machine: the program
# carries the way from its folder to the modules' folder, and the one the scratch
# configuration would compile into it is read from its compile commands instead.
set -euo pipefail
source_dir="$1"
build="$2"
id="$3"
version="$4"
date="$5"
read -r -a icon_sizes <<<"$6"
own_layout=("$7" "$8" "$9" "${10}" "${11}")
build_options=("${@:12}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The width and height of a PNG, from its header.
png_size() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ' ' ')
  set -- $bytes
  echo "$(($1 << 24 | $2 << 16 | $3 << 8 | $4))x$(($5 << 24 | $6 << 16 | $7 << 8 | $8))"
}

# check_tree PREFIX BINDIR DATADIR MANDIR DOCDIR LIBDIR [MODULE_DIR]
# With MODULE_DIR (the program's way to its modules, when the program installed is not the
# one this layout would build), that way is checked instead of running the program.
check_tree() {
  local prefix="$1" bindir="$2" datadir="$3" mandir="$4" docdir="$5" libdir="$6"
  local module_dir="${7:-}"
  local desktop="$prefix/$datadir/applications/$id.desktop"
  local metainfo="$prefix/$datadir/metainfo/$id.metainfo.xml"
  local man="$prefix/$mandir/man1/beltsizer.1.gz"
  local expected=("$prefix/$bindir/beltsizer" "$desktop" "$metainfo" "$man"
    "$prefix/$docdir/copyright" "$prefix/$docdir/changelog.gz" "$prefix/$docdir/README.md"
    "$prefix/$datadir/lintian/overrides/beltsizer"
    "$prefix/$libdir/beltsizer/beltsizer-windows.so" "$prefix/$libdir/beltsizer/beltsizer-print.so")
  local n f
  for n in "${icon_sizes[@]}"; do
    expected+=("$prefix/$datadir/icons/hicolor/${n}x${n}/apps/$id.png")
  done
  # A lookup of its own, not a pipe into "grep -q": that stops reading at the first match,
  # and under pipefail the writer's SIGPIPE would report a file that is there as missing.
  local -A is_expected=()
  for f in "${expected[@]}"; do
    [ -f "$f" ] || fail "missing ${f#"$prefix"/}"
    is_expected["$f"]=1
  done
  # Nothing else, and nothing outside the chosen directories.
  while read -r f; do
    [ -n "${is_expected["$f"]:-}" ] || fail "unexpected ${f#"$prefix"/}"
  done < <(find "$prefix" -type f)
  [ -x "$prefix/$bindir/beltsizer" ] || fail "$bindir/beltsizer is not executable"
  if [ -n "$module_dir" ]; then
    [ "$(cd "$prefix/$bindir/$module_dir" 2>/dev/null && pwd -P)" = "$(cd "$prefix/$libdir/beltsizer" && pwd -P)" ] ||
      fail "the program in $bindir looks for its modules in $bindir/$module_dir"
  else
    # The installed program finds its modules: it writes its report without a display,
    # through the windows module's drawing.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$bindir/beltsizer" \
      --report "$scratch/report.pdf" 2>/dev/null && [ -s "$scratch/report.pdf" ] ||
      fail "the program installed in $bindir does not write its report"
    rm -f "$scratch/report.pdf"
  fi

  for n in "${icon_sizes[@]}"; do
    local icon="$prefix/$datadir/icons/hicolor/${n}x${n}/apps/$id.png"
    [ -f "$icon" ] || continue
    if [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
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
    [ "$(key 'Name\[fa\]')" = "طراحی نوار نقاله" ] || fail "desktop entry's Persian name '$(key 'Name\[fa\]')'"
    [ -n "$(key 'Comment\[fa\]')" ] || fail "desktop entry has no Persian comment"
    grep -qx 'Categories=.*;Qt;.*' "$desktop" || fail "desktop entry is not in the Qt category"
  fi
  if [ -f "$metainfo" ]; then
    grep -q "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "metadata does not launch $id.desktop"
    grep -q '<binary>beltsizer</binary>' "$metainfo" || fail "metadata does not name the program"
    grep -q '<screenshot type="default">' "$metainfo" || fail "metadata has no screenshot"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
      fail "metadata does not name the program's licence"
    grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" ||
      fail "metadata does not release $version on $date"
  fi
  local copyright="$prefix/$docdir/copyright"
  if [ -f "$copyright" ]; then
    [ "$(head -1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
      fail "copyright is not machine-readable"
    grep -qx 'License: GPL-3+' "$copyright" || fail "copyright does not grant GPL-3+"
    grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to GPL-3"
  fi
  if [ -f "$man" ]; then
    local th
    th=$(gzip -dc "$man" | grep '^\.TH ')
    [ "$th" = ".TH BELTSIZER 1 \"$date\" \"beltsizer $version\" \"User Commands\"" ] ||
      fail "manual page heading: $th"
  fi

  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
  else
    echo "desktop-file-validate not installed: desktop entry not validated"
  fi
  if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"
    if grep -qE '^[EWIP]:' <<<"$out"; then fail "appstreamcli: $out"; fi
  else
    echo "appstreamcli not installed: metadata not validated"
  fi
}

echo "== the build's own layout"
cmake --install "$build" --prefix "$scratch/default" >/dev/null
check_tree "$scratch/default" "${own_layout[@]}"

echo "== a layout of its own"
layout=(games lib/beltsizer-data manuals doc/beltsizer-docs lib64/private)
cmake -S "$source_dir" -B "$scratch/layout-build" -G Ninja -DBUILD_TESTING=OFF "${build_options[@]}" \
  -DCMAKE_INSTALL_BINDIR="${layout[0]}" -DCMAKE_INSTALL_DATADIR="${layout[1]}" \
  -DCMAKE_INSTALL_MANDIR="${layout[2]}" -DCMAKE_INSTALL_DOCDIR="${layout[3]}" \
  -DCMAKE_INSTALL_LIBDIR="${layout[4]}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The generated files of the layout (no compiler runs for them), the program and modules
# as built here.
cmake --build "$scratch/layout-build" --target beltsizer-packaging-files >/dev/null
for f in beltsizer beltsizer-windows.so beltsizer-print.so; do
  cp -p "$build/src/$f" "$scratch/layout-build/src/$f"
done
# The program's way to its modules as the layout's build would compile it in: the
# definition BELTSIZER_MODULE_DIR (a quoted string, escaped again in JSON) in the
# launcher's command.
module_dir=$(grep -o 'BELTSIZER_MODULE_DIR=[^ ]*' "$scratch/layout-build/compile_commands.json" |
  tr -d '\\"' | sed 's/^BELTSIZER_MODULE_DIR=//' | sort -u)
[ -n "$module_dir" ] || fail "the layout's build gives the program no module folder"
cmake --install "$scratch/layout-build" --prefix "$scratch/layout" >/dev/null
check_tree "$scratch/layout" "${layout[@]}" "${module_dir:-?}"

if [ "$failures" -ne 0 ]; then
  echo "install tree: $failures problem(s)" >&2
  exit 1
fi
echo "install tree complete in both layouts: $(find "$scratch/default" -type f | wc -l) files"
