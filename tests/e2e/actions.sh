#!/bin/bash
# Every radio button and check box does through the one action a screen
# reader offers for it (AT-SPI's "toggle", which Orca uses) what a click
# does: a property chosen that way is the one the sliders edit, the level
# and the underlined links change the contrast window's verdicts, and the
# options' menu items check and take effect.
# usage: actions.sh PATH_TO_HUEDORA
if [ -z "${HUEDORA_E2E_DBUS:-}" ]; then
    # A private session bus: the accessibility bus is started on it on demand
    # and goes with it.
    exec bash "$(dirname "$0")/private-bus.sh" 100 "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's pyatspi is for Debian's Python.
hear() { timeout --kill-after=5 60 /usr/bin/python3 "$(dirname "$0")/access.py" "$@"; }

start_display
start_accessibility_bus
start_huedora "$1"

printf '%s' '<body bgcolor="#FFFFFF" text="#000000" link="#777777" vlink="#0000FF">' |
    xclip -selection clipboard -i
menu_item e p
hear names Huedora "BGColor #FFFFFF" "VLink #0000FF" || fail "the paste"

# VLink chosen by its action: the sliders are named for it, and the red
# slider, which has the focus, moves VLink and nothing else.
hear act Huedora "radio button" VLink || fail "VLink's action"
hear names Huedora "VLink red" "VLink green" "VLink blue" || fail "the sliders after VLink's action"
focus_window "$MAIN"
hear event "VLink #FF00FF" -- xdotool key End || fail "the red slider did not move VLink"
hear names Huedora "BGColor #FFFFFF" "Text #000000" || fail "another property moved"

# The contrast window's level and underlined links by their actions.
menu_item e o
wait_until 10 window_titled "Contrast" >/dev/null || fail "no contrast window"
hear heard Contrast "Text on background: *(AA): passes" \
    "Link against text: *to be told from text without an underline: *" ||
    fail "the rows at AA"
hear act Contrast "check box" "Links are underlined" || fail "the underlined links' action"
hear heard Contrast "Link against text: *; links are underlined, so no contrast against text is needed" ||
    fail "the rows with underlined links"
hear act Contrast "radio button" "Fix to AAA" || fail "AAA's action"
hear heard Contrast "Text on background: *(AAA): passes" "Link on background: *(AAA): fails" ||
    fail "the rows at AAA"
hear act Contrast "radio button" "Fix to AA" || fail "AA's action"
hear heard Contrast "Text on background: *(AA): passes" "Link on background: *(AA): fails" ||
    fail "the rows back at AA"

# The options' items by their actions: their check marks follow, and the
# simulation shows in the title.
for item in "Hint Balloons" ToolBar "Save Settings"; do
    hear checked Huedora "menu item" "$item" on || fail "$item before its action"
    hear act Huedora "menu item" "$item" || fail "$item's action"
    hear checked Huedora "menu item" "$item" off || fail "$item after its action"
done
hear act Huedora "menu item" Dark || fail "Dark's action"
hear checked Huedora "menu item" Dark on || fail "Read Pages As Dark"
hear checked Huedora "menu item" Light off || fail "Read Pages As Light"
hear act Huedora "menu item" Deuteranopia || fail "Deuteranopia's action"
wait_until 10 window_titled "Huedora - Deuteranopia" >/dev/null ||
    fail "the title does not name the simulation"
hear checked "Huedora - Deuteranopia" "menu item" Deuteranopia on || fail "Deuteranopia's check mark"

exit_huedora
echo "PASS"
