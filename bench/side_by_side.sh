#!/usr/bin/env bash
# Runs the same five programs in KESTRILON and in the languages users would
# pick instead (yabasic, Gambas's script runner, Python 3), interleaved round
# after round so that a change of load on the machine hits every language
# alike. Prints every whole-process time, then per benchmark the best time of
# each language, the ratio KESTRILON/peer and the geometric means of the
# ratios; fails when a program's printed checksum differs from KESTRILON's.
# The empty program shows the start-up and exit alone; it is left out of the
# geometric means. The peers are installed from Debian's packages when missing.
# Usage: bench/side_by_side.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-3}
programs=bench/side_by_side
export QT_QPA_PLATFORM=offscreen

needed=()
command -v yabasic >/dev/null || needed+=(yabasic)
command -v gbs3 >/dev/null || needed+=(gambas3-scripter)
[ -x /usr/bin/python3 ] || needed+=(python3)
if [ ${#needed[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "side_by_side: these packages are missing and installing them needs root: ${needed[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends "${needed[@]}" >/dev/null
fi

languages=(kestrilon yabasic gambas python)
declare -A extension=([kestrilon]=bas [yabasic]=yab [gambas]=gbs [python]=py)
benchmarks=(empty numeric_for while_if string_building array_fill_sum gosub_return)

run_one() { # language, program file; prints the program's output
    case "$1" in
    kestrilon) "$build/kestrilon" --console "$2" </dev/null ;;
    yabasic) yabasic "$2" </dev/null ;;
    gambas) gbs3 "$2" </dev/null ;;
    python) /usr/bin/python3 "$2" </dev/null ;;
    esac
}

declare -A best checksum
status=0
for round in $(seq "$rounds"); do
    echo "round $round"
    for benchmark in "${benchmarks[@]}"; do
        line=$(printf '  %-16s' "$benchmark")
        for language in "${languages[@]}"; do
            file="$programs/$benchmark.${extension[$language]}"
            start=$(date +%s%N)
            output=$(run_one "$language" "$file" 2>&1) || { echo "$language failed on $file: $output" >&2; exit 1; }
            end=$(date +%s%N)
            ms=$(((end - start) / 1000000))
            line+=$(printf ' %s %6d ms' "$language" "$ms")
            key="$benchmark/$language"
            if [ -z "${best[$key]:-}" ] || [ "$ms" -lt "${best[$key]}" ]; then best[$key]=$ms; fi
            output=$(printf '%s' "$output" | tr -d '\r' | sed -e 's/[[:space:]]*$//')
            checksum[$key]=$output
            if [ "$output" != "${checksum[$benchmark/kestrilon]}" ]; then
                echo "checksum differs: $benchmark in $language printed '$output', KESTRILON '${checksum[$benchmark/kestrilon]}'" >&2
                status=1
            fi
        done
        echo "$line"
    done
done

echo
echo "best of $rounds rounds, whole-process milliseconds; ratio = KESTRILON / peer"
printf '%-16s %9s %9s %9s %9s %9s %9s %9s %s\n' benchmark kestrilon yabasic gambas python /yabasic /gambas /python checksum
declare -A log_sum
for benchmark in "${benchmarks[@]}"; do
    k=${best[$benchmark/kestrilon]}
    ratios=()
    for peer in yabasic gambas python; do
        p=${best[$benchmark/$peer]}
        ratios+=("$(awk -v k="$k" -v p="$p" 'BEGIN { printf "%.2f", k / (p < 1 ? 1 : p) }')")
        if [ "$benchmark" != empty ]; then
            log_sum[$peer]=$(awk -v s="${log_sum[$peer]:-0}" -v k="$k" -v p="$p" 'BEGIN { printf "%.9f", s + log(k / (p < 1 ? 1 : p)) }')
        fi
    done
    printf '%-16s %9d %9d %9d %9d %9s %9s %9s %s\n' "$benchmark" "$k" "${best[$benchmark/yabasic]}" \
        "${best[$benchmark/gambas]}" "${best[$benchmark/python]}" "${ratios[@]}" "${checksum[$benchmark/kestrilon]}"
done
count=$((${#benchmarks[@]} - 1))
printf '%-16s %39s' "geometric mean" ""
for peer in yabasic gambas python; do
    printf ' %9s' "$(awk -v s="${log_sum[$peer]}" -v n="$count" 'BEGIN { printf "%.2f", exp(s / n) }')"
done
echo
[ "$status" -eq 0 ] && echo "checksums agree" || echo "CHECKSUMS DIFFER"
exit "$status"
