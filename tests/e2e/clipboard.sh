#!/bin/bash
# The real X clipboard: another program reads what Copy Scheme put there,
# and a BODY tag another program put there is pasted and copied back.
# usage: clipboard.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
start_huedora "$1"

menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' ] ||
    fail "Copy Scheme gave: $got"

printf '%s' '<body bgcolor="white" text="#333" link=#0000ee vlink="#551A8B" alink="red">' |
    xclip -selection clipboard -i
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FFFFFF" TEXT="#333333" LINK="#0000EE" VLINK="#551A8B"' ] ||
    fail "after the paste, Copy Scheme gave: $got"

exit_huedora
echo "PASS"
