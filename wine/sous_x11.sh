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
# Wine hands a Windows program none of the QT_ variables of its environment (they are taken to
# be the Linux Qt's), but gives it WINEQT_X as QT_X: the ones set here are the program's.
while IFS= read -r -d '' variable; do
    if [[ $variable == QT_*=* ]]; then
        export "WINE$variable"
    fi
done < <(env -0)
"$wine" "$@"
