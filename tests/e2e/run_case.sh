#!/usr/bin/env bash
# Runs loopsurf for one end-to-end case in an empty scratch directory and
# compares standard output, standard error, the exit status and every file
# the run leaves in the working directory with the case's expected ones.
#
# usage: run_case.sh LOOPSURF CASE_DIR INPUT_DIR SCRATCH_ROOT
#
# CASE_DIR holds: args (one argument per line), and optionally stdout, stderr
# (default: empty), status (default: 0), files/ (the exact set of regular
# files the run must leave in the working directory, besides the copied
# inputs in in/) and setup (a bash script run in the working directory before
# the tool, to put something in the way of an output file: a directory of its
# name, or a link of its name to /dev/full).
# INPUT_DIR is copied to in/ inside the scratch directory.
set -u
bin=$1
case_dir=$(cd "$2" && pwd)
input_dir=$3
scratch_root=$4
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

# Invoked by its bare name, so that the usage text shows "loopsurf".
mkdir -p "$root/bin"
ln -s "$bin" "$root/bin/loopsurf"
(cd "$root/work" && PATH="$root/bin:$PATH" loopsurf "${args[@]}" > "$root/out/stdout" 2> "$root/out/stderr")
status=$?

fail=0
compare() {  # compare EXPECTED ACTUAL LABEL
    if ! cmp -s "$1" "$2"; then
        echo "MISMATCH in $3:"
        diff -u "$1" "$2" | head -40
        fail=1
    fi
}

empty=$root/out/empty
: > "$empty"
for stream in stdout stderr; do
    if [ -f "$case_dir/$stream" ]; then
        compare "$case_dir/$stream" "$root/out/$stream" "$stream"
    else
        compare "$empty" "$root/out/$stream" "$stream"
    fi
done

expected_status=0
[ -f "$case_dir/status" ] && expected_status=$(cat "$case_dir/status")
if [ "$status" != "$expected_status" ]; then
    echo "MISMATCH in exit status: expected $expected_status, got $status"
    fail=1
fi

# The files left in the working directory, the copied inputs aside.
actual_files=$(cd "$root/work" && find . -path ./in -prune -o -type f -print | sed 's|^\./||' | sort)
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

if [ "$fail" -eq 0 ]; then
    rm -rf "$root"
fi
exit "$fail"
