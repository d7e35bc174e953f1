#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every function that the exe imports (DLL and name, from its import table) is in the table of
# imports_windows.tsv, and came with a Windows no later than the floor. Wine exports every
# function whatever Windows it plays, so only the table can tell that an import would be
# missing on the oldest Windows the game claims.
# Usage: imports_windows.sh OBJDUMP EXE TABLE BUILD (BUILD: the floor, e.g. 17763)
set -euo pipefail
objdump=$1
exe=$2
table=$3
plancher=$4

# "dll<TAB>function" for each import, the DLL's name in lower case as Windows matches it.
imports() {
    "$objdump" -p "$exe" | awk '
        /^\tDLL Name: / { dll = tolower($3); next }
        /^\tvma:/ { next }
        dll != "" && /^\t[0-9a-f]+\t/ { print dll "\t" $NF; next }
        dll != "" && /^$/ { dll = "" }'
}

declare -A build_de
while IFS=$'\t' read -r dll fonction build _; do
    build_de[$dll/$fonction]=$build
done < <(grep -v '^#' "$table")

echecs=0
n=0
while IFS=$'\t' read -r dll fonction; do
    n=$((n + 1))
    build=${build_de[$dll/$fonction]:-}
    if [ -z "$build" ]; then
        echo "FAILED: $dll!$fonction is imported but not in $(basename "$table")" >&2
        echecs=$((echecs + 1))
    elif [ "$build" != - ] && [ "$build" -gt "$plancher" ]; then
        echo "FAILED: $dll!$fonction needs Windows build $build, above the floor $plancher" >&2
        echecs=$((echecs + 1))
    fi
done < <(imports | LC_ALL=C sort -u)

if [ "$n" -eq 0 ]; then
    echo "FAILED: no import found in $exe" >&2
    exit 1
fi
if [ "$echecs" -ne 0 ]; then
    echo "FAILED: $echecs of $n imports" >&2
    exit 1
fi
plus_recent=$(imports | while IFS=$'\t' read -r dll fonction; do
    echo "${build_de[$dll/$fonction]} $dll!$fonction"
done | grep -v '^- ' | sort -n | tail -n 1)
echo "$n imports, each in the table and on Windows build $plancher; the most recent: ${plus_recent:-none}"
