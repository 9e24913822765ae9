#!/usr/bin/env bash
# Sets everything up and runs every test headless: the normal build, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer running the unit
# and conformance tests again.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/setup.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

scripts/setup.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKESTRILON_SANITIZE=ON
# Qt keeps some process-wide allocations until exit; leaks are not what this run checks.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -L 'unit|conformance|scripts'
echo "all tests passed"
