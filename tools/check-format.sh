#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ file follows .clang-format; changes nothing. Lists the
# files that do not and exits non-zero if there are any. To fix them:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format="${CLANG_FORMAT:-clang-format}"
command -v "$clang_format" >/dev/null || { echo "check-format: $clang_format not found" >&2; exit 2; }

mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
# One run over all files; each place that differs is reported as "<file>:<line>:<col>: error".
mapfile -t failing < <("$clang_format" --dry-run --Werror "${files[@]}" 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#failing[@]} -ne 0 ]; then
  echo "not formatted as .clang-format says (${#failing[@]} of ${#files[@]} files):" >&2
  printf '  %s\n' "${failing[@]}" >&2
  exit 1
fi
echo "all ${#files[@]} C++ files formatted"
