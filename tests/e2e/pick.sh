#!/bin/bash
# Picking from the screen on a real display: known colours on screen (the
# root window's and a window of the test's own), a pick with the mouse, one
# with the keyboard, a whole scheme in four clicks, a cancel with Esc, a
# grab the window manager takes back, and a grab another program holds; the
# copied scheme is checked each time, and after each the other program gets
# the next click, so the pointer was given back. With "scaled" the program
# runs at QT_SCALE_FACTOR=2 and must still pick single device pixels. A
# picture of the magnifier is kept as an artefact.
# usage: pick.sh PATH_TO_HUEDORA COLOR_WINDOW GRAB_TOOL ARTEFACT_DIR [scaled]
source "$(dirname "$0")/lib.sh"
colors_tool=$2
grab=$3
artefacts=$4
scaled=${5:-}

start_display
xsetroot -solid '#2E8B57'
# The known colours: four stripes of 40 pixels from the window's top-left,
# and single pixels of #C0FFEE at 150,60, #BADA55 at 61,101 and #FACADE at
# 62,102.
"$colors_tool" --at 820,560 >"$E2E_TMP/colors.log" 2>&1 &
COLORS_PID=$!
trap 'stop_process "$COLORS_PID"; stop_process "${HOLDER_PID:-}"; e2e_cleanup' EXIT
wait_until 20 window_titled "Known Colors" >/dev/null || fail "no window of known colours"
colors=$(window_titled "Known Colors")
info=$(xwininfo -id "$colors")
CX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
CY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")

if [ "$scaled" = scaled ]; then
    export QT_SCALE_FACTOR=2
    # The main window at twice the size.
    window_main() { window_of_size 824x"$(main_height)" || return 1; }
    main_height() {
        local id
        for id in $(huedora_windows); do
            case "$(window_size "$id")" in 824x*) window_size "$id" | cut -dx -f2 && return 0 ;; esac
        done
        return 1
    }
fi
start_huedora "$1"
unset QT_SCALE_FACTOR

magnifier() { xdotool search --onlyvisible --name '^Magnifier$' 2>/dev/null | head -n 1 | grep .; }
no_magnifier() { ! magnifier >/dev/null; }
clicks() { grep -c '^click' "$E2E_TMP/colors.log" || true; }
# The pointer is free: a click on the other program's window reaches it.
pointer_free() {
    local before
    before=$(clicks)
    xdotool mousemove $((CX + 200)) $((CY + 150)) click 1
    wait_until 5 clicks_above "$before" || fail "$1: the other program did not get the click"
}
clicks_above() { [ "$(clicks)" -gt "$1" ]; }
start_pick() {
    focus_window "$MAIN"
    xdotool key "$1"
    wait_until 10 magnifier >/dev/null || fail "no magnifier after $1"
}
# A click while picking goes to the picker alone.
pick_click() {
    local before
    before=$(clicks)
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 0.2
    [ "$(clicks)" -eq "$before" ] || fail "a pick's click reached the other program"
}

# With the mouse, BGColor being selected: the text stripe.
start_pick ctrl+shift+p
pick_click $((CX + 20)) $((CY + 50))
wait_until 5 no_magnifier || fail "the magnifier stayed after the pick"
expect_scheme 'BGCOLOR="#1A2B3C" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the mouse pick"
pointer_free "after the mouse pick"

# With the keyboard: three pixels left and ten up of the one pixel of its
# own colour, then three Right, Shift+Down and Enter.
xdotool mousemove $((CX + 147)) $((CY + 50))
start_pick ctrl+shift+p
mkdir -p "$artefacts"
picture=magnifier${scaled:+-$scaled}.png
"$grab" "$(magnifier)" "$artefacts/.$picture.$$" && mv -f "$artefacts/.$picture.$$" "$artefacts/$picture"
echo "picture: $artefacts/$picture"
xdotool key --delay 30 Right Right Right shift+Down Return
wait_until 5 no_magnifier || fail "the magnifier stayed after Enter"
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the keyboard pick"
pointer_free "after the keyboard pick"

# A whole scheme in four clicks: the desktop's background, the two single
# pixels side by side (the device pixel under the pointer, at any scale),
# then a stripe.
start_pick ctrl+shift+h
pick_click 100 950
pick_click $((CX + 61)) $((CY + 101))
pick_click $((CX + 62)) $((CY + 102))
pick_click $((CX + 20)) $((CY + 130))
wait_until 5 no_magnifier || fail "the magnifier stayed after four picks"
expect_scheme 'BGCOLOR="#2E8B57" TEXT="#BADA55" LINK="#FACADE" VLINK="#0B0080"' "the scheme run"
pointer_free "after the scheme run"
# One undo step takes all four back.
focus_window "$MAIN"
xdotool key ctrl+z
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "undo of the run"

# Esc changes nothing, and gives the keyboard back too: the other program
# takes a key once it has the focus.
# No shortcut of the window acts while picking: Ctrl+Z undoes nothing.
start_pick ctrl+shift+p
xdotool mousemove $((CX + 20)) $((CY + 10))
sleep 0.2
xdotool key ctrl+z
sleep 0.2
xdotool key Escape
wait_until 5 no_magnifier || fail "the magnifier stayed after Esc"
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the cancel"
pointer_free "after Esc"
focus_window "$colors"
xdotool type x
wait_until 5 grep -q '^key x' "$E2E_TMP/colors.log" || fail "the other program got no key after Esc"

# The grab taken back: the magnifier unmapped from outside ends the pick.
start_pick ctrl+shift+p
xdotool windowunmap "$(magnifier)"
sleep 0.5
pointer_free "after a lost grab"
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the lost grab"

# Another program holds the keyboard: no picking mode, and the program goes
# on. The tool bar's button is reached with the pointer, which is free.
"$colors_tool" --at 20,780 --hold-keyboard >"$E2E_TMP/holder.log" 2>&1 &
HOLDER_PID=$!
wait_until 10 grep -q '^holding' "$E2E_TMP/holder.log" || fail "the holder did not hold the keyboard"
# The Pick button's middle: 63, 12 in the client area under the menu bar,
# whose height is what the window has beyond the client area's 320.
scale=1
[ "$scaled" = scaled ] && scale=2
size=$(window_size "$MAIN")
info=$(xwininfo -id "$MAIN")
MX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
MY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
BX=$((MX + 63 * scale))
BY=$((MY + ${size#*x} - 320 * scale + 12 * scale))
xdotool mousemove "$BX" "$BY" click 1
sleep 1
no_magnifier || fail "picking began while another program held the keyboard"
# The holder lets go when it is clicked; then the button picks.
holder=$(xdotool search --onlyvisible --name '^Known Colors$' | grep -vx "$colors" | head -n 1)
[ -n "$holder" ] || fail "no window of the holder"
xdotool mousemove --window "$holder" 20 20 click 1
wait_until 5 grep -q '^released' "$E2E_TMP/holder.log" || fail "the holder did not let go"
stop_process "$HOLDER_PID"
xdotool mousemove "$BX" "$BY" click 1
wait_until 10 magnifier >/dev/null || fail "no magnifier from the tool bar's button"
xdotool key Escape
wait_until 5 no_magnifier || fail "the magnifier stayed after Esc"
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the held grab"

exit_huedora
echo "PASS"
