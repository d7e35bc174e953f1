#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The static checks that Qt and KDE projects run: clang-format on every C++ file, shellcheck on
# every script, then clang-tidy with the repository's .clang-tidy and clazy's level-1 Qt checks
# over the compile database of each BUILD given (a configured build folder). Each must report
# nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: analyse_statique.sh BUILD..." >&2; exit 1; }
travaux=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

mapfile -t fichiers < <(git ls-files -- '*.cpp' '*.h')
echo "clang-format: ${#fichiers[@]} files"
clang-format --dry-run -Werror "${fichiers[@]}"

# Scripts: the .sh files, and those named without it that start with a shell's #!.
mapfile -t scripts < <(git ls-files -z | while IFS= read -r -d '' f; do
    case "${f##*/}" in
    *.sh) echo "$f" ;;
    *.*) ;;
    *) [ -f "$f" ] && head -n 1 "$f" | grep -qE '^#!.*\b(ba)?sh\b' && echo "$f" ;;
    esac
done)
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck --external-sources "${scripts[@]}"

# clang-tidy runs the checks .clang-tidy names and no others, whichever its version. The one
# exception is in .clang-tidy: the analyser's core checkers that clang-tidy 19 adds.
nommes=$(sed -n '/^Checks:/,/^[A-Z]/p' .clang-tidy | grep -oE '^ +[a-z][^,]*' | tr -d ' ' | sort)
actifs=$(clang-tidy --list-checks drill/tirage.cpp -- | sed 1d | tr -d ' ' | grep . | sort)
absents=$(comm -23 <(echo "$nommes") <(echo "$actifs"))
imprevus=$(comm -13 <(echo "$nommes") <(echo "$actifs") |
    grep -vxE 'clang-analyzer-core\.(BitwiseShift|uninitialized\.NewArraySize)' || true)
if [ -n "$absents$imprevus" ]; then
    echo "FAILED: clang-tidy $(clang-tidy --version | grep -o 'version [0-9.]*') runs other checks than" \
        ".clang-tidy names; not run: ${absents//$'\n'/ }; run, not named: ${imprevus//$'\n'/ }" >&2
    exit 1
fi
echo "clang-tidy's checks: the $(wc -l <<<"$nommes") that .clang-tidy names"

# Our translation units in BUILD's database (Qt's generated ones are not ours): CMake writes each
# one's absolute path on a "file" line of its own.
unites_de() {
    sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$1/compile_commands.json" |
        xargs -r realpath -m --relative-to=. | LC_ALL=C sort -u |
        LC_ALL=C comm -12 - <(git ls-files -- '*.cpp' | LC_ALL=C sort)
}

# level1 as Qt itself uses it. Left out, in one line each:
#   non-pod-global-static: the window's control table is a constant array of plain rows.
clazy_checks=level1,no-non-pod-global-static
statut=0
for construction in "$@"; do
    mapfile -t unites < <(unites_de "$construction")
    [ ${#unites[@]} -gt 0 ] || { echo "FAILED: $construction has none of our files" >&2; exit 1; }
    # A MinGW build: clang takes the target from the compiler's name, but not the libstdc++
    # headers of Debian's MinGW GCC (its "12-posix" is no version to clang); that GCC names them.
    extra=()
    compilateur=$(grep -m 1 -o '"[^" ]*mingw32-g++[^" ]*' "$construction/compile_commands.json" | tr -d '"') || true
    if [ -n "$compilateur" ]; then
        extra+=("-extra-arg-before=--target=$("$compilateur" -dumpmachine)") # clazy's clang needs it said
        while read -r dossier; do
            extra+=("-extra-arg-before=-isystem$dossier")
        done < <("$compilateur" -E -x c++ -v - </dev/null 2>&1 |
            sed -n '/#include <...>/,/^End/p' | grep '/c++' | sed 's/^ *//')
    fi

    # run-clang-tidy takes each file as a pattern; ours are matched whole.
    motifs=()
    for unite in "${unites[@]}"; do motifs+=("^$PWD/${unite//./\\.}\$"); done
    echo "clang-tidy ($construction): ${#unites[@]} files"
    if ! rapport=$(run-clang-tidy -p "$construction" -j "$travaux" -quiet "${extra[@]}" "${motifs[@]}" 2>&1); then
        grep -v -E '^clang-tidy|^\[[0-9]+/[0-9]+\]|[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings' \
            <<<"$rapport" >&2 || true
        echo "FAILED: clang-tidy reported the warnings above" >&2
        statut=1
    fi

    # The drill is plain C++: clazy has nothing to say about it.
    mapfile -t unites_qt < <(printf '%s\n' "${unites[@]}" | grep -v '^drill/')
    echo "clazy ($clazy_checks, $construction): ${#unites_qt[@]} files"
    # The compiler's own warnings are the build's to report (and an error there): here, clazy's.
    clazy_statut=0
    rapport=$(printf '%s\n' "${unites_qt[@]}" |
        xargs -P "$travaux" -n 1 clazy-standalone -p "$construction" --checks="$clazy_checks" \
            --ignore-dirs='_autogen' --extra-arg=-Wno-error "${extra[@]}" 2>&1) || clazy_statut=$?
    if [ "$clazy_statut" -ne 0 ] || grep -qE '\[-Wclazy-|error:' <<<"$rapport"; then
        echo "$rapport" >&2
        echo "FAILED: clazy reported the warnings above" >&2
        statut=1
    fi
done
[ "$statut" -eq 0 ] || exit 1
echo "static checks passed"
