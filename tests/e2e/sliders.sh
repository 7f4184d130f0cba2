#!/bin/bash
# The OKLCH sliders by the keyboard alone, on a real display: Options >
# Sliders > OKLCH, the background's lightness moved down and back up by keys
# (the colour it was), then down; Edit > Copy Color As > oklch() puts a text
# on the clipboard that Chromium paints as that colour and that pastes back
# into Huedora as that colour. A grab of the lightness slider shows the tick
# where the contrast rows change verdict: worked out here from the WCAG
# formula and the published Oklab matrices, found by bisection, and placed
# on the slider by the thumb's own places at its two ends.
# usage: sliders.sh PATH_TO_HUEDORA GRAB_TOOL ARTEFACT_DIR
source "$(dirname "$0")/lib.sh"
grab=$2
artefacts=$3
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
command -v chromium >/dev/null || fail "chromium is not installed (scripts/install-deps.sh installs it)"
start_display
start_huedora "$1"

keys() { xdotool key --delay 30 "$@"; }
background() { sed -n 's/^BGCOLOR="#\([0-9A-F]\{6\}\)".*/\1/p' <<<"$1"; }

submenu_item o d o
printf '%s' 'BGCOLOR="#3060A0" TEXT="#202020" LINK="#1A0DAB" VLINK="#551A8B"' |
    xclip -selection clipboard -i
menu_item e p
start=$(copied)
[ "$(background "$start")" = 3060A0 ] || fail "the paste gave: $start"

# The window opens with the first slider focused: in OKLCH the lightness.
keys Down Down Down Right Right Right
[ "$(copied)" = "$start" ] || fail "lightness down three and up three gave: $(copied)"
keys Left Left Left Left
moved=$(background "$(copied)")
[ -n "$moved" ] && [ "$moved" != 3060A0 ] || fail "the lightness keys did not move the colour"

submenu_item e a o
text=$(clipboard)
[[ $text =~ ^oklch\([0-9.]+%\ [0-9.]+\ [0-9.]+\)$ ]] || fail "Copy Color As oklch() gave: $text"
painted=$(python3 "$tools/chromium_paint.py" colors "$text" | cut -f2)
[ "$painted" = "$moved" ] || fail "Chromium paints $text as $painted, not $moved"
# Elsewhere, then the text pasted back.
keys End
[ "$(background "$(copied)")" != "$moved" ] || fail "End did not move the lightness"
printf '%s' "$text" | xclip -selection clipboard -i
menu_item e p
[ "$(background "$(copied)")" = "$moved" ] || fail "$text pasted back gave: $(copied)"
echo "copied $text: Chromium and Huedora read $moved"

# The grabs, with the thumb at either end.
shot() {
    local status=0
    "$grab" "$MAIN" "$E2E_TMP/$1.png" || status=$?
    [ "$status" -eq 0 ] || fail "the grab failed with status $status"
}
printf '%s' 'BGCOLOR="#3060A0"' | xclip -selection clipboard -i
menu_item e p
keys Home
sleep 0.3
shot home
keys End
sleep 0.3
shot end
mkdir -p "$artefacts"
cp "$E2E_TMP/end.png" "$artefacts/.sliders.png.$$"
mv -f "$artefacts/.sliders.png.$$" "$artefacts/sliders.png"
echo "picture: $artefacts/sliders.png"

python3 - "$tools" "$E2E_TMP/home.png" "$E2E_TMP/end.png" <<'EOF' || fail "the track's tick"
import math, sys
sys.path.insert(0, sys.argv[1])
from chromium_paint import read_png

def decode(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

def encode(v):
    v = min(max(v, 0.0), 1.0)
    e = 12.92 * v if v <= 0.0031308 else 1.055 * v ** (1 / 2.4) - 0.055
    return min(max(math.floor(e * 255 + 0.5), 0), 255)

def luminance(rgb):
    r, g, b = (decode(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b

def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)

def oklab(rgb):
    r, g, b = (decode(c) for c in rgb)
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    l, m, s = (math.copysign(abs(x) ** (1 / 3), x) for x in (l, m, s))
    return (0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)

def srgb(L, a, b):
    l = (L + 0.3963377774 * a + 0.2158037573 * b) ** 3
    m = (L - 0.1055613458 * a - 0.0638541728 * b) ** 3
    s = (L - 0.0894841775 * a - 1.2914855480 * b) ** 3
    return (encode(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
            encode(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
            encode(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s))

# The background #3060A0 at each lightness position (0.1 %), its chroma and
# hue kept; the three rows on it pass at AA where all reach 4.5.
L0, a0, b0 = oklab((0x30, 0x60, 0xA0))
others = [(0x20, 0x20, 0x20), (0x1A, 0x0D, 0xAB), (0x55, 0x1A, 0x8B)]
def passes(position):
    bg = srgb(position / 1000, a0, b0)
    return all(ratio(bg, o) >= 4.5 for o in others)
lo, hi = 0, 1000
assert passes(lo) != passes(hi)
while hi - lo > 1:
    mid = (lo + hi) // 2
    if passes(mid) == passes(0):
        lo = mid
    else:
        hi = mid

home, end = read_png(sys.argv[2]), read_png(sys.argv[3])
# The runs of rows where the pictures differ: the preview, the three
# sliders (the others' tracks follow the lightness) and the value strip. The
# first run as high as a slider is the lightness slider.
rows = [y for y in range(len(home)) if home[y] != end[y]]
assert rows, 'the grabs do not differ'
clusters = [[rows[0]]]
for y in rows[1:]:
    if y == clusters[-1][-1] + 1:
        clusters[-1].append(y)
    else:
        clusters.append([y])
top = next(c for c in clusters if 10 <= len(c) <= 40)
middle = top[len(top) // 2]
# The thumb at either end: the runs of columns where that row differs.
columns = [x for x in range(len(home[middle])) if home[middle][x] != end[middle][x]]
# Gaps of a few columns join a run: the thumb's face may match the track
# under it here and there. The two first runs are the thumbs (the box after
# the slider changes too).
runs = []
for x in columns:
    if runs and x <= runs[-1][1] + 4:
        runs[-1][1] = x
    else:
        runs.append([x, x])
assert len(runs) >= 2, 'no two thumbs: %r' % runs
runs = runs[:2]
left = (runs[0][0] + runs[0][1]) / 2
right = (runs[1][0] + runs[1][1]) / 2
expected = left + (right - left) * (lo + 0.5) / 1000
# The tick: the palette's text colour between two columns of the window's,
# in the picture whose thumb is away from it.
picture = end if expected < (left + right) / 2 else home
line = picture[middle]
ticks = [x for x in range(1, len(line) - 1)
         if line[x] == (0, 0, 0) and (line[x - 1] != (0, 0, 0) or line[x + 1] != (0, 0, 0))
         and runs[0][0] <= x <= runs[1][1]]
near = [x for x in ticks if abs(x - expected) <= 2]
print('threshold between %d and %d (0.1 %%), expected at x %.1f, ticks at %r' % (lo, hi, expected, ticks))
assert near, 'no tick at %.1f' % expected
EOF

exit_huedora
echo "PASS"
