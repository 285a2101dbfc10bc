#!/usr/bin/env bash
# Runs loopsurf on one real protein case in an empty scratch directory and
# checks that it ends with the expected exit status, within the time limit,
# with nothing on standard error (where sanitizer reports would go), and with
# the recorded report: standard output in EXPECTED.stdout and, for a
# trajectory, the table in EXPECTED.table.
#
# usage: real_case.sh LOOPSURF INPUT_FILE BEGIN END EXPECTED_STATUS SCRATCH_DIR EXPECTED [options...]
#
# The input is linked into the scratch directory and named without its
# directory, so that the table's header line, which repeats the file argument,
# does not depend on where the sources lie.
# With LOOPSURF_RECORD=1 the report of a run that passes the other checks is
# written to EXPECTED.stdout (and EXPECTED.table) instead of being compared;
# tests/e2e/record_real.sh records every case that way.
set -u
bin=$1
input=$2
begin=$3
end=$4
expected=$5
scratch=$6
recorded=$7
shift 7
limit=${LOOPSURF_CASE_TIMEOUT:-1200}
record=${LOOPSURF_RECORD:-0}

rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch" || exit 1
name=$(basename "$input")
ln -s "$input" "$name"
timeout "$limit" "$bin" "$name" "$begin" "$end" "$@" > stdout.txt 2> stderr.txt
status=$?

fail=0
if [ "$status" = 124 ]; then
    echo "TIMEOUT after ${limit}s"
    fail=1
elif [ "$status" != "$expected" ]; then
    echo "exit status $status, expected $expected"
    fail=1
fi
if [ -s stderr.txt ]; then
    echo "standard error is not empty:"
    head -40 stderr.txt
    fail=1
fi

# The trajectory table, when the run wrote one.
table=""
for f in traj_*.txt; do
    [ -e "$f" ] && table=$f
done

if [ "$record" = 1 ]; then
    if [ "$fail" -eq 0 ]; then
        mkdir -p "$(dirname "$recorded")"
        cp stdout.txt "$recorded.stdout"
        rm -f "$recorded.table"
        [ -n "$table" ] && cp "$table" "$recorded.table"
        echo "recorded $recorded.stdout${table:+ and .table}"
    fi
else
    if [ ! -f "$recorded.stdout" ]; then
        echo "no recorded report $recorded.stdout (tests/e2e/record_real.sh records it)"
        fail=1
    elif ! cmp -s "$recorded.stdout" stdout.txt; then
        echo "MISMATCH in standard output:"
        diff -u "$recorded.stdout" stdout.txt | head -40
        fail=1
    fi
    if [ -f "$recorded.table" ] && [ -z "$table" ]; then
        echo "MISMATCH: no trajectory table written, expected one as $recorded.table"
        fail=1
    elif [ -n "$table" ] && [ ! -f "$recorded.table" ]; then
        echo "MISMATCH: the run wrote the table $table, none is recorded"
        fail=1
    elif [ -n "$table" ] && ! cmp -s "$recorded.table" "$table"; then
        echo "MISMATCH in the table $table:"
        diff -u "$recorded.table" "$table" | head -40
        fail=1
    fi
fi
echo "--- standard output (head):"
head -20 stdout.txt
if [ "$fail" -eq 0 ]; then
    cd / && rm -rf "$scratch"
fi
exit "$fail"
