#!/usr/bin/env bash
# Sets everything up, then runs the demo program: in a window when a display
# is there, in console mode otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/kestrilon examples/demo.bas
else
    exec build/kestrilon --console examples/demo.bas
fi
