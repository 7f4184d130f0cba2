#!/bin/bash
# Checks every tracked C++ file against the root .clang-format and lists the
# ones clang-format would change; exits non-zero when there is any.
# clang-format 14 (Debian 12) is the reference: other versions may disagree.
#   scripts/check-format.sh            check
#   scripts/check-format.sh --diff     also show what would change
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 2

tool=$(command -v clang-format-14 || command -v clang-format) || {
    echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
}

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
else
    files=$(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi

unformatted=0
checked=0
while IFS= read -r file; do
    [ -n "$file" ] || continue
    checked=$((checked + 1))
    if ! "$tool" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: $file"
        if [ "${1:-}" = --diff ]; then
            "$tool" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" -
        fi
        unformatted=$((unformatted + 1))
    fi
done <<<"$files"

version=$("$tool" --version | sed -n 's/.*version \([0-9.]*\).*/\1/p')
if [ "$unformatted" -gt 0 ]; then
    echo "$unformatted of $checked C++ files need clang-format $version: run clang-format -i on them" >&2
    exit 1
fi
echo "format: $checked C++ files match .clang-format (clang-format $version)"
