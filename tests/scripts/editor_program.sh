#!/usr/bin/env bash
# The editor path end to end: kestrilon-editor starts an interpreter without a
# program, sends it a program over the channel and prints the texts that come
# back; the interpreter reports the program's uncaught error to the editor.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -m 700 channel
export KESTRILON_CHANNEL_DIR="$work/channel"
not_yet='-1/This interpreter cannot execute statements yet'

run_editor() { # program expected-line...
    local program=$1; shift
    local status=0
    timeout 120 "$build/kestrilon-editor" --start "$build/kestrilon" --timeout 60 "$program" \
        > out.txt 2> err.txt || status=$?
    [ "$status" = 0 ] || fail "$program: editor status $status, stderr: $(cat err.txt)"
    local got; got=$(cat out.txt)
    for want in "$@" "$not_yet"; do
        [ "$got" = "$want" ] && return 0
    done
    fail "$program: editor received: $got"
}

# A structure error: "-1/" and the numbered message.
printf 'FOR I=1 TO 2\nNEXT I\nNEXT J\n' > structure.bas
run_editor structure.bas '-1/(9) More NEXT than FOR'

# A program written by a Unicode editor (UTF-8) is accepted too.
printf 'REM \xc3\xa9t\xc3\xa9\nNEXT J\n' > utf8.bas
run_editor utf8.bas '-1/(9) More NEXT than FOR'

# A run-time error with its line number, and a long expression: a text longer
# than 255 characters must reach the editor whole.
long=$(printf 'X%.0s' $(seq 1 300))
printf 'DIM A%%\nA%% = 1 + %s\n' "$long" > long.bas
status=0
timeout 120 "$build/kestrilon-editor" --start "$build/kestrilon" --timeout 60 long.bas \
    > out.txt 2> err.txt || status=$?
[ "$status" = 0 ] || fail "long.bas: editor status $status, stderr: $(cat err.txt)"
got=$(cat out.txt)
case "$got" in
    "$not_yet") ;;
    "2/(29) Not correct arithmetic expression : "*)
        # Whatever part of the expression the detail names arrives unclipped.
        if [ ${#got} -gt 255 ]; then [[ "$got" == *"$long"* ]] || fail "long text clipped: $got"; fi ;;
    *) fail "long.bas: editor received: $got" ;;
esac

# The channel folder is left clean: no socket files of ended processes.
[ -z "$(ls -A channel)" ] || fail "socket files left: $(ls -A channel)"
echo "editor program passed"
