#!/bin/bash
# Runs the soak benchmark of a build: resident memory once the undo stack is
# full and after CYCLES more cycles of paste, Fix All, undo, redo and a
# simulation change (default 2,000).
# usage: bench/soak.sh [BUILD_DIR] [CYCLES]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_soak >/dev/null
"$build/bench/bench_soak" "${2:-2000}"
