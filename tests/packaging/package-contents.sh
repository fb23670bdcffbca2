#!/usr/bin/env bash
# The unpacked package holds, under usr/, the same tree as an install and the
# lintian overrides of debian/, every entry owned by root, and nothing outside usr/.
# Usage: package-contents.sh <package folder> <repository root>
source "$(dirname "$0")/common.sh"
deb=$(packageIn "$1")
source=$2

dpkg-deb -x "$deb" "$scratch/root"
[ "$(ls -A "$scratch/root")" = usr ] || fail "the package puts files outside usr/: $(ls -A "$scratch/root")"
overrides=$scratch/root/usr/share/lintian/overrides/zephyrion
cmp "$source/debian/zephyrion.lintian-overrides" "$overrides" || fail "the package's lintian overrides are not debian/'s"
rm "$overrides"
checkInstalledTree "$scratch/root/usr" "$source"
owners=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root" { print $2, $6 }')
[ -z "$owners" ] || fail "entries not owned by root: $owners"
echo "$(du -sk "$scratch/root" | cut -f1) KiB unpacked from $(du -k "$deb" | cut -f1) KiB"
