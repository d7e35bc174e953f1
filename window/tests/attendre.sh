# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the X11 scripts share: a failure that says what went wrong, and a wait on a condition
# rather than a fixed sleep. Sourced; $attente is how many seconds each step may take.

echouer() {
    echo "FAILED: $*" >&2
    exit 1
}

attendre() { # what, then a command that succeeds once it has happened
    # shellcheck disable=SC2154 # set by the script that sources this one
    local quoi=$1 fin=$((SECONDS + attente))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$fin" ] || echouer "$quoi"
        sleep 0.1
    done
}
