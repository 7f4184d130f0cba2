#!/bin/bash
# The two set-up commands:
#   scripts/build.sh run    install what is missing, build, start Huedora
#   scripts/build.sh test   install what is missing, check the C++ format,
#                           build, run every test: the Debian package's
#                           optimised build with its widget tests, lintian,
#                           the end-to-end tests on that build and a check of
#                           the package's files; the whole suite again on a
#                           build with AddressSanitizer and UBSan; then the
#                           fuzzers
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
    # The optimised build is the package's, with warnings as errors.
    HUEDORA_WERROR=ON scripts/build-package.sh build/package
    echo "== end-to-end tests: package build"
    ctest --test-dir build/package/huedora/obj-* -L e2e --output-on-failure --timeout 300
    scripts/check-install.sh --package build/package/huedora_*.deb
    build asan
    scripts/check-translations.sh build/asan
    suite asan
    build fuzz
    scripts/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-30}"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
