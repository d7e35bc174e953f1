#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reproducible builds: each pair of files, from two builds of one commit, holds the same bytes.
# A file with an Authenticode signature (an exe, an MSI) is compared with it removed, so that
# the signatures alone may differ; for a pair that differs, says where.
# Usage: memes_octets.sh A1 B1 [A2 B2 …]
set -euo pipefail
if [ $# -eq 0 ] || [ $(($# % 2)) -ne 0 ]; then
    echo "usage: memes_octets.sh A1 B1 [A2 B2 …]" >&2
    exit 2
fi
# The MSI's summary, read through olefile.
tables_msi=$(dirname "${BASH_SOURCE[0]}")/../windows/tables_msi.py
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=0

# The file as it was before it was signed, or the file itself.
sans_signature() { # file, copy to write
    if command -v osslsigncode >/dev/null &&
        osslsigncode extract-signature -in "$1" -out "$2.p7" >/dev/null 2>&1; then
        osslsigncode remove-signature -in "$1" -out "$2" >/dev/null
        echo "  (compared without its signature: $(basename "$1"))"
    else
        cp "$1" "$2"
    fi
}

# Where two files differ: the first byte, and for an archive its listings (names, order,
# modes, times).
ou() { # a, b, and the copies compared
    cmp "$3" "$4" | head -n 1 || true
    case "$1" in
    *.zip) diff <(zipinfo -l "$1" | tail -n +3) <(zipinfo -l "$2" | tail -n +3) | head -n 20 || true ;;
    *.deb) diff <(dpkg-deb -c "$1"; dpkg-deb -I "$1") <(dpkg-deb -c "$2"; dpkg-deb -I "$2") |
        head -n 20 || true ;;
    *.msi) diff <("$tables_msi" resume "$1") <("$tables_msi" resume "$2") | head -n 20 || true ;;
    esac
}

n=0
while [ $# -gt 0 ]; do
    a=$1 b=$2
    shift 2
    n=$((n + 1))
    for f in "$a" "$b"; do
        [ -f "$f" ] || { echo "FAILED: no file $f" >&2; exit 1; }
    done
    sans_signature "$a" "$travail/$n-a"
    sans_signature "$b" "$travail/$n-b"
    if cmp -s "$travail/$n-a" "$travail/$n-b"; then
        echo "same bytes: $(basename "$a") ($(stat -c %s "$a") bytes, sha256 $(sha256sum "$travail/$n-a" | cut -c1-16)…)"
    else
        echo "FAILED: $a and $b differ" >&2
        ou "$a" "$b" "$travail/$n-a" "$travail/$n-b" >&2
        echecs=$((echecs + 1))
    fi
done
if [ "$echecs" -ne 0 ]; then
    echo "FAILED: $echecs of $n files differ between the two builds" >&2
    exit 1
fi
echo "reproducible: $n files, the same bytes in both builds"
