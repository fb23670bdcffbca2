# shellcheck shell=bash
# Shared by the packaging tests: a scratch folder that goes when the test ends,
# and the checks that an install tree and the unpacked package both pass.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The one package that the package fixture left in folder $1.
packageIn() {
    local found=("$1"/zephyrion_*.deb)
    [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || fail "expected one zephyrion package in $1, found: ${found[*]}"
    printf '%s\n' "${found[0]}"
}

# Checks the tree installed under prefix $1 against the list beside this file
# and the repository at $2: the same files and no others, the game's files and
# icons byte for byte, and only the command and the program executable.
checkInstalledTree() {
    local prefix=$1 source=$2
    local expected actual
    expected=$({
        grep -v '^#' "$source/tests/packaging/installed-files.txt"
        (cd "$source" && find assets -type f) | sed 's#^#share/games/zephyrion/#'
    } | sort)
    actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's#^\./##' | sort)
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") ||
        fail "the installed files differ from the list (< listed, > installed)"

    diff -r "$source/assets" "$prefix/share/games/zephyrion/assets" || fail "the installed game files differ from assets/"
    for size in 64 128 256; do
        cmp "$source/packaging/icons/zephyrion-$size.png" "$prefix/share/icons/hicolor/${size}x$size/apps/zephyrion.png" ||
            fail "the ${size} px icon differs from packaging/icons"
    done

    local executables
    executables=$(cd "$prefix" && find . -type f -perm /111 | sed 's#^\./##' | sort)
    [ "$executables" = "$(printf '%s\n' games/zephyrion lib/games/zephyrion/zephyrion)" ] ||
        fail "executable files are: $executables"
    [ "$(head -c 4 "$prefix/lib/games/zephyrion/zephyrion")" = "$(printf '\177ELF')" ] || fail "the program is not an ELF file"
    [ "$(head -n 1 "$prefix/games/zephyrion")" = "#!/bin/sh" ] || fail "the command is not a POSIX shell script"
    gzip -t "$prefix/share/man/man6/zephyrion.6.gz" "$prefix/share/doc/zephyrion/changelog.gz" || fail "a compressed file is damaged"
}
