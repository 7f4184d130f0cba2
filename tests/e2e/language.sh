#!/bin/bash
# Huedora on a German desktop: started with LANGUAGE=de, its menus read in
# German over AT-SPI, as a screen reader hears them, and File > Exit by its
# German accelerators ends it.
# usage: language.sh PATH_TO_HUEDORA
if [ -z "${HUEDORA_E2E_DBUS:-}" ]; then
    # A private session bus: the accessibility bus is started on it on demand
    # and goes with it.
    exec bash "$(dirname "$0")/private-bus.sh" 100 "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LANGUAGE=de LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
hear() { timeout --kill-after=5 60 /usr/bin/python3 "$(dirname "$0")/access.py" "$@"; }

start_display
start_accessibility_bus
start_huedora "$1"

hear names Huedora "Datei" "Bearbeiten" "Optionen" "Hilfe" || fail "the menus are not in German"
# Edit > Check Contrast by its German letters opens the contrast window,
# titled in German.
menu_item b o
wait_until 10 window_titled "Kontrast" >/dev/null || fail "no contrast window titled in German"

menu_item d b
wait_until 10 app_ended || fail "Datei > Beenden did not end the program"
wait "$APP_PID" || fail "exit status $? ($(tail -n 20 "$E2E_TMP/app.log"))"
APP_PID=""
echo "PASS"
