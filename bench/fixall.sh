#!/bin/bash
# Runs the Fix all benchmark of a build: times over 1,000 random schemes and
# the design scheme, and the answers checked against a plain exhaustive
# search (SECONDS for the checks with the background moving, default 60).
# usage: bench/fixall.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_fixall >/dev/null
"$build/bench/bench_fixall" "${2:-60}"
