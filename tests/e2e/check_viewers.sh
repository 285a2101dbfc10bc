#!/usr/bin/env bash
# Runs one end-to-end case (run_case.sh, scratch kept) and opens the viewer
# files that this run wrote, in the tools their users open them with: every
# JSmol script in Jmol (after the PDB file of the same run, when there is one),
# rendered to a PNG picture; every VMD script in tclsh against stand-ins of
# the VMD commands, with the chain letter of the PDB file when there is one,
# which must draw at least one triangle and only finite numbers; every drawing
# script in Debian's python3 with cairo, which must write a non-empty picture
# under the name barycentric_<stem>.svg (the smoothed run's script too draws
# into the plain stem's picture); and every fragment-matrix script in python3
# with matplotlib, whose draw_gln_matrices must draw on an axis saved as a PNG
# picture. The scripts checked are those that the case expects; each must
# have been written by the run. Whether the run's files equal the expected
# ones byte for byte is the e2e test's concern: a difference is shown here,
# but only the viewers decide.
#
# usage: check_viewers.sh LOOPSURF CASE_DIR INPUT_DIR SCRATCH_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bin=$1
case_dir=$(cd "$2" && pwd)
input_dir=$3
scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch"

name=$(basename "$case_dir")
if ! out=$("$here/run_case.sh" "$bin" "$case_dir" "$input_dir" "$scratch/run" keep 2>&1); then
    echo "note: the run differs from the expected one:"
    echo "$out" | head -20
fi
files=$scratch/run/$name/work
views=$scratch/views
mkdir -p "$views"

fail=0
checked=0
# The run's own copy of each viewer file that the case expects, or nothing
# (with a failure) when the run did not write it.
written() {  # written PATTERN...
    local f
    for f in "$@"; do
        [ -e "$f" ] || continue
        f=$(basename "$f")
        if [ -f "$files/$f" ]; then
            echo "$files/$f"
        else
            echo "MISSING $f"
        fi
    done
}
missing() {  # missing LINE: true (after a message) for a file not written
    if [ "${1#MISSING }" != "$1" ]; then
        echo "FAILED: the run did not write ${1#MISSING }"
        fail=1
        return 0
    fi
    return 1
}

# The PDB file of a run whose script is surface_<stem>.jms or .tcl.
pdb_of() {
    local base
    base=$(basename "$1")
    base=${base#surface_}
    echo "$files/${base%.*}.pdb"
}

# Jmol and tclsh open a script by its name, and neither can open one whose
# bytes are not UTF-8 (a stem with a Latin-1 letter), nor Jmol one with a
# double quote: each opens a copy under a plain name, numbered by the count
# of files checked.
plain_copy() {  # plain_copy FILE EXTENSION: the path of a fresh copy of FILE
    cp "$1" "$views/viewer_$checked.$2"
    echo "$views/viewer_$checked.$2"
}

while IFS= read -r jms; do
    [ -n "$jms" ] || continue
    missing "$jms" && continue
    checked=$((checked + 1))
    pdb=$(pdb_of "$jms")
    [ -f "$pdb" ] && pdb=$(plain_copy "$pdb" pdb) || pdb=""
    script=$(plain_copy "$jms" jms)
    png="${script%.jms}.png"
    if ! "$root/scripts/jmol_render.sh" "$script" "$png" "$pdb" 300; then
        echo "FAILED in Jmol: $jms ${pdb:+with $pdb}"
        fail=1
    fi
done < <(written "$case_dir"/files/*.jms)

while IFS= read -r tcl; do
    [ -n "$tcl" ] || continue
    missing "$tcl" && continue
    checked=$((checked + 1))
    pdb=$(pdb_of "$tcl")
    chain=""
    [ -f "$pdb" ] && chain=$(head -1 "$pdb" | cut -c22)
    out=$(timeout 120 /usr/bin/tclsh "$root/tests/support/vmd_stubs.tcl" "$(plain_copy "$tcl" tcl)" \
          "$chain" 2>&1)
    status=$?
    triangles=$(echo "$out" | sed -n 's/^OK .*triangles=\([0-9]*\).*/\1/p')
    if [ "$status" -ne 0 ] || [ -z "$triangles" ] || [ "$triangles" -lt 1 ]; then
        echo "FAILED in tclsh (at least one triangle, finite numbers): $tcl"
        echo "$out"
        fail=1
    fi
done < <(written "$case_dir"/files/*.tcl)

while IFS= read -r py; do
    [ -n "$py" ] || continue
    missing "$py" && continue
    checked=$((checked + 1))
    stem=$(basename "$py" .py)
    stem=${stem#F_PYsvgBari_}
    stem=${stem%_smooth}
    svg=barycentric_$stem.svg
    dir="$views/$(basename "$py" .py)"
    mkdir -p "$dir"
    if ! out=$(cd "$dir" && timeout 120 /usr/bin/python3 "$py" 2>&1) || [ ! -s "$dir/$svg" ]; then
        echo "FAILED in python3 with cairo: $py (picture '$svg' missing or empty)"
        echo "$out"
        ls "$dir"
        fail=1
    fi
done < <(written "$case_dir"/files/F_PYsvgBari_*.py)

while IFS= read -r py; do
    [ -n "$py" ] || continue
    missing "$py" && continue
    [ -s "$py" ] || continue  # a tail of one residue leaves its script empty
    checked=$((checked + 1))
    png="$views/$(basename "$py" .py).png"
    if ! out=$(timeout 120 /usr/bin/python3 "$root/tests/support/draw_gln_matrix.py" "$py" "$png" 2>&1) ||
       [ ! -s "$png" ]; then
        echo "FAILED in python3 with matplotlib: $py"
        echo "$out"
        fail=1
    fi
done < <(written "$case_dir"/files/matrixGLN_*.py)

if [ "$checked" -eq 0 ] && [ "$fail" -eq 0 ]; then
    echo "no JSmol, VMD, drawing or matrix script written for $case_dir"
    fail=1
fi
[ "$fail" -eq 0 ] && rm -rf "$scratch"
exit "$fail"
