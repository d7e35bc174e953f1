#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The machine's own Debian mirrors, as apt itself read its sources (one-line or deb822), so that
# what the build fetches comes from where the machine already fetches.
# Usage: miroirs_debian.sh        one "URI SUITE" line for each deb entry of the machine's
#                                 release (bookworm, bookworm-updates, bookworm-security, ...)
#        miroirs_debian.sh SUITE  the URI to fetch SUITE from: the machine's security mirror for
#                                 a -security suite, the main one (its release's) for the others
# Either fails, saying so, when the machine's sources have no such mirror.
set -euo pipefail
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
# RELEASE is the suite as the sources name it; --no-release-info lists entries never updated too.
# shellcheck disable=SC2016 # apt's own fields
entrees=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' |
    awk -v c="$codename" '($2 == c || index($2, c "-") == 1) && !vu[$0]++ { sub(/\/$/, "", $1); print }')
case "${1:-}" in
"") genre="$codename"; uri=$entrees ;;
*-security) genre=security; uri=$(awk '$2 ~ /-security$/ { print $1; exit }' <<<"$entrees") ;;
*) genre=main; uri=$(awk -v c="$codename" '$2 == c { print $1; exit }' <<<"$entrees") ;;
esac
[ -n "$uri" ] || { echo "no Debian $genre mirror in the machine's apt sources" >&2; exit 1; }
echo "$uri"
