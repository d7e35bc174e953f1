#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the MSI of one version from a folder holding what it installs (brivane.exe and its
# texts). Usage: msi.sh FOLDER VERSION OUT.msi BUILD WINDOWS ID (the oldest Windows 10 the
# game runs on, as a build number and as a version: 17763 1809; the application's id, the
# AppUserModelID that the game sets on itself and that the Start-menu shortcut carries)
#
# wixl writes UTF-8 into a summary that says Windows-1252, leaves the database's codepage unset,
# drops IncludeMaximum and Execute="immediate", gives the exe no version and long file names no
# short form, writes HKMU as the root 4, which Windows Installer does not know (wixl 0.101),
# and dates the summary with the time it runs: msibuild sets them afterwards.
#
# Each distinct package is a product of its own, and a major upgrade of any other Brivane up to
# its version (docs/codes-msi.md): the product code is a name-based UUID of the version and of
# the whole package as built with a null product code (its files, signatures included, and its
# tables), the package code one of the finished package. So the same files give the same bytes
# and codes (reproducible builds; the cabinet's and the summary's dates are SOURCE_DATE_EPOCH,
# the commit's time, set by ./brivane), and any other content, a signature included, gives new
# ones, which a plain msiexec /i installs over the old build.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
contenu=$(cd "$1" && pwd)
version=$2
msi=$(realpath -m "$3")
build_windows=$4
version_windows=$5
id_application=$6
auteur="Les développeurs de Brivane"

# shellcheck source-path=SCRIPTDIR source=../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/echouer.sh"

taille_kio=$(du -sk --apparent-size "$contenu" | cut -f1)
# The exe's own FILEVERSION ("1, 2, 0, 0"), so that Windows Installer compares versions.
version_exe=$(x86_64-w64-mingw32-windres --input "$contenu/brivane.exe" --input-format coff \
    --output-format rc | sed -n 's/^ *FILEVERSION \([0-9, ]*\)$/\1/p' | tr -d ' ' | tr , .)
[ -n "$version_exe" ] || echouer "brivane.exe has no version record"

