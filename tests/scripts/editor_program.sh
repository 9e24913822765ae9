#!/usr/bin/env bash
# The editor path end to end: kestrilon-editor starts an interpreter without a
# program, sends it a program over the channel and prints the texts that come
# back. The program runs; its uncaught error, a fault with a long text, and
# TERMINATE reach the editor exactly; a second program sent while the first
# runs is ignored.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib/channel_session.sh"

# Runs the editor on a program (extra editor options first); out.txt holds
# what it received.
editor() { # program [option...]
    local program=$1; shift
    local status=0
    timeout 120 "$build/kestrilon-editor" --start "$build/kestrilon" --timeout 90 "$@" "$program" \
        > out.txt 2> err.txt || status=$?
    [ "$status" = 0 ] || fail "$program: editor status $status, stderr: $(cat err.txt)"
}

expect_texts() { # program expected-output
    local program=$1 want=$2
    editor "$program"
    [ "$(cat out.txt)" = "$want" ] || fail "$program: editor received: $(cat out.txt)"
}

# A structure error: "-1/" and the numbered message.
printf 'FOR I=1 TO 2\nNEXT I\nNEXT J\n' > structure.bas
expect_texts structure.bas '-1/(9) More NEXT than FOR'

# A program written by a Unicode editor (UTF-8) is accepted too.
printf 'REM \xc3\xa9t\xc3\xa9\nNEXT J\n' > utf8.bas
expect_texts utf8.bas '-1/(9) More NEXT than FOR'

# The program is accepted and runs: its first two lines execute, and line 3
# uses a variable without DIM, an uncaught error sent as "LINE/(N) message".
printf 'PRINT "start"\nDIM A\nB = 1\n' > uncaught.bas
expect_texts uncaught.bas '3/(28) Not defined variable (DIM)'

# A text longer than 255 characters reaches the editor whole: the fault of a
# 300-character text that does not convert to a number.
xs=$(printf 'x%.0s' $(seq 1 300))
printf 'DIM N%%\nN%% = "%s"\n' "$xs" > long.bas
long_text="2/'$xs' is not a valid floating point value"
expect_texts long.bas "$long_text"
[ "$(head -n 1 out.txt | tr -d '\n' | wc -c)" = "${#long_text}" ] || fail "long text clipped: $(wc -c < out.txt) bytes"
[ "${#long_text}" -gt 300 ] || fail "the long text is not long"

# A long expression that does not evaluate: whatever part of it the detail
# names arrives unclipped.
long=$(printf 'X%.0s' $(seq 1 300))
printf 'DIM A%%\nA%% = 1 + %s\n' "$long" > long_expression.bas
editor long_expression.bas
got=$(cat out.txt)
case "$got" in
    "2/(29) Not correct arithmetic expression : "*)
        if [ ${#got} -gt 255 ]; then [[ "$got" == *"$long"* ]] || fail "long text clipped: $got"; fi ;;
    *) fail "long_expression.bas: editor received: $got" ;;
esac

# TERMINATE ends the run: the editor is told "-2/Close" and nothing else (the
# line after it would be an uncaught error).
printf 'PRINT "bye"\nTERMINATE\nC = 3\n' > terminate.bas
expect_texts terminate.bas '-2/Close'

# A second program sent while the first is in its main part (a PAUSE) is
# ignored: only the first program's error text arrives. Alone, the second
# program is accepted and reports its own error, so ignoring it is visible.
printf 'DIM J\nB = 2\n' > second.bas
expect_texts second.bas '2/(28) Not defined variable (DIM)'
printf 'DIM I\nPAUSE 8000\nA = 1\n' > first.bas
editor first.bas --then-send 500 second.bas
[ "$(cat out.txt)" = '3/(28) Not defined variable (DIM)' ] || fail "second program not ignored: $(cat out.txt)"

# The channel folder is left clean: no socket files of ended processes.
[ -z "$(ls -A channel)" ] || fail "socket files left: $(ls -A channel)"
echo "editor program passed"
