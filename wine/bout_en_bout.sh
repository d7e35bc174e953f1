#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real brivane.exe under Wine, as a Windows player would, and checks it with the
# probe through the Win32 API: title, frame, size, centring, a draw, the system's verdict box
# and the count after it. The probe then closes the window, which must end the program.
# Run under xvfb-run with a 1024x768 screen. Usage: bout_en_bout.sh WINE GAME.exe PROBE.exe
set -euo pipefail

wine=$1
jeu=$2
sonde=$3
# shellcheck source-path=SCRIPTDIR source=prefixe.sh
source "$(dirname "$0")/prefixe.sh"

unset QT_QPA_PLATFORM # the game's own choice, as a player's environment has none
preparer_le_prefixe # set up if need be, with no wineserver of an earlier program left
"$wine" "$jeu" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true' EXIT

"$wine" "$sonde" fenetre

# The probe closed the window: the program must end by itself within 10 s, and end well.
timeout 10 tail --pid="$pid" -f /dev/null ||
    { echo "FAILED: closing the window did not end the program" >&2; exit 1; }
wait "$pid" || { echo "FAILED: the program ended with status $?" >&2; exit 1; }
echo "end-to-end run under Wine passed"
