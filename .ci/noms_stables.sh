#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two separate builds of the suite (GCC and Clang) must list the same test names, and no name
# may carry a byte dump of a test's parameter: a failure is then found again from run to run.
# Usage: noms_stables.sh BUILD BUILD
set -euo pipefail

# The valgrind run exists only in builds without sanitizers.
noms() { ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -v 'SousValgrind' | sort; }

if ! diff <(noms "$1") <(noms "$2"); then
    echo "FAILED: $1 and $2 list different test names" >&2
    exit 1
fi
if noms "$1" | grep -E 'byte object|GetParam|[^A-Za-z0-9_./<>-]'; then
    echo "FAILED: these test names are not plain names" >&2
    exit 1
fi
echo "test names: the same $(noms "$1" | wc -l) in both builds, all plain"
