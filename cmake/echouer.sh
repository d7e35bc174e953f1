# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the shell tests share, sourced: a failure that says what went wrong and ends the test.
echouer() {
    echo "FAILED: $*" >&2
    exit 1
}
