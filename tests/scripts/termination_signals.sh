#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP end the interpreter in order: a busy run stops at
# the next statement, a WAIT, a dialog and an idle program end at once; the
# trace is closed with whole lines, and the status is 130, 143 or 129.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$dir"' EXIT
fail=0

# run_and_signal NAME SIGNAL EXPECTED_STATUS PROGRAM [interpreter options...]
# Standard input is a pipe that stays open and silent, as a user who does not answer.
run_and_signal() {
    local name=$1 signal=$2 expected=$3 program=$4
    shift 4
    mkfifo "$dir/$name.in"
    sleep 60 > "$dir/$name.in" &
    holder=$!
    timeout -k 5 30 "$k" "$@" "$program" <"$dir/$name.in" >"$dir/$name.out" 2>"$dir/$name.err" &
    local pid=$!
    sleep 2
    kill "-$signal" "$pid" 2>/dev/null
    wait "$pid"
    local status=$?
    kill "$holder" 2>/dev/null
    holder=
    if [ "$status" -ne "$expected" ]; then
        echo "$name: status $status after SIG$signal, expected $expected"; cat "$dir/$name.err"; fail=1
    fi
}

cat > "$dir/busy.bas" <<BAS
DIM A
TRACE_ON "$dir/trace.txt"
WHILE 1 = 1
A = A + 1
END_WHILE
BAS
run_and_signal busy TERM 143 "$dir/busy.bas" --console
if [ -n "$(tail -c 1 "$dir/trace.txt")" ]; then echo "busy: the trace ends inside a line"; fail=1; fi
if ! tail -n 1 "$dir/trace.txt" | grep -q '\*\*\* TRACE OFF \*\*\*$'; then
    echo "busy: the trace is not closed:"; tail -n 2 "$dir/trace.txt"; fail=1
fi

printf 'PRINT 1\nWAIT 30000\nPRINT 2\n' > "$dir/wait.bas"
run_and_signal wait INT 130 "$dir/wait.bas" --console
if [ "$(cat "$dir/wait.out")" != "1" ]; then echo "wait: the statement after WAIT ran"; fail=1; fi

printf 'DIM N\nN = MESSAGE_INFORMATION_OK("waiting for an answer")\nPRINT "answered"\n' > "$dir/dialog.bas"
run_and_signal dialog HUP 129 "$dir/dialog.bas" --console
if grep -q answered "$dir/dialog.out"; then echo "dialog: the statement after the dialog ran"; fail=1; fi

# A window run's file dialog (of an OPEN_DIALOG object) is closed as its
# other dialogs are: the signal ends the run, the statement after it never runs.
printf 'OPEN_DIALOG 1\nDIM N$\nN$ = FILE_NAME$(1)\nTRACE_ON "%s"\n' "$dir/after_file_dialog.txt" > "$dir/file_dialog.bas"
QT_QPA_PLATFORM=offscreen run_and_signal file_dialog TERM 143 "$dir/file_dialog.bas"
if [ -e "$dir/after_file_dialog.txt" ]; then echo "file_dialog: the statement after the dialog ran"; fail=1; fi
printf 'OPEN_DIALOG 1\nDIM N$\nN$ = FILE_NAME$(1)\nPRINT "chosen"\n' > "$dir/file_prompt.bas"
run_and_signal file_prompt TERM 143 "$dir/file_prompt.bas" --console
if grep -q chosen "$dir/file_prompt.out"; then echo "file_prompt: the statement after the prompt ran"; fail=1; fi

# Without --console the program stays idle after END, with its window.
printf 'PRINT 1\nEND\n' > "$dir/idle.bas"
QT_QPA_PLATFORM=offscreen run_and_signal idle TERM 143 "$dir/idle.bas"

exit $fail
