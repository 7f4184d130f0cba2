#!/bin/bash
# Start-up benchmark: time from launch to the first mapped window, and
# resident memory, of Huedora against a floor program (a bare Qt window like
# the splash, same build), over alternating runs under one Xvfb; Huedora in
# English and in German (its translation and Qt's loaded); and the time
# until the main window maps when the splash is clicked as soon as it shows,
# against the same floor.
# usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=${1:-build/release}
runs=${2:-9}
cmake --build "$build" --target Huedora bench_floor bench_mapwatch >/dev/null

tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/display")"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
unset LC_ALL LC_MESSAGES
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

watch="$build/bench/bench_mapwatch"
# One unmeasured run each, so both start with warm file caches.
"$watch" 0.5 "$build/bench/bench_floor" >/dev/null
"$watch" 0.5 "$build/app/Huedora" >/dev/null
for i in $(seq "$runs"); do
    # Memory: the floor once it shows, Huedora after the hand-over, with all
    # four windows created.
    "$watch" 1 "$build/bench/bench_floor" >>"$tmp/floor"
    LANGUAGE=en "$watch" 6 "$build/app/Huedora" >>"$tmp/huedora"
    LANGUAGE=de "$watch" 6 "$build/app/Huedora" >>"$tmp/german"
    LANGUAGE=en "$watch" --click 0 "$build/app/Huedora" >>"$tmp/clicked"
done

median() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
fm=$(median map_ms "$tmp/floor");   hm=$(median map_ms "$tmp/huedora")
fr=$(median rss_kb "$tmp/floor");   hr=$(median rss_kb "$tmp/huedora")
gm=$(median map_ms "$tmp/german");  gr=$(median rss_kb "$tmp/german")
cm=$(median second_ms "$tmp/clicked")
echo "runs: $runs each, alternating"
printf 'first window mapped: floor %s ms, Huedora %s ms, ratio %.2f (goal: 1.0)\n' "$fm" "$hm" "$(echo "$hm $fm" | awk '{print $1/$2}')"
printf 'resident memory:     floor %s kB, Huedora %s kB, ratio %.2f (goal: 1.25)\n' "$fr" "$hr" "$(echo "$hr $fr" | awk '{print $1/$2}')"
printf 'in German, mapped:   %s ms, ratio %.2f to the floor, %.2f to English\n' "$gm" "$(echo "$gm $fm" | awk '{print $1/$2}')" "$(echo "$gm $hm" | awk '{print $1/$2}')"
printf 'in German, memory:   %s kB, ratio %.2f to the floor, %.2f to English\n' "$gr" "$(echo "$gr $fr" | awk '{print $1/$2}')" "$(echo "$gr $hr" | awk '{print $1/$2}')"
printf 'main window, splash clicked: %s ms, ratio %.2f to the floor (goal < 1.5)\n' "$cm" "$(echo "$cm $fm" | awk '{print $1/$2}')"
