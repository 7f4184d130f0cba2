#!/bin/bash
# What a save keeps besides the bytes: a close keeps the settings file's
# access control list (the group's own entry and a named user's) and its
# setgid bit; a device node, a FIFO and a socket named as a .clr file, also
# through a link, are refused with an error box and stay what they are, and
# opening one is refused too rather than waiting on it.
# usage: keep.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
HUEDORA=$1
command -v setfacl >/dev/null || fail "setfacl is missing (scripts/install-deps.sh installs acl)"
start_display
ini="$XDG_CONFIG_HOME/Huedora.ini"

# The mode, owner and list of a file, as getfacl and stat tell them.
facts() { stat -c '%A %U:%G' "$1" && getfacl -cnp "$1"; }

# Starts the program and clicks its splash away.
start_quickly() {
    local splash
    "$HUEDORA" >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    splash=$(wait_until 30 window_of_size 310x113) || fail "no splash"
    xdotool mousemove --window "$splash" 20 20 click 1 mousemove 0 0
    MAIN=$(wait_until 30 main_or_ended) || fail "the main window never showed"
    [ -n "$MAIN" ] || fail "the program ended before its main window showed"
    focus_window "$MAIN"
}

# close_keeps WHAT: a start and a close; the settings file is rewritten and
# its facts stay.
close_keeps() {
    local before inode
    before=$(facts "$ini")
    inode=$(stat -c %i "$ini")
    start_quickly
    exit_huedora
    [ "$(stat -c %i "$ini")" != "$inode" ] || fail "$1: the close did not replace the file"
    grep -q '^SaveSettings=1$' "$ini" || fail "$1: the close did not write: $(cat "$ini")"
    [ "$(facts "$ini")" = "$before" ] || fail "$1: the close made
$before
into
$(facts "$ini")"
    echo "$1: kept"
}

# The list that made the group's bits write for the whole group before.
printf '[Colors]\nBGCOLOR=102030\n' >"$ini"
chmod 640 "$ini"
setfacl -m u:nobody:rw "$ini" || fail "no access control lists on this file system"
getfacl -cnp "$ini" | grep -qx 'group::r--' || fail "the list is not as set: $(getfacl -cnp "$ini")"
close_keeps "a named user's entry and the group's read-only entry"

setfacl -b "$ini"
chmod 2664 "$ini"
close_keeps "setgid"

# The error box's window, once it shows; it is answered with Return.
dismiss_error() {
    local box
    box=$(wait_until 10 error_box) || fail "$1: no error box"
    focus_window "$box"
    xdotool key Return
    wait_until 10 window_gone "$box" || fail "$1: the error box stayed"
    focus_window "$MAIN"
}

# Chooses a name in the open or save dialog; a save over a name that is
# there asks first, and is told yes.
choose_file() {
    local title=$1 path=$2 dialog confirm
    dialog=$(wait_until 10 window_titled "$title") || fail "no $title dialog"
    focus_window "$dialog"
    xdotool type --delay 10 "$path"
    xdotool key Return
    if [ "$title" = "Save As" ]; then
        # Qt's question whether to replace it, titled as its dialog.
        confirm=$(wait_until 10 sh -c "xdotool search --onlyvisible --name '^Save As\$' | grep -vx $dialog") ||
            fail "$path: no question whether to replace it"
        focus_window "$confirm"
        xdotool key alt+y
    fi
    wait_until 10 sh -c "! xdotool search --onlyvisible --name '^$title\$' >/dev/null 2>&1" ||
        fail "$path: the $title dialog did not close"
}

folder="$E2E_TMP/special"
mkdir "$folder"
names="fifo socket link"
# Only root makes devices.
if [ "$(id -u)" -eq 0 ]; then
    mknod "$folder/null.clr" c 1 3
    names="null $names"
fi
mkfifo "$folder/fifo.clr"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$folder/socket.clr"
ln -s fifo.clr "$folder/link.clr"
listing() { ls -l --time-style=+ "$folder" | sed 1d; }
before=$(listing)
start_quickly
for name in $names; do
    menu_item f o
    choose_file Open "$folder/$name.clr"
    dismiss_error "opening $name.clr"
    menu_item f a
    choose_file "Save As" "$folder/$name.clr"
    dismiss_error "saving over $name.clr"
    [ "$(listing)" = "$before" ] || fail "saving over $name.clr made
$before
into
$(listing)"
    echo "$name.clr: refused and left as it was"
done
exit_huedora
echo "PASS"
