#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the source download published beside the MSI and the zip: what a user needs to build
# brivane.exe again, or to link it against a changed Qt (GPL-3.0 section 6, LGPL-3.0 section 4).
# Usage: source_windows.sh VERSION QT TRANSLATION OUT.tar (QT: the Qt for Windows the game was
# linked against, which keeps the Debian source package it was built from; TRANSLATION: the
# folder of the Qt translation the exe carries, which keeps its own, traduction_qt.sh).
#
# It holds, under brivane-VERSION-source/: the game's source at the commit built (brivane/),
# Debian's source packages of Qt and of its translations as fetched (qt/: the .dsc files and
# their tarballs), Brivane's patches
# to Qt (correctifs/) and COMMENT-REFAIRE.txt. The tar is the same bytes for the same commit.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd -P)
version=$1
qt=$2
traduction=$3
sortie=$(realpath -m "$4")

dire() { printf 'brivane: %s\n' "$*" >&2; }

# shellcheck source-path=SCRIPTDIR source=qt_epingle.sh
. "$ici/qt_epingle.sh"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
nom=brivane-$version-source
dossier=$travail/$nom
mkdir -p "$dossier/brivane" "$dossier/qt" "$dossier/correctifs"

# From a clone: the commit, which git archive writes into packaging/commit.txt with its time.
# From an unpacked source download (no git, or a folder inside some other clone): the same files
# again, that file among them.
if [ "$(git -C "$racine" rev-parse --show-toplevel 2>/dev/null)" = "$racine" ]; then
    commit=$(git -C "$racine" rev-parse --verify HEAD)
    git -C "$racine" archive --format=tar HEAD | tar -x -C "$dossier/brivane"
    if [ -n "$(git -C "$racine" status --porcelain --untracked-files=no)" ]; then
        dire "the source download holds commit $commit, but the working tree has changes"
    fi
else
    tar -C "$racine" --exclude=./build -c . | tar -x -C "$dossier/brivane"
fi
commit=$(sed -n 's/^commit \([0-9a-f]\{40\}\)$/\1/p' "$dossier/brivane/packaging/commit.txt")
date_commit=$(sed -n 's/^date \([0-9]\{1,\}\)$/\1/p' "$dossier/brivane/packaging/commit.txt")
if [ -z "$commit" ] || [ -z "$date_commit" ]; then
    dire "packaging/commit.txt names no commit and time: not a clone, nor from git archive"
    exit 1
