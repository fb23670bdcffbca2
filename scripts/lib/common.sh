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
