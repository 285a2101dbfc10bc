#!/usr/bin/env bash
# Opens the viewer files that an end-to-end case expects loopsurf to write in
# the tools their users open them with: every JSmol script in Jmol (after the
# PDB file of the same run, when there is one), rendered to a PNG picture,
# every VMD script in tclsh against stand-ins of the VMD commands, with the
# chain letter of the PDB file when there is one, every drawing script in
# Debian's python3 with cairo, which must write its SVG picture, and every
# fragment-matrix script in python3 with matplotlib, whose draw_gln_matrices
# must draw on an axis saved as a PNG picture.
#
# usage: check_viewers.sh FILES_DIR SCRATCH_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
files=$(cd "$1" && pwd)
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"

fail=0
checked=0
# The PDB file of a run whose script is surface_<stem>.jms or .tcl.
pdb_of() {
    local name
    name=$(basename "$1")
    name=${name#surface_}
    echo "$files/${name%.*}.pdb"
}

for jms in "$files"/*.jms; do
    [ -e "$jms" ] || continue
    checked=$((checked + 1))
    pdb=$(pdb_of "$jms")
    [ -f "$pdb" ] || pdb=""
    png="$scratch/$(basename "$jms" .jms).png"
    if ! "$root/scripts/jmol_render.sh" "$jms" "$png" "$pdb" 300; then
        echo "FAILED in Jmol: $jms ${pdb:+with $pdb}"
        fail=1
    fi
done

for tcl in "$files"/*.tcl; do
    [ -e "$tcl" ] || continue
    checked=$((checked + 1))
    pdb=$(pdb_of "$tcl")
    chain=""
    [ -f "$pdb" ] && chain=$(head -1 "$pdb" | cut -c22)
    if ! out=$(timeout 120 /usr/bin/tclsh "$root/tests/support/vmd_stubs.tcl" "$tcl" "$chain" 2>&1) ||
       [ "${out#OK }" = "$out" ]; then
        echo "FAILED in tclsh: $tcl"
        echo "$out"
        fail=1
    fi
done

for py in "$files"/F_PYsvgBari_*.py; do
    [ -e "$py" ] || continue
    checked=$((checked + 1))
    svg=$(sed -n "s/^surface = cairo.SVGSurface('\(.*\.svg\)'.*/\1/p" "$py")
    dir="$scratch/$(basename "$py" .py)"
    mkdir -p "$dir"
    if ! out=$(cd "$dir" && timeout 120 /usr/bin/python3 "$py" 2>&1) || [ ! -s "$dir/$svg" ]; then
        echo "FAILED in python3 with cairo: $py (picture '$svg')"
        echo "$out"
        fail=1
    fi
done

for py in "$files"/matrixGLN_*.py; do
    [ -s "$py" ] || continue  # a tail of one residue leaves its script empty
    checked=$((checked + 1))
    png="$scratch/$(basename "$py" .py).png"
    if ! out=$(timeout 120 /usr/bin/python3 "$root/tests/support/draw_gln_matrix.py" "$py" "$png" 2>&1) ||
       [ ! -s "$png" ]; then
        echo "FAILED in python3 with matplotlib: $py"
        echo "$out"
        fail=1
    fi
done

if [ "$checked" -eq 0 ]; then
    echo "no JSmol, VMD, drawing or matrix script in $files"
    fail=1
fi
[ "$fail" -eq 0 ] && rm -rf "$scratch"
exit "$fail"
