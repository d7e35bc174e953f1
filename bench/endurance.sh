#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the memory soak under a window manager, as players have one, in the X server that
# xvfb-run started. Usage: endurance.sh SOAK-PROGRAM, or a tool and its arguments before it
set -euo pipefail
attente=30 # seconds at most for openbox to start
# shellcheck source-path=SCRIPTDIR source=../window/tests/outils_x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/../window/tests/outils_x11.sh"
lancer_le_gestionnaire openbox
QT_QPA_PLATFORM=xcb "$@"
