#!/usr/bin/env bash
# Runs scripts/check_format.sh on a small scratch repository: a clean tree
# passes, a drifting file is named and fails the check (an untracked one is
# not looked at), --fix rewrites it, and versions other than the checked ones
# skip the check. Exit 77 (skipped) when no checked clang-format is present.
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

[ "$failures" -eq 0 ] || exit 1
echo "check_format: all cases pass"
