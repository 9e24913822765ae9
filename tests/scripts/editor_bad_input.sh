#!/usr/bin/env bash
# kestrilon-editor and the channel refuse bad input with a clear message and
# never hang.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib/channel_session.sh"

expect() { # status message-part args...
    local want=$1 part=$2; shift 2
    local status=0
    timeout 60 "$build/kestrilon-editor" "$@" > out.txt 2> err.txt || status=$?
    [ "$status" = "$want" ] || fail "kestrilon-editor $*: status $status, stderr: $(cat err.txt)"
    grep -qF -- "$part" err.txt || fail "kestrilon-editor $*: message without '$part': $(cat err.txt)"
}

printf 'END\n' > prog.bas
expect 2 "unknown option --frobnicate" --frobnicate
expect 2 "--timeout needs" --timeout soon prog.bas
expect 2 "--start needs a PROGRAM" --start "$build/kestrilon"
expect 2 "--then-send needs two values" prog.bas --then-send 10
expect 2 "--then-send needs a whole number" --then-send soon prog.bas prog.bas
expect 2 "--then-send needs a PROGRAM to send first" --then-send 10 prog.bas
expect 1 "cannot read the program file 'missing.bas'" --then-send 10 missing.bas --timeout 10 prog.bas
expect 1 "cannot read the program file" --timeout 10 missing.bas
expect 1 "no interpreter is waiting" --timeout 10 prog.bas
expect 1 "cannot start" --start /nonexistent/kestrilon --timeout 10 prog.bas
expect 3 "time-out" --timeout 1

# A channel folder open to other users is refused.
chmod 755 channel
expect 1 "open to other users" --timeout 1
chmod 700 channel

# A stale socket file left by a dead editor does not block a new one.
: > channel/editor.sock
expect 3 "time-out" --timeout 1

# A program with a data kind other than 40 is acknowledged but ignored: the
# interpreter stays idle, so the editor only times out.
status=0
timeout 60 "$build/kestrilon-editor" --start "$build/kestrilon" --kind 41 --timeout 3 prog.bas \
    > out.txt 2> err.txt || status=$?
[ "$status" = 3 ] || fail "kind 41: status $status, stderr: $(cat err.txt)"
[ ! -s out.txt ] || fail "kind 41: received $(cat out.txt)"
echo "editor bad input passed"
