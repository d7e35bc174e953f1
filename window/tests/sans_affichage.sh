#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game started with no display, or with one that cannot be reached: it must say so
# plainly and end with status 1, not abort (status 134, a core) telling the player to reinstall.
set -euo pipefail
jeu=$1

echouer() {
    echo "FAILED: $*" >&2
    exit 1
}

# One start in a given environment: the status must be 1 and stderr must name what was tried.
essayer() { # what it is, what stderr must name, then env arguments
    local quoi=$1 attendu=$2
    shift 2
    local erreurs statut=0
    erreurs=$(cd "$runtime" && ulimit -c 0 && timeout 30 env "$@" "$jeu" 2>&1 >/dev/null) ||
        statut=$?
    [ "$statut" -eq 1 ] || echouer "$quoi: status $statut, not 1; stderr: $erreurs"
    grep -qF "brivane: no display could be opened" <<<"$erreurs" ||
        echouer "$quoi: no plain message; stderr: $erreurs"
    grep -qF -- "$attendu" <<<"$erreurs" || echouer "$quoi: \"$attendu\" not named; stderr: $erreurs"
    if grep -q "Reinstalling" <<<"$erreurs"; then
        echouer "$quoi: tells the player to reinstall"
    fi
    # The X11 plugin was there and the display was not: no library is missing.
    if grep -q "xcb-cursor0" <<<"$erreurs"; then
        echouer "$quoi: sends the player after libxcb-cursor0; stderr: $erreurs"
    fi
    echo "$quoi: status 1, \"$attendu\" named"
}

runtime=$(mktemp -d) # Qt's Wayland plugin wants one; the starts also run in it, away from the build
trap 'rm -rf "$runtime"' EXIT
essayer "no display at all" "DISPLAY is not set" \
    -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime"
essayer "an X display that is not there" "DISPLAY=:79" \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:79 XDG_RUNTIME_DIR="$runtime"
essayer "a Wayland display that is not there" "WAYLAND_DISPLAY=brivane-absent" \
    -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=brivane-absent XDG_RUNTIME_DIR="$runtime"
echo "every start without a display ended plainly"
