#!/usr/bin/env python3
"""What Debian's headless Chromium paints, read from its screenshots.

Not run by CI: it measures the values the CSS reading's tables hard-code.

  chromium_paint.py colors [--dark] EXPR...   the painted RRGGBB of each CSS
                                              colour, as a block's background
                                              over the white page ("-" where
                                              Chromium drops the value)
  chromium_paint.py page [--dark] FILE...     BG TEXT LINK VLINK as a page
                                              paints them: the canvas in a
                                              corner, and a full-block glyph
                                              in the body, an unvisited and a
                                              visited link
  chromium_paint.py check TOOL [--count N] [--seed S] [KIND...]
                                              random colour values of each
                                              kind (all when none is named),
                                              painted by Chromium and read by
                                              TOOL (the build's
                                              tools/css_colors); prints how
                                              many differ by more than one
                                              level in a channel, with some
                                              of them

--dark asks for the dark colour scheme (prefers-color-scheme: dark). The
window is 1280 x 800 CSS pixels at 1 device pixel per CSS pixel.
"""
import os
import random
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


# Painted first, so that a value Chromium drops (as invalid) shows it.
INVALID = 'rgb(1 2 3)'
PER_SHOT = 1000
SHOW = 40  # misses printed


def painted(exprs, dark):
    """RRGGBB of each value as a block's background over the white page, or
    '-' where Chromium drops the value."""
    out = []
    for start in range(0, len(exprs), PER_SHOT):
        batch = exprs[start:start + PER_SHOT]
        blocks = []
        for k, expr in enumerate(batch):
            x, y = 10 + (k % 40) * 30, 10 + (k // 40) * 30
            blocks.append('<div style="position:fixed;left:%dpx;top:%dpx;width:20px;height:20px;'
                          'background:%s;background:%s"></div>'
                          % (x, y, INVALID, expr.replace('&', '&amp;').replace('"', '&quot;')))
        shot = screenshot('<!DOCTYPE html><body>' + ''.join(blocks), dark)
        for k in range(len(batch)):
            x, y = 20 + (k % 40) * 30, 20 + (k // 40) * 30
            pixel = hex_of(shot[y][x])
            out.append('-' if pixel == '010203' else pixel)
    return out


def colors(exprs, dark):
    for expr, pixel in zip(exprs, painted(exprs, dark)):
        print('%s\t%s' % (expr, pixel))


# Random colour values by kind, for check: each a function of a
# random.Random that writes one value.
def _num(r, low, high, digits=3):
    return ('%.*f' % (digits, r.uniform(low, high))).rstrip('0').rstrip('.')


def _alpha(r):
    return '' if r.random() < 0.7 else ' / ' + _num(r, 0, 1, 2)


def _hsl(r):
    if r.random() < 0.15:
        return 'hsl(%s, %s%%, %s%%)' % (_num(r, -400, 800), _num(r, -30, 180), _num(r, -20, 120))
    return 'hsl(%s %s%% %s%%%s)' % (_num(r, -400, 800), _num(r, -30, 180), _num(r, -20, 120),
                                    _alpha(r))


def _hwb(r):
    return 'hwb(%s %s%% %s%%%s)' % (_num(r, -400, 800), _num(r, -30, 160), _num(r, -30, 160),
                                    _alpha(r))


def _in_srgb_hsl(r):
    return 'hsl(%s %s%% %s%%)' % (_num(r, 0, 360), _num(r, 0, 100), _num(r, 0, 100))


def _in_srgb_hwb(r):
    return 'hwb(%s %s%% %s%%)' % (_num(r, 0, 360), _num(r, 0, 60), _num(r, 0, 60))


def _wide(r):
    """A colour outside sRGB as often as not."""
    kind = r.randrange(6)
    if kind == 0:
        return 'color(display-p3 %s %s %s)' % tuple(_num(r, -0.1, 1.1) for _ in range(3))
    if kind == 1:
        return 'color(rec2020 %s %s %s)' % tuple(_num(r, -0.1, 1.1) for _ in range(3))
    if kind == 2:
        return 'oklch(%s %s %s)' % (_num(r, 0.05, 0.98), _num(r, 0, 0.4), _num(r, 0, 360))
    if kind == 3:
        return 'lab(%s %s %s)' % (_num(r, 2, 98), _num(r, -130, 130), _num(r, -130, 130))
    if kind == 4:
        return 'color(prophoto-rgb %s %s %s)' % tuple(_num(r, 0, 1) for _ in range(3))
    return 'color(srgb %s %s %s)' % tuple(_num(r, -0.3, 1.3) for _ in range(3))


SPACES = ['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020', 'xyz',
          'xyz-d50', 'lab', 'lch', 'oklab', 'oklch', 'hsl', 'hwb']
POLAR = {'lch', 'oklch', 'hsl', 'hwb'}


def _mix_with(r, part):
    space = r.choice(SPACES)
    method = ''
    if space in POLAR and r.random() < 0.4:
        method = ' %s hue' % r.choice(['shorter', 'longer', 'increasing', 'decreasing'])

    def side():
        return part(r) + ('' if r.random() < 0.5 else ' %s%%' % _num(r, 1, 100, 1))
    return 'color-mix(in %s%s, %s, %s)' % (space, method, side(), side())


def _mix_hsl(r):
    return _mix_with(r, lambda r: r.choice([_hsl, _hwb, _in_srgb_hsl, _in_srgb_hwb])(r))


def _relative_wide(r):
    origin = _wide(r)
    if r.random() < 0.5:
        channels = r.choice(['h s l', 'h s l', 'calc(h + 30) s l', 'h calc(s * 0.8) l',
                             'h s calc(l + 5)'])
        return 'hsl(from %s %s)' % (origin, channels)
    channels = r.choice(['h w b', 'h w b', 'calc(h + 30) w b', 'h calc(w + 5) b',
                         'h w calc(b * 0.9)'])
    return 'hwb(from %s %s)' % (origin, channels)


def _relative_hsl(r):
    origin = r.choice([_hsl, _hwb, _in_srgb_hsl, _in_srgb_hwb])(r)
    return r.choice([
        'rgb(from %s r g b)', 'hsl(from %s h s l)', 'hsl(from %s h 100%% 50%%)',
        'hsl(from %s calc(h + 90) s l)', 'hwb(from %s h w b)', 'hwb(from %s h 0%% 0%%)',
        'oklch(from %s l c h)', 'lab(from %s l a b)', 'color(from %s srgb r g b)',
        'color(from %s display-p3 r g b)'
    ]) % origin


def _prophoto(r):
    high = r.choice([0.05, 0.2, 1.1])
    return 'color(prophoto-rgb %s %s %s)' % tuple(_num(r, -0.02, high, 4) for _ in range(3))


def _spaces(r):
    kind = r.randrange(5)
    if kind == 0:
        return 'oklch(%s %s %s)' % (_num(r, 0, 1), _num(r, 0, 0.37), _num(r, 0, 360))
    if kind == 1:
        return 'oklab(%s %s %s)' % (_num(r, 0, 1), _num(r, -0.4, 0.4), _num(r, -0.4, 0.4))
    if kind == 2:
        return 'lch(%s %s %s)' % (_num(r, 0, 100), _num(r, 0, 150), _num(r, 0, 360))
    if kind == 3:
        return 'lab(%s %s %s)' % (_num(r, 0, 100), _num(r, -125, 125), _num(r, -125, 125))
    return 'color(%s %s %s %s)' % (r.choice(SPACES[:9]), _num(r, 0, 1), _num(r, 0, 1),
                                   _num(r, 0, 1))


def _mix(r):
    return _mix_with(r, lambda r: r.choice([_spaces, _wide, _in_srgb_hsl])(r))


def _nested(r):
    """Relative colours and mixes as the colours of a mix."""
    return _mix_with(r, lambda r: r.choice([_relative_hsl, _relative_wide, _mix_hsl, _hsl])(r))


KINDS = {
    'hsl': _hsl,
    'hwb': _hwb,
    'mix-hsl': _mix_hsl,
    'relative-wide': _relative_wide,
    'relative-hsl': _relative_hsl,
    'prophoto': _prophoto,
    'spaces': _spaces,
    'mix': _mix,
    'nested': _nested,
}


def check(tool, kinds, count, seed, dark):
    rng = random.Random(seed)
    exprs, kind_of = [], []
    for kind in kinds:
        for _ in range(count):
            exprs.append(KINDS[kind](rng))
            kind_of.append(kind)
    chromium = painted(exprs, dark)
    ours = subprocess.run([tool], input='\n'.join(exprs) + '\n', capture_output=True,
                          text=True, check=True).stdout.splitlines()
    ours = [line.rsplit('\t', 1)[1] for line in ours]
    worst = {}
    off = {}
    shown = 0
    for expr, kind, theirs, mine in zip(exprs, kind_of, chromium, ours):
        if theirs == '-' or mine == '-':
            diff = 0 if theirs == mine else 256
        else:
            diff = max(abs(int(theirs[k:k + 2], 16) - int(mine[k:k + 2], 16)) for k in (0, 2, 4))
        worst[kind] = max(worst.get(kind, 0), diff)
        if diff > 1:
            off[kind] = off.get(kind, 0) + 1
            if shown < SHOW:
                print('%s\tChromium %s, read %s' % (expr, theirs, mine))
                shown += 1
    total = 0
    for kind in kinds:
        total += off.get(kind, 0)
        print('%-14s %6d values, %5d more than one level off, at most %3s levels'
              % (kind, count, off.get(kind, 0), worst.get(kind, 0) if worst.get(kind, 0) < 256
                 else 'valid/invalid'))
    print('%d of %d values more than one level off' % (total, len(exprs)))
    return 1 if total else 0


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
    if not args or args[0] not in ('colors', 'page', 'check'):
        raise SystemExit(__doc__)
    mode, rest = args[0], args[1:]
    dark = '--dark' in rest
    rest = [a for a in rest if a != '--dark']
    if mode == 'colors':
        colors(rest, dark)
    elif mode == 'page':
        for path in rest:
            page(path, dark)
    else:
        count, seed = 1000, 1
        for option in ('--count', '--seed'):
            if option in rest:
                at = rest.index(option)
                value = int(rest[at + 1])
                del rest[at:at + 2]
                if option == '--count':
                    count = value
                else:
                    seed = value
        if not rest:
            raise SystemExit(__doc__)
        tool, kinds = rest[0], rest[1:] or list(KINDS)
        unknown = [k for k in kinds if k not in KINDS]
        if unknown:
            raise SystemExit('unknown kinds: %s (known: %s)' % (' '.join(unknown), ' '.join(KINDS)))
        sys.exit(check(tool, kinds, count, seed, dark))


if __name__ == '__main__':
    main()
