#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2027 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads brivane.exe under Wine as a Windows screen reader meets it: the UI Automation client
# (lecteur_uia.cpp) presses « addition », then reads the window and every element below it,
# which must be the expected list (lecture_uia_attendue.txt) exactly. Needs Wine 9 or later:
# Wine 8 has no UI Automation client (CUIAutomation). Run under xvfb-run, in a Wine prefix
# made for the run. Usage: lecture_uia.sh ATTENTES.sh WINE GAME.exe READER.exe EXPECTED
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=../attentes.sh.in
source "$1" # the window's title
wine=$2
jeu=$3
lecteur=$4
attendue=$5
# shellcheck source-path=SCRIPTDIR source=../../../wine/prefixe.sh
source "$(dirname "$0")/../../../wine/prefixe.sh"

travail=$(mktemp -d)
export WINEPREFIX=$travail/prefixe WINEDEBUG=${WINEDEBUG:--all}
unset QT_QPA_PLATFORM # the game's own choice, as a player's environment has none
preparer_le_prefixe
"$wine" "$jeu" >"$travail/jeu.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; "$wineserver" -k 2>/dev/null || true; rm -rf "$travail"' EXIT

if ! "$wine" "$lecteur" "$titre" addition >"$travail/lu"; then
    echo "read through UI Automation before the failure:"
    cat "$travail/lu"
    echo "FAILED: the UI Automation client could not read the window" >&2
    exit 1
fi

# The drawn numbers as NOMBRE, then both lists in one order.
sed -E 's/^50020\t[0-9]+$/50020\tNOMBRE/' "$travail/lu" | LC_ALL=C sort >"$travail/lu.trie"
grep -v '^#' "$attendue" | awk -v titre="$titre" -F '\t' -v OFS='\t' '$2 == "TITRE" { $2 = titre } 1' |
    LC_ALL=C sort >"$travail/attendue.triee"
echo "read through UI Automation:"
cat "$travail/lu"
if ! diff -u --label expected --label read "$travail/attendue.triee" "$travail/lu.trie"; then
    echo "FAILED: what UI Automation reads of the window is not the expected list (above)" >&2
    exit 1
fi
echo "UI Automation reads the window's controls by their names: passed"
