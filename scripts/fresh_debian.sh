#!/usr/bin/env bash
# Tries the README's two commands and its recipes as a new user would, on a
# fresh Debian machine: builds a minimal root file system of the Debian release SUITE from
# Debian's archive (mmdebstrap, installed when missing), clones the committed
# HEAD of this checkout into it (as /root/loopsurf, the checkout that the
# README's "Running it" names), and runs ./example.sh and then ./test.sh
# inside it (chroot). Then, as a newcomer goes on, the install block of
# "Running it" as pasted (cmake --install of the build that ./example.sh
# made), and every recipe of the README in its order, in one fresh work
# directory, with the installed loopsurf (tests/e2e/readme_recipes.sh).
# Prints one line per step with its result, for example
#   trixie ./example.sh: ok (report line: 2ptc_I_30_51 30 51 ...; no Java installed)
#   trixie ./test.sh: ok, <n> tests passed
#   trixie README recipes: ok, <n> recipes after the install block
# and exits with 0 when all passed. Not part of the test suite: it takes
# minutes and needs root and Debian's archive.
#
# usage: scripts/fresh_debian.sh SUITE [ARCHIVE]
#   SUITE    the Debian release to try (bookworm, trixie, ...)
#   ARCHIVE  the Debian archive to build it from; by default the one that
#            this machine's own apt uses: the first "deb" source of
#            /etc/apt/sources.list and /etc/apt/sources.list.d (one-line
#            .list files and deb822 .sources files) for a release itself
#            (not its -updates, -security or -backports suites). A machine
#            that is not Debian, or whose apt names no such source, must be
#            given the archive.
# environment:
#   FRESH_DEBIAN_DIR     where the root file system and logs go
#                        (default: a new directory under /var/tmp)
#   FRESH_DEBIAN_KEEP=1  keep the root file system afterwards
#
# Inside the root file system proc, sys (read-only), a private /dev (a tmpfs
# with the few device nodes that builds and tests use, never the machine's
# own /dev), /dev/pts and /dev/shm are mounted. They are unmounted on every
# way out, and the tree is deleted only when findmnt shows no mount left
# below it. The logs of both commands stay in the work directory.
set -euo pipefail

