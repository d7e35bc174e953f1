#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game started where Qt cannot start: no display, one that cannot be reached, a Qt
# platform plugin that is not there. Each must say what went wrong, in French, naming what Qt
# tried, and end with status 1, not abort (status 134, a core) telling the player to reinstall.
# Qt's own English lines for the failure stay out of stderr, unless QT_DEBUG_PLUGINS or
# QT_LOGGING_RULES asks Qt for them.
# Usage: sans_affichage.sh GAME WAYLAND, WAYLAND 1 when Qt's Wayland plugin is installed, else 0.
set -euo pipefail
jeu=$1
wayland_installe=$2

# shellcheck source-path=SCRIPTDIR source=../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/echouer.sh"

# The kinds of failure, as the game says them.
declare -A genres=(
    [affichage]="aucun affichage n'a pu être ouvert"
    [module]="Qt n'a pas de module d'affichage"
    [wayland]="la session est Wayland sans XWayland, et le module Wayland de Qt n'est pas installé"
)

# An X display from :$1 on that no server holds: neither its lock file nor its socket, in the
# file system or the abstract namespace, exists.
affichage_absent() {
    local n
    for n in $(seq "$1" 999); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
            ! grep -qF "/tmp/.X11-unix/X$n" /proc/net/unix; then
            echo ":$n"
            return
        fi
    done
    echouer "no free X display number"
}

runtime=$(mktemp -d) # Qt's Wayland plugin wants one; the starts also run in it, away from the build
trap 'rm -rf "$runtime"' EXIT
absent=$(affichage_absent 79)
autre=$(affichage_absent $((${absent#:} + 1))) # a second one, for -display

# A Wayland session without XWayland, where Qt's Wayland plugin is not installed: the game, in a
# folder of its own, with a qt.conf that gives it an empty plugin folder.
installe=$runtime/installe
mkdir -p "$installe/bin" "$installe/modules/platforms"
cp "$jeu" "$installe/bin/brivane"
printf '[Paths]\nPlugins = %s\n' "$installe/modules" >"$installe/bin/qt.conf"

# A Wayland display that is not there: with Qt's Wayland plugin, the game says that no display
# answered; without it, that the plugin is missing.
if [ "$wayland_installe" = 1 ]; then
    wayland_absent="affichage|WAYLAND_DISPLAY=brivane-absent"
else
    wayland_absent="wayland|qt6-wayland"
fi

# One start a line: status 1, stderr says its kind of failure and names what was tried, names
# nothing that was not tried, and says no other kind, nor to reinstall; no start here lacks a
# library, so none may send the player after libxcb-cursor0. Without Qt's debug variables every
# line of stderr is the game's own; with them, Qt's words for the failure are there too.
# What|kind|named|not named|Qt's words|game|its environment|its arguments:
while IFS='|' read -r quoi genre attendu absent_du_message mots_de_qt programme environnement arguments; do
    genre=${genres[$genre]}
    read -r -a environnement <<<"$environnement"
    read -r -a arguments <<<"$arguments"
    statut=0
    erreurs=$(cd "$runtime" && ulimit -c 0 && timeout 30 env -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES \
        "${environnement[@]}" XDG_RUNTIME_DIR="$runtime" "$programme" "${arguments[@]}" \
        2>&1 >/dev/null </dev/null) ||
        statut=$?
    [ "$statut" -eq 1 ] || echouer "$quoi: status $statut, not 1; stderr: $erreurs"
    grep -qF -- "brivane : $genre" <<<"$erreurs" ||
        echouer "$quoi: does not say \"$genre\"; stderr: $erreurs"
    grep -qF -- "$attendu" <<<"$erreurs" || echouer "$quoi: \"$attendu\" not named; stderr: $erreurs"
    if [ -n "$absent_du_message" ] && grep -qF -- "$absent_du_message" <<<"$erreurs"; then
        echouer "$quoi: names \"$absent_du_message\", which Qt did not try; stderr: $erreurs"
    fi
    for autre_genre in "${genres[@]}" Reinstalling xcb-cursor0; do
        if [ "$autre_genre" != "$genre" ] && grep -qF -- "$autre_genre" <<<"$erreurs"; then
            echouer "$quoi: says \"$autre_genre\" too; stderr: $erreurs"
        fi
    done
    if [ -z "$mots_de_qt" ]; then
        if grep -qv '^brivane : ' <<<"$erreurs"; then
            echouer "$quoi: stderr holds more than the game's own message: $erreurs"
        fi
    elif ! grep -qF -- "$mots_de_qt" <<<"$erreurs"; then
        echouer "$quoi: Qt's \"$mots_de_qt\" not told, though asked for; stderr: $erreurs"
    fi
    echo "$quoi: status 1, \"$genre\", \"$attendu\" named"
done <<CAS
no display at all|affichage|DISPLAY n'est pas défini|WAYLAND_DISPLAY||$jeu|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM|
an X display that is not there|affichage|DISPLAY=$absent|WAYLAND_DISPLAY||$jeu|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$absent|
-display naming another X display that is not there|affichage|-display $autre|DISPLAY=$absent||$jeu|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$absent|-display $autre
a Wayland display that is not there|${wayland_absent}|DISPLAY n'est pas défini||$jeu|-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=brivane-absent|
a platform plugin that does not exist|module|QT_QPA_PLATFORM=nonsense|||$jeu|QT_QPA_PLATFORM=nonsense DISPLAY=$absent|
-platform with a plugin that does not exist|module|-platform nonsense|||$jeu|-u QT_QPA_PLATFORM DISPLAY=$absent|-platform nonsense
Wayland alone without Qt's Wayland plugin|wayland|qt6-wayland|||$installe/bin/brivane|-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0|
QT_DEBUG_PLUGINS asking for Qt's own lines|affichage|DISPLAY=$absent||could not connect to display|$jeu|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$absent QT_DEBUG_PLUGINS=1|
QT_LOGGING_RULES asking for Qt's own lines|affichage|DISPLAY=$absent||could not connect to display|$jeu|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$absent QT_LOGGING_RULES=qt.qpa.xcb.debug=true|
CAS
echo "every start that Qt could not make ended plainly"
