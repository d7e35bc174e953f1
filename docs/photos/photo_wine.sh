#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes docs/brivane-windows.png: the Windows build of the game under Wine, in Wine's virtual
# desktop, which draws Windows frames, after a click on « addition ». Inside that desktop the
# game's window is no X window of its own, so each step waits on the desktop's picture: until
# the window is drawn and still, then until the click has changed it and it is still again.
# Usage: photo_wine.sh WINE ATTENTES.sh GAME.exe OUT.png (under xvfb-run; ImageMagick's import
# and compare; ATTENTES.sh, window/tests/attentes.sh in the build, says where « addition » is).
set -euo pipefail
wine=$1
# shellcheck source-path=SCRIPTDIR source=../../window/tests/attentes.sh.in
source "$2"
jeu=$3
sortie=$4
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
WINEPREFIX=$(mktemp -d)
images=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$images"' EXIT

# shellcheck source-path=SCRIPTDIR source=../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/echouer.sh"

"$wine" explorer /desktop=Brivane,640x400 "$jeu" &
bureau=$(timeout 60 xdotool search --sync --name '^Brivane - Wine desktop$' | head -n 1) || true
[ -n "$bureau" ] || echouer "Wine's desktop did not appear"

photo() { import -window "$bureau" "$images/$1.png"; }
pareilles() { [ "$(compare -metric AE "$images/$1.png" "$images/$2.png" null: 2>&1)" = 0 ]; }
couleurs() { identify -format '%k' "$images/$1.png"; }
# Waits until the desktop's picture differs from picture $1 (none: from a bare desktop, of a
# colour or two) and then stays the same over half a second; it is then picture $2.
attendre_une_image_stable() {
    local avant=$1 apres=$2
    for _ in $(seq 1200); do # the first start also sets up the Wine prefix
        photo "$apres"
        if [ -n "$avant" ]; then
            pareilles "$avant" "$apres" || break
        elif [ "$(couleurs "$apres")" -gt 8 ]; then
            break
        fi
        sleep 0.1
    done
    for _ in $(seq 100); do
        sleep 0.5
        photo suivante
        pareilles "$apres" suivante && return 0
        mv "$images/suivante.png" "$images/$apres.png"
    done
    echouer "the desktop's picture never settled"
}

attendre_une_image_stable "" fenetre
# The centred window's client area: frame 3 px, title 22 px.
xdotool mousemove --window "$bureau" $(((640 - 347) / 2 + 3 + clic_addition[0])) \
    $(((400 - 255) / 2 + 22 + clic_addition[1])) click 1
attendre_une_image_stable fenetre exercice
cp "$images/exercice.png" "$sortie"
echo "$sortie"
