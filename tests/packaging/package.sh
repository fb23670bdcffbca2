#!/usr/bin/env bash
# Builds the Debian package as scripts/package does, from debian/ with
# dpkg-buildpackage, in a scratch folder of the build tree, and leaves the
# game's package in the output folder for the package tests to read.
# Usage: package.sh <repository root> <output folder>
set -euo pipefail
source=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
(cd "$source" && ZEPHYRION_BUILD_DIR="$out/build" scripts/package)
cp "$out"/build/package/zephyrion_*.deb "$out"/
