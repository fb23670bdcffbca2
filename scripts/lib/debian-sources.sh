# shellcheck shell=bash disable=SC2154
# The sources of the libraries that build-windows and build-linux build
# themselves, from Debian's archive, sourced after common.sh; it defines
# functions and does nothing else. They read the script's variables: label
# (its name in messages), top (its build folder), sources, logs, prefix, the
# array libraryCMakeOptions (what every library's CMake is given) and the
# array debianSources, one "suite name version" each, with "tarball" after
# it where only the upstream tarball is taken.

# logged NAME COMMAND... runs COMMAND with its output in logs/NAME.log, and
# shows the end of the log when it fails.
logged() {
  local name=$1
  shift
  if ! "$@" >"$logs/$name.log" 2>&1; then
    tail -n 40 "$logs/$name.log" >&2
    echo "$label: $name failed; the whole log is ${logs#"$PWD"/}/$name.log" >&2
    return 1
  fi
}

# fetchDebianSources fetches every entry of debianSources into sources/.
# apt fetches them, with a configuration of its own in top/apt: a sources
# list of deb-src lines for the suites named, on the mirror that this
# machine's apt uses, signed by the Debian archive's keys. apt checks the
# signature of each suite's InRelease, the checksum of the Sources index in
# it, and each downloaded file's sha256 against that index; a file already in
# sources/ is checked again, and fetched anew if it differs. The indexes are
# fetched when they are missing or lack a version named.
fetchDebianSources() {
  local mirror apt=$top/apt entry suite name version only
  mirror=$(debianMirror)
  mkdir -p "$sources" "$logs" "$apt/sources.list.d" "$apt/state/lists/partial" "$apt/cache/archives/partial"
  for entry in "${debianSources[@]}"; do
    read -r suite _ <<<"$entry"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main"
  done | LC_ALL=C sort -u >"$apt/sources.list.new"
  cmp -s "$apt/sources.list.new" "$apt/sources.list" || rm -f "$apt"/state/lists/*Release* "$apt"/state/lists/*Sources*
  mv "$apt/sources.list.new" "$apt/sources.list"
  # apt downloads as its own unprivileged user where that user can write.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$sources"; fi
  : >"$logs/sources.log"
  rm -f "$sources"/*.FAILED
  for entry in "${debianSources[@]}"; do
    read -r suite name version only <<<"$entry"
    if ! fetchDebianSource "$name" "$version" "$only"; then
      logged apt-update aptWithOwnSources update
      fetchDebianSource "$name" "$version" "$only" || {
        tail -n 20 "$logs/sources.log" >&2
        echo "$label: $name $version could not be fetched from $mirror ($suite), or it did not match" \
          "the archive's index (${logs#"$PWD"/}/sources.log); if the mirror has another version" \
          "now, name that one in scripts/build-$label" >&2
        exit 1
      }
    fi
  done
}
aptWithOwnSources() {
  apt-get -q -o Dir::State="$top/apt/state" -o Dir::Cache="$top/apt/cache" \
    -o Dir::Etc::sourcelist="$top/apt/sources.list" -o Dir::Etc::sourceparts="$top/apt/sources.list.d" "$@"
}
fetchDebianSource() {
  local what=(--download-only "$1=$2")
  [ "${3:-}" != tarball ] || what+=(--tar-only)
  (cd "$sources" && aptWithOwnSources source "${what[@]}") >>"$logs/sources.log" 2>&1
}

# versionOf NAME prints the version of NAME in debianSources.
versionOf() {
  local entry suite name version only
  for entry in "${debianSources[@]}"; do
    read -r suite name version only <<<"$entry"
    [ "$name" != "$1" ] || { echo "$version"; return; }
  done
  return 1
}
# upstream NAME prints NAME's upstream version, without epoch, Debian
# revision or repack suffix.
upstream() { local v; v=$(versionOf "$1"); v=${v#*:}; v=${v%-*}; echo "${v%+*}"; }

# unpack NAME unpacks it anew into top/src/NAME, with Debian's patches
# applied (dpkg-source -x), or from its tarball.
unpack() {
  local name=$1 version
  version=$(versionOf "$name")
  rm -rf "$top/src/$name" "$top/build/$name"
  mkdir -p "$top/src"
  if [ -f "$sources/${name}_${version#*:}.dsc" ]; then
    logged "$name-unpack" dpkg-source --no-copy -x "$sources/${name}_${version#*:}.dsc" "$top/src/$name"
  else
    local tarball=${version#*:}
    mkdir "$top/src/$name"
    tar -xf "$sources/${name}_${tarball%-*}.orig.tar."* -C "$top/src/$name" --strip-components=1
  fi
}

# keepLicences NAME PATTERN... keeps the licence texts of NAME, files of its
# source matched by the patterns, in prefix/licences/NAME.
keepLicences() {
  local name=$1
  shift
  mkdir -p "$prefix/licences/$name"
  (cd "$top/src/$name" && for pattern in "$@"; do cp $pattern "$prefix/licences/$name/"; done)
}

# cmakeLibrary NAME OPTION... configures, builds and installs the unpacked
# library NAME into prefix with the CMake options given, static unless the
# options say otherwise.
cmakeLibrary() {
  local name=$1
  shift
  logged "$name-configure" cmake -S "$top/src/$name" -B "$top/build/$name" "${libraryCMakeOptions[@]}" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF "$@"
  logged "$name-build" cmake --build "$top/build/$name" --parallel "$(nproc)"
  logged "$name-install" cmake --install "$top/build/$name"
}

# library NAME builds NAME with the script's function build_NAME unless the
# stamp prefix/stamps/NAME-VERSION says it is there.
library() {
  local name=$1 version stamp
  version=$(versionOf "$name")
  stamp=$prefix/stamps/$name-${version#*:}
  [ ! -f "$stamp" ] || return 0
  local began=$SECONDS
  unpack "$name"
  "build_${name//-/_}"
  touch "$stamp"
  took "$label" "$name ${version#*:}" "$began"
}
