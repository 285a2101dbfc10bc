#!/usr/bin/env bash
# Checks that every tracked C++ source (.h, .cpp) is laid out as clang-format
# lays it out with the repository's .clang-format, and names each file that
# drifts. With --fix it rewrites those files in place instead.
# It also fails when a tracked test source (.h, .cpp under tests/) uses
# GoogleTest's private namespace testing::internal, whose members change
# between GoogleTest releases without notice; tests capture the standard
# streams with tests/support/stream_capture.h instead. Each such line is
# named; --fix cannot mend it.
#
#   scripts/check_format.sh          exit 0: all files formatted and no test
#                                    uses testing::internal; 1: otherwise
#   scripts/check_format.sh --fix    rewrites the drifting files; exit 0, or 1
#                                    when a test uses testing::internal
#
# Exit status 2 when clang-format is missing or the arguments are wrong.
# CLANG_FORMAT names the program to use (default: clang-format).
#
# Versions: Debian 12 ships clang-format 14 and Debian 13 clang-format 19.
# With the options of .clang-format both give every file of the repository
# the same layout, so a file formatted by one passes the check of the other.
# Other major versions lay out some constructs differently; with them the
# check is skipped (exit 0, with a note) and --fix refuses to run, rather
# than report or write a layout that the two checked versions disagree with.
# One construct that 14 and 19 still lay out differently, and that the
# sources therefore avoid: a parenthesised macro parameter followed by '*'
# in a macro body, as in ((x) * 2) (14 writes ((x)*2)).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case "${1:-}" in
"") ;;
--fix) fix=1 ;;
*)
    echo "usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

# Tests that reach into GoogleTest's private namespace, one "file:line:text"
# a line; outside a git checkout, every test source below tests/.
private_api() {
    if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
        git grep -n -F 'testing::internal' -- 'tests/*.h' 'tests/*.cpp' || true
    elif [ -d tests ]; then
        grep -rn -F --include='*.h' --include='*.cpp' 'testing::internal' tests || true
    fi
}
internal="$(private_api)"
api_status=0
if [ -n "$internal" ]; then
    while IFS= read -r hit; do
        echo "uses testing::internal: $hit"
    done <<< "$internal"
    echo "check_format: tests use GoogleTest's private namespace testing::internal;" \
        "capture standard output or error with tests/support/stream_capture.h" \
        "(StandardOutputOf, StandardErrorOf) instead" >&2
    api_status=1
fi

tool="${CLANG_FORMAT:-clang-format}"
if ! command -v "$tool" > /dev/null 2>&1; then
    echo "check_format: $tool not found (scripts/setup.sh installs Debian's clang-format)" >&2
    exit 2
fi
version="$("$tool" --version)"
major="$(sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p' <<< "$version")"
case "$major" in
14 | 19) ;;
*)
    echo "check_format: $version is not one of the checked versions (14, 19);" \
        "formatting not checked" >&2
    if [ "$fix" -eq 1 ]; then
        exit 2
    fi
    exit "$api_status"
    ;;
esac

# The tracked sources (one name a line); outside a git checkout, every source
# below the project's folders.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    list="$(git ls-files -z -- '*.h' '*.cpp' | tr '\0' '\n')"
else
    list="$(find common surface crossings pictures gln run tests fuzz \
        \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | LC_ALL=C sort)"
fi
files=()
if [ -n "$list" ]; then
    mapfile -t files <<< "$list"
fi

style="--style=file:$PWD/.clang-format"
drift=()
for f in "${files[@]}"; do
    if ! "$tool" "$style" "$f" | cmp -s - "$f"; then
        drift+=("$f")
    fi
done

if [ "${#drift[@]}" -eq 0 ]; then
    echo "check_format: ${#files[@]} files formatted (clang-format $major)"
    exit "$api_status"
fi
if [ "$fix" -eq 1 ]; then
    for f in "${drift[@]}"; do
        "$tool" "$style" -i "$f"
        echo "formatted $f"
    done
    echo "check_format: ${#drift[@]} of ${#files[@]} files formatted (clang-format $major)"
    exit "$api_status"
fi
for f in "${drift[@]}"; do
    echo "not formatted: $f"
done
echo "check_format: ${#drift[@]} of ${#files[@]} files drift from .clang-format" \
    "(clang-format $major); scripts/check_format.sh --fix rewrites them" >&2
exit 1
