#!/bin/bash
# Builds the Debian package from the working tree as dpkg-buildpackage builds
# it in a clean clone (the widget tests run during the build), into a folder
# of its own, and checks it with lintian: any error fails.
#   scripts/build-package.sh [OUT]     OUT defaults to build/package
# The package is OUT/huedora_<version>_<arch>.deb; the build tree it was
# made in stays in OUT/huedora/obj-<triplet>/, for the end-to-end tests.
# HUEDORA_WERROR=ON makes compiler warnings errors, as in CI.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${1:-build/package}

# The package's version is the project's: a release changes both together.
package_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
project_version=$(sed -n 's/^project(Huedora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$package_version" != "$project_version" ]; then
    echo "debian/changelog is at $package_version, the project at $project_version" >&2
    exit 1
fi

rm -rf "$out"
mkdir -p "$out/huedora"
# The tree as it stands, uncommitted changes included, without build output.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -c | tar -x -C "$out/huedora"
else
    tar --exclude=./build --exclude=./.git -c . | tar -x -C "$out/huedora"
fi

(
    cd "$out/huedora"
    DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc -b
)
deb=$(ls "$out"/huedora_"$package_version"_*.deb)
echo "== lintian $deb"
status=0
report=$(lintian --fail-on error --display-level '>=info' "$deb" 2>&1) || status=$?
printf '%s\n' "$report" | grep -v -e '^$' -e 'root privileges is not recommended' || true
if [ $status -ne 0 ]; then
    echo "lintian reports errors in $deb" >&2
    exit 1
fi
echo "package: $deb"
