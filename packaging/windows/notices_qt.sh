#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the notices of the third-party code that Qt links into the game: the components of
# Qt's attribution files whose files went into an object that the link kept. Usage:
# notices_qt.sh GAME.exe QT OUT.txt (GAME.exe unstripped; QT, the Qt for Windows it was linked
# against, as qt_windows.sh installed it, with its source package and what each object of its
# libraries was compiled from).
#
# An object of Qt's static libraries counts as linked when a symbol that it alone defines is in
# the game's symbol table; qt_windows.sh recorded what each object was compiled from.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
jeu=$1
qt=$2
sortie=$3
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# Defined code and data only; section names (".text$…") say nothing about an object.
symboles() { awk 'NF >= 3 && $(NF-1) ~ /^[TtDdRrBb]$/ && $NF !~ /^\./ { print $NF }'; }

x86_64-w64-mingw32-nm --defined-only "$jeu" | symboles | LC_ALL=C sort -u >"$travail/jeu"
# member<TAB>symbol, for the symbols that one member of one archive alone defines.
find "$qt/lib" "$qt/plugins" -name '*.a' -print0 | sort -z |
    xargs -0 x86_64-w64-mingw32-nm -A --defined-only 2>/dev/null |
    awk 'NF >= 2 && $(NF-1) ~ /^[TtDdRrBb]$/ && $NF !~ /^\./ {
        split($1, p, ":"); print p[2] "\t" $NF }' |
    LC_ALL=C sort -u -t "$(printf '\t')" -k2,2 -k1,1 >"$travail/membres"
awk -F '\t' '{ n[$2]++; m[$2] = $1 } END { for (s in n) if (n[s] == 1) print s "\t" m[s] }' \
    "$travail/membres" | LC_ALL=C sort -t "$(printf '\t')" -k1,1 >"$travail/uniques"
LC_ALL=C join -t "$(printf '\t')" "$travail/jeu" "$travail/uniques" | cut -f2 |
    LC_ALL=C sort -u >"$travail/lies"
[ -s "$travail/lies" ] || { echo "no object of Qt found in $jeu" >&2; exit 1; }

# The files those objects were compiled from.
gzip -dc "$qt/attributions/objets.txt.gz" | LC_ALL=C sort -t "$(printf '\t')" -k1,1 |
    LC_ALL=C join -t "$(printf '\t')" "$travail/lies" - | cut -f2 | LC_ALL=C sort -u \
    >"$travail/fichiers"
# Qt's attribution files, and the licence files beside them, straight from the source tarball
# the Qt was built from (qt_windows.sh keeps it): the notices are read from that very source.
orig=("$qt"/source-debian/*.orig.tar.*)
[ -f "${orig[0]}" ] || { echo "$qt keeps no Debian source tarball" >&2; exit 1; }
mkdir "$travail/qt"
tar -xf "${orig[0]}" -C "$travail/qt" --strip-components=1 --wildcards --ignore-case \
    '*qt_attribution.json' '*licen[cs]e*' '*copying*'
cmake -DATTRIBUTIONS="$travail/qt" -DFICHIERS="$travail/fichiers" \
    -DSORTIE="$sortie" -P "$ici/attributions_qt.cmake" >&2
