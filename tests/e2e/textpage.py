"""Text as Debian's headless Chromium paints it, for the picker's text colour:
a page of 32 blocks, eight text colours on each of four backgrounds (dark
text on the light ones, light text on the dark ones), each block a line of
text at 14, 16 and 20 px in the page's default (serif) font and one in its
sans-serif, with a word in a colour of its own in each line (a link beside
the text).

usage: textpage.py FOLDER SEED COUNT

Writes FOLDER/page.png and prints COUNT picks, one a line, each four
points and the colours expected there: a background point of a block and
three random points on the strokes of its text (pixels at least half way
from the background to the ink, on the line of blends), as
  BX BY BG X1 Y1 INK X2 Y2 INK X3 Y3 INK
Colours are RRGGBB, as the CSS gives them.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
from chromium_paint import read_png  # noqa: E402

LIGHT = ['FFFFFF', 'F5DEB3']
DARK = ['000000', '1A2B3C']
LIGHT_INKS = ['000000', '1A2B3C', '0645AD', '0B0080', 'B00020', '1A7F37', '6F42C1', '5C4033']
DARK_INKS = ['FFFFFF', 'F5DEB3', '8AB4F8', 'C58AF9', 'FF8A80', '81C995', 'FDD663', 'E0E0E0']
OTHER = {'FFFFFF': 'CC0000', 'F5DEB3': '0000EE', '000000': '00FFFF', '1A2B3C': 'FF66CC'}
SIZES = [14, 16, 20]
WIDTH, BLOCK_W, BLOCK_H, PAD = 1280, 320, 118, 10


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def blocks():
    out = []
    k = 0
    for bg in LIGHT + DARK:
        for ink in (LIGHT_INKS if bg in LIGHT else DARK_INKS):
            out.append(((k % 4) * BLOCK_W, (k // 4) * BLOCK_H, bg, ink))
            k += 1
    return out


def page():
    html = ['<!DOCTYPE html><html><body style="margin:0;background:#808080">']
    for x, y, bg, ink in blocks():
        lines = ''.join('<div style="font-size:%dpx;line-height:%dpx">Quick brown '
                        '<span style="color:#%s">fox</span> jumps 0123</div>' % (s, s + 8, OTHER[bg], )
                        for s in SIZES)
        lines += ('<div style="font:16px/24px sans-serif">Quick brown '
                  '<span style="color:#%s">fox</span> jumps</div>' % OTHER[bg])
        html.append('<div style="position:absolute;left:%dpx;top:%dpx;width:%dpx;height:%dpx;'
                    'box-sizing:border-box;padding:%dpx;background:#%s;color:#%s;'
                    'white-space:nowrap;overflow:hidden">%s</div>'
                    % (x, y, BLOCK_W, BLOCK_H, PAD, bg, ink, lines))
    html.append('</body></html>')
    return ''.join(html)


def screenshot(folder):
    work = tempfile.mkdtemp()
    try:
        source = os.path.join(work, 'page.html')
        with open(source, 'w', encoding='utf-8') as f:
            f.write(page())
        shot = os.path.join(folder, 'page.png')
        height = 8 * BLOCK_H
        args = ['chromium', '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--user-data-dir=' + os.path.join(work, 'profile'),
                '--window-size=%d,%d' % (WIDTH, height), '--force-device-scale-factor=1',
                '--hide-scrollbars', '--screenshot=' + shot]
        if hasattr(os, 'geteuid') and os.geteuid() == 0:
            args.append('--no-sandbox')
        subprocess.run(args + ['file://' + source], check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_png(shot)
    finally:
        shutil.rmtree(work)


def strokes(rows, x0, y0, bg, ink):
    """The block's pixels at least half way from the background to the ink,
    on the line of blends between them."""
    b, i = rgb(bg), rgb(ink)
    span = [c - d for c, d in zip(i, b)]
    length2 = sum(v * v for v in span)
    found = []
    for y in range(y0 + PAD, y0 + BLOCK_H - PAD):
        for x in range(x0 + PAD, x0 + BLOCK_W - PAD):
            v = [c - d for c, d in zip(rows[y][x], b)]
            share = sum(p * q for p, q in zip(v, span)) / length2
            off = [p - share * q for p, q in zip(v, span)]
            if share >= 0.5 and max(abs(c) for c in off) <= 3:
                found.append((x, y))
    return found


def main():
    folder, seed, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rows = screenshot(folder)
    chooser = random.Random(seed)
    all_blocks = blocks()
    chooser.shuffle(all_blocks)
    for n in range(count):
        x0, y0, bg, ink = all_blocks[n % len(all_blocks)]
        points = chooser.sample(strokes(rows, x0, y0, bg, ink), 3)
        line = ['%d %d %s' % (x0 + 3, y0 + 3, bg)]
        line += ['%d %d %s' % (x, y, ink) for x, y in points]
        print(' '.join(line))


if __name__ == '__main__':
    main()
