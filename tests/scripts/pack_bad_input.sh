#!/usr/bin/env bash
# kestrilon-pack refuses bad input with a clear message, and a damaged
# appended block never crashes or hangs the interpreter.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

expect_refusal() { # expected-status message-part args...
    local want=$1 part=$2; shift 2
    local status=0
    timeout 60 "$build/kestrilon-pack" "$@" > out.txt 2> err.txt || status=$?
    [ "$status" = "$want" ] || fail "kestrilon-pack $*: status $status, stderr: $(cat err.txt)"
    grep -qF -- "$part" err.txt || fail "kestrilon-pack $*: message without '$part': $(cat err.txt)"
    [ ! -e out ] || fail "kestrilon-pack $*: an output was written"
}

printf 'END\r\n' > prog.bas
printf 'PRINT "\x81"\r\n' > key.bas
printf 'a' > A.txt
printf 'b' > a.txt
mkdir folder
expect_refusal 1 "cannot read the program file" missing.bas -o out
expect_refusal 1 "it is a directory" folder -o out
expect_refusal 1 "0x81" key.bas -o out
expect_refusal 1 "cannot read 'missing.txt'" prog.bas -o out --resource missing.txt
expect_refusal 1 "two resources are named A.TXT" prog.bas -o out --resource A.txt --resource a.txt
expect_refusal 1 "cannot read the interpreter" prog.bas -o out --interpreter /nonexistent/kestrilon
mkdir lone && cp "$build/kestrilon" lone/
expect_refusal 1 "cannot find the window system's module kestrilon-windows.so" prog.bas -o out --interpreter lone/kestrilon
cp "$build/kestrilon-windows.so" lone/
expect_refusal 1 "cannot find the platform module kestrilon-platform.so" prog.bas -o out --interpreter lone/kestrilon
expect_refusal 2 "no output file" prog.bas
expect_refusal 2 "no program file" -o out
expect_refusal 2 "unknown option --frobnicate" prog.bas -o out --frobnicate
expect_refusal 2 "needs two values" prog.bas -o out --named-resource NAME
expect_refusal 2 "only one program" prog.bas prog.bas -o out
[ -z "$(ls -a | grep '\.tmp')" ] || fail "temporary file left behind"

# Damaged blocks: a size beyond the file, a last line without its zero byte.
# The executable is still stand-alone (it never waits for an editor): it says
# that its program is damaged, runs nothing and ends with status 1.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cp "$build/kestrilon" huge && printf '\xff\xff\xff\x7f3B.F' >> huge
cp "$build/kestrilon" open_line && printf '\xc1\x01\x00\x00\x003B.F' >> open_line
for exe in huge open_line; do
    status=0
    timeout 60 "./$exe" --console > out.txt 2> err.txt || status=$?
    [ "$status" = 1 ] || fail "$exe: status $status ($(cat err.txt))"
    grep -qF "/$exe' is damaged" err.txt || fail "$exe: stderr: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$exe: stdout: $(cat out.txt)"
done
echo "pack bad input passed"
