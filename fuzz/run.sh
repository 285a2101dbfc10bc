#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang under AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build directory, seeds them from the
# real protein traces and the end-to-end fixtures, and runs each target for
# SECONDS. Prints one line per target: its name, the inputs executed and the
# findings; exits with 1 when any target found something (crash, sanitizer
# report, broken property, an input running over 20 s, or more than 2 GB of
# memory), 2 on a usage error. Inputs over 10 s are kept and listed, without
# failing the run.
#
# usage: fuzz/run.sh SECONDS [TARGET...]
#   TARGET: chain_reader, trajectory_reader, command_line, whole_run (default: all)
# environment:
#   FUZZ_BUILD_DIR  build directory (default: build-fuzz beside this folder)
#   FUZZ_JOBS       compile jobs (default: 4)
#   FUZZ_PARALLEL   targets fuzzed at the same time (default: 1)
#
# The corpus that each target grows stays in FUZZ_BUILD_DIR/corpus/TARGET, so
# a later run goes on from it; findings land in FUZZ_BUILD_DIR/findings/TARGET
# and the fuzzers' own logs in FUZZ_BUILD_DIR/logs.
set -euo pipefail

usage() {
    echo "usage: $0 SECONDS [chain_reader|trajectory_reader|command_line|whole_run ...]" >&2
    exit 2
}
[ $# -ge 1 ] || usage
seconds=$1
shift
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -ge 1 ] || usage

root=$(cd "$(dirname "$0")/.." && pwd)
fuzzdir=$root/fuzz
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)
jobs=${FUZZ_JOBS:-4}
parallel=${FUZZ_PARALLEL:-1}

all_targets=(chain_reader trajectory_reader command_line whole_run)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
    [[ " ${all_targets[*]} " == *" $t "* ]] || usage
done

# ---- build ----
"$root/scripts/setup.sh" test
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENABLE_SANITIZERS=ON -DBUILD_FUZZERS=ON -DBUILD_TESTING=OFF > "$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$build" -j "$jobs" "${build_targets[@]}" > "$build/build.log" 2>&1 ||
    { tail -60 "$build/build.log"; exit 1; }

# ---- seeds, made afresh from the test data on every run ----
real=$root/tests/data/real
inputs=$root/tests/e2e/inputs
cases=$root/tests/e2e/cases

# seed DIR NAME: reads a seed from standard input into DIR/NAME.
seed() { cat > "$1/$2"; }

# Chain-file and trajectory readers: every real trace and every fixture.
seeds_files() {
    local dir=$1 f
    for f in "$real"/*.txt "$inputs"/*; do
        [ -f "$f" ] && cp "$f" "$dir/$(basename "$f")"
    done
}

# Command line: one argument per line, as the end-to-end cases list them,
# and every real case with a few option sets.
seeds_command_line() {
    local dir=$1 c i=0 file begin end kind
    for c in "$cases"/*/; do
        cp "$c/args" "$dir/case_$(basename "$c")"
    done
    while IFS=$'\t' read -r file begin end kind _; do
        i=$((i + 1))
        printf '%s\n%s\n%s\n' "$file" "$begin" "$end" | seed "$dir" "real_$i"
        printf '%s\n%s\n%s\n-cd\n0\n-f\n3\n-sm\n1\n-cl\n1\n4\n' "$file" "$begin" "$end" |
            seed "$dir" "real_opts_$i"
        [ "$kind" = structure ] ||
            printf '%s\n%s\n%s\n-traj\n1\n-step\n2\n-trajout\n1\n' "$file" "$begin" "$end" |
            seed "$dir" "real_traj_$i"
    done < <(tail -n +2 "$real/cases.tsv")
}

