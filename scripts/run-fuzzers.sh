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

# The longest input a target is given: past the limits and cuts its code
# keeps, so that the fuzzer reaches them and takes the seeds whole.
max_len() {
    case $1 in
    # The paste's cut: 65,536 characters of up to four bytes each.
    fuzz_scheme | fuzz_css) echo $((4 * 65536 + 4)) ;;
    # A settings file past its first 64 KiB read chunk, and a batch of twelve
    # values of up to 1,100 bytes each.
    fuzz_profile) echo $((2 * 65536)) ;;
    # Past the 65,552 lines a colour file may hold, in lines of two bytes
    # and a CR LF.
    fuzz_colorfile) echo $((4 * (65552 + 48))) ;;
    # Past the paste's cut with the blanks around a colour text of up to 255
    # characters of four bytes, which the reading refuses at once.
    fuzz_pastecolor) echo $((65536 + 4 * 255 + 4)) ;;
    *) echo 70000 ;;
    esac
}

# Seeds up to this size also start the second half of a run.
SmallSeed=8192

# One libFuzzer run of a target: its log goes to $corpus/<target>.log.
run_target() {
    local target=$1 name=$2 time=$3
    shift 3
    local options=(-max_total_time="$time" -timeout=10 -rss_limit_mb=2048
        -max_len="$(max_len "$name")" -print_final_stats=1)
    [ -f "$root/fuzz/$name.dict" ] && options+=(-dict="$root/fuzz/$name.dict")
    "$target" "${options[@]}" "$@" >>"$corpus/$name.out" 2>>"$corpus/$name.log"
}

# A target with a seed corpus in fuzz/corpus/<target> (read only: what it
# finds goes into a corpus of the run's own) spends the first half of its
# time on it: libFuzzer mutates inputs as large as the largest it holds, so
# the full-size seeds keep every input near their size, at a few dozen runs
# a second. The second half starts again from the small seeds alone, where
# inputs grow from a few bytes at thousands of runs a second. A dictionary
# fuzz/<target>.dict is used where there is one.
fuzz() {
    local target=$1 name seeds
    name=$(basename "$target")
    seeds="$root/fuzz/corpus/$name"
    mkdir -p "$corpus/$name" "$corpus/$name.small"
    if [ ! -d "$seeds" ]; then
        run_target "$target" "$name" "$seconds" "$corpus/$name"
        return
    fi
    if [ "$seconds" -lt 2 ]; then
        run_target "$target" "$name" "$seconds" "$corpus/$name" "$seeds"
        return
    fi
    run_target "$target" "$name" $((seconds / 2)) "$corpus/$name" "$seeds"
    find "$seeds" -type f -size -$((SmallSeed + 1))c -exec cp {} "$corpus/$name.small/" \;
    run_target "$target" "$name" $((seconds - seconds / 2)) "$corpus/$name.small"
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
largest() { find "$1" -type f -printf '%s\n' | sort -n | tail -n 1 | grep . || echo 0; }
report() {
    local name=$1 status=$2
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$corpus/$name.log"
        echo "$name: finding"
        failed=$((failed + 1))
    else
        local runs
        runs=$(awk '/^stat::number_of_executed_units:/ { printf "%s%s", sep, $2; sep = " + " }' \
            "$corpus/$name.log")
        echo "== $name fuzzed for ${seconds}s: $runs runs;" \
            "inputs kept up to $(largest "$corpus/$name") bytes from the seeds," \
            "$(largest "$corpus/$name.small") bytes from small ones"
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
