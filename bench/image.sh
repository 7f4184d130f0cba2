#!/bin/bash
# The image benchmark under a private Xvfb: opening a 4000 x 3000 PNG for
# picking against Qt reading it into an image alone (goal: within 1.3x),
# and the magnifier over the image from a pointer motion to its repaint
# (goal: under 1 ms) against a bare window, both in the same run.
# usage: bench/image.sh [BUILD_DIR] [ROUNDS] [MOTIONS]
set -euo pipefail

build=${1:-build/release}
rounds=${2:-7}
motions=${3:-300}
cmake --build "$build" --target bench_image >/dev/null

tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
"$build/bench/bench_image" "$rounds" "$motions"
