#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What is written by hand at a release agrees with the version that project() gives: the
# changelog's first entry, the manual page's header and the metainfo's newest release.
# Usage: verifier_notes_de_version.sh VERSION CHANGELOG MANUAL-PAGE METAINFO
set -euo pipefail
version=$1
echecs=0

verifier() { # where, what it says
    if [ "$2" != "$version" ]; then
        echo "FAILED: $1 says ${2:-nothing}, project() says $version" >&2
        echecs=$((echecs + 1))
    fi
}

verifier "the changelog's first entry" "$(sed -n '1s/^brivane (\([^)]*\)).*/\1/p' "$2")"
verifier "the manual page's header" \
    "$(sed -n 's/^\.TH BRIVANE 1 "[^"]*" "Brivane \([^"]*\)".*/\1/p' "$3")"
verifier "the metainfo's newest release" \
    "$(grep -m 1 -o '<release version="[^"]*"' "$4" | cut -d '"' -f 2)"
[ "$echecs" -eq 0 ] || exit 1
echo "release notes: $version in the changelog, the manual page and the metainfo"
