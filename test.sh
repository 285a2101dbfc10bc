#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# warnings as errors, then runs the whole test suite; first it checks the
# layout of the sources (scripts/check_format.sh).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
# The layout of every tracked .h/.cpp against .clang-format; a drifting file
# fails the run (scripts/check_format.sh --fix rewrites it), as does a test
# source that uses GoogleTest's private testing::internal.
scripts/check_format.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DENABLE_SANITIZERS=ON -DWARNINGS_AS_ERRORS=ON
cmake --build build-test -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A short run of every fuzz target (its own Clang build in build-fuzz/); it
# fails on any crash, sanitizer report or broken property.
fuzz/run.sh "${FUZZ_SMOKE_SECONDS:-5}"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
