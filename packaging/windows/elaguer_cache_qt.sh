#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Removes from the cache the Qt builds for Windows of other keys that nobody uses any more: no
# build of theirs is running (their lock is free) and no run has taken them for DAYS days (a run
# touches its key's lock). A key that another clone took a moment ago stays, even if its lock is
# free now: that clone may be linking against it. Only qt_windows.sh's own folders go: for a
# key K, qt-windows-*-K, travail-K and qt-windows-K.lock.
# Usage: elaguer_cache_qt.sh CACHE KEY [DAYS] (KEY: the key in use, which stays; DAYS: 7)
set -euo pipefail
cache=$1
cle=$2
jours=${3:-7}
[ "$jours" -ge 1 ] || { echo "DAYS is a whole number, 1 or more" >&2; exit 2; }

dire() { printf 'brivane: %s\n' "$*" >&2; }

find "$cache" -maxdepth 1 -name 'qt-windows-*.lock' -mtime "+$((jours - 1))" -print |
    LC_ALL=C sort | while read -r verrou; do
    autre=$(basename "$verrou" .lock)
    autre=${autre#qt-windows-}
    [ "$autre" != "$cle" ] || continue
    # Removed under its lock, so that no build of that key starts meanwhile.
    if flock -n "$verrou" rm -rf -- "$cache"/qt-windows-*-"$autre" "$cache/travail-$autre" "$verrou"; then
        dire "removed from the cache a Qt for Windows unused for $jours days (key $autre)"
    fi
done
