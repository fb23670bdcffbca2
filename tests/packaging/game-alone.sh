#!/usr/bin/env bash
# The game's build alone, as a player's scripts/play or a package makes it:
# configured without the tests and the benchmark where neither GoogleTest nor
# XTEST can be found, only the game's target built, then installed.
# Usage: game-alone.sh <repository root>
source "$(dirname "$0")/common.sh"
source=$1

cmake -S "$source" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo --no-warn-unused-cli \
  -DZEPHYRION_TESTS=OFF -DZEPHYRION_BENCH=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DX11_XTest_LIB=OFF -DX11_XTest_INCLUDE_PATH=OFF >/dev/null ||
  fail "the game alone does not configure without GoogleTest and XTEST"
cmake --build "$scratch/build" --target zephyrion --parallel "$(nproc)" >/dev/null
cmake --install "$scratch/build" --prefix "$scratch/prefix" >/dev/null
checkInstalledTree "$scratch/prefix" "$source"
echo "built the game alone and installed it"
