#!/bin/bash
# A Tailwind v4 style sheet as a .css file holds it, with its @property rules
# (their syntax: "<color>" and "<length-percentage>" strings), pasted through
# the real X clipboard, gives the colours Chromium paints for it: the
# registered --link's initial value in Light, and read as Dark the page's
# dark colours. Then the same sheet in a page head, pasted again as Dark,
# gives the same.
# The expected values are Chromium's painted pixels for the sheet in a style
# element (tools/chromium_paint.py page [--dark]).
# usage: tailwind-sheet.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
start_huedora "$1"

cat >"$E2E_TMP/sheet.css" <<'EOF_SHEET'
/*! tailwindcss v4.1.11 | MIT License | https://tailwindcss.com */
@layer properties;
@layer theme, base, components, utilities;
@layer theme {
  :root, :host {
    --font-sans: ui-sans-serif, system-ui, sans-serif;
    --color-sky-400: oklch(74.6% .16 232.661);
    --color-zinc-50: oklch(98.5% 0 0);
    --color-zinc-900: oklch(21% .006 285.885);
    --color-zinc-950: oklch(14.1% .005 285.823);
    --shadow-sm: 0 1px 3px 0 #0000001a, 0 1px 2px -1px #0000001a;
  }
}
@layer base {
  *, :after, :before, ::backdrop { box-sizing: border-box; border: 0 solid; margin: 0; padding: 0; }
  html, :host { line-height: 1.5; font-family: var(--default-font-family, ui-sans-serif, system-ui, sans-serif); }
  a { color: inherit; text-decoration: inherit; }
  body { background-color: var(--color-zinc-50); color: var(--color-zinc-950); }
  a:link, a:visited { color: var(--link); }
  @media (prefers-color-scheme: dark) {
    :root { color-scheme: dark; --link: var(--color-sky-400); }
    body { background-color: var(--color-zinc-900); color: var(--color-zinc-50); }
  }
}
@layer utilities {
  .shadow-sm { --tw-shadow: 0 1px 3px 0 var(--tw-shadow-color, #0000001a), 0 1px 2px -1px var(--tw-shadow-color, #0000001a); box-shadow: var(--tw-inset-shadow), var(--tw-inset-ring-shadow), var(--tw-ring-offset-shadow), var(--tw-ring-shadow), var(--tw-shadow); }
  .bg-linear-to-b { --tw-gradient-position: to bottom in oklab; background-image: linear-gradient(var(--tw-gradient-stops)); }
  .from-zinc-50 { --tw-gradient-from: var(--color-zinc-50); --tw-gradient-stops: var(--tw-gradient-via-stops, var(--tw-gradient-position), var(--tw-gradient-from) var(--tw-gradient-from-position), var(--tw-gradient-to) var(--tw-gradient-to-position)); }
  .hover\:text-sky-400 { &:hover { @media (hover: hover) { color: var(--color-sky-400); } } }
}
@property --link { syntax: "<color>"; inherits: true; initial-value: oklch(50% .134 242.749); }
@property --tw-shadow { syntax: "*"; inherits: false; initial-value: 0 0 #0000; }
@property --tw-shadow-color { syntax: "*"; inherits: false; }
@property --tw-shadow-alpha { syntax: "<percentage>"; inherits: false; initial-value: 100%; }
@property --tw-gradient-position { syntax: "*"; inherits: false; }
@property --tw-gradient-from { syntax: "<color>"; inherits: false; initial-value: #0000; }
@property --tw-gradient-from-position { syntax: "<length-percentage>"; inherits: false; initial-value: 0%; }
@layer properties {
  @supports ((-webkit-hyphens: none) and (not (margin-trim: inline))) or ((-moz-orient: inline) and (not (color: rgb(from red r g b)))) {
    *, :before, :after, ::backdrop { --tw-shadow: 0 0 #0000; --tw-shadow-color: initial; --tw-shadow-alpha: 100%; --tw-gradient-position: initial; --tw-gradient-from: #0000; --tw-gradient-from-position: 0%; }
  }
}
EOF_SHEET

paste_and_copy() {
    xclip -selection clipboard -i <"$1"
    menu_item e p
    menu_item e c
    clipboard
}

got=$(paste_and_copy "$E2E_TMP/sheet.css")
[ "$got" = 'BGCOLOR="#FAFAFA" TEXT="#09090B" LINK="#0069A8" VLINK="#0069A8"' ] ||
    fail "the style sheet read as Light gave: $got"

submenu_item o a d
got=$(paste_and_copy "$E2E_TMP/sheet.css")
[ "$got" = 'BGCOLOR="#18181B" TEXT="#FAFAFA" LINK="#00BCFF" VLINK="#00BCFF"' ] ||
    fail "the style sheet read as Dark gave: $got"

{
    printf '<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n<style>\n'
    cat "$E2E_TMP/sheet.css"
    printf '</style>\n</head>\n<body class="bg-linear-to-b from-zinc-50 shadow-sm">\n'
} >"$E2E_TMP/head.html"
# Something else first, so that the second paste has to change the scheme.
printf 'BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF"' >"$E2E_TMP/plain.txt"
paste_and_copy "$E2E_TMP/plain.txt" >/dev/null
got=$(paste_and_copy "$E2E_TMP/head.html")
[ "$got" = 'BGCOLOR="#18181B" TEXT="#FAFAFA" LINK="#00BCFF" VLINK="#00BCFF"' ] ||
    fail "the page head read as Dark gave: $got"

exit_huedora
echo "PASS"
