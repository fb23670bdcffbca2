#!/usr/bin/env bash
# Builds the Debian package into a scratch folder of the build tree, for the
# package tests to read.
# Usage: package.sh <cpack> <CPack config> <output folder>
set -euo pipefail
cpack=$1 config=$2 out=$3

rm -rf "$out"
"$cpack" --config "$config" -B "$out"
