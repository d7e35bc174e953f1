# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run Windows programs under Wine; $wine names Wine.
# preparer_le_prefixe ends any wineserver of the prefix (one started without the X server now
# there could show no window) and sets up a new prefix alone, before any program: programs
# that set one up at once trip each other, and a prefix set up in haste can lack its system
# DLLs, which Wine then reports only as "could not load kernel32.dll".
# shellcheck disable=SC2154 # $wine is the sourcing script's
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver

preparer_le_prefixe() {
    local prefixe=${WINEPREFIX:?the Wine tests run in a prefix of their own, never ~/.wine}
    local systeme=$prefixe/drive_c/windows/system32/kernel32.dll
    "$wineserver" -k 2>/dev/null || true
    local essai
    for essai in 1 2; do
        [ -f "$systeme" ] && return 0
        [ "$essai" = 1 ] || echo "the Wine prefix $prefixe is incomplete: setting it up again" >&2
        rm -rf "$prefixe"
        "$wine" wineboot -i >/dev/null 2>&1 || true
        "$wineserver" -w 2>/dev/null || true # until the setup's own processes are done
    done
    [ -f "$systeme" ] || { echo "FAILED: Wine could not set up the prefix $prefixe" >&2; return 1; }
}
