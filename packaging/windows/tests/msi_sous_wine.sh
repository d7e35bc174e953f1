#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The MSI as a player and an administrator meet it, under Wine in a prefix of its own: it
# installs its files and shortcut, fills Programs and Features, and the installed game plays end
# to end; the same files with brivane.exe signed again, a rebuild of the same version with other
# content, and a higher version each replace what is installed, as the installed files show,
# leaving one entry; an older version is refused; uninstalling leaves nothing; a Windows 10
# older than the floor, and Windows 7, are refused. Run under xvfb-run.
# Usage: msi_sous_wine.sh WINE-TOOLS WINE PROBE.exe MSI VERSION ZIP PREFIX BUILD WINDOWS ID
# (WINE-TOOLS: the folder wine/ of the sources; BUILD, WINDOWS, ID: the oldest Windows 10 the
# game runs on and the application's id, as msi.sh takes them)
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
outils=$1
wine=$2
sonde=$3
msi=$4
version=$5
zip_=$6
export WINEPREFIX=$7
plancher=("$8" "$9")
id_application=${10}
export WINEDEBUG=-all
# shellcheck source-path=SCRIPTDIR/../../../wine source=prefixe.sh
source "$outils/prefixe.sh"

# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"

travail=$(mktemp -d)
trap 'rm -rf "$travail"; "$wineserver" -k 2>/dev/null || true' EXIT

# The shipped MSI is build A. For this test only, the builds that a release meets after it:
# the shipped MSI signed again; A2, the same files with brivane.exe signed again (by a
# certificate made here: what a new certificate or timestamp does); B, a rebuild of the same version with other content; C, a
# higher version. B and C carry a mark of their own at the end of LISEZMOI.txt, A2 its exe.
unzip -q "$zip_" -d "$travail"
marque_livree=$(tail -n 1 "$travail/Brivane/LISEZMOI.txt")
construire_variante() { # version, mark (or nothing), MSI[, brivane.exe]
    rm -rf "$travail/variante"
    cp -r "$travail/Brivane" "$travail/variante"
    [ -z "$2" ] || printf '%s\n' "$2" >>"$travail/variante/LISEZMOI.txt"
    [ -z "${4:-}" ] || cp "$4" "$travail/variante/brivane.exe"
    "$ici/../msi.sh" "$travail/variante" "$1" "$3" "${plancher[@]}" "$id_application"
}
mkdir "$travail/certificat"
"$ici/../certificat_jetable.sh" "$travail/certificat"
osslsigncode sign -pkcs12 "$travail/certificat/brivane.p12" \
    -readpass "$travail/certificat/mot-de-passe" -h sha256 -time 1 \
    -in "$travail/Brivane/brivane.exe" -out "$travail/resigne.exe" >/dev/null
! cmp -s "$travail/Brivane/brivane.exe" "$travail/resigne.exe" || echouer "signing again changed nothing"
construire_variante "$version" "" "$travail/a2.msi" "$travail/resigne.exe"
osslsigncode sign -pkcs12 "$travail/certificat/brivane.p12" \
    -readpass "$travail/certificat/mot-de-passe" -h sha256 -time 1 \
    -in "$msi" -out "$travail/a-resigne.msi" >/dev/null
construire_variante "$version" "construction B" "$travail/b.msi"
construire_variante 1.99 "construction C" "$travail/c.msi"

rm -rf "$WINEPREFIX" # nothing installed before
preparer_le_prefixe
# A new prefix says Windows 7 here, which the MSI refuses: a player's machine says 10 or 11.
"$wine" winecfg /v win10
chemin_windows() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
installer() { "$wine" msiexec /i "$(chemin_windows "$1")" /qn; }
desinstaller() { "$wine" msiexec /x "$(chemin_windows "$1")" /qn; }
installe="$WINEPREFIX/drive_c/Program Files/Brivane"
refuse() { # the Windows it is refused on
    if installer "$msi"; then echouer "the MSI installed $1"; fi
    [ ! -e "$installe" ] || echouer "the MSI refused $1 left files behind"
}
# The machine's Start menu. Wine's msiexec puts a per-machine shortcut in the user's menu
# instead: either counts here, and a Windows tester should find it in the machine's.
raccourcis=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Brivane.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brivane.lnk")
raccourci_present() { [ -f "${raccourcis[0]}" ] || [ -f "${raccourcis[1]}" ]; }
# Programs and Features: the uninstall entries, one "name<TAB>value" line per value.
entrees() {
    "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        tr -d '\r' | LC_ALL=C sed -n 's/^ *\([A-Za-z]*\) *REG_[A-Z_]* *\(.*\)$/\1\t\2/p'
}
# Exactly one Brivane entry, of version $1, and the installed files are those of build $2 (the
# mark that ends LISEZMOI.txt) and, if given, the exe $3.
une_seule_entree() {
    local liste nombre
    liste=$(entrees)
    nombre=$(grep -c $'^DisplayName\tBrivane$' <<<"$liste" || true)
    [ "$nombre" = 1 ] || echouer "Programs and Features does not list Brivane exactly once: $nombre entries"
    grep -qx $'DisplayVersion\t'"$1" <<<"$liste" || echouer "Programs and Features does not show version $1"
    for fichier in brivane.exe LICENCE.txt LGPL-3.0-Qt.txt LICENCES-TIERCES.txt LISEZMOI.txt; do
        [ -f "$installe/$fichier" ] || echouer "$fichier is not in Program Files\\Brivane"
    done
    [ "$(tail -n 1 "$installe/LISEZMOI.txt")" = "$2" ] ||
        echouer "Program Files\\Brivane does not hold the files of build $2"
    [ -z "${3:-}" ] || cmp -s "$installe/brivane.exe" "$3" ||
        echouer "Program Files\\Brivane does not hold the brivane.exe of $(basename "$3")"
}

