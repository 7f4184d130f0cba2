#!/bin/bash
# The colour of text, not its blur, on text Debian's headless Chromium
# paints (textpage.py: 14, 16 and 20 px, serif and sans-serif, eight text
# colours on each of four backgrounds, a word of another colour in each
# line): Pick Scheme with the mouse, the background of a block, then three
# random points on the strokes of its text with Text colour chosen (Tab,
# once: the choice is kept); each gives the CSS colour within 1 per channel.
# E2E_SEED repeats a run's points.
# usage: textcolor.sh PATH_TO_HUEDORA COLOR_WINDOW
source "$(dirname "$0")/lib.sh"
colors_tool=$2
runs=12

export E2E_SCREEN=1920x1200
start_display
xsetroot -solid '#808080'
seed=${E2E_SEED:-$RANDOM}
echo "seed: $seed"
picks=$(/usr/bin/python3 "$(dirname "$0")/textpage.py" "$E2E_TMP" "$seed" "$runs") ||
    fail "Chromium painted no page"
"$colors_tool" --at 0,0 --image "$E2E_TMP/page.png" >"$E2E_TMP/colors.log" 2>&1 &
COLORS_PID=$!
trap 'stop_process "$COLORS_PID"; e2e_cleanup' EXIT
wait_until 20 window_titled "Known Picture" >/dev/null || fail "the page did not show"

start_huedora "$1"
xdotool windowmove "$MAIN" 1400 100
main_moved() {
    local x
    read -r x _ <<<"$(frame_rect "$MAIN")"
    [ "$x" -ge 1300 ]
}
wait_until 10 main_moved || fail "the main window did not move away: $(frame_rect "$MAIN")"

magnifier() { xdotool search --onlyvisible --name '^Magnifier$' 2>/dev/null | head -n 1 | grep .; }
no_magnifier() { ! magnifier >/dev/null; }
# Two RRGGBB colours within 1 of each other in every channel.
near() {
    local i d
    for i in 0 2 4; do
        d=$((16#${1:i:2} - 16#${2:i:2}))
        [ "$d" -ge -1 ] && [ "$d" -le 1 ] || return 1
    done
}
value() { sed -n "s/.*$1=\"#\\([0-9A-F]*\\)\".*/\\1/p" <<<"$2"; }

run=0
tabbed=""
while read -r bx by bg x1 y1 i1 x2 y2 i2 x3 y3 i3; do
    run=$((run + 1))
    focus_window "$MAIN"
    xdotool key ctrl+shift+h
    wait_until 10 magnifier >/dev/null || fail "run $run: no magnifier"
    xdotool mousemove "$bx" "$by"
    sleep 0.1
    xdotool click 1
    for point in "$x1 $y1" "$x2 $y2" "$x3 $y3"; do
        read -r x y <<<"$point"
        xdotool mousemove "$x" "$y"
        sleep 0.1
        if [ -z "$tabbed" ]; then
            xdotool key Tab
            sleep 0.1
            tabbed=1
        fi
        xdotool click 1
    done
    wait_until 5 no_magnifier || fail "run $run: the magnifier stayed after four picks"
    menu_item e c
    got=$(clipboard)
    [ "$(value BGCOLOR "$got")" = "$bg" ] || fail "run $run: the background at $bx,$by gave $got, not #$bg"
    for check in "TEXT $x1 $y1 $i1" "LINK $x2 $y2 $i2" "VLINK $x3 $y3 $i3"; do
        read -r name x y ink <<<"$check"
        near "$(value "$name" "$got")" "$ink" ||
            fail "run $run (seed $seed): $name at $x,$y gave $got, not #$ink"
    done
done <<<"$picks"
[ "$run" -eq "$runs" ] || fail "only $run runs of $runs"

exit_huedora
echo "PASS"
