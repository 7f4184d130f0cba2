#!/bin/bash
# The contrast window on a real display: it opens from the Edit menu beside
# the main window, and a picture of it is kept as an artefact.
# usage: contrast.sh PATH_TO_HUEDORA GRAB_TOOL ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
grab=$2
artefacts=$3

# Grabs the window once it is painted: the tool refuses a picture of one
# colour with status 3.
painted() {
    local status=0
    "$grab" "$1" "$E2E_TMP/contrast.png" || status=$?
    [ "$status" -eq 3 ] && return 1
    [ "$status" -eq 0 ] || fail "the grab failed with status $status"
}

start_display
start_huedora "$1"

menu_item e o
window=$(wait_until 10 window_titled "Contrast") || fail "no contrast window"
wait_until 10 painted "$window" || fail "the contrast window was never painted"
[ -s "$E2E_TMP/contrast.png" ] || fail "empty picture"
# Replaced in one step, so a run beside this one never sees half a picture.
mkdir -p "$artefacts"
cp "$E2E_TMP/contrast.png" "$artefacts/.contrast.png.$$"
mv -f "$artefacts/.contrast.png.$$" "$artefacts/contrast.png"
echo "picture: $artefacts/contrast.png"

exit_huedora
echo "PASS"
