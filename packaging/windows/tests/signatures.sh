#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The exe (inside the zip) and the MSI carry Authenticode signatures that verify against the
# certificate named by BRIVANE_SIGNATURE_AC. Without it, nothing was meant to be signed: the test
# says so and is skipped (status 77). Usage: signatures.sh MSI ZIP
set -euo pipefail
msi=$1
zip_=$2
if [ -z "${BRIVANE_SIGNATURE_AC:-}" ]; then
    echo "BRIVANE_SIGNATURE_AC is not set: the packages were not meant to be signed"
    exit 77
fi
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
unzip -q "$zip_" Brivane/brivane.exe -d "$travail"
for fichier in "$travail/Brivane/brivane.exe" "$msi"; do
    osslsigncode verify -CAfile "$BRIVANE_SIGNATURE_AC" -in "$fichier" >/dev/null || {
        echo "FAILED: the signature of $(basename "$fichier") does not verify" >&2
        exit 1
    }
    echo "signature verified: $(basename "$fichier")"
done
