#!/usr/bin/env bash
# Benchmark of loopsurf: a reference build and a candidate build measured side
# by side in one run, each run of either in its own scratch directory, the
# two alternating so that the load of a shared machine falls on both alike.
# Not a test: the times depend on the machine and its load; the callgrind
# instruction counts do not.
#
# usage: bench/run_bench.sh [-r RUNS] [--ref REV|BINARY] [--cand REV|BINARY|WORKTREE]
#                           [--no-callgrind] [--quick]
#   -r RUNS         runs per measurement (default 5); the median is reported
#   --ref           reference (default: the commit before the incidence index
#                   and the Dijkstra search, see REF_DEFAULT below)
#   --cand          candidate (default WORKTREE: the working tree as it is)
#   --no-callgrind  leave out the instruction counts (callgrind runs the
#                   reference's largest loop for a minute or more)
#   --quick         only the largest loops, one trajectory and the long one
#   -o "OPTIONS"    options added to every structure run (for example
#                   "-f 3" to include the picture and linking-number files)
#
# Reports, for reference and candidate:
#   - the median time (wall clock and processor time, milliseconds) of every
#     real structure of tests/data/real/cases.tsv (cases that the input checks
#     reject run with -cd 0 when their note says that this passes, others are
#     left out), then the median over all structures and the largest loops
#     alone;
#   - frames per second of every real trajectory with -traj 1 and -traj 2,
#     and of a 1020-frame t trajectory made from 2SDF's (reading throughput);
#   - callgrind instruction counts of 1ncb_N 92-417, the largest loop (with
#     the -o options);
#   - the machine's core count and load.
set -euo pipefail
usage() { awk 'NR > 1 && /^#/ {sub(/^# ?/, ""); print; next} NR > 1 {exit}' "$0"; }
cd "$(dirname "$0")/.."
root=$PWD

REF_DEFAULT=72ace9b33c6b03c6d3dc924072400b76c72e757e
runs=5
ref_spec=$REF_DEFAULT
cand_spec=WORKTREE
callgrind=1
quick=0
extra=""
while [ $# -gt 0 ]; do
    case "$1" in
        -r) runs=$2; shift 2 ;;
        --ref) ref_spec=$2; shift 2 ;;
        --cand) cand_spec=$2; shift 2 ;;
        --no-callgrind) callgrind=0; shift ;;
        --quick) quick=1; shift ;;
        -o) extra=$2; shift 2 ;;
        -h|--help) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
done

scripts/setup.sh > /dev/null
ref=$(bench/build_rev.sh "$ref_spec")
cand=$(bench/build_rev.sh "$cand_spec")
data=$root/tests/data/real
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/ref" "$work/cand"
have_perf=0
if command -v perf > /dev/null &&
    perf stat -x, -e task-clock,duration_time -o "$work/probe" true 2> /dev/null; then
    have_perf=1
fi

# median of the numbers on standard input
median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print 0; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# One run in the side's scratch directory: prints "wall_ms cpu_ms", the
# elapsed time and the processor time of the run itself as perf counts them
# (without perf: the wall clock around the run, for both).
timed_run() {
    local side=$1
    shift
    local bin=$ref
    [ "$side" = cand ] && bin=$cand
    if [ "$have_perf" -eq 1 ]; then
        (cd "$work/$side" && perf stat -x, -e task-clock,duration_time -o "$work/$side.stat" \
            "$bin" "$@" > /dev/null 2>&1) || true
        awk -F, '/task-clock/ {cpu = $1} /duration_time/ {wall = $1 / 1e6}
                 END {printf "%.3f %.3f\n", wall, cpu}' "$work/$side.stat"
        return
    fi
    local t0 t1
    t0=$(date +%s%N)
    (cd "$work/$side" && "$bin" "$@" > /dev/null 2>&1) || true
    t1=$(date +%s%N)
    awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.3f %.3f\n", (b - a) / 1e6, (b - a) / 1e6}'
}

# Medians of RUNS alternating runs of both sides: "ref_wall ref_cpu cand_wall cand_cpu".
measure() {
    local k
    : > "$work/m.ref"
    : > "$work/m.cand"
    for k in $(seq "$runs"); do
        timed_run ref "$@" >> "$work/m.ref"
        timed_run cand "$@" >> "$work/m.cand"
    done
    echo "$(cut -d' ' -f1 "$work/m.ref" | median) $(cut -d' ' -f2 "$work/m.ref" | median)" \
         "$(cut -d' ' -f1 "$work/m.cand" | median) $(cut -d' ' -f2 "$work/m.cand" | median)"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.1f", a / b; else print "-"}'; }

echo "machine: $(nproc) cores; load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "reference: $ref_spec ($ref)"
echo "candidate: $cand_spec ($cand)"
[ -z "$extra" ] || echo "options added to every structure run: $extra"
echo "runs per measurement: $runs (median); times in ms; cpu = processor time$([ "$have_perf" -eq 1 ] || echo ' (no perf: wall clock)')"
echo

# ---- structures ----
results=$work/structures.txt
: > "$results"
printf '%-16s %5s %5s %5s %10s %10s %10s %10s %8s\n' structure begin end loop \
    ref_wall cand_wall ref_cpu cand_cpu speed-up
while IFS=$'\t' read -r file begin end kind _source note; do
    [ "$kind" = structure ] || continue
    options=()
    case "$note" in
        *"expect ERROR"*"passes with -cd 0"*) options=(-cd 0) ;;
        *"expect ERROR"*) continue ;;
    esac
    loop=$(sed -n 's/.*loop \([0-9]*\) res.*/\1/p' <<< "$note")
    [ -n "$loop" ] || loop=0
    if [ "$quick" -eq 1 ] && [ "$loop" -lt 130 ]; then
        continue
    fi
    # word splitting of the extra options is intended
    # shellcheck disable=SC2086
    read -r rw rc cw cc < <(measure "$data/$file" "$begin" "$end" "${options[@]}" $extra)
    printf '%-16s %5s %5s %5s %10.2f %10.2f %10.2f %10.2f %7sx\n' "$file" "$begin" "$end" "$loop" \
        "$rw" "$cw" "$rc" "$cc" "$(ratio "$rc" "$cc")"
    echo "$file $begin $end $loop $rw $cw $rc $cc ${options[*]}" >> "$results"
