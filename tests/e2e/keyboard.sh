#!/bin/bash
# A scheme set with the keyboard alone reaches the clipboard: Tab walks the
# sliders and boxes row by row, the slider keys and typed values set the
# background, the arrows choose Text, and Edit > Copy Scheme (by its keys)
# copies the whole scheme. A picture of the window with its focused slider
# is kept as an artefact.
# usage: keyboard.sh PATH_TO_HUEDORA GRAB_TOOL ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
grab=$2
artefacts=$3
start_display
start_huedora "$1"

keys() { xdotool key --delay 30 "$@"; }

# The window opens with the red slider focused: End gives 255, Left 254.
keys End Left
# Past the red boxes to the green slider: two pages and a step up, 33.
keys Tab Tab Tab Prior Prior Right
# Past the green boxes to the blue slider, then its hex box (Tab selects
# the text): "c8" applies when the box is left, and the decimal box, its
# "200" selected, takes 201 with Return.
keys Tab Tab Tab Home Tab
xdotool type --delay 30 c8
keys Tab
xdotool type --delay 30 201
keys Return
# Typed and put back with Esc: nothing changes.
keys shift+Tab
xdotool type --delay 30 7
keys Escape
# On to the Property group: Down chooses Text, whose sliders load; back to
# the blue slider, a page down: 255 - 16.
keys Tab Tab Down
keys shift+Tab shift+Tab shift+Tab Next
sleep 0.3
mkdir -p "$artefacts"
"$grab" "$MAIN" "$artefacts/keyboard.png" || fail "no picture of the main window"
echo "picture: $artefacts/keyboard.png"

menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FE21C9" TEXT="#FFFFEF" LINK="#008080" VLINK="#00FFFF"' ] ||
    fail "Copy Scheme gave: $got"

exit_huedora
echo "PASS"