fi
date_source=${SOURCE_DATE_EPOCH:-$date_commit}
[ -d "$qt/source-debian" ] || { dire "$qt keeps no Debian source package"; exit 1; }
[ -d "$traduction/source-debian" ] || { dire "$traduction keeps no Debian source package"; exit 1; }
cp "$qt/source-debian"/* "$traduction/source-debian"/* "$dossier/qt/"
cp "$ici"/*.patch "$dossier/correctifs/"
dsc=${qt_paquet_source}_${qt_version#*:}.dsc
dsc_traductions=${qt_traductions_paquet}_${qt_traductions_version#*:}.dsc

# What built these files: the host's Debian release and the Debian package (with its version) of
# each tool whose output goes into the exe, the MSI or the zip. Another release has another
# MinGW-w64 GCC, binutils or wixl, and so other bytes.
. /etc/os-release
systeme="$PRETTY_NAME, $(cat /etc/debian_version) ($(dpkg --print-architecture))"
outils=(x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ld
    "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++.a)"
    "$(x86_64-w64-mingw32-g++-posix -print-file-name=libmingw32.a)" c++ cmake ninja
    /usr/lib/qt6/bin/lrelease dpkg-source patch wixl msibuild osslsigncode zip
    /usr/lib/python3/dist-packages/pefile.py)
versions=$(for outil in "${outils[@]}"; do
    fichier=$(readlink -f "$(command -v "$outil" || echo "$outil")")
    paquet=$(dpkg-query -S "$fichier" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d : -f 1)
    [ -n "$paquet" ] || { dire "no Debian package holds $fichier"; exit 1; }
    printf '    %s %s\n' "$paquet" "$(dpkg-query -W -f '${Version}' "$paquet")"
done | LC_ALL=C sort -u)

# The rebuild's commands are the indented lines after « Pour refaire » (a test runs them as they
# are, tests/reconstruction_source.sh).
cat >"$dossier/COMMENT-REFAIRE.txt" <<TEXTE
Brivane $version pour Windows : le code source correspondant

Commit : $commit (daté du $(date -u -d "@$date_commit" '+%Y-%m-%d %H:%M:%S') UTC)
Qt : paquet source Debian $qt_paquet_source $qt_version (${qt_suites[*]})
Traduction française des textes de Qt : paquet source Debian $qt_traductions_paquet
$qt_traductions_version (${qt_traductions_suites[*]}), translations/qtbase_fr.ts
Construit sur : $systeme, avec ces paquets Debian :
$versions

brivane/     le code source de Brivane, au commit ci-dessus (brivane/packaging/commit.txt
             donne le commit et sa date, qui date les fichiers construits : git n'est pas utile)
qt/          le paquet source de Qt tel que Debian le publie : $dsc et ses archives,
             et celui de ses traductions : $dsc_traductions et ses archives
             (leurs sommes SHA-256 sont dans chaque .dsc)
correctifs/  les changements de Brivane au code de Qt, appliqués après ceux de Debian
             (les mêmes que brivane/packaging/windows/*.patch)

Pour refaire brivane.exe, le MSI et le zip à l'identique, octet pour octet : sur la même
version de Debian que ci-dessus (« Construit sur »), amd64, avec les mêmes versions de ces
paquets (une autre version de Debian a un autre GCC MinGW-w64, et donne d'autres octets), dans
n'importe quel dossier, sans git ; posez le MSI et le zip publiés dans un dossier publies/ à côté
de ce fichier, puis, dans le dossier brivane/ :

    BRIVANE_QT_SOURCE_DEBIAN=../qt BRIVANE_SIGNATURES_PUBLIEES=../publies ./brivane windows build
    cmp build/windows/paquets/brivane-$version-x64.msi ../publies/brivane-$version-x64.msi
    cmp build/windows/paquets/brivane-$version-windows-x64.zip ../publies/brivane-$version-windows-x64.zip

Le script installe les paquets Debian qui manquent (MinGW-w64, CMake, Ninja, Wine...),
construit Qt à partir de qt/ (sans le chercher sur le réseau), avec les correctifs de Debian
que nomme packaging/windows/qt_epingle.sh puis ceux de correctifs/, compile qtbase_fr.ts avec
le lrelease de Debian (qt6-l10n-tools), que brivane.exe porte en ressource, puis construit le
jeu, son MSI et son zip : build/windows/paquets/ (la première fois, Qt prend de 10 à 25 minutes).
Personne d'autre que l'éditeur ne peut signer : brivane.exe et le MSI reçoivent chacun la
signature du fichier publié (BRIVANE_SIGNATURES_PUBLIEES), qui ne vaut que pour les octets
signés : les deux cmp ne se taisent (et ne réussissent) que si tout ce que contiennent le MSI et
le zip refaits est identique aux fichiers publiés.
Sans BRIVANE_SIGNATURES_PUBLIEES, ils restent sans signature, et seul brivane.exe se compare
alors au publié (celui du zip), sa signature ôtée (osslsigncode remove-signature) : le MSI et
le zip publiés contiennent l'exe signé. Sans BRIVANE_QT_SOURCE_DEBIAN, les mêmes paquets sources sont
pris sur les miroirs Debian de la machine. ./brivane windows (sans build) construit de même,
puis vérifie les paquets sous Wine.

Pour lier le jeu à un Qt modifié : changez le code de Qt, ajoutez votre changement comme
correctif dans packaging/windows/ (il est appliqué après les autres), et relancez la même
commande ; ou donnez à CMake votre propre Qt statique pour Windows :

    BRIVANE_QT_WINDOWS=/chemin/du/qt cmake --preset windows && cmake --build build/windows
TEXTE

tar --sort=name --mtime="@$date_source" --owner=0 --group=0 --numeric-owner --format=gnu \
    --mode=u+rwX,go=rX \
    -C "$travail" -cf "$sortie" "$nom"
dire "source download: $(du -h "$sortie" | cut -f1) $sortie"
