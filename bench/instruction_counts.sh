#!/usr/bin/env bash
# Instructions of each side-by-side program at a tenth of its size (20,000
# and 10,000 steps), whole process, start-up included, counted by callgrind:
# unlike wall times, the same for the same binary whatever the machine's load.
# Usage: bench/instruction_counts.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v valgrind >/dev/null || { echo "instruction_counts: valgrind is needed" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-16s %14s\n' benchmark instructions
for benchmark in empty numeric_for while_if string_building array_fill_sum gosub_return; do
    sed -e 's/200000/20000/g' -e 's/100000/10000/g' -e 's/99999/9999/g' \
        "bench/side_by_side/$benchmark.bas" >"$work/$benchmark.bas"
    valgrind --tool=callgrind --callgrind-out-file="$work/$benchmark.out" \
        "$build/kestrilon" --console "$work/$benchmark.bas" >"$work/$benchmark.txt" 2>"$work/$benchmark.log" </dev/null
    count=$(sed -n 's/^==[0-9]*== Collected : //p' "$work/$benchmark.log")
    printf '%-16s %14s   (printed %s)\n' "$benchmark" "$count" "$(tr -d '\n' <"$work/$benchmark.txt")"
done
