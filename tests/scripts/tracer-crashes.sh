#!/usr/bin/env bash
# scripts/tracer-crashes picks out, from a ctest run's logs, the tests that
# failed only by LeakSanitizer's crash at exit, and refuses any other failure.
# Usage: tracer-crashes.sh <scripts/tracer-crashes>
set -euo pipefail
picker=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
logs="$scratch/Testing/Temporary"
mkdir -p "$logs"

# A test's entry in LastTest.log, as ctest writes it, with the given output.
entry() {
  printf '%s/3 Testing: %s\n%s/3 Test: %s\nCommand: "x"\nOutput:\n----------\n%s\n<end of output>\n' \
    "$1" "$2" "$1" "$2" "$3"
}
crash='Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2
==1==LeakSanitizer has encountered a fatal error.'
{
  entry 1 'e2e.Bad/File.Plays/a_b  # GetParam() = a.b' "$crash"
  entry 2 'core.Registry.Merges' 'Expected equality of these values'
  entry 3 'core.Render.Draws' 'ok'
} >"$logs/LastTest.log"

fail() { echo "FAIL: $*" >&2; exit 1; }

# No failure: nothing to run again.
! "$picker" "$scratch" >/dev/null 2>&1 || fail "picked tests when none failed"

# Only the tracer's crash: the one test, as an exact pattern.
printf '1:e2e.Bad/File.Plays/a_b  # GetParam() = a.b\n' >"$logs/LastTestsFailed.log"
pattern=$("$picker" "$scratch") || fail "refused a failure that was the tracer's crash"
grep -qE -- "$pattern" <<<'e2e.Bad/File.Plays/a_b  # GetParam() = a.b' || fail "$pattern misses the crashed test"
! grep -qE -- "$pattern" <<<'e2e.Bad/File.Plays/a_bc  # GetParam() = a.bc' || fail "$pattern matches another test"

# Any other failure beside it: no rerun at all.
printf '1:e2e.Bad/File.Plays/a_b  # GetParam() = a.b\n2:core.Registry.Merges\n' >"$logs/LastTestsFailed.log"
! "$picker" "$scratch" >/dev/null 2>"$scratch/said" || fail "picked tests beside a real failure"
grep -q 'core.Registry.Merges' "$scratch/said" || fail "did not name the real failure"
echo "tracer-crashes picks the tracer's crash alone"
