#!/bin/bash
# The paste of a huge clipboard text with one colour at its end: the
# handler now against what the paste did before it read one colour.
# usage: bench/paste.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target bench_paste >/dev/null
"$build/bench/bench_paste"
