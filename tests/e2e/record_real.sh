#!/usr/bin/env bash
# Records the expected report of every real protein case: runs the real.*
# tests of a configured build with LOOPSURF_RECORD=1, so that each case whose
# run passes the other checks (exit status, empty standard error, time limit)
# writes its standard output to tests/data/real/expected/<file>.<begin>.<end>
# .stdout (".cd0.stdout" for the rerun with -cd 0) and, for a trajectory, its
# table to the same name with ".table". Review the changes with git diff
# before committing them: a recording accepts whatever the build prints.
#
# usage: tests/e2e/record_real.sh BUILD_DIR [CTEST_REGEX]
#   BUILD_DIR    a configured and built tree (for example build-test)
#   CTEST_REGEX  which cases (default: every real case, '^real\.')
set -euo pipefail
if [ $# -lt 1 ]; then
    sed -n '2,/^set/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
fi
build=$1
regex=${2:-'^real\.'}
LOOPSURF_RECORD=1 ctest --test-dir "$build" -R "$regex" -j 4 --output-on-failure
