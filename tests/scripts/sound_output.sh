#!/usr/bin/env bash
# Sound, beeps and MIDI end and report the same way with no audio server at
# all and with one (a PulseAudio null sink started here, when PulseAudio is
# installed): the program runs to its end within the time limit, with
# nothing on standard error. The loop plays a sound again just as it ends,
# which can leave a pipeline stuck with the sound server.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$dir"' EXIT
fail=0

python3 - "$dir/tone.wav" <<'PY'
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 2 * math.pi * 440 / 22050)))
                           for i in range(22050 // 2)))
PY

cat > "$dir/sounds.bas" <<BAS
SOUND 1
FILE_LOAD 1, "$dir/tone.wav"
PLAY_WAIT 1
PLAY 1
BEEP
BEEP_ERROR
BEEP_QUESTION
BEEP_EXCLAMATION
BEEP_INFORMATION
PLAY_WAIT 1
MIDI_ON
MIDI_INSTRUMENT 12
MIDI_PLAY 60, 10
MIDI_OFF
DIM D
FOR D = 460 TO 520 STEP 10
PLAY 1
PAUSE D
PLAY_WAIT 1
NEXT D
PRINT "done"
BAS

# run NAME: the program in console mode, at most 60 seconds.
run() {
    local name=$1
    timeout 60 "$k" --console "$dir/sounds.bas" >"$dir/$name.out" 2>"$dir/$name.err" </dev/null
    local status=$?
    if [ "$status" -ne 0 ] || [ "$(cat "$dir/$name.out")" != "done" ] || [ -s "$dir/$name.err" ]; then
        echo "$name: status $status, output:"; cat "$dir/$name.out"; echo "errors:"; cat "$dir/$name.err"; fail=1
    fi
}

# No server: a runtime folder of our own where none listens.
mkdir -m 700 "$dir/none"
XDG_RUNTIME_DIR="$dir/none" PULSE_SERVER="unix:$dir/none/no-server" run no_server

if command -v pulseaudio >/dev/null; then
    mkdir -m 700 "$dir/pulse"
    XDG_RUNTIME_DIR="$dir/pulse" HOME="$dir/pulse" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        -L module-null-sink -L module-native-protocol-unix >"$dir/pulse.log" 2>&1 &
    server=$!
    for _ in $(seq 50); do [ -S "$dir/pulse/pulse/native" ] && break; sleep 0.1; done
    if [ -S "$dir/pulse/pulse/native" ]; then
        XDG_RUNTIME_DIR="$dir/pulse" HOME="$dir/pulse" run null_sink
    else
        echo "null_sink: PulseAudio did not start; that case is skipped"; cat "$dir/pulse.log"
    fi
fi
exit $fail
