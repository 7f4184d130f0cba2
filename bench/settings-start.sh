#!/bin/bash
# Start-up against the size of the settings file: the time from launch to
# the main window, the splash clicked away as soon as it shows, with a
# settings file of 1 KB (the floor), 1 MB and 16 MB, over alternating runs
# under one Xvfb. The large files hold the program's own sections after a
# long block of comment lines, as a hand-kept file with notes might: every
# read of a key has to pass them.
# usage: bench/settings-start.sh [BUILD_DIR] [RUNS]
set -euo pipefail

build=${1:-build/release}
runs=${2:-9}
cmake --build "$build" --target Huedora bench_mapwatch >/dev/null

tmp=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 9>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE=en
unset LC_ALL LC_MESSAGES
mkdir -m 700 "$XDG_RUNTIME_DIR"

# settings SIZE_BYTES FOLDER: a settings file of about that size.
settings() {
    mkdir -p "$2"
    python3 - "$1" "$2/Huedora.ini" <<'PY'
import sys
size, path = int(sys.argv[1]), sys.argv[2]
own = ("[Colors]\nBGCOLOR=102030\nTEXT=F0F0F0\nLINK=80C0FF\nVLINK=C080FF\n"
       "[Options]\nHints=1\nToolBar=1\nSaveSettings=0\n[General]\nX=100\nY=80\n")
line = "; a note kept in the settings file, line %07d of many\n"
notes, i, held = [], 0, len(own)
while held < size:
    notes.append(line % i)
    held += len(notes[-1])
    i += 1
with open(path, "w") as out:
    out.write("".join(notes) + own)
PY
}
sizes="1024 1048576 16777216"
for size in $sizes; do settings "$size" "$tmp/config-$size"; done

watch=("$build/bench/bench_mapwatch" --click 0)
# One unmeasured run of each, so that all start with warm file caches.
for size in $sizes; do XDG_CONFIG_HOME="$tmp/config-$size" "${watch[@]}" "$build/app/Huedora" >/dev/null; done
for _ in $(seq "$runs"); do
    for size in $sizes; do
        # Settings not saved: every run starts on the same file.
        XDG_CONFIG_HOME="$tmp/config-$size" "${watch[@]}" "$build/app/Huedora" >>"$tmp/runs-$size"
    done
done

median() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
floor=$(median second_ms "$tmp/runs-1024")
echo "runs: $runs of each, alternating; launch to the main window, the splash clicked away"
for size in $sizes; do
    ms=$(median second_ms "$tmp/runs-$size")
    printf 'settings file of %8s bytes: %7.1f ms, ratio %.2f to the 1 KB start (goal < 1.1)\n' \
        "$(stat -c %s "$tmp/config-$size/Huedora.ini")" "$ms" "$(echo "$ms $floor" | awk '{print $1/$2}')"
done
