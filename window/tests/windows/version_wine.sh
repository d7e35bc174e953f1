#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the version record of the linked brivane.exe with the probe, under Wine.
# Usage: version_wine.sh WINE GAME.exe PROBE.exe
set -euo pipefail
wine=$1
jeu=$2
sonde=$3
"$wine" "$sonde" version "$("$wine" winepath -w "$jeu" 2>/dev/null | tr -d '\r')"
