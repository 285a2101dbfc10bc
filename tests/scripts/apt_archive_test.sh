#!/usr/bin/env bash
# Runs scripts/apt_archive.sh on small apt configurations: the archive of a
# release is found in one-line and deb822 sources, past comments, source
# package lines, options, security and update suites, disabled stanzas and
# key blocks; a configuration without one gives nothing.
#
# usage: apt_archive_test.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
src=$1
scratch=$2

failures=0
# expect NAME WANTED: the archive that the configuration in $scratch/NAME gives.
expect() {
    local got
    got=$("$src/scripts/apt_archive.sh" "$scratch/$1")
    local status=$?
    if [ "$status" -ne 0 ] || [ "$got" != "$2" ]; then
        echo "FAIL: $1: got '$got' (exit status $status), expected '$2'"
        failures=$((failures + 1))
    fi
}

rm -rf "$scratch"
mkdir -p "$scratch"/{one-line,deb822,both,none}/sources.list.d

cat > "$scratch/one-line/sources.list" <<'END'
# deb http://commented.example.org/debian trixie main
deb-src http://source.example.org/debian trixie main
deb http://security.example.org/debian-security trixie-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://ftp.example.org/debian/ trixie main contrib
deb http://later.example.org/debian trixie main
END

cat > "$scratch/deb822/sources.list.d/debian.sources" <<'END'
Types: deb
URIs: http://disabled.example.org/debian
Suites: trixie
Components: main
Enabled: no

# URIs: http://commented.example.org/debian
Types: deb-src deb
URIs: http://mirror.example.net/debian/
Suites: trixie-updates trixie
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 URIs: http://inside.example.org/debian
 -----END PGP PUBLIC KEY BLOCK-----
END

# The one-line sources come first; a .list file with only updates does not
# count.
echo 'deb http://updates.example.org/debian bookworm-updates main' \
    > "$scratch/both/sources.list.d/updates.list"
printf 'Types: deb\nURIs: file:/srv/mirror\nSuites: bookworm\nComponents: main\n' \
    > "$scratch/both/sources.list.d/local.sources"

printf 'deb-src http://ftp.example.org/debian trixie main\n' > "$scratch/none/sources.list"

expect one-line http://ftp.example.org/debian
expect deb822 http://mirror.example.net/debian
expect both file:/srv/mirror
expect none ""
expect missing ""

[ "$failures" -eq 0 ] && echo "all apt configurations read as expected"
exit "$((failures > 0))"
