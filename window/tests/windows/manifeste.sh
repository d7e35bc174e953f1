#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the application manifest back out of the linked brivane.exe and checks each entry that
# Windows acts on. Usage: manifeste.sh WRESTOOL GAME.exe
set -euo pipefail
wrestool=$1
jeu=$2

# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"

liste=$("$wrestool" --list --type=24 "$jeu")
if [ -z "$liste" ] || [ "$(wc -l <<<"$liste")" != 1 ]; then
    echouer "not one manifest resource: $liste"
fi
grep -q -- '--name=1 ' <<<"$liste" || echouer "the manifest is not resource 1, the one a program's start reads"
grep -q -- '--language=1036' <<<"$liste" || echouer "the manifest is not tagged French (1036)"

# One line per element, blanks run together, for the checks below.
manifeste=$("$wrestool" --extract --raw --type=24 --name=1 "$jeu" | tr -s ' \t\r\n' ' ' | sed 's/>/>\n/g')
attendus=(
    'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
    'publicKeyToken="6595b64144ccf1df"'
    '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'
    'PerMonitorV2</dpiAwareness>'
    '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>'
)
for attendu in "${attendus[@]}"; do
    grep -qF -- "$attendu" <<<"$manifeste" || echouer "the manifest lacks: $attendu"
done
# None of these is wanted: see docs/windows.md (dpiAware: only Windows older than
# the game's floor reads it).
for absent in activeCodePage longPathAware '<dpiAware '; do
    ! grep -q "$absent" <<<"$manifeste" || echouer "the manifest sets $absent"
done
echo "manifest: Common Controls 6, Windows 10/11, PerMonitorV2, asInvoker"
