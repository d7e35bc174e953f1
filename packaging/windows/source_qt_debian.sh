#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts Debian's source package of the pinned Qt (qt_epingle.sh) into WORK/source and prints its
# .dsc, checked byte for byte against the pin; dpkg-source then checks each tarball against it.
# Usage: source_qt_debian.sh WORK (an empty folder)
#
# A folder that holds it already (BRIVANE_QT_SOURCE_DEBIAN, the source download's qt/) is taken
# as it is. Otherwise apt fetches it, on the machine's own mirrors (miroirs_debian.sh), with a
# private sources list and lists folder: the machine's apt configuration is left as it is, and
# apt's signed index vouches for the .dsc.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
travail=$1
dire() { printf 'brivane: %s\n' "$*" >&2; }
# shellcheck source-path=SCRIPTDIR source=qt_epingle.sh
. "$ici/qt_epingle.sh"
mkdir -p "$travail/apt/lists/partial" "$travail/apt/archives/partial" "$travail/apt/sources" \
    "$travail/source"

if [ -n "${BRIVANE_QT_SOURCE_DEBIAN:-}" ]; then
    dire "Qt for Windows $qt_version: Debian's source package from $BRIVANE_QT_SOURCE_DEBIAN"
    cp "$BRIVANE_QT_SOURCE_DEBIAN"/* "$travail/source/"
else
    for suite in "${qt_suites[@]}"; do
        uri=$("$ici/../miroirs_debian.sh" "$suite")
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' \
            "$uri" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg
    done >"$travail/apt/sources/epingle.sources"
    apt_prive=(
        -o "Dir::Etc::SourceList=/dev/null"
        -o "Dir::Etc::SourceParts=$travail/apt/sources"
        -o "Dir::State::Lists=$travail/apt/lists"
        -o "Dir::Cache=$travail/apt"
        -o "Debug::NoLocking=1"
    )
    dire "Qt for Windows $qt_version: fetching Debian's $qt_paquet_source $qt_version (${qt_suites[*]}; first build only)"
    apt-get "${apt_prive[@]}" -q update >&2
    # Exactly the pinned version, or nothing: apt-get fails when the suites do not hold it.
    (cd "$travail/source" && apt-get "${apt_prive[@]}" -q --download-only source \
        "$qt_paquet_source=$qt_version" >&2) ||
        { dire "Debian's $qt_paquet_source $qt_version cannot be fetched from ${qt_suites[*]}"; exit 1; }
fi
dsc=$travail/source/${qt_paquet_source}_${qt_version#*:}.dsc
[ -f "$dsc" ] || { dire "no $(basename "$dsc") among the source package's files"; exit 1; }
[ "$(sha256sum <"$dsc" | cut -d ' ' -f1)" = "$qt_dsc_sha256" ] ||
    { dire "$(basename "$dsc") is not the one qt_epingle.sh pins (SHA-256 $qt_dsc_sha256)"; exit 1; }
echo "$dsc"
