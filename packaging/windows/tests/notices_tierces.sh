#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The third-party code that Qt links into brivane.exe has its notice in the file both packages
# carry, and that file names nothing the exe does not hold. What the exe holds is read from its
# own symbols (nm), through the table below: for each component of Qt's attribution files, by
# its id, the symbols that only its code defines.
# Usage: notices_tierces.sh GAME.exe(unstripped) ZIP MSI
set -euo pipefail
jeu=$1
zip_=$2
msi=$3
# shellcheck source-path=SCRIPTDIR source=../../../cmake/echouer.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../cmake/echouer.sh"

# id, then an extended regular expression over the exe's symbol names (mangled: a member of
# class C starts _ZN, or _ZNK if const, then C's length and name; a mere mention of C, as a
# parameter's type, is not its code).
composants=$(
    cat <<'TABLE'
pcre2	^pcre2_(compile|match|jit_compile)_16$
pcre2-sljit	^sljit_
doubleconversion	double_conversion
zlib	^z_(deflate|inflate|crc32|adler32)
libpng	^png_(create_read_struct|read_info|read_row)$
tinycbor	^_?cbor_(encode|encoder_|parser_|value_)
grayraster	qt_ft_grays|gray_raster
smooth-scaling-algorithm	QImageScale
xserverhelper	miRegionOp|miSetExtents|PolygonRegion
siphash	siphash
easing	easeIn(Quad|Cubic|Elastic|Bounce)
unicode-character-database	QUnicodeTables
unicode-cldr	locale_data|QLocaleData|windowsDataTable|zoneDataTable
md4	md4_context
md5	MD5(Init|Update|Final|Transform)
sha1	sha1(Update|ProcessChunk|InitState)
sha3_keccak	Keccak
sha3_endian	Keccak
rfc6234	SHA(224|256|384|512)(Input|Reset|Result)
blake2	blake2[bs]_
webgradients	_ZN9QGradientC[12]ENS_6PresetE
opengl-headers	^_ZNK?[0-9]+QOpenGL(Context|Functions)
aglfn	agl_map|glyphName
TABLE
)

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# Symbols only: a section's name (".pdata$…") repeats the name of a function it describes.
x86_64-w64-mingw32-nm --defined-only "$jeu" | awk 'NF >= 3 && $NF !~ /^\./ { print $NF }' |
    LC_ALL=C sort -u >"$travail/symboles"
[ -s "$travail/symboles" ] || echouer "$jeu has no symbol table (stripped?)"

unzip -p "$zip_" Brivane/LICENCES-TIERCES.txt | tr -d '\r' >"$travail/zip.txt"
msiextract -C "$travail/msi" "$msi" >/dev/null
notices_msi=$(find "$travail/msi" -name LICENCES-TIERCES.txt)
[ -n "$notices_msi" ] || echouer "the MSI installs no LICENCES-TIERCES.txt"
tr -d '\r' <"$notices_msi" >"$travail/msi.txt"
cmp -s "$travail/zip.txt" "$travail/msi.txt" || echouer "the zip's and the MSI's notices differ"

# Each component the notices name, one per "[id]" heading line.
sed -n 's/^\[\([^]]*\)\] in Qt.s .*/\1/p' "$travail/zip.txt" | sort -u >"$travail/nommes"
[ -s "$travail/nommes" ] || echouer "LICENCES-TIERCES.txt names no component"

trouves=0
while IFS=$'\t' read -r id motif; do
    if grep -Eq "$motif" "$travail/symboles"; then
        trouves=$((trouves + 1))
        grep -qxF "$id" "$travail/nommes" ||
            echouer "brivane.exe holds $id ($(grep -Em1 "$motif" "$travail/symboles")) but has no notice for it"
        echo "in the exe, with its notice: $id"
    fi
done <<<"$composants"
[ "$trouves" -gt 0 ] || echouer "no third-party component found in $jeu: is the table out of date?"

# And nothing more: a notice for code that is not there is a sign the selection is wrong.
while read -r id; do
    motif=$(awk -F '\t' -v id="$id" '$1 == id { print $2 }' <<<"$composants")
    [ -n "$motif" ] || echouer "a notice for $id, which this test cannot look for: add it to the table"
    grep -Eq "$motif" "$travail/symboles" || echouer "a notice for $id, which brivane.exe does not hold"
done <"$travail/nommes"
echo "every third-party component in brivane.exe has its notice, and only those"
