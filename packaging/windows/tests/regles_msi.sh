#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads a built MSI back and checks what an administrator's validator and Explorer would see:
# its codepages against its bytes, its summary, the Windows Installer rules (ICE) that apply to
# it, each named, and what Programs and Features shows. Usage: regles_msi.sh MSI VERSION
set -euo pipefail
msi=$1
version=$2
echecs=0

regle() { # rule, then a command that must succeed
    local nom=$1
    shift
    if ! "$@"; then
        echo "FAILED: $nom" >&2
        echecs=$((echecs + 1))
    fi
}
absent() { ! LC_ALL=C grep -q "$@"; } # grep's arguments, byte by byte: holds when nothing matches

# Tables as text, each read once (grep -q on a pipe would trip pipefail).
declare -A tables
for table in Property Component Directory Registry File MsiFileHash Upgrade CustomAction \
    InstallExecuteSequence LaunchCondition; do
    tables[$table]=$(msiinfo export "$msi" "$table" | tr -d '\r\0' | tail -n +4)
done
resume=$(msiinfo suminfo "$msi" | tr -d '\0')
brut=$(mktemp)
trap 'rm -f "$brut"' EXIT
msiinfo extract "$msi" $'\005SummaryInformation' >"$brut"

ligne() { grep -qxF -- "$2" <<<"${tables[$1]}"; }
propriete() { sed -n "s/^$1\t//p" <<<"${tables[Property]}"; }

# --- Codepages and bytes. Explorer reads the summary with its own codepage, Windows Installer
# the string pool with the database's.
# The summary's codepage: property 1 of its one section, a 2-byte integer.
octets() { od -An -t u4 -j "$1" -N 4 "$brut" | tr -d ' '; }
section=$(octets 44)
for ((i = 0; i < $(octets $((section + 4))); i++)); do
    if [ "$(octets $((section + 8 + 8 * i)))" = 1 ]; then
        page_resume=$(od -An -t u2 -j $((section + $(octets $((section + 12 + 8 * i))) + 4)) -N 2 "$brut" | tr -d ' ')
    fi
done
regle "the summary's codepage is Windows-1252" test "${page_resume:-}" = 1252
regle "the summary's author is written in Windows-1252" \
    env LC_ALL=C grep -qa $'Les d\xe9veloppeurs de Brivane' "$brut"
page_base=$(msiinfo export "$msi" _ForceCodepage | tr -d '\r\0')
regle "the database's codepage is Windows-1252" grep -qx $'1252\t_ForceCodepage' <<<"$page_base"
regle "the string pool is written in Windows-1252, not UTF-8" \
    absent -a $'d\xc3\xa9veloppeurs' "$msi"
regle "the summary's template is x64;1036" grep -qx 'Template: x64;1036' <<<"$resume"
regle "the summary's comment is the game's own" \
    absent "^Comments: This installer database" <<<"$resume"
regle "the product language is French (1036)" test "$(propriete ProductLanguage)" = 1036
regle "the product version is $version" test "$(propriete ProductVersion)" = "$version"

# --- Rules of Windows Installer's validation suite.
# ICE24: a product code in upper case with braces, and a version of the form a.b.c.
regle "ICE24: ProductCode" grep -qE '^\{[0-9A-F-]{36}\}$' <<<"$(propriete ProductCode)"
regle "ICE24: ProductVersion" grep -qE '^[0-9]{1,3}\.[0-9]{1,3}(\.[0-9]{1,5})?$' <<<"$version"
# ICE38, ICE43: a component in a user-profile folder (the Start menu, the desktop, …) has a
# value under HKCU as its key path.
# (Fields are cut with awk: read would run empty fields together.)
while IFS='|' read -r composant dossier cle; do
    case "$dossier" in
    ProgramMenuFolder | StartMenuFolder | DesktopFolder | StartupFolder | AppDataFolder | \
        LocalAppDataFolder | PersonalFolder | FavoritesFolder | SendToFolder | TemplateFolder)
        racine=$(awk -F'\t' -v cle="$cle" '$1 == cle {print $2}' <<<"${tables[Registry]}")
        regle "ICE38/ICE43: $composant in $dossier has an HKCU key path" test "$racine" = 1
        ;;
    esac
