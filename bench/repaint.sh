#!/bin/bash
# Runs the repaint benchmark of a build: a slider key until the preview is
# repainted, with the contrast window closed and open, against a plain
# scroll bar recolouring a tile; under X (keys through the X server, the
# time until the paint reaches it) and off screen (the program's own cost).
# usage: bench/repaint.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_repaint >/dev/null

tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
DISPLAY=":$(head -n 1 "$tmp/display")" QT_QPA_PLATFORM=xcb "$build/bench/bench_repaint"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_repaint"
