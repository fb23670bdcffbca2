#!/usr/bin/env bash
# cmake --install into a scratch prefix puts exactly the listed files in place.
# Usage: install-tree.sh <build folder> <repository root>
source "$(dirname "$0")/common.sh"
build=$1 source=$2

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
checkInstalledTree "$scratch/prefix" "$source"
(cd "$scratch/prefix" && find . -type f | sort)
