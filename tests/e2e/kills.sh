#!/bin/bash
# The real program killed at the system calls of its saves, through a
# preload library (tests/killshim.cpp): a close's settings save in a
# folder it may write, the same save in a folder it may not write (as a
# user, so that the file is written over in place), and a File > Save of a
# .clr file. After each kill the file is the old one or the new one byte for
# byte (in place: the new bytes over the old, never less than either), with
# its mode, owner and access control list; nothing is left beside it but a
# copy of our own, which the next start (or the next open of the .clr file)
# removes, and a user's files of like names stay.
# usage: kills.sh PATH_TO_HUEDORA PATH_TO_KILLSHIM [all]
#   all: kill at every call of every save; without it, every call of the
#        in-place save and the calls that write, sync, rename or close in
#        the others (tests/kill_program.sh runs the full sweep)
source "$(dirname "$0")/lib.sh"
HUEDORA=$1
SHIM=$2
SWEEP=${3:-some}
command -v setfacl >/dev/null || fail "setfacl is missing (scripts/install-deps.sh installs acl)"
[ "$(id -u)" -eq 0 ] || {
    echo "SKIP: the in-place save needs a second user, and so root to run as one"
    exit 0
}
start_display bare
# LeakSanitizer cannot look for leaks in a process that is killed; a
# sanitizer build's runtime need not come first before the preload library.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:verify_asan_link_order=0"
# The user "nobody" reaches what it writes in place and its own folders.
chmod 711 "$E2E_TMP"
log="$E2E_TMP/kill.log"
export TMPDIR="$E2E_TMP/tmp"
mkdir -m 1777 "$TMPDIR"
for folder in runtime-nobody home-nobody; do
    mkdir -m 700 "$E2E_TMP/$folder"
    chown nobody:nogroup "$E2E_TMP/$folder"
done
# This shell's pid runs throughout: a copy named for it is a live save's.
live_copy=".Huedora.ini.huedora-save-$$-l1v3s4v3"

# Starts the program with the preload library, counting or to be killed at
# call $at, and waits for its main window; the splash is clicked away.
# $as names the user (root or nobody).
start_program() {
    local splash runner=()
    # Written by the program, whichever user it runs as.
    : >"$log"
    chmod 666 "$log"
    if [ "$as" = nobody ]; then
        runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --
            env XDG_RUNTIME_DIR="$E2E_TMP/runtime-nobody" HOME="$E2E_TMP/home-nobody")
    fi
    # Started from a shell of its own, which reports the kill to nowhere.
    {
        LD_PRELOAD="$SHIM" HUEDORA_KILL_FOLDER="$watched" HUEDORA_KILL_LOG="$log" \
            HUEDORA_KILL_AT="$at" "${runner[@]}" "$HUEDORA" >"$E2E_TMP/app.log" 2>&1 &
        echo $! >"$E2E_TMP/pid"
        wait $!
    } 2>/dev/null &
    APP_PID=$!
    wait_until 10 test -s "$E2E_TMP/pid" || fail "$at: the program did not start"
    PROGRAM_PID=$(cat "$E2E_TMP/pid")
    rm "$E2E_TMP/pid"
    splash=$(wait_until 30 window_of_size 310x113) || fail "$at: no splash"
    xdotool mousemove --window "$splash" 20 20 click 1 mousemove 0 0
    MAIN=$(wait_until 30 main_or_ended) || fail "$at: the main window never showed"
    [ -n "$MAIN" ] || fail "$at: the program ended before its main window showed"
    focus_window "$MAIN"
}

# Chooses a file in the open dialog.
open_file() {
    local dialog
    menu_item f o
    dialog=$(wait_until 10 window_titled "Open") || fail "$at: no open dialog"
    focus_window "$dialog"
    # The name pasted at once, so that its completion list has nothing to
    # complete while it is typed.
    printf '%s' "$1" | xclip -selection clipboard 2>/dev/null
    xdotool key ctrl+a ctrl+v Return
    # A Return that came while the name's completion list showed took the
    # completion; the next one opens the file.
    if ! wait_until 5 open_dialog_gone; then
        focus_window "$dialog"
        xdotool key Return
        wait_until 10 open_dialog_gone || fail "$at: the open dialog did not close"
    fi
}
open_dialog_gone() { ! xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; }

