#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The cache of Qt for Windows loses the keys nobody uses, and only those: a fake cache with a
# key per case, pruned once by elaguer_cache_qt.sh, then each folder looked for.
# Usage: elagage_cache_qt.sh ELAGUER_CACHE_QT.SH
set -euo pipefail
elaguer=$1
# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"
cache=$(mktemp -d)
trap 'rm -rf "$cache"' EXIT

# key, days since a run last took it, whether a build of it runs now, whether it must stay.
cas=$(
    cat <<'TABLE'
aaaaaaaaaaaa	30	non	reste	the key in use, even unused for long
bbbbbbbbbbbb	30	non	part	another Qt, unused for a month
cccccccccccc	8	non	part	another Qt, unused for 8 days
dddddddddddd	6	non	reste	another Qt, taken 6 days ago (another clone may link against it)
eeeeeeeeeeee	0	non	reste	another Qt, taken today
ffffffffffff	30	oui	reste	another Qt, unused for a month, but a build of it runs
TABLE
)
while IFS=$'\t' read -r cle jours _ _ _; do
    mkdir -p "$cache/qt-windows-6.4.2+dfsg-10-$cle/lib" "$cache/travail-$cle"
    touch "$cache/qt-windows-6.4.2+dfsg-10-$cle/.complet"
    touch -d "-$jours days -1 hour" "$cache/qt-windows-$cle.lock"
done <<<"$cas"
# What is not a key of qt_windows.sh stays, whatever its age.
mkdir "$cache/autre-chose"
touch -d '-90 days' "$cache/autre-chose" "$cache/qt-windows-notes.txt"

# A build of ffffffffffff holds its lock while the cache is pruned.
exec 8>"$cache/qt-windows-ffffffffffff.lock"
touch -d '-30 days' "$cache/qt-windows-ffffffffffff.lock"
flock 8
"$elaguer" "$cache" aaaaaaaaaaaa
exec 8>&-

while IFS=$'\t' read -r cle _ _ attendu raison; do
    for chemin in "qt-windows-6.4.2+dfsg-10-$cle" "travail-$cle" "qt-windows-$cle.lock"; do
        if [ -e "$cache/$chemin" ] && [ "$attendu" = part ]; then
            echouer "$chemin stays: $raison"
        elif [ ! -e "$cache/$chemin" ] && [ "$attendu" = reste ]; then
            echouer "$chemin is gone: $raison"
        fi
    done
    echo "$attendu: $raison"
done <<<"$cas"
if [ ! -d "$cache/autre-chose" ] || [ ! -f "$cache/qt-windows-notes.txt" ]; then
    echouer "something that is no Qt of this cache was removed"
fi
echo "the cache keeps the key in use, what was taken within a week, and what a build holds"
