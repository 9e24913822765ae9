#!/usr/bin/env bash
# A program writes 100,000 lines with FILE_WRITELN, never closes its file and
# ends in each way the interpreter can end: the end of a console run, END
# then idle until a termination signal, TERMINATE, an uncaught error and a
# fault. Every line is on disk each time.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
lines=100000

# write_program NAME ENDING: the program's last statements after the lines.
write_program() {
    cat > "$dir/$1.bas" <<BAS
DIM I%
FILE_OPEN_WRITE 1, "$dir/$1.txt"
FOR I% = 1 TO $lines
FILE_WRITELN 1, "line " + STR\$(I%)
NEXT I%
$2
BAS
}

# check NAME STATUS EXPECTED_STATUS
check() {
    if [ "$2" -ne "$3" ]; then echo "$1: status $2, expected $3"; cat "$dir/$1.err"; fail=1; fi
    local count
    count=$(grep -c '^line [0-9]*'$'\r''$' "$dir/$1.txt")
    if [ "$count" -ne "$lines" ] || [ "$(tail -n 1 "$dir/$1.txt")" != "line $lines"$'\r' ]; then
        echo "$1: $count whole lines on disk, expected $lines"; fail=1
    fi
}

for ending in end terminate error fault; do
    case $ending in
        end) last='END' expected=0 ;;
        terminate) last='TERMINATE' expected=0 ;;
        error) last='GOTO NOWHERE' expected=1 ;;
        fault) last='I% = "not a number"' expected=1 ;;
    esac
    write_program "$ending" "$last"
    timeout 60 "$k" --console "$dir/$ending.bas" >"$dir/$ending.out" 2>"$dir/$ending.err" </dev/null
    check "$ending" $? $expected
done

# A window run stays idle after END until it is told to end.
write_program idle "FILE_OPEN_WRITE 2, \"$dir/idle.done\"
FILE_CLOSE 2
END"
QT_QPA_PLATFORM=offscreen timeout 60 "$k" "$dir/idle.bas" >"$dir/idle.out" 2>"$dir/idle.err" </dev/null &
pid=$!
for _ in $(seq 1 600); do
    [ -e "$dir/idle.done" ] && break
    sleep 0.1
done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
check idle $? 143

exit $fail
