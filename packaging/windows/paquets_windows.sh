#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds what a Windows player downloads: an MSI and a portable zip of the game, both into OUT,
# and beside them the source download (source_windows.sh).
# The tests labelled msi and zip check them (ctest -L msi). Run by the build's target
# brivane_paquets_windows. Usage: paquets_windows.sh VERSION GAME.exe TEXTS OUT BUILD WINDOWS QT
# ID TRANSLATION (TEXTS: the licences and LISEZMOI.txt, in Windows line ends, that CMake writes; BUILD and
# WINDOWS: the oldest Windows 10 it runs on, as a build number and as a version, 17763 1809;
# QT: the folder of the Qt for Windows that the game was linked against; ID: the application's
# id, which the game sets on itself as its AppUserModelID; TRANSLATION: the folder of the Qt
# translation the exe carries, as traduction_qt.sh built it).
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
version=$1
jeu=$2
textes=$3
sortie=$4
build_windows=$5
version_windows=$6
qt=$7
id_application=$8
traduction=$9
rm -rf "$sortie"
mkdir -p "$sortie/Brivane"

dire() { printf 'brivane: %s\n' "$*" >&2; }

# Authenticode signing, when a certificate is given: BRIVANE_SIGNATURE_PKCS12 names a PKCS#12
# file (certificate and key), BRIVANE_SIGNATURE_MOT_DE_PASSE a file holding its password, and
# BRIVANE_SIGNATURE_HORODATAGE, if set, a timestamp server (RFC 3161). Without a certificate the
# packages are built unsigned, and the build says so; or, when BRIVANE_SIGNATURES_PUBLIEES names
# the folder of a release's MSI and zip, each file gets that release's signature (a rebuild from
# the source download, COMMENT-REFAIRE.txt): the signature signs the bytes that the release
# signed, so the rebuilt packages are the release's bytes only if the rebuilt files are.
signer() { # file, and the release's file that holds the signature to take (an MSI, or the zip)
    local fichier=$1
    if [ -z "${BRIVANE_SIGNATURE_PKCS12:-}" ] && [ -n "${BRIVANE_SIGNATURES_PUBLIEES:-}" ]; then
        reprendre_signature "$@"
        return
    fi
    if [ -z "${BRIVANE_SIGNATURE_PKCS12:-}" ]; then
        dire "not signed (BRIVANE_SIGNATURE_PKCS12 is not set): $(basename "$fichier")"
        return
    fi
    # The signing time is the commit's, so that the same key signs the same file into the same
    # bytes; only a timestamp server's countersignature carries the real time.
    local horodatage=(-time "${SOURCE_DATE_EPOCH:-$(date +%s)}")
    if [ -n "${BRIVANE_SIGNATURE_HORODATAGE:-}" ]; then
        horodatage+=(-ts "$BRIVANE_SIGNATURE_HORODATAGE")
    fi
    osslsigncode sign -pkcs12 "$BRIVANE_SIGNATURE_PKCS12" \
        -readpass "${BRIVANE_SIGNATURE_MOT_DE_PASSE:?BRIVANE_SIGNATURE_MOT_DE_PASSE is not set}" \
        -h sha256 -n "Brivane" -i "https://example.org/brivane" "${horodatage[@]}" \
        -in "$fichier" -out "$fichier.signe" >/dev/null
    mv "$fichier.signe" "$fichier"
    dire "signed: $(basename "$fichier")"
}
reprendre_signature() { # file, the release's file
    local fichier=$1 publie=$BRIVANE_SIGNATURES_PUBLIEES/$2 signe=$sortie/publie
    [ -f "$publie" ] || { dire "no $publie, whose signature $(basename "$fichier") would take"; exit 1; }
    case "$publie" in
    *.zip) unzip -p "$publie" "Brivane/$(basename "$fichier")" >"$signe" ;;
    *) cp "$publie" "$signe" ;;
    esac
    if ! osslsigncode extract-signature -in "$signe" -out "$signe.p7" >/dev/null 2>&1; then
        dire "not signed, as $publie is not: $(basename "$fichier")"
        rm -f "$signe"
        return
    fi
    # attach-signature then verifies the chain, which only the signer's machine may trust (a
    # throwaway certificate): its status says nothing of the bytes, which cmp compares.
    osslsigncode attach-signature -sigin "$signe.p7" -in "$fichier" -out "$fichier.signe" \
        >/dev/null 2>&1 || true
    [ -s "$fichier.signe" ] || { dire "osslsigncode could not attach $publie's signature"; exit 1; }
    mv "$fichier.signe" "$fichier"
    rm -f "$signe" "$signe.p7"
    dire "signed with the signature of $publie: $(basename "$fichier")"
}

# What both packages carry: the game, Brivane's licence, Qt's, and a note on how it was made.
contenu=$sortie/Brivane
x86_64-w64-mingw32-strip -o "$contenu/brivane.exe" "$jeu"
signer "$contenu/brivane.exe" "brivane-$version-windows-x64.zip" # before it goes into either package
# Every text in the form that any Notepad reads right: UTF-8 with a byte-order mark first and
# none further in (licence files copied into the notices may begin with one), Windows line ends.
texte_windows() { # source, destination
    { printf '\xef\xbb\xbf' && LC_ALL=C sed -e 's/\xef\xbb\xbf//g' -e 's/\r$//' -e 's/$/\r/' "$1"; } >"$2"
}
for texte in LICENCE.txt LGPL-3.0-Qt.txt LISEZMOI.txt; do
    texte_windows "$textes/$texte" "$contenu/$texte"
done
# The notices of the third-party code that Qt brings into the exe, from Qt's attribution files,
# then those of what the toolchain links in, from the linker's map written beside the exe.
"$ici/notices_qt.sh" "$jeu" "$qt" "$sortie/notices.txt"
{ echo; /usr/bin/python3 "$ici/notices_mingw.py" ecrire "$jeu.map" "$qt"; } >>"$sortie/notices.txt"
texte_windows "$sortie/notices.txt" "$contenu/LICENCES-TIERCES.txt"
rm "$sortie/notices.txt"

dire "MSI"
msi=$sortie/brivane-$version-x64.msi
"$ici/msi.sh" "$contenu" "$version" "$msi" "$build_windows" "$version_windows" "$id_application"
signer "$msi" "$(basename "$msi")"

dire "zip"
zip_=$sortie/brivane-$version-windows-x64.zip
# The same entries from the same files (reproducible builds): in name order, with the same
# modes, each dated SOURCE_DATE_EPOCH (zip writes local times), without owners or extra times.
# The modes are set whatever signed the exe (osslsigncode writes a file without x, strip one with).
find "$contenu" -type d -exec chmod 0755 {} +
find "$contenu" -type f -exec chmod 0644 {} +
find "$contenu" -exec touch -h -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}" {} +
(cd "$sortie" && find Brivane | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip_")

rm -rf "$contenu"

dire "source download"
"$ici/source_windows.sh" "$version" "$qt" "$traduction" "$sortie/brivane-$version-source.tar"
dire "Windows packages: $(du -h "$msi" | cut -f1) $msi, $(du -h "$zip_" | cut -f1) $zip_"
