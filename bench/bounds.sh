#!/usr/bin/env bash
# Measures what the largest inputs that a run accepts cost, for choosing
# MAX_POLYGON_POINTS, MAX_SWEEPS, MAX_CROSSINGS and MAX_LAYOUT_BYTES. Runs a release build, each
# run in its own scratch directory, on chains of bench/synthetic_loop.py:
#   compact   compact globules with one loop of the given size and tails of
#             50 residues, with the costliest option sets (below);
#   scaled    the same chains with every coordinate multiplied by 1e6, run
#             with -cd 0 -cl 0 0: no point is added to the loop, and the
#             smoothing and area-minimising phases run to MAX_SWEEPS;
#   threaded  a flat ring of the given size whose two tails pierce it
#             CROSSINGS times each (default 900: smoothing may add
#             crossings, and the smoothed run must stay below the bound too),
#             with -cd 0;
#   hairpin   a flat hairpin of the given size (two straight antiparallel
#             strands 4 A apart, bridged at the open end) with tails of 50
#             residues that leave its plane, at -d 1 and -d 2: the planar
#             layout's elimination fills far more than for compact loops, up
#             to MAX_LAYOUT_BYTES;
#   ring      a flat ring of the given size, the same way (its surfaces reach
#             MAX_SWEEPS from 8000 residues on).
# Prints per loop size, kind and option set the wall time (seconds), the
# peak memory (MB) and the exit status of the run, and the start of what it
# printed (the report line, or the message of a refused input; "NO LAYOUT"
# before it when the planar layout was refused for its memory). Not a test:
# the times depend on the machine and its load.
#
# usage: bench/bounds.sh [--bin REV] [--crossings CROSSINGS] [--kinds LIST] [SIZE...]
#   --bin REV    the build to measure (default WORKTREE; any revision
#                that bench/build_rev.sh accepts)
#   --kinds LIST the kinds to measure, separated by commas (default
#                compact,scaled,threaded,hairpin,ring)
#   SIZE         loop sizes in residues (default 2700 8000 20000; the
#                compact chain's loop comes out a little shorter)
set -euo pipefail
cd "$(dirname "$0")/.."
rev=WORKTREE
crossings=900
kinds=compact,scaled,threaded,hairpin,ring
while [ $# -gt 0 ]; do
    case "$1" in
        --bin) rev=$2; shift 2 ;;
        --crossings) crossings=$2; shift 2 ;;
        --kinds) kinds=$2; shift 2 ;;
        *) break ;;
    esac
done
wanted() { [[ ",$kinds," == *",$1,"* ]]; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(2700 8000 20000)

# The option sets that cost most: the default, the linking-number level (the
# planar layout solves a linear system over the interior vertices), twice as
# many interior vertices, the smoothed run (up to four more analyses), all
# of them together; trajectories of three frames: the detailed run, and a
# negative -traj, which forces nothing, so that every frame gets the single
# structure's surface and writes its files.
SETS=("" "-f 3" "-d 2" "-sm 1" "-d 2 -f 3 -sm 1" "TRAJ -traj 2 -trajout 1"
      "TRAJ -traj -1 -d 2 -f 3")
SCALED_SETS=("-cd 0 -cl 0 0" "-cd 0 -cl 0 0 -d 2 -f 3 -sm 1")
THREADED_SETS=("-cd 0" "-cd 0 -d 2 -f 3 -pa 1 -sm 1")
# Hairpins and rings: the layout at both densities, then all files with the
# smoothed run's second layout.
FLAT_SETS=("-f 1" "-d 2 -f 1" "-d 2 -f 3 -sm 1")

bin=$(bench/build_rev.sh "$rev")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure KIND SIZE INPUT BEGIN END OPTIONS: one run and its line.
measure() {
    local kind=$1 size=$2 input=$3 begin=$4 end=$5 opts=$6 dir=$work/run seconds kb first status
    rm -rf "$dir"
    mkdir "$dir"
    status=0
    # shellcheck disable=SC2086  # the options split into words
    (cd "$dir" && /usr/bin/time -f '%e %M' -o "$dir/time" "$bin" "$input" "$begin" "$end" \
        $opts > "$dir/stdout" 2>&1) || status=$?
    read -r seconds kb < <(tail -n 1 "$dir/time")
    first=$(grep -v -e '^$' -e '^WARNING' "$dir/stdout" | head -n 1 | cut -c 1-50 || true)
    [ -n "$first" ] || first=$(cd "$dir" && ls traj_* 2> /dev/null | sed 's/^/table /' || true)
    # A layout refused for its memory: the pictures are missing.
    grep -q '^The planar layout is not made' "$dir/stdout" && first="NO LAYOUT; $first"
    printf '%-6s %-9s %-34s %8s %6d %6s  %s\n' "$size" "$kind" "${opts:-default}" "$seconds" \
        $((kb / 1024)) "$status" "$first"
}

printf '%-6s %-9s %-34s %8s %6s %6s  %s\n' loop kind options seconds MB status output
for size in "${sizes[@]}"; do
    if wanted compact || wanted scaled; then
        /usr/bin/python3 bench/synthetic_loop.py "$size" 50 1 > "$work/chain.txt" 2> "$work/info"
        read -r begin end _ loop < "$work/info"
    fi
    if wanted compact; then
        # three frames of the t format: the chain slightly moved each time
        for f in 1 2 3; do
            echo "t $f"
            awk -v f="$f" '{printf "%s %.3f %.3f %.3f\n", $1, $2 + 0.01 * f, $3, $4 - 0.01 * f}' \
                "$work/chain.txt"
        done > "$work/traj.txt"
        for set in "${SETS[@]}"; do
            if [[ "$set" == TRAJ* ]]; then
                measure compact "$loop" "$work/traj.txt" "$begin" "$end" "${set#TRAJ }"
            else
                measure compact "$loop" "$work/chain.txt" "$begin" "$end" "$set"
            fi
        done
    fi
    if wanted scaled; then
        awk '{printf "%s %.17g %.17g %.17g %s\n", $1, $2 * 1e6, $3 * 1e6, $4 * 1e6, $5}' \
            "$work/chain.txt" > "$work/scaled.txt"
        for set in "${SCALED_SETS[@]}"; do
            measure scaled "$loop" "$work/scaled.txt" "$begin" "$end" "$set"
        done
    fi
    if wanted threaded; then
        /usr/bin/python3 bench/synthetic_loop.py --threaded "$size" "$crossings" \
            > "$work/threaded.txt" 2> "$work/info"
        read -r begin end _ loop < "$work/info"
        for set in "${THREADED_SETS[@]}"; do
            measure threaded "$loop" "$work/threaded.txt" "$begin" "$end" "$set"
        done
    fi
    for kind in hairpin ring; do
        wanted "$kind" || continue
        /usr/bin/python3 bench/synthetic_loop.py "--$kind" "$size" 50 > "$work/$kind.txt" \
            2> "$work/info"
        read -r begin end _ loop < "$work/info"
        for set in "${FLAT_SETS[@]}"; do
            measure "$kind" "$loop" "$work/$kind.txt" "$begin" "$end" "$set"
        done
    done
done
