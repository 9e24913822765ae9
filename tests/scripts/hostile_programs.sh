#!/usr/bin/env bash
# Any text file given as a program ends with a numbered error or runs: never a
# crash (a signal) and never a hang (the time-out).
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

head -c 200000 /dev/urandom > "$dir/garbage.bas"
# 10 MB of statements, some of them wrong
python3 - "$dir" <<'PY'
import sys, random
d = sys.argv[1]
random.seed(7)
with open(d + "/large.bas", "w") as f:
    f.write("DIM A%\n")
    size = 0
    while size < 10_000_000:
        line = random.choice(["A% = A% + 1", "PRINT A%;", "' comment", "REM x", "A% = (A% * 2) - 1 : A% = 0"])
        f.write(line + "\n")
        size += len(line) + 1
    f.write("PRINT \"END\"\nEND\n")
with open(d + "/long_line.bas", "w") as f:
    f.write("DIM A$\nA$ = \"" + "x" * 100000 + "\"\nPRINT LEN(A$)\n")
with open(d + "/long_expression.bas", "w") as f:
    f.write("DIM A\nA = " + "+".join(["1"] * 3000) + "\nPRINT A\n")
with open(d + "/nested.bas", "w") as f:
    n = 5000
    f.write("DIM I%\n" + "IF 1 = 1\n" * n + "WHILE I% < 1\nI% = I% + 1\n" + "END_WHILE\n" + "END_IF\n" * n + "PRINT I%\n")
with open(d + "/quotes.bas", "w") as f:
    f.write('DIM A$\nA$ = "open\nPRINT "x\nPRINT ")(\n')
with open(d + "/colons.bas", "w") as f:
    f.write(":" * 1000000 + "\n" + "A=1:" * 200000 + "\n" + "IF 1=1 THEN " * 2000 + "PRINT 1\n")
PY

for program in "$dir"/*.bas; do
    timeout 120 "$k" --console "$program" >"$dir/out" 2>"$dir/err" </dev/null
    status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        echo "$(basename "$program"): exit status $status"
        head -c 500 "$dir/err"
        fail=1
    fi
    if [ "$status" -eq 1 ] && ! grep -qE '^\(|Line : |cannot|not ' "$dir/err"; then
        echo "$(basename "$program"): status 1 without a message"; fail=1
    fi
done
exit $fail
