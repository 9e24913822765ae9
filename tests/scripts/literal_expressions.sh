#!/usr/bin/env bash
# The benchmark programs give the same output, error and status whether their
# expressions run from tapes or are reduced by the rules at every evaluation
# (--literal-expressions). They loop over the same expressions with changing
# values, which is where a tape is replayed most.
set -u
build=$1
k="$build/kestrilon"
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
for program in "$root"/bench/side_by_side/*.bas; do
    name=$(basename "$program")
    (cd "$dir" && timeout 300 "$k" --console "$program" >"$dir/tape.out" 2>"$dir/tape.err" </dev/null)
    tape_status=$?
    (cd "$dir" && timeout 300 "$k" --console --literal-expressions "$program" >"$dir/rules.out" 2>"$dir/rules.err" </dev/null)
    rules_status=$?
    if [ "$tape_status" != "$rules_status" ] || ! cmp -s "$dir/tape.out" "$dir/rules.out" ||
        ! cmp -s "$dir/tape.err" "$dir/rules.err"; then
        echo "$name: tapes and rules differ (status $tape_status / $rules_status)"
        diff "$dir/tape.out" "$dir/rules.out" | head -5
        diff "$dir/tape.err" "$dir/rules.err" | head -5
        fail=1
    fi
done
exit $fail
