#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the folders of src/ depend on each other in one direction: a file includes
# only from its own folder and from the folders listed before it, and the plain C++ folders
# include nothing of Qt. Lists each include that breaks this and exits non-zero if any does.
#   tools/check-includes.sh [SOURCE_DIR]    (default: src/ of this tree)
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# Bottom to top; each folder may include from itself and from the ones before it.
layers=(numbers files engine drive cli materials imaging widgets shell conveyor capacity driveview reference report menu windows app)
# Folders that stay plain C++: the engine, the drive model, the command line and the files
# they write run without the toolkit.
plain=(numbers files engine drive cli materials)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

for dir in "$src"/*/; do
    folder=$(basename "$dir")
    [ -n "${rank[$folder]+set}" ] || fail "src/$folder/: not in the layer list of $0"
done

for folder in "${layers[@]}"; do
    [ -d "$src/$folder" ] || continue
    own=${rank[$folder]}
    is_plain=0
    for p in "${plain[@]}"; do [ "$p" = "$folder" ] && is_plain=1; done
    while IFS= read -r file; do
        name="src/$folder/$(basename "$file")"
        while IFS= read -r line; do
            if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
                target=${BASH_REMATCH[1]}
                if [ -z "${rank[$target]+set}" ]; then
                    fail "$name: includes from $target/, which is not a folder of src/"
                elif [ "${rank[$target]}" -gt "$own" ]; then
                    fail "$name: includes $target/ from below it: $line"
                fi
            elif [ "$is_plain" = 1 ] && [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<Q ]]; then
                fail "$name: includes Qt in a plain C++ folder: $line"
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
    done < <(find "$src/$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
done

if [ "$failures" -ne 0 ]; then
    echo "$failures include(s) against the direction of the folders" >&2
    exit 1
fi
echo "every include of src/ points down"
