#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The zip's texts as Notepad opens them: Windows line ends; LISEZMOI.txt, which has accents,
# in UTF-8 with a byte-order mark (without one, an older Notepad reads it as Windows-1252), and
# naming the oldest Windows the game runs on. Usage: textes_zip.sh ZIP WINDOWS (e.g. 1809)
set -euo pipefail
zip_=$1
version_windows=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
unzip -q "$zip_" -d "$travail"
echecs=0
echouer() {
    echo "FAILED: $*" >&2
    echecs=$((echecs + 1))
}
for fichier in "$travail"/Brivane/*.txt; do
    nom=$(basename "$fichier")
    if grep -q $'[^\r]$' "$fichier" || grep -q $'^$' "$fichier"; then
        echouer "$nom has a line that does not end in CR LF"
    fi
done
lisezmoi=$travail/Brivane/LISEZMOI.txt
[ "$(head -c 3 "$lisezmoi" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    echouer "LISEZMOI.txt does not begin with UTF-8's byte-order mark"
iconv -f UTF-8 -t UTF-16 "$lisezmoi" >/dev/null 2>&1 || echouer "LISEZMOI.txt is not UTF-8"
grep -q "Windows 10, version $version_windows ou ultérieure" "$lisezmoi" ||
    echouer "LISEZMOI.txt does not name Windows 10 $version_windows as the oldest Windows"
[ "$echecs" -eq 0 ] || exit 1
echo "the zip's texts: CR LF, LISEZMOI.txt in UTF-8 with its mark, naming Windows 10 $version_windows"
