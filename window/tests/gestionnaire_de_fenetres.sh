#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game under a real X11 window manager, in an X server that xvfb-run started:
# - the window is mapped once, where it asked to be before mapping;
# - its frame stands within 2 px of the middle of the screen's work area (_NET_WORKAREA, which
#   fvwm's own bands take from; the screen where there is none), or, on a screen too small for
#   it, with its title bar at the top edge and its close box at the right edge;
# - its Motif hints offer moving and closing only, and the window manager allows neither
#   resizing nor maximizing;
# - once the game has been moved, the verdict box's frame stands over the middle of the game's
#   frame within 2 px.
# Usage: gestionnaire_de_fenetres.sh ATTENTES.sh GAME PROBE WINDOW-MANAGER [ITS ARGUMENTS...]
# PROBE is the tests' X probe (brivane_sonde_x11). With SANS_EWMH=1, for a window manager that
# sets no EWMH property (twm), the frame is read from the X tree through it, and the game is
# moved as a client moves its window, by a configure request.
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=attentes.sh.in
source "$1"
jeu=$2
lecteur=$3
shift 3
sonde=
if [ "${SANS_EWMH:-}" = 1 ]; then
    sonde=$lecteur
fi
attente=30 # seconds at most a step: on a busy 2-core machine metacity once took 10 to start

# shellcheck source-path=SCRIPTDIR source=outils_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/outils_x11.sh"

lancer_le_gestionnaire "$@"
lancer_le_jeu "$jeu"
encadree "$fenetre" window
if [ -n "$sonde" ]; then
    read -r _ haut_exterieur _ _ _ haut_du_client < <("$sonde" cadre "$fenetre")
    haut_du_cadre=$((haut_du_client - haut_exterieur))
else
    read -r _ _ haut_du_cadre _ < <(x11 bords "$fenetre")
fi
((haut_du_cadre > 0)) || echouer "$nom drew no title bar (for KWin: kwin-style-breeze)"

read -r largeur_ecran hauteur_ecran < <(x11 racine)
read -r gauche haut largeur hauteur < <(cadre "$fenetre")
echo "$nom: frame $largeur x $hauteur at $gauche,$haut on a $largeur_ecran x $hauteur_ecran screen"

# Mapped once: where the window manager put it is where it asked to be before mapping, the
# client's corner with static gravity, the frame's with north-west gravity, the frame's middle
# on the client's asked-for middle with centre gravity (within half a pixel, which it rounds).
read -r cx cy lc hc < <(client "$fenetre")
client="$cx $cy"
demande=$(x11 indications "$fenetre" position) || echouer "the window asked for no place"
gravite=$(x11 indications "$fenetre" gravite) || gravite=
if [ "$gravite" = NorthWest ]; then
    client="$gauche $haut"
elif [ "$gravite" = Center ]; then
    read -r dx dy <<<"$demande"
    ecart_x=$((2 * gauche + largeur - 2 * dx - lc))
    ecart_y=$((2 * haut + hauteur - 2 * dy - hc))
    if ((ecart_x * ecart_x <= 1 && ecart_y * ecart_y <= 1)); then
        client=$demande
    fi
fi
[ "$client" = "$demande" ] || echouer "the window asked for $demande and stands at $client"

if ((largeur <= largeur_ecran && hauteur <= hauteur_ecran)); then
    zone=(0 0 "$largeur_ecran" "$hauteur_ecran")
    if read -r -a bureau < <("$lecteur" bureau); then
        zone=("${bureau[@]}")
    fi
    echo "$nom: work area ${zone[2]} x ${zone[3]} at ${zone[0]},${zone[1]}"
    a_deux_pixels $((2 * gauche + largeur)) $((2 * zone[0] + zone[2])) ||
        echouer "frame not centred across: $gauche, width $largeur"
    a_deux_pixels $((2 * haut + hauteur)) $((2 * zone[1] + zone[3])) ||
        echouer "frame not centred down: $haut, height $hauteur"
    echo "$nom: the frame is centred"
else
    ((haut == 0)) || echouer "on a small screen the title bar is at $haut, not at the top edge"
    droite=$((gauche + largeur))
    ((droite <= largeur_ecran && droite >= largeur_ecran - 2)) ||
        echouer "on a small screen the frame ends at $droite, not at the right edge"
    echo "$nom: the title bar and the close box are on the small screen"
    exit 0
fi

indications_motif=$(x11 motif "$fenetre") || true
[ "$indications_motif" = "$motif" ] ||
    echouer "Motif hints ${indications_motif:-none}, not moving and closing only ($motif)"
actions=$(x11 actions "$fenetre" 2>/dev/null) || true
echo "$nom: allowed actions: ${actions//$'\n'/ }"
ailleurs() { [ "$(cadre "$1" | cut -d ' ' -f 1,2)" != "$2" ]; } # window $1 not at "$2"
if grep -qx '_NET_WM_ACTION_RESIZE' <<<"$actions"; then
    echouer "the window manager allows resizing a window of fixed size"
elif grep -qE '^_NET_WM_ACTION_MAXIMIZE_(HORZ|VERT)$' <<<"$actions"; then
    # fvwm's default configuration reads no Motif hints and offers to maximize every window: a
    # window of fixed size keeps its size there, and goes to the work area's corner.
    wmctrl -i -r "$fenetre" -b add,maximized_vert,maximized_horz
    attendre "the window manager offers to maximize, and did nothing" ailleurs "$fenetre" "$gauche $haut"
    attendre "the window manager kept moving the game" immobile "$fenetre"
    read -r _ _ lc hc < <(client "$fenetre")
    [ "$lc $hc" = "${taille[*]}" ] ||
        echouer "maximized, the client area is $lc x $hc, not ${taille[0]} x ${taille[1]}"
    echo "$nom: maximized, the window keeps its size"
    wmctrl -i -r "$fenetre" -b remove,maximized_vert,maximized_horz
fi

# The player moves the game: the box must follow it, not the place it first had.
if [ -n "$sonde" ]; then
    xdotool windowmove "$fenetre" 100 100
else
    wmctrl -i -r "$fenetre" -e 0,100,100,-1,-1
fi
attendre "the game did not move" ailleurs "$fenetre" "$gauche $haut"
attendre "the window manager kept moving the game" immobile "$fenetre"
read -r gauche haut largeur hauteur < <(cadre "$fenetre")
echo "$nom: moved, frame $largeur x $hauteur at $gauche,$haut"

repondre_sans_rien
# The window manager keeps the box over the game, and with it, as the box names the game.
pour=$(x11 transitoire "$boite") || true
if [ -z "$pour" ] || ((pour != fenetre)); then
    echouer "the box is transient for ${pour:-no window}, not for the game ($fenetre)"
fi
encadree "$boite" box
read -r bgauche bhaut blargeur bhauteur < <(cadre "$boite")
echo "$nom: box frame $blargeur x $bhauteur at $bgauche,$bhaut"
a_deux_pixels $((2 * bgauche + blargeur)) $((2 * gauche + largeur)) ||
    echouer "box not centred across the game"
a_deux_pixels $((2 * bhaut + bhauteur)) $((2 * haut + hauteur)) ||
    echouer "box not centred down the game"
echo "$nom: the box is centred over the game"
