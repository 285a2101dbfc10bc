#!/usr/bin/env bash
# Proof of identity: runs a reference binary and a candidate binary of
# loopsurf side by side on every real case of tests/data/real/cases.tsv with
# a list of option sets, and on every end-to-end case of tests/e2e/cases, each
# run in its own empty working directory, and compares standard output,
# standard error, the exit status and every file the run leaves behind
# (names and bytes). Prints one line per difference and a summary; exits 0
# only when every run is identical.
#
# usage: bench/golden.sh [-j JOBS] [-k] [-w DIR] [--quick] REF CAND
#   REF, CAND  a loopsurf binary, a git revision, or WORKTREE (the working
#              tree as it is), built in release mode by bench/build_rev.sh
#   -j JOBS    parallel runs (default 4)
#   -k         keep the run directories of identical runs too
#   -w DIR     scratch directory (default: a new temporary one; the run
#              directories of differing runs are kept there)
#   --quick    structures only with the default options, trajectories only
#              with -traj 1
#
# Option sets (STRUCTURE_SETS and TRAJECTORY_SETS below): every structure runs with each; cases
# whose chain breaks or whose input checks fail (notes "chain break" or
# "expect ERROR") run with each set once more with -cd 0 added; trajectories
# (t and xyz format) run with each trajectory set.
set -euo pipefail
usage() { awk 'NR > 1 && /^#/ {sub(/^# ?/, ""); print; next} NR > 1 {exit}' "$0"; }
cd "$(dirname "$0")/.."
root=$PWD

jobs=4
keep=0
quick=0
scratch=""
while [ $# -gt 0 ]; do
    case "$1" in
        -j) jobs=$2; shift 2 ;;
        -k) keep=1; shift ;;
        -w) scratch=$2; shift 2 ;;
        --quick) quick=1; shift ;;
        -h|--help) usage; exit 0 ;;
        *) break ;;
    esac
done
if [ $# -ne 2 ]; then
    usage >&2
    exit 2
fi

ref=$(bench/build_rev.sh "$1")
cand=$(bench/build_rev.sh "$2")

# Structures: every case with each of these; "" is the default run (which
# is also -l 1). -f 1, -f 2 and -f 3 write the picture files of each level,
# -f 3 also the linking-number files; with -sm / -sm_nr the smoothed run
# writes its own set.
STRUCTURE_SETS=(
    ""
    "-o 1"
    "-o 4"
    "-f 1"
    "-f 2"
    "-f 3"
    "-sm 1"
    "-f 3 -sm 1"
    "-f 2 -sm_nr 5 -o 1"
    "-sm_nr 5 -o 3"
    "-d 0"
    "-d 2"
    "-l 0"
    "-l 2"
    "-l 3"
    "-pa 1"
    "-sframe 1"
    "-sframe 2 -o 1"
    "-redAC 40 -redBr 0 -redEnd 0 -o 1"
    "-cl 1 3"
)
TRAJECTORY_SETS=(
    "-traj 1"
    "-traj 2"
    "-traj 1 -step 3"
    "-traj 2 -step 2 -trajout 1"
    "-traj -1"
    "-traj -1 -f 3"
    "-traj -2 -f 1 -step 2 -o 1"
    "-traj 1 -l 0 -f 3 -pa 1"
)
if [ "$quick" -eq 1 ]; then
    STRUCTURE_SETS=("")
    TRAJECTORY_SETS=("-traj 1")
fi

if [ -z "$scratch" ]; then
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/golden.XXXXXX")
fi
mkdir -p "$scratch"
data=$root/tests/data/real
e2e_inputs=$root/tests/e2e/inputs

# The job list: one line per comparison, fields separated by the unit
# separator (0x1F), which no argument holds, so that an argument with a tab,
# a blank or nothing at all stays one argument: name, kind (real, or e2e:CASE
# for the e2e case CASE), then the arguments.
joblist=$scratch/jobs.txt
: > "$joblist"
n=0
add_job() {  # add_job KIND ARG...
    n=$((n + 1))
    local IFS=$'\x1f'
    printf '%05d\x1f%s\n' "$n" "$*" >> "$joblist"
}
while IFS=$'\t' read -r file begin end kind _source note; do
    case "$kind" in
        structure) sets=("${STRUCTURE_SETS[@]}") ;;
        traj_t|traj_xyz) sets=("${TRAJECTORY_SETS[@]}") ;;
        *) continue ;;
    esac
    variants=("")
    case "$note" in *"chain break"*|*"expect ERROR"*) variants+=("-cd 0") ;; esac
    for set in "${sets[@]}"; do
        for variant in "${variants[@]}"; do
            # word splitting of the option sets is intended
            # shellcheck disable=SC2086
            add_job real "$data/$file" "$begin" "$end" $set $variant
        done
    done
