#!/bin/bash
# Checks the translations against the sources: lupdate (the build's
# huedora_shell_lupdate target, which brings the .ts files in
# app/translations up to the sources) must change nothing, and no text may
# be left untranslated. When lupdate did change them, they are left as it
# wrote them: translate what it added, then commit.
#   scripts/check-translations.sh BUILD-FOLDER
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
cd "$root"

cmake --build "$build" --target huedora_shell_lupdate >/dev/null
status=0
if git rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
    ! git diff --quiet -- app/translations; then
    echo "translations: lupdate changed app/translations: a text was added, changed or removed in the sources" >&2
    git diff --stat -- app/translations >&2
    status=1
fi
for ts in app/translations/*.ts; do
    left=$(grep -c 'type="unfinished"' "$ts" || true)
    if [ "$left" -gt 0 ]; then
        echo "translations: $left texts untranslated in $ts" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "translations: every text translated in $(ls app/translations/*.ts | wc -l) languages, none obsolete"
exit $status
