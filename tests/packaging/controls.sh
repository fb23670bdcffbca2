#!/usr/bin/env bash
# The controls are written out for five readers: the README's table, the
# Windows and Linux players' READMEs, the man page and the AppStream
# description. Each copy is read into one "key: action" line a key, the
# action's first letter in lower case and without a closing full stop, and all
# must say the same.
# Usage: controls.sh <repository root>
source "$(dirname "$0")/common.sh"
source=$1

fromReadme() {
    sed -n '/^## Controls/,/^## /p' "$source/README.md" |
        awk -F '|' 'NF >= 4 && $2 !~ /^ *(Key|-+) *$/ { print $2 ":" $3 }'
}

# The indented block under the heading: keys from the third column, actions
# from the thirteenth, wrapped lines indented to the actions' column.
fromPlayersReadme() {
    tr -d '\r' <"$1" |
        awk '/^Controls$/ { heading = 1 } heading && /^  / { inside = 1; print; next } inside { exit }' |
        awk '/^            / { line = line " " $0; next }
             { if (line != "") print line; line = substr($0, 3, 10) ":" substr($0, 13) }
             END { if (line != "") print line }'
}

fromWindowsReadme() { fromPlayersReadme "$source/packaging/windows/README.txt"; }
fromLinuxReadme() { fromPlayersReadme "$source/packaging/linux/README"; }

fromManPage() {
    sed -n '/^\.SH CONTROLS/,/^\.SH /p' "$source/packaging/zephyrion.6.in" |
        awk '/^\.TP/ { if (line != "") print line; line = ""; next }
             /^\.B / { line = substr($0, 4) ":"; next }
             /^\./ { next }
             line != "" { line = line " " $0 }
             END { if (line != "") print line }'
}

fromAppStream() {
    sed -n '/<p>Controls:<\/p>/,/<\/ul>/p' "$source/packaging/zephyrion.metainfo.xml.in" |
        sed -n 's/^ *<li>\(.*\)<\/li>$/\1/p' | sed 's/&apos;/'"'"'/g; s/&amp;/\&/g'
}

# One space between words, the key and the action apart by ": ".
normalise() {
    sed 's/[[:space:]]\+/ /g; s/^ //; s/ $//; s/ *: */: /; s/\.$//' |
        awk -F ': ' '{ print $1 ": " tolower(substr($2, 1, 1)) substr($2, 2) }'
}

fromReadme | normalise >"$scratch/readme"
[ "$(wc -l <"$scratch/readme")" -ge 5 ] || fail "found no controls table in the README: $(cat "$scratch/readme")"
for copy in WindowsReadme LinuxReadme ManPage AppStream; do
    "from$copy" | normalise >"$scratch/$copy"
    diff "$scratch/readme" "$scratch/$copy" || fail "the controls in the $copy differ from the README's (< README, > $copy)"
done
echo "The README, the Windows and Linux READMEs, the man page and AppStream list the same controls:"
cat "$scratch/readme"
