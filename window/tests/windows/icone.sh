#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the icon back out of the linked brivane.exe: Windows 10/11 show its 256 px image in
# Start and Explorer, and the title bar its 16 px one. Usage: icone.sh WRESTOOL ICOTOOL GAME.exe
set -euo pipefail
icone=$(mktemp --suffix=.ico)
trap 'rm -f "$icone"' EXIT
"$1" --extract --type=14 --output="$icone" "$3"
tailles=$("$2" --list "$icone" 2>/dev/null)
for taille in 256 48 32 16; do
    grep -q -- "--width=$taille --height=$taille --bit-depth=32" <<<"$tailles" ||
        { echo "FAILED: the icon has no $taille px image: $tailles" >&2; exit 1; }
done
echo "icon: 256, 48, 32 and 16 px images"
