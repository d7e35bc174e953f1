#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game under a real Wayland compositor: weston, headless, with XWayland.
#  1. With both WAYLAND_DISPLAY and DISPLAY set, the game's window is an X11 window on weston's
#     XWayland display, with its title, a fixed size and the close box alone.
#  2. With QT_QPA_PLATFORM=wayland, the player's choice, it is a Wayland client instead.
#  3. With DISPLAY unset, it still starts, on Wayland, and opens its window.
# Usage: wayland.sh ATTENTES.sh GAME. Every wait is bounded.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=attentes.sh.in
source "$1"
jeu=$2
attente=${ATTENTE:-15} # seconds, for each step
# shellcheck source-path=SCRIPTDIR source=outils_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/outils_x11.sh"

echouer() { # what weston and the game said too
    echo "FAILED: $*" >&2
    sed 's/^/weston: /' "$journal_weston" >&2
    [ ! -e "$runtime/jeu.log" ] || tail -n 20 "$runtime/jeu.log" | sed 's/^/game: /' >&2
    exit 1
}

# A runtime folder of its own, as a session would have (mode 0700).
runtime=$(mktemp -d)
chmod 700 "$runtime"
journal_weston=$runtime/weston.log
trap 'kill $(jobs -p) 2>/dev/null || true; wait || true; rm -rf "$runtime"' EXIT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# What a Wayland session's login sets; Qt reads it to prefer its Wayland plugin.
export XDG_SESSION_TYPE=wayland
socket=brivane-test
# The "proto" scope makes weston log every request it receives, in its own words
# ("rq xdg_toplevel@16.set_title(...)"): what the compositor got, whichever libwayland the game
# links (whose own WAYLAND_DEBUG spelling changed in 1.23).
weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
    --width=1024 --height=768 --logger-scopes=log,proto >"$journal_weston" 2>&1 &

# The requests on xdg_toplevel objects that weston received after line $1 of its log, as
# "request(arguments)", oldest first.
recu_depuis() {
    tail -n "+$(($1 + 1))" "$journal_weston" |
        sed -n 's/.* rq xdg_toplevel[^.]*\.\([a-z_]*(.*)\)$/\1/p'
}
# The arguments of the last such request named $2, after line $1.
dernier() { recu_depuis "$1" | sed -n "s/^$2(\(.*\))\$/\1/p" | tail -n 1; }
# Succeeds once, after line $1, the game's toplevel has its title and a fixed size (its last
# minimum and maximum sizes equal); sets largeur and hauteur to it.
toplevel_fixe() {
    local min max
    # grep reads it all: with -q, sed could die of SIGPIPE, which pipefail takes for no title.
    recu_depuis "$1" | grep -xF "set_title(\"$titre\")" >/dev/null || return 1
    min=$(dernier "$1" set_min_size)
    max=$(dernier "$1" set_max_size)
    if [ -z "$min" ] || [ "$min" != "$max" ]; then return 1; fi
    largeur=${min%%,*}
    hauteur=${min##* }
}

# weston prints the X display its XWayland listens on.
attendre "weston did not start XWayland" grep -q 'xserver listening on display' "$journal_weston"
affichage=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$journal_weston")
[ -S "$runtime/$socket" ] || echouer "no Wayland socket $socket"
echo "weston: Wayland socket $socket, XWayland on $affichage"

# 1. A Wayland session that offers XWayland.
WAYLAND_DISPLAY=$socket DISPLAY=$affichage "$jeu" 2>"$runtime/jeu.log" &
pid=$!
fenetre=$(DISPLAY=$affichage timeout "$attente" xdotool search --sync --name "^$titre_motif\$" |
    head -n 1) || true
[ -n "$fenetre" ] || echouer "no X11 window on $affichage"
# What the window must hold: what x11.py reads (a command, and a field of it), then its value.
while IFS='|' read -r lecture champ attendu; do
    lu=$(DISPLAY=$affichage x11 "$lecture" "$fenetre" ${champ:+"$champ"}) || true
    echo "$lecture${champ:+ $champ}: $lu"
    [ "$lu" = "$attendu" ] || echouer "the X11 window's $lecture${champ:+ $champ} is ${lu:-unset}, not $attendu"
done <<LECTURES
nom||$titre
indications|minimum|${taille[*]}
indications|maximum|${taille[*]}
indications|position|${centre[*]}
motif||$motif
LECTURES
kill "$pid"
echo "XWayland: the game's window is an X11 window with the close box alone, fixed and placed"

# 2. The player's choice is kept, and 3. with no XWayland the game starts on Wayland rather than
# failing: each time a Wayland client, and no X11 window. A fixed size on Wayland is a minimum
# and a maximum of the same size: the window's client area, and with Qt 6.8 the title bar and
# borders that Qt draws around it.
for cas in "QT_QPA_PLATFORM=wayland|DISPLAY=$affichage QT_QPA_PLATFORM=wayland" \
    "without XWayland|-u DISPLAY"; do
    read -r -a environnement <<<"${cas#*|}"
    debut=$(wc -l <"$journal_weston")
    env "${environnement[@]}" WAYLAND_DISPLAY=$socket "$jeu" 2>"$runtime/jeu.log" &
    pid=$!
    attendre "no Wayland toplevel of fixed size" toplevel_fixe "$debut"
    if DISPLAY=$affichage xdotool search --name "^$titre_motif\$" >/dev/null 2>&1; then
        echouer "${cas%%|*}: the game still made an X11 window"
    fi
    ((largeur >= taille[0] && hauteur >= taille[1])) ||
        echouer "${cas%%|*}: fixed at $largeur x $hauteur, smaller than ${taille[0]} x ${taille[1]}"
    kill "$pid"
    echo "${cas%%|*}: the game is a Wayland client, fixed at $largeur x $hauteur"
done
echo "Wayland runs passed"
