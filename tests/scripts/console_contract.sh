#!/usr/bin/env bash
# The console contract at the edges: bad command lines and unreadable programs.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
check() { # name expected_status actual_status expected_stderr_part stderr_file
    if [ "$2" != "$3" ]; then echo "$1: status $3, expected $2"; fail=1; fi
    if ! grep -qF -- "$4" "$5"; then echo "$1: standard error lacks '$4':"; cat "$5"; fail=1; fi
}

"$k" --no-such-option >"$dir/out" 2>"$dir/err"
check "unknown option" 2 $? "unknown option --no-such-option" "$dir/err"

"$k" --console "$dir/missing.bas" >"$dir/out" 2>"$dir/err" </dev/null
check "missing file" 1 $? "cannot read the program file" "$dir/err"

mkdir "$dir/folder.bas"
"$k" --console "$dir/folder.bas" >"$dir/out" 2>"$dir/err" </dev/null
check "directory" 1 $? "is a directory" "$dir/err"

"$k" --console --seed >"$dir/out" 2>"$dir/err"
check "seed without value" 2 $? "needs a value" "$dir/err"

"$k" --console --events "$dir/events.txt" "$dir/missing.bas" >"$dir/out" 2>"$dir/err" </dev/null
check "missing script" 2 $? "cannot read '$dir/events.txt'" "$dir/err"

exit $fail
