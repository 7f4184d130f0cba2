#!/bin/bash
# A slider key as a user meets it: keys sent through the X server (XTest) to
# the real program in its own process, each timed until the server has seen
# the last of the drawing it caused (Damage), against a floor process whose
# scroll bar and tile are as large as Huedora's red slider and preview.
# Huedora is timed with the contrast window closed and open (BGColor
# selected: a key changes the preview, three sample lines and three contrast
# rows), under openbox; and a key on the first slider (red, the hue, the
# lightness) in RGB, HSL and OKLCH, in three more processes whose settings
# files choose the space and give all three the same background, #3060A0,
# so that every key changes the colour. Prints each case's median over the
# rounds, the CPU time per key, and the ratios to the floor and to RGB in
# the same run.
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

# Huedora in a slider space, in a settings folder of its own, at a place of
# its own (a window another one covers draws less): its PID and its main
# window. RGB is the default, which the file then does not name.
start_in_space() {
    local config="$E2E_TMP/config-$1" pid window
    mkdir -p "$config"
    {
        printf '[Colors]\nBGCOLOR=3060A0\n'
        [ "$1" = RGB ] || printf '[Options]\nSliders=%s\n' "$1"
        printf '[General]\nX=%s\nY=%s\n' "$2" "$3"
    } >"$config/Huedora.ini"
    XDG_CONFIG_HOME=$config "$build/app/Huedora" >"$E2E_TMP/app-$1.log" 2>&1 &
    pid=$!
    space_window() {
        local id
        for id in $(xdotool search --all --onlyvisible --pid "$pid" --name '^Huedora$' 2>/dev/null); do
            [ "$(window_size "$id")" = "$(window_size "$MAIN")" ] && echo "$id" && return 0
        done
        return 1
    }
    window=$(wait_until 60 space_window) || fail "Huedora in $1 never showed its window"
    echo "$pid $window"
}
# Right of the floor, which stands right of the first window, and below
# them.
read -r RGB_PID RGB_MAIN < <(start_in_space RGB 850 0)
read -r HSL_PID HSL_MAIN < <(start_in_space HSL 850 400)
read -r OKLCH_PID OKLCH_MAIN < <(start_in_space OKLCH 430 700)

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
rgb=() hsl=() oklch=() rgb_cpu=() hsl_cpu=() oklch_cpu=()
for round in $(seq "$rounds"); do
    measure "$FLOOR_PID" "$FLOOR"
    floor+=("$t") floor_cpu+=("$c")
    measure "$APP_PID" "$MAIN"
    closed+=("$t") closed_cpu+=("$c")
    measure "$RGB_PID" "$RGB_MAIN"
    rgb+=("$t") rgb_cpu+=("$c")
    measure "$HSL_PID" "$HSL_MAIN"
    hsl+=("$t") hsl_cpu+=("$c")
    measure "$OKLCH_PID" "$OKLCH_MAIN"
    oklch+=("$t") oklch_cpu+=("$c")
    menu_item e o
    CONTRAST=$(wait_until 10 window_titled Contrast) || fail "no contrast window"
    measure "$APP_PID" "$MAIN" "$CONTRAST"
    open+=("$t") open_cpu+=("$c")
    focus_window "$CONTRAST"
    xdotool key Escape
    wait_until 10 window_gone "$CONTRAST" || fail "Esc did not close the contrast window"
done
kill "$FLOOR_PID" "$RGB_PID" "$HSL_PID" "$OKLCH_PID"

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
r=$(median "${rgb[@]}") h=$(median "${hsl[@]}") o=$(median "${oklch[@]}")
rc=$(median "${rgb_cpu[@]}") hc=$(median "${hsl_cpu[@]}") oc=$(median "${oklch_cpu[@]}")
echo "the first slider on #3060A0, contrast window closed:"
printf 'RGB (red):                    %7.1f us, CPU %7.1f us a key; ratio %.2f to the floor\n' \
    "$r" "$rc" "$(echo "$r / $f" | bc -l)"
for space in HSL OKLCH; do
    if [ $space = HSL ]; then t=$h c=$hc name='HSL (hue):                    '; else t=$o c=$oc name='OKLCH (lightness):            '; fi
    printf '%s%7.1f us, CPU %7.1f us a key; ratio %.2f to the floor, %.2f to RGB; CPU ratio %.2f to RGB\n' \
        "$name" "$t" "$c" "$(echo "$t / $f" | bc -l)" "$(echo "$t / $r" | bc -l)" "$(echo "$c / $rc" | bc -l)"
done
echo "goal: a key in HSL or OKLCH within 1.3 of the same key in RGB"
