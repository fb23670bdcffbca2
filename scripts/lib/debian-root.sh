# shellcheck shell=bash
# Minimal Debian roots made with debootstrap, for the scripts that build or
# test inside another Debian release; sourced after common.sh, it defines
# functions and does nothing else. They need root.

# debianRoot NAME SUITE [PACKAGE...] prints the folder of a minimal root of
# SUITE holding the packages named, and makes it unless it is there. Roots are
# kept in ZEPHYRION_CACHE (/var/cache/zephyrion by default) under NAME and the
# date of the suite's archive, on the mirror that this machine's apt uses: the
# same archive gives the same root, and a newer one replaces it. Its progress
# goes to standard error.
debianRoot() {
  local name=$1 suite=$2 mirror security roots release date root old
  shift 2
  mirror=$(debianMirror)
  security=$(debianSecurityMirror)
  roots=${ZEPHYRION_CACHE:-/var/cache/zephyrion}
  mkdir -p "$roots"
  release=$(mktemp)
  /usr/lib/apt/apt-helper -qq download-file "$mirror/dists/$suite/Release" "$release" 2>/dev/null
  date=$(sed -n 's/^Date: *//p' "$release" | head -n 1)
  rm -f "$release"
  [ -n "$date" ] || { echo "the archive's Release file for $suite has no date" >&2; exit 1; }
  root=$roots/$name-$(date -u -d "$date" +%Y%m%dT%H%M%SZ)
  if [ ! -f "$root/.complete" ]; then
    # Roots of older archives go first; a root left half made is made again.
    for old in "$roots/$name"-2*; do
      [ -d "$old" ] || continue
      unmountRoot "$old"
      rm -rf --one-file-system "$old"
    done
    # Debian 12's debootstrap knows no script for testing by its name; sid's serves it.
    local script=()
    [ -e "/usr/share/debootstrap/scripts/$suite" ] || script=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=minbase "$suite" "$root" "$mirror" "${script[@]}" >&2
    {
      echo "deb $mirror $suite main"
      [ -z "$security" ] || [ "$suite" = forky ] || echo "deb $security $suite-security main"
    } >"$root/etc/apt/sources.list"
    # A snapshot of the archive outlives its Release file's Valid-Until.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99snapshot"
    if [ $# -gt 0 ]; then
      cp -L --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"
      chroot "$root" apt-get update -qq >&2
      chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >&2
      chroot "$root" apt-get clean
    fi
    touch "$root/.complete"
  fi
  echo "$root"
}

# mountRoot ROOT mounts /proc, /dev and a fresh /tmp in ROOT. Its /dev is a
# slave of the host's, so that nothing mounted or unmounted in it reaches the
# host.
mountRoot() {
  cp -L --remove-destination /etc/resolv.conf "$1/etc/resolv.conf"
  mount -t proc proc "$1/proc"
  mount --rbind /dev "$1/dev"
  mount --make-rslave "$1/dev"
  mount -t tmpfs tmpfs "$1/tmp"
}
# unmountRoot ROOT unmounts what mountRoot and the script mounted in ROOT.
unmountRoot() {
  local m
  while read -r m; do
    umount -R "$m" 2>/dev/null || umount -R -l "$m"
  done < <(findmnt -rn -o TARGET | grep -F "$1/" | sort -r || true)
}
