#!/bin/bash
# Runs every fuzz target of a fuzz build for a bounded time each; any crash,
# hang, leak or sanitizer finding fails the run. Targets run side by side,
# one a processor, since each fuzzes on one thread.
# usage: scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail

dir=$1
seconds=$2
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT

# The same sanitizer settings as the test suites: the fuzz build lets UBSan
# findings continue, so they must be made to stop the run here.
root=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"

fuzz() {
    local target=$1 name
    name=$(basename "$target")
    mkdir -p "$corpus/$name"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
        -print_final_stats=1 "$corpus/$name" >"$corpus/$name.out" 2>"$corpus/$name.log"
}

targets=()
for target in "$dir"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] && targets+=("$target")
done
if [ "${#targets[@]}" -eq 0 ]; then
    echo "no fuzz targets in $dir" >&2
    exit 1
fi

slots=$(nproc)
declare -A pids=()
failed=0
report() {
    local name=$1 status=$2
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$corpus/$name.log"
        echo "$name: finding"
        failed=$((failed + 1))
    else
        echo "== $name fuzzed for ${seconds}s: $(grep -E 'stat::number_of_executed_units' "$corpus/$name.log" || true)"
    fi
}
for target in "${targets[@]}"; do
    while [ "${#pids[@]}" -ge "$slots" ]; do
        wait -n || true
        for name in "${!pids[@]}"; do
            if ! kill -0 "${pids[$name]}" 2>/dev/null; then
                status=0
                wait "${pids[$name]}" || status=$?
                unset "pids[$name]"
                report "$name" "$status"
            fi
        done
    done
    name=$(basename "$target")
    echo "== fuzzing $name for ${seconds}s"
    fuzz "$target" &
    pids[$name]=$!
done
for name in "${!pids[@]}"; do
    status=0
    wait "${pids[$name]}" || status=$?
    report "$name" "$status"
done
passed=$((${#targets[@]} - failed))
echo "fuzzers: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
