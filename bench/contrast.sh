#!/bin/bash
# Runs the contrast-window benchmark of a build.
# usage: bench/contrast.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_contrast >/dev/null
"$build/bench/bench_contrast"
