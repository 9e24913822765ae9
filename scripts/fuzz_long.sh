#!/usr/bin/env bash
# Runs fuzz targets side by side for a given time, niced, with leak detection
# on, each over a fresh copy of its seeds, and prints one line of figures per
# target: runs, coverage, features, corpus size, peak memory and findings.
#   scripts/fuzz_long.sh SECONDS TARGET...      (build-fuzz/ must be built)
# A target's log and corpus stay in $KESTRILON_FUZZ_DIR (default /tmp/kestrilon-fuzz).
# $KESTRILON_FUZZ_BINARIES names another folder of fuzzer binaries (a copy of
# build-fuzz/tests/fuzz, say, so that build-fuzz can be rebuilt meanwhile).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: $0 SECONDS TARGET..." >&2
    exit 2
fi
seconds=$1
shift
work=${KESTRILON_FUZZ_DIR:-/tmp/kestrilon-fuzz}
seed=${KESTRILON_FUZZ_SEED:-2026}
binaries=${KESTRILON_FUZZ_BINARIES:-build-fuzz/tests/fuzz}
export QT_QPA_PLATFORM=offscreen

for target in "$@"; do
    binary=$binaries/kestrilon_${target}_fuzzer
    [ -x "$binary" ] || { echo "no fuzz target $binary" >&2; exit 2; }
    corpus="$work/$target/corpus"
    rm -rf "$work/$target"
    mkdir -p "$corpus"
    cp tests/fuzz/corpus/"$target"/* "$corpus"/
    if [ "$target" = program ]; then
        cp tests/programs/*.bas "$corpus"/
        for example in examples/*.bas; do cp "$example" "$corpus/example_$(basename "$example")"; done
    fi
    ( nice -n 19 env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0" \
        "$binary" -seed="$seed" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$work/$target/" "$corpus" \
        >"$work/$target/log" 2>&1; echo $? >"$work/$target/status" ) &
done
wait

printf '| target | status | runs | coverage (edges) | features | corpus | peak memory | findings |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for target in "$@"; do
    log="$work/$target/log"
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
    ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
    corp=$(sed -nE 's/.* corp: ([0-9]+).*/\1/p' <<<"$last")
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log")
    rss=$(sed -nE 's/^stat::peak_rss_mb: *([0-9]+)/\1/p' "$log")
    findings=$(find "$work/$target" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' \
        -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | wc -l)
    printf '| %s | %s | %s | %s | %s | %s inputs | %s MB | %s |\n' "$target" \
        "$(cat "$work/$target/status")" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "${rss:-?}" "$findings"
done
