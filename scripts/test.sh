#!/usr/bin/env bash
# Sets everything up and runs every test headless: the normal build, then one
# clang build with AddressSanitizer and UndefinedBehaviorSanitizer that runs
# the unit, conformance and scripted tests again and the libFuzzer targets
# briefly over their seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

# The instrumented build: every test and every fuzz target with ASan and UBSan.
if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKESTRILON_FUZZ=ON -DKESTRILON_BENCH=OFF
fi
cmake --build build-fuzz
# Qt keeps some process-wide allocations until exit; leaks are not what this run checks.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L 'unit|conformance|scripts'

# The fuzz targets: the program (preparation, recognition and evaluation on
# any bytes), the evaluator's entry points against the plain engine, the
# editor channel's frames, the packed executable's blocks, --events scripts,
# the contents of files that programs read, and MD2 model files. Each runs over
# its seeds with a fixed seed and run count, a repeatable regression; set
# KESTRILON_FUZZ_RUNS (and KESTRILON_FUZZ_SEED) to explore further, or see
# docs/fuzzing.md for longer runs. Leaks are looked for, except the one
# allocation the font library keeps for the life of the process.
fuzz_targets=(program evaluator editor_frame packed_executable event_script file_contents md2_model)
# Runs per target: a few seconds each (the packed executable target writes a file per run).
declare -A fuzz_runs=([program]=2500 [evaluator]=20000 [editor_frame]=50000 [packed_executable]=3000 [event_script]=50000 [file_contents]=1500 [md2_model]=50000)
corpus_root=$(mktemp -d)
trap 'rm -rf "$corpus_root"' EXIT
for target in "${fuzz_targets[@]}"; do
    corpus="$corpus_root/$target"
    mkdir -p "$corpus"
    cp tests/fuzz/corpus/"$target"/* "$corpus"/
    # The program target also starts from the conformance programs and the examples.
    if [ "$target" = program ]; then
        cp tests/programs/*.bas "$corpus"/
        for example in examples/*.bas; do cp "$example" "$corpus/example_$(basename "$example")"; done
    fi
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0" \
        build-fuzz/tests/fuzz/kestrilon_${target}_fuzzer -seed="${KESTRILON_FUZZ_SEED:-1}" \
        -runs="${KESTRILON_FUZZ_RUNS:-${fuzz_runs[$target]}}" -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="$PWD/build-fuzz/$target-" "$corpus"
done

echo "all tests passed"
