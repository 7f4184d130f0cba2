#!/bin/bash
# Installs the Debian package with apt-get as a user would, starts the
# installed Huedora under Xvfb and openbox and ends it from its menu, then
# removes the package: nothing of it may stay behind but the user's own
# settings file. On the way, the installed program started in German reads
# its menus in German. Changes the system, so CI runs it (.ci/run), not the test
# command; needs root or sudo.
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

echo "== apt-get install $deb"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >"$E2E_TMP/apt.log" 2>&1 ||
    fail "apt-get install failed: $(tail -n 20 "$E2E_TMP/apt.log")"
files=$(dpkg-query -L huedora | while read -r path; do [ -f "$path" ] && echo "$path"; done)
[ "$(command -v Huedora)" = /usr/bin/Huedora ] || fail "Huedora is not on PATH after the install"

start_display
start_huedora Huedora
exit_huedora
[ -s "$XDG_CONFIG_HOME/Huedora.ini" ] || fail "the installed program wrote no settings file"
# The installed program on a German desktop: its menus over AT-SPI.
bash "$root/tests/e2e/language.sh" /usr/bin/Huedora || fail "the installed program in German"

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
