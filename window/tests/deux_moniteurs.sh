#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game under a real X11 window manager, on two monitors of one X server that xvfb-run
# started with -noreset: the primary one, 1024 x 768, on the right of one of 800 x 600. Two
# panels keep bands of the primary monitor, 60 px along its right edge and 30 px along its
# bottom. The game's frame must stand within 2 px of the middle of what they leave of it, and
# of what the window manager's _NET_WORKAREA leaves of that, where it keeps bands of its own
# that no window's struts show (fvwm).
# Usage: deux_moniteurs.sh ATTENTES.sh GAME PANEL PROBE WINDOW-MANAGER [ITS ARGUMENTS...]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=attentes.sh.in
source "$1"
jeu=$2
panneau=$3
lecteur=$4 # the tests' X probe, which reads _NET_WORKAREA
shift 4
attente=30 # seconds at most a step: on a busy 2-core machine metacity once took 10 to start

# shellcheck source-path=SCRIPTDIR source=outils_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/outils_x11.sh"

# The output's own monitor becomes the primary one, on the right; the other has no output.
xrandr --setmonitor '*principal' 1024/271x768/203+800+0 screen
xrandr --setmonitor gauche 800/211x600/158+0+0 none
moniteurs=$(x11 moniteurs)
[ "$moniteurs" = 2 ] || echouer "$moniteurs monitors, not 2: start the X server with -noreset"

lancer_le_gestionnaire "$@"

# X Y W H, then left, right, top, bottom and where each starts and ends (_NET_WM_STRUT_PARTIAL).
"$panneau" 1764 0 60 768 0 60 0 0 0 0 0 767 0 0 0 0 &
"$panneau" 800 738 964 30 0 0 0 30 0 0 0 0 0 0 800 1763 &
panneaux_geres() { (($(x11 clients) >= 2)); }
attendre "the panels are not managed" panneaux_geres

lancer_le_jeu "$jeu"
encadree "$fenetre" window
read -r gauche haut largeur hauteur < <(cadre "$fenetre")

# The panels leave 800 to 1763 across, 0 to 737 down; the work area, if any, may take more.
libre=(800 0 1764 738) # left, top, right, bottom (excluded)
if read -r bx by bl bh < <("$lecteur" bureau); then
    ((bx <= libre[0])) || libre[0]=$bx
    ((by <= libre[1])) || libre[1]=$by
    ((bx + bl >= libre[2])) || libre[2]=$((bx + bl))
    ((by + bh >= libre[3])) || libre[3]=$((by + bh))
fi
echo "$nom: frame $largeur x $hauteur at $gauche,$haut; the free part of the primary monitor is" \
    "$((libre[2] - libre[0])) x $((libre[3] - libre[1])) at ${libre[0]},${libre[1]}"

# Twice the middles.
ecart_x=$((2 * gauche + largeur - libre[0] - libre[2]))
ecart_y=$((2 * haut + hauteur - libre[1] - libre[3]))
awk -v x="$ecart_x" -v y="$ecart_y" -v nom="$nom" \
    'BEGIN { printf "%s: the frame'"'"'s middle is off by %+.1f px across, %+.1f px down\n", nom, x / 2, y / 2 }'
((ecart_x * ecart_x <= 16 && ecart_y * ecart_y <= 16)) ||
    echouer "the frame is not in the middle of the primary monitor's free part"
echo "$nom: the frame is in the middle of the primary monitor's free part"
