#!/bin/bash
# Runs the soak benchmark of a build: resident memory and the heap in use
# once the undo stack is full and after CYCLES more cycles (default 2,000)
# of paste, Fix All, undo, redo, a change of simulation, a pick through the
# desktop portal, the contrast window closed and opened, a colour entered,
# Read Pages As switched through its menu and 62 KB of CSS pasted. The
# program's window runs on an X server of its own (Xvfb), as a Wayland
# session's X11 program, so that picks go to the stand-in portal of the
# end-to-end tests on a private session bus. ACTIONS (comma-separated) runs
# some of them only, to find which one grows.
# usage: bench/soak.sh [BUILD_DIR] [CYCLES] [ACTIONS]
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${HUEDORA_SOAK_BUS:-}" ]; then
    cmake --build "$build" --target bench_soak >/dev/null
    export HUEDORA_SOAK_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
tmp=$(mktemp -d)
portal=""
xvfb=""
# Each is ended even where another has ended already.
trap 'for p in $portal $xvfb; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 9>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/display")" QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
: >"$tmp/portal.log"
: >"$tmp/answers"
# The portal answers at once: the soak picks thousands of times.
HUEDORA_PORTAL_DELAY_MS=1 /usr/bin/python3 "$here/../tests/e2e/portal.py" "$tmp/portal.log" "$tmp/answers" &
portal=$!
for _ in $(seq 100); do grep -q '^ready' "$tmp/portal.log" && break; sleep 0.05; done
grep -q '^ready' "$tmp/portal.log" || { echo "the stand-in portal did not start" >&2; exit 1; }
HUEDORA_SOAK_ANSWERS="$tmp/answers" "$build/bench/bench_soak" "${2:-2000}" ${3:+"$3"}
