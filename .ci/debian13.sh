#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The commit under test, as a new user on Debian 13 (trixie) would try it: in a pristine minbase
# root made with debootstrap from this machine's own Debian mirror, the README's test command
# (./brivane test, which installs its packages), the Debian package check (./brivane package),
# the static checks with Debian 13's tools (./brivane lint), then the built .deb installed with
# apt and played end to end on Xvfb, and the Windows zip's brivane.exe, which ./brivane windows
# built before this step, read by a UI Automation client under Debian 13's Wine 10
# (./brivane uia): Debian 12's Wine 8 has no UI Automation client.
#
# The debootstrapped root is kept in ${XDG_CACHE_HOME:-~/.cache}/brivane/debian13/, keyed by
# the day's package lists (the InRelease files of trixie's suites); an older one is removed. Each
# run works on a copy of it, removed at the end, so the cached root stays as debootstrap left it.
# Its programs run in PID and mount namespaces of their own (with proc, sys, dev, dev/pts, a tmpfs
# dev/shm and /tmp, and the machine's resolv.conf), so that none outlives the run, nor a mount.
# ./brivane installs there without asking, as in CI: the root is a scratch copy.
# Usage: .ci/debian13.sh [uia] (as root; CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL pass
# on); with uia, the UI Automation reading alone, in a copy of the same root.
set -euo pipefail
cd "$(dirname "$0")/.."
seule_uia=
case "${1:-}" in
'') ;;
uia) seule_uia=1 ;;
*)
    echo "usage: .ci/debian13.sh [uia]" >&2
    exit 2
    ;;
esac

readonly publication=trixie
dire() { printf 'debian13: %s\n' "$*" >&2; }
echouer() {
    dire "FAILED: $*"
    exit 1
}

# What ./brivane windows built, for ./brivane uia: the zip a player downloads, the UI Automation
# client, and what the tests expect of the window.
windows=(build/windows/paquets/brivane-*-windows-x64.zip
    build/windows/window/tests/windows/brivane_lecteur_uia.exe build/windows/window/tests/attentes.sh)
for fichier in "${windows[@]}"; do
    [ -f "$fichier" ] || echouer "no $fichier: run ./brivane windows first (.ci/run does, before this step)"
done

# On Debian 13 itself, the steps of .ci/run before this one were already Debian 13's (the
# .deb is then not installed and played: that would install it on the machine itself); only the
# UI Automation reading, which needs its Wine, is left.
codename_machine=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$codename_machine" = "$publication" ]; then
    dire "this machine runs Debian 13 ($publication): .ci/run's steps were Debian 13's, no nested root"
    dire "./brivane uia"
    exec ./brivane uia
fi

[ "$(id -u)" -eq 0 ] || echouer "run as root: debootstrap, mount and chroot need it"
for outil in debootstrap curl; do
    if ! command -v "$outil" >/dev/null; then
        dire "installing $outil"
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
            --no-install-recommends "$outil" >&2
    fi
done

# The machine's Debian mirrors (miroirs_debian.sh), each suite of its release renamed for
# trixie's: bookworm -> trixie, bookworm-updates -> trixie-updates, and so on.
. /etc/os-release
suites=$(packaging/miroirs_debian.sh | while read -r uri suite; do
    echo "$uri $publication${suite#"$VERSION_CODENAME"}"
done) || echouer "no Debian mirror in the machine's apt sources"
miroir=$(packaging/miroirs_debian.sh "$VERSION_CODENAME") || echouer "no Debian main mirror to take $publication from"
trousseau=/usr/share/keyrings/debian-archive-keyring.gpg
dire "mirror $miroir, keyring $trousseau"
sources=$(while read -r uri suite; do
    printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n\n' "$uri" "$suite" "$trousseau"
done <<<"$suites")

