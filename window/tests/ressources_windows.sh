#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles the Windows resource file with MinGW's windres, then reads the result back and checks
# the version record: Brivane 1.02 in French, its copyright, and the manifest, all tagged French.
set -euo pipefail

windres=$1
rc=$2
objet=$(mktemp --suffix=.o)
trap 'rm -f "$objet"' EXIT

"$windres" --input "$rc" --output "$objet"
relu=$("$windres" --input "$objet" --input-format coff --output-format rc)

for attendu in 'FILEVERSION 1, 2, 0, 0' 'PRODUCTVERSION 1, 2, 0, 0' 'BLOCK "040C04E4"' \
    '"ProductName", "Brivane"' '"FileVersion", "1.02"' '"ProductVersion", "1.02"' \
    'VALUE "Translation", 0x40c, 1252' 'ICON' 'LANGUAGE 12, 1' '"LegalCopyright", L"\251 2026 Les d\351veloppeurs de Brivane' \
    '/* RT_MANIFEST */'; do
    if ! grep -qF "$attendu" <<<"$relu"; then
        echo "$relu" >&2
        echo "FAILED: the compiled resources lack: $attendu" >&2
        exit 1
    fi
done
echo "resources compiled: version record and icon present"
