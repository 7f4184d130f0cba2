#!/bin/sh
# Runs the scheme-reading benchmark of an existing build and prints the time
# per reading for each text (a Tailwind v4 page head among them), then how
# the 64 KiB time compares with the 8 KiB one (linear cost gives about 8). Each figure is the median of nine runs, so
# a busy machine does not skew it. Builds nothing.
#   bench/run-scheme.sh [build folder]     (default build/release)
set -eu

build=${1:-build/release}
bench="$build/bench/bench_scheme"
if [ ! -x "$bench" ]; then
    echo "run-scheme.sh: $bench not found; build the bench_scheme target first" >&2
    exit 1
fi

if ! csv=$("$bench" -csv -median 9 -minimumtotal 50 readScheme); then
    printf '%s\n' "$csv" >&2
    echo "run-scheme.sh: the benchmark failed" >&2
    exit 1
fi

# Lines: "readScheme","<size> KiB, <kind>","WalltimeMilliseconds",<ms>,<total>,<iterations>
printf '%s\n' "$csv" | awk -F'"' '
    /WalltimeMilliseconds/ {
        split($7, f, ",")
        ms = f[2] + 0
        tag = $4
        printf "%-40s %9.4f ms\n", tag, ms
        split(tag, p, " KiB, ")
        if (!((p[2]) in seen)) {
            seen[p[2]] = 1
            kinds[++n] = p[2]
        }
        t[p[2], p[1]] = ms
    }
    END {
        print ""
        for (i = 1; i <= n; ++i) {
            k = kinds[i]
            if (t[k, 8] > 0)
                printf "ratio 64 KiB / 8 KiB, %-30s %5.2f\n", k ":", t[k, 64] / t[k, 8]
        }
    }'
