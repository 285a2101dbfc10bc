#!/usr/bin/env bash
# Benchmark of loopsurf: builds in release mode, then reports the median time
# per real structure over several runs, and frames per second for the
# trajectories. Not a test: figures depend on the machine and its load.
#
# usage: bench/run_bench.sh [RUNS]   (default 5 runs per measurement)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build build-bench -j "$(nproc)" --target loopsurf > /dev/null
bin=$PWD/build-bench/loopsurf
data=$PWD/tests/data/real
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# median of the numbers on standard input
median() { sort -g | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# seconds taken by one run of loopsurf with the given arguments
time_run() {
    local t0 t1
    t0=$(date +%s.%N)
    "$bin" "$@" > /dev/null 2>&1 || true
    t1=$(date +%s.%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}'
}

printf '%-18s %6s %6s %12s\n' "structure" "begin" "end" "median [s]"
total=0
count=0
while IFS=$'\t' read -r file begin end kind _source note; do
    [ "$kind" = "structure" ] || continue
    case "$note" in *"expect ERROR"*) continue ;; esac
    m=$(for _ in $(seq "$runs"); do time_run "$data/$file" "$begin" "$end"; done | median)
    printf '%-18s %6s %6s %12.4f\n' "$file" "$begin" "$end" "$m"
    total=$(awk -v a="$total" -v b="$m" 'BEGIN {print a + b}')
    count=$((count + 1))
done < <(tail -n +2 "$data/cases.tsv")
printf 'structures: %d, mean of medians: %.4f s\n\n' "$count" "$(awk -v a="$total" -v b="$count" 'BEGIN {print a / b}')"

printf '%-18s %6s %6s %6s %8s %12s\n' "trajectory" "begin" "end" "-traj" "frames" "frames/s"
while IFS=$'\t' read -r file begin end kind _rest; do
    [ "$kind" = "traj_t" ] || continue
    frames=$(grep -c '^t ' "$data/$file")
    for traj in 1 2; do
        m=$(for _ in $(seq "$runs"); do time_run "$data/$file" "$begin" "$end" -traj "$traj"; done | median)
        printf '%-18s %6s %6s %6s %8d %12.2f\n' "$file" "$begin" "$end" "$traj" "$frames" \
            "$(awk -v a="$frames" -v b="$m" 'BEGIN {print a / b}')"
    done
done < <(tail -n +2 "$data/cases.tsv")
