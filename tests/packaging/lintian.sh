#!/usr/bin/env bash
# Lintian finds no error in the package; its other remarks are shown. Skipped
# (exit 77) where lintian is not installed.
# Usage: lintian.sh <package folder>
source "$(dirname "$0")/common.sh"
deb=$(packageIn "$1")

command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
lintian --display-info --fail-on error "$deb"