armed() { grep -qsx armed "$log"; }

# Runs the save of the scenario once: a close (ini) or File > Save (clr).
run_save() {
    start_program
    if [ "$kind" = clr ]; then
        open_file "$file"
        # A menu that opens is a sign that the open's handler has returned;
        # it removed what an earlier kill left.
        menu_item f Escape
        no_copies || fail "$at: the open left $(copies)"
    else
        no_copies || fail "$at: the start left $(copies)"
    fi
    kill -USR1 "$PROGRAM_PID"
    wait_until 10 armed || fail "$at: the preload library was not armed"
    focus_window "$MAIN"
    xdotool key "$([ "$kind" = clr ] && echo ctrl+s || echo ctrl+q)"
    if [ "$kind" = clr ]; then
        # Killed, or saved: then the count has ended, and the program is closed.
        wait_until 10 sh -c "! kill -0 $PROGRAM_PID 2>/dev/null || grep -qs '^end ' '$log'" ||
            fail "$at: File > Save did not end"
        # The program itself, not the shell that waits for it, which
        # outlives it for a moment.
        if kill -0 "$PROGRAM_PID" 2>/dev/null; then
            focus_window "$MAIN"
            xdotool key ctrl+q
        fi
    fi
    wait_until 20 app_ended || fail "$at: the program did not end"
    status=0
    { wait "$APP_PID"; } 2>/dev/null || status=$?
    APP_PID=""
}

# Our copies beside the file, and anything else that is not the user's.
copies() {
    find "$(dirname "$file")" -mindepth 1 -maxdepth 1 ! -name "$(basename "$file")" \
        ! -name "$(basename "$file").backup" ! -name "$live_copy" -printf '%f\n'
}

# The file as the test left it, its mode, owner and list.
reset_file() {
    printf '%s' "$old" >"$file"
    chown "$owner" "$file"
    chmod "$mode" "$file"
    setfacl -m "$acl" "$file"
}

no_copies() { [ -z "$(copies)" ]; }

facts() { stat -c '%a %U:%G' "$file" && getfacl -cnp "$file" 2>/dev/null; }

# Whether the file holds the new bytes over the old: for some n, the new
# text's first n bytes, then the old file's bytes from n on.
new_over_old() {
    python3 - "$file" "$E2E_TMP/new" "$E2E_TMP/old" <<'EOF'
import sys
got, new, old = (open(p, 'rb').read() for p in sys.argv[1:])
sys.exit(0 if any(got == new[:n] + old[n:] for n in range(len(new) + 1)) else 1)
EOF
}

