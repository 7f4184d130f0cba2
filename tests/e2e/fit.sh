#!/bin/bash
# The two windows on small and scaled screens, under openbox: at 800 x 600
# the contrast window opens beside the main window without covering it,
# both on the screen; in it, Esc closes it and the main window's keys undo
# and copy the scheme. With QT_SCALE_FACTOR=2 on 1280 x 1024 it stays on the
# screen.
# usage: fit.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"

on_screen() {
    local x y w h sw sh
    read -r x y w h <<<"$(frame_rect "$1")"
    IFS=x read -r sw sh <<<"$E2E_SCREEN"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ]
}

apart() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$(frame_rect "$1")"
    read -r bx by bw bh <<<"$(frame_rect "$2")"
    [ $((ax + aw)) -le "$bx" ] || [ $((bx + bw)) -le "$ax" ] ||
        [ $((ay + ah)) -le "$by" ] || [ $((by + bh)) -le "$ay" ]
}

open_contrast() {
    menu_item e o
    CONTRAST=$(wait_until 10 window_titled "Contrast") || fail "no contrast window"
}

copied_after() {
    : | xclip -selection clipboard -i
    xdotool key "$1"
    wait_until 10 test -n "$(clipboard)" || fail "$1 copied nothing"
    clipboard
}

export E2E_SCREEN=800x600
start_display
start_huedora "$1"
design=$(copied_after ctrl+c)
printf '%s' '<body bgcolor="#FFFFFF" text="#777777" link="#8888FF" vlink="#CC88CC">' |
    xclip -selection clipboard -i
menu_item e p

open_contrast
wait_until 10 apart "$MAIN" "$CONTRAST" ||
    fail "at 800x600 the contrast window ($(frame_rect "$CONTRAST")) covers the main window ($(frame_rect "$MAIN"))"
on_screen "$MAIN" || fail "the main window is off the screen: $(frame_rect "$MAIN")"
on_screen "$CONTRAST" || fail "the contrast window is off the screen: $(frame_rect "$CONTRAST")"

focus_window "$CONTRAST"
xdotool key Escape
wait_until 10 window_gone "$CONTRAST" || fail "Esc did not close the contrast window"

open_contrast
focus_window "$CONTRAST"
xdotool key ctrl+z
got=$(copied_after ctrl+c)
[ "$got" = "$design" ] || fail "Ctrl+Z then Ctrl+C in the contrast window copied '$got', not '$design'"
exit_huedora

export E2E_SCREEN=1280x1024 QT_SCALE_FACTOR=2
stop_process "$WM_PID"
stop_process "$XVFB_PID"
WM_PID="" XVFB_PID=""
rm -rf "${XDG_CONFIG_HOME:?}"/*
start_display
start_huedora "$1"
open_contrast
wait_until 10 on_screen "$CONTRAST" ||
    fail "at QT_SCALE_FACTOR=2 the contrast window is off the screen: $(frame_rect "$CONTRAST")"
exit_huedora
echo "PASS"
