#!/usr/bin/env bash
# Measures the matrix scripts of -f 3 (matrixGLN_<stem>_t1.py and _t2.py) by
# tail length: they hold one square for every fragment of a tail, so they grow
# with the square of its length. Each chain is a compact globule of
# bench/synthetic_loop.py --tails, with a loop of 30 to 60 residues and two
# tails of exactly the given length; a release build runs it with -f 3 in a
# scratch directory. Prints per tail length the loop's residues, the sizes of
# both scripts (MB, 10^6 bytes), the wall time (seconds) and the peak memory
# (MB) of the run. Not a test: the times depend on the machine and its load.
#
# usage: bench/matrix_sizes.sh [--bin REV] [TAIL...]
#   --bin REV  the build to measure (default WORKTREE; any revision that
#              bench/build_rev.sh accepts)
#   TAIL       tail lengths in residues (default 500 1000 2000 4000 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
rev=WORKTREE
if [ "${1:-}" = --bin ]; then
    rev=$2
    shift 2
fi
tails=("$@")
[ ${#tails[@]} -gt 0 ] || tails=(500 1000 2000 4000 8000)

bin=$(bench/build_rev.sh "$rev")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1e6 }'; }

printf '%-6s %-5s %9s %9s %8s %6s\n' tail loop t1_MB t2_MB seconds MB
for tail in "${tails[@]}"; do
    /usr/bin/python3 bench/synthetic_loop.py --tails 30 "$tail" > "$work/chain.txt" 2> "$work/info"
    read -r begin end _ loop < "$work/info"
    dir=$work/run
    rm -rf "$dir"
    mkdir "$dir"
    (cd "$dir" && /usr/bin/time -f '%e %M' -o "$dir/time" "$bin" "$work/chain.txt" "$begin" "$end" \
        -f 3 > "$dir/stdout" 2>&1)
    read -r seconds kb < <(tail -n 1 "$dir/time")
    stem=chain_${begin}_${end}
    printf '%-6s %-5s %9s %9s %8s %6d\n' "$tail" "$loop" \
        "$(mb "$dir/matrixGLN_${stem}_t1.py")" "$(mb "$dir/matrixGLN_${stem}_t2.py")" \
        "$seconds" $((kb / 1024))
done
