#!/bin/bash
# The magnifier benchmark under a private Xvfb: from a pointer motion to the
# repainted magnifier (goal: median under 8 ms) against a bare grabbing
# window in the same run, and the CPU both take while the pointer rests.
# usage: bench/picker.sh [BUILD_DIR] [MOTIONS]
set -euo pipefail

build=${1:-build/release}
motions=${2:-300}
cmake --build "$build" --target bench_picker >/dev/null

tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
"$build/bench/bench_picker" "$motions"
