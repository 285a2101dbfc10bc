#!/usr/bin/env bash
# Gives the path of a release binary of loopsurf for what the first argument names,
# building it when needed:
#   - the path of an executable file: that file;
#   - WORKTREE: the working tree as it is, built into build-worktree/;
#   - any git revision: a clean export of that commit (the working tree is
#     not touched) built into OUT_ROOT/<commit>/build/; a binary built before
#     for the same commit is reused.
#
# usage: bench/build_rev.sh [WHAT] [OUT_ROOT]   (WHAT default HEAD; OUT_ROOT
#                                                default build-rev/ here)
set -euo pipefail
cd "$(dirname "$0")/.."
spec=${1:-HEAD}
out_root=${2:-$PWD/build-rev}
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
if [ -f "$spec" ] && [ -x "$spec" ]; then
    readlink -f "$spec"
    exit 0
fi
if [ "$spec" = WORKTREE ]; then
    cmake -S . -B build-worktree -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
    cmake --build build-worktree -j "$jobs" --target loopsurf > /dev/null
    echo "$PWD/build-worktree/loopsurf"
    exit 0
fi
commit=$(git rev-parse --verify "$spec^{commit}")
dir=$out_root/$commit
bin=$dir/build/loopsurf
if [ ! -x "$bin" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/src"
    git archive "$commit" | tar -x -C "$dir/src"
    cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > "$dir/cmake.log"
    cmake --build "$dir/build" -j "$jobs" --target loopsurf >> "$dir/cmake.log"
fi
echo "$bin"
