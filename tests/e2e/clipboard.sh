#!/bin/bash
# The real X clipboard: another program reads what Copy Scheme put there,
# and a BODY tag another program put there is pasted and copied back; so is
# a page head whose style block sets the colours, Copy as CSS pastes back as
# it was, and declarations as DevTools copies them paste as a browser reads
# them.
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

# Declarations as DevTools copies them ("Copy all declarations") are the
# BODY's style; what they leave (the links) stays.
xclip -selection clipboard -i <<'EOF'
margin: 0px;
background-color: rgb(15, 23, 42) !important;
color: rgb(226, 232, 240);
font-family: "Inter", sans-serif;
EOF
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#0F172A" TEXT="#E2E8F0" LINK="#0066CC" VLINK="#551A8B"' ] ||
    fail "after pasting declarations, Copy Scheme gave: $got"

# One declaration ("Copy declaration") is one colour for the property being
# edited, the background here, whatever property it names.
printf '%s' 'color: #1a2b3c;' | xclip -selection clipboard -i
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#1A2B3C" TEXT="#E2E8F0" LINK="#0066CC" VLINK="#551A8B"' ] ||
    fail "after pasting one declaration, Copy Scheme gave: $got"

# A bare style attribute, as it stands in a page's source.
printf '%s' 'style="background: #fff; color: #333"' | xclip -selection clipboard -i
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FFFFFF" TEXT="#333333" LINK="#0066CC" VLINK="#551A8B"' ] ||
    fail "after pasting a style attribute, Copy Scheme gave: $got"

exit_huedora
echo "PASS"
