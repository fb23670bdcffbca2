#!/usr/bin/env bash
# The package's control fields: name, version, section, maintainer, and the
# runtime dependencies computed from the program, which name the SFML
# libraries of the version that the build found; the changelog inside agrees
# with the version and release date.
# Usage: package-info.sh <package folder> <version> <release date> <SFML major.minor>
source "$(dirname "$0")/common.sh"
deb=$(packageIn "$1")
version=$2 released=$3 sfml=$4

dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zephyrion ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"

depends=", $(field Depends),"
for library in libsfml-{graphics,window,audio,system}"$sfml"; do
    [[ "$depends" =~ ,\ ${library}[\ ,] ]] || fail "Depends does not name $library"
done

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/zephyrion/changelog.gz | gunzip >"$scratch/changelog"
logged=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the package $version"
logDate=$(date -u -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)
[ "$logDate" = "$released" ] || fail "the changelog's latest entry is dated $logDate, the release $released"
