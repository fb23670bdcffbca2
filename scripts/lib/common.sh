# shellcheck shell=bash
# What the scripts share, sourced by them rather than run: it defines
# functions and does nothing else.

# took LABEL WHAT START prints "LABEL: WHAT took M min SS s", START being the
# value of $SECONDS when WHAT began. CI's log and the timings in
# docs/testing.md are read off these lines.
took() {
  local spent=$((SECONDS - $3))
  printf '%s: %s took %d min %02d s\n' "$1" "$2" $((spent / 60)) $((spent % 60))
}
