#!/usr/bin/env bash
# Runs a validator and passes only when it succeeds and has nothing to say:
# its warnings fail the test as well as its errors.
set -euo pipefail
output=$("$@" 2>&1) || { printf '%s\n' "$output"; exit 1; }
if [ -n "$output" ]; then
    printf '%s\n' "$output"
    echo "FAIL: $1 printed the above" >&2
    exit 1
fi
echo "$1: no remarks"
