#!/bin/bash
# The real X clipboard: another program reads what Copy Scheme put there,
# and a BODY tag another program put there is pasted and copied back; so is
# a page head whose style block sets the colours, and Copy as CSS pastes
# back as it was.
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

# CSS wins over the BODY attributes; what it leaves unset (here VLINK) comes
# from them.
xclip -selection clipboard -i <<'EOF'
<!DOCTYPE html>
<html><head>
<title>Home</title>
<style>
/* site colours */
body { background: #fafafa url(paper.png) repeat-x; color: rgb(34, 34, 34) }
a:link { color: hsl(210, 100%, 40%) }
@media print { body { color: black } }
</style>
</head>
<body bgcolor="white" text="black" link="blue" vlink="#551a8b">
EOF
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FAFAFA" TEXT="#222222" LINK="#0066CC" VLINK="#551A8B"' ] ||
    fail "after pasting a style block, Copy Scheme gave: $got"

menu_item e s
css=$(clipboard)
expected=$(printf '%s\n' 'body { background-color: #FAFAFA; color: #222222; }' \
    'a:link { color: #0066CC; }' 'a:visited { color: #551A8B; }')
[ "$css" = "$expected" ] || fail "Copy as CSS gave: $css"
printf '%s' '<body bgcolor="#000000" text="#ffffff" link="#ffffff" vlink="#ffffff">' |
    xclip -selection clipboard -i
menu_item e p
# Back, as an editor may have left it: lower case, CR LF line ends.
printf '%s' "$css" | tr 'A-F' 'a-f' | sed 's/$/\r/' | xclip -selection clipboard -i
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FAFAFA" TEXT="#222222" LINK="#0066CC" VLINK="#551A8B"' ] ||
    fail "after pasting Copy as CSS back, Copy Scheme gave: $got"

exit_huedora
echo "PASS"
