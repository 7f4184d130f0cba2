#!/bin/bash
# The real program under a real X server: the splash shows first and alone,
# the main window replaces it after about five seconds, File > Exit ends it.
# usage: startup.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
app=$1

start_display
"$app" >"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
launched=$(now)

wait_until 10 window_of_size 310x113 >/dev/null || fail "no splash window"
shown=$(now)
[ "$(huedora_windows | wc -l)" -eq 1 ] || fail "more than the splash is visible at first"
echo "splash after $(elapsed_since "$launched") ms"

main=$(wait_until 15 window_main) || fail "the main window never showed"
handover=$(elapsed_since "$shown")
echo "main window after $handover ms"
[ "$handover" -gt 3500 ] && [ "$handover" -lt 9000 ] || fail "hand-over after $handover ms"
window_of_size 310x113 >/dev/null && fail "the splash is still visible"

MAIN=$main
exit_huedora
echo "PASS"
