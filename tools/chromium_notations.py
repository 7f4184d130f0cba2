#!/usr/bin/env python3
"""Has Debian's headless Chromium paint the texts of Copy Color As for every
8-bit colour, and checks them.

Not run by CI (it needs Chromium and some minutes): it holds the notations'
choice of decimals, and the model of Chromium they are chosen with, to what
Chromium paints.

  chromium_notations.py BUILD_DIR [NOTATION...] [--sample N]

For each notation (hex, rgb, hsl, oklch; all four by default),
BUILD_DIR/tools/notation_texts writes every colour's text and its text one
level of decimals lower; Chromium paints each on a canvas, served from
localhost, and the script counts:

  - colours whose text Chromium paints as another colour (must be none);
  - colours whose text one level lower both Chromium and the paste read back,
    so that fewer decimals would have done (must be none);
  - texts on which the model of Chromium (ChromiumPaints) and Chromium
    disagree, of both kinds.

Then N colours drawn at random (2000 by default) paint their texts of both
levels as block backgrounds in a screenshot, which must agree with the
canvas: a page shows what the canvas does.
"""
import http.server
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium_paint  # noqa: E402

CHUNKS = 16
CHUNK = 1 << 20

PAGE = """<!DOCTYPE html><html><body><canvas id=c width=1024 height=1024></canvas><script>
async function run() {
  const ctx = document.getElementById('c').getContext('2d', {willReadFrequently: true});
  for (const name of %s) {
    const lines = (await (await fetch('/' + name + '.txt')).text()).split('\\n');
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, 1024, 1024);
    for (let i = 0; i < %d; i++) {
      ctx.fillStyle = '#000';
      ctx.fillStyle = lines[i];
      ctx.fillRect(i & 1023, i >> 10, 1, 1);
    }
    const d = ctx.getImageData(0, 0, 1024, 1024).data;
    const out = new Uint8Array(3 * %d);
    for (let i = 0; i < %d; i++) {
      out[3 * i] = d[4 * i]; out[3 * i + 1] = d[4 * i + 1]; out[3 * i + 2] = d[4 * i + 2];
    }
    await fetch('/painted/' + name, {method: 'POST', body: out});
  }
  await fetch('/done', {method: 'POST', body: ''});
}
run().catch(e => fetch('/failed', {method: 'POST', body: String(e)}));
</script></body></html>"""


