#!/usr/bin/env bash
# Where dpkg-shlibdeps cannot be found, building the package fails and says
# why, rather than making a package without dependencies. cpack searches
# PATH and the system's prefixes, so both point at an empty folder here.
# Usage: needs-shlibdeps.sh <cpack> <CPackConfig.cmake>
source "$(dirname "$0")/common.sh"
cpack=$1 config=$2
mkdir "$scratch/empty"
status=0
PATH=$scratch/empty "$cpack" -D CMAKE_SYSTEM_PREFIX_PATH="$scratch/empty" --config "$config" -B "$scratch/out" \
  >"$scratch/said" 2>&1 || status=$?
cat "$scratch/said"
[ "$status" -ne 0 ] || fail "the package was built without dpkg-shlibdeps"
grep -q 'dpkg-shlibdeps is not installed' "$scratch/said" || fail "the failure does not say that dpkg-shlibdeps is missing"
! compgen -G "$scratch/out/*.deb" >/dev/null || fail "a package was left behind"
echo "without dpkg-shlibdeps, no package"
