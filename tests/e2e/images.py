"""Images for the end-to-end tests of picking from an image, and where a
colour shows in a window's picture.

usage:
  images.py known FILE          four blocks of 60 x 160 side by side, the
                                page's four colours (F5DEB3 1A2B3C 0645AD
                                0B0080), #C0FFEE at 123,70 and #BADA55 at
                                124,71: a 240 x 160 PNG
  images.py claiming FILE W H   a small PNG whose header claims W x H pixels,
                                its checksum right (a decompression bomb)
  images.py find PICTURE RRGGBB [X Y W H]
                                a point well inside where the colour shows
                                in a window's picture (PNG), the rectangle
                                X Y W H of it left out (what covers it): the
                                pixel of that colour nearest the middle of
                                all of them whose 7 x 7 neighbours all have
                                it, as "X Y"
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tools'))
from chromium_paint import read_png  # noqa: E402

BLOCKS = [(0xF5, 0xDE, 0xB3), (0x1A, 0x2B, 0x3C), (0x06, 0x45, 0xAD), (0x0B, 0x00, 0x80)]
DOTS = {(123, 70): (0xC0, 0xFF, 0xEE), (124, 71): (0xBA, 0xDA, 0x55)}


def png(width, height, pixel):
    raw = b''.join(b'\0' + b''.join(bytes(pixel(x, y)) for x in range(width))
                   for y in range(height))

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data)))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw)) +
            chunk(b'IEND', b''))


def known(x, y):
    return DOTS.get((x, y), BLOCKS[x // 60])


def claiming(width, height):
    data = bytearray(png(16, 16, known))
    data[16:24] = struct.pack('>II', width, height)
    data[29:33] = struct.pack('>I', zlib.crc32(bytes(data[12:29])))
    return bytes(data)


def find(picture, color, hole):
    rows = read_png(picture)
    want = tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))
    hx, hy, hw, hh = hole
    height, width = len(rows), len(rows[0])

    def has(x, y):
        return (0 <= x < width and 0 <= y < height and rows[y][x] == want and
                not (hx <= x < hx + hw and hy <= y < hy + hh))
    points = [(x, y) for y in range(height) for x in range(width) if has(x, y)]
    if not points:
        raise SystemExit('no ' + color)
    mx = sum(p[0] for p in points) / len(points)
    my = sum(p[1] for p in points) / len(points)
    inside = [p for p in points
              if all(has(p[0] + dx, p[1] + dy) for dx in range(-3, 4) for dy in range(-3, 4))]
    if not inside:
        raise SystemExit('no room inside ' + color)
    x, y = min(inside, key=lambda p: (p[0] - mx) ** 2 + (p[1] - my) ** 2)
    print(x, y)


def main():
    args = sys.argv[1:]
    if args[:1] == ['known']:
        open(args[1], 'wb').write(png(240, 160, known))
    elif args[:1] == ['claiming']:
        open(args[1], 'wb').write(claiming(int(args[2]), int(args[3])))
    elif args[:1] == ['find']:
        hole = [int(v) for v in args[3:7]] if len(args) >= 7 else [0, 0, 0, 0]
        find(args[1], args[2], hole)
    else:
        raise SystemExit(__doc__)


if __name__ == '__main__':
    main()
