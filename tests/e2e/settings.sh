#!/bin/bash
# The settings file after real closes: a first run writes it in order, a
# second run shows what a hand-written file holds, and a run whose settings
# cannot be written still ends after the error box.
# usage: settings.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
ini="$XDG_CONFIG_HOME/Huedora.ini"

# First run: no file; the close writes every key in its order.
start_huedora "$1"
exit_huedora
expected='[Colors]
BGCOLOR=000000
TEXT=FFFFFF
LINK=008080
VLINK=00FFFF
[Options]
Hints=1
ToolBar=1
SaveSettings=1
[General]
X=N
Y=N'
[ "$(sed 's/^\([XY]\)=-\{0,1\}[0-9]\{1,\}$/\1=N/' "$ini")" = "$expected" ] ||
    fail "first run wrote: $(cat "$ini")"

# Second run: a hand-written file decides the scheme, the layout and the place.
printf '[Colors]\r\nBGCOLOR=ff0000\r\nTEXT=00FF00\r\n[Options]\r\nToolBar=0\r\n[General]\r\nX=100\r\nY=80\r\n' >"$ini"
start_huedora "$1"
size=$(window_size "$MAIN")
pos=$(frame_position "$MAIN")
# The frame opens where the last run left it, under a window manager too.
[ "$pos" = "100,80" ] || fail "opened at $pos, not 100,80"
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FF0000" TEXT="#00FF00" LINK="#008080" VLINK="#00FFFF"' ] ||
    fail "the saved scheme copied as: $got"
exit_huedora
[ "${size#412x}" -lt 320 ] || fail "tool bar shown: window $size"
grep -q $'^ToolBar=0\r$' "$ini" || fail "ToolBar not kept: $(cat -A "$ini")"

# Third run: the settings file cannot be replaced (a folder in its place).
rm -f "$ini"
mkdir "$ini"
start_huedora "$1"
menu_item f x
box=$(wait_until 10 error_box) || fail "no error box"
focus_window "$box"
xdotool key Return
wait_until 10 app_ended || fail "the program did not end after the error box"
wait "$APP_PID" || fail "exit status $?"
APP_PID=""
# Fourth run: a file size limit smaller than the file to be written. The write
# fails and is reported; the program is not killed, and the old file stays.
rmdir "$ini"
{
    printf '[Colors]\nBGCOLOR=123456\n'
    for i in $(seq 100); do printf '; filler line %s to pass the limit\n' "$i"; done
} >"$ini"
cp "$ini" "$E2E_TMP/before.ini"
limited() {
    ulimit -f 2 # blocks of 1024 bytes
    exec "$HUEDORA"
}
HUEDORA=$1
start_huedora limited
menu_item f x
box=$(wait_until 10 error_box) || fail "no error box under a file size limit"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until 10 app_ended || fail "the program did not end under a file size limit"
wait "$APP_PID" || fail "exit status $? under a file size limit"
APP_PID=""
cmp -s "$ini" "$E2E_TMP/before.ini" || fail "the settings file changed under a file size limit"
echo "PASS"
