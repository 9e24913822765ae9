#!/usr/bin/env bash
# kestrilon-pack round trips: a packed executable runs the program it carries
# (its PRINT output on standard output in console mode, exit status 0), with
# and without resources; packing a packed executable again replaces its blocks
# instead of stacking them.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
pack() { timeout 60 "$build/kestrilon-pack" "$@"; }
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# A program that prints: lines, a loop, and a UTF-8 source character that the
# pack stores as Windows-1252 and the console writes back as UTF-8.
printf 'PRINT "hello from the pack"\r\nDIM I\r\nFOR I = 1 TO 3\r\nPRINT I;\r\nNEXT I\r\nPRINT\r\nPRINT "caf\xc3\xa9"\r\n' > prog.bas
printf 'hello from the pack\n123\ncaf\xc3\xa9\n' > expected.txt

check_output() { # executable [argument...]
    local exe=$1; shift
    local status=0
    timeout 60 "./$exe" --console "$@" > out.txt 2> err.txt || status=$?
    [ "$status" = 0 ] || fail "$exe: status $status, stderr: $(cat err.txt)"
    cmp -s out.txt expected.txt || fail "$exe: stdout: $(cat out.txt)"
    grep -v '^QStandardPaths' err.txt | grep -q . && fail "$exe: unexpected stderr: $(cat err.txt)"
    return 0
}

# A structure error shows that the text arrived and was prepared: its message
# is the whole standard error, status 1.
printf 'FOR I=1 TO 2\r\nNEXT I\r\nNEXT J\r\n' > structure.bas
check_structure_error() { # executable
    local status=0
    timeout 60 "./$1" --console > out.txt 2> err.txt || status=$?
    [ "$status" = 1 ] || fail "$1: status $status, stderr: $(cat err.txt)"
    [ "$(grep -v '^QStandardPaths' err.txt)" = '(9) More NEXT than FOR' ] || fail "$1: unexpected stderr: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$1: unexpected stdout: $(cat out.txt)"
}

pack prog.bas -o plain
[ "$(stat -c %a plain)" = 755 ] || fail "mode $(stat -c %a plain)"
[ "$(tail -c 4 plain)" = "3B.F" ] || fail "no trailer tag"
check_output plain

pack structure.bas -o structure
check_structure_error structure

# With resources: the program (which does not read them) runs as before.
printf 'hello\r\n' > data.txt
printf 'BM fake bitmap' > wood.bmp
printf '\xff\xd8 fake jpeg' > sky.jpeg
pack prog.bas -o with_resources --resource data.txt --resource wood.bmp \
    --named-resource 'c:\pics\sky.jpeg' sky.jpeg
check_output with_resources
grep -q 'C:\\PICS\\SKY.JPEG' with_resources || fail "named resource missing"
grep -q 'WOOD.BMP' with_resources || fail "resource name missing"
pack structure.bas -o structure_with_resources --resource data.txt
check_structure_error structure_with_resources

# Packing a packed executable again: its old blocks are dropped.
pack prog.bas -o repacked --interpreter with_resources
[ "$(stat -c %s repacked)" = "$(stat -c %s plain)" ] || fail "blocks stacked on repacking"
cmp -s repacked plain || fail "repacked differs from plain"
check_output repacked

# A command-line file replaces the appended program: only its output shows.
printf 'PRINT "other"\r\n' > other.bas
status=0
timeout 60 ./structure --console other.bas > out.txt 2> err.txt || status=$?
[ "$status" = 0 ] || fail "command line: status $status, stderr: $(cat err.txt)"
[ "$(cat out.txt)" = other ] || fail "command line: stdout: $(cat out.txt)"

# An empty program (N = 0) runs nothing and ends; it never waits for an editor.
: > empty.bas
pack empty.bas -o empty
[ "$(tail -c 8 empty | od -An -tx1 | tr -d ' \n')" = "0000000033422e46" ] || fail "N = 0 trailer"
status=0
timeout 60 ./empty --console > out.txt 2> err.txt || status=$?
[ "$status" = 0 ] || fail "empty program: status $status, stderr: $(cat err.txt)"
[ ! -s out.txt ] || fail "empty program: stdout: $(cat out.txt)"

# The interpreter's modules travel inside the executable: a packed program
# copied alone into another folder still makes its windows and reads the
# date, from the modules it carries, not from the build's.
printf 'BUTTON 1\r\nPRINT NUMBER_OBJECTS\r\nPRINT DATE$\r\n' > window.bas
pack window.bas -o window_alone
mkdir alone && cp window_alone alone/
status=0
(cd alone && LD_DEBUG=files timeout 60 ./window_alone --console > ../out.txt 2> ../err.txt) || status=$?
[ "$status" = 0 ] || fail "carried module: status $status, stderr: $(grep -v 'file=\|^ *[0-9]*: *$' err.txt | head)"
[ "$(head -n 1 out.txt)" = 1 ] && [ -n "$(sed -n 2p out.txt)" ] || fail "carried module: stdout: $(cat out.txt)"
[ "$(grep -c 'file=/proc/self/fd/.*\[0\];  dynamically loaded' err.txt)" = 2 ] ||
    fail "the carried window system and platform modules were not loaded: $(grep 'dynamically loaded' err.txt)"
grep -qF "file=$build/kestrilon-windows.so" err.txt && fail "the build's window system module was loaded"
grep -qF "file=$build/kestrilon-platform.so" err.txt && fail "the build's platform module was loaded"
echo "pack round trips passed"