# sweep NAME KIND AS FOLDER_MODE: the scenario's save, killed at each call
# chosen; KIND is ini or clr, AS the user the program runs as.
sweep() {
    local name=$1
    kind=$2 as=$3
    local folder="$E2E_TMP/$name"
    mkdir "$folder"
    watched=$folder
    if [ "$kind" = ini ]; then
        export XDG_CONFIG_HOME="$folder"
        file="$folder/Huedora.ini"
        # Every key the close writes is there, and X is written shorter: the
        # new file is shorter than the old, as where a value shrinks.
        old=$'[Colors]\nBGCOLOR=102030\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n; the user\'s comment\n'
        old+=$'[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n[General]\nX=0000000100\nY=80\n[Mine]\nkey=kept\n'
    else
        export XDG_CONFIG_HOME="$E2E_TMP/config"
        file="$folder/colours.clr"
        old=$'$FFFFFF\nColorA=FF\nColorB=80\n'
    fi
    owner=$as:$([ "$as" = nobody ] && echo nogroup || echo root)
    mode=640
    acl="u:daemon:rw"
    printf 'a backup\n' >"$file.backup"
    printf 'a live save\n' >"$folder/$live_copy"
    if [ "$as" = nobody ]; then
        # Nobody may write the file but make no file beside it.
        chmod 755 "$folder"
        mkdir -p "$E2E_TMP/config"
    fi
    reset_file
    printf '%s' "$old" >"$E2E_TMP/old"
    local before
    before=$(facts)

    # Once without a kill: the new file, and the calls of its save.
    at=0
    run_save
    [ "$status" -eq 0 ] || fail "$name: the save without a kill ended with $status"
    cmp -s "$file" "$E2E_TMP/old" && fail "$name: the save wrote the old bytes again"
    cp "$file" "$E2E_TMP/new"
    [ "$(facts)" = "$before" ] || fail "$name: the save changed $before to $(facts)"
    local total
    total=$(sed -n 's/^end //p' "$log")
    [ -n "$total" ] && [ "$total" -gt 0 ] || fail "$name: no calls counted: $(cat "$log")"
    local -a calls
    mapfile -t calls < <(sed -n 's/^[0-9]* //p' "$log" | grep -v '^armed$' | head -n "$total")
    # What was counted is the save: its rename, or in place its cut.
    local last
    last=$([ "$as" = nobody ] && echo ftruncate || echo renameat)
    printf '%s\n' "${calls[@]}" | grep -q "^$last" || fail "$name: no $last among the calls counted"

    local killed=0 old_kept=0 new_kept=0 mixed=0 left=0 finished=0 n
    for n in $(seq "$total"); do
        if [ "$SWEEP" != all ] && [ "$as" != nobody ] &&
            ! [[ ${calls[n - 1]} =~ ^(open|open64|openat|openat64|write|pwrite64|fchown|fchmod|fsetxattr|fremovexattr|fsync|fdatasync|close|renameat|ftruncate|ftruncate64|unlinkat)$ ]]; then
            continue
        fi
        at=$n
        reset_file
        run_save
        local what="$name, killed at ${calls[n - 1]} #$n"
        if grep -qsx killed "$log"; then
            [ "$status" -eq 137 ] || fail "$what: ended with $status, not by the kill"
            killed=$((killed + 1))
        else
            # Past the end of this run's calls: the save finished.
            [ "$status" -eq 0 ] || fail "$what: not killed, ended with $status"
            finished=$((finished + 1))
        fi
        if cmp -s "$file" "$E2E_TMP/old"; then
            old_kept=$((old_kept + 1))
        elif cmp -s "$file" "$E2E_TMP/new"; then
            new_kept=$((new_kept + 1))
        elif [ "$as" = nobody ] && new_over_old; then
            mixed=$((mixed + 1))
        else
            fail "$what: the file is neither the old nor the new: $(cat -A "$file")"
        fi
        [ "$(facts)" = "$before" ] || fail "$what: $(facts), not $before"
        local stray
        stray=$(copies | grep -v "^\.$(basename "$file")\.huedora-save-[0-9]*-[0-9a-z]\{8\}$" || true)
        [ -z "$stray" ] || fail "$what: left beside the file: $stray"
        [ -z "$(copies)" ] || left=$((left + 1))
        [ "$(cat "$file.backup")" = "a backup" ] && [ -f "$folder/$live_copy" ] ||
            fail "$what: a user's file is gone: $(ls -A "$folder")"
        rm -rf "${TMPDIR:?}"/*
    done
    # The last kill's copy goes at the next start or open, as every other did.
    at=0
    reset_file
    run_save
    echo "$name: $total calls of the save; killed at $killed of them ($finished runs past" \
        "their end): the old file $old_kept times, the new $new_kept, the new bytes over" \
        "the old $mixed; a copy of ours left $left times and removed at the next start or open"
}

sweep settings ini root
sweep in-place ini nobody
sweep colours clr root
echo "PASS"
