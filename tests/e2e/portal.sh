#!/bin/bash
# Picking through the desktop portal, as on Wayland, against a stand-in
# portal on a private session bus (no portal backend of Debian answers
# PickColor without a desktop session): no portal at all, an answer, a
# cancel, a failure and malformed answers that change nothing, a portal that
# never answers, and a whole scheme in four answers, one undo step; the
# notice that waits for the desktop's picker, Esc closing the request, and
# a portal too old to pick colours. The notices are read over AT-SPI, as a
# screen reader hears them, and the Enter Color box is used by keyboard
# alone.
# usage: portal.sh PATH_TO_HUEDORA
if [ -z "${HUEDORA_E2E_DBUS:-}" ]; then
    exec bash "$(dirname "$0")/private-bus.sh" 100 "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A Wayland session's X11 program: only the portal can pick there.
export XDG_SESSION_TYPE=wayland
hear() { timeout --kill-after=5 60 /usr/bin/python3 "$(dirname "$0")/access.py" "$@"; }
portal_log="$E2E_TMP/portal.log"
answers="$E2E_TMP/answers"
: >"$portal_log"

start_display
start_accessibility_bus
start_huedora "$1"

requests() { grep -c '^PickColor' "$portal_log" || true; }
requests_above() { [ "$(requests)" -gt "$1" ]; }
# Asks for one pick (or the scheme's, with ctrl+shift+h) and waits until
# the portal has the request.
ask() {
    local before
    before=$(requests)
    focus_window "$MAIN"
    xdotool key "$1"
    wait_until 10 requests_above "$before" || fail "no request reached the portal after $1"
}

# No portal on the bus: the message offers to pick from an image, heard as
# a screen reader hears it; No changes nothing.
focus_window "$MAIN"
xdotool key ctrl+shift+p
box=$(wait_until 10 window_titled "Confirm") || fail "no offer to pick from an image"
hear heard "Confirm" "Picking from the screen needs the desktop portal, which this desktop does not offer.*" \
    "*Pick the colour from an image instead*" || fail "the offer was not heard"
focus_window "$box"
xdotool key Escape
wait_until 10 window_gone "$box" || fail "the offer stayed after Esc"
expect_scheme 'BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "without a portal"

/usr/bin/python3 "$(dirname "$0")/portal.py" "$portal_log" "$answers" &
PORTAL_PID=$!
trap 'stop_process "$PORTAL_PID"; e2e_cleanup' EXIT
wait_until 10 grep -q '^ready' "$portal_log" || fail "the stand-in portal did not start"

# An answer: 0.1 0.2 0.3 is #1A334D, for BGColor, the selected property.
echo "answer 0.1 0.2 0.3" >"$answers"
ask ctrl+shift+p
grep -q '^PickColor parent=x11:[0-9a-f]* ' "$portal_log" || fail "the request named no window"
expect_scheme 'BGCOLOR="#1A334D" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the answer"

# A cancel changes nothing and says nothing.
echo cancel >"$answers"
ask ctrl+shift+p
sleep 0.5
expect_scheme 'BGCOLOR="#1A334D" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the cancel"

# A failure, an error and every malformed answer change nothing.
printf '%s\n' other error nocolor wrongtype twodoubles badsignal "answer 1.5 0 0" \
    "answer -0.1 0 0" "answer nan 0 0" >"$answers"
for _ in 1 2 3 4 5 6 7 8 9; do
    ask ctrl+shift+p
    sleep 0.3
done
[ ! -s "$answers" ] || fail "not every answer was asked for: $(cat "$answers")"
expect_scheme 'BGCOLOR="#1A334D" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "bad answers"
focus_window "$MAIN"
echo error >"$answers"
hear event "The desktop portal gave no colour." -- xdotool key ctrl+shift+p ||
    fail "no notice of the portal's failure"

# A portal that never answers: the program goes on, and the item asks again
# (the request left waiting is closed).
echo silent >"$answers"
ask ctrl+shift+p
expect_scheme 'BGCOLOR="#1A334D" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "a silent portal"
echo "answer 1 1 1" >"$answers"
ask ctrl+shift+p
wait_until 5 grep -q '^Close ' "$portal_log" || fail "the request left waiting was not closed"
expect_scheme 'BGCOLOR="#FFFFFF" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "asked again"

