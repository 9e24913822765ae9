#!/usr/bin/env bash
# Sets everything up and runs every test headless: the normal build, a build
# with AddressSanitizer and UndefinedBehaviorSanitizer running the unit,
# conformance and scripted tests again, and a short libFuzzer run over the
# program corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/setup.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKESTRILON_SANITIZE=ON
# Qt keeps some process-wide allocations until exit; leaks are not what this run checks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L 'unit|conformance|scripts'

# The fuzz target: preparation, recognition and evaluation on any bytes.
if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRILON_FUZZ=ON
fi
cmake --build build-fuzz --target kestrilon_program_fuzzer
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# Seeds: the dedicated ones, the conformance programs and the examples.
cp tests/fuzz/corpus/* tests/programs/*.bas examples/*.bas "$corpus"/
# A fixed seed and run count keep this a repeatable regression; set
# KESTRILON_FUZZ_RUNS higher (and KESTRILON_FUZZ_SEED) to explore further.
build-fuzz/tests/fuzz/kestrilon_program_fuzzer -seed="${KESTRILON_FUZZ_SEED:-1}" -runs="${KESTRILON_FUZZ_RUNS:-15000}" \
    -timeout=20 -rss_limit_mb=4096 -artifact_prefix="$PWD/build-fuzz/" "$corpus"

echo "all tests passed"
