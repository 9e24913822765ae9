#!/usr/bin/env bash
# Files a program should not trip over: a 100 MB file read line by line in
# flat memory, a line longer than any text, a full disk, missing folders,
# huge counts and file numbers. Each ends with its number, its message or
# its result, never a crash, a hang or unbounded memory.
set -u
build=$1
k="$build/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
memory_bound=${KESTRILON_FILE_MEMORY_MB:-400}
[ -n "${KESTRILON_INSTRUMENTED_BUILD:-}" ] && memory_bound=${KESTRILON_FILE_MEMORY_MB:-1200}

python3 - "$dir" <<'PY'
import sys
d = sys.argv[1]
line = ("y" * 99 + "\n").encode()
with open(d + "/big.txt", "wb") as f:
    for _ in range(10):
        f.write(line * 100000)
PY
truncate -s 300M "$dir/one_line.txt"

# case NAME EXPECTED_STATUS EXPECTED_TEXT MEMORY_MB PROGRAM
case_of() {
    local name=$1 expected_status=$2 expected=$3 bound=$4
    printf '%s\n' "$5" > "$dir/$name.bas"
    read -r status peak < <(python3 - "$k" "$dir/$name.bas" "$dir/out" "$dir/err" <<'PY'
import resource, subprocess, sys
k, program, out, err = sys.argv[1:5]
with open(out, "wb") as o, open(err, "wb") as e:
    status = subprocess.run(["timeout", "120", k, "--console", program], stdin=subprocess.DEVNULL,
                            stdout=o, stderr=e).returncode
print(status, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)
PY
)
    if [ "$status" != "$expected_status" ]; then echo "$name: status $status, expected $expected_status"; cat "$dir/err"; fail=1; fi
    if ! cat "$dir/out" "$dir/err" | grep -qF -- "$expected"; then
        echo "$name: no '$expected' in:"; cat "$dir/out" "$dir/err" | head -c 500; fail=1
    fi
    if [ "$peak" -gt "$bound" ]; then echo "$name: peak memory $peak MB, bound $bound MB"; fail=1; fi
}

case_of big_file 0 "1000000 99" "$memory_bound" "DIM L\$, N%
FILE_OPEN_READ 1, \"$dir/big.txt\"
WHILE FILE_EOF(1) = 0
FILE_READLN 1, L\$
N% = N% + 1
END_WHILE
PRINT N%; \" \"; LEN(L\$)"
case_of one_line 1 "Out of memory. Line : 3" $((memory_bound + 800)) "DIM L\$
FILE_OPEN_READ 1, \"$dir/one_line.txt\"
FILE_READLN 1, L\$"
case_of full_disk 1 "Cannot write file \"/dev/full\": No space left on device. Line : 2" "$memory_bound" \
    "FILE_OPEN_WRITE 1, \"/dev/full\"
FILE_WRITE 1, \"x\""
case_of full_disk_at_close 1 "Cannot write file \"/dev/full\": No space left on device. Line : 3" "$memory_bound" \
    "FILE_OPEN_WRITE 1, \"/dev/full\"
FILE_WRITELN 1, \"x\"
FILE_CLOSE 1"
case_of full_disk_at_exit 1 "Cannot write file \"/dev/full\": No space left on device" "$memory_bound" \
    "FILE_OPEN_WRITE 1, \"/dev/full\"
FILE_WRITELN 1, \"x\"
END"
case_of missing_folder 1 "Cannot create file \"$dir/no/such.txt\": No such file or directory. Line : 1" \
    "$memory_bound" "FILE_OPEN_WRITE 1, \"$dir/no/such.txt\""
case_of huge_count 1 "Out of memory. Line : 3" "$memory_bound" "DIM L\$
FILE_OPEN_READ 1, \"$dir/big.txt\"
FILE_READBUF 1, L\$, 2000000000"
case_of huge_number 0 "closed" "$memory_bound" "FILE_OPEN_WRITE 2000000000, \"$dir/n.txt\"
FILE_CLOSE 2000000000
PRINT \"closed\""
case_of dot_dot 0 "back" "$memory_bound" "DIR_MAKE \"$dir/sub\"
FILE_OPEN_WRITE 1, \"$dir/sub/../up.txt\"
FILE_WRITELN 1, \"back\"
FILE_CLOSE 1
FILE_OPEN_READ 1, \"$dir\\\\up.txt\"
PRINT FILE_READLN\$(1)"
exit $fail
