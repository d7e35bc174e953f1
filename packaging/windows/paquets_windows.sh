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

# Authenticode signing, when a certificate is given: BRIVANE_SIGNATURE_PKCS12 names a PKCS#12
# file (certificate and key), BRIVANE_SIGNATURE_MOT_DE_PASSE a file holding its password, and
# BRIVANE_SIGNATURE_HORODATAGE, if set, a timestamp server (RFC 3161). BRIVANE_SIGNATURE_AC, if
# set, is the certificate to verify the signatures against (a CI run's own). Without a
# certificate the packages are built unsigned, and the build says so.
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
    if [ -n "${BRIVANE_SIGNATURE_AC:-}" ]; then
        osslsigncode verify -CAfile "$BRIVANE_SIGNATURE_AC" -in "$fichier" >/dev/null ||
            echouer "the signature of $(basename "$fichier") does not verify"
    fi
    dire "signed: $(basename "$fichier")"
}

# What both packages carry: the game, Brivane's licence, Qt's, and a note on how it was made.
contenu=$sortie/Brivane
x86_64-w64-mingw32-strip -o "$contenu/brivane.exe" "$construction/window/brivane.exe"
signer "$contenu/brivane.exe" # before it goes into either package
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

# The MSI of version $1 into $2. wixl writes UTF-8 into a summary that says Windows-1252, leaves
# the database's codepage unset, drops IncludeMaximum and Execute="immediate", and gives the exe
# no version: msibuild sets them afterwards.
construire_msi() {
    local version_msi=$1 msi=$2
    local taille_kio version_exe
    taille_kio=$(du -sk --apparent-size "$contenu" | cut -f1)
    # The exe's own FILEVERSION ("1, 2, 0, 0"), so that Windows Installer compares versions.
    version_exe=$(x86_64-w64-mingw32-windres --input "$contenu/brivane.exe" --input-format coff \
        --output-format rc | sed -n 's/^ *FILEVERSION \([0-9, ]*\)$/\1/p' | tr -d ' ' | tr , .)
    [ -n "$version_exe" ] || echouer "brivane.exe has no version record"
    # wixl takes the files it packs by paths relative to where it runs.
    cp "$racine/window/windows/brivane.ico" "$sortie/brivane.ico"
    (cd "$sortie" && wixl --arch x64 -D Version="$version_msi" -D Dossier=Brivane \
        -D Ico=brivane.ico -D TailleKio="$taille_kio" -o "$msi" "$ici/brivane.wxs")
    rm "$sortie/brivane.ico"

    local code_de_mise_a_jour uuid page_de_code
    code_de_mise_a_jour=$(msiinfo export "$msi" Property | sed -n 's/^UpgradeCode\t\(.*\)\r$/\1/p')
    uuid=$(msiinfo suminfo "$msi" | sed -n 's/^Revision number (UUID): //p')
    page_de_code=$(mktemp -d)
    printf '\r\n\r\n1252\t_ForceCodepage\r\n' >"$page_de_code/_ForceCodepage.idt"
    # One change a call: msibuild takes one option at a time.
    msibuild "$msi" -i "$page_de_code/_ForceCodepage.idt"
    msibuild "$msi" -s "Brivane, jeu de calcul mental" "$(iconv -f UTF-8 -t CP1252 <<<"$auteur")" \
        "x64;1036" "$uuid"
    local requete
    for requete in \
        "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\`='BRIVANE_REMPLACEE'" \
        "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMin\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('$code_de_mise_a_jour', '0.0.0', '$version_msi', 768, 'BRIVANE_REMPLACEE')" \
        "UPDATE \`CustomAction\` SET \`Type\`=51 WHERE \`Action\`='DossierPourLaDesinstallation'" \
        "UPDATE \`File\` SET \`Version\`='$version_exe', \`Language\`='1036' WHERE \`File\`='brivane.exe'" \
        "DELETE FROM \`MsiFileHash\` WHERE \`File_\`='brivane.exe'"; do
        msibuild "$msi" -q "$requete"
    done
    rm -rf "$page_de_code"
}

dire "MSI: wixl, then msibuild"
auteur="Les développeurs de Brivane"
msi=$sortie/brivane-$version-x64.msi
construire_msi "$version" "$msi"
bash "$ici/regles_msi.sh" "$msi" "$version"
signer "$msi"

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