# While the desktop's picker is awaited a notice says so; Esc closes the
# request and changes nothing.
closes() { grep -c '^Close ' "$portal_log" || true; }
closes_above() { [ "$(closes)" -gt "$1" ]; }
echo silent >"$answers"
focus_window "$MAIN"
before=$(requests)
hear event "Waiting for the desktop's colour picker. Esc cancels." -- xdotool key ctrl+shift+p ||
    fail "no notice while the desktop's picker is awaited"
wait_until 10 requests_above "$before" || fail "no request reached the portal"
closed=$(closes)
xdotool key Escape
wait_until 5 closes_above "$closed" || fail "Esc did not close the request"
expect_scheme 'BGCOLOR="#FFFFFF" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "Esc while waiting"

# A whole scheme in four answers, one undo step.
printf '%s\n' "answer 1 1 1" "answer 0 0 0" "answer 0 0 0.8" "answer 0.4 0 0.4" >"$answers"
ask ctrl+shift+h
wait_until 10 test ! -s "$answers" || fail "the scheme run did not ask four times"
sleep 0.5
expect_scheme 'BGCOLOR="#FFFFFF" TEXT="#000000" LINK="#0000CC" VLINK="#660066"' "the scheme run"
focus_window "$MAIN"
xdotool key ctrl+z
expect_scheme 'BGCOLOR="#FFFFFF" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "undo of the run"

# A portal whose screenshot interface is older than PickColor: said so,
# nothing asked of it, and the offer taken: the image dialog, then the
# image's window, which Esc closes.
stop_process "$PORTAL_PID"
/usr/bin/python3 "$(dirname "$0")/portal.py" "$portal_log" "$answers" 1 &
PORTAL_PID=$!
started() { [ "$(grep -c '^ready' "$portal_log")" -ge 2 ]; }
wait_until 10 started || fail "the old stand-in portal did not start"
before=$(requests)
focus_window "$MAIN"
xdotool key ctrl+shift+p
box=$(wait_until 10 window_titled "Confirm") || fail "no offer for the old portal"
hear heard "Confirm" "The desktop portal is too old to pick colours: its screenshot portal is version 1, picking needs version 2.*" ||
    fail "the old portal's message was not heard"
[ "$(requests)" -eq "$before" ] || fail "the old portal was asked to pick"
focus_window "$box"
xdotool key Return
dialog=$(wait_until 10 window_titled "Pick from Image") || fail "no image dialog after Yes"
/usr/bin/python3 -c 'import sys, struct, zlib
w, h = 8, 4
raw = b"".join(b"\0" + bytes([0x66, 0x33, 0x99]) * w for _ in range(h))
chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))' \
    >"$E2E_TMP/shot.png"
focus_window "$dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$E2E_TMP/shot.png"
xdotool key Return
image=$(wait_until 10 window_titled "Pick from Image - shot.png") || fail "no image window"
focus_window "$image"
xdotool key Return
expect_scheme 'BGCOLOR="#663399" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "a pick from the image"
focus_window "$image"
xdotool key Escape
wait_until 10 window_gone "$image" || fail "the image window stayed after Esc"

# A paste that finds no colour says so; one colour pastes; the Enter Color
# box by keyboard alone, each of its controls named.
printf '%s' 'nothing here' | xclip -selection clipboard -i
focus_window "$MAIN"
hear event "No colours found in the clipboard." -- xdotool key ctrl+v ||
    fail "no notice of an empty paste"
printf '%s' ' "#1a2b3c"; ' | xclip -selection clipboard -i
menu_item e p
expect_scheme 'BGCOLOR="#1A2B3C" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "one colour"
focus_window "$MAIN"
xdotool key ctrl+e
box=$(wait_until 10 window_titled "Enter Color") || fail "no Enter Color box"
hear focusable "Enter Color" || fail "a control of the Enter Color box without a name"
xdotool type --delay 30 'rgb(0 128 0)'
xdotool key Return
wait_until 10 window_gone "$box" || fail "the Enter Color box stayed after Enter"
expect_scheme 'BGCOLOR="#008000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "an entered colour"

exit_huedora
echo "PASS"
