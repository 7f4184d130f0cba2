#!/bin/bash
# The real colour and file dialogs: the colour dialog cancelled once adds the
# sixteen slot lines to the list, and the save dialog adds ".clr" to a name
# typed without an extension.
# usage: custom.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
start_huedora "$1"

menu_item e u
dialog=$(wait_until 10 window_titled "Select Color") || fail "no colour dialog"
focus_window "$dialog"
xdotool key Escape
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Select Color$' >/dev/null 2>&1" ||
    fail "the colour dialog did not close"

menu_item f a
dialog=$(wait_until 10 window_titled "Save As") || fail "no save dialog"
focus_window "$dialog"
xdotool type --delay 20 "$E2E_TMP/colours"
xdotool key Return
saved="$E2E_TMP/colours.clr"
wait_until 10 test -s "$saved" || fail "nothing saved as $saved ($(ls "$E2E_TMP"))"

expected=$(printf '$FFFFFF\r\n$FF00FF\r\n$00FF00\r\n'; for slot in A B C D E F G H I J K L M N O P; do printf 'Color%s=FFFFFFFF\r\n' "$slot"; done)
[ "$(cat "$saved")" = "$expected" ] || fail "saved: $(cat -A "$saved")"
[ "$(tail -c 2 "$saved" | od -An -tx1 | tr -d ' ')" = "0d0a" ] || fail "last line end is not CR LF"

exit_huedora
echo "PASS"
