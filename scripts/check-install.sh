#!/bin/bash
# Installs a build into a temporary prefix, or unpacks a Debian package into
# a temporary root, and checks what lands there: the program, its desktop
# entry, metainfo, icon and manual page in the standard places under one
# application id, and both metadata files accepted by their validators.
#   scripts/check-install.sh BUILD-FOLDER
#   scripts/check-install.sh --package HUEDORA.deb
# Prints one line per check and exits non-zero when any check fails.
set -uo pipefail

if [ $# -eq 2 ] && [ "$1" = --package ]; then
    package=$2
elif [ $# -eq 1 ]; then
    build=$1
else
    echo "usage: $0 BUILD-FOLDER | --package HUEDORA.deb" >&2
    exit 2
fi
id=org.huedora.Huedora

unpacked=$(mktemp -d "${TMPDIR:-/tmp}/huedora-install.XXXXXX") || exit 1
trap 'rm -rf "$unpacked"' EXIT
# A package installs under /usr.
prefix=$unpacked
[ -n "${package:-}" ] && prefix=$unpacked/usr
trap 'exit 1' HUP INT TERM
bin=$prefix/bin/Huedora
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
manual=$prefix/share/man/man1/Huedora.1

failed=0
checks=0

# check DESCRIPTION COMMAND...: runs the command and reports it as one line.
# The command's own output is shown under a failure, and under a success
# only when it says more than that it succeeded (a validator's hints).
check() {
    local description=$1 output status
    shift
    checks=$((checks + 1))
    output=$("$@" 2>&1)
    status=$?
    if [ $status -eq 0 ]; then
        echo "ok:   $description"
        output=$(printf '%s\n' "$output" | grep -v -e '^$' -e '^-- ' -e 'Validation was successful')
    else
        echo "FAIL: $description"
        failed=$((failed + 1))
    fi
    if [ -n "$output" ]; then
        printf '%s\n' "$output" | sed 's/^/      /'
    fi
}

tool() {
    if ! command -v "$1" >/dev/null; then
        echo "$1 is missing: run scripts/install-deps.sh"
        return 127
    fi
}

present() {
    if [ ! -s "$1" ]; then
        echo "missing or empty: ${1#"$prefix"/}"
        return 1
    fi
}

runnable() {
    if [ ! -f "$1" ] || [ ! -x "$1" ]; then
        echo "missing or not executable: ${1#"$prefix"/}"
        return 1
    fi
}

# The entry must start the installed program and name the installed icon;
# the validators check neither.
entry_matches_install() {
    local exec icon_name
    present "$desktop" || return 1
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | head -n 1)
    icon_name=$(sed -n 's/^Icon=//p' "$desktop" | head -n 1)
    if [ "$exec" != Huedora ]; then
        echo "Exec= names '$exec', not the installed program Huedora"
        return 1
    fi
    runnable "$prefix/bin/$exec" || return 1
    if [ "$icon_name" != "$id" ]; then
        echo "Icon= names '$icon_name', not the application id $id"
        return 1
    fi
}

# The metainfo's release is the package's: its version and the day the
# changelog gives.
release_matches_changelog() {
    local changelog day version
    changelog=$(cd "$(dirname "$0")/.." && pwd)/debian/changelog
    tool dpkg-parsechangelog || return 1
    day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%Y-%m-%d) || return 1
    version=$(dpkg-parsechangelog -l "$changelog" -S Version)
    if ! grep -q "<release version=\"$version\" date=\"$day\"" "$metainfo"; then
        echo "the metainfo's release is not $version of $day: $(grep '<release ' "$metainfo")"
        return 1
    fi
}

desktop_file_validate() { tool desktop-file-validate && desktop-file-validate "$desktop"; }
appstream_validate() { tool appstreamcli && appstreamcli validate --no-net --explain "$metainfo"; }

if [ -n "${package:-}" ]; then
    check "unpack $package into a temporary root" dpkg-deb -x "$package" "$unpacked"
    check "manual page in share/man/man1/" present "$manual.gz"
else
    # A DESTDIR left in the environment would send the files elsewhere.
    check "install $build into a temporary prefix" env -u DESTDIR cmake --install "$build" --prefix "$prefix"
    check "manual page in share/man/man1/" present "$manual"
fi
check "program in bin/" runnable "$bin"
check "desktop entry in share/applications/" present "$desktop"
check "metainfo in share/metainfo/" present "$metainfo"
check "icon in share/icons/hicolor/scalable/apps/" present "$icon"
check "desktop entry starts the installed program with the application's icon" entry_matches_install
check "desktop-file-validate accepts the desktop entry" desktop_file_validate
check "appstreamcli validate accepts the metainfo" appstream_validate
check "the metainfo's release is the changelog's version and day" release_matches_changelog

if [ $failed -ne 0 ]; then
    echo "install check: $failed of $checks checks failed"
    exit 1
fi
echo "install check: all $checks checks passed"
