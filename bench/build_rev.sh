#!/usr/bin/env bash
# Builds the release binary of loopsurf for one git revision, from a clean
# export of that revision (the work tree is not touched), and prints the
# binary's path. A binary built before for the same commit is reused.
#
# usage: bench/build_rev.sh [REVISION] [OUT_ROOT]
#   REVISION  any git revision (default HEAD); the working tree's uncommitted
#             changes are never part of the build
#   OUT_ROOT  where the builds go (default build-rev/ in the repository)
# Prints: OUT_ROOT/<commit>/build/loopsurf
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-HEAD}
out_root=${2:-$PWD/build-rev}
commit=$(git rev-parse --verify "$rev^{commit}")
dir=$out_root/$commit
bin=$dir/build/loopsurf
if [ ! -x "$bin" ]; then
    rm -rf "$dir"
    mkdir -p "$dir/src"
    git archive "$commit" | tar -x -C "$dir/src"
    jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
    cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > "$dir/cmake.log"
    cmake --build "$dir/build" -j "$jobs" --target loopsurf >> "$dir/cmake.log"
fi
echo "$bin"
