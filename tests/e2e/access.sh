#!/bin/bash
# What a screen reader hears, read over AT-SPI from the running program: the
# value strip, the preview's sample lines and the contrast window's swatches
# name their property and value after a paste, and follow a change made
# with the keyboard; everything that takes the focus has a name; each
# slider's description says where the scheme passes; the
# contrast window is a dialog and announces what Fix All did.
# usage: access.sh PATH_TO_HUEDORA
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

printf '%s' '<body bgcolor="#123456" text="#ABCDEF" link="#00ff00" vlink="#FF00FF">' |
    xclip -selection clipboard -i
menu_item e p
hear names Huedora "BGColor #123456" "Text #ABCDEF" "Link #00FF00" "VLink #FF00FF" ||
    fail "the value strip and the preview after the paste"
hear focusable Huedora || fail "a control of the main window without a name"

menu_item e o
wait_until 10 window_titled "Contrast" >/dev/null || fail "no contrast window"
hear names Contrast "BGColor #123456" "Text #ABCDEF" "Link #00FF00" "VLink #FF00FF" ||
    fail "the contrast window's swatches after the paste"
hear focusable Contrast || fail "a control of the contrast window without a name"

# The red slider has the focus: End takes it to 255, and the strip, the
# preview and the swatches announce the new background.
focus_window "$MAIN"
hear event "BGColor #FF3456" -- xdotool key End || fail "no announcement of the new value"
hear names Huedora "BGColor #FF3456" "Text #ABCDEF" || fail "the value strip after End"
hear names Contrast "BGColor #FF3456" || fail "the swatches after End"

# Each slider says where the scheme passes along it, in RGB and in OKLCH.
# Against #ABCDEF, #00FF00 and #FF00FF a red background of 255 passes no row;
# a dark one does, and no lighter one.
hear described Huedora "scroll bar" "BGColor red" "* Fails AA at every red." ||
    fail "the red slider's description"
submenu_item o d o
hear described Huedora "scroll bar" "BGColor lightness" \
    "Sets the lightness of the selected colour, from 0 % to 100 %. Passes AA from 0 % to * lightness." ||
    fail "the OKLCH lightness slider's description"
submenu_item o d r
hear described Huedora "scroll bar" "BGColor red" "* Fails AA at every red." ||
    fail "the red slider's description back in RGB"

# The contrast window is a window to a screen reader, and what Fix All did
# is announced.
hear role Contrast dialog frame || fail "the contrast window's role"
focus_window "$(window_titled Contrast)"
hear event "* The nearest scheme that passes changes the *." -- xdotool key alt+l || fail "Fix All's result was not announced"

exit_huedora
echo "PASS"
