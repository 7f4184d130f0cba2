#!/bin/bash
# Picking from an image on a real display: an image of known colours
# written by the test, opened from File > Pick from Image by keyboard alone
# and picked with the keys; picked with the mouse at three zooms (fitted,
# Ctrl++, Ctrl+- twice), a whole scheme in four clicks each time; a file
# that is not an image and one whose header claims 100000 x 100000 pixels
# refused with a message, the program small all along; and an image on the
# clipboard, what a screenshot tool copies, opened by Paste. A picture of
# the window is kept as an artefact.
# usage: image.sh PATH_TO_HUEDORA GRAB_TOOL ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
grab=$2
artefacts=$3
images() { /usr/bin/python3 "$(dirname "$0")/images.py" "$@"; }

start_display
images known "$E2E_TMP/known.png"
images claiming "$E2E_TMP/bomb.png" 100000 100000
printf 'BGCOLOR="#123456"\n' >"$E2E_TMP/notes.png"
start_huedora "$1"

# File > Pick from Image, the file typed into its dialog.
open_image() {
    local dialog
    menu_item f i
    dialog=$(wait_until 10 window_titled "Pick from Image") || fail "no image dialog"
    focus_window "$dialog"
    xdotool type --delay 10 "$1"
    xdotool key Return
}
magnifier() { xdotool search --onlyvisible --name '^Magnifier$' 2>/dev/null | head -n 1 | grep .; }
position() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") $(sed -n 's/.*Width: *//p' <<<"$info") $(sed -n 's/.*Height: *//p' <<<"$info")"
}
rss_kb() { ps -o rss= -p "$APP_PID" | tr -d ' '; }

# By keyboard alone: the pick point starts in the middle (120,80); three
# Right and Shift+Up take it to #C0FFEE.
open_image "$E2E_TMP/known.png"
window=$(wait_until 10 window_titled "Pick from Image - known.png") || fail "no image window"
focus_window "$window"
wait_until 10 magnifier >/dev/null || fail "no magnifier over the image"
xdotool key --delay 30 Right Right Right shift+Up Return
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' "the keyboard pick"

# With the mouse at three zooms, a scheme in four clicks each time.
mkdir -p "$artefacts"
run=0
for zoom in "" "ctrl+plus" "ctrl+minus ctrl+minus"; do
    run=$((run + 1))
    focus_window "$window"
    # shellcheck disable=SC2086 # the keys, one word each
    [ -z "$zoom" ] || xdotool key --delay 50 $zoom
    sleep 0.5
    read -r wx wy _ <<<"$(position "$window")"
    read -r mx my mw mh <<<"$(position "$(magnifier)")"
    rm -f "$E2E_TMP/shot.png"
    wait_until 10 "$grab" "$window" "$E2E_TMP/shot.png" || fail "no picture of the image window"
    cp "$E2E_TMP/shot.png" "$artefacts/image-$run.png"
    xdotool key ctrl+shift+h
    sleep 0.2
    for color in F5DEB3 1A2B3C 0645AD 0B0080; do
        at=$(images find "$E2E_TMP/shot.png" "$color" $((mx - wx)) $((my - wy)) "$mw" "$mh") ||
            fail "zoom $run: #$color does not show"
        read -r x y <<<"$at"
        xdotool mousemove $((wx + x)) $((wy + y))
        sleep 0.15
        xdotool click 1
        sleep 0.15
    done
    expect_scheme 'BGCOLOR="#F5DEB3" TEXT="#1A2B3C" LINK="#0645AD" VLINK="#0B0080"' "zoom $run ($zoom)"
    # The next run starts from something else.
    focus_window "$window"
    xdotool mousemove $((wx + 5)) $((wy + 5))
done

# Refused with a message naming the file: not an image, and a bomb, whose
# pixels are never decoded.
before=$(rss_kb)
for file in notes.png bomb.png; do
    open_image "$E2E_TMP/$file"
    box=$(wait_until 10 error_box) || fail "no message for $file"
    focus_window "$box"
    xdotool key Return
    wait_until 10 window_gone "$box" || fail "the message for $file stayed"
done
after=$(rss_kb)
[ "$after" -lt $((before + 100000)) ] || fail "the refused files took memory: $before kB, then $after kB"

# A screenshot tool's copy: an image and no text on the clipboard.
focus_window "$window"
xdotool key Escape
wait_until 10 window_gone "$window" || fail "the image window stayed after Esc"
xclip -selection clipboard -t image/png -i "$E2E_TMP/known.png"
focus_window "$MAIN"
xdotool key ctrl+v
window=$(wait_until 10 window_titled "Pick from Image - the clipboard's image") ||
    fail "Paste opened no image"
focus_window "$window"
xdotool key --delay 30 Right Right Right shift+Up Return
expect_scheme 'BGCOLOR="#C0FFEE" TEXT="#1A2B3C" LINK="#0645AD" VLINK="#0B0080"' "the clipboard's image"

exit_huedora
echo "PASS"
