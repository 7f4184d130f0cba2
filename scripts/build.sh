#!/bin/bash
# The two set-up commands:
#   scripts/build.sh run    install what is missing, build, start Huedora
#   scripts/build.sh test   install what is missing, build, run every test:
#                           the suite on an optimised build, again on a build
#                           with AddressSanitizer and UBSan, then the fuzzers
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
}

suite() {
    echo "== test suite: $1 build"
    ctest --test-dir "build/$1" --output-on-failure --timeout 300
}

case "${1:-}" in
run)
    scripts/install-deps.sh
    build release
    exec build/release/app/Huedora
    ;;
test)
    scripts/install-deps.sh
    build release
    suite release
    scripts/check-install.sh build/release
    build asan
    # Any finding fails the run: errors abort, leaks make the exit code non-zero.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    suite asan
    build fuzz
    scripts/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-30}"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
