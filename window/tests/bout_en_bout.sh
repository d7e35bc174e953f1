#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real game in a real X server: the window opens with its title and size, and a click
# on "addition" then on "valider" with an empty answer brings
# up the "Perdu" box, Enter dismisses it, and the game is still running at the end. Run under
# xvfb-run with a 1024x768 screen; every wait is bounded.
# Usage: bout_en_bout.sh ATTENTES.sh GAME [ITS ARGUMENTS...], the game possibly behind a tool
# such as valgrind.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=attentes.sh.in
source "$1"
shift
attente=${ATTENTE:-10} # seconds, for each step
# shellcheck source-path=SCRIPTDIR source=outils_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/outils_x11.sh"

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
lancer_le_jeu "$@"

read -r gauche haut largeur hauteur < <(client "$fenetre")
[ "$largeur $hauteur" = "${taille[*]}" ] ||
    echouer "client area is $largeur x $hauteur, not ${taille[0]} x ${taille[1]}"
# No window manager runs here, so the window stands exactly where the program put it.
[ "$gauche $haut" = "${centre[*]}" ] ||
    echouer "window at $gauche,$haut, not centred at ${centre[0]},${centre[1]}"
echo "window $fenetre: $largeur x $hauteur at $gauche,$haut"

repondre_sans_rien
echo "message box $boite: Perdu"

xdotool windowfocus --sync "$boite" key Return
attendre "Enter did not dismiss the message box" sans_fenetre_nommee 'Perdu'
echo "message box dismissed"

# Closing the window is tested headless; without a window manager there is no close box here.
# Ended by the signal, not before: a game that ended on its own (or a tool that stopped it, as
# valgrind does at a memory error) fails.
kill "$pid" 2>/dev/null || true
statut=0
wait "$pid" || statut=$?
((statut == 128 + 15)) || echouer "the game ended by itself, with status $statut"
echo "end-to-end run passed"