# The cache key: today's InRelease of each of trixie's suites.
cle=$(while read -r uri suite; do
    curl -fsS "$uri/dists/$suite/InRelease" || echouer "cannot fetch $uri/dists/$suite/InRelease"
done <<<"$suites" | sha256sum | cut -c 1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/brivane/debian13
mkdir -p "$cache"
base=$cache/racine-$cle
# One run at a time makes, removes or copies a cached root.
exec {verrou}>"$cache/verrou"
flock "$verrou"
for ancienne in "$cache"/racine-*; do
    if [ -d "$ancienne" ] && [ "$ancienne" != "$base" ]; then
        dire "removing the root of older package lists: $ancienne"
        rm -rf --one-file-system "$ancienne"
    fi
done

debut=$SECONDS
if [ ! -d "$base" ]; then
    dire "debootstrap --variant=minbase $publication from $miroir"
    rm -rf --one-file-system "$base.partiel"
    debootstrap --variant=minbase --keyring="$trousseau" "$publication" "$base.partiel" "$miroir" \
        >"$cache/debootstrap.log" 2>&1 || { tail -n 30 "$cache/debootstrap.log" >&2; echouer "debootstrap"; }
    mv "$base.partiel" "$base"
    dire "root made in $((SECONDS - debut)) s"
else
    dire "root of today's package lists found in the cache: $base"
fi

# The run's own copy. What is mounted in it is mounted in each program's namespace (see
# dans_la_racine), and goes with it.
racine=$(mktemp -d "$cache/essai.XXXXXX")
restes() { # processes still running in the copy (there should be none: see unshare below)
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$racine" ] && echo "${p#/proc/}"
    done
    return 0
}
nettoyer() {
    if mountpoint -q "$racine"; then
        umount "$racine" || true
    fi
    if grep -qF " $racine/" /proc/self/mounts || mountpoint -q "$racine"; then
        dire "something is still mounted under $racine: left in place"
    else
        rm -rf --one-file-system "$racine"
    fi
}
trap nettoyer EXIT
trap 'exit 130' INT TERM

cp -a "$base/." "$racine/"
exec {verrou}>&- # the lock goes with it, and no program of the run inherits it
touch "$racine/etc/resolv.conf"

# trixie's suites from the machine's mirror; no service starts from a package's install.
rm -f "$racine/etc/apt/sources.list"
printf '%s\n' "$sources" >"$racine/etc/apt/sources.list.d/debian.sources"
printf '#!/bin/sh\nexit 101\n' >"$racine/usr/sbin/policy-rc.d"
chmod 755 "$racine/usr/sbin/policy-rc.d"

# The commit under test, cloned as a new user would (the static checks list files with git),
# clean: none of this clone's build folders.
git clone --quiet --no-hardlinks "$PWD" "$racine/root/brivane"
git -C "$racine/root/brivane" checkout --quiet --detach "$(git rev-parse HEAD)"
dire "commit $(git rev-parse --short HEAD) in $racine/root/brivane"
# The root has no git until the static checks install it: the time the builds write is the commit's.
date_du_commit=$(git log -1 --format=%ct HEAD)

# The copy is made a mount point of its own, so that each program's mount namespace can make it
# private before mounting anything under it. unshare --propagation private would make every
# mount private, but that needs / to be a mount point, which it is not in a build chroot
# ("cannot change root filesystem propagation: Invalid argument").
mount --bind "$racine" "$racine"

# In the root: PID 1 of a namespace of its own, with its own /proc, and in a mount namespace of
# its own, with sys, dev, dev/pts, a tmpfs dev/shm and /tmp, and the machine's resolv.conf; when
# it ends, the kernel ends whatever it left running, and unmounts all. Its mounts stay in it,
# wherever the machine's mounts are shared: the copy is made private there before any mount
# (hence proc mounted here, not by --mount-proc), and so is each bind mount, which would
# otherwise join its source's peers, before anything is mounted under it.
dans_la_racine() {
    # shellcheck disable=SC2016 # expanded by the bash that unshare starts
    unshare --mount --propagation unchanged --pid --fork --kill-child \
        bash -euc 'mount --make-rprivate "$0"
            mount -t proc -o nosuid,nodev,noexec proc "$0/proc"
            mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$0/sys"
            mount --bind /dev "$0/dev"
            mount --make-private "$0/dev"
            mount --bind /dev/pts "$0/dev/pts"
            mount --make-private "$0/dev/pts"
            mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$0/dev/shm"
            mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$0/tmp"
            mount --bind -o ro /etc/resolv.conf "$0/etc/resolv.conf"
            mount --make-private "$0/etc/resolv.conf"
            exec chroot "$0" "$@"' "$racine" \
        /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-true}" DEBIAN_FRONTEND=noninteractive \
        SOURCE_DATE_EPOCH="$date_du_commit" \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        ${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL} \
        bash -euo pipefail -c "cd /root/brivane && $1"
}

# The Windows build's zip, client and expectations where ./brivane uia looks for them.
uia() {
    local fichier
    for fichier in "${windows[@]}"; do
        mkdir -p "$racine/root/brivane/$(dirname "$fichier")"
        cp "$fichier" "$racine/root/brivane/$fichier"
    done
    dire "./brivane uia: the zip's brivane.exe read through UI Automation under Debian 13's Wine"
    local debut_uia=$SECONDS
    dans_la_racine './brivane uia'
    dire "./brivane uia took $((SECONDS - debut_uia)) s"
}

dire "apt: the day's security updates"
dans_la_racine 'apt-get -qq update && apt-get -qq -y upgrade >/dev/null'
if [ -n "$seule_uia" ]; then
    uia
    [ -z "$(restes)" ] || echouer "processes were left running in the root: $(restes)"
    dire "passed in $((SECONDS - debut)) s"
    exit 0
fi
dire "$(dans_la_racine 'cat /etc/debian_version') : ./brivane test"
dans_la_racine './brivane test'
dire "./brivane package"
dans_la_racine './brivane package'
dire "./brivane lint, with Debian 13's clang-format, clang-tidy, clazy, shellcheck and reuse"
dans_la_racine './brivane lint'
uia
dire "the built .deb installed with apt, then played end to end on Xvfb"
# Xvfb is started here rather than by xvfb-run, which can wait forever for a ready signal that
# came before it waited: -displayfd writes the display's number once it takes connections.
# shellcheck disable=SC2016 # expanded in the root, by the shell that dans_la_racine starts
dans_la_racine 'apt-get -q -y install ./build/package/brivane_*.deb &&
    dpkg-query -W brivane &&
    { Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>/tmp/affichage >/dev/null 2>&1 & } &&
    timeout 30 bash -c "until [ -s /tmp/affichage ]; do sleep 0.1; done" &&
    DISPLAY=:$(cat /tmp/affichage) timeout 120 bash window/tests/bout_en_bout.sh build/ci/window/tests/attentes.sh /usr/bin/brivane'
[ -z "$(restes)" ] || echouer "processes were left running in the root: $(restes)"
dire "passed in $((SECONDS - debut)) s"
