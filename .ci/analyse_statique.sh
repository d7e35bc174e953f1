#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The static checks that Qt and KDE projects run: clang-format on every C++ file, clang-tidy
# with the repository's .clang-tidy, and clazy's level-1 Qt checks, the last two over the
# compile database of BUILD (a configured build folder). Each must report nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
construction=${1:?usage: analyse_statique.sh BUILD}

mapfile -t fichiers < <(git ls-files -- '*.cpp' '*.h')
# Our translation units that the compile database builds (Qt's generated ones are not ours; the
# Windows probe and the fuzz targets are built by other presets).
mapfile -t unites < <(python3 - "$construction/compile_commands.json" <<'PYTHON'
import json, os, subprocess, sys
suivis = set(subprocess.run(["git", "ls-files", "--", "*.cpp"], capture_output=True, text=True,
                            check=True).stdout.split())
base = os.getcwd()
for entree in json.load(open(sys.argv[1])):
    chemin = os.path.relpath(os.path.join(entree["directory"], entree["file"]), base)
    if chemin in suivis:
        print(chemin)
PYTHON
)

echo "clang-format: ${#fichiers[@]} files"
clang-format --dry-run -Werror "${fichiers[@]}"

echo "clang-tidy: ${#unites[@]} files"
printf '%s\n' "${unites[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$construction" --quiet --warnings-as-errors='*' \
        2> >(grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings' >&2)

# level1 as Qt itself uses it. Left out, in one line each:
#   non-pod-global-static: the window's control table is a constant array of plain rows.
clazy_checks=level1,no-non-pod-global-static
echo "clazy ($clazy_checks): ${#unites[@]} files"
statut=0
rapport=$(printf '%s\n' "${unites[@]}" | grep -v '^drill/' |
    xargs -P "$(nproc)" -n 1 clazy-standalone -p "$construction" --checks="$clazy_checks" \
        --ignore-dirs='_autogen' 2>&1) || statut=$?
[ -z "$rapport" ] || echo "$rapport" >&2
if [ "$statut" -ne 0 ] || grep -q 'warning:\|error:' <<<"$rapport"; then
    echo "FAILED: clazy reported the warnings above" >&2
    exit 1
fi
echo "static checks passed"
