#!/usr/bin/env bash
# Started with standard input, output or error closed, the interpreter behaves
# as with /dev/null there: an input dialog sees the end of input, not the
# bytes of some descriptor the GUI library opened in its place.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

cat > "$dir/input.bas" <<'BAS'
DIM A$, N
N = MESSAGE_INPUT("caption", "prompt", "default")
A$ = MESSAGE_INPUT$("caption", "prompt", "kept")
PRINT N
PRINT "[" + A$ + "]"
BAS
"$k" --console "$dir/input.bas" >"$dir/expected" 2>/dev/null </dev/null
"$k" --console "$dir/input.bas" >"$dir/actual" 2>/dev/null <&-
status=$?
if [ "$status" -ne 0 ] || ! cmp -s "$dir/expected" "$dir/actual"; then
    echo "closed standard input: status $status, output differs from /dev/null:"
    cat "$dir/actual"; fail=1
fi

printf 'PRINT 1\nDIM X%%\nX%% = 1E20\n' > "$dir/error.bas"
"$k" --console "$dir/error.bas" >&- 2>&- </dev/null
status=$?
if [ "$status" -ne 1 ]; then echo "closed output and error: status $status, expected 1"; fail=1; fi

exit $fail
