#!/usr/bin/env bash
# scripts/setup installs what is missing as root directly, as another user
# through sudo, and where neither can install says what to do in one line,
# without calling apt-get. Every command it runs but bash and grep is a stub
# that logs its call.
# Usage: setup.sh <scripts/setup>
set -euo pipefail
setup=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bin=$scratch/bin
mkdir -p "$bin"
ln -s "$(command -v bash)" "$bin/bash"
ln -s "$(command -v grep)" "$bin/grep"
stub() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$bin/$1" && chmod +x "$bin/$1"; }
# Nothing is installed, but SFML of the version that SFML names, if any: the
# version decides whether OpenAL's headers come too.
stub dpkg-query 'case "$*" in *Version*) [ -n "${SFML:-}" ] && printf %s "$SFML" && exit 0 ;; esac; exit 1'
stub apt-get 'echo "apt-get $*" >>"$CALLS"'

# The argument (- for none), the SFML version installed (- for SFML 3's,
# which needs nothing more), the user id, whether sudo exists, the status, and
# the last call.
game="g++ make cmake pkg-config libsfml-dev libx11-dev libxrandr-dev libgl1-mesa-dri"
cases=(
  "-       -                1000 no  1 "
  "-       -                0    no  0 apt-get install -y -qq --no-install-recommends $game"
  "package -                0    no  0 apt-get install -y -qq --no-install-recommends $game build-essential dpkg-dev debhelper git libopenal-dev"
  "test    -                0    no  0 apt-get install -y -qq --no-install-recommends $game libgtest-dev libxtst-dev xvfb xauth xserver-xephyr openbox desktop-file-utils appstream groff-base lintian clang-format build-essential dpkg-dev debhelper git libopenal-dev"
  "-       -                1000 yes 0 sudo apt-get install -y -qq --no-install-recommends $game"
  "-       2.5.1+dfsg-2+b2  0    no  0 apt-get install -y -qq --no-install-recommends libopenal-dev"
  "-       2.6.2+dfsg-2     1000 yes 0 sudo apt-get install -y -qq --no-install-recommends libopenal-dev"
)
for entry in "${cases[@]}"; do
  read -r argument sfml uid sudo status expected <<<"$entry"
  [ "$argument" != - ] || argument=
  [ "$sfml" != - ] || sfml=
  export SFML=$sfml
  stub id "echo $uid"
  rm -f "$bin/sudo"
  [ "$sudo" = no ] || stub sudo 'echo "sudo $*" >>"$CALLS"'
  export CALLS=$scratch/calls
  : >"$CALLS"
  got=0
  PATH=$bin "$bin/bash" "$setup" $argument >"$scratch/out" 2>"$scratch/err" || got=$?
  [ "$got" = "$status" ] || fail "as user $uid, sudo $sudo: status $got, not $status: $(cat "$scratch/err")"
  [ "$(tail -n 1 "$CALLS")" = "$expected" ] || fail "as user $uid, sudo $sudo: last call '$(tail -n 1 "$CALLS")', not '$expected'"
  # Without sudo, one line names the packages and the ways out.
  if [ "$status" = 1 ]; then
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "without sudo it said: $(cat "$scratch/err")"
    grep -q 'apt-get install g++ .*as root.*sudo' "$scratch/err" || fail "without sudo it said: $(cat "$scratch/err")"
  fi
done
echo "scripts/setup installs as root, through sudo, or says in one line what to do; OpenAL only for SFML 2"