# Whole run: the arguments on the first line, the file after it. Real
# structures with loops of at most 30 residues, cut down to the loop and eight
# residues on either side, with the default options and with every file level
# (-f 3, with the smoothed run's files); the first three frames of the real
# t-format trajectories of at most 30 residues, as a detailed trajectory run
# and with a negative -traj, which writes every frame's files; the end-to-end
# cases whose first argument is a fixture, with -f 3, and those of a
# trajectory also with a negative -traj.
seeds_whole_run() {
    local dir=$1 i=0 file begin end kind c opts n a
    while IFS=$'\t' read -r file begin end kind _; do
        if [ "$kind" = traj_t ]; then
            n=$(awk '/^t/ {f++} f == 1 && !/^t/' "$real/$file" | wc -l)
            [ "$n" -le 30 ] || continue
            i=$((i + 1))
            for opts in "-traj 2 -trajout 1" "-traj -1 -f 3 -o 1"; do
                {
                    echo "$begin $end $opts"
                    awk '/^t/ {f++} f <= 3' "$real/$file"
                } | seed "$dir" "traj_${i}_$(echo "$opts" | tr -d ' -')"
            done
            continue
        fi
        [ "$kind" = structure ] || continue
        n=$(awk -v b="$begin" -v e="$end" '$1 + 0 >= b && $1 + 0 <= e' "$real/$file" | wc -l)
        [ "$n" -le 30 ] || continue
        i=$((i + 1))
        for opts in "" "-f 3 -sm 1" "-cd 0 -f 3 -sm 1 -o 1 -pa 1" "-o 4 -sframe 2 -d 2 -l 0 -sm_nr 5"; do
            {
                echo "$begin $end $opts"
                awk -v b="$begin" -v e="$end" '$1 + 0 >= b - 8 && $1 + 0 <= e + 8' "$real/$file"
            } | seed "$dir" "real_${i}_$(echo "$opts" | tr -d ' -')"
        done
    done < <(tail -n +2 "$real/cases.tsv")
    for c in "$cases"/*/; do
        mapfile -t a < "$c/args"
        [ ${#a[@]} -ge 3 ] && [[ "${a[0]}" == in/* ]] && [ -f "$inputs/${a[0]#in/}" ] || continue
        {
            echo "${a[*]:1} -f 3"
            cat "$inputs/${a[0]#in/}"
        } | seed "$dir" "case_$(basename "$c")"
        [[ " ${a[*]} " == *" -traj "* ]] || continue
        {
            echo "${a[1]} ${a[2]} -traj -1 -f 3 -cd 0"
            cat "$inputs/${a[0]#in/}"
        } | seed "$dir" "case_$(basename "$c")_negative_traj"
    done
}

# ---- per-target settings: longest input, dictionary, time-out per input ----
max_len() {
    case $1 in
    chain_reader) echo 8192 ;;
    trajectory_reader) echo 16384 ;;
    command_line) echo 512 ;;
    whole_run) echo 4096 ;;
    esac
}
dict() {
    case $1 in
    chain_reader | trajectory_reader) echo "$fuzzdir/chain.dict" ;;
    command_line | whole_run) echo "$fuzzdir/options.dict" ;;
    esac
}

# fuzz_target NAME: fuzzes one target for SECONDS. libFuzzer stops at a
# finding; it is then started again on the grown corpus for the time left,
# up to five findings. Writes "executions findings" to results/NAME.
fuzz_target() {
    local name=$1
    local bin=$build/fuzz/fuzz_$name
    local corpus=$build/corpus/$name seeds=$build/seeds/$name findings=$build/findings/$name
    local work=$build/work/$name log=$build/logs/$name.log
    rm -rf "$seeds" "$work"
    mkdir -p "$corpus" "$seeds" "$findings" "$work" "$build/logs"
    case $name in
    chain_reader | trajectory_reader) seeds_files "$seeds" ;;
    command_line) seeds_command_line "$seeds" ;;
    whole_run) seeds_whole_run "$seeds" ;;
    esac

    local executions=0 found=0 deadline=$(($(date +%s) + seconds)) left rc n part slow
    local marker=$build/logs/$name.start
    : > "$log"
    touch "$marker"
    while [ "$found" -lt 5 ]; do
        left=$((deadline - $(date +%s)))
        [ "$left" -gt 0 ] || break
        part=$build/logs/$name.part
        rc=0
        (cd "$work" &&
            ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            "$bin" -max_total_time="$left" -timeout=20 -rss_limit_mb=2048 \
                -max_len="$(max_len "$name")" -dict="$(dict "$name")" \
                -artifact_prefix="$findings/" -print_final_stats=1 \
                "$corpus" "$seeds") > "$part" 2>&1 || rc=$?
        cat "$part" >> "$log"
        n=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$part" | tail -1 | grep -o '[0-9]*$' || true)
        executions=$((executions + ${n:-0}))
        [ "$rc" -eq 0 ] && break
        found=$((found + 1))
    done
    # Inputs slower than ten seconds are kept and named, but fail nothing.
    slow=$(find "$findings" -name 'slow-unit-*' -newer "$marker" | wc -l)
    rm -f "$build/logs/$name.part" "$marker"
    echo "$executions $found $slow" > "$build/results/$name"
}

mkdir -p "$build/results"
rm -f "$build/results"/*
running=0
for t in "${targets[@]}"; do
    fuzz_target "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

status=0
for t in "${targets[@]}"; do
    read -r executions found slow < "$build/results/$t" || { executions=0; found=1; slow=0; }
    printf '%-18s executions %10d  findings %d' "$t" "$executions" "$found"
    [ "$slow" -eq 0 ] || printf '  (slow inputs kept: %d)' "$slow"
    printf '\n'
    if [ "$found" -gt 0 ] || [ "$slow" -gt 0 ]; then
        [ "$found" -eq 0 ] || status=1
        ls -t "$build/findings/$t" | sed "s|^|    $build/findings/$t/|"
        echo "    log: $build/logs/$t.log"
    fi
done
exit "$status"
