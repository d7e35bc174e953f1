#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under Wine on the X server that xvfb-run started, with a wineserver of
# its own: one started earlier without a display (as the headless tests start it) cannot show
# windows. Usage: sous_x11.sh WINE PROGRAM.exe [ARGUMENT...]
set -euo pipefail
wine=$1
shift
# shellcheck source-path=SCRIPTDIR source=prefixe.sh
source "$(dirname "$0")/prefixe.sh"
preparer_le_prefixe
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" "$@"
