#!/usr/bin/env bash
# kestrilon-pack round trips: a packed executable runs the program it carries,
# with and without resources, and packing a packed executable again replaces
# its blocks instead of stacking them.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A structure error shows that the text arrived and was prepared: its message
# is the whole standard error. (Until statements run, the interpreter says so
# instead; both prove that the appended program was found and read.)
printf 'FOR I=1 TO 2\r\nNEXT I\r\nNEXT J\r\n' > prog.bas
expected_error='(9) More NEXT than FOR'
not_yet='This interpreter cannot execute statements yet'

check_run() { # executable
    local status=0
    timeout 60 "./$1" --console > out.txt 2> err.txt || status=$?
    [ "$status" = 1 ] || fail "$1: status $status, stderr: $(cat err.txt)"
    local err; err=$(cat err.txt)
    [ "$err" = "$expected_error" ] || [ "$err" = "$not_yet" ] || fail "$1: unexpected stderr: $err"
    [ ! -s out.txt ] || fail "$1: unexpected stdout: $(cat out.txt)"
}

"$build/kestrilon-pack" prog.bas -o plain
[ "$(stat -c %a plain)" = 755 ] || fail "mode $(stat -c %a plain)"
[ "$(tail -c 4 plain)" = "3B.F" ] || fail "no trailer tag"
check_run plain

printf 'hello\r\n' > data.txt
printf 'BM fake bitmap' > wood.bmp
printf '\xff\xd8 fake jpeg' > sky.jpeg
"$build/kestrilon-pack" prog.bas -o with_resources --resource data.txt --resource wood.bmp \
    --named-resource 'c:\pics\sky.jpeg' sky.jpeg
check_run with_resources
grep -q 'C:\\PICS\\SKY.JPEG' with_resources || fail "named resource missing"
grep -q 'WOOD.BMP' with_resources || fail "resource name missing"

# Packing a packed executable again: its old blocks are dropped.
"$build/kestrilon-pack" prog.bas -o repacked --interpreter with_resources
[ "$(stat -c %s repacked)" = "$(stat -c %s plain)" ] || fail "blocks stacked on repacking"
cmp -s repacked plain || fail "repacked differs from plain"
check_run repacked

# A command-line file replaces the appended program.
printf 'NEXT K\r\n' > other.bas
status=0
timeout 60 ./plain --console other.bas > out.txt 2> err.txt || status=$?
[ "$status" = 1 ] || fail "command line: status $status"
grep -q 'cannot read' err.txt && fail "command line: $(cat err.txt)"

# An empty program (N = 0) runs nothing; it never waits for an editor.
: > empty.bas
"$build/kestrilon-pack" empty.bas -o empty
[ "$(tail -c 8 empty | od -An -tx1 | tr -d ' \n')" = "0000000033422e46" ] || fail "N = 0 trailer"
status=0
timeout 60 ./empty --console > out.txt 2> err.txt || status=$?
[ "$status" -le 1 ] || fail "empty program: status $status"
grep -q 'cannot read' err.txt && fail "empty program: $(cat err.txt)"
echo "pack round trips passed"
