#!/usr/bin/env python3
"""What Debian's headless Chromium paints, read from its screenshots.

Not run by CI: it measures the values the CSS reading's tables hard-code.

  chromium_paint.py colors [--dark] EXPR...   the painted RRGGBB of each CSS
                                              colour, as a block's background
  chromium_paint.py page [--dark] FILE...     BG TEXT LINK VLINK as a page
                                              paints them: the canvas in a
                                              corner, and a full-block glyph
                                              in the body, an unvisited and a
                                              visited link

--dark asks for the dark colour scheme (prefers-color-scheme: dark). The
window is 1280 x 800 CSS pixels at 1 device pixel per CSS pixel.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG as rows of (r, g, b)."""
    with open(path, 'rb') as f:
        data = f.read()
    pos = 8
    idat = b''
    width = height = channels = 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, color = struct.unpack('>IIBB', body[:10])
            if depth != 8 or color not in (2, 6):
                raise SystemExit('unsupported PNG')
            channels = 3 if color == 2 else 4
        elif kind == b'IDAT':
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    prev = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return rows


def screenshot(html, dark):
    work = tempfile.mkdtemp()
    try:
        page = os.path.join(work, 'page.html')
        with open(page, 'w', encoding='utf-8') as f:
            f.write(html)
        shot = os.path.join(work, 'shot.png')
        args = ['chromium', '--headless', '--disable-gpu', '--no-first-run',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--user-data-dir=' + os.path.join(work, 'profile'),
                '--window-size=1280,800', '--force-device-scale-factor=1',
                '--hide-scrollbars', '--screenshot=' + shot]
        if os.geteuid() == 0:
            args.append('--no-sandbox')
        if dark:
            args.append('--force-dark-mode')
        subprocess.run(args + ['file://' + page], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_png(shot)
    finally:
        shutil.rmtree(work)


def hex_of(pixel):
    return '%02X%02X%02X' % pixel


def colors(exprs, dark):
    blocks = []
    for k, expr in enumerate(exprs):
        x, y = 10 + (k % 40) * 30, 10 + (k // 40) * 30
        blocks.append('<div style="position:fixed;left:%dpx;top:%dpx;width:20px;height:20px;'
                      'background:%s"></div>' % (x, y, expr.replace('"', '&quot;')))
    shot = screenshot('<!DOCTYPE html><body>' + ''.join(blocks), dark)
    for k, expr in enumerate(exprs):
        x, y = 20 + (k % 40) * 30, 20 + (k // 40) * 30
        print('%s\t%s' % (expr, hex_of(shot[y][x])))


PROBES = ('<span style="position:fixed;left:10px;top:300px;font:64px/1 \'DejaVu Sans Mono\'">'
          '&#x2588;</span>'
          '<a href="https://unvisited.invalid/" style="position:fixed;left:110px;top:300px;'
          'font:64px/1 \'DejaVu Sans Mono\'">&#x2588;</a>'
          '<a href="" style="position:fixed;left:210px;top:300px;'
          'font:64px/1 \'DejaVu Sans Mono\'">&#x2588;</a>')


def page(path, dark):
    with open(path, encoding='utf-8') as f:
        html = f.read()
    shot = screenshot(html + PROBES, dark)
    points = [(1270, 790), (30, 330), (130, 330), (230, 330)]
    print(' '.join(hex_of(shot[y][x]) for x, y in points))


def main():
    args = sys.argv[1:]
    if not args or args[0] not in ('colors', 'page'):
        raise SystemExit(__doc__)
    mode, rest = args[0], args[1:]
    dark = '--dark' in rest
    rest = [a for a in rest if a != '--dark']
    if mode == 'colors':
        colors(rest, dark)
    else:
        for path in rest:
            page(path, dark)


if __name__ == '__main__':
    main()
