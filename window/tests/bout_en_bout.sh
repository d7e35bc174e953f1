#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real game in a real X server: the window opens with its title and size, a click on
# the middle of the screen, a click on "addition" then on "valider" with an empty answer brings
# up the "Perdu" box, and Enter dismisses it. Run under xvfb-run with a 1024x768 screen; every
# wait is bounded. Usage: bout_en_bout.sh ATTENTES.sh GAME [ITS ARGUMENTS...]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=attentes.sh.in
source "$1"
shift
# The game's command, possibly behind a tool such as valgrind.
jeu=("$@")
attente=${ATTENTE:-10} # seconds, for each step

echouer() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits for a visible window whose whole name is $1 and prints its id.
attendre_fenetre() {
    timeout "$attente" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Waits until no visible window is named $1.
attendre_disparition() {
    local fin=$((SECONDS + attente))
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$fin" ] || return 1
        sleep 0.1
    done
}

cliquer() { # window, x, y in pixels within it
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

QT_QPA_PLATFORM=xcb "${jeu[@]}" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fenetre=$(attendre_fenetre "$titre_motif") ||
    echouer "the window did not appear"
[ -n "$fenetre" ] || echouer "the window did not appear"

geometrie=$(xwininfo -id "$fenetre")
largeur=$(awk '/Width:/ {print $2}' <<<"$geometrie")
hauteur=$(awk '/Height:/ {print $2}' <<<"$geometrie")
[ "$largeur x $hauteur" = "341 x 230" ] || echouer "client area is $largeur x $hauteur, not 341 x 230"
gauche=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$geometrie")
haut=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$geometrie")
# No window manager runs here, so the window stands exactly where the program put it.
[ "$gauche,$haut" = "341,269" ] || echouer "window at $gauche,$haut, not centred at 341,269"
echo "window $fenetre: $largeur x $hauteur at $gauche,$haut"

cliquer "$fenetre" "${clic_addition[@]}"
cliquer "$fenetre" "${clic_valider[@]}"

boite=$(attendre_fenetre 'Perdu') || echouer "no \"Perdu\" message box"
[ -n "$boite" ] || echouer "no \"Perdu\" message box"
echo "message box $boite: Perdu"

xdotool windowfocus --sync "$boite" key Return
attendre_disparition 'Perdu' || echouer "Enter did not dismiss the message box"
echo "message box dismissed"

# Closing the window is tested headless; without a window manager there is no close box here.
kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
echo "end-to-end run passed"
