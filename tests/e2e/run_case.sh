#!/usr/bin/env bash
# Runs loopsurf for one end-to-end case in an empty scratch directory and
# compares standard output, standard error, the exit status and every file
# the run leaves in the working directory with the case's expected ones.
#
# usage: run_case.sh LOOPSURF CASE_DIR INPUT_DIR SCRATCH_ROOT [keep]
#
# CASE_DIR holds: args (one argument per line), and optionally stdout, stderr
# (default: empty), status (default: 0), files/ (the exact set of regular
# files the run must leave in the working directory, besides the copied
# inputs in in/ and real/), setup (a bash script run in the working
# directory before the tool: to put something in the way of an output file, a
# directory of its name or a link of its name to /dev/full; or to make an
# input, a FIFO with a writer behind it or a file in in/ too large to keep)
# and pipe (one line naming an input as an argument would, in/NAME or
# real/NAME, whose bytes reach the tool's standard input through a pipe; the
# case names /dev/stdin as its file). Without pipe, standard input is empty.
# INPUT_DIR is copied to in/ inside the scratch directory; an argument
# real/NAME copies NAME from tests/data/real into real/, so that cases can use
# the real protein traces without a second copy in INPUT_DIR.
# The inputs must come out of the run unchanged, and the run must end within
# LOOPSURF_CASE_TIMEOUT seconds (default 600).
# With "keep", the scratch directory SCRATCH_ROOT/<case name> stays, with the
# files the run wrote in its work/ folder and its standard output, standard
# error and exit status in out/, whatever the outcome (record_case.sh reads
# them from there).
set -u
here=$(cd "$(dirname "$0")" && pwd)
real_dir=$(cd "$here/../data/real" && pwd)
bin=$1
case_dir=$(cd "$2" && pwd)
input_dir=$3
scratch_root=$4
keep=${5:-}
limit=${LOOPSURF_CASE_TIMEOUT:-600}
name=$(basename "$case_dir")
root="$scratch_root/$name"
rm -rf "$root"
mkdir -p "$root/work" "$root/out"
cp -r "$input_dir" "$root/work/in"
if [ -f "$case_dir/setup" ] && ! (cd "$root/work" && bash "$case_dir/setup"); then
    echo "the setup script of $name failed"
    exit 1
fi

args=()
while IFS= read -r line || [ -n "$line" ]; do
    args+=("$line")
done < "$case_dir/args"

pipe=""
if [ -f "$case_dir/pipe" ]; then
    IFS= read -r pipe < "$case_dir/pipe" || true
fi

fail=0
for a in "${args[@]}" ${pipe:+"$pipe"}; do
    if [[ "$a" == real/* ]]; then
        if [ -f "$real_dir/${a#real/}" ]; then
            mkdir -p "$root/work/real"
            cp "$real_dir/${a#real/}" "$root/work/real/"
        else
            echo "no real trace $real_dir/${a#real/} for the argument $a"
            fail=1
        fi
    fi
done

# Names and checksums of the inputs, to see whether the run changed them.
inputs_state() {
    (cd "$root/work" && find in real -type f -exec md5sum {} + 2> /dev/null | sort -k 2)
}
inputs_before=$(inputs_state)

# Invoked by its bare name, so that the usage text shows "loopsurf".
mkdir -p "$root/bin"
ln -s "$bin" "$root/bin/loopsurf"
if [ -n "$pipe" ]; then
    (cd "$root/work" && cat "$pipe" |
     PATH="$root/bin:$PATH" timeout "$limit" loopsurf "${args[@]}" > "$root/out/stdout" 2> "$root/out/stderr")
else
    (cd "$root/work" &&
     PATH="$root/bin:$PATH" timeout "$limit" loopsurf "${args[@]}" < /dev/null > "$root/out/stdout" 2> "$root/out/stderr")
fi
status=$?

compare() {  # compare EXPECTED ACTUAL LABEL
    if ! cmp -s "$1" "$2"; then
        echo "MISMATCH in $3:"
        diff -u "$1" "$2" | head -40
        fail=1
    fi
}

if [ "$status" = 124 ]; then
    echo "TIMEOUT after ${limit}s"
    fail=1
fi

empty=$root/out/empty
: > "$empty"
for stream in stdout stderr; do
    if [ -f "$case_dir/$stream" ]; then
        compare "$case_dir/$stream" "$root/out/$stream" "$stream"
    else
        compare "$empty" "$root/out/$stream" "$stream"
    fi
done

echo "$status" > "$root/out/status"
expected_status=0
[ -f "$case_dir/status" ] && expected_status=$(cat "$case_dir/status")
if [ "$status" != "$expected_status" ]; then
    echo "MISMATCH in exit status: expected $expected_status, got $status"
    fail=1
fi

inputs_after=$(inputs_state)
if [ "$inputs_before" != "$inputs_after" ]; then
    echo "MISMATCH in the inputs: the run changed, added or removed files in in/ or real/"
    diff <(echo "$inputs_before") <(echo "$inputs_after") | head -20
    fail=1
fi

# The files left in the working directory, the copied inputs aside.
actual_files=$(cd "$root/work" && find . \( -path ./in -o -path ./real \) -prune -o -type f -print |
               sed 's|^\./||' | sort)
expected_files=""
if [ -d "$case_dir/files" ]; then
    expected_files=$(cd "$case_dir/files" && find . -type f | sed 's|^\./||' | sort)
fi
if [ "$actual_files" != "$expected_files" ]; then
    echo "MISMATCH in the files written: expected"
    echo "${expected_files:-(none)}"
    echo "got"
    echo "${actual_files:-(none)}"
    fail=1
fi
for f in $expected_files; do
    [ -f "$root/work/$f" ] && compare "$case_dir/files/$f" "$root/work/$f" "file $f"
done

if [ "$fail" -eq 0 ] && [ "$keep" != keep ]; then
    rm -rf "$root"
fi
exit "$fail"
