# shellcheck shell=bash
# What the scripts share, sourced by them rather than run: it defines
# functions and does nothing else.

# took LABEL WHAT START prints "LABEL: WHAT took M min SS s", START being the
# value of $SECONDS when WHAT began. CI's log and the timings in
# docs/testing.md are read off these lines.
took() {
  local spent=$((SECONDS - $3))
  printf '%s: %s took %d min %02d s\n' "$1" "$2" $((spent / 60)) $((spent % 60))
}

# installMissing PACKAGE... installs those of the named Debian packages that
# are missing, as root or through sudo, refreshing the package lists only
# when something is missing. Where it cannot (not root, and no sudo), it says
# in one line what to install and ends the script.
installMissing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
      echo "Missing Debian packages: ${missing[*]}. Install them as root (apt-get install ${missing[*]}), or run the script again as root or as a user with sudo." >&2
      exit 1
    }
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# aptMirrors prints the mirrors that this machine's apt uses, one a line, from
# its deb822 sources and its one-line sources.list.
aptMirrors() {
  { cat /etc/apt/sources.list.d/*.sources | sed -n 's/^URIs://p'
    sed -n 's/^deb\s\+\(\[[^]]*\]\s*\)\?\(\S\+\).*/\2/p' /etc/apt/sources.list; } 2>/dev/null |
    tr -s ' \t' '\n' | sed '/^$/d' || true
}
# debianMirror prints the first of them that is not the security mirror, and
# ends the script where there is none.
debianMirror() {
  local mirror
  mirror=$(aptMirrors | grep -v -- '-security/\?$' | head -n 1 || true)
  [ -n "$mirror" ] || { echo "no Debian mirror found in apt's sources" >&2; exit 1; }
  echo "$mirror"
}
# debianSecurityMirror prints the security mirror, or nothing.
debianSecurityMirror() { aptMirrors | grep -- '-security/\?$' | head -n 1 || true; }

# gameVersion prints the version that CMakeLists.txt's project() gives, and
# ends the script where there is none.
gameVersion() {
  local version
  version=$(sed -n 's/^project(Zephyrion VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  [ -n "$version" ] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
  echo "$version"
}

# onVirtualScreen COMMAND... runs COMMAND under a virtual X server of its own.
# The screen is taller than the window: SFML centres new windows on the wrong
# axis. -noreset keeps the server up between clients: a server that resets
# when its last client leaves refuses the next one that connects meanwhile.
onVirtualScreen() { xvfb-run -a -s "-screen 0 1280x1280x24 -noreset" "$@"; }
