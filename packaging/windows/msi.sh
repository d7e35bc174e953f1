#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the MSI of one version from a folder holding what it installs (brivane.exe and its
# texts). Usage: msi.sh FOLDER VERSION OUT.msi
#
# wixl writes UTF-8 into a summary that says Windows-1252, leaves the database's codepage unset,
# drops IncludeMaximum and Execute="immediate", and gives the exe no version: msibuild sets them
# afterwards.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
contenu=$(cd "$1" && pwd)
version=$2
msi=$(realpath -m "$3")
auteur="Les développeurs de Brivane"

echouer() {
    echo "FAILED: $*" >&2
    exit 1
}

taille_kio=$(du -sk --apparent-size "$contenu" | cut -f1)
# The exe's own FILEVERSION ("1, 2, 0, 0"), so that Windows Installer compares versions.
version_exe=$(x86_64-w64-mingw32-windres --input "$contenu/brivane.exe" --input-format coff \
    --output-format rc | sed -n 's/^ *FILEVERSION \([0-9, ]*\)$/\1/p' | tr -d ' ' | tr , .)
[ -n "$version_exe" ] || echouer "brivane.exe has no version record"

# wixl takes the files it packs by paths relative to where it runs.
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cp -r "$contenu" "$travail/Brivane"
cp "$ici/../../window/windows/brivane.ico" "$travail/brivane.ico"
(cd "$travail" && wixl --arch x64 -D Version="$version" -D Dossier=Brivane \
    -D Ico=brivane.ico -D TailleKio="$taille_kio" -o "$msi" "$ici/brivane.wxs")

code_de_mise_a_jour=$(msiinfo export "$msi" Property | sed -n 's/^UpgradeCode\t\(.*\)\r$/\1/p')
uuid=$(msiinfo suminfo "$msi" | sed -n 's/^Revision number (UUID): //p')
printf '\r\n\r\n1252\t_ForceCodepage\r\n' >"$travail/_ForceCodepage.idt"
# One change a call: msibuild takes one option at a time.
msibuild "$msi" -i "$travail/_ForceCodepage.idt"
msibuild "$msi" -s "Brivane, jeu de calcul mental" "$(iconv -f UTF-8 -t CP1252 <<<"$auteur")" \
    "x64;1036" "$uuid"
for requete in \
    "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\`='BRIVANE_REMPLACEE'" \
    "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$code_de_mise_a_jour', '0.0.0', '$version', 768, 'BRIVANE_REMPLACEE')" \
    "UPDATE \`CustomAction\` SET \`Type\`=51 WHERE \`Action\`='DossierPourLaDesinstallation'" \
    "UPDATE \`File\` SET \`Version\`='$version_exe', \`Language\`='1036' WHERE \`File\`='brivane.exe'" \
    "DELETE FROM \`MsiFileHash\` WHERE \`File_\`='brivane.exe'"; do
    msibuild "$msi" -q "$requete"
done
