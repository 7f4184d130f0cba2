#!/bin/bash
# The two set-up commands:
#   scripts/build.sh run    install what is missing, build, start Huedora
#   scripts/build.sh test   install what is missing, check the C++ format,
#                           build, run every test: the suite on an optimised
#                           build, again on a build with AddressSanitizer and
#                           UBSan, then the fuzzers
# The suites run through the CMake test presets, which carry the sanitizer
# settings, so "ctest --preset asan" alone runs the second one the same way.
# Tests run in parallel: CTEST_PARALLEL_LEVEL (default: every processor)
# sets how many at once.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

suite() {
    echo "== test suite: $1 build"
    ctest --preset "$1"
}

case "${1:-}" in
run)
    scripts/install-deps.sh
    build release
    exec build/release/app/Huedora
    ;;
test)
    scripts/install-deps.sh
    scripts/check-format.sh
    export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
    build release
    suite release
    scripts/check-install.sh build/release
    build asan
    suite asan
    build fuzz
    scripts/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-30}"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
