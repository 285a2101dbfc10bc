#!/usr/bin/env bash
# Runs scripts/check_format.sh on a small scratch repository: a clean tree
# passes, a drifting file is named and fails the check (an untracked one is
# not looked at), --fix rewrites it, and versions other than the checked ones
# skip the check; a tracked test source that reaches into GoogleTest's
# private namespace fails it with every version and with --fix, and is named
# with its line, while the same test written with the project's stream
# capture helper passes. Exit 77 (skipped) when no checked clang-format is
# present.
#
# usage: check_format_test.sh SOURCE_DIR SCRATCH_DIR
set -uo pipefail
src=$1
scratch=$2

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" > /dev/null 2>&1 ||
    ! "$tool" --version | grep -Eq 'clang-format version (14|19)\.'; then
    echo "no clang-format 14 or 19: skipped"
    exit 77
fi

failures=0
problem() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch/repo/scripts" "$scratch/repo/lib"
cd "$scratch/repo" || exit 1
cp "$src/scripts/check_format.sh" scripts/
cp "$src/.clang-format" .
git init -q .
printf 'int Twice(int x) {\n    return 2 * x;\n}\n' > lib/good.cpp
printf 'int  Half(int x){return x/2;}\n' > lib/bad.h
printf 'int  Loose(int x){return x;}\n' > lib/untracked.cpp
git add scripts .clang-format lib/good.cpp lib/bad.h

out=$(scripts/check_format.sh 2>&1)
status=$?
[ "$status" -eq 1 ] || problem "a drifting file: status $status, expected 1"
grep -qx 'not formatted: lib/bad.h' <<< "$out" || problem "the drifting file is not named: $out"
grep -q 'good.cpp\|untracked.cpp' <<< "$out" && problem "a formatted or untracked file is named: $out"

scripts/check_format.sh --fix > /dev/null 2>&1 || problem "--fix failed"
[ "$(cat lib/bad.h)" = 'int Half(int x) {
    return x / 2;
}' ] || problem "--fix wrote: $(cat lib/bad.h)"
scripts/check_format.sh > /dev/null 2>&1 || problem "the fixed tree does not pass"
[ "$(cat lib/untracked.cpp)" = 'int  Loose(int x){return x;}' ] || problem "--fix touched an untracked file"

scripts/check_format.sh --fixx > /dev/null 2>&1
[ $? -eq 2 ] || problem "an unknown argument does not give status 2"
CLANG_FORMAT=/nonexistent/clang-format scripts/check_format.sh > /dev/null 2>&1
[ $? -eq 2 ] || problem "a missing clang-format does not give status 2"

# A clang-format of another major version: the check is skipped, --fix refuses.
printf '#!/bin/sh\necho "Debian clang-format version 16.0.6"\n' > "$scratch/clang-format-16"
chmod +x "$scratch/clang-format-16"
printf 'int  Half(int x){return x/2;}\n' > lib/bad.h
out=$(CLANG_FORMAT="$scratch/clang-format-16" scripts/check_format.sh 2>&1)
status=$?
[ "$status" -eq 0 ] || problem "another version: status $status, expected 0"
grep -q 'not one of the checked versions' <<< "$out" || problem "another version: no note: $out"
CLANG_FORMAT="$scratch/clang-format-16" scripts/check_format.sh --fix > /dev/null 2>&1
[ $? -eq 2 ] || problem "another version: --fix does not refuse"
[ "$(cat lib/bad.h)" = 'int  Half(int x){return x/2;}' ] || problem "another version: a file was rewritten"

# GoogleTest's private namespace in a tracked test source: named with its
# line (a header in a folder below tests/ too, a comment as well), with a
# message that points to the stream capture helpers; fails also with --fix
# and with a clang-format whose layout is not checked. The same text in a
# test script (not C++), in an untracked test source or outside tests/ is
# not looked at.
# The namespace's name is put together here, so that this script, which
# writes it into the scratch repository, never holds it whole itself.
private="testing::"
private="${private}internal"
printf 'int Half(int x) {\n    return x / 2;\n}\n' > lib/bad.h
mkdir -p tests/support
printf '#include <gtest/gtest.h>\n\nTEST(A, B) {\n    %s::CaptureStderr();\n}\n' "$private" \
    > tests/capture_test.cpp
printf '// Was %s::GetCapturedStderr().\nint Id(int x);\n' "$private" > tests/support/capture.h
printf 'echo %s\n' "$private" > tests/notes.sh
printf '// %s\nint One();\n' "$private" > lib/mention.h
printf '// %s\nint Two();\n' "$private" > tests/untracked_test.cpp
git add lib/bad.h tests/capture_test.cpp tests/support/capture.h tests/notes.sh lib/mention.h
for mode in check fix other; do
    case $mode in
    check) out=$(scripts/check_format.sh 2>&1) ;;
    fix) out=$(scripts/check_format.sh --fix 2>&1) ;;
    other) out=$(CLANG_FORMAT="$scratch/clang-format-16" scripts/check_format.sh 2>&1) ;;
    esac
    status=$?
    [ "$status" -eq 1 ] || problem "private namespace ($mode): status $status, expected 1: $out"
    grep -qxF "uses $private: tests/capture_test.cpp:4:    $private::CaptureStderr();" \
        <<< "$out" || problem "private namespace ($mode): the line is not named: $out"
    grep -qxF "uses $private: tests/support/capture.h:1:// Was $private::GetCapturedStderr()." \
        <<< "$out" || problem "private namespace ($mode): the header is not named: $out"
    grep -q 'tests/support/stream_capture.h' <<< "$out" ||
        problem "private namespace ($mode): no pointer to the capture helpers: $out"
    grep -q 'notes.sh\|mention.h\|untracked_test.cpp' <<< "$out" &&
        problem "private namespace ($mode): a file that is no tracked test source is named: $out"
done
# The same test with the project's helper passes.
printf '%s\n' '#include "support/stream_capture.h"' '' '#include <gtest/gtest.h>' '' \
    'TEST(A, B) {' '    EXPECT_EQ(StandardErrorOf([] {}), "");' '}' > tests/capture_test.cpp
printf 'int Id(int x);\n' > tests/support/capture.h
out=$(scripts/check_format.sh 2>&1)
status=$?
[ "$status" -eq 0 ] || problem "the helper in place of the private namespace: status $status, expected 0: $out"

[ "$failures" -eq 0 ] || exit 1
echo "check_format: all cases pass"
