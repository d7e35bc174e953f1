#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the exe's PE header tells Windows' loader: a GUI program for Windows 10 (subsystem
# version 10.0, so that an older loader refuses it at once, which matters for the zip, which
# has no installer to refuse it), fit for a remote-desktop host as it is (TERMINAL_SERVER_AWARE).
# Usage: en_tete_exe.sh OBJDUMP EXE
set -euo pipefail
en_tete=$("$1" -p "$2")
echecs=0
champ() { awk -v c="$1" '$1 == c {print $2}' <<<"$en_tete"; }
verifier() { # what, expected, found
    if [ "$2" = "$3" ]; then
        echo "ok: $1 ($3)"
    else
        echo "FAILED: $1: expected $2, found ${3:-nothing}" >&2
        echecs=$((echecs + 1))
    fi
}
verifier "subsystem version" 10.0 "$(champ MajorSubsystemVersion).$(champ MinorSubsystemVersion)"
verifier "operating system version" 10.0 "$(champ MajorOSystemVersion).$(champ MinorOSystemVersion)"
verifier "subsystem" "00000002" "$(champ Subsystem)"
verifier "remote-desktop aware" TERMINAL_SERVICE_AWARE \
    "$(grep -o TERMINAL_SERVICE_AWARE <<<"$en_tete" || true)"
[ "$echecs" -eq 0 ]