done < <(awk -F'\t' '{print $1 "|" $3 "|" $6}' <<<"${tables[Component]}")
# ICE60: a versioned file has a language.
regle "the exe's File row carries its version" \
    grep -qE $'^brivane\\.exe\t[^\t]*\t[^\t]*\t[0-9]+\t[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\t' <<<"${tables[File]}"
regle "ICE60: the exe's File row carries its language" \
    grep -qE $'^brivane\\.exe(\t[^\t]*){4}\t1036\t' <<<"${tables[File]}"
# The MsiFileHash table holds unversioned files only.
regle "MsiFileHash: no hash for the versioned exe" \
    absent $'^brivane\\.exe\t' <<<"${tables[MsiFileHash]}"
# ICE61: what the Upgrade table finds goes into public, secured properties.
while read -r action; do
    [ -n "$action" ] || continue
    regle "ICE61: $action is a public property" \
        grep -qE "^[A-Z0-9_.]+\$" <<<"$action"
    regle "ICE61: $action is in SecureCustomProperties" \
        grep -qE "(^|;)$action(;|\$)" <<<"$(propriete SecureCustomProperties)"
done < <(awk -F'\t' '{print $7}' <<<"${tables[Upgrade]}")

# --- Upgrades: every build up to this version (max inclusive, 512 + 256) is replaced, a
# higher one stops the install with a French message.
code=$(propriete UpgradeCode)
regle "ICE: the UpgradeCode is in upper case" grep -qE '^\{[0-9A-F-]{36}\}$' <<<"$code"
regle "rebuilds of $version and every older build are replaced" \
    ligne Upgrade "$code"$'\t0.0.0\t'"$version"$'\t\t768\t\tBRIVANE_REMPLACEE'
regle "a higher version is detected" ligne Upgrade "$code"$'\t'"$version"$'\t\t\t2\t\tBRIVANE_PLUS_RECENTE'
regle "a downgrade is refused in French" \
    ligne LaunchCondition $'NOT BRIVANE_PLUS_RECENTE\tUne version plus récente de Brivane est déjà installée.'
regle "the old build is removed after InstallValidate" \
    grep -qE $'^RemoveExistingProducts\t\t1401$' <<<"${tables[InstallExecuteSequence]}"

# --- The Windows version floor: Windows 10 1607 (build 14393).
regle "Windows older than 10 1607 is refused in French" \
    ligne LaunchCondition $'Installed OR BRIVANE_BUILD_WINDOWS >= 14393\tBrivane demande Windows 10, version 1607 ou ultérieure, ou Windows 11.'

# --- Programs and Features.
regle "ARPNOMODIFY" test "$(propriete ARPNOMODIFY)" = 1
regle "ARPNOREPAIR" test "$(propriete ARPNOREPAIR)" = 1
regle "ARPHELPLINK" test -n "$(propriete ARPHELPLINK)"
regle "ARPCONTACT" test -n "$(propriete ARPCONTACT)"
regle "ARPSIZE, in KiB" grep -qE '^[1-9][0-9]+$' <<<"$(propriete ARPSIZE)"
regle "ARPINSTALLLOCATION set at once to the install folder" \
    ligne CustomAction $'DossierPourLaDesinstallation\t51\tARPINSTALLLOCATION\t[INSTALLDIR]\t'
regle "ARPINSTALLLOCATION set once the folder is known" \
    grep -qE $'^DossierPourLaDesinstallation\t\t1001$' <<<"${tables[InstallExecuteSequence]}"

if [ "$echecs" -ne 0 ]; then
    echo "FAILED: $echecs MSI rules broken in $msi" >&2
    exit 1
fi
echo "MSI rules: all passed ($msi)"
