#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds what a Windows player downloads: an MSI and a portable zip of the game, both into OUT,
# and beside them the source download (source_windows.sh).
# The tests labelled msi and zip check them (ctest -L msi). Run by the build's target
# brivane_paquets_windows. Usage: paquets_windows.sh VERSION GAME.exe QT OUT
# (QT: the folder of the Qt for Windows that the game was linked against).
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd)
version=$1
jeu=$2
qt=$3
sortie=$4
rm -rf "$sortie"
mkdir -p "$sortie/Brivane"

dire() { printf 'brivane: %s\n' "$*" >&2; }
crlf() { sed 's/$/\r/' "$@"; } # Windows line ends

# Authenticode signing, when a certificate is given: BRIVANE_SIGNATURE_PKCS12 names a PKCS#12
# file (certificate and key), BRIVANE_SIGNATURE_MOT_DE_PASSE a file holding its password, and
# BRIVANE_SIGNATURE_HORODATAGE, if set, a timestamp server (RFC 3161). Without a certificate the
# packages are built unsigned, and the build says so.
signer() {
    local fichier=$1
    if [ -z "${BRIVANE_SIGNATURE_PKCS12:-}" ]; then
        dire "not signed (BRIVANE_SIGNATURE_PKCS12 is not set): $(basename "$fichier")"
        return
    fi
    local horodatage=()
    if [ -n "${BRIVANE_SIGNATURE_HORODATAGE:-}" ]; then
        horodatage=(-ts "$BRIVANE_SIGNATURE_HORODATAGE")
    fi
    osslsigncode sign -pkcs12 "$BRIVANE_SIGNATURE_PKCS12" \
        -readpass "${BRIVANE_SIGNATURE_MOT_DE_PASSE:?BRIVANE_SIGNATURE_MOT_DE_PASSE is not set}" \
        -h sha256 -n "Brivane" -i "https://example.org/brivane" "${horodatage[@]}" \
        -in "$fichier" -out "$fichier.signe" >/dev/null
    mv "$fichier.signe" "$fichier"
    dire "signed: $(basename "$fichier")"
}

# What both packages carry: the game, Brivane's licence, Qt's, and a note on how it was made.
contenu=$sortie/Brivane
x86_64-w64-mingw32-strip -o "$contenu/brivane.exe" "$jeu"
signer "$contenu/brivane.exe" # before it goes into either package
crlf "$racine/LICENSE" >"$contenu/LICENCE.txt"
crlf "$qt/LGPL-3.0-only.txt" >"$contenu/LGPL-3.0-Qt.txt"
# The notices of the third-party code that Qt brings into the exe, from Qt's attribution files.
"$ici/notices_qt.sh" "$jeu" "$qt" "$sortie/notices.txt"
crlf "$sortie/notices.txt" >"$contenu/LICENCES-TIERCES.txt"
rm "$sortie/notices.txt"
{
    cat <<TEXTE
Brivane $version, jeu de calcul mental

Lancez brivane.exe. Choisissez une opération, tapez votre réponse et cliquez sur
« valider » : le jeu vous dit si elle est juste et combien de secondes il vous a fallu.

Brivane est un logiciel libre, sous la licence publique générale GNU, version 3 ou toute
version ultérieure (GPL-3.0-or-later) : voir LICENCE.txt.

brivane.exe contient Qt 6, lié statiquement, sous la licence LGPL-3.0 : voir
LGPL-3.0-Qt.txt. Le code source de Brivane et ses scripts de construction permettent de
refaire ce programme avec une autre version de Qt. Les mentions et licences du code tiers que
Qt y apporte (PCRE2, zlib, libpng...) sont dans LICENCES-TIERCES.txt.

Le code source correspondant est publié à côté de ce paquet, sur https://example.org/brivane :
brivane-$version-source.tar. Il contient le code de Brivane au commit construit, le paquet
source Debian de Qt tel qu'il a servi, les correctifs de Brivane à Qt, et la façon de refaire
brivane.exe à partir d'eux (COMMENT-REFAIRE.txt).

Ce Qt a été construit à partir du paquet source de Debian, de la façon suivante :

TEXTE
    cat "$qt/BRIVANE-QT-SOURCE.txt"
} | crlf >"$contenu/LISEZMOI.txt"

dire "MSI"
msi=$sortie/brivane-$version-x64.msi
"$ici/msi.sh" "$contenu" "$version" "$msi"
signer "$msi"

dire "zip"
zip_=$sortie/brivane-$version-windows-x64.zip
(cd "$sortie" && zip -q -r -X "$zip_" Brivane)

rm -rf "$contenu"

dire "source download"
"$ici/source_windows.sh" "$version" "$qt" "$sortie/brivane-$version-source.tar"
dire "Windows packages: $(du -h "$msi" | cut -f1) $msi, $(du -h "$zip_" | cut -f1) $zip_"
