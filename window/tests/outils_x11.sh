# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the X11 scripts share: a failure that says what went wrong, a wait on a condition rather
# than a fixed sleep, the game started and its window found, and a window manager started for a
# test. Sourced; $attente is how many seconds each step may take; the game's expectations
# (attentes.sh) are sourced first. What they read of the X server, x11.py beside this file reads
# through python3-xlib.

# shellcheck source-path=SCRIPTDIR source=../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/echouer.sh"

x11() { "$(dirname "${BASH_SOURCE[0]}")/x11.py" "$@"; }

attendre() { # what, then a command that succeeds once it has happened
    # shellcheck disable=SC2154 # set by the script that sources this one
    local quoi=$1 fin=$((SECONDS + attente))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$fin" ] || echouer "$quoi"
        sleep 0.1
    done
}

fenetre_nommee() { # a visible window whose whole name is $1
    # xdotool stops on a BadWindow when a window goes away while it walks the tree (KWin makes
    # and drops windows of its own as it starts): it searches again until the time is up.
    local fin=$((SECONDS + attente)) trouvee
    while [ "$SECONDS" -lt "$fin" ]; do
        trouvee=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$trouvee" ]; then
            echo "$trouvee"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

sans_fenetre_nommee() { # no visible window has the whole name $1
    ! xdotool search --onlyvisible --name "^$1\$"
}

# Starts the game "$@" (possibly behind a tool) on Qt's X11 plugin; sets pid to it and, once
# the game's window is shown, fenetre to that window.
# shellcheck disable=SC2154 # titre_motif: from attentes.sh
lancer_le_jeu() {
    QT_QPA_PLATFORM=xcb "$@" &
    # shellcheck disable=SC2034 # for the sourcing script
    pid=$!
    fenetre=$(fenetre_nommee "$titre_motif") || true
    [ -n "$fenetre" ] || echouer "the window did not appear"
}

# Clicks « addition » then « valider » on the game's window with no answer typed; sets boite to
# the "Perdu" box that follows.
# shellcheck disable=SC2154 # clic_addition, clic_valider: from attentes.sh
repondre_sans_rien() {
    xdotool mousemove --window "$fenetre" "${clic_addition[@]}" click 1
    xdotool mousemove --window "$fenetre" "${clic_valider[@]}" click 1
    boite=$(fenetre_nommee 'Perdu') || true
    [ -n "$boite" ] || echouer "no \"Perdu\" message box"
}

# Succeeds when two middles, each given as twice a coordinate, are within 2 px.
a_deux_pixels() { (($1 - $2 <= 4 && $2 - $1 <= 4)); }

# "left top width height" of a window's client area.
client() { x11 client "$1"; }

# "left top width height" of a window's frame, from its client area and _NET_FRAME_EXTENTS;
# with $sonde set, from the X tree, for a window manager that sets no _NET_FRAME_EXTENTS (twm).
cadre() {
    if [ -n "${sonde:-}" ]; then
        "$sonde" cadre "$1" | cut -d ' ' -f 1-4
    else
        x11 cadre "$1"
    fi
}

# Succeeds when a window's frame stands where it stood at the last call for the same window:
# called again and again, it waits until the window manager has stopped moving the window.
declare -A cadre_precedent
immobile() {
    local maintenant
    maintenant=$(cadre "$1")
    [ "${cadre_precedent[$1]:-}" = "$maintenant" ] && return
    cadre_precedent[$1]=$maintenant
    return 1
}

# Waits until the window manager has framed window $1 (the $2, in the messages) and stopped
# moving it.
encadree() {
    if [ -n "${sonde:-}" ]; then
        attendre "no frame around the $2" "$sonde" cadre "$1"
    else
        attendre "no frame extents on the $2" x11 bords "$1"
    fi
    attendre "the window manager kept moving the $2" immobile "$1"
}

# The window manager's own check window is there before it manages the screen: a window of the
# test's own, once framed, shows that it manages every window mapped from now on. A probe mapped
# while the window manager was taking the screen may never be framed: then a new one, as each
# x11 sonde_encadree maps a window of its own.
# Starts the window manager "$@" in a session of its own, so that the end takes everything it
# started with it (dbus-run-session's bus, the services that bus started, KWin's helpers), in a
# runtime folder of its own, removed at the end; returns once it frames new windows. Sets nom to
# the window manager's name, for the messages: its own, not that of a wrapper. With $sonde set
# (brivane_sonde_x11), a window of the probe's own, framed, shows both, for a window manager that
# sets no EWMH property (twm).
lancer_le_gestionnaire() {
    nom=$1
    if [ "$(basename "$nom")" = dbus-run-session ]; then
        nom=$3
    fi
    nom=$(basename "$nom")
    export XDG_RUNTIME_DIR FVWM_USERDIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    FVWM_USERDIR=$XDG_RUNTIME_DIR # fvwm's default configuration, not the one in ~/.fvwm
    trap 'kill -- -$gestionnaire $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
    setsid "$@" >"$XDG_RUNTIME_DIR/gestionnaire.log" 2>&1 &
    gestionnaire=$!
    local lance=(x11 gere)
    if [ -n "${sonde:-}" ]; then
        lance=(timeout 2 "$sonde" gere)
    fi
    # What the window manager said, if it does not come up, tells why.
    if ! (attendre "the window manager $nom did not start" "${lance[@]}"); then
        sed 's/^/  /' "$XDG_RUNTIME_DIR/gestionnaire.log" >&2
        exit 1
    fi
    [ -n "${sonde:-}" ] || attendre "the window manager $nom does not frame new windows" x11 sonde_encadree
}
