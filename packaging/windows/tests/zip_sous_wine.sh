#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The portable zip: unpacked into any folder (a name with spaces), its game plays end to end
# under Wine, in a prefix of its own. Run under xvfb-run.
# Usage: zip_sous_wine.sh WINE PROBE.exe ZIP PREFIX
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
wine=$1
sonde=$2
zip_=$3
export WINEPREFIX=$4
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
bash "$ici/../../../window/tests/windows/bout_en_bout_wine.sh" "$wine" \
    "$ailleurs/un dossier quelconque/Brivane/brivane.exe" "$sonde"
