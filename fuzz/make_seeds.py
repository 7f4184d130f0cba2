#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora into fuzz/corpus/<target>/.

Each seed is a real-shaped input at the sizes where the program's limits and
cuts live, so that a bounded run starts there instead of growing inputs of a
few kilobytes: a page of 64 KiB and one past the paste's 65,536-character
cut, style sheets of 64 KiB, a settings file past its 64 KiB read chunk with
a line past the 4,096 bytes kept of it, colour files of as many lines as
a file may hold, and single colours in every syntax, one of the longest text
taken and one at the paste's cut. The targets that read their choices with FuzzedDataProvider
get them encoded as it reads them: numbers from the end of the input,
strings from its front. The output is the same on every run.

usage: fuzz/make_seeds.py   (from anywhere; rewrites the corpora)
"""

import os
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")

PASTE_CHARACTERS = 65536  # MaxPasteText
COLOR_TEXT_CHARACTERS = 255  # MaxText: the longest colour text taken
READ_CHUNK = 64 * 1024  # the settings reader's chunk
FIELD_LIMIT = 4096  # bytes of a settings name or value kept per line
MAX_COLOR_LINES = 65536 + 16
MAX_COLOR_LINE_BYTES = 4096


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


class Provider:
    """Builds an input that FuzzedDataProvider reads back as given: strings
    (ConsumeRandomLengthString) at the front, numbers (ConsumeIntegralInRange)
    taken from the end, and the remaining bytes in between."""

    def __init__(self):
        self.front = b""
        self.back = b""  # in the order they are read, last byte first

    def integer(self, value, lowest, highest):
        span = highest - lowest
        value -= lowest
        assert 0 <= value <= span
        count = 0
        while count < 8 and (span >> (8 * count)) > 0:
            count += 1
        # The first byte read, the input's last, is the most significant.
        self.back += bytes((value >> (8 * (count - 1 - i))) & 0xFF for i in range(count))

    def string(self, value):
        self.front += value.replace(b"\\", b"\\\\") + b"\\E"

    def build(self, rest=b""):
        return self.front + rest + self.back[::-1]


def page_text(size, seed):
    """Words of page text, size bytes of them, the same for the same seed."""
    words = [b"colour", b"link", b"text", b"background", b"page", b"visited", b"the",
             b"and", b"of", b"table", b"cell", b"font", b"body", b"head", b"style"]
    out = bytearray()
    n = seed
    while len(out) < size:
        n = (n * 1103515245 + 12345) & 0x7FFFFFFF
        out += words[n % len(words)] + (b".\n" if n % 11 == 0 else b" ")
    return bytes(out[:size])


def scheme_seeds():
    body = b'<body bgcolor="#FFFFFF" text="#000000" link="#0000EE" vlink="#551A8B">'
    write("fuzz_scheme", "body-tag.html", b"<html><head><title>Home</title></head>\r\n"
          + body + b"\r\n<p>Welcome.</p></body></html>\r\n")

    # A page head of 64 KiB (links, metas and script text with the keywords
    # in other roles), its BODY tag just inside the paste's cut.
    head = (b'<!DOCTYPE html>\n<html><head>\n<meta http-equiv="content-type" '
            b'content="text/html; charset=utf-8">\n'
            b'<link rel="stylesheet" href="site.css">\n<script>\nvar text = "LINK";\n')
    tag = b'</script></head>\n<BODY BGCOLOR=#102030 TEXT="#F0F0F0" LINK=#00ff00 VLINK="#abcdef">'
    filler = page_text(64 * 1024 - len(head) - len(tag), 1)
    write("fuzz_scheme", "page-64k.html", head + filler + tag)

    # Past the cut, which counts characters: text with two-byte letters, and
    # a BODY tag whose TEXT value starts just before the cut and ends past it.
    letters = "Farben f\u00fcr Hintergr\u00fcnde, Schrift und Verweise. ".encode()
    start = b"<html><head><title>\xc3\x9cbersicht</title></head>\n<p>"
    tag = b'</p><body bgcolor="#FFFFFF" text="#123456" link="#0000EE">'
    text = b""
    while len((start + text).decode()) + 40 < PASTE_CHARACTERS:
        text += letters
    prefix = (start + text).decode()
    pad = PASTE_CHARACTERS - len(prefix) - tag.index(b"#123456") - 3
    prefix += "x" * pad
    write("fuzz_scheme", "past-the-cut.html", prefix.encode() + tag + b"\n<p>after</p>\n")


CSS_RULES = [
    b"p { margin: 0 0 1em; color: #333; }\n",
    b"h1, h2 { font-family: Georgia, serif; color: rgb(20 30 40 / 80%); }\n",
    b"a:hover { color: hsl(210deg 50% 40%); }\n",
    b"@media print { body { color: black; background: white } }\n",
    b".nav > li a { color: var(--accent, #06c); }\n",
    b":root { --accent: #0060c0; --paper: oklch(0.9 0.02 90); }\n",
    b"@supports (display: grid) { .grid { display: grid } }\n",
    b"table td { background-color: transparent !important; }\n",
    b"/* a comment with { braces } and \"quotes\" */\n",
    b"@layer base { a:link { color: #0000ee } }\n",
]
CSS_BODY = (b"body { background: #fdfdfd url(bg.png) repeat-x; color: #222222; }\n"
            b"a:link { color: #1a0dab; }\na:visited { color: #660099 !important; }\n")


def css_sheet(size):
    out = b""
    i = 0
    while len(out) + len(CSS_RULES[i % len(CSS_RULES)]) + len(CSS_BODY) < size:
        out += CSS_RULES[i % len(CSS_RULES)]
        i += 1
    out += CSS_BODY
    return out + b" " * (size - len(out))


def css_seeds():
    write("fuzz_css", "small-head.html",
          b"<html><head><style>\n" + b"".join(CSS_RULES[:4]) + CSS_BODY
          + b"</style></head><body text=#000>\n")
    write("fuzz_css", "sheet-64k.css", css_sheet(64 * 1024))
    head = b'<!DOCTYPE html>\n<html lang="en"><head>\n<style type="text/css" media="screen">\n'
    tail = (b'</style>\n</head>\n<body class="home" bgcolor="white" text="#000" '
            b'link="blue" vlink="purple">\n<p>Text.</p>\n')
    write("fuzz_css", "head-64k.html",
          head + css_sheet(64 * 1024 - len(head) - len(tail)) + tail)
    write("fuzz_css", "registered-and-queried.html", REGISTERED_AND_QUERIED)
    # Declarations as DevTools copies them ("Copy styles"), 64 KiB of them,
    # read as the BODY's style.
    lines = [b"margin: 0px;\n", b"--tw-ring-color: rgb(59 130 246 / 0.5);\n",
             b"font-family: \"Inter\", sans-serif;\n", b"background: hsl(from #0f172a h s l);\n",
             b"color: color-mix(in hsl, hsl(120 0% 50%), #e2e8f0) !important;\n"]
    out = b""
    i = 0
    while len(out) + len(lines[i % len(lines)]) <= 64 * 1024:
        out += lines[i % len(lines)]
        i += 1
    write("fuzz_css", "declarations-64k.txt", out)


# A page head of today's sheets: registered properties, container queries,
# :has(), revert-layer, and a template's BODY tag.
REGISTERED_AND_QUERIED = (
    b'<!DOCTYPE html><html <?php language_attributes(); ?> class="dark"><head><style>\n'
    b'@layer theme, base, utilities;\n'
    b'@property --tw-gradient-from { syntax: "<color>"; inherits: false; initial-value: #0000; }\n'
    b'@property --tw-shadow-alpha { syntax: "<percentage>"; inherits: false; '
    b'initial-value: 100%; }\n'
    b'@property --tw-ring-color { syntax: "*"; inherits: false; }\n'
    b'@layer base { html { container: page / inline-size; --scheme: dark } '
    b'body { margin: 0; padding: 0 1rem; container-type: inline-size } }\n'
    b'@container page (width >= 64rem) { body { background: var(--tw-gradient-from, #0f172a) } }\n'
    b'@container style(--scheme: dark) { a:link { color: #38bdf8 } }\n'
    b'html:has(body.dark) { color-scheme: dark } body:not(:has(.x)) { color: #e2e8f0 }\n'
    b'@layer utilities { a:visited { color: revert-layer } }\n'
    b'.x::before { content: "<b>" }\n'
    b'</style></head><body <%= attrs %> class="dark" {{ more }} bgcolor="#000000">\n')


# fuzz_profile's names, by their index in the target's table.
PROFILE_NAMES = {("Colors", "BGCOLOR"): 0, ("Colors", "TEXT"): 1, ("Colors", "LINK"): 2,
                 ("Colors", "VLINK"): 3, ("Options", "Hints"): 4, ("Options", "ToolBar"): 5,
                 ("Options", "SaveSettings"): 6, ("General", "X"): 7, ("General", "Y"): 8,
                 ("Other", "Key"): 11}
PROFILE_NAME_COUNT = 18


def profile_input(through_files, writes, content):
    p = Provider()
    p.integer(15 if through_files else 0, 0, 15)
    p.integer(len(writes), 0, 12)
    for (section, key), flips, value in writes:
        p.integer(PROFILE_NAMES[(section, key)], 0, PROFILE_NAME_COUNT - 1)
        p.integer(flips, 0, 2**32 - 1)
        p.string(value)
    return p.build(content)


def profile_seeds():
    # The first close's writes into no file.
    first = [(("Colors", "BGCOLOR"), 0, b"000000"), (("Colors", "TEXT"), 0, b"FFFFFF"),
             (("Colors", "LINK"), 0, b"008080"), (("Colors", "VLINK"), 0, b"00FFFF"),
             (("Options", "Hints"), 0, b"1"), (("Options", "ToolBar"), 0, b"1"),
             (("Options", "SaveSettings"), 0, b"1"), (("General", "X"), 0, b"203"),
             (("General", "Y"), 0, b"135")]
    write("fuzz_profile", "first-close.bin", profile_input(False, first, b""))

    # A file at its limits, CR LF throughout: a byte order mark; a value of
    # 255 characters whose last ones are four-byte ones; a value line far
    # past the bytes kept of it; names in other cases and with blanks around;
    # comments enough to put the CR LF of a line across the end of the first
    # read chunk; then the sections the writes look for.
    emoji = "\U0001F600".encode()
    lines = [b"\xef\xbb\xbf; Huedora settings", b"[colors]",
             b"BGCOLOR = " + b"a" * 251 + emoji * 8,
             b"  text=ffffff  ", b"LINK=" + b"0" * (FIELD_LIMIT + 500), b"VLINK=",
             b"[Options]", b"Hints=0x0", b"ToolBar=abc", b"SaveSettings=1"]
    text = b"\r\n".join(lines) + b"\r\n"
    comment = b"; " + b"-" * 60 + b"\r\n"
    while len(text) + len(comment) < READ_CHUNK - 40:
        text += comment
    # The CR ends the first chunk; its LF opens the second.
    text += b";" * (READ_CHUNK - 1 - len(text)) + b"\r\n"
    text += b"[General]\r\nX=0x20\r\nY=-2147483648\r\n[Colors]\r\nBGCOLOR=second\r\n"
    text += b"; " + b"x" * 2000 + b"\r\n[Other]\r\nKey = value\r\nlast line without an end"
    writes = [(("Colors", "BGCOLOR"), 0x00000001, b"FF00FF"),
              (("Colors", "TEXT"), 0, "\u00e9".encode() * 300),
              (("Colors", "LINK"), 0, b" padded value \r\nnext line"),
              (("Colors", "VLINK"), 0x0000FFFF, b"1" * 1000),
              (("Options", "Hints"), 0, b"1"), (("Options", "ToolBar"), 0, b"0"),
              (("General", "X"), 0, b"-5"), (("General", "Y"), 0, b"0x7FFFFFFF"),
              (("Other", "Key"), 0, b"new"), (("Options", "SaveSettings"), 0, b"0"),
              (("Colors", "BGCOLOR"), 0, b"000000"), (("General", "X"), 0, b"\t7\t")]
    write("fuzz_profile", "limits.ini.bin", profile_input(True, writes, text))


def colorfile_input(content, through_files, added, line_end=0):
    p = Provider()
    p.integer(15 if through_files else 0, 0, 15)
    p.integer(added, 0, 24)
    p.integer(0, 0, 65535)  # not the mark of a run of empty lines
    p.integer(0, 0, 64)  # their count, unused
    p.integer(line_end, 0, 2)
    return p.build(content)


def colorfile_seeds():
    slots = b"".join(b"Color%c=FFFFFFFF\r\n" % c for c in b"ABCDEFGHIJKLMNOP")
    design = b"$FFFFFF\r\n$FF00FF\r\n$00FF00\r\n"
    write("fuzz_colorfile", "design.clr.bin", colorfile_input(design + slots, False, 0))

    # As many lines as a file may hold, short ones and the sixteen slot
    # lines, written back and read again through files.
    full = b"$0\n" * (MAX_COLOR_LINES - 16) + slots
    write("fuzz_colorfile", "most-lines.clr.bin", colorfile_input(full, True, 0))
    # A file of 65,536 lines ended by CR alone; the seventeen lines added
    # cross the limit, so the writer must refuse the list.
    write("fuzz_colorfile", "past-the-limit.clr.bin",
          colorfile_input(b"\r" * (MAX_COLOR_LINES - 16), True, 17))
    # A line of exactly the longest length read, NUL bytes, and a Ctrl-Z
    # that ends the text before a line that would be too long.
    longest = b"ColorA=" + b"\0F" * ((MAX_COLOR_LINE_BYTES - 7) // 2) + b"0"
    assert len(longest) == MAX_COLOR_LINE_BYTES
    write("fuzz_colorfile", "longest-line.clr.bin",
          colorfile_input(longest + b"\r\n\x1a" + b"x" * (MAX_COLOR_LINE_BYTES + 1), True, 1))
    write("fuzz_colorfile", "line-too-long.clr.bin",
          colorfile_input(b"$FFFFFF\n" + b"y" * (MAX_COLOR_LINE_BYTES + 1) + b"\n", False, 0))


# One colour as colour tools and style sheets copy it, in each syntax the
# reading takes, and texts it must refuse (two colours, a value that needs
# the page).
PASTE_COLORS = [
    ("hex.txt", b"#1a2b3c"),
    ("hex-short.txt", b"#abc"),
    ("hex-alpha.txt", b"#1a2b3c80"),
    ("bare-hex.txt", b"1A2B3C"),
    ("quoted.txt", b' "#1a2b3c"; \n'),
    ("name.txt", b"teal"),
    ("rgb.txt", b"rgb(26 43 60)"),
    ("rgba-commas.txt", b"rgba(26, 43, 60, 50%)"),
    ("hsl.txt", b"hsl(210deg 50% 40% / 0.8)"),
    ("hwb.txt", b"hwb(120 10% 20%)"),
    ("lab.txt", b"lab(50% 40 -20)"),
    ("lch.txt", b"lch(60% 40 200)"),
    ("oklab.txt", b"oklab(0.6 0.1 -0.1)"),
    ("oklch.txt", b"oklch(0.7 0.12 200 / 0.5)"),
    ("color-p3.txt", b"color(display-p3 1 0.5 0)"),
    ("color-mix.txt", b"color-mix(in oklab, teal 40%, white)"),
    ("relative.txt", b"rgb(from #1a2b3c r g calc(b * 2))"),
    ("calc.txt", b"rgb(calc(255 / 2) 0 0)"),
    ("two-colours.txt", b"#1a2b3c #ffffff"),
    ("var.txt", b"var(--accent)"),
    ("declaration.txt", b"background-color: rgb(26 43 60 / 50%) !important;"),
    ("style-attribute.txt", b"style=\"color: &#35;1a2b3c\""),
    ("hsl-beyond.txt", b"hsl(200 150% 60%)"),
    ("hsl-mix.txt", b"color-mix(in hsl, hsl(120 0% 50%), hsl(240 100% 50%))"),
    ("hsl-relative.txt", b"hsl(from color(display-p3 0 1 0) h calc(s * 2) l)"),
    ("prophoto.txt", b"color(prophoto-rgb 0.02 0.02 0.02)"),
    ("sentence.txt", b"The brand colour is #1a2b3c, the links teal."),
]


def pastecolor_seeds():
    for name, text in PASTE_COLORS:
        write("fuzz_pastecolor", name, text)
    # A colour text of exactly the longest length taken, a comment of
    # two-byte letters inside it.
    head, tail = "rgb(/*", "*/ 26 43 60)"
    longest = head + "\u00e9" * (COLOR_TEXT_CHARACTERS - len(head) - len(tail)) + tail
    assert len(longest) == COLOR_TEXT_CHARACTERS
    write("fuzz_pastecolor", "longest-text.txt", longest.encode())
    # Blanks that make the text exactly as long as the paste reads, and one
    # more, past it, where the colour at its end is no longer taken.
    color = b"#1a2b3c"
    write("fuzz_pastecolor", "at-the-cut.txt", b" " * (PASTE_CHARACTERS - len(color)) + color)
    write("fuzz_pastecolor", "past-the-cut.txt",
          b"\n" * (PASTE_CHARACTERS - len(color)) + color + b" ")


def main():
    shutil.rmtree(ROOT, ignore_errors=True)
    scheme_seeds()
    css_seeds()
    profile_seeds()
    colorfile_seeds()
    pastecolor_seeds()
    total = 0
    for folder, _, files in sorted(os.walk(ROOT)):
        for name in sorted(files):
            size = os.path.getsize(os.path.join(folder, name))
            total += size
            print(f"{size:8d}  {os.path.relpath(os.path.join(folder, name), ROOT)}")
    print(f"{total:8d}  in all")


if __name__ == "__main__":
    main()
