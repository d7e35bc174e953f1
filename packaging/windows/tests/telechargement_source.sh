#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The source download, unpacked into a clean folder, holds what the build used: the game's
# source at the commit built, file for file, with the commit and its time; Debian's source packages of the pinned Qt and of
# its translations, each tarball with the checksum its .dsc gives, each .dsc being the one that
# the Qt build or the translation's build unpacked; and Brivane's patches to Qt, byte for byte.
# Usage: telechargement_source.sh SOURCE.tar QT TRANSLATION SOURCE_DIR (QT: the Qt for Windows
# the game was linked against; TRANSLATION: the folder of the Qt translation the exe carries;
# SOURCE_DIR: the clone it was built from).
set -euo pipefail
archive=$1
qt=$2
traduction=$3
racine=$4
# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"

propre=$(mktemp -d)
trap 'rm -rf "$propre"' EXIT
tar -xf "$archive" -C "$propre"
nom=$(basename "$archive" .tar)
dossier=$propre/$nom
[ -d "$dossier" ] || echouer "$archive does not unpack into $nom/"
for partie in brivane qt correctifs COMMENT-REFAIRE.txt; do
    [ -e "$dossier/$partie" ] || echouer "the source download has no $partie"
done

# The game: every file of the commit, with its blob's hash, but for those that git archive
# fills in (export-subst: packaging/commit.txt, the commit and its time), which are git
# archive's own rendering. An unpacked source download has no git: its download holds its own
# files, byte for byte.
if [ "$(git -C "$racine" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$racine" && pwd -P)" ]; then
    commit=$(git -C "$racine" rev-parse HEAD)
    git -C "$racine" ls-tree -r HEAD | while read -r mode type objet chemin; do
        [ "$type" = blob ] || continue
        [ "$mode" != 120000 ] || continue # a symbolic link, checked by its target
        [ -f "$dossier/brivane/$chemin" ] || echouer "the game's source lacks $chemin"
        if [ "$(git -C "$racine" check-attr export-subst -- "$chemin")" = "$chemin: export-subst: set" ]; then
            cmp -s "$dossier/brivane/$chemin" <(git -C "$racine" archive HEAD -- "$chemin" | tar -xO) ||
                echouer "the game's $chemin is not what git archive writes for commit $commit"
        elif [ "$(git hash-object --no-filters "$dossier/brivane/$chemin")" != "$objet" ]; then
            echouer "the game's $chemin differs from commit $commit"
        fi
    done
    nombre=$(git -C "$racine" ls-tree -r HEAD | grep -c ' blob ')
    date_commit=$(git -C "$racine" log -1 --format=%ct)
else
    commit=$(sed -n 's/^commit //p' "$racine/packaging/commit.txt")
    date_commit=$(sed -n 's/^date //p' "$racine/packaging/commit.txt")
    (cd "$racine" && find . -path ./build -prune -o -type f -print) | while read -r chemin; do
        cmp -s "$racine/$chemin" "$dossier/brivane/$chemin" ||
            echouer "the game's $chemin is not the one in $racine"
    done
    nombre=$(cd "$racine" && find . -path ./build -prune -o -type f -print | wc -l)
fi
[ "$(find "$dossier/brivane" -type f | wc -l)" = "$nombre" ] ||
    echouer "the game's source holds other files than commit $commit's $nombre"
grep -qx "Commit : $commit (daté du $(date -u -d "@$date_commit" '+%Y-%m-%d %H:%M:%S') UTC)" \
    "$dossier/COMMENT-REFAIRE.txt" || echouer "COMMENT-REFAIRE.txt does not name commit $commit and its time"
for ligne in "commit $commit" "date $date_commit"; do
    grep -qx "$ligne" "$dossier/brivane/packaging/commit.txt" ||
        echouer "the game's packaging/commit.txt does not say: $ligne"
done

# Qt and its translations: each pinned package, the very .dsc its build unpacked, and the
# tarballs it names; nothing else.
# shellcheck source-path=SCRIPTDIR source=../qt_epingle.sh
. "$dossier/brivane/packaging/windows/qt_epingle.sh"
grep -q "^Debian $qt_paquet_source $qt_version " "$qt/BRIVANE-QT-SOURCE.txt" ||
    echouer "the Qt that was linked was not built from $qt_paquet_source $qt_version"
fichiers=0
verifier_paquet() { # the .dsc's name, the folder of the one its build used
    local dsc=$1 utilise=$2 version
    version=${dsc%.dsc}
    version=${version#*_}
    [ -f "$dossier/qt/$dsc" ] || echouer "the source download has no qt/$dsc"
    [ "$(sha256sum <"$dossier/qt/$dsc")" = "$(sha256sum <"$utilise/$dsc")" ] ||
        echouer "qt/$dsc is not the .dsc the build used ($utilise)"
    grep -qx "Version: \([0-9]*:\)\?$version" "$dossier/qt/$dsc" ||
        echouer "qt/$dsc is not version $version"
    attendus=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) \([0-9]\+\) \(.*\)$/\1 \2 \3/p' \
        "$dossier/qt/$dsc")
    [ -n "$attendus" ] || echouer "qt/$dsc lists no SHA-256 checksums"
    while read -r somme taille fichier; do
        [ -f "$dossier/qt/$fichier" ] || echouer "qt/ lacks $fichier, which $dsc names"
        [ "$(stat -c %s "$dossier/qt/$fichier")" = "$taille" ] || echouer "qt/$fichier: not $taille bytes"
        [ "$(sha256sum "$dossier/qt/$fichier" | cut -d ' ' -f1)" = "$somme" ] ||
            echouer "qt/$fichier: its SHA-256 is not the one $dsc gives"
        echo "qt/$fichier: $somme"
    done <<<"$attendus"
    fichiers=$((fichiers + $(wc -l <<<"$attendus") + 1))
}
dsc=${qt_paquet_source}_${qt_version#*:}.dsc
verifier_paquet "$dsc" "$qt/source-debian"
dsc_traductions=${qt_traductions_paquet}_${qt_traductions_version#*:}.dsc
verifier_paquet "$dsc_traductions" "$traduction/source-debian"
[ "$(find "$dossier/qt" -type f | wc -l)" = "$fichiers" ] ||
    echouer "qt/ holds more than $dsc, $dsc_traductions and their tarballs"

# Brivane's patches: those the Qt build applied (BRIVANE-QT-SOURCE.txt names them), unchanged.
appliques=$(sed -n 's/^Patched with: //p' "$qt/BRIVANE-QT-SOURCE.txt" | tr ' ' '\n' | sed '/^$/d' | sort)
[ "$(find "$dossier/correctifs" -mindepth 1 -maxdepth 1 -printf "%f\n" | sort)" = "$appliques" ] ||
    echouer "correctifs/ does not hold the patches the Qt build applied: $appliques"
for correctif in $appliques; do
    cmp -s "$dossier/correctifs/$correctif" "$racine/packaging/windows/$correctif" ||
        echouer "correctifs/$correctif differs from the one in the source"
done
echo "the source download holds commit $commit, $dsc and $dsc_traductions with their tarballs, and $(wc -w <<<"$appliques") patches"
