#!/bin/bash
# Picking on a display of two X screens without Xinerama (1280x1024 and
# 1024x768, each its own root of its own colour): with the pointer on
# screen 1 the magnifier shows there and a click picks screen 1's pixel,
# not screen 0's at the same place; a pick begun there too; back on screen 0
# the magnifier follows, and Enter picks there.
# usage: screens.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"

export E2E_SCREEN1=1024x768
start_display
xsetroot -solid '#2E8B57'
DISPLAY="$DISPLAY.1" xsetroot -solid '#C0FFEE'
start_huedora "$1"

# The magnifier shown on an X screen, and where it is.
magnifier_on() {
    xdotool search --screen "$1" --onlyvisible --name '^Magnifier$' 2>/dev/null | head -n 1 | grep .
}
shown_on() {
    local id x y
    id=$(magnifier_on "$1") || return 1
    x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ]
}
away_from() { ! shown_on "$1"; }
no_magnifier() { ! magnifier_on 0 >/dev/null && ! magnifier_on 1 >/dev/null; }

# Begun on screen 0, the pointer goes to screen 1.
xdotool mousemove --screen 0 200 200
focus_window "$MAIN"
xdotool key ctrl+shift+p
wait_until 10 shown_on 0 || fail "no magnifier on screen 0"
xdotool mousemove --screen 1 500 400
wait_until 10 shown_on 1 || fail "the magnifier did not follow the pointer to screen 1"
wait_until 5 away_from 0 || fail "a magnifier stayed on screen 0"
xdotool click 1
wait_until 5 no_magnifier || fail "the magnifier stayed after the click"
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the pick on screen 1"

# Begun with the pointer on screen 1, then back to screen 0.
xdotool mousemove --screen 1 900 700
focus_window "$MAIN"
xdotool mousemove --screen 1 900 700
xdotool key ctrl+shift+p
wait_until 10 shown_on 1 || fail "no magnifier on screen 1 for a pick begun there"
xdotool mousemove --screen 0 1000 900
wait_until 10 shown_on 0 || fail "the magnifier did not follow the pointer back to screen 0"
wait_until 5 away_from 1 || fail "a magnifier stayed on screen 1"
xdotool key Return
wait_until 5 no_magnifier || fail "the magnifier stayed after Enter"
expect_scheme 'BGCOLOR="#2E8B57" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the pick back on screen 0"

exit_huedora
echo "PASS"