dire "MSI: install, play, rebuild, upgrade, downgrade, uninstall under Wine"
export WINEPREFIX=$construction/wine-msi
rm -rf "$WINEPREFIX" # nothing installed before
preparer_le_prefixe
# A new prefix says Windows 7 here, which the MSI refuses: a player's machine says 10 or 11.
"$wine" winecfg /v win10
installer() { "$wine" msiexec /i "$("$wine" winepath -w "$1" 2>/dev/null | tr -d '\r')" /qn; }
desinstaller() { "$wine" msiexec /x "$("$wine" winepath -w "$1" 2>/dev/null | tr -d '\r')" /qn; }
installe="$WINEPREFIX/drive_c/Program Files/Brivane"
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
# Exactly one Brivane entry, of version $1, and the installed files are those of build $2.
une_seule_entree() {
    local liste nombre
    liste=$(entrees)
    nombre=$(grep -c $'^DisplayName\tBrivane$' <<<"$liste" || true)
    [ "$nombre" = 1 ] || echouer "Programs and Features does not list Brivane exactly once: $nombre entries"
    grep -qx $'DisplayVersion\t'"$1" <<<"$liste" || echouer "Programs and Features does not show version $1"
    for fichier in brivane.exe LICENCE.txt LGPL-3.0-Qt.txt LISEZMOI.txt; do
        [ -f "$installe/$fichier" ] || echouer "$fichier is not in Program Files\\Brivane"
    done
    [ "$(tail -n 1 "$installe/LISEZMOI.txt")" = "$2" ] ||
        echouer "Program Files\\Brivane does not hold the files of build $2"
}
# The shipped MSI is build A. A rebuild of the same version, B, and a higher version, C (for this
# test only), each carry a mark of their own at the end of LISEZMOI.txt.
cp "$contenu/LISEZMOI.txt" "$sortie/LISEZMOI.livre"
marque_livree=$(tail -n 1 "$contenu/LISEZMOI.txt")
construire_variante() { # version, mark, MSI
    { cat "$sortie/LISEZMOI.livre" && printf '%s\n' "$2"; } >"$contenu/LISEZMOI.txt"
    construire_msi "$1" "$3"
}
construire_variante "$version" "construction B" "$sortie/b.msi"
construire_variante 1.99 "construction C" "$sortie/c.msi"
mv "$sortie/LISEZMOI.livre" "$contenu/LISEZMOI.txt"

installer "$msi"
une_seule_entree "$version" "$marque_livree"
raccourci_present || echouer "no Start-menu shortcut named Brivane"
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
jouer "$installe/brivane.exe"

installer "$sortie/b.msi"
une_seule_entree "$version" "construction B"
installer "$sortie/c.msi"
une_seule_entree 1.99 "construction C"
if installer "$msi"; then
    echouer "an older version installed over a newer one"
fi
une_seule_entree 1.99 "construction C"

desinstaller "$sortie/c.msi"
[ ! -e "$installe" ] || echouer "uninstalling left Program Files\\Brivane behind"
! raccourci_present || echouer "uninstalling left the shortcut behind"
if "$wine" reg query 'HKCU\Software\Brivane' >/dev/null 2>&1; then
    echouer "uninstalling left the registry key behind"
fi
if grep -q $'^DisplayName\tBrivane$' <<<"$(entrees)"; then
    echouer "uninstalling left Brivane in Programs and Features"
fi

# Windows older than 10 1607 refuses the MSI, and it installs nothing.
"$wine" winecfg /v win7
if installer "$msi"; then
    echouer "the MSI installed on Windows 7"
fi
[ ! -e "$installe" ] || echouer "the MSI refused on Windows 7 left files behind"
"$wine" winecfg /v win10
rm -f "$sortie/b.msi" "$sortie/c.msi"

dire "zip: play from a folder of its own under Wine"
export WINEPREFIX=$construction/wine-zip
rm -rf "$WINEPREFIX"
ailleurs=$(mktemp -d)
trap 'rm -rf "$ailleurs"' EXIT
unzip -q "$zip_" -d "$ailleurs/un dossier quelconque"
jouer "$ailleurs/un dossier quelconque/Brivane/brivane.exe"

rm -rf "$contenu"
dire "Windows packages: $(du -h "$msi" | cut -f1) $msi, $(du -h "$zip_" | cut -f1) $zip_"
