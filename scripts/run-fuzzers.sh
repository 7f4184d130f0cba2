#!/bin/bash
# Runs every fuzz target of a fuzz build for a bounded time each; any crash,
# hang, leak or sanitizer finding fails the run.
# usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail

dir=$1
seconds=$2
# The same sanitizer settings as the asan test preset; the fuzz build lets
# UBSan recover, so without halt_on_error its findings would only print.
root=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

ran=0
for target in "$dir"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    mkdir -p "$corpus/$name"
    echo "== fuzzing $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
        -print_final_stats=1 "$corpus/$name" 2>"$corpus/$name.log" \
        || { tail -n 60 "$corpus/$name.log"; echo "$name: finding"; exit 1; }
    grep -E "stat::number_of_executed_units" "$corpus/$name.log" || true
    ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
    echo "no fuzz targets in $dir" >&2
    exit 1
fi
echo "fuzzers: $ran passed, 0 failed"
