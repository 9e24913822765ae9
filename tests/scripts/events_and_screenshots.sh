#!/usr/bin/env bash
# Scripts of user actions at the edges: damaged or hostile script files end
# with a clear message and status 2, never a crash or a hang; screenshots are
# PNG files; a program that ends by itself ends the script too.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
check() { # name expected_status actual_status expected_stderr_part
    if [ "$2" != "$3" ]; then echo "$1: status $3, expected $2"; fail=1; fi
    if ! grep -qF -- "$4" "$dir/err"; then echo "$1: standard error lacks '$4':"; cat "$dir/err"; fail=1; fi
}
run() { # script program [options...]: console run with a time limit
    local script=$1 program=$2
    shift 2
    timeout 30 "$k" --console --events "$script" "$@" "$program" >"$dir/out" 2>"$dir/err" </dev/null
}
is_png() { [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]; }

cat >"$dir/button.bas" <<'EOF'
LABEL PRESSED
BUTTON 1
ON_CLICK 1, PRESSED
PRINT "ready"
END
PRESSED:
PRINT "pressed"
RETURN
EOF

mkdir "$dir/folder.events"
run "$dir/folder.events" "$dir/button.bas"
check "folder" 2 $? "is a directory"

run /dev/zero "$dir/button.bas"
check "device" 2 $? "not a regular file"

printf 'idle\n\x00\x01\x02binary' >"$dir/binary.events"
run "$dir/binary.events" "$dir/button.bas"
check "binary" 2 $? "events $dir/binary.events:2: control character"
if [ -s "$dir/out" ]; then echo "binary: the program ran"; fail=1; fi

{ printf 'key '; head -c 100000 /dev/zero | tr '\0' x; printf '\n'; } >"$dir/long.events"
run "$dir/long.events" "$dir/button.bas"
check "long line" 2 $? "events $dir/long.events:1: line longer than 4096 bytes"

yes idle | head -n 100001 >"$dir/many.events"
run "$dir/many.events" "$dir/button.bas"
check "many lines" 2 $? "events $dir/many.events:100001: more than 100000 lines"

truncate -s 17M "$dir/huge.events"
run "$dir/huge.events" "$dir/button.bas"
check "huge file" 2 $? "events $dir/huge.events: larger than 16 MiB"

printf 'idle\ntext 1 words\n' >"$dir/kind.events"
run "$dir/kind.events" "$dir/button.bas"
check "wrong kind" 2 $? "events $dir/kind.events:2: text does not apply to BUTTON 1"
grep -qx ready "$dir/out" || { echo "wrong kind: the program did not run up to the action"; fail=1; }

# Pictures of FORM0 and of one object from the script, of FORM0 at the end.
printf 'idle\nscreenshot %s\nscreenshot %s 1\nclick 1\n' "$dir/form0.png" "$dir/button.png" >"$dir/shots.events"
run "$dir/shots.events" "$dir/button.bas" --screenshot "$dir/end.png"
status=$?
if [ "$status" != 0 ]; then echo "screenshots: status $status"; cat "$dir/err"; fail=1; fi
for picture in form0 button end; do
    is_png "$dir/$picture.png" || { echo "screenshots: $picture.png is not a PNG file"; fail=1; }
done
if ! [ "$(stat -c %s "$dir/button.png")" -lt "$(stat -c %s "$dir/form0.png")" ]; then
    echo "screenshots: the button's picture is not smaller than FORM0's"; fail=1
fi
printf 'ready\npressed\n' | cmp -s - "$dir/out" || { echo "screenshots: output differs:"; cat "$dir/out"; fail=1; }

printf 'idle\nscreenshot %s\n' "$dir/no/such/folder/x.png" >"$dir/nowhere.events"
run "$dir/nowhere.events" "$dir/button.bas"
check "unwritable picture" 2 $? "events $dir/nowhere.events:2: cannot write the picture"

timeout 30 "$k" --console --screenshot "$dir/no/such/folder/end.png" "$dir/button.bas" >"$dir/out" 2>"$dir/err" </dev/null
check "unwritable screenshot" 2 $? "cannot write the screenshot '$dir/no/such/folder/end.png'"

# A program that ends itself ends the script: the rest is not played.
cat >"$dir/terminate.bas" <<'EOF'
LABEL PRESSED
BUTTON 1
ON_CLICK 1, PRESSED
END
PRESSED:
PRINT "bye"
TERMINATE
RETURN
EOF
printf 'idle\nclick 1\nwait 100000\nclick 77\n' >"$dir/terminate.events"
run "$dir/terminate.events" "$dir/terminate.bas"
status=$?
if [ "$status" != 0 ] || [ "$(cat "$dir/out")" != bye ] || [ -s "$dir/err" ]; then
    echo "terminate: status $status, output '$(cat "$dir/out")', errors '$(cat "$dir/err")'"; fail=1
fi

exit $fail
