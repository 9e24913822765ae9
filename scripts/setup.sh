#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds the
# interpreter in build/. Quick when nothing changed.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake ninja-build pkg-config git
          qt6-base-dev qt6-base-dev-tools libgl-dev libqt6opengl6-dev libglu1-mesa-dev libegl-dev
          libgl1-mesa-dri libglx-mesa0 libegl-mesa0 libgtest-dev
          xvfb xauth fonts-dejavu-core clang libclang-rt-14-dev python3
          qt6-multimedia-dev gstreamer1.0-plugins-good libfluidsynth-dev fluid-soundfont-gm
          pulseaudio libzip-dev libassimp-dev)

missing=()
for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRILON_WERROR=ON "$@"
fi
cmake --build "$build_dir"
