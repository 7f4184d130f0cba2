#!/bin/bash
# Every system call of a save, one at a time: the process killed there, or
# a call that reaches files failing there with EIO (strace's fault
# injection). The file is
# then the old one or the new one, whole and with its mode; the new one only
# if the save said it saved, the old one if it reported an error. Nothing is
# left beside it but a copy of our own, and the next clean-up (an open of a
# colour file, a start for the settings) removes that and nothing else.
# usage: kill_saves.sh PATH_TO_SAVE_DRIVER
set -euo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# LeakSanitizer cannot stop a traced process to look for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The save's calls between the driver's two marks, one a line: the call's
# name and its count among the calls of that name, as strace's "when"
# counts them. Memory calls are left out: they vary with the allocator. So
# are calls on pipes, with which a sanitizer build probes its own memory.
save_calls() {
    awk '
        /\/huedora-save-ends/ { exit }
        {
            name = $0
            sub(/\(.*/, "", name)
            count[name]++
            fd = $0
            sub(/^[a-z0-9_]*\(/, "", fd)
            sub(/[^0-9].*/, "", fd)
            if (name == "pipe2" || name == "pipe") {
                fds = $0
                sub(/^[a-z0-9_]*\(\[/, "", fds)
                split(fds, pair, /[], ]+/)
                pipe[pair[1]] = 1
                pipe[pair[2]] = 1
                next
            }
            if (fd in pipe) {
                if (name == "close")
                    delete pipe[fd]
                next
            }
            if (inside && name !~ /^(mmap|munmap|mremap|brk|mprotect|madvise)$/)
                print name, count[name]
        }
        /\/huedora-save-begins/ { inside = 1 }
    ' "$1"
}

# sweep KIND FILE CLEANUP OLD: the driver's save KIND over FILE holding OLD,
# faulted at each of its calls; CLEANUP is the driver's clean-up after it.
sweep() {
    local kind=$1 name=$2 cleanup=$3 old=$4
    local folder="$work/$kind"
    local path="$folder/$name"
    reset() {
        rm -rf "$folder"
        mkdir "$folder"
        printf '%s' "$old" >"$path"
        chmod 640 "$path"
    }
    reset
    "$driver" "$kind" "$path" >/dev/null || fail "$kind: the save failed without a fault"
    cp "$path" "$work/new"
    reset
    cp "$path" "$work/old"
    strace -qq -o "$work/trace" -e trace=all "$driver" "$kind" "$path" >/dev/null
    save_calls "$work/trace" >"$work/calls"
    [ -s "$work/calls" ] || fail "$kind: no calls traced"

    local calls=0 kept=0 replaced=0 copies=0 errors=0 saved=0
    local call nth fault status out bytes left
    while read -r call nth; do
        calls=$((calls + 1))
        local faults=(signal=KILL)
        # Failures only where files are reached: a lock or a random number
        # that fails is not what this is about.
        [[ $call =~ ^(open|openat|read|pread64|write|pwrite64|close|fstat|newfstatat|statx|lstat|stat|readlink|readlinkat|fchown|fchmod|fsync|fdatasync|rename|renameat|renameat2|unlink|unlinkat|getdents64|lseek|access|faccessat|faccessat2|mkdir|mkdirat)$ ]] &&
            faults+=(error=EIO)
        for fault in "${faults[@]}"; do
            reset
            status=0
            out=$(strace -qq -o /dev/null -e inject="$call:$fault:when=$nth" \
                "$driver" "$kind" "$path" 2>&1) || status=$?
            local at="$kind, $fault at $call #$nth"
            if cmp -s "$path" "$work/new"; then
                bytes=new
            elif cmp -s "$path" "$work/old"; then
                bytes=old
            else
                fail "$at: the file is neither the old nor the new: $(cat -A "$path")"
            fi
            [ "$(stat -c %a "$path")" = 640 ] || fail "$at: mode $(stat -c %a "$path")"
            left=$(find "$folder" -mindepth 1 ! -name "$name" -printf '%f\n')
            if [ -n "$left" ]; then
                grep -qxE "\.$name\.huedora-save-[0-9]+-[0-9a-z]{8}" <<<"$left" ||
                    fail "$at: left beside the file: $left"
            fi
            case $fault in
            signal=KILL)
                [ "$status" -eq 137 ] || fail "$at: not killed ($status: $out)"
                [ "$bytes" = old ] && kept=$((kept + 1)) || replaced=$((replaced + 1))
                [ -z "$left" ] || copies=$((copies + 1))
                ;;
            *)
                case $status in
                0) [ "$bytes" = new ] && [ "$out" = saved ] || fail "$at: '$out', the file $bytes" ;;
                1) [ "$bytes" = old ] || fail "$at: reported '$out', but the file is new" ;;
                *) fail "$at: ended with $status: $out" ;;
                esac
                [ "$status" -eq 0 ] && saved=$((saved + 1)) || errors=$((errors + 1))
                # Only a failed removal of the copy leaves it.
                [ -z "$left" ] || [ "$call" = unlinkat ] || fail "$at: left $left"
                ;;
            esac
            [ -n "$left" ] || continue
            cp "$path" "$work/before-cleanup"
            "$driver" "$cleanup" "$path" >/dev/null || fail "$at: the clean-up failed"
            [ "$(find "$folder" -mindepth 1 -printf '%f\n')" = "$name" ] ||
                fail "$at: the clean-up left $(ls -A "$folder")"
            cmp -s "$path" "$work/before-cleanup" || fail "$at: the clean-up changed the file"
        done
    done <"$work/calls"
    echo "$kind: $calls calls of the save; killed at each: the old file $kept times, the new" \
        "$replaced times, a copy of ours left $copies times and cleaned up; failing at each:" \
        "$errors errors reported with the old file kept, $saved saves unharmed"
}

sweep clr colours.clr open $'$FFFFFF\r\nColorA=FF\r\n'
sweep ini Huedora.ini start $'[Colors]\nBGCOLOR=000000\n; a comment\n[General]\nX=1\n'
echo "PASS"
