#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The end-to-end run with the game under valgrind memcheck: it must report no memory error. The
# game is stopped by a signal at the end, so the verdict is read from valgrind's log, and leaks
# are left to LeakSanitizer in the test suite, where every program ends normally.
# Usage: bout_en_bout_valgrind.sh ATTENTES.sh GAME
set -euo pipefail

attentes=$1
jeu=$2
ici=$(dirname "$0")
journal=$(mktemp)
trap 'rm -f "$journal"' EXIT

ATTENTE=60 bash "$ici/bout_en_bout.sh" "$attentes" valgrind --log-file="$journal" --child-silent-after-fork=yes \
    --leak-check=no --num-callers=40 \
    --suppressions="$ici/valgrind-qt.supp" "$jeu"

resume=$(grep -E 'ERROR SUMMARY' "$journal" || true)
echo "valgrind: $resume"
if ! grep -q 'ERROR SUMMARY: 0 errors' <<<"$resume"; then
    cat "$journal" >&2
    echo "FAILED: valgrind found errors" >&2
    exit 1
fi
