#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a reviewer does with the source download: unpack it in a folder of its own, put the
# released MSI and zip beside it, and run the commands that its COMMENT-REFAIRE.txt gives, with
# an empty cache (XDG_CACHE_HOME), a fresh environment and no git on PATH; Qt is built again
# from the download's qt/. The MSI and the zip must come out as the release's bytes, signatures
# included, which the rebuild takes from the released files (the commands' own cmp), and so must
# the exe before it was stripped and signed (memes_octets.sh, which also says where files differ).
# Usage: reconstruction_source.sh SOURCE.tar EXE MSI ZIP KEPT (EXE, MSI, ZIP: the release's, as
# built beside SOURCE.tar; KEPT: an empty folder, where the rebuild's output and the files it
# built are kept, to be compared again; the rest goes)
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
archive=$(realpath "$1")
exe=$2
msi=$3
zip_=$4
garde=$(realpath -m "$5")
journal=$garde/reconstruction.log
echouer() {
    echo "FAILED: $*" >&2
    exit 1
}
for fichier in "$archive" "$exe" "$msi" "$zip_"; do
    [ -f "$fichier" ] || echouer "no $fichier: build the packages first (./brivane windows rebuild does)"
done

travail=$(mktemp -d "${TMPDIR:-/tmp}/brivane-reconstruction.XXXXXX")
trap 'rm -rf "$travail"' EXIT
tar -xf "$archive" -C "$travail"
dossier=$travail/$(basename "$archive" .tar)
[ -f "$dossier/COMMENT-REFAIRE.txt" ] || echouer "$archive holds no COMMENT-REFAIRE.txt"
[ -z "$(find "$dossier" -name .git)" ] || echouer "the source download holds a .git"
rm -rf "$garde"
mkdir -p "$garde"
# Where COMMENT-REFAIRE.txt says to put them: publies/, beside it.
mkdir "$dossier/publies"
cp "$msi" "$zip_" "$dossier/publies/"

# Every command of PATH but git.
outils=$travail/outils-sans-git
mkdir "$outils"
IFS=: read -r -a dossiers <<<"$PATH"
for d in "${dossiers[@]}"; do
    for outil in "$d"/*; do
        nom=$(basename "$outil")
        case "$nom" in git | git-*) continue ;; esac
        if [ -x "$outil" ] && [ ! -e "$outils/$nom" ]; then
            ln -s "$outil" "$outils/$nom"
        fi
    done
done
! PATH=$outils command -v git >/dev/null || echouer "git is still on PATH"

# The commands: the indented lines that follow « Pour refaire ».
commandes=$(awk '/^Pour refaire/ { dans = 1; next }
    dans && /^    / { sub(/^    /, ""); print; vu = 1; next }
    dans && vu { exit }' "$dossier/COMMENT-REFAIRE.txt")
[ -n "$commandes" ] || echouer "COMMENT-REFAIRE.txt gives no command after « Pour refaire »"
echo "in $dossier/brivane, with XDG_CACHE_HOME=$travail/cache and no git:"
printf '%s\n' "$commandes"

debut=$SECONDS
statut=0
(cd "$dossier/brivane" &&
    env -i HOME="$HOME" PATH="$outils" LANG=C.UTF-8 CI=true XDG_CACHE_HOME="$travail/cache" \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        bash -euo pipefail -c "$commandes") >"$journal" 2>&1 || statut=$?
duree=$((SECONDS - debut))
echo "the rebuild took $((duree / 60)) min $((duree % 60)) s (its output: $journal)"
if [ "$statut" -ne 0 ]; then
    tail -n 40 "$journal" >&2
    echo "FAILED: COMMENT-REFAIRE.txt's commands ended with status $statut" >&2
fi

refait=$dossier/brivane/build/windows
for fichier in window/brivane.exe window/brivane.exe.map "paquets/$(basename "$msi")" "paquets/$(basename "$zip_")"; do
    if [ -f "$refait/$fichier" ]; then
        cp "$refait/$fichier" "$garde/"
    fi
done
comparaison=0
"$ici/../../tests/memes_octets.sh" "$exe" "$garde/brivane.exe" \
    "$msi" "$garde/$(basename "$msi")" "$zip_" "$garde/$(basename "$zip_")" || comparaison=$?
if [ "$statut" -ne 0 ] || [ "$comparaison" -ne 0 ]; then
    echouer "the source download does not rebuild the release's bytes"
fi
echo "the source download's instructions rebuild the release's exe, MSI and zip, byte for byte"
