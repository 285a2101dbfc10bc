#!/usr/bin/env bash
# Records the expected outcome of end-to-end cases afresh: runs each case as
# its test does (run_case.sh, in an empty scratch directory with the inputs
# and the case's setup) and writes what the run gave into the case directory:
# stdout and stderr (removed when the run printed nothing there), status
# (removed when it is 0) and files/ (the files the run left, replacing the
# old ones). The args file, the setup script and the inputs stay. Review the
# changes with git diff before committing them: a recording accepts whatever
# the build prints.
#
# usage: tests/e2e/record_case.sh BUILD_DIR CASE...
#   BUILD_DIR  a configured and built tree (for example build-test)
#   CASE       the name of a directory of tests/e2e/cases; a new case needs
#              only its args file there (and its setup script, if any)
set -euo pipefail
if [ $# -lt 2 ]; then
    sed -n '2,/^set/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$1" && pwd)/loopsurf
shift
[ -x "$bin" ] || { echo "$0: no loopsurf in the build directory: $bin" >&2; exit 2; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/record_case.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

for name in "$@"; do
    case_dir=$here/cases/$name
    [ -f "$case_dir/args" ] || { echo "$0: no case $name (no file $case_dir/args)" >&2; exit 2; }
    # A run that differs from what the case holds now is what is being
    # recorded, so the comparison's verdict is not an error here.
    "$here/run_case.sh" "$bin" "$case_dir" "$here/inputs" "$scratch" keep > /dev/null || true
    out=$scratch/$name/out
    work=$scratch/$name/work
    [ -f "$out/status" ] || { echo "$0: $name did not run" >&2; exit 1; }
    for stream in stdout stderr; do
        if [ -s "$out/$stream" ]; then
            cp "$out/$stream" "$case_dir/$stream"
        else
            rm -f "$case_dir/$stream"
        fi
    done
    status=$(cat "$out/status")
    if [ "$status" = 0 ]; then
        rm -f "$case_dir/status"
    else
        echo "$status" > "$case_dir/status"
    fi
    rm -rf "$case_dir/files"
    (cd "$work" && find . \( -path ./in -o -path ./real \) -prune -o -type f -print) |
        sed 's|^\./||' | while IFS= read -r f; do
            mkdir -p "$(dirname "$case_dir/files/$f")"
            cp "$work/$f" "$case_dir/files/$f"
        done
    echo "recorded $name: exit status $status, $(find "$case_dir/files" -type f 2> /dev/null | wc -l) files"
done
