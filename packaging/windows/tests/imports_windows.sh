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

# "dll<TAB>function" for each import, the DLL's name in lower case as Windows matches it; an
# import by ordinal alone as "#ordinal", which no line of the table names.
# objdump lays each DLL's entries out under a header line, in one of two ways:
#   binutils 2.40 (Debian 12): "vma:  Hint/Ord Member-Name Bound-To", then "VMA<TAB>HINT NAME",
#                              or "VMA<TAB>ORDINAL <none>" for an import by ordinal (in hex);
#   binutils 2.44 (Debian 13): "vma:     Ordinal  Hint  Member-Name  Bound-To", then
#                              "VMA  <none>  HINT  NAME", or "VMA  ORDINAL  <none> <none>".
# A header of any other layout fails the test, rather than going unread.
imports() {
    "$objdump" -p "$exe" | awk '
        function hexa(s, i, v) {
            for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
            return v
        }
        /^\tDLL Name: / { dll = tolower($3); colonnes = ""; next }
        dll != "" && /^\tvma:/ {
            if ($0 ~ /^\tvma: +Hint\/Ord +Member-Name +Bound-To$/) colonnes = "ancien"
            else if ($0 ~ /^\tvma: +Ordinal +Hint +Member-Name +Bound-To$/) colonnes = "nouveau"
            else { print "unknown layout of the import table: " $0 > "/dev/stderr"; exit 1 }
            next
        }
        dll != "" && colonnes == "ancien" && /^\t[0-9a-f]+\t/ {
            print dll "\t" ($3 == "<none>" ? "#" hexa($2) : $3); next
        }
        dll != "" && colonnes == "nouveau" && /^\t[0-9a-f]+ / {
            print dll "\t" ($4 == "<none>" ? "#" $2 : $4); next
        }
        dll != "" && /^$/ { dll = "" }'
}

declare -A build_de
while IFS=$'\t' read -r dll fonction build _; do
    build_de[$dll/$fonction]=$build
done < <(grep -v '^#' "$table")

# Read once, so that an objdump or a layout that fails stops the test here.
liste=$(imports | LC_ALL=C sort -u)
if [ -z "$liste" ]; then
    echo "FAILED: no import found in $exe" >&2
    exit 1
fi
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
done <<<"$liste"

if [ "$echecs" -ne 0 ]; then
    echo "FAILED: $echecs of $n imports" >&2
    exit 1
fi
plus_recent=$(while IFS=$'\t' read -r dll fonction; do
    echo "${build_de[$dll/$fonction]} $dll!$fonction"
done <<<"$liste" | grep -v '^- ' | sort -n | tail -n 1)
echo "$n imports, each in the table and on Windows build $plancher; the most recent: ${plus_recent:-none}"
