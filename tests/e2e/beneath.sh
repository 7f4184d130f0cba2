#!/bin/bash
# The picker never reads its own magnifier: #336699 painted at 280-340,
# 200-270 by another program, the main window moved away; a pick that ends
# with Esc with the pointer at 330,260, then one started at 280,200 (the
# magnifier shows near 304,224, over 330,260) and the pointer moved to
# 330,260 in one motion: the magnifier moves out of the way, and Enter or a
# click picks #336699, four tries of four. Then the magnifier's zoom (the
# wheel, + and -) and the text colour chosen with Tab are kept in the
# settings file.
# usage: beneath.sh PATH_TO_HUEDORA COLOR_WINDOW
source "$(dirname "$0")/lib.sh"
colors_tool=$2

start_display
xsetroot -solid '#2E8B57'
"$colors_tool" --at 280,200 --paint 336699 --size 61x71 >"$E2E_TMP/colors.log" 2>&1 &
COLORS_PID=$!
trap 'stop_process "$COLORS_PID"; e2e_cleanup' EXIT
wait_until 20 window_titled "Known Picture" >/dev/null || fail "no picture of #336699"

start_huedora "$1"
xdotool windowmove "$MAIN" 700 600
main_moved() {
    local x y
    read -r x y _ <<<"$(frame_rect "$MAIN")"
    [ "$x" -ge 600 ] && [ "$y" -ge 500 ]
}
wait_until 10 main_moved || fail "the main window did not move away: $(frame_rect "$MAIN")"

magnifier() { xdotool search --onlyvisible --name '^Magnifier$' 2>/dev/null | head -n 1 | grep .; }
no_magnifier() { ! magnifier >/dev/null; }
start_pick() {
    focus_window "$MAIN"
    xdotool key "$1"
    wait_until 10 magnifier >/dev/null || fail "no magnifier after $1"
}
# The magnifier's place as X Y WIDTH HEIGHT.
magnifier_rect() {
    local info
    info=$(xwininfo -id "$(magnifier)") || return 1
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") $(sed -n 's/.*Width: *//p' <<<"$info") $(sed -n 's/.*Height: *//p' <<<"$info")"
}
covers() {
    local x y w h
    read -r x y w h <<<"$(magnifier_rect)"
    [ "$1" -ge "$x" ] && [ "$1" -lt $((x + w)) ] && [ "$2" -ge "$y" ] && [ "$2" -lt $((y + h)) ]
}
clear_of() { ! covers "$1" "$2"; }

for try in 1 2 3 4; do
    start_pick ctrl+shift+p
    xdotool mousemove 330 260
    sleep 0.3
    xdotool key Escape
    wait_until 5 no_magnifier || fail "try $try: the magnifier stayed after Esc"
    xdotool mousemove 280 200
    start_pick ctrl+shift+p
    read -r mx my _ <<<"$(magnifier_rect)"
    if [ "$mx" -ne 304 ] || [ "$my" -ne 224 ]; then
        fail "try $try: the magnifier showed at $mx,$my"
    fi
    covers 330 260 || fail "try $try: the magnifier did not cover 330,260 to begin with"
    xdotool mousemove 330 260
    wait_until 5 clear_of 330 260 || fail "try $try: the magnifier stayed over 330,260: $(magnifier_rect)"
    if [ $((try % 2)) -eq 1 ]; then
        xdotool key Return
    else
        xdotool click 1
    fi
    wait_until 5 no_magnifier || fail "try $try: the magnifier stayed after the pick"
    got=$(copied)
    [ "$got" = 'BGCOLOR="#336699" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' ] ||
        fail "try $try: Copy Scheme gave: $got"
done

# The zoom: + twice (16x), the wheel down once (12x); the text colour: Tab
# in a scheme run's text step, the background's pick taken with Enter.
start_pick ctrl+shift+p
xdotool key plus plus
sleep 0.2
xdotool click 5
sleep 0.2
xdotool key Escape
wait_until 5 no_magnifier || fail "the magnifier stayed after Esc"
start_pick ctrl+shift+h
xdotool key Return
sleep 0.3
xdotool key Tab
sleep 0.2
xdotool key Escape
wait_until 5 no_magnifier || fail "the magnifier stayed after Esc in the scheme run"

exit_huedora
settings=$(cat "$XDG_CONFIG_HOME/Huedora.ini")
grep -qx 'MagnifierZoom=12' <<<"$settings" || fail "the zoom was not kept: $settings"
grep -qx 'PickTextColor=1' <<<"$settings" || fail "the text colour was not kept: $settings"
echo "PASS"
