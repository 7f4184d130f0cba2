# Shared by the end-to-end tests: a private X server, a private settings
# folder, and small waits on what the real program shows.
# shellcheck shell=bash

set -euo pipefail

E2E_TMP=$(mktemp -d)
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

e2e_cleanup() {
    if [ -n "${APP_PID:-}" ]; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    # Wait for the server to go: one still dying when the next test's server
    # starts can take the display's socket away from it.
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_TMP"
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

# Starts Xvfb on a display number it picks itself.
start_xvfb() {
    exec 9>"$E2E_TMP/display"
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.05
    done
    [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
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

# The main window: the visible Huedora window 412 pixels wide.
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
    MAIN=$(wait_until 20 main_or_ended) || fail "the main window never showed"
    [ -n "$MAIN" ] || fail "the program ended before its main window showed"
    xdotool windowfocus --sync "$MAIN"
}

# Chooses a menu item by its accelerators, e.g. menu_item e c for
# Edit > Copy Scheme: opens the menu, waits for its popup to show, picks the
# item and waits for the popup to go.
menu_item() {
    local popup
    xdotool windowfocus --sync "$MAIN"
    xdotool key "alt+$1"
    popup=$(wait_until 10 other_window) || fail "the menu alt+$1 did not open"
    xdotool key "$2"
    wait_until 10 window_gone "$popup" || fail "the menu alt+$1 did not close after $2"
}

# A visible window of the program's other than the main window, printed.
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --class Huedora 2>/dev/null); do
        [ "$id" != "$MAIN" ] && echo "$id" && return 0
    done
    return 1
}

window_gone() {
    ! xdotool search --onlyvisible --class Huedora 2>/dev/null | grep -qx "$1"
}

clipboard() { xclip -selection clipboard -o 2>/dev/null; }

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
