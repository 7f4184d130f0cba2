#!/bin/bash
# Builds the source package from the working tree (dpkg-source -b, as a
# source upload would) and checks it and the binary package with lintian at
# every level, pedantic and experimental tags included: any tag that no
# override in debian/ explains with its reason fails.
#   scripts/lint-packages.sh HUEDORA.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/huedora"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        (cd "$root" && tar --null -T - -c) | tar -x -C "$work/huedora"
else
    (cd "$root" && tar --exclude=./build --exclude=./.git -c .) | tar -x -C "$work/huedora"
fi
(cd "$work" && dpkg-source -b huedora >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
failed=0
for package in "$deb" "$work"/huedora_*.dsc; do
    echo "== lintian --pedantic -I -E $(basename "$package")"
    report=$(lintian --pedantic -I -E "$package" 2>&1 | grep -v 'root privileges is not recommended' || true)
    if [ -n "$report" ]; then
        printf '%s\n' "$report"
        failed=1
    fi
done
[ $failed -eq 0 ] || { echo "lintian: tags without an override" >&2; exit 1; }
echo "lintian: both packages clean"
