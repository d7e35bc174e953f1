#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a throwaway self-signed code-signing certificate in FOLDER, for a CI run to sign the
# Windows packages and check the signatures: brivane.p12 (certificate and key), mot-de-passe
# (its random password) and brivane.pem (the certificate, to verify against). Nothing of it is
# kept: a release signs with a real certificate, given as paquets_windows.sh says.
# Usage: certificat_jetable.sh FOLDER
set -euo pipefail
dossier=$1
umask 077
openssl rand -hex 24 >"$dossier/mot-de-passe"
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -nodes -subj "/CN=Brivane CI/O=Brivane" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$dossier/cle.pem" -out "$dossier/brivane.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$dossier/cle.pem" -in "$dossier/brivane.pem" \
    -passout "file:$dossier/mot-de-passe" -out "$dossier/brivane.p12"
rm "$dossier/cle.pem"
