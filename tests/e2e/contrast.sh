#!/bin/bash
# The contrast window on a real display: it opens from the Edit menu beside
# the main window, and a picture of it is kept as an artefact.
# usage: contrast.sh PATH_TO_HUEDORA GRAB_TOOL ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
grab=$2
artefacts=$3
start_xvfb
start_huedora "$1"

menu_item e o
window=$(wait_until 10 window_titled "Contrast") || fail "no contrast window"
sleep 0.5
mkdir -p "$artefacts"
"$grab" "$window" "$artefacts/contrast.png" || fail "no picture of the contrast window"
[ -s "$artefacts/contrast.png" ] || fail "empty picture"
echo "picture: $artefacts/contrast.png"

exit_huedora
echo "PASS"