usage="usage: $0 SUITE [ARCHIVE] (SUITE bookworm, trixie, ...)"
[ $# -ge 1 ] && [ $# -le 2 ] && [[ "$1" =~ ^[a-z]+$ ]] || { echo "$usage" >&2; exit 2; }
suite=$1

if [ $# -eq 2 ]; then
    mirror=$2
else
    os=$(. /etc/os-release 2> /dev/null && echo "${ID:-}")
    mirror=""
    [ "$os" = debian ] && mirror=$("$(dirname "$0")/apt_archive.sh")
    if [ -z "$mirror" ]; then
        echo "$0: no Debian archive found in this machine's apt sources; give it: $usage" >&2
        exit 2
    fi
fi
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (mmdebstrap, mount, chroot)" >&2; exit 2; }
src=$(cd "$(dirname "$0")/.." && pwd)
head=$(git -C "$src" rev-parse HEAD)

if ! command -v mmdebstrap > /dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap > /dev/null
fi

work=${FRESH_DEBIAN_DIR:-$(mktemp -d "/var/tmp/fresh_debian.$suite.XXXXXX")}
mkdir -p "$work"
work=$(cd "$work" && pwd)
root=$work/rootfs
[ ! -e "$root" ] || { echo "$0: $root exists already" >&2; exit 2; }

# Mount points below the root file system, deepest first.
mounts_below() {
    findmnt -rn -o TARGET | awk -v r="$root" 'index($0, r "/") == 1 || $0 == r' | sort -r
}

unmount_all() {
    local m
    for m in $(mounts_below); do
        umount "$m" 2> /dev/null || umount -l "$m" || true
    done
}

cleanup() {
    local status=$?
    unmount_all
    if [ -n "$(mounts_below)" ]; then
        echo "$0: still mounted below $root, not deleting it:" >&2
        mounts_below >&2
    elif [ "${FRESH_DEBIAN_KEEP:-0}" != 1 ] && [ -d "$root" ]; then
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

echo "$suite: building the root file system in $root from $mirror" >&2
mmdebstrap --variant=minbase --mode=root "$suite" "$root" "$mirror" > "$work/mmdebstrap.log" 2>&1 ||
    { tail -20 "$work/mmdebstrap.log" >&2; echo "$suite: mmdebstrap failed" ; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No daemon starts from a package installed in the chroot.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t tmpfs -o mode=755,nosuid tmpfs "$root/dev"
for node in "null c 1 3" "zero c 1 5" "full c 1 7" "random c 1 8" "urandom c 1 9" "tty c 5 0"; do
    set -- $node
    mknod -m 666 "$root/dev/$1" "$2" "$3" "$4"
done
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
mkdir -m 755 "$root/dev/pts"
mkdir -m 1777 "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
chmod 1777 "$root/tmp"

git clone -q "$src" "$root/root/loopsurf"
git -C "$root/root/loopsurf" checkout -q --detach "$head"

# in_chroot LOG COMMAND: runs COMMAND in the clone with a clean environment.
in_chroot() {
    local log=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/loopsurf && $*" > "$log" 2>&1
}

result=0
# The README's first command: builds and prints the example's report, with
# the build tools only (no Java runtime).
rc=0
in_chroot "$work/example.log" ./example.sh || rc=$?
report=$(grep '^2ptc_I_30_51 30 51 ' "$work/example.log" | tail -1 || true)
java=$(chroot "$root" /bin/sh -c 'command -v java || true')
if [ "$rc" -eq 0 ] && [ -n "$report" ] && [ -z "$java" ]; then
    echo "$suite ./example.sh: ok (report line: $report; no Java installed)"
else
    echo "$suite ./example.sh: FAILED (exit status $rc${report:+, report line: $report}${java:+, Java installed: $java}; log $work/example.log)"
    result=1
fi

# The README's second command: the whole test suite.
rc=0
in_chroot "$work/test.log" ./test.sh || rc=$?
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$work/test.log" | tail -1 || true)
total=$(echo "$summary" | sed -n 's/.* out of \([0-9]*\).*/\1/p')
failed=$(echo "$summary" | sed -n 's/.*passed, \([0-9]*\) tests failed.*/\1/p')
if [ "$rc" -eq 0 ] && [ -n "$summary" ] && [ "$failed" = 0 ]; then
    echo "$suite ./test.sh: ok, $total tests passed"
else
    names=$(sed -n '/The following tests FAILED:/,$p' "$work/test.log" | grep -oE '^[[:space:]]+[0-9]+ - [^ ]+' |
            awk '{print $3}' | paste -sd' ' || true)
    echo "$suite ./test.sh: FAILED (exit status $rc${summary:+, ${failed} of ${total} tests failed${names:+: $names}}; log $work/test.log)"
    result=1
fi

# The README's recipes: the install block of "Running it" in the shell that
# then runs every recipe, with the loopsurf that it installed.
awk '$0 == "<!-- recipe: install -->" { found = 1; next }
     found && /^```/ { if (inside) exit; inside = 1; next }
     inside { print }' "$root/root/loopsurf/README.md" > "$root/root/install_block.sh"
rc=0
in_chroot "$work/recipes.log" '. /root/install_block.sh &&
    "$LOOPSURF_SRC"/tests/e2e/readme_recipes.sh "$(command -v loopsurf)" "$LOOPSURF_SRC" \
        /tmp/readme-recipes pasted' || rc=$?
recipes=$(grep -c '^ *<!-- recipe: ' "$root/root/loopsurf/README.md" || true)
if [ "$rc" -eq 0 ] && [ -s "$root/root/install_block.sh" ] &&
        [ "$(chroot "$root" /bin/sh -c 'ls /root/.local/bin')" = loopsurf ]; then
    echo "$suite README recipes: ok, $((recipes - 1)) recipes after the install block"
else
    fails=$(grep -c '^FAIL' "$work/recipes.log" || true)
    echo "$suite README recipes: FAILED (exit status $rc, $fails failures; log $work/recipes.log)"
    result=1
fi
exit "$result"