def canvas_paint(folder, names):
    """Chromium's colour for every line of each FOLDER/NAME.txt, as bytes."""
    painted = {}
    done = threading.Event()
    page = (PAGE % (repr(names), CHUNK, CHUNK, CHUNK)).encode()

    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def log_message(self, *args):
            pass

        def do_GET(self):
            if self.path == '/page.html':
                self.send_response(200)
                self.send_header('Content-Type', 'text/html')
                self.end_headers()
                self.wfile.write(page)
                return
            super().do_GET()

        def do_POST(self):
            body = self.rfile.read(int(self.headers['Content-Length']))
            self.send_response(200)
            self.end_headers()
            if self.path.startswith('/painted/'):
                painted[self.path[len('/painted/'):]] = body
            elif self.path == '/failed':
                painted['failed'] = body
                done.set()
            else:
                done.set()

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp()
    args = ['chromium', '--headless', '--disable-gpu', '--no-first-run', '--disable-quic',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--user-data-dir=' + profile]
    if os.geteuid() == 0:
        args.append('--no-sandbox')
    browser = subprocess.Popen(args + ['http://127.0.0.1:%d/page.html' % server.server_port],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not done.wait(3600):
            raise SystemExit('Chromium did not finish painting')
    finally:
        browser.kill()
        browser.wait()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    if 'failed' in painted:
        raise SystemExit('the page failed: ' + painted['failed'].decode())
    return painted


def block_paint(texts):
    """Chromium's colour for each text as a block's background, as RRGGBB."""
    out = []
    for start in range(0, len(texts), 1000):
        part = texts[start:start + 1000]
        blocks = []
        for k, text in enumerate(part):
            x, y = 10 + (k % 40) * 30, 10 + (k // 40) * 30
            blocks.append('<div style="position:fixed;left:%dpx;top:%dpx;width:20px;height:20px;'
                          'background:%s"></div>' % (x, y, text))
        shot = chromium_paint.screenshot('<!DOCTYPE html><body>' + ''.join(blocks), False)
        for k in range(len(part)):
            x, y = 20 + (k % 40) * 30, 20 + (k // 40) * 30
            out.append(chromium_paint.hex_of(shot[y][x]))
    return out


def check(build, notation, sample):
    folder = tempfile.mkdtemp()
    try:
        subprocess.run([os.path.join(build, 'tools', 'notation_texts'), notation, folder],
                       check=True)
        names = []
        for k in range(CHUNKS):
            names += ['%s-%d' % (notation, k), '%s-fewer-%d' % (notation, k)]
        painted = canvas_paint(folder, names)
        wrong = fewer_would_do = model_wrong = model_wrong_fewer = 0
        examples = []
        for k in range(CHUNKS):
            text = painted['%s-%d' % (notation, k)]
            lower = painted['%s-fewer-%d' % (notation, k)]
            with open(os.path.join(folder, '%s-%d.bin' % (notation, k)), 'rb') as f:
                info = f.read()
            for i in range(CHUNK):
                value = (k << 20) | i
                color = bytes(((value >> 16) & 255, (value >> 8) & 255, value & 255))
                if text[3 * i:3 * i + 3] != color:
                    wrong += 1
                    model_wrong += 1
                    if len(examples) < 5:
                        examples.append('%06X' % value)
                level, paste_reads, model_reads = info[3 * i], info[3 * i + 1], info[3 * i + 2]
                if level == 0:
                    continue
                chromium_reads = lower[3 * i:3 * i + 3] == color
                if chromium_reads != bool(model_reads):
                    model_wrong_fewer += 1
                if chromium_reads and paste_reads:
                    fewer_would_do += 1
        print('%s: %d colours, %d painted as another colour%s; %d where fewer decimals '
              'would do; the model of Chromium wrong on %d texts taken and %d texts one level '
              'lower' % (notation, CHUNKS * CHUNK, wrong,
                         ' (%s)' % ', '.join(examples) if examples else '', fewer_would_do,
                         model_wrong, model_wrong_fewer))
        # A page's blocks show what the canvas shows.
        picked = random.Random(notation).sample(range(CHUNKS * CHUNK), sample)
        texts, expected, lines = [], [], {}
        for value in picked:
            k, i = value >> 20, value & (CHUNK - 1)
            for name in ('%s-%d' % (notation, k), '%s-fewer-%d' % (notation, k)):
                if name not in lines:
                    with open(os.path.join(folder, name + '.txt')) as f:
                        lines[name] = f.read().split('\n')
                texts.append(lines[name][i])
                expected.append('%02X%02X%02X' % tuple(painted[name][3 * i:3 * i + 3]))
        blocks = block_paint(texts)
        differ = sum(1 for a, b in zip(blocks, expected) if a != b)
        print('%s: %d texts as block backgrounds, %d painted otherwise than on the canvas'
              % (notation, len(texts), differ))
        return wrong == 0 and fewer_would_do == 0 and differ == 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    args = sys.argv[1:]
    sample = 2000
    if '--sample' in args:
        at = args.index('--sample')
        sample = int(args[at + 1])
        del args[at:at + 2]
    if not args:
        raise SystemExit(__doc__)
    build, notations = args[0], args[1:] or ['hex', 'rgb', 'hsl', 'oklch']
    ok = all([check(build, notation, sample) for notation in notations])
    sys.exit(0 if ok else 1)


if __name__ == '__main__':
    main()
