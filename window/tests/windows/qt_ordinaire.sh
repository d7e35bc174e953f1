#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game configures and builds against a Qt for Windows as Qt's own installer lays it out:
# here a view of the project's Qt (each entry a link) without what only the project's Qt build
# writes beside it (its licence file, how it was built, its Debian source, its objects' record).
# The configure goes through and says that the packages are not offered, and why; brivane.exe
# links. Usage: qt_ordinaire.sh SOURCE QT FOLDER GENERATOR
set -euo pipefail
source=$1
qt=$2
dossier=$3
generateur=$4
# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"

propres=(LGPL-3.0-only.txt BRIVANE-QT-SOURCE.txt attributions source-debian)
rm -rf "$dossier"
vue=$dossier/qt
mkdir -p "$vue"
for entree in "$qt"/*; do
    nom=$(basename "$entree")
    for propre in "${propres[@]}"; do
        [ "$nom" = "$propre" ] && continue 2
    done
    ln -s "$entree" "$vue/$nom"
done
for propre in "${propres[@]}"; do
    [ ! -e "$vue/$propre" ] || echouer "the view of $qt still holds $propre"
done

# As the README's recipe for a Windows machine: Release, no tests; here across, through Qt's
# own toolchain file, as a cross build against an installed Qt goes. The view is of the
# project's Qt, whose objects are built with _FORTIFY_SOURCE and so call libssp's checked
# functions (a Qt from Qt's installer does not): the link names libssp, as the project's own
# toolchain file's hardening flags do.
construction=$dossier/construction
if ! cmake -S "$source" -B "$construction" -G "$generateur" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DCMAKE_TOOLCHAIN_FILE="$vue/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_CXX_STANDARD_LIBRARIES=-lssp \
    >"$dossier/configure.txt" 2>&1; then
    cat "$dossier/configure.txt" >&2
    echouer "the configure stops against a Qt without the project's own files"
fi
cat "$dossier/configure.txt"
# The view, not the Qt behind it, is what the configure found.
grep -qxF "Qt6_DIR:PATH=$vue/lib/cmake/Qt6" "$construction/CMakeCache.txt" ||
    echouer "the configure did not take Qt from $vue: $(grep '^Qt6_DIR:' "$construction/CMakeCache.txt")"
grep -q "Windows packages not offered (MSI, zip, source download).*lacks LGPL-3.0-only.txt, BRIVANE-QT-SOURCE.txt" \
    "$dossier/configure.txt" || echouer "the configure does not say that the packages are not offered"
# grep reads the whole list (with -q, cmake could die of SIGPIPE, and pipefail hide the match).
if cmake --build "$construction" --target help | grep brivane_paquets_windows >/dev/null; then
    echouer "the packages' target is offered without the project's Qt"
fi
cmake --build "$construction" --target brivane
[ -s "$construction/window/brivane.exe" ] || echouer "no brivane.exe built"
echo "against a Qt without the project's own files: configured without the packages, brivane.exe built"
