#!/usr/bin/env bash
# Sets everything up, then runs the demo programs: the controls demo in a
# window when a display is there; otherwise all of them in console mode: the
# drawing demo with a screenshot (docs/images/drawing.png), the sprites demo
# with a script of key presses and a screenshot (docs/images/sprites.png),
# the controls demo with a script of user actions and a screenshot of its
# window (docs/images/demo.png), and the 3D demos under a virtual X server,
# for OpenGL, with screenshots (docs/images/scene3d.png and
# docs/images/scene3d_textures.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/kestrilon examples/controls.bas
fi
build/kestrilon --console examples/demo.bas
echo
mkdir -p docs/images
build/kestrilon --console --screenshot docs/images/drawing.png examples/drawing.bas
echo
build/kestrilon --console --events examples/sprites.events --screenshot docs/images/sprites.png examples/sprites.bas
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
    build/kestrilon --console --screenshot docs/images/scene3d.png examples/scene3d.bas
echo
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
    build/kestrilon --console --screenshot docs/images/scene3d_textures.png examples/scene3d_textures.bas
echo
exec build/kestrilon --console --events examples/controls.events --screenshot docs/images/demo.png examples/controls.bas
