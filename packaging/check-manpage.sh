#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page describes the options the program has, and no other:
#
#   packaging/check-manpage.sh PROGRAM MANPAGE
#
# The options are read from both sides, so an option added to the program fails this
# check until the page's OPTIONS section has it too (and the reverse):
# - `PROGRAM --help`: the option column of its lines ("  -h, --help   text"), that is
#   the lines indented by a few spaces that start with "-", up to the gap before the text;
# - MANPAGE (roff): the tag line after each .TP of the OPTIONS section.
# The page must also render without a warning (groff -ww).
set -euo pipefail
program=$1
page=$2
fail() {
  echo "check-manpage: FAIL: $*" >&2
  exit 1
}

help=$("$program" --help) || fail "$program --help ended with $?"
help_options=$(sed -nE 's/^ {1,8}(-[^ ].*)$/\1/p' <<<"$help" | sed -E 's/ {2,}.*//' |
  grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' | tr -d ' ,' | sort -u)

# The section's lines with "\-" as "-"; each tag line follows a ".TP".
page_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed 's/\\-/-/g' |
  awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' |
  grep -oE '(^|[ "])--?[A-Za-z][A-Za-z0-9-]*' | tr -d ' "' | sort -u)

# A format that no longer parses must not pass as "nothing missing".
for side in help_options page_options; do
  [ "$(wc -l <<<"${!side}")" -ge 10 ] || fail "too few options found in ${side%_options}: ${!side}"
done

missing=0
while read -r option; do
  echo "check-manpage: $option is in --help but not in the OPTIONS of the manual page" \
    "(packaging/beltsizer.1.in): describe it there" >&2
  missing=1
done < <(comm -23 <(echo "$help_options") <(echo "$page_options"))
while read -r option; do
  echo "check-manpage: $option is in the manual page's OPTIONS but not in --help" >&2
  missing=1
done < <(comm -13 <(echo "$help_options") <(echo "$page_options"))
[ $missing -eq 0 ] || fail "the manual page and --help name different options"

warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 "$page" 2>&1) || fail "groff: $warnings"
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
echo "check-manpage: $(wc -l <<<"$help_options") options, the same in --help and the manual page:" \
  $help_options
