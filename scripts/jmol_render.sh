#!/usr/bin/env bash
# Renders a JSmol script of loopsurf with Jmol into a PNG picture, without a
# screen: Jmol runs under a virtual X server (xvfb-run), takes its commands
# from a script file and exits when done (-n), printing its console to
# standard output (-o). When a PDB file is given, Jmol loads it first, so the
# chain is drawn with the surface, and every ATOM record must become an atom.
#
# usage: jmol_render.sh JMS PNG [PDB [SIZE [VIEW]]]
#   JMS   the JSmol script (surface_<stem>.jms)
#   PNG   the picture to write
#   PDB   the chain (<stem>.pdb), optional
#   SIZE  width and height of the picture in pixels (default 500)
#   VIEW  Jmol commands run after the script, before the picture is taken
#         (such as "rotate y 90;"), optional
# Exit status 0 when Jmol ran within the time limit (JMOL_TIMEOUT seconds,
# default 120), reported no error and wrote the picture; otherwise 1, after
# Jmol's console. The console is kept in PNG.log.
set -u
jms=$(realpath "$1")
png=$(realpath -m "$2")
pdb=""
[ $# -ge 3 ] && [ -n "$3" ] && pdb=$(realpath "$3")
size=${4:-500}
view=${5:-}
limit=${JMOL_TIMEOUT:-120}
log=$png.log

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Jmol reads file names in double quotes; a name holding one cannot be passed.
for f in "$jms" "$png" "$pdb"; do
    case $f in *'"'*) echo "jmol_render.sh: file name with a double quote: $f"; exit 1 ;; esac
done

{
    if [ -n "$pdb" ]; then
        echo "load \"$pdb\";"
        echo "print \"loopsurf-atoms=\" + {*}.length;"
    fi
    echo "script \"$jms\";"
    [ -n "$view" ] && echo "$view"
    echo "write image $size $size png \"$png\";"
} > "$work/render.spt"

rm -f "$png"
# xvfb-run -a picks a free display; when several start at once one may lose
# the race and fail before Jmol runs, so a failed start is tried again.
status=1
for attempt in 1 2 3; do
    (cd "$work" && timeout "$limit" xvfb-run -a jmol -n -o -s "$work/render.spt") > "$log" 2>&1
    status=$?
    if [ "$status" -ne 0 ] && grep -q "Xvfb failed to start\|could not open display\|Cannot open display" "$log"; then
        sleep "$attempt"
        continue
    fi
    break
done

fail=0
if [ "$status" = 124 ]; then
    echo "Jmol did not finish within ${limit}s"
    fail=1
elif [ "$status" -ne 0 ]; then
    echo "Jmol ended with status $status"
    fail=1
fi
if grep -q "ERROR\|Exception" "$log"; then
    echo "Jmol reported an error"
    fail=1
fi
if [ -n "$pdb" ]; then
    records=$(grep -c '^ATOM  ' "$pdb")
    if ! grep -q "^loopsurf-atoms=$records\$" "$log"; then
        echo "Jmol did not read the $records ATOM records of $pdb as atoms"
        fail=1
    fi
fi
if [ ! -s "$png" ]; then
    echo "Jmol wrote no picture $png"
    fail=1
fi
if [ "$fail" -ne 0 ]; then
    echo "--- Jmol console:"
    cat "$log"
fi
exit "$fail"
