#!/usr/bin/env bash
# Runs each benchmark program in console mode and prints nanoseconds per
# iteration: (wall time - the time of an empty program) / ITERATIONS, the best
# of a few runs. Usage: bench/run_programs.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
k="$build/kestrilon"
export QT_QPA_PLATFORM=offscreen

best_ns() {
    local best=""
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$k" --console "$1" >/dev/null 2>&1 </dev/null || { echo "failed: $1" >&2; return 1; }
        end=$(date +%s%N)
        local t=$((end - start))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}

base=$(best_ns bench/programs/empty.bas)
printf '%-20s %12s\n' program ns/iteration
for program in bench/programs/*.bas; do
    name=$(basename "$program" .bas)
    [ "$name" = empty ] && continue
    iterations=$(sed -n "s/^' ITERATIONS \([0-9]*\)/\1/p" "$program")
    t=$(best_ns "$program") || continue
    printf '%-20s %12d\n' "$name" $(((t - base) / iterations))
done
