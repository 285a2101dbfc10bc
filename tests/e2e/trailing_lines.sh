#!/usr/bin/env bash
# Runs loopsurf on a real file as it is and again with each line of a table
# of trailing lines that real files carry after their records appended (PDB
# trailer records, comment lines, a lone "t", blank lines, CRLF line ends).
# Each run must give what the run without the line gives, byte for byte:
# standard output, standard error, exit status and every file it leaves,
# except where the format reads the line by a rule of its own:
#   - t format, a lone "t": a file cut right after a frame's "t" (ERROR(17)
#     naming that line, ERROR(22), status 255);
#   - xyz format, a line whose first word, where the next atom count belongs,
#     is followed by three numbers (an xyz record, MASTER 0 0 0 ...): the
#     count of the last frame was too small (ERROR(14) naming that line,
#     ERROR(22), status 255).
# The run without the line must end with status 0, or 255 after an ERROR
# line (a chain that fails the input checks), so that no comparison passes
# on a run that never read its input.
#
# usage: trailing_lines.sh LOOPSURF INPUT_FILE SCRATCH_DIR KIND BEGIN END [options...]
#   KIND: chain, t or xyz
set -u
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
input=$2
scratch=$3
kind=$4
begin=$5
end=$6
shift 6

lines=(
    'MASTER      235    0    0    8    6    0    0    6  850    1    4    9'
    'CONECT    1    2    3    4'
    'ANISOU    1  N   MET A   1     2406   1606   1915   -102    -23    230       N'
    'HETATM  415  O   HOH A 101      20.000  15.000  10.000  1.00 20.00           O'
    'REMARK 1 2 3 4 5'
    'REMARK 350   BIOMT1   1  1.000000  0.000000  0.000000        0.00000'
    'END'
    'END t'
    'END 1 2 3 4 X'
    'TER     416      CYS A  58'
    'TER'
    'ENDMDL'
    '# residues 1 2 3 4 total'
    '# t is the time in ps'
    't'
    ''
    $'\r'
    $'END\r'
    $'# residues 1 2 3 4 total\r'
)

rm -rf "$scratch"
mkdir -p "$scratch"
name=$(basename "$input")
# Runs the tool in directory $1 on its copy of the input; keeps the output,
# the standard error and the status there.
run() {
    local dir=$1
    shift
    (cd "$dir" && "$bin" "$name" "$begin" "$end" "$@" > "../$(basename "$dir").out" \
        2> "../$(basename "$dir").err"; echo $? > "../$(basename "$dir").status")
}
mkdir "$scratch/base"
cp "$input" "$scratch/base/$name"
run "$scratch/base" "$@"
status=$(cat "$scratch/base.status")
if [ "$status" != 0 ] && ! { [ "$status" = 255 ] && grep -q '^ERROR' "$scratch/base.out"; }; then
    echo "the run without a trailing line fails (status $status):"
    head -5 "$scratch/base.out" "$scratch/base.err"
    exit 1
fi
records=$(wc -l < "$input")

fail=0
n=0
for line in "${lines[@]}"; do
    n=$((n + 1))
    dir=$scratch/line$n
    mkdir "$dir"
    { cat "$input"; printf '%s\n' "$line"; } > "$dir/$name"
    run "$dir" "$@"
    shown=$(printf '%q' "$line")
    first=${line%% *}
    rest=${line#"$first"}
    read -r -a words <<< "$rest"
    if [ "$kind" = t ] && [ "$line" = t ]; then
        want="ERROR(17): Problem with data - the file ends inside the record of line $((records + 1)), which lacks a word (is the file cut short?): \"t\". The end.
ERROR(22): Coś pochrzanionego przy czytaniu trajektorii."
        if [ "$(cat "$scratch/line$n.status")" != 255 ] ||
            [ "$(tail -n 2 "$scratch/line$n.out")" != "$want" ]; then
            echo "line $shown: no ERROR(17) and ERROR(22) with status 255"
            fail=1
        fi
        continue
    fi
    if [ "$kind" = xyz ] && [ "${#words[@]}" -ge 3 ] &&
        [[ "${words[0]}" =~ ^-?[0-9.]+$ && "${words[1]}" =~ ^-?[0-9.]+$ && "${words[2]}" =~ ^-?[0-9.]+$ ]]; then
        if [ "$(cat "$scratch/line$n.status")" != 255 ] ||
            ! grep -q "^ERROR(14): Problem with data - line $((records + 1)) does not begin with the next frame's atom count" "$scratch/line$n.out" ||
            [ "$(tail -n 1 "$scratch/line$n.out")" != "ERROR(22): Coś pochrzanionego przy czytaniu trajektorii." ]; then
            echo "line $shown: no ERROR(14) and ERROR(22) with status 255"
            fail=1
        fi
        continue
    fi
    for part in out err status; do
        if ! cmp -s "$scratch/base.$part" "$scratch/line$n.$part"; then
            echo "line $shown: MISMATCH in $part:"
            diff "$scratch/base.$part" "$scratch/line$n.$part" | head -10
            fail=1
        fi
    done
    if ! diff -r -q -x "$name" "$scratch/base" "$dir" > /dev/null; then
        echo "line $shown: the files left differ:"
        diff -r -q -x "$name" "$scratch/base" "$dir" | head -10
        fail=1
    fi
done
if [ "$fail" -eq 0 ]; then
    rm -rf "$scratch"
fi
exit "$fail"
