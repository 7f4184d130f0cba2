# Shared by the end-to-end tests: a private X server with a window manager,
# a private settings folder, and small waits on what the real program shows.
# shellcheck shell=bash

set -euo pipefail

E2E_TMP=$(mktemp -d)
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Ends a process we started and waits for it to go.
stop_process() {
    if [ -n "${1:-}" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

# Stops what the test started and removes its folder; a folder that cannot
# go (a mount a service made in it) fails the test.
e2e_cleanup() {
    stop_process "${APP_PID:-}"
    stop_process "${WM_PID:-}"
    stop_process "${XVFB_PID:-}"
    rm -rf "$E2E_TMP" 2>/dev/null || true
    if [ -e "$E2E_TMP" ]; then
        echo "FAIL: left behind: $(find "$E2E_TMP" 2>/dev/null | head -n 5 | tr '\n' ' ')" >&2
        exit 1
    fi
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$E2E_TMP/app.log" ]; then
        echo "--- the program's output:" >&2
        tail -n 40 "$E2E_TMP/app.log" >&2
    fi
    exit 1
}

# Starts Xvfb on a display number drawn at random (a screen of E2E_SCREEN,
# 1280x1024 unless set, and with E2E_SCREEN1 a second X screen of that size,
# no Xinerama), then openbox on it unless the argument is "bare". The server listens on the abstract socket only: a
# socket file in /tmp/.X11-unix can be unlinked by another test's server
# that dies on the same number, which loses the display for every client
# that connects after that.
start_display() {
    local try
    for try in 1 2 3; do
        exec 9>"$E2E_TMP/display"
        # A number drawn from a wide range, not the lowest free one: a
        # server that has just ended may still hold its number's abstract
        # socket for a moment, and a new server there would be out of reach.
        # No reset when the last client leaves: while a server resets, a
        # client that connects (openbox, right after xdotool) is refused.
        Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 9 -screen 0 "${E2E_SCREEN:-1280x1024}x24" \
            ${E2E_SCREEN1:+-screen 1 "${E2E_SCREEN1}x24"} -noreset \
            -nolisten tcp -nolisten unix >"$E2E_TMP/xvfb.log" 2>&1 &
        XVFB_PID=$!
        exec 9>&-
        wait_until 20 xvfb_ready || fail "Xvfb did not start: $(tail -n 5 "$E2E_TMP/xvfb.log")"
        if kill -0 "$XVFB_PID" 2>/dev/null; then
            export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
            wait_until 5 display_reachable && break
            stop_process "$XVFB_PID"
        fi
        # That number was taken, or its server out of reach: another one.
        [ "$try" -lt 3 ] || fail "no X server after three tries: $(tail -n 5 "$E2E_TMP/xvfb.log")"
    done
    # The pointer starts in the middle of the screen, over where windows
    # open; in a corner it raises no tool tips.
    xdotool mousemove 0 0
    if [ "${1:-}" != bare ]; then
        openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
        WM_PID=$!
        wait_until 20 wm_ready || fail "openbox did not start: $(tail -n 5 "$E2E_TMP/wm.log")"
    fi
}

display_reachable() { xdpyinfo >/dev/null 2>&1; }

# The display number is written once the server accepts connections.
xvfb_ready() {
    grep -q . "$E2E_TMP/display" 2>/dev/null || ! kill -0 "$XVFB_PID" 2>/dev/null
}

# Openbox has taken the root window's redirect and names itself on its check
# window, so every window mapped from now on is managed.
wm_ready() {
    kill -0 "$WM_PID" 2>/dev/null || fail "openbox ended: $(tail -n 5 "$E2E_TMP/wm.log")"
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}

# Milliseconds, for waits and the times the tests report.
now() { date +%s%3N; }
elapsed_since() { echo $(($(now) - $1)); }

# Visible top-level windows titled exactly "Huedora", one id a line.
huedora_windows() {
    xdotool search --onlyvisible --name '^Huedora$' 2>/dev/null || true
}

window_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'
}

# Waits up to $1 seconds for a command to succeed.
wait_until() {
    local limit=$(($1 * 1000))
    shift
    local start
    start=$(now)
    until "$@"; do
        [ "$(elapsed_since "$start")" -gt "$limit" ] && return 1
        sleep 0.05
    done
}

# Visible Huedora window of the given size, printed.
window_of_size() {
    local id
    for id in $(huedora_windows); do
        if [ "$(window_size "$id")" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The main window: the visible Huedora window 412 pixels wide, or at
# another font or scale the one of them typed as a normal window (the
# splash and the error box are not).
window_main() {
    local id
    for id in $(huedora_windows); do
        case "$(window_size "$id")" in
        412x*)
            echo "$id"
            return 0
            ;;
        esac
    done
    for id in $(huedora_windows); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL'; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

app_running() { kill -0 "$APP_PID" 2>/dev/null; }

# The main window's id, or nothing once the program has ended.
main_or_ended() { window_main || ! app_running; }
app_ended() { ! app_running; }

# Starts the program and waits for its main window after the hand-over;
# MAIN holds the window's id.
start_huedora() {
    "$1" >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    # Generous: a sanitizer build on a loaded machine starts slowly.
    MAIN=$(wait_until 60 main_or_ended) || fail "the main window never showed in 60 s"
    [ -n "$MAIN" ] || fail "the program ended before its main window showed"
    focus_window "$MAIN"
}

# Gives a window the keyboard and waits until it has it. A window manager
# decides the focus, so it is asked to activate the window; a bare server
# takes the focus as it is set.
focus_window() {
    if [ -n "${WM_PID:-}" ]; then
        xdotool windowactivate --sync "$1" 2>/dev/null || true
    else
        xdotool windowfocus --sync "$1"
    fi
    wait_until 10 has_focus "$1" || fail "window $1 did not take the keyboard"
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Chooses a menu item by its accelerators, e.g. menu_item e c for
# Edit > Copy Scheme: opens the menu, waits for its popup to show, picks the
# item and waits for the popup to go.
menu_item() {
    local popup before
    focus_window "$MAIN"
    before=$(menu_popups)
    xdotool key "alt+$1"
    popup=$(wait_until 10 new_menu_popup "$before") || fail "the menu alt+$1 did not open"
    xdotool key "$2"
    wait_until 10 window_gone "$popup" || fail "the menu alt+$1 did not close after $2"
}

# The program's visible windows, one id a line.
visible_windows() { xdotool search --onlyvisible --class Huedora 2>/dev/null | sort || true; }
# A visible window of the program's that is not among those given.
new_window() { comm -13 <(echo "$1") <(visible_windows) | grep .; }

# Chooses an item of a submenu of a menu by their accelerators: opens the
# menu, its submenu (a popup of the menu's, not of the main window), picks
# the item and waits for both popups to go.
submenu_item() {
    local popup submenu before
    focus_window "$MAIN"
    before=$(menu_popups)
    xdotool key "alt+$1"
    popup=$(wait_until 10 new_menu_popup "$before") || fail "the menu alt+$1 did not open"
    before=$(visible_windows)
    xdotool key "$2"
    submenu=$(wait_until 10 new_window "$before" | head -n 1) || fail "the submenu $2 did not open"
    xdotool key "$3"
    wait_until 10 window_gone "$popup" || fail "the menu alt+$1 did not close after $3"
    wait_until 10 window_gone "$submenu" || fail "the submenu $2 did not close after $3"
}

# The program's visible menu popups, one id a line: windows of its class
# that no window manager frames (override-redirect), that belong to the main
# window, and that are typed as a menu. A popup Qt shows again on a new
# native window carries the plain "normal" type only; a tool tip is
# override-redirect and belongs to the main window too, but is typed so.
menu_popups() {
    local id props owner type
    for id in $(xdotool search --onlyvisible --class Huedora 2>/dev/null); do
        [ "$id" = "$MAIN" ] && continue
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        props=$(xprop -id "$id" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        owner=$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p' <<<"$props")
        if [ -z "$owner" ] || [ "$((owner))" != "$MAIN" ]; then
            continue
        fi
        type=$(sed -n 's/^_NET_WM_WINDOW_TYPE(ATOM) = \([A-Z_]*\).*/\1/p' <<<"$props")
        case "$type" in
        _NET_WM_WINDOW_TYPE_DROPDOWN_MENU | _NET_WM_WINDOW_TYPE_POPUP_MENU | _NET_WM_WINDOW_TYPE_NORMAL)
            echo "$id"
            ;;
        esac
    done
    return 0
}

# A menu popup that is not among those given, printed.
new_menu_popup() {
    local id
    for id in $(menu_popups); do
        if ! grep -qx "$id" <<<"$1"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

window_gone() {
    ! xdotool search --onlyvisible --class Huedora 2>/dev/null | grep -qx "$1"
}

# A window's frame on the screen as "X Y WIDTH HEIGHT": what the user moves
# and what a window manager places. Without a window manager the frame is
# the window itself.
frame_rect() {
    local info x y w h extents left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$1") || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
    if [ -n "$extents" ]; then
        IFS=', ' read -r left right top bottom <<<"$extents"
    fi
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# The top-left corner of a window's frame, as X,Y.
frame_position() {
    local rect
    rect=$(frame_rect "$1") || return 1
    local x y
    read -r x y _ <<<"$rect"
    echo "$x,$y"
}

clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# The scheme as Edit > Copy Scheme puts it on the clipboard.
copied() {
    menu_item e c
    clipboard
}
# Fails with the message $2 unless Copy Scheme gives $1.
expect_scheme() {
    local got
    got=$(copied)
    [ "$got" = "$1" ] || fail "$2: Copy Scheme gave: $got"
}

# Ends the program through File > Exit and checks it ended cleanly.
exit_huedora() {
    menu_item f x
    wait_until 10 app_ended || fail "File > Exit did not end the program"
    wait "$APP_PID" || fail "exit status $? ($(tail -n 20 "$E2E_TMP/app.log"))"
    APP_PID=""
}

# A visible window titled "Huedora" other than the main window: the error box.
error_box() {
    local id
    for id in $(huedora_windows); do
        [ "$id" != "$MAIN" ] && echo "$id" && return 0
    done
    return 1
}

# A visible window with exactly this title, printed.
window_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# The accessibility bus up on the session bus before the program, which
# joins it as it starts; it keeps its socket in this test's runtime folder
# and names this test's display, so that tests running side by side each
# have their own. Needs a private session bus (dbus-run-session).
start_accessibility_bus() {
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME ||
        fail "cannot pass the display to the session bus"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "no accessibility bus"
}
