#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game reads none of the files that Qt would look for in a folder that any user of the
# machine may create: logging rules that turn on all of Qt's debug output, and a qt.conf that
# points Qt's data at more of them, planted where a Qt with a fixed prefix looks (that prefix,
# the folder of Qt for Windows, taken on the game's drive, C:\root\.cache\… for a build as
# root) and in C:\ProgramData\QtProject, which every user may write. The zip's game is played
# end to end from C: (the probe closes it), once with the rules given in its environment, where
# Qt's debug output must show (else this test could not see it), then with the files planted,
# where none may. Run under xvfb-run.
# Usage: fichiers_plantes_sous_wine.sh WINE-TOOLS WINE PROBE.exe ZIP PREFIX QT
set -euo pipefail
outils=$1
wine=$2
sonde=$3
zip_=$4
export WINEPREFIX=$5
qt=$6
export WINEDEBUG=-all
# shellcheck source-path=SCRIPTDIR source=../../../wine/prefixe.sh
source "$outils/prefixe.sh"

# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"

rm -rf "$WINEPREFIX"
preparer_le_prefixe
c=$WINEPREFIX/drive_c
[ -d "$c/ProgramData" ] || echouer "the Wine prefix has no C:\\ProgramData"
unzip -q "$zip_" -d "$c/Jeux"
journaux=$(mktemp -d)
trap 'rm -rf "$journaux"; "$wineserver" -k 2>/dev/null || true' EXIT

# Wine hands the game WINEQT_X as QT_X (wine/sous_x11.sh): Qt's messages go to stderr rather
# than to the debugger's channel, each with its type first.
unset QT_QPA_PLATFORM QT_LOGGING_RULES QT_LOGGING_CONF
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_MESSAGE_PATTERN='%{type} %{category}: %{message}'

# Plays once from C:\Jeux\Brivane, its stderr into $1.
jouer() {
    (cd "$c/Jeux/Brivane" && exec "$wine" brivane.exe 2>"$1") &
    local pid=$!
    "$wine" "$sonde" fenetre >/dev/null || { kill "$pid" 2>/dev/null; echouer "the probe failed"; }
    timeout 20 tail --pid="$pid" -f /dev/null || echouer "closing the window did not end the game"
    wait "$pid" || echouer "the game ended with status $?"
}
debogage() { grep -c '^debug ' "$1" || true; }

regles='[Rules]
*.debug=true
'
WINEQT_LOGGING_RULES='*.debug=true' jouer "$journaux/temoin"
n=$(debogage "$journaux/temoin")
[ "$n" -gt 0 ] || echouer "no debug output even with QT_LOGGING_RULES: this check would see none"
echo "with the rules in its environment: $n lines of Qt's debug output"

# Where a Qt whose prefix is $qt would look, on drive C:, and C:\ProgramData.
prefixe=$c$qt
mkdir -p "$prefixe/bin" "$c/ProgramData/QtProject" "$c/plante"
printf '%s' "$regles" >"$prefixe/qtlogging.ini"
printf '%s' "$regles" >"$c/ProgramData/QtProject/qtlogging.ini"
printf '%s' "$regles" >"$c/plante/qtlogging.ini"
for conf in "$prefixe/qt.conf" "$prefixe/bin/qt.conf" "$prefixe/qt6.conf"; do
    printf '[Paths]\nPrefix=C:/plante\nData=C:/plante\n' >"$conf"
done
jouer "$journaux/plantes"
n=$(debogage "$journaux/plantes")
if [ "$n" -gt 0 ]; then
    grep -m5 '^debug ' "$journaux/plantes" >&2
    echouer "the game read rules planted in C:$qt or C:\\ProgramData ($n lines of debug output)"
fi
echo "with files planted in C:$qt and C:\\ProgramData\\QtProject: no debug output"
