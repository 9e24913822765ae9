#!/usr/bin/env bash
# Time of one long expression, DATA line or DIM list against its size: each
# size is twice the one before, so a column of ratios near 2 (a little above
# for n log n) shows the growth; 4 would be quadratic. Seconds are wall time
# minus an empty program's, best of RUNS. Results: bench/long_inputs.md.
# Usage: bench/long_inputs.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-2}
k="$build/kestrilon"
export QT_QPA_PLATFORM=offscreen
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

seconds() {
    local best=""
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$k" --console "$1" >/dev/null 2>&1 </dev/null || true
        end=$(date +%s%N)
        local t=$((end - start))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}

printf 'PRINT 1\n' > "$dir/empty.bas"
base=$(seconds "$dir/empty.bas")
printf '%-22s %8s %10s %8s\n' shape size seconds ratio
for shape in sum difference parentheses nested_functions and_chain data_items dim_list; do
    previous=""
    for n in 20000 40000 80000 160000; do
        python3 - "$dir/p.bas" "$shape" "$n" <<'PY'
import sys
path, shape, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
text = {
    "sum": lambda: "DIM A\nA = " + "+".join(["1"] * n) + "\n",
    "difference": lambda: "DIM A\nA = " + "-".join(["1"] * n) + "\n",
    "parentheses": lambda: "DIM A\nA = " + "(" * n + "1" + ")" * n + "\n",
    "nested_functions": lambda: "DIM A\nA = " + "ABS(" * n + "1" + ")" * n + "\n",
    "and_chain": lambda: "IF " + " AND ".join(["1=1"] * n) + " THEN PRINT 1\n",
    "data_items": lambda: "DIM I%%, X\nDATA %s\nFOR I%% = 1 TO %d\nREAD X\nNEXT I%%\n" % (",".join(["1"] * n), n),
    "dim_list": lambda: "DIM " + ",".join("V%d" % i for i in range(n)) + "\n",
}[shape]()
open(path, "w").write(text)
PY
        t=$(seconds "$dir/p.bas")
        t=$((t > base ? t - base : 0))
        ratio="-"
        if [ -n "$previous" ] && [ "$previous" -gt 0 ]; then ratio=$(awk "BEGIN { printf \"%.1f\", $t / $previous }"); fi
        printf '%-22s %8d %10s %8s\n' "$shape" "$n" "$(awk "BEGIN { printf \"%.3f\", $t / 1e9 }")" "$ratio"
        previous=$t
    done
done
