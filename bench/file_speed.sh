#!/usr/bin/env bash
# Speed of files against the same work in Python 3 (buffered, as its files
# are by default): 1,000,000 lines of 60 characters written with
# FILE_WRITELN and read back with FILE_READLN, and 100 MB written and read
# back in blocks of 65,536 bytes with FILEBIN_BLOCK_WRITE / _READ. Prints
# seconds (best of RUNS) and the ratio to Python; the interpreter pays its
# statement loop on top of the file work.
# Usage: bench/file_speed.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
k="$(realpath "$build/kestrilon")"
export QT_QPA_PLATFORM=offscreen
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

best() {
    local best=""
    for _ in $(seq "$runs"); do
        rm -f lines.txt blocks.bin
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 </dev/null || { echo "failed: $*" >&2; return 1; }
        end=$(date +%s%N)
        local t=$((end - start))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}

cat > lines.bas <<'BAS'
DIM I%, L$, N%
L$ = STRING$(60, "x")
FILE_OPEN_WRITE 1, "lines.txt"
FOR I% = 1 TO 1000000
  FILE_WRITELN 1, L$
NEXT I%
FILE_CLOSE 1
FILE_OPEN_READ 1, "lines.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, L$
  N% = N% + 1
END_WHILE
FILE_CLOSE 1
PRINT N%
BAS
cat > lines.py <<'PY'
line = "x" * 60
with open("lines.txt", "w", encoding="cp1252", newline="\r\n") as f:
    for i in range(1000000):
        f.write(line + "\n")
n = 0
with open("lines.txt", encoding="cp1252", newline=None) as f:
    for text in f:
        n += 1
print(n)
PY
cat > blocks.bas <<'BAS'
DIM A%(65536), I%
FILEBIN_OPEN_WRITE 1, "blocks.bin"
FOR I% = 1 TO 1526
  FILEBIN_BLOCK_WRITE 1, 65536, A%(1)
NEXT I%
FILEBIN_CLOSE 1
FILEBIN_OPEN_READ 1, "blocks.bin"
FOR I% = 1 TO 1526
  FILEBIN_BLOCK_READ 1, 65536, A%(1)
NEXT I%
FILEBIN_CLOSE 1
BAS
cat > blocks.py <<'PY'
from array import array
a = array("i", [0] * 65536)
with open("blocks.bin", "wb") as f:
    for i in range(1526):
        f.write(bytes(v & 255 for v in a))
with open("blocks.bin", "rb") as f:
    for i in range(1526):
        block = f.read(65536)
        for k, v in enumerate(block):
            a[k] = v
PY

printf 'PRINT 1\n' > empty.bas
base=$(best "$k" --console empty.bas)
printf '%-8s %12s %12s %8s\n' work kestrilon python3 ratio
for work in lines blocks; do
    ours=$(( $(best "$k" --console "$work.bas") - base ))
    theirs=$(best python3 "$work.py")
    awk -v w="$work" -v a="$ours" -v b="$theirs" 'BEGIN { printf "%-8s %12.2f %12.2f %8.2f\n", w, a / 1e9, b / 1e9, a / b }'
done
