#!/usr/bin/env bash
# Checks scripts/jmol_render.sh on the ways a Jmol run can go wrong: a
# picture without the surface (real Jmol, on a JSmol script whose surface
# triangles are taken out), a Java process that stays after the script's end,
# one that never finishes, Java's note about JDK_JAVA_OPTIONS (no error), an
# exception (an error), a virtual X server that takes longer to start than
# Jmol's time limit (no error) and renders that succeed, which print
# nothing. All but the first and one of the last run a stand-in for Jmol
# (tests/support/fake_jmol); the slow server is a stand-in for Xvfb
# (tests/support/fake_xvfb).
#
# usage: check_jmol_render.sh SCRATCH_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
render=$root/scripts/jmol_render.sh
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch/fake" "$scratch/slow_x"
ln -s "$root/tests/support/fake_jmol" "$scratch/fake/jmol"
ln -s "$root/tests/support/fake_xvfb" "$scratch/slow_x/Xvfb"
files=$here/cases/files-level2-smoothed/files
grep -v '^draw polygon\|^color \$polygon' "$files/surface_1d0d_A_33_55.jms" > "$scratch/no_surface.jms"
echo "draw polygon0 [{0 0 0} {1 0 0} {0 1 0}];" > "$scratch/triangle.jms"

fail=0
# expect NAME STATUS TEXT -- COMMAND...: COMMAND ends with STATUS and prints
# TEXT (or, for an empty TEXT, anything). A case is judged by the status and
# by what the render says, never by how long it took, so that a busy machine
# changes no result: a render that waits out a time limit it should not (a
# Java process that stays, a script that never ends) says so and changes its
# status. The render itself runs under an outer limit of ten minutes, far
# beyond any of its own, so that one that never ends fails instead of
# hanging the suite.
expect() {
    local name=$1 status=$2 text=$3 out rc
    shift 4
    out=$("$@" 2>&1)
    rc=$?
    if [ "$rc" -eq 124 ]; then
        echo "FAILED: $name: the render did not end within 600 s"
        fail=1
    elif [ "$rc" -ne "$status" ] || [[ "$out" != *"$text"* ]]; then
        echo "FAILED: $name: status $rc (expected $status), expected the text '$text' in:"
        echo "$out"
        fail=1
    fi
}

expect "picture without the surface" 1 "Jmol drew no pixel of the surface" -- \
    timeout 600 "$render" "$scratch/no_surface.jms" "$scratch/no_surface.png" "$files/1d0d_A_33_55.pdb" 200
fake() {
    PATH="$scratch/fake:$PATH" FAKE_JMOL=$1 JMOL_TIMEOUT=$2 \
        timeout 600 "$render" "$scratch/triangle.jms" "$scratch/$1.png"
}
# A Java process that stays after the script's end is ended 10 s after it,
# long before the limit of 120 s, and the picture counts.
expect "Java stays after the script's end" 0 "" -- fake linger 120
grep -q "Jmol did not exit 10 s after the script's end" "$scratch/linger.png.log" ||
    { echo "FAILED: the console does not say that Jmol was ended"; fail=1; }
[ -e "$scratch/linger.png.log.1" ] &&
    { echo "FAILED: the lingering Java was waited for until the time limit"; fail=1; }
expect "script never ends" 1 "Jmol did not finish within 3s" -- fake hang 3
[ -e "$scratch/hang.png.log.1" ] || { echo "FAILED: no second attempt after the time limit"; fail=1; }
expect "note about JDK_JAVA_OPTIONS" 0 "" -- fake note 60
expect "Java exception" 1 "Jmol reported an error" -- fake exception 60
# The server's start has its own limit: one that reports its display after
# 5 s fails no render whose Jmol limit is 3 s.
PATH="$scratch/slow_x:$PATH" FAKE_XVFB_DELAY=5 \
    expect "X server slower than Jmol's limit" 0 "" -- fake exit 3
# A render that succeeds prints nothing at all: one by Jmol with the chain,
# five by the stand-in, since the script and the Jmol it starts in the
# background run side by side.
out=$(timeout 600 "$render" "$files/surface_1d0d_A_33_55.jms" "$scratch/real.png" "$files/1d0d_A_33_55.pdb" 200 2>&1) &&
    [ -z "$out" ] || { echo "FAILED: a render by Jmol printed: $out"; fail=1; }
for attempt in 1 2 3 4 5; do
    out=$(fake exit 60 2>&1) && [ -z "$out" ] ||
        { echo "FAILED: render $attempt by the stand-in printed: $out"; fail=1; }
done

[ "$fail" -eq 0 ] && rm -rf "$scratch"
exit "$fail"
