#!/bin/bash
# Checks the binary package and the source package built from the tree
# with lintian at every level, then installs the binary package with apt-get
# as a user would, with what it recommends, starts the installed Huedora
# under Xvfb and openbox and ends it from its menu, then removes the
# package: nothing of it may stay behind but the user's own settings file.
# On the way: the installed program carries no RUNPATH, started in German it
# reads its menus in German, and it picks through the portal test's
# stand-in with the desktop's real portal (a recommended package) installed.
# Changes the system, so CI runs it (.ci/run), not the test command; needs
# root or sudo.
#   scripts/check-package-install.sh HUEDORA.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/lib.sh"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
if dpkg-query -W -f='${Status}' huedora 2>/dev/null | grep -q "install ok installed"; then
    fail "huedora is installed already: remove it first"
fi

"$root/scripts/lint-packages.sh" "$deb" || fail "lintian reports tags without an override"

echo "== apt-get install $deb, with what it recommends"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o APT::Install-Recommends=true "$deb" \
    >"$E2E_TMP/apt.log" 2>&1 || fail "apt-get install failed: $(tail -n 20 "$E2E_TMP/apt.log")"
files=$(dpkg-query -L huedora | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ "$(command -v Huedora)" = /usr/bin/Huedora ] || fail "Huedora is not on PATH after the install"
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# Each recommendation, or one of its alternatives, is there.
IFS=, read -r -a groups <<<"$(dpkg-deb -f "$deb" Recommends)"
for group in "${groups[@]}"; do
    found=""
    IFS='|' read -r -a choices <<<"$group"
    for choice in "${choices[@]}"; do
        choice=$(sed 's/([^)]*)//; s/[[:space:]]//g' <<<"$choice")
        installed "$choice" && found=$choice
    done
    [ -n "$found" ] || fail "the install did not bring the recommended$group"
done
if readelf -d /usr/bin/Huedora | grep -E '\((RPATH|RUNPATH)\)'; then
    fail "the installed program carries a library search path"
fi

start_display
start_huedora Huedora
exit_huedora
[ -s "$XDG_CONFIG_HOME/Huedora.ini" ] || fail "the installed program wrote no settings file"
# The installed program on a German desktop: its menus over AT-SPI.
bash "$root/tests/e2e/language.sh" /usr/bin/Huedora || fail "the installed program in German"
# With the real desktop portal installed, the portal test's private bus
# still starts only its stand-in.
installed xdg-desktop-portal || fail "xdg-desktop-portal is not installed"
bash "$root/tests/e2e/portal.sh" /usr/bin/Huedora || fail "picking through the portal, with the real one installed"

echo "== apt-get remove huedora"
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq huedora >"$E2E_TMP/apt.log" 2>&1 ||
    fail "apt-get remove failed: $(tail -n 20 "$E2E_TMP/apt.log")"
left=""
for path in $files; do
    [ -e "$path" ] && left="$left $path"
done
[ -z "$left" ] || fail "left behind after the removal:$left"
[ -s "$XDG_CONFIG_HOME/Huedora.ini" ] || fail "the removal took the user's settings file"
echo "PASS: installed with its dependencies, started, ended, removed without a trace"
