#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a built Debian package: lintian reports no error and no warning, and once unpacked into
# a scratch root every file stands where the desktop looks for it, and still validates there.
# Usage: verifier_paquet.sh BUILD (the folder where CPack left brivane_VERSION_ARCH.deb)
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../cmake/echouer.sh"

paquets=("$1"/brivane_*.deb)
if [ ${#paquets[@]} != 1 ] || [ ! -f "${paquets[0]}" ]; then
    echouer "not one package in $1: ${paquets[*]}"
fi
paquet=${paquets[0]}

echo "lintian $paquet"
lintian --fail-on error,warning "$paquet"

# Depends: each package once, and the one that holds Qt's X11 platform plugin, loaded at run
# time, with a version.
depends=$(dpkg-deb -f "$paquet" Depends)
echo "Depends: $depends"
doubles=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
[ -z "$doubles" ] || echouer "Depends names ${doubles//$'\n'/ } more than once"
xcb=$(dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so' | sed 's/:.*//' | head -n 1)
grep -qE "(^|, )$xcb \(>= [^)]+\)" <<<"$depends" || echouer "Depends does not name $xcb with a version"

racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
dpkg -x "$paquet" "$racine"

id=org.example.Brivane
bureau=$racine/usr/share/applications/$id.desktop
meta=$racine/usr/share/metainfo/$id.metainfo.xml
[ -x "$racine/usr/bin/brivane" ] || echouer "no /usr/bin/brivane"
[ -f "$bureau" ] || echouer "no desktop file"
[ -f "$meta" ] || echouer "no metainfo file"
[ -f "$racine/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || echouer "no icon in hicolor"
[ -f "$racine/usr/share/man/man1/brivane.1.gz" ] || echouer "no manual page"
[ -f "$racine/usr/share/doc/brivane/copyright" ] || echouer "no copyright file"

grep -qx "Icon=$id" "$bureau" || echouer "the desktop file does not name the installed icon"
grep -qx "Exec=brivane" "$bureau" || echouer "the desktop file does not start /usr/bin/brivane"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    echouer "the metainfo does not launch the installed desktop file"
# Built for this release alone (its libraries' names differ from one release to the next), and
# its version says which, so that a player cannot take another release's package.
. /etc/os-release
version=$(dpkg-deb -f "$paquet" Version)
[[ $version == *-1~deb$VERSION_ID ]] || echouer "version $version does not say it is for Debian $VERSION_ID"
# What it names holds what the game needs on this release: the X11 platform plugin and Qt's
# French translation, which Qt loads at run time, and Liberation Sans (not a transitional
# package that only leads to it).
contient() { # field, package's file
    local nom
    for nom in $(dpkg-deb -f "$paquet" "$1" | tr ',|' '  ' | sed 's/([^)]*)//g'); do
        # grep reads the whole list: with -q it would stop at the match, and dpkg, still
        # writing, would die of SIGPIPE, which pipefail takes for a failure.
        dpkg -L "$nom" 2>/dev/null | grep "/$2\$" >/dev/null && return 0
    done
    echouer "no package in $1 ($(dpkg-deb -f "$paquet" "$1")) holds $2"
}
contient Depends libqxcb.so
contient Depends qtbase_fr.qm
contient Recommends LiberationSans-Regular.ttf

desktop-file-validate "$bureau"
appstreamcli validate --no-net "$meta"
echo "package checked: $(dpkg-deb -f "$paquet" Package Version | tr '\n' ' ')"