done < <(tail -n +2 "$data/cases.tsv")
count=$(wc -l < "$results")
echo
echo "structures: $count"
for col in 5:6:wall 7:8:cpu; do
    IFS=: read -r a b name <<< "$col"
    mr=$(cut -d' ' -f"$a" "$results" | median)
    mc=$(cut -d' ' -f"$b" "$results" | median)
    sr=$(awk -v c="$a" '{s += $c} END {printf "%.1f", s}' "$results")
    sc=$(awk -v c="$b" '{s += $c} END {printf "%.1f", s}' "$results")
    echo "  $name: median per structure ref $mr ms, cand $mc ms ($(ratio "$mr" "$mc")x); all structures ref $sr ms, cand $sc ms ($(ratio "$sr" "$sc")x)"
done
echo "  slower than the reference (cpu, beyond 10% and 2 ms):"
awk '$8 > $7 * 1.1 && $8 - $7 > 2 {printf "    %s %s %s: ref %.2f ms, cand %.2f ms\n", $1, $2, $3, $7, $8; n++} END {if (!n) print "    none"}' "$results"
echo "largest loops alone:"
# awk rather than head: head would end sort early, and pipefail would stop the script
sort -k4,4nr "$results" | awk 'NR <= 5' | while read -r file begin end loop rw cw rc cc opts; do
    printf '  %-16s %4s-%-4s %4s res %s: ref %9.2f ms, cand %8.2f ms cpu (%sx); wall %sx\n' "$file" \
        "$begin" "$end" "$loop" "${opts:-}" "$rc" "$cc" "$(ratio "$rc" "$cc")" "$(ratio "$rw" "$cw")"
done
echo

# ---- trajectories ----
printf '%-16s %5s %5s %6s %7s %12s %12s %8s\n' trajectory begin end -traj frames \
    ref_frames/s cand_frames/s speed-up
while IFS=$'\t' read -r file begin end kind _rest; do
    case "$kind" in
        traj_t) frames=$(grep -c '^t ' "$data/$file") ;;
        traj_xyz) frames=$(grep -c -E '^[0-9]+ +(generated|frame)' "$data/$file") ;;
        *) continue ;;
    esac
    if [ "$quick" -eq 1 ] && [ "$file $begin" != "1adz_A_t.txt 14" ]; then
        continue
    fi
    for traj in 1 2; do
        read -r _rw rc _cw cc < <(measure "$data/$file" "$begin" "$end" -traj "$traj")
        printf '%-16s %5s %5s %6s %7d %12.1f %12.1f %7sx\n' "$file" "$begin" "$end" "$traj" "$frames" \
            "$(awk -v f="$frames" -v t="$rc" 'BEGIN {print f / t * 1000}')" \
            "$(awk -v f="$frames" -v t="$cc" 'BEGIN {print f / t * 1000}')" "$(ratio "$rc" "$cc")"
    done
done < <(tail -n +2 "$data/cases.tsv")
# Reading throughput: a long t trajectory, 2SDF's 30 frames 34 times over
# (1020 frames, 1.6 MB), made here rather than kept in the repository.
long_t=$work/2sdf_A_t_x34.txt
for _ in $(seq 34); do cat "$data/2sdf_A_t.txt"; done > "$long_t"
frames=$(grep -c '^t ' "$long_t")
for traj in 1 2; do
    read -r _rw rc _cw cc < <(measure "$long_t" 9 34 -traj "$traj")
    printf '%-16s %5s %5s %6s %7d %12.1f %12.1f %7sx\n' "2sdf_A_t x34" 9 34 "$traj" "$frames" \
        "$(awk -v f="$frames" -v t="$rc" 'BEGIN {print f / t * 1000}')" \
        "$(awk -v f="$frames" -v t="$cc" 'BEGIN {print f / t * 1000}')" "$(ratio "$rc" "$cc")"
done
echo

# ---- instruction counts ----
if [ "$callgrind" -eq 1 ] && command -v valgrind > /dev/null; then
    count_instructions() {
        # word splitting of the extra options is intended
        # shellcheck disable=SC2086
        (cd "$work/$1" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$2" \
            "$data/1ncb_N.txt" 92 417 $extra 2>&1 > /dev/null) |
            sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
    }
    ir=$(count_instructions ref "$ref")
    ic=$(count_instructions cand "$cand")
    echo "callgrind instructions, 1ncb_N 92-417${extra:+ $extra}: ref $ir, cand $ic ($(ratio "$ir" "$ic")x)"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