# A name-based UUID (version 5), in Windows Installer's form: upper case, in braces.
uuid_nomme() { # namespace, name
    echo "{$(uuidgen --sha1 --namespace "${1//[\{\}]/}" --name "$2" | tr a-f A-F)}"
}
code_de_mise_a_jour=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/{\1}/p' "$ici/brivane.wxs")
code_nul="{00000000-0000-0000-0000-000000000000}"
date_source=${SOURCE_DATE_EPOCH:-$(date +%s)}
export TZ=UTC # the cabinet's dates and the summary's are written as local times

# wixl takes the files it packs by paths relative to where it runs, and dates each one in the
# cabinet by its modification time.
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cp -r "$contenu" "$travail/Brivane"
cp "$ici/../../window/windows/brivane.ico" "$travail/brivane.ico"
find "$travail" -exec touch -h -d "@$date_source" {} +
(cd "$travail" && wixl --arch x64 -D Version="$version" -D CodeProduit="$code_nul" \
    -D BuildWindows="$build_windows" -D VersionWindows="$version_windows" -D Dossier=Brivane \
    -D Ico=brivane.ico -D TailleKio="$taille_kio" -o "$msi" "$ici/brivane.wxs")

printf '\r\n\r\n1252\t_ForceCodepage\r\n' >"$travail/_ForceCodepage.idt"
# The summary's title, in French as the package is (property 2, in the summary's Windows-1252),
# and its creation and save times (properties 12 and 13).
date_resume=$(date -u -d "@$date_source" '+%Y/%m/%d %H:%M:%S')
titre=$(iconv -f UTF-8 -t CP1252 <<<"Base de données d'installation")
printf 'PropertyId\tValue\r\ni2\tl255\r\n_SummaryInformation\tPropertyId\r\n2\t%s\r\n12\t%s\r\n13\t%s\r\n' \
    "$titre" "$date_resume" "$date_resume" >"$travail/_SummaryInformation.idt"
# The shortcut's AppUserModelID (System.AppUserModel.ID), so that the taskbar takes the running
# game and its shortcut for one program. The table needs Windows Installer 5.0, which the
# package asks for (the summary's page count, 500); wixl writes no such table.
printf 'MsiShortcutProperty\tShortcut_\tPropertyKey\tPropVariantValue\r\ns72\ts72\ts0\ts0\r\nMsiShortcutProperty\tMsiShortcutProperty\r\nIdDeLApplication\tRaccourciBrivane\tSystem.AppUserModel.ID\t%s\r\n' \
    "$id_application" >"$travail/MsiShortcutProperty.idt"
resume() { # the summary, with its package code
    msibuild "$msi" -s "Brivane, jeu de calcul mental" "$(iconv -f UTF-8 -t CP1252 <<<"$auteur")" \
        "x64;1036" "$1"
}
# One change a call: msibuild takes one option at a time.
msibuild "$msi" -i "$travail/_ForceCodepage.idt"
msibuild "$msi" -i "$travail/_SummaryInformation.idt"
msibuild "$msi" -i "$travail/MsiShortcutProperty.idt"
resume "$code_nul" # until the package is whole
for requete in \
    "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\`='BRIVANE_REMPLACEE'" \
    "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$code_de_mise_a_jour', '0.0.0', '$version', 768, 'BRIVANE_REMPLACEE')" \
    "UPDATE \`CustomAction\` SET \`Type\`=51 WHERE \`Action\`='DossierPourLaDesinstallation'" \
    "UPDATE \`Registry\` SET \`Root\`=-1 WHERE \`Root\`=4" \
    "UPDATE \`File\` SET \`Version\`='$version_exe', \`Language\`='1036' WHERE \`File\`='brivane.exe'" \
    "DELETE FROM \`MsiFileHash\` WHERE \`File_\`='brivane.exe'"; do
    msibuild "$msi" -q "$requete"
done

# ICE03: a file name that is not 8.3 is written "SHORT~1.EXT|long name". The short form is the
# long one's first six letters and its extension's first three, numbered in each folder.
declare -A pris
# shellcheck disable=SC2016 # the backquotes are SQL's, around names
while IFS=$'\t' read -r fichier composant nom; do
    [[ "$nom" == *"|"* ]] && continue
    base=${nom%.*}
    extension=${nom##*.}
    [ "$extension" = "$nom" ] && extension=
    if [[ "$nom" =~ ^[A-Za-z0-9_-]{1,8}(\.[A-Za-z0-9_-]{1,3})?$ ]]; then
        continue # already 8.3
    fi
    dossier=$("$ici/tables_msi.py" requete "$msi" \
        "SELECT \`Directory_\` FROM \`Component\` WHERE \`Component\`='$composant'")
    racine=$(tr -cd 'A-Za-z0-9_-' <<<"$base" | LC_ALL=C tr '[:lower:]' '[:upper:]' | cut -c1-6)
    suffixe=$(tr -cd 'A-Za-z0-9_-' <<<"$extension" | LC_ALL=C tr '[:lower:]' '[:upper:]' | cut -c1-3)
    n=1
    while [ -n "${pris[$dossier/$racine~$n]:-}" ]; do n=$((n + 1)); done
    pris[$dossier/$racine~$n]=1
    court=$racine~$n${suffixe:+.$suffixe}
    msibuild "$msi" -q "UPDATE \`File\` SET \`FileName\`='$court|$nom' WHERE \`File\`='$fichier'"
done < <("$ici/tables_msi.py" requete "$msi" 'SELECT `File`, `Component_`, `FileName` FROM `File`')

# The product code, from the version and the whole package as it is now; then the package code,
# from the package with its product code.
code_produit=$(uuid_nomme "$code_de_mise_a_jour" "$version $(sha256sum "$msi" | cut -d' ' -f1)")
msibuild "$msi" -q "UPDATE \`Property\` SET \`Value\`='$code_produit' WHERE \`Property\`='ProductCode'"
resume "$(uuid_nomme "$code_produit" "$(sha256sum "$msi" | cut -d' ' -f1)")"
