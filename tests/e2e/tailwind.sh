#!/bin/bash
# A Tailwind v4 page head (its theme's oklch() palette under ":root, :host",
# the preflight, utilities on the copied <body>) pasted through the real X
# clipboard gives the colours Chromium paints for it; read as Dark (Options >
# Read Pages As > Dark) it gives those of the page's dark variant, and the
# choice is kept in the settings file.
# The expected values are Chromium's painted pixels for this page in its
# light and its dark scheme (tools/chromium_paint.py page [--dark]).
# usage: tailwind.sh PATH_TO_HUEDORA
source "$(dirname "$0")/lib.sh"
start_display
start_huedora "$1"

xclip -selection clipboard -i <<'EOF_PAGE'
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Docs</title>
<style>
/*! tailwindcss v4.1.11 | MIT License | https://tailwindcss.com */
@layer properties;
@layer theme, base, components, utilities;
@layer theme {
  :root, :host {
    --font-sans: ui-sans-serif, system-ui, sans-serif;
    --color-blue-500: oklch(62.3% .214 259.815);
    --color-blue-600: oklch(54.6% .245 262.881);
    --color-zinc-50: oklch(98.5% 0 0);
    --color-zinc-900: oklch(21% .006 285.885);
    --color-zinc-950: oklch(14.1% .005 285.823);
    --color-white: #fff;
  }
}
@layer base {
  *, :after, :before, ::backdrop { box-sizing: border-box; border: 0 solid; margin: 0; padding: 0; }
  html, :host { line-height: 1.5; font-family: var(--default-font-family, ui-sans-serif, system-ui, sans-serif); }
  a { color: inherit; text-decoration: inherit; }
  ::placeholder { opacity: 1; }
  @supports (not (-webkit-appearance: -apple-pay-button)) or (contain-intrinsic-size: 1px) {
    ::placeholder { color: currentcolor; @supports (color: color-mix(in lab, red, red)) { color: color-mix(in oklab, currentcolor 50%, transparent); } }
  }
  :-moz-focusring { outline: auto; }
}
@layer utilities {
  .bg-white { background-color: var(--color-white); }
  .text-zinc-950 { color: var(--color-zinc-950); }
  .dark\:bg-zinc-900 { @media (prefers-color-scheme: dark) { background-color: var(--color-zinc-900); } }
  .dark\:text-zinc-50 { @media (prefers-color-scheme: dark) { color: var(--color-zinc-50); } }
  .\[\&_a\]\:text-blue-600 { & a { color: var(--color-blue-600); } }
  .dark\:\[\&_a\]\:text-blue-500 { @media (prefers-color-scheme: dark) { & a { color: var(--color-blue-500); } } }
  .hover\:bg-zinc-50 { &:hover { @media (hover: hover) { background-color: var(--color-zinc-50); } } }
}
</style>
</head>
<body class="bg-white text-zinc-950 dark:bg-zinc-900 dark:text-zinc-50 [&_a]:text-blue-600 dark:[&_a]:text-blue-500 antialiased">
EOF_PAGE
cp <(clipboard) "$E2E_TMP/page.html"

menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#FFFFFF" TEXT="#09090B" LINK="#155DFC" VLINK="#155DFC"' ] ||
    fail "the page read as Light gave: $got"

submenu_item o a d
xclip -selection clipboard -i <"$E2E_TMP/page.html"
menu_item e p
menu_item e c
got=$(clipboard)
[ "$got" = 'BGCOLOR="#18181B" TEXT="#FAFAFA" LINK="#2B7FFF" VLINK="#2B7FFF"' ] ||
    fail "the page read as Dark gave: $got"

exit_huedora
grep -q '^ReadPagesAs=Dark$' "$XDG_CONFIG_HOME/Huedora.ini" ||
    fail "the choice was not kept: $(cat "$XDG_CONFIG_HOME/Huedora.ini")"
echo "PASS"
