#!/usr/bin/env bash
# Frames per second of bench/scene3d/thousand_cubes.bas (1,000 cubes turned
# at each of 200 frames): under a virtual X server with the OpenGL widget,
# with pictures rendered off screen, and with no picture at all (the scene
# model and the statements alone). The setup (creating the cubes) is timed
# apart with FRAMES=0 and taken off. Usage: bench/scene3d/frames.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
program=bench/scene3d/thousand_cubes.bas
setup=$(mktemp --suffix=.bas)
trap 'rm -f "$setup"' EXIT
sed 's/^FOR F% = 1 TO 200/FOR F% = 1 TO 0/' "$program" > "$setup"

seconds() { # command...
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 </dev/null || { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000000 ))"
}

measure() { # label, environment...
    local label=$1; shift
    local whole base
    whole=$(seconds env "$@" "$build/kestrilon" --console "$program")
    base=$(seconds env "$@" "$build/kestrilon" --console "$setup")
    local frames_ms=$((whole - base))
    [ "$frames_ms" -gt 0 ] || frames_ms=1
    printf '%-28s %6d ms for 200 frames  %6.1f frames/s\n' "$label" "$frames_ms" "$(awk -v ms="$frames_ms" 'BEGIN { print 200000 / ms }')"
}

measure "OpenGL widget (llvmpipe)" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24"
measure "off-screen picture" QT_QPA_PLATFORM=xcb KESTRILON_3D_VIEWER=image xvfb-run -a -s "-screen 0 1024x768x24"
measure "no picture (model only)" QT_QPA_PLATFORM=offscreen
