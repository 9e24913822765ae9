#!/usr/bin/env bash
# A console run makes its windows only when the program first needs them.
# Whenever that is, the run must give what a run with windows from the start
# gives (--windows-at-start): the same output, errors, exit status and
# picture of FORM0. A program that only computes and prints never makes them.
set -u
build=$1
k="$(cd "$build" && pwd)/kestrilon"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

# Runs name.bas both ways, with a screenshot when asked, and compares.
compare() { # name [screenshot]
    local name=$1 shot=${2:-}
    local late=(--console) early=(--console --windows-at-start)
    if [ -n "$shot" ]; then
        late+=(--screenshot "$dir/$name.late.png")
        early+=(--screenshot "$dir/$name.early.png")
    fi
    (cd "$dir" && "$k" "${late[@]}" "$name.bas" >"$name.late.out" 2>"$name.late.err" </dev/null
     echo $? >"$name.late.status")
    (cd "$dir" && "$k" "${early[@]}" "$name.bas" >"$name.early.out" 2>"$name.early.err" </dev/null
     echo $? >"$name.early.status")
    for part in out err status; do
        if ! cmp -s "$dir/$name.late.$part" "$dir/$name.early.$part"; then
            echo "$name: standard $part differs (late, then early):"
            cat "$dir/$name.late.$part" "$dir/$name.early.$part"
            fail=1
        fi
    done
    if [ -n "$shot" ] && ! cmp -s "$dir/$name.late.png" "$dir/$name.early.png"; then
        echo "$name: the screenshots differ"
        fail=1
    fi
}

# Texts printed before the window exists, some keeping the line open, are
# drawn where PRINT would have drawn them.
cat >"$dir/printed.bas" <<'EOF'
DIM I%
PRINT "first line"
PRINT "kept "; "open"; 
PRINT " and closed"
FOR I% = 1 TO 5
  PRINT "line "; I%
NEXT I%
EOF
compare printed shot

# More texts than are kept: the window is made on the way.
{
    echo 'DIM I%'
    echo 'FOR I% = 1 TO 1500'
    echo '  PRINT "row "; I%; " of many"'
    echo 'NEXT I%'
} >"$dir/many.bas"
compare many shot

# The window made in the middle of a run by a function that reads FORM0's
# pixels: the texts printed before are there to read.
cat >"$dir/pixels.bas" <<'EOF'
DIM DARK%, X%, Y%
PRINT "WWWWWWWW"
PRINT "MMMMMMMM"; 
PRINT "########"
DARK% = 0
FOR Y% = 0 TO 45
  FOR X% = 0 TO 90
    IF COLOR_PIXEL_RED(0, X%, Y%) < 128 THEN DARK% = DARK% + 1
  NEXT X%
NEXT Y%
IF DARK% > 0 THEN PRINT "dark pixels found"
PRINT "dark "; DARK%
EOF
compare pixels

# Made by a statement on an object, after an error that ON_ERROR_GOTO
# caught, and ending with an error of its own.
cat >"$dir/objects.bas" <<'EOF'
LABEL CAUGHT
DIM A
ON_ERROR_GOTO CAUGHT
B = 1
PRINT "not here"
CAUGHT:
PRINT "caught "; ERROR_NUMBER
OFF_ERROR_GOTO
PRINT "width "; WIDTH(0); " screen "; SCREEN_X
BUTTON 1
PRINT "objects "; NUMBER_OBJECTS
BUTTON 1
EOF
compare objects shot

# A CHAINed program after one that made no window, then one that does.
cat >"$dir/chain_a.bas" <<'EOF'
PRINT "in a"
CHAIN "chain_b"
EOF
cat >"$dir/chain_b.bas" <<'EOF'
PRINT "in b"
2D_LINE 0, 0, 100, 100
PRINT "drawn"
EOF
compare chain_a shot

# What reads the interpreter or the window system's tables: the interpreter's
# path, and the counts and targets, which make the windows to read them.
cat >"$dir/readings.bas" <<'EOF'
PRINT PARAM_VALUE$(0)
PRINT NUMBER_OBJECTS
PRINT NUMBER_PRINT_TARGET
PRINT NUMBER_SPRITES
PRINT NUMBER_3D_OBJECTS
EOF
compare readings

# A program that only computes and prints loads no Qt library at all: no
# platform plugin (it makes no application object), neither the window
# system's module nor the platform module. One that reads the date loads the
# platform module and Qt Core alone; one that draws loads them all.
printf 'DIM S, I%%\nS = 0\nFOR I%% = 1 TO 10\n  S = S + I%%\nNEXT I%%\nPRINT S\n' >"$dir/plain.bas"
(cd "$dir" && LD_DEBUG=files "$k" --console plain.bas >plain.out 2>plain.trace </dev/null)
if grep -qE "qoffscreen|kestrilon-windows|kestrilon-platform|libQt6" "$dir/plain.trace"; then
    echo "plain: a program that only prints loaded a Qt library or a module:"
    grep -E "qoffscreen|kestrilon-windows|kestrilon-platform|libQt6" "$dir/plain.trace" | head -3
    fail=1
fi
if [ "$(cat "$dir/plain.out")" != "55" ]; then
    echo "plain: printed '$(cat "$dir/plain.out")', expected 55"
    fail=1
fi
printf 'DIM D$\nD$ = DATE$\nIF D$ <> "" THEN PRINT "dated"\nPRINT DIR_CURRENT$\nPRINT FILE_FIND_FIRST$\n' >"$dir/dates.bas"
(cd "$dir" && LD_DEBUG=files "$k" --console dates.bas >dates.out 2>dates.trace </dev/null)
if ! grep -q "kestrilon-platform" "$dir/dates.trace" || ! grep -q "libQt6Core" "$dir/dates.trace" ||
    grep -qE "qoffscreen|kestrilon-windows|libQt6Gui" "$dir/dates.trace"; then
    echo "dates: reading the date did not load the platform module alone"
    fail=1
fi
if [ "$(cat "$dir/dates.out")" != "$(printf '%s\n' dated "$(cd "$dir" && pwd -P)" .)" ]; then
    echo "dates: printed '$(cat "$dir/dates.out")'"
    fail=1
fi
compare dates
(cd "$dir" && LD_DEBUG=files "$k" --console chain_b.bas >/dev/null 2>drawing.trace </dev/null)
if ! grep -q "qoffscreen" "$dir/drawing.trace" || ! grep -q "kestrilon-windows" "$dir/drawing.trace"; then
    echo "chain_b: a program that draws made no window system (is the check above still sound?)"
    fail=1
fi

exit $fail
