#!/usr/bin/env bash
# The installed command starts the program in the data folder with the user's
# arguments, however it is reached: directly, through symlinks (absolute,
# relative, chained), through PATH or with no PATH at all, from an unrelated
# working directory, under a prefix with spaces in its name. The program is
# replaced by a stand-in that reports where and how it was started.
# Usage: launcher.sh <build folder>
source "$(dirname "$0")/common.sh"
build=$1

prefix="$scratch/a prefix/with spaces"
cmake --install "$build" --prefix "$prefix" >/dev/null
cat >"$prefix/lib/games/zephyrion/zephyrion" <<'STANDIN'
#!/bin/sh
pwd -P
for argument in "$@"; do printf '[%s]\n' "$argument"; done
STANDIN

mkdir -p "$scratch/elsewhere" "$scratch/bin" "$scratch/links"
ln -s "$prefix/games/zephyrion" "$scratch/bin/zephyrion"
ln -s ../bin/zephyrion "$scratch/links/chained"
ln -s "../a prefix/with spaces/games/zephyrion" "$scratch/links/relative"

data=$(cd "$prefix/share/games/zephyrion" && pwd -P)
expected=$(printf '%s\n' "$data" "[two words]" "[]" "[-x]")

# Working directory | PATH | command
cases=(
    "$scratch/elsewhere|/usr/bin:/bin|$prefix/games/zephyrion"
    "$scratch/elsewhere||$prefix/games/zephyrion"
    "$scratch/elsewhere|$scratch/bin|zephyrion"
    "$scratch/elsewhere||$scratch/bin/zephyrion"
    "$scratch|/usr/bin:/bin|links/chained"
    "$scratch||links/relative"
    "$prefix/games|/usr/bin:/bin|./zephyrion"
)
failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r dir path command <<<"$case"
    actual=$(cd "$dir" && PATH=$path "$command" "two words" "" -x 2>&1) || true
    if [ "$actual" != "$expected" ]; then
        printf 'FAIL: %s from %s with PATH=%s printed:\n%s\n' "$command" "$dir" "$path" "$actual" >&2
        failures=$((failures + 1))
    fi
done
[ $failures -eq 0 ] || fail "$failures of ${#cases[@]} ways of starting the command went wrong"
echo "all ${#cases[@]} ways of starting the command reached the program in $data"
