#!/bin/bash
# The full kill sweep of the real program: every call of a close's settings
# save, of the same save written in place, and of a .clr save (the suite's
# e2e_kills kills at every call of the in-place save and at the writing
# ones of the others). About a minute on an optimised build.
# usage: tests/kill_program.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build/release}
cmake --build "$build" --target Huedora huedora_killshim >/dev/null
exec bash "$(dirname "$0")/e2e/kills.sh" "$build/app/Huedora" "$build/tests/libhuedora_killshim.so" all
