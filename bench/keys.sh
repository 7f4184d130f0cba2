#!/bin/bash
# A slider key as a user meets it: keys sent through the X server (XTest) to
# the real program in its own process, each timed until the server has seen
# the last of the drawing it caused (Damage), against a floor process whose
# scroll bar and tile are as large as Huedora's red slider and preview.
# Huedora is timed with the contrast window closed and open (BGColor
# selected: a key changes the preview, three sample lines and three contrast
# rows), under openbox. Prints each case's median over the rounds, the CPU
# time per key, and the ratios to the floor in the same run.
# usage: bench/keys.sh [BUILD_DIR] [ROUNDS] [KEYS, a multiple of 100]
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
rounds=${2:-5}
keys=${3:-200}
quiet=25
cmake --build "$build" --target Huedora bench_keydamage bench_keyfloor >/dev/null
source "$(dirname "$0")/../tests/e2e/lib.sh"
export QT_QPA_PLATFORM=xcb

start_display
"$build/bench/bench_keyfloor" >"$E2E_TMP/floor.log" 2>&1 &
FLOOR_PID=$!
floor_window() { xdotool search --onlyvisible --name '^Floor$' 2>/dev/null | head -n 1; }
FLOOR=$(wait_until 20 floor_window) || fail "the floor's window never showed"
start_huedora "$build/app/Huedora"

# One round of keys into a window: its median in t, the CPU time a key in
# c; fails where a key drew nothing.
measure() {
    local pid=$1 window=$2 m
    shift 2
    focus_window "$window"
    read -r t c m < <("$build/bench/bench_keydamage" "$pid" "$keys" "$quiet" "$window" "$@")
    [ "${m:-1}" = 0 ] || fail "${m:-all} keys into window $window drew nothing"
}

floor=() closed=() open=() floor_cpu=() closed_cpu=() open_cpu=()
for round in $(seq "$rounds"); do
    measure "$FLOOR_PID" "$FLOOR"
    floor+=("$t") floor_cpu+=("$c")
    measure "$APP_PID" "$MAIN"
    closed+=("$t") closed_cpu+=("$c")
    menu_item e o
    CONTRAST=$(wait_until 10 window_titled Contrast) || fail "no contrast window"
    measure "$APP_PID" "$MAIN" "$CONTRAST"
    open+=("$t") open_cpu+=("$c")
    focus_window "$CONTRAST"
    xdotool key Escape
    wait_until 10 window_gone "$CONTRAST" || fail "Esc did not close the contrast window"
done
kill "$FLOOR_PID"

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
f=$(median "${floor[@]}") a=$(median "${closed[@]}") b=$(median "${open[@]}")
fc=$(median "${floor_cpu[@]}") ac=$(median "${closed_cpu[@]}") bc=$(median "${open_cpu[@]}")
echo "a slider key through the X server, until the server saw the last of its drawing"
echo "($rounds rounds of $keys keys, medians):"
printf 'floor (scroll bar and tile):  %7.1f us, CPU %7.1f us a key\n' "$f" "$fc"
printf 'contrast window closed:       %7.1f us, CPU %7.1f us a key; ratio %.2f, CPU ratio %.2f\n' \
    "$a" "$ac" "$(echo "$a / $f" | bc -l)" "$(echo "$ac / $fc" | bc -l)"
printf 'contrast window open:         %7.1f us, CPU %7.1f us a key; ratio %.2f, CPU ratio %.2f\n' \
    "$b" "$bc" "$(echo "$b / $f" | bc -l)" "$(echo "$bc / $fc" | bc -l)"
echo "goal: within 1.2 closed and 1.3 open"
