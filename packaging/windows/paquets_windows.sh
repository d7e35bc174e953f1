#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds what a Windows player downloads from the Windows build folder BUILD: an MSI (wixl) and
# a portable zip, both into BUILD/paquets. Then proves them under Wine: the MSI installs into a
# fresh prefix with its files and shortcut, the installed game plays end to end, and the MSI
# uninstalls leaving nothing behind; the zip's game plays from a folder of its own.
# Usage: paquets_windows.sh BUILD (BRIVANE_QT_WINDOWS names the Qt it was built against).
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd)
construction=$(cd "$1" && pwd)
qt=${BRIVANE_QT_WINDOWS:?BRIVANE_QT_WINDOWS is not set}

version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' "$racine/CMakeLists.txt" | head -n 1)
sortie=$construction/paquets
rm -rf "$sortie"
mkdir -p "$sortie/Brivane"

dire() { printf 'brivane: %s\n' "$*" >&2; }
echouer() {
    echo "FAILED: $*" >&2
    exit 1
}
crlf() { sed 's/$/\r/' "$@"; } # Windows line ends

# What both packages carry: the game, Brivane's licence, Qt's, and a note on how it was made.
contenu=$sortie/Brivane
x86_64-w64-mingw32-strip -o "$contenu/brivane.exe" "$construction/window/brivane.exe"
crlf "$racine/LICENSE" >"$contenu/LICENCE.txt"
crlf "$qt/LGPL-3.0-only.txt" >"$contenu/LGPL-3.0-Qt.txt"
{
    cat <<TEXTE
Brivane $version, jeu de calcul mental

Lancez brivane.exe. Choisissez une opération, tapez votre réponse et cliquez sur
« valider » : le jeu vous dit si elle est juste et combien de secondes il vous a fallu.

Brivane est un logiciel libre, sous la licence publique générale GNU, version 3 ou toute
version ultérieure (GPL-3.0-or-later) : voir LICENCE.txt.

brivane.exe contient Qt 6, lié statiquement, sous la licence LGPL-3.0 : voir
LGPL-3.0-Qt.txt. Le code source de Brivane et ses scripts de construction permettent de
refaire ce programme avec une autre version de Qt. Ce Qt a été construit à partir du paquet
source de Debian, de la façon suivante :

TEXTE
    cat "$qt/BRIVANE-QT-SOURCE.txt"
} | crlf >"$contenu/LISEZMOI.txt"

dire "MSI: wixl"
msi=$sortie/brivane-$version-x64.msi
# wixl takes the files it packs by paths relative to where it runs.
cp "$racine/window/windows/brivane.ico" "$sortie/brivane.ico"
(cd "$sortie" && wixl --arch x64 -D Version="$version" -D Dossier=Brivane -D Ico=brivane.ico \
    -o "$msi" "$ici/brivane.wxs")
rm "$sortie/brivane.ico"
# Read into variables first: grep -q ends early, and pipefail would take the writer's broken
# pipe for a failure.
proprietes=$(msiinfo export "$msi" Property)
grep -q $'^ProductLanguage\t1036' <<<"$proprietes" ||
    echouer "the MSI's product language is not French (1036)"
grep -q $'^ProductVersion\t'"$version" <<<"$proprietes" ||
    echouer "the MSI's version is not $version"
grep -q $'^ARPPRODUCTICON\tbrivane.ico' <<<"$proprietes" ||
    echouer "the MSI names no icon for Programs and Features"
# The major-upgrade rule: a later version with the same UpgradeCode replaces this one.
grep -qi 'b96fc42b-dd75-49e7-b5aa-720ac14104de' <<<"$(msiinfo export "$msi" Upgrade)" ||
    echouer "the MSI has no upgrade rule for its UpgradeCode"

dire "zip"
zip_=$sortie/brivane-$version-windows-x64.zip
(cd "$sortie" && zip -q -r -X "$zip_" Brivane)

# --- Under Wine, in prefixes of their own.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# shellcheck source-path=SCRIPTDIR/../../window/tests/windows source=prefixe_wine.sh
source "$racine/window/tests/windows/prefixe_wine.sh"
export WINEDEBUG=-all
jouer() { # the end-to-end run on an X server of its own
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$racine/window/tests/windows/bout_en_bout_wine.sh" \
        "$wine" "$1" "$construction/window/tests/windows/brivane_sonde.exe"
}

dire "MSI: install, play, uninstall under Wine"
export WINEPREFIX=$construction/wine-msi
rm -rf "$WINEPREFIX" # nothing installed before
preparer_le_prefixe
"$wine" msiexec /i "$("$wine" winepath -w "$msi" 2>/dev/null | tr -d '\r')" /qn
installe="$WINEPREFIX/drive_c/Program Files/Brivane"
# The machine's Start menu. Wine's msiexec puts a per-machine shortcut in the user's menu
# instead: either counts here, and a Windows tester should find it in the machine's.
raccourcis=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Brivane.lnk"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brivane.lnk")
raccourci_present() { [ -f "${raccourcis[0]}" ] || [ -f "${raccourcis[1]}" ]; }
for fichier in brivane.exe LICENCE.txt LGPL-3.0-Qt.txt LISEZMOI.txt; do
    [ -f "$installe/$fichier" ] || echouer "the MSI did not install $fichier in Program Files\\Brivane"
done
raccourci_present || echouer "no Start-menu shortcut named Brivane"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' >"$sortie/desinstallation.txt"
grep -aq 'DisplayName.*Brivane' "$sortie/desinstallation.txt" ||
    echouer "Brivane is not in Programs and Features"
grep -aq "DisplayVersion.*$version" "$sortie/desinstallation.txt" ||
    echouer "Programs and Features does not show version $version"
# Programs and Features draws the product icon that the installer keeps in its cache.
compgen -G "$WINEPREFIX/drive_c/windows/Installer/{*}/brivane.ico" >/dev/null ||
    echouer "the installer kept no icon for Programs and Features"
jouer "$installe/brivane.exe"
"$wine" msiexec /x "$("$wine" winepath -w "$msi" 2>/dev/null | tr -d '\r')" /qn
[ ! -e "$installe" ] || echouer "uninstalling left Program Files\\Brivane behind"
! raccourci_present || echouer "uninstalling left the shortcut behind"
if "$wine" reg query 'HKLM\Software\Brivane' >/dev/null 2>&1; then
    echouer "uninstalling left the registry key behind"
fi
if "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | grep -a 'DisplayName.*Brivane' >/dev/null; then
    echouer "uninstalling left Brivane in Programs and Features"
fi
rm -f "$sortie/desinstallation.txt"

dire "zip: play from a folder of its own under Wine"
export WINEPREFIX=$construction/wine-zip
rm -rf "$WINEPREFIX"
ailleurs=$(mktemp -d)
trap 'rm -rf "$ailleurs"' EXIT
unzip -q "$zip_" -d "$ailleurs/un dossier quelconque"
jouer "$ailleurs/un dossier quelconque/Brivane/brivane.exe"

rm -rf "$contenu"
dire "Windows packages: $(du -h "$msi" | cut -f1) $msi, $(du -h "$zip_" | cut -f1) $zip_"