echo "install the shipped MSI"
installer "$msi"
une_seule_entree "$version" "$marque_livree" "$travail/Brivane/brivane.exe"
raccourci_present || echouer "no Start-menu shortcut named Brivane"
# The shortcut's key path, under HKMU, is the machine's in a per-machine install: none in the
# hive of the user who installed.
"$wine" reg query 'HKLM\Software\Brivane' /v Raccourci >/dev/null 2>&1 ||
    echouer "the shortcut's key path is not under HKLM\Software\Brivane"
if "$wine" reg query 'HKCU\Software\Brivane' >/dev/null 2>&1; then
    echouer "a per-machine install wrote HKCU\Software\Brivane"
fi
liste=$(entrees)
for attendu in $'NoModify\t0x1' $'NoRepair\t0x1' $'HelpLink\thttps://example.org/brivane' \
    $'Contact\tbrivane@example.org' $'InstallLocation\tC:\\Program Files\\Brivane\\'; do
    grep -qxF "$attendu" <<<"$liste" || echouer "Programs and Features lacks: ${attendu/$'\t'/ = }"
done
# The publisher's "é" is one character, not the two of UTF-8 bytes read as Windows-1252 (reg
# writes it in the console's codepage).
LC_ALL=C grep -qx $'Publisher\tLes d[^v]veloppeurs de Brivane' <<<"$liste" ||
    echouer "Programs and Features shows the publisher mis-encoded"
# Wine shows ARPSIZE as Size and leaves EstimatedSize at 0; Windows fills in EstimatedSize.
grep -qE $'^Size\t[1-9][0-9]*$' <<<"$liste" || echouer "Programs and Features has no size"
# Programs and Features draws the product icon that the installer keeps in its cache.
compgen -G "$WINEPREFIX/drive_c/windows/Installer/{*}/brivane.ico" >/dev/null ||
    echouer "the installer kept no icon for Programs and Features"

echo "the shipped MSI signed again: the same database, the same product, nothing changes"
installer "$travail/a-resigne.msi"
une_seule_entree "$version" "$marque_livree" "$travail/Brivane/brivane.exe"

echo "play the installed game"
bash "$outils/bout_en_bout.sh" "$wine" "$installe/brivane.exe" "$sonde"

echo "the same files with brivane.exe signed again, then a rebuild of $version with other content,"
echo "then 1.99, each over the one before; then $version again (refused)"
installer "$travail/a2.msi"
une_seule_entree "$version" "$marque_livree" "$travail/resigne.exe"
installer "$travail/b.msi"
une_seule_entree "$version" "construction B"
installer "$travail/c.msi"
une_seule_entree 1.99 "construction C"
if installer "$msi"; then
    echouer "an older version installed over a newer one"
fi
une_seule_entree 1.99 "construction C"

echo "uninstall"
desinstaller "$travail/c.msi"
[ ! -e "$installe" ] || echouer "uninstalling left Program Files\\Brivane behind"
! raccourci_present || echouer "uninstalling left the shortcut behind"
for ruche in HKLM HKCU; do
    if "$wine" reg query "$ruche\Software\Brivane" >/dev/null 2>&1; then
        echouer "uninstalling left $ruche\Software\Brivane behind"
    fi
done
if grep -q $'^DisplayName\tBrivane$' <<<"$(entrees)"; then
    echouer "uninstalling left Brivane in Programs and Features"
fi

echo "Windows 10 older than ${plancher[1]} (build ${plancher[0]}): refused"
# The build number is what the MSI reads; Wine's own Windows 10 is a later one.
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' /v CurrentBuildNumber \
    /d $((plancher[0] - 1)) /f >/dev/null
refuse "on Windows 10 build $((plancher[0] - 1))"

echo "Windows 7: refused"
"$wine" winecfg /v win7
refuse "on Windows 7"
echo "MSI under Wine: passed"
