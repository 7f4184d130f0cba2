#!/bin/bash
# The window stays where it was: four starts in a row on one settings file
# open the window's frame at the saved place and save that same place again.
# usage: position.sh PATH_TO_HUEDORA [bare]
#   bare: on the X server alone, without a window manager
source "$(dirname "$0")/lib.sh"
start_display "${2:-}"
ini="$XDG_CONFIG_HOME/Huedora.ini"
place=100,80
printf '[General]\r\nX=%s\r\nY=%s\r\n' "${place%,*}" "${place#*,}" >"$ini"

# The saved position as X,Y.
saved_position() {
    local x y
    x=$(sed -n 's/^X=\(-\{0,1\}[0-9]\{1,\}\)\r\{0,1\}$/\1/p' "$ini")
    y=$(sed -n 's/^Y=\(-\{0,1\}[0-9]\{1,\}\)\r\{0,1\}$/\1/p' "$ini")
    [ -n "$x" ] && [ -n "$y" ] && echo "$x,$y"
}

frame_at() { [ "$(frame_position "$MAIN")" = "$1" ]; }

# Every start runs, so a failure shows how the place moved from run to run.
faults=""
for run in 1 2 3 4; do
    start_huedora "$1"
    if ! wait_until 10 frame_at "$place"; then
        faults="$faults
start $run: the frame opened at $(frame_position "$MAIN"), not $place"
    fi
    exit_huedora
    got=$(saved_position) || fail "start $run: no position saved: $(cat -A "$ini")"
    echo "start $run: saved $got"
    [ "$got" = "$place" ] || faults="$faults
start $run: saved $got, not $place"
done
[ -z "$faults" ] || fail "the window did not stay at $place:$faults"

# A place above or left of the screen (an old saved 0,0 of a client area, a
# monitor that is gone) opens with the whole title bar on the screen.
printf '[General]\r\nX=-40\r\nY=-30\r\n' >"$ini"
start_huedora "$1"
wait_until 10 frame_at 0,0 || fail "a place off the screen opened at $(frame_position "$MAIN"), not 0,0"
exit_huedora
got=$(saved_position)
[ "$got" = 0,0 ] || fail "a place off the screen saved as $got, not 0,0"
echo "PASS"
