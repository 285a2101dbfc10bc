#!/usr/bin/env bash
# Checks scripts/jmol_render.sh on the ways a Jmol run can go wrong: a
# picture without the surface (real Jmol, on a JSmol script whose surface
# triangles are taken out), a Java process that stays after the script's end,
# one that never finishes, Java's note about JDK_JAVA_OPTIONS (no error), an
# exception (an error) and renders that succeed, which print nothing. All but
# the first and one of the last run a stand-in for Jmol
# (tests/support/fake_jmol).
#
# usage: check_jmol_render.sh SCRATCH_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
render=$root/scripts/jmol_render.sh
scratch=$1
rm -rf "$scratch"
mkdir -p "$scratch/fake"
ln -s "$root/tests/support/fake_jmol" "$scratch/fake/jmol"
files=$here/cases/files-level2-smoothed/files
grep -v '^draw polygon\|^color \$polygon' "$files/surface_1d0d_A_33_55.jms" > "$scratch/no_surface.jms"
echo "draw polygon0 [{0 0 0} {1 0 0} {0 1 0}];" > "$scratch/triangle.jms"

fail=0
# expect NAME STATUS TEXT SECONDS -- COMMAND...: COMMAND ends with STATUS
# within SECONDS and prints TEXT (or, for an empty TEXT, anything).
expect() {
    local name=$1 status=$2 text=$3 seconds=$4 start out rc
    shift 5
    start=$(date +%s)
    out=$("$@" 2>&1)
    rc=$?
    if [ "$rc" -ne "$status" ] || [[ "$out" != *"$text"* ]] || [ $(($(date +%s) - start)) -gt "$seconds" ]; then
        echo "FAILED: $name: status $rc (expected $status) after $(($(date +%s) - start)) s" \
             "(at most $seconds), expected the text '$text' in:"
        echo "$out"
        fail=1
    fi
}

expect "picture without the surface" 1 "Jmol drew no pixel of the surface" 300 -- \
    "$render" "$scratch/no_surface.jms" "$scratch/no_surface.png" "$files/1d0d_A_33_55.pdb" 200
fake() { PATH="$scratch/fake:$PATH" FAKE_JMOL=$1 JMOL_TIMEOUT=$2 "$render" "$scratch/triangle.jms" "$scratch/$1.png"; }
expect "Java stays after the script's end" 0 "" 60 -- fake linger 120
grep -q "Jmol did not exit 10 s after the script's end" "$scratch/linger.png.log" ||
    { echo "FAILED: the console does not say that Jmol was ended"; fail=1; }
expect "script never ends" 1 "Jmol did not finish within 3s" 60 -- fake hang 3
[ -e "$scratch/hang.png.log.1" ] || { echo "FAILED: no second attempt after the time limit"; fail=1; }
expect "note about JDK_JAVA_OPTIONS" 0 "" 60 -- fake note 60
expect "Java exception" 1 "Jmol reported an error" 60 -- fake exception 60
# A render that succeeds prints nothing at all: one by Jmol with the chain,
# five by the stand-in, since the script and the Jmol it starts in the
# background run side by side.
out=$("$render" "$files/surface_1d0d_A_33_55.jms" "$scratch/real.png" "$files/1d0d_A_33_55.pdb" 200 2>&1) &&
    [ -z "$out" ] || { echo "FAILED: a render by Jmol printed: $out"; fail=1; }
for attempt in 1 2 3 4 5; do
    out=$(fake exit 60 2>&1) && [ -z "$out" ] ||
        { echo "FAILED: render $attempt by the stand-in printed: $out"; fail=1; }
done

[ "$fail" -eq 0 ] && rm -rf "$scratch"
exit "$fail"
