#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game started without DBUS_SESSION_BUS_ADDRESS, in an X server that xvfb-run started:
# - with no session bus, it starts none: it runs no dbus-launch (libdbus's autolaunch, which
#   would leave a dbus-daemon behind) and writes no ~/.dbus;
# - with a bus at $XDG_RUNTIME_DIR/bus, as a desktop session has, it connects to that bus.
# Usage: bus_de_session.sh ATTENTES.sh GAME
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=attentes.sh.in
source "$1"
jeu=$2
attente=30 # seconds at most for each step, on a busy machine too

# shellcheck source-path=SCRIPTDIR source=outils_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/outils_x11.sh"

dossier=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$dossier"' EXIT
maison=$dossier/maison
runtime=$dossier/runtime
mkdir -m 700 "$maison" "$runtime"
sans_bus=(env -u DBUS_SESSION_BUS_ADDRESS HOME="$maison" XDG_RUNTIME_DIR="$runtime")

# No bus: every program that the game or its children run, as strace sees them.
lancer_le_jeu "${sans_bus[@]}" strace -f -qq -e trace=execve -o "$dossier/programmes" "$jeu"
kill "$(xdotool getwindowpid "$fenetre")"
wait
if grep -q 'dbus-launch' "$dossier/programmes"; then
    echouer "the game autolaunched a session bus: $(grep -m 1 dbus-launch "$dossier/programmes")"
fi
[ ! -e "$maison/.dbus" ] || echouer "the game wrote $maison/.dbus"
echo "no session bus: the game started none"

# A bus where a desktop session has it.
dbus-daemon --session --nofork --address="unix:path=$runtime/bus" &
attendre "the session bus did not start" test -S "$runtime/bus"
connecte() { "$(dirname "${BASH_SOURCE[0]}")/bus.py" "unix:path=$runtime/bus" "$1"; } # process $1
lancer_le_jeu "${sans_bus[@]}" "$jeu"
attendre "the game did not connect to the session bus at \$XDG_RUNTIME_DIR/bus" connecte "$pid"
kill "$pid"
echo "a session bus at \$XDG_RUNTIME_DIR/bus: the game uses it"
