#!/bin/bash
# Runs the contrast-window benchmark of a build: a slider notification with
# the contrast window closed, open, and open with a simulation on.
# usage: bench/contrast.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_contrast >/dev/null
"$build/bench/bench_contrast"
