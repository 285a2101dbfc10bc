#!/usr/bin/env bash
# Runs loopsurf on one real protein case in an empty scratch directory and
# checks that it ends with the expected exit status, within the time limit,
# and with nothing on standard error (where sanitizer reports would go).
#
# usage: real_case.sh LOOPSURF INPUT_FILE BEGIN END EXPECTED_STATUS SCRATCH_DIR [options...]
set -u
bin=$1
input=$2
begin=$3
end=$4
expected=$5
scratch=$6
shift 6
limit=${LOOPSURF_CASE_TIMEOUT:-1200}

rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch" || exit 1
timeout "$limit" "$bin" "$input" "$begin" "$end" "$@" > stdout.txt 2> stderr.txt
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
echo "--- standard output (head):"
head -20 stdout.txt
if [ "$fail" -eq 0 ]; then
    cd / && rm -rf "$scratch"
fi
exit "$fail"
