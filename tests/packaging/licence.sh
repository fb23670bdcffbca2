#!/usr/bin/env bash
# One licence, MIT, named alike by LICENSE, the package's machine-readable
# copyright file (Expat is Debian's name for it), the AppStream metadata, the
# font's own licence file and the README, with the same holder and text.
# Usage: licence.sh <repository root> <built metainfo file>
source "$(dirname "$0")/common.sh"
source=$1 metainfo=$2
holder="The Zephyrion developers"

[ "$(head -n 1 "$source/LICENSE")" = "MIT License" ] || fail "LICENSE does not open with 'MIT License'"
grep -qxF "Copyright (c) 2026 $holder" "$source/LICENSE" || fail "LICENSE does not name $holder"
# The licence's text: LICENSE from its permission notice on.
sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" >"$scratch/text"

copyright="$source/debian/copyright"
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
grep -qxF "Copyright: 2026 $holder" "$copyright" || fail "the copyright file does not name $holder"
! grep '^License: ' "$copyright" | grep -vqxF 'License: Expat' || fail "the copyright file names a licence other than Expat"
# The licence's paragraph, unfolded, is LICENSE's text.
diff "$scratch/text" <(sed 's/^ //; s/^\.$//' "$copyright" | sed -n '/^Permission is hereby granted/,$p') ||
  fail "the copyright file's licence text differs from LICENSE"

grep -qF '<project_license>MIT</project_license>' "$metainfo" || fail "the AppStream metadata does not name MIT"
grep -qF '<metadata_license>FSFAP</metadata_license>' "$metainfo" || fail "the AppStream metadata licence changed"
diff "$scratch/text" <(sed -n '/^Permission is hereby granted/,$p' "$source/assets/16/FONT-LICENSE.txt") ||
  fail "the font's licence file differs from LICENSE"
grep -qE '^## Licence' "$source/README.md" && sed -n '/^## Licence/,/^## /p' "$source/README.md" | grep -q 'MIT' ||
  fail "the README has no Licence section naming MIT"
echo "LICENSE, the copyright file, AppStream, the font and the README agree on MIT"
