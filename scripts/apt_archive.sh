#!/usr/bin/env bash
# Prints the Debian archive that this machine's apt installs from: the
# address of the first "deb" source whose suite is a release itself (no "-"
# in it, so not -updates, -security or -backports), on http, https, ftp or
# file, with no trailing slash. One-line sources come first
# (sources.list, then sources.list.d/*.list, options in brackets skipped),
# then deb822 stanzas (sources.list.d/*.sources; a stanza with "Enabled: no"
# is skipped). Prints nothing when there is none. scripts/fresh_debian.sh
# builds its root file systems from this archive.
#
# usage: scripts/apt_archive.sh [ETC_APT]   (default /etc/apt)
set -euo pipefail
etc=${1:-/etc/apt}
{
    for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        # deb [options] URI SUITE COMPONENT...
        sed 's/#.*//; s/\[[^]]*\]//' "$f" | awk '$1 == "deb" && NF >= 3 { print $2, $3 }'
    done
    for f in "$etc"/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush(    i, j, n, m, t, u, s, deb) {
                n = split(types, t)
                for (i = 1; i <= n; i++) if (t[i] == "deb") deb = 1
                if (deb && enabled != "no") {
                    n = split(uris, u); m = split(suites, s)
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
                }
                types = ""; uris = ""; suites = ""; enabled = "yes"
            }
            BEGIN { enabled = "yes" }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { next }                      # a continued value (a key block)
            {
                colon = index($0, ":")
                key = tolower(substr($0, 1, colon - 1))
                value = substr($0, colon + 1)
                if (key == "types") types = value
                else if (key == "uris") uris = value
                else if (key == "suites") suites = value
                else if (key == "enabled") { enabled = tolower(value); gsub(/[ \t]/, "", enabled) }
            }
            END { flush() }' "$f"
    done
} | awk '!found && $2 !~ /-/ && $1 ~ /^(https?|ftp|file):/ { sub(/\/+$/, "", $1); print $1; found = 1 }'
