#!/usr/bin/env bash
# Lintian has nothing to say of the package: no error, warning or info, the
# hardening of the program among them, beyond the remarks that the package's
# overrides answer with their reasons. Skipped (exit 77) where lintian is not
# installed.
# Usage: lintian.sh <package folder>
source "$(dirname "$0")/common.sh"
deb=$(packageIn "$1")

command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
lintian --display-info --fail-on error,warning,info "$deb"
