#!/usr/bin/env bash
# Any text file given as a program ends with status 0, 1 or 2: never a crash
# (a signal), never a hang (the time-out), never beyond a memory bound. The
# reproducers of known faults also check the message they must give.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
# Peak resident memory allowed to one program, in MB, and its time bound in
# seconds; sanitizer builds use more of both (a 10 MB program takes about a
# minute of processor time there, and the machine may be shared).
memory_bound=${KESTRILON_HOSTILE_MEMORY_MB:-2048}
time_bound=${KESTRILON_HOSTILE_SECONDS:-120}
if [ -n "${KESTRILON_INSTRUMENTED_BUILD:-}" ]; then
    memory_bound=${KESTRILON_HOSTILE_MEMORY_MB:-4096}
    time_bound=${KESTRILON_HOSTILE_SECONDS:-600}
fi

head -c 200000 /dev/urandom > "$dir/garbage.bas"
mkfifo "$dir/pipe.so"
# A pipe where the loader's search finds a bare library name first.
mkdir "$dir/search" && mkfifo "$dir/search/libpipe.so"
export LD_LIBRARY_PATH="$dir/search${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
python3 - "$dir" <<'PY'
import sys, random
d = sys.argv[1]
random.seed(7)
def program(name, text, expected=""):
    with open(d + "/" + name + ".bas", "w") as f:
        f.write(text)
    if expected:
        with open(d + "/" + name + ".expected", "w") as f:
            f.write(expected)
with open(d + "/large.bas", "w") as f:
    f.write("DIM A%\n")
    size = 0
    while size < 10_000_000:
        line = random.choice(["A% = A% + 1", "PRINT A%;", "' comment", "REM x", "A% = (A% * 2) - 1 : A% = 0"])
        f.write(line + "\n")
        size += len(line) + 1
    f.write("PRINT \"END\"\nEND\n")
program("long_line", "DIM A$\nA$ = \"" + "x" * 100000 + "\"\nPRINT LEN(A$)\n")
program("long_expression", "DIM A\nA = " + "+".join(["1"] * 3000) + "\nPRINT A\n")
n = 5000
program("nested", "DIM I%\n" + "IF 1 = 1\n" * n + "WHILE I% < 1\nI% = I% + 1\n" + "END_WHILE\n" + "END_IF\n" * n + "PRINT I%\n")
program("quotes", 'DIM A$\nA$ = "open\nPRINT "x\nPRINT ")(\n')
program("colons", ":" * 1000000 + "\n" + "A=1:" * 200000 + "\n" + "IF 1=1 THEN " * 2000 + "PRINT 1\n")
# Long expressions and lines: the evaluator reduces them in n log n.
for terms in (16000, 100000):
    program("sum_%d" % terms, "DIM A\nA = " + "+".join(["1"] * terms) + "\nPRINT A\n")
program("parentheses_16000", "DIM A\nA = " + "(" * 16000 + "1" + ")" * 16000 + "\nPRINT A\n")
program("line_200k", "DIM A\nA = " + "1*2-" * 50000 + "1\nPRINT A\n")
program("too_long", "DIM A\nA = " + "+".join(["1"] * 600000) + "\n", "Expression too long")
program("dim_list", "DIM " + ",".join("V%d" % i for i in range(100000)) + "\nPRINT 1\n")
# READ over one long DATA line.
for items in (200000, 1000000):
    program("data_%d" % items, "DIM I%%, X, S\nDATA %s\nFOR I%% = 1 TO %d\nREAD X\nS = S + X\nNEXT I%%\nPRINT S\n"
            % (",".join(["1"] * items), items))
program("doubling", "DIM A$, I%\nA$ = \"x\"\nFOR I% = 1 TO 40\nA$ = A$ + A$\nNEXT I%\n", "Out of memory")
program("native_crash", "DLL_ON \"libc.so.6\"\nPRINT DLL_CALL1(\"strlen\", 1)\n",
        "Access violation in DLL_CALL1 strlen. Line : 2")
program("native_pipe", "DLL_ON \"" + d + "/pipe.so\"\n", "(136) Impossible to load DLL")
program("native_search_pipe", "DLL_ON \"libpipe.so\"\n", "(136) Impossible to load DLL")
program("trace_full", "TRACE_ON \"/dev/full\"\nPRINT 1\n", "Cannot write the trace file \"/dev/full\"")
program("integer_range", "DIM X%\nX% = 10000000000 * 10000000000\n", "'1E20' is not a valid integer value")
with open(d + "/byte_order_mark.bas", "wb") as f:
    f.write(b"\xef\xbb\xbfPRINT 1\n")
PY

for program in "$dir"/*.bas; do
    name=$(basename "$program" .bas)
    # Status and peak memory (MB) of the run, measured by the parent.
    read -r status peak < <(python3 - "$k" "$program" "$dir/out" "$dir/err" "$time_bound" <<'PY'
import resource, subprocess, sys
k, program, out, err, seconds = sys.argv[1:6]
try:
    with open(out, "wb") as o, open(err, "wb") as e:
        status = subprocess.run(["timeout", seconds, k, "--console", program], stdin=subprocess.DEVNULL,
                                stdout=o, stderr=e).returncode
except Exception as error:
    status = repr(error)
print(status, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)
PY
)
    if [ "$status" != 0 ] && [ "$status" != 1 ] && [ "$status" != 2 ]; then
        echo "$name: exit status $status"
        head -c 500 "$dir/err"
        fail=1
    fi
    if [ "$status" = 1 ] && ! grep -qE '^\(|Line : |cannot|not ' "$dir/err"; then
        echo "$name: status 1 without a message"; fail=1
    fi
    if [ -f "$dir/$name.expected" ] && ! grep -qF -- "$(cat "$dir/$name.expected")" "$dir/err"; then
        echo "$name: standard error lacks '$(cat "$dir/$name.expected")':"; head -c 500 "$dir/err"; fail=1
    fi
    if [ "$peak" -gt "$memory_bound" ]; then echo "$name: peak memory $peak MB, bound $memory_bound MB"; fail=1; fi
done
exit $fail
