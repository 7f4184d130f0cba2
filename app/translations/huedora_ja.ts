<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TColor_Scan</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Red color level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Green color level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Blue color level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexadecimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red hexadecimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red hexadecimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green hexadecimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green hexadecimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue hexadecimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue hexadecimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red decimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red decimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green decimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green decimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue decimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue decimal value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change text color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change link color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change visited link color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Color Scheme to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste colors from clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View custom colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help.  What&apos;s going on here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bye! Bye!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Mouse Button here for Custom Colors!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is how regular text will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic text colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is how links will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of places yet to be explored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is how visited links will appear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color of places you have already visited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scheme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Click here to copy to clipboard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as C&amp;SS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ustom Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;VLink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check C&amp;ontrast...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint Balloons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Huedora Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Items:
  Scroll Bars - set the red, green and blue level of the colour being edited.
  Hex Boxes - show each level as two hexadecimal digits; type two digits (0-9, A-F) to set it.
  Dec Boxes - show each level as a decimal number from 0 to 255; type a number to set it.
  Value Box - the strip at the bottom shows the current scheme: the hex digits of the background, text, link and visited link colours.
  Colour Tile - the preview: the background colour with a sample of text, a link and a visited link on it.
  Speed Buttons - Copy, Paste, Custom Colors, Help &amp; Quit.
  Colour Sliders - drag them, click their arrows or their trough, or use the keyboard.
  Property Buttons - choose which of BGColor, Text, Link and VLink the sliders change.

Screen Functions:
  A click on the colour tile opens the custom colour dialog.
  A double-click on a value in the strip at the bottom copies that value to the clipboard.
  The File menu creates, loads or clears custom colour settings.
  Edit &gt; Check Contrast opens the contrast window (see below).

Typed Values:
  Type a value into a hex or dec box; Enter, or leaving the box, applies it just as moving the slider there would. Esc puts back the value shown before.

Keys:
  Tab - moves row by row from a slider to its hex box and dec box, then on to the property buttons.
  Arrow keys - move the focused slider by 1.
  Page Up, Page Down - move it by 16; a click in the trough does the same.
  Home, End - move it to 0 or 255.
  Ctrl+C - copy the scheme.    Ctrl+V - paste a scheme.
  Ctrl+N - clear the custom colours.    Ctrl+O - open a custom colour file.
  Ctrl+S - save it.    Ctrl+Shift+S - save it under a new name.
  F1 - this help.    Ctrl+Q - quit.
  Ctrl+Z - undo the last change of the scheme.    Ctrl+Shift+Z - redo it (Ctrl+Y too).

Contrast Window:
  Shows, while you edit, how well the text and the links read on the background (the WCAG levels AA, AAA and AA for large text) and whether the links can be told from the text. Each row says its ratio and the target it needs. Choose AA or AAA for the fixes. A row that fails has a Fix button: it changes that colour to the nearest one that passes, keeping its hue and every other passing row. Fix All (also in the Edit menu) changes the text and link colours to the nearest scheme in which all five rows pass; where no such scheme keeps the background, it says why and offers one that moves the background too.

Undo:
  Edit &gt; Undo takes back any change of the scheme: a slider drag or a run of keys on one slider, a typed value, a paste, a custom colour, a Fix or a Fix All. Edit &gt; Redo makes it again.

Simulate:
  Options &gt; Simulate shows the preview as readers with protanopia, deuteranopia, tritanopia or achromatopsia see it; the sliders and values keep the real colours, and the contrast window says whether the links can still be told from the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour dialog offers a palette of basic colours and up to 16 custom colours of your own.

To make a custom colour:
  1. Pick one of the custom colour slots.
  2. Pick a point in the colour field.
  3. Pick the shade on the bar at the right.
  4. Press &quot;Add to Custom Colors&quot;, or double-click the colour.

OK copies the chosen colour back to the main window, into the property being edited. CANCEL does not change anything.

The custom colours can be saved to a file and loaded again from the File menu of the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy functions put HTML attribute text for the colour properties on the clipboard, ready to be pasted into the BODY tag of an HTML document.

There are two ways to copy:
  The copy button copies the whole scheme: BGCOLOR, TEXT, LINK and VLINK.
  A double-click on a property at the bottom of the window copies that one value.

Edit &gt; Copy as CSS copies the whole scheme as CSS rules instead, ready for a style sheet:
  body { background-color: ...; color: ...; }
  a:link { color: ...; }
  a:visited { color: ...; }

To paste, first copy the BODY tag of a page to the clipboard, then press the paste button: the colours of the tag become the current scheme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huedora was written for web authors who pick the colours of a page by eye: move the sliders, watch the preview, and copy the attributes straight into the BODY tag.

It began as a small tool for the first desktop web editors and is kept small on purpose: one window, four colours, and the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Welcome to Color Huedora %1

Huedora generates the hexadecimal colour values used in HTML documents for the background, text, link and visited link colours of a page.

Features:
  Stores 16 custom colours.
  Pastes a BODY tag from the clipboard.
  Copies a colour&apos;s hex digits to the clipboard, or the scheme as CSS.
  Takes typed values and works from the keyboard.
  Checks the contrast of the scheme as you edit.
  It is free.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huedora::Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s text: the message, ended as a sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>huedora::TColor_Scan</name>
    <message>
        <source>Read Pages &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
