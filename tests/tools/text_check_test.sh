#!/usr/bin/env bash
# The text check finds exactly the lines marked FAULT in its fixture, fails on them, and passes the
# window's own sources.
# Usage: text_check_test.sh CHECKER FIXTURE SOURCE_DIR
set -uo pipefail
checker=$1 fixture=$2 source=$3

output=$("$checker" "$fixture" 2>&1)
status=$?
[[ $status -eq 1 ]] || { echo "FAIL: the check exited with $status on its fixture" >&2; exit 1; }
found=$(sed -n 's/^[^:]*:\([0-9]*\): .*/\1/p' <<<"$output" | sort -n | tr '\n' ' ')
expected=$(grep -n 'FAULT$' "$fixture" | cut -d: -f1 | sort -n | tr '\n' ' ')
[[ $found == "$expected" ]] || {
  echo "FAIL: the check found lines '$found', the fixture marks '$expected'" >&2
  echo "$output" >&2
  exit 1
}
"$checker" "$source/src/ui" "$source/src/screens" "$source/src/app" "$source/src/host" ||
  { echo "FAIL: the window's sources do not pass" >&2; exit 1; }