done < <(tail -n +2 "$data/cases.tsv")
for case_dir in "$root"/tests/e2e/cases/*/; do
    args=()
    while IFS= read -r line || [ -n "$line" ]; do
        args+=("$line")
    done < "$case_dir/args"
    add_job "e2e:$(basename "$case_dir")" "${args[@]}"
done

# One comparison: both binaries in their own empty working directories
# (e2e cases get a copy of the e2e inputs as in/ and of the real traces that
# their real/NAME arguments or pipe file name in real/, and run their setup
# script, if any), then a recursive diff of the two run directories: stdout, stderr,
# status and work/ (links compared as links: a setup links to /dev/full).
run_pair() {
    local line=$1
    local f
    IFS=$'\x1f' read -r -a f <<< "$line"
    local name=${f[0]} kind=${f[1]}
    local args=("${f[@]:2}")
    local dir=$SCRATCH/$name
    rm -rf "$dir"
    local side
    for side in ref cand; do
        mkdir -p "$dir/$side/work"
        # An e2e case with a pipe file gets that input on standard input
        # through a pipe; every other run reads an empty standard input.
        local pipe=/dev/null
        if [ "$kind" != real ] && [ -f "$E2E_CASES/${kind#e2e:}/pipe" ]; then
            IFS= read -r pipe < "$E2E_CASES/${kind#e2e:}/pipe" || true
        fi
        if [ "$kind" != real ]; then
            cp -r "$E2E_INPUTS" "$dir/$side/work/in"
            local a
            for a in "${args[@]}" "$pipe"; do
                if [[ "$a" == real/* ]]; then
                    mkdir -p "$dir/$side/work/real"
                    cp "$REAL_DATA/${a#real/}" "$dir/$side/work/real/"
                fi
            done
            local setup=$E2E_CASES/${kind#e2e:}/setup
            if [ -f "$setup" ]; then
                (cd "$dir/$side/work" && bash "$setup")
            fi
        fi
        local status=0
        # Called by the bare name through PATH, so that both usage texts
        # show "loopsurf".
        (cd "$dir/$side/work" && cat "$pipe" |
            PATH="$SCRATCH/bin-$side:$PATH" timeout 3600 loopsurf "${args[@]}") \
            > "$dir/$side/stdout" 2> "$dir/$side/stderr" || status=$?
        echo "$status" > "$dir/$side/status"
    done
    # A FIFO that a setup made is an input, which diff cannot compare.
    find "$dir" -type p -delete
    if diff -r -q --no-dereference "$dir/ref" "$dir/cand" > "$dir/diff.txt" 2>&1; then
        echo "SAME $name"
        [ "$KEEP" -eq 1 ] || rm -rf "$dir"
    else
        echo "DIFF $name ($kind: ${args[*]}) -> $dir"
        sed 's/^/    /' "$dir/diff.txt"
    fi
}
mkdir -p "$scratch/bin-ref" "$scratch/bin-cand"
ln -sf "$ref" "$scratch/bin-ref/loopsurf"
ln -sf "$cand" "$scratch/bin-cand/loopsurf"
export -f run_pair
export REF=$ref CAND=$cand SCRATCH=$scratch KEEP=$keep E2E_INPUTS=$e2e_inputs REAL_DATA=$data
export E2E_CASES=$root/tests/e2e/cases

echo "reference: $ref"
echo "candidate: $cand"
echo "runs: $n pairs, $jobs at a time, scratch $scratch"
results=$scratch/results.txt
tr '\n' '\0' < "$joblist" | xargs -0 -P "$jobs" -n 1 bash -c 'run_pair "$1"' _ > "$results"
same=$(grep -c '^SAME ' "$results" || true)
differ=$(grep -c '^DIFF ' "$results" || true)
grep -v '^SAME ' "$results" || true
echo "golden: $same identical, $differ different (of $n)"
if [ "$differ" -eq 0 ] && [ "$same" -eq "$n" ]; then
    [ "$keep" -eq 1 ] || rm -rf "$scratch"
    exit 0
fi
exit 1
