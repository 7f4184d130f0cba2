#!/bin/bash
# Saves that a kill stops leave the user's files whole, and nothing behind
# but copies of our own, which the program removes once the process that
# made them is gone, and nothing else: a .clr save killed between writing
# its copy and renaming it over the file (strace kills the program at that
# rename), then a start among a user's backups and other copies, an open in
# the .clr file's folder, and a close killed at the settings' rename.
# usage: leftovers.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
HUEDORA=$1
folder="$E2E_TMP/colours"
mkdir "$folder"
clr="$folder/colours.clr"
printf '$FFFFFF\r\nColorA=FF\r\n' >"$clr"
cp "$clr" "$E2E_TMP/before.clr"

# Starts the program as start_huedora does, but clicks the splash to hand
# over at once instead of waiting its five seconds.
start_quickly() {
    local splash
    "$1" >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    splash=$(wait_until 20 window_of_size 310x113) || fail "no splash"
    xdotool mousemove --window "$splash" 20 20 click 1 mousemove 0 0
    MAIN=$(wait_until 20 main_or_ended) || fail "the main window never showed"
    [ -n "$MAIN" ] || fail "the program ended before its main window showed"
    focus_window "$MAIN"
}

# Chooses a file in the open dialog.
open_file() {
    local dialog
    menu_item f o
    dialog=$(wait_until 10 window_titled "Open") || fail "no open dialog"
    focus_window "$dialog"
    xdotool type --delay 20 "$1"
    xdotool key Return
    # A Return that came while the name's completion list showed took the
    # completion; the next one opens the file.
    if ! wait_until 5 open_dialog_gone; then
        focus_window "$dialog"
        xdotool key Return
        wait_until 10 open_dialog_gone || fail "the open dialog did not close"
    fi
}
open_dialog_gone() { ! xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; }

# Our copies next to the file, one name a line.
copies() { find "$1" -maxdepth 1 -name ".$2.huedora-save-*" -printf '%f\n'; }

# Should the test fail while strace runs, the program under it ends too.
end_traced() {
    [ -n "${APP_PID:-}" ] && pkill -KILL -P "$APP_PID" 2>/dev/null
    e2e_cleanup
}
trap end_traced EXIT

# The first run opens the file, adds the colour dialog's sixteen slot lines
# to the list, saves and is killed as its save renames the copy. Only our
# saves rename with renameat(2), relative to the file's folder: Qt renames
# its own files (the dialogs' settings) with rename(2), and they go on.
killed_at_rename() {
    exec strace -f -qq -o /dev/null \
        -e trace=renameat -e inject=renameat:signal=KILL "$HUEDORA"
}
start_quickly killed_at_rename
open_file "$clr"
menu_item e u
dialog=$(wait_until 10 window_titled "Select Color") || fail "no colour dialog"
focus_window "$dialog"
xdotool key Escape
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Select Color$' >/dev/null 2>&1" ||
    fail "the colour dialog did not close"
focus_window "$MAIN"
xdotool key ctrl+s
wait_until 10 app_ended || fail "the save was not stopped at its rename"
{ wait "$APP_PID"; } 2>/dev/null || true
APP_PID=""
cmp -s "$clr" "$E2E_TMP/before.clr" || fail "the killed save changed the file: $(cat -A "$clr")"
stray=$(copies "$folder" colours.clr)
[ "$(wc -l <<<"$stray")" -eq 1 ] && [ -n "$stray" ] || fail "no one copy left by the kill: $(ls -A "$folder")"
expected=$(printf '$FFFFFF\r\nColorA=FF\r\n'; for slot in B C D E F G H I J K L M N O P; do printf 'Color%s=FFFFFFFF\r\n' "$slot"; done)
[ "$(cat "$folder/$stray")" = "$expected" ] || fail "the copy is not whole: $(cat -A "$folder/$stray")"

# A finished process's pid; this shell's own runs throughout.
sleep 0 &
gone=$!
wait "$gone"
for name in Huedora.ini Huedora.ini.backup Huedora.ini.before Huedora.ini.ABCDEF \
    ".Huedora.ini.huedora-save-$$-r2d2c3po"; do
    printf '[Colors]\nBGCOLOR=102030\n' >"$XDG_CONFIG_HOME/$name"
done
# What the settings folder holds besides (Qt's dialog settings) stays too.
config_files=$(ls -A "$XDG_CONFIG_HOME" | sort)
printf '[Colors]\nBGCOLOR=FFFFFF\n' >"$XDG_CONFIG_HOME/.Huedora.ini.huedora-save-$gone-k3j9x2qa"
live=".colours.clr.huedora-save-$$-0a1b2c3d"
cp "$clr" "$folder/$live"

# The second run starts among them: only the copy of a process that has
# gone goes from the settings folder. Then it opens the file: the killed
# save's copy goes, the user's file loads whole (saved back, it is a new
# file of the same bytes), and the copy of a running process stays. Its
# close is killed in turn as the settings' copy is renamed: the settings
# stay as they were, beside a whole copy of the new ones.
killed_at_second_rename() {
    exec strace -f -qq -o /dev/null \
        -e trace=renameat -e inject=renameat:signal=KILL:when=2 "$HUEDORA"
}
start_quickly killed_at_second_rename
[ "$(ls -A "$XDG_CONFIG_HOME" | sort)" = "$config_files" ] ||
    fail "the start left: $(ls -A "$XDG_CONFIG_HOME")"
open_file "$clr"
holds_only() { [ "$(ls -A "$1" | sort)" = "$(printf '%s\n' "${@:2}" | sort)" ]; }
wait_until 10 holds_only "$folder" "$live" colours.clr || fail "the open left: $(ls -A "$folder")"
cmp -s "$clr" "$E2E_TMP/before.clr" || fail "the open changed the file"
inode=$(stat -c %i "$clr")
focus_window "$MAIN"
xdotool key ctrl+s
wait_until 10 sh -c "[ \"\$(stat -c %i '$clr')\" != $inode ]" || fail "File > Save wrote nothing"
cmp -s "$clr" "$E2E_TMP/before.clr" || fail "saved back, the file reads: $(cat -A "$clr")"
holds_only "$folder" "$live" colours.clr || fail "the save left: $(ls -A "$folder")"

cp "$XDG_CONFIG_HOME/Huedora.ini" "$E2E_TMP/before.ini"
menu_item f x
wait_until 10 app_ended || fail "the close was not stopped at its rename"
{ wait "$APP_PID"; } 2>/dev/null || true
APP_PID=""
cmp -s "$XDG_CONFIG_HOME/Huedora.ini" "$E2E_TMP/before.ini" ||
    fail "the killed close changed the settings: $(cat "$XDG_CONFIG_HOME/Huedora.ini")"
stray=$(copies "$XDG_CONFIG_HOME" Huedora.ini | grep -v -e "-$$-" -e "-$gone-" || true)
[ "$(wc -l <<<"$stray")" -eq 1 ] && [ -n "$stray" ] ||
    fail "no one copy left by the killed close: $(ls -A "$XDG_CONFIG_HOME")"
whole=$(sed -n '1p;/^SaveSettings=/p;$s/^Y=-\{0,1\}[0-9]\{1,\}$/Y=N/p' "$XDG_CONFIG_HOME/$stray" | tr '\n' ' ')
[ "$whole" = '[Colors] SaveSettings=1 Y=N ' ] ||
    fail "the settings' copy is not whole: $(cat "$XDG_CONFIG_HOME/$stray")"
echo "PASS"
