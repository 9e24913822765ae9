# Sourced by the editor scripts after `build` is set: a private work folder
# with its own channel folder, and a cleanup that stops an interpreter left
# behind by a killed editor (only one of this build that uses this folder).
work=$(mktemp -d)
cleanup() {
    local entry pid
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        [ "$(readlink "$entry/exe" 2>/dev/null)" = "$build/kestrilon" ] || continue
        tr '\0' '\n' < "$entry/environ" 2>/dev/null | grep -qxF "KESTRILON_CHANNEL_DIR=$work/channel" &&
            { kill "$pid" 2>/dev/null || true; }
    done
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -m 700 channel
export KESTRILON_CHANNEL_DIR="$work/channel"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
