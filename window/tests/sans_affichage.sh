#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game started where Qt cannot start: no display, one that cannot be reached, a Qt
# platform plugin that is not there. Each must say what went wrong, in French, and end with
# status 1, not abort (status 134, a core) telling the player to reinstall.
set -euo pipefail
jeu=$1

echouer() {
    echo "FAILED: $*" >&2
    exit 1
}

# One start: status 1, stderr says the kind of failure and names what was tried, and says no
# other kind. Usage: essayer WHAT KIND NAMED [VAR=VALUE | -u VAR]... [-- GAME ARGUMENTS...]
essayer() {
    local quoi=$1 genre=$2 attendu=$3
    shift 3
    local environnement=() arguments=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        environnement+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift && arguments=("$@")
    local erreurs statut=0
    erreurs=$(cd "$runtime" && ulimit -c 0 &&
        timeout 30 env "${environnement[@]}" "$jeu" "${arguments[@]}" 2>&1 >/dev/null) ||
        statut=$?
    [ "$statut" -eq 1 ] || echouer "$quoi: status $statut, not 1; stderr: $erreurs"
    grep -qF -- "brivane : $genre" <<<"$erreurs" ||
        echouer "$quoi: does not say \"$genre\"; stderr: $erreurs"
    grep -qF -- "$attendu" <<<"$erreurs" || echouer "$quoi: \"$attendu\" not named; stderr: $erreurs"
    local autre
    for autre in "$sans_affichage" "$sans_module" "$sans_wayland"; do
        if [ "$autre" != "$genre" ] && grep -qF -- "$autre" <<<"$erreurs"; then
            echouer "$quoi: says \"$autre\" too; stderr: $erreurs"
        fi
    done
    if grep -q "Reinstalling" <<<"$erreurs"; then
        echouer "$quoi: tells the player to reinstall"
    fi
    # No start here lacks a library: none may send the player after libxcb-cursor0.
    if grep -q "xcb-cursor0" <<<"$erreurs"; then
        echouer "$quoi: sends the player after libxcb-cursor0; stderr: $erreurs"
    fi
    echo "$quoi: status 1, \"$genre\", \"$attendu\" named"
}

# An X display that no server holds: neither its lock file nor its socket, in the file system
# or the abstract namespace, exists.
affichage_absent() {
    local n
    for n in $(seq 79 999); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
            ! grep -qF "/tmp/.X11-unix/X$n" /proc/net/unix; then
            echo ":$n"
            return
        fi
    done
    echouer "no free X display number"
}

sans_affichage="aucun affichage n'a pu être ouvert"
sans_module="Qt n'a pas de module d'affichage"
sans_wayland="la session est Wayland sans XWayland, et le module Wayland de Qt n'est pas installé"

runtime=$(mktemp -d) # Qt's Wayland plugin wants one; the starts also run in it, away from the build
trap 'rm -rf "$runtime"' EXIT
absent=$(affichage_absent)
essayer "no display at all" "$sans_affichage" "DISPLAY n'est pas défini" \
    -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime"
essayer "an X display that is not there" "$sans_affichage" "DISPLAY=$absent" \
    -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$absent" XDG_RUNTIME_DIR="$runtime"
essayer "a Wayland display that is not there" "$sans_affichage" "WAYLAND_DISPLAY=brivane-absent" \
    -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=brivane-absent XDG_RUNTIME_DIR="$runtime"
essayer "a platform plugin that does not exist" "$sans_module" "QT_QPA_PLATFORM=nonsense" \
    QT_QPA_PLATFORM=nonsense DISPLAY="$absent" XDG_RUNTIME_DIR="$runtime"
essayer "-platform with a plugin that does not exist" "$sans_module" "-platform nonsense" \
    -u QT_QPA_PLATFORM DISPLAY="$absent" XDG_RUNTIME_DIR="$runtime" -- -platform nonsense

# A Wayland session without XWayland, where Qt's Wayland plugin is not installed: the game, in a
# folder of its own, with a qt.conf that gives it an empty plugin folder.
installe=$runtime/installe
mkdir -p "$installe/bin" "$installe/modules/platforms"
cp "$jeu" "$installe/bin/brivane"
printf '[Paths]\nPlugins = %s\n' "$installe/modules" >"$installe/bin/qt.conf"
jeu=$installe/bin/brivane
essayer "Wayland alone without Qt's Wayland plugin" "$sans_wayland" "qt6-wayland" \
    -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0 XDG_RUNTIME_DIR="$runtime"
echo "every start that Qt could not make ended plainly"
