#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The portable zip: unpacked into any folder (a name with spaces), its game plays end to end
# under Wine, in a prefix of its own. Run under xvfb-run.
# Usage: zip_sous_wine.sh WINE-TOOLS WINE PROBE.exe ZIP PREFIX (WINE-TOOLS: the folder wine/ of
# the sources).
set -euo pipefail
outils=$1
wine=$2
sonde=$3
zip_=$4
export WINEPREFIX=$5
export WINEDEBUG=-all

ailleurs=$(mktemp -d)
trap 'rm -rf "$ailleurs"' EXIT
unzip -q "$zip_" -d "$ailleurs/un dossier quelconque"
for fichier in brivane.exe LICENCE.txt LGPL-3.0-Qt.txt LICENCES-TIERCES.txt LISEZMOI.txt; do
    [ -f "$ailleurs/un dossier quelconque/Brivane/$fichier" ] || {
        echo "FAILED: the zip has no Brivane/$fichier" >&2
        exit 1
    }
done
rm -rf "$WINEPREFIX"
bash "$outils/bout_en_bout.sh" "$wine" \
    "$ailleurs/un dossier quelconque/Brivane/brivane.exe" "$sonde"
