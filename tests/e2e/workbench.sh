#!/bin/bash
# Fix all on the real program: a failing scheme pasted from another
# program, Edit > Fix All, Copy: every row of the copied scheme passes at AA
# and the background stayed. Undo gives the pasted scheme back; Redo the fix.
# usage: workbench.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
start_huedora "$1"

pasted='BGCOLOR="#FFFFFF" TEXT="#777777" LINK="#8888FF" VLINK="#CC88CC"'
printf '%s' '<body bgcolor="white" text="#777777" link="#8888ff" vlink="#cc88cc">' |
    xclip -selection clipboard -i
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = "$pasted" ] || fail "after the paste, Copy Scheme gave: $got"

# The five rows by WCAG 2 contrast, worked out here on their own: the
# lowest ratio over its target of each row, or a word on what is wrong.
rows_pass() {
    python3 - "$1" <<'PY'
import re, sys
values = dict(re.findall(r'(\w+)="#([0-9A-F]{6})"', sys.argv[1]))
if sorted(values) != ["BGCOLOR", "LINK", "TEXT", "VLINK"]:
    sys.exit("not a whole scheme: " + sys.argv[1])
def luminance(hex_text):
    out = 0.0
    for weight, i in ((0.2126, 0), (0.7152, 2), (0.0722, 4)):
        c = int(hex_text[i:i + 2], 16) / 255
        c = c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
        out += weight * c
    return out
def ratio(a, b):
    la, lb = sorted((luminance(values[a]), luminance(values[b])), reverse=True)
    return (la + 0.05) / (lb + 0.05)
rows = [("TEXT", "BGCOLOR", 4.5), ("LINK", "BGCOLOR", 4.5), ("VLINK", "BGCOLOR", 4.5),
        ("LINK", "TEXT", 3.0), ("VLINK", "TEXT", 3.0)]
failing = ["%s/%s %.3f" % (a, b, ratio(a, b)) for a, b, target in rows if ratio(a, b) < target]
if failing:
    sys.exit("failing rows: " + ", ".join(failing))
PY
}
rows_pass "$pasted" 2>/dev/null && fail "the pasted scheme should fail a row"

menu_item e f
menu_item e c
fixed=$(clipboard)
rows_pass "$fixed" || fail "after Fix All, Copy Scheme gave: $fixed"
case "$fixed" in
'BGCOLOR="#FFFFFF" '*) ;;
*) fail "Fix All moved the background: $fixed" ;;
esac

menu_item e n
menu_item e c
got=$(clipboard)
[ "$got" = "$pasted" ] || fail "after Undo, Copy Scheme gave: $got"

focus_window "$MAIN"
xdotool key ctrl+y
menu_item e c
got=$(clipboard)
[ "$got" = "$fixed" ] || fail "after Ctrl+Y, Copy Scheme gave: $got"

exit_huedora
echo "PASS"
