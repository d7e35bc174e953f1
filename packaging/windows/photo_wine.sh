#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes docs/brivane-windows.png: the Windows build of the game under Wine, in Wine's virtual
# desktop, which draws Windows frames, after a click on « addition ».
# Usage: photo_wine.sh GAME.exe (under xvfb-run, with ImageMagick's import).
set -euo pipefail
jeu=$1
racine=$(cd "$(dirname "$0")/../.." && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

"$wine" explorer /desktop=Brivane,640x400 "$jeu" &
# Inside Wine's desktop the game's window is no X window of its own: wait for the desktop,
# then click where the centred window has « addition » (client 76,68; frame 3 px, title 22 px).
bureau=
for _ in $(seq 600); do
    bureau=$(xdotool search --name '^Brivane - Wine desktop$' 2>/dev/null | head -n 1) &&
        [ -n "$bureau" ] && break
    sleep 0.1
done
[ -n "$bureau" ] || { echo "FAILED: Wine's desktop did not appear" >&2; exit 1; }
sleep 8 # the first start also sets up the Wine prefix
xdotool mousemove --window "$bureau" $(((640 - 347) / 2 + 3 + 76)) $(((400 - 255) / 2 + 22 + 68)) click 1
sleep 2.5
import -window "$bureau" "$racine/docs/brivane-windows.png"
echo "docs/brivane-windows.png"
