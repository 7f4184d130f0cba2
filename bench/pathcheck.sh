#!/bin/bash
# Holds the fast lightness path to the plain bisection for every 8-bit
# colour (STRIDE 1, some minutes on all cores) or every STRIDE-th.
# usage: bench/pathcheck.sh [BUILD_DIR] [STRIDE]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_pathcheck >/dev/null
"$build/bench/bench_pathcheck" "${2:-1}"
