<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TColor_Scan</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Change Red color level.</source>
        <translation>Rotanteil ändern.</translation>
    </message>
    <message>
        <source>Change Green color level.</source>
        <translation>Grünanteil ändern.</translation>
    </message>
    <message>
        <source>Change Blue color level.</source>
        <translation>Blauanteil ändern.</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal value.</source>
        <translation>Hexadezimaler Wert.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Decimal Value.</source>
        <translation>Dezimaler Wert.</translation>
    </message>
    <message>
        <source>Red hexadecimal value</source>
        <translation>Rot, hexadezimal</translation>
    </message>
    <message>
        <source>Red hexadecimal value.</source>
        <translation>Rotanteil, hexadezimal.</translation>
    </message>
    <message>
        <source>Green hexadecimal value</source>
        <translation>Grün, hexadezimal</translation>
    </message>
    <message>
        <source>Green hexadecimal value.</source>
        <translation>Grünanteil, hexadezimal.</translation>
    </message>
    <message>
        <source>Blue hexadecimal value</source>
        <translation>Blau, hexadezimal</translation>
    </message>
    <message>
        <source>Blue hexadecimal value.</source>
        <translation>Blauanteil, hexadezimal.</translation>
    </message>
    <message>
        <source>Red decimal value</source>
        <translation>Rot, dezimal</translation>
    </message>
    <message>
        <source>Red decimal value.</source>
        <translation>Rotanteil, dezimal.</translation>
    </message>
    <message>
        <source>Green decimal value</source>
        <translation>Grün, dezimal</translation>
    </message>
    <message>
        <source>Green decimal value.</source>
        <translation>Grünanteil, dezimal.</translation>
    </message>
    <message>
        <source>Blue decimal value</source>
        <translation>Blau, dezimal</translation>
    </message>
    <message>
        <source>Blue decimal value.</source>
        <translation>Blauanteil, dezimal.</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Change background color.</source>
        <translation>Hintergrundfarbe ändern.</translation>
    </message>
    <message>
        <source>Change text color.</source>
        <translation>Textfarbe ändern.</translation>
    </message>
    <message>
        <source>Change link color.</source>
        <translation>Linkfarbe ändern.</translation>
    </message>
    <message>
        <source>Change visited link color.</source>
        <translation>Farbe besuchter Links ändern.</translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation>Farbschema kopieren</translation>
    </message>
    <message>
        <source>Copy Color Scheme to the clipboard.</source>
        <translation>Farbschema in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Paste Scheme</source>
        <translation>Farbschema einfügen</translation>
    </message>
    <message>
        <source>Paste colors from clipboard.</source>
        <translation>Farben aus der Zwischenablage einfügen.</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Benutzerdefinierte Farbe</translation>
    </message>
    <message>
        <source>View custom colors.</source>
        <translation>Benutzerdefinierte Farben anzeigen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help.  What&apos;s going on here?</source>
        <translation>Hilfe. Was passiert hier?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Bye! Bye!</source>
        <translation>Auf Wiedersehen!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Press Mouse Button here for Custom Colors!</source>
        <translation>Hier klicken für benutzerdefinierte Farben!</translation>
    </message>
    <message>
        <source>This is how regular text will appear.</source>
        <translation>So erscheint normaler Text.</translation>
    </message>
    <message>
        <source>Basic text colors.</source>
        <translation>Grundlegende Textfarben.</translation>
    </message>
    <message>
        <source>This is how links will appear.</source>
        <translation>So erscheinen Links.</translation>
    </message>
    <message>
        <source>The color of places yet to be explored.</source>
        <translation>Die Farbe der Orte, die noch zu entdecken sind.</translation>
    </message>
    <message>
        <source>This is how visited links will appear.</source>
        <translation>So erscheinen besuchte Links.</translation>
    </message>
    <message>
        <source>The color of places you have already visited.</source>
        <translation>Die Farbe der Orte, die Sie schon besucht haben.</translation>
    </message>
    <message>
        <source>Current Scheme.</source>
        <translation>Aktuelles Farbschema.</translation>
    </message>
    <message>
        <source>Double-Click here to copy to clipboard!</source>
        <translation>Doppelklick kopiert in die Zwischenablage!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy Scheme</source>
        <translation>Farbschema &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy as C&amp;SS</source>
        <translation>Als C&amp;SS kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Scheme</source>
        <translation>Farbschema &amp;einfügen</translation>
    </message>
    <message>
        <source>C&amp;ustom Color</source>
        <translation>Benutzer&amp;definierte Farbe</translation>
    </message>
    <message>
        <source>Copy &amp;Background</source>
        <translation>&amp;Hintergrund kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>&amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>&amp;Link kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;VLink</source>
        <translation>&amp;VLink kopieren</translation>
    </message>
    <message>
        <source>Check C&amp;ontrast...</source>
        <translation>K&amp;ontrast prüfen...</translation>
    </message>
    <message>
        <source>&amp;Hint Balloons</source>
        <translation>&amp;Kurzinfos</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;ToolBar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Usage</source>
        <translation>&amp;Bedienung</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Huedora Help</source>
        <translation>Huedora-Hilfe</translation>
    </message>
    <message>
        <source>Main Form</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation>Benutzerdefinierte Farben</translation>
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
        <translation>Der Farbdialog bietet eine Palette von Grundfarben und bis zu 16 benutzerdefinierte Farben.

So legen Sie eine benutzerdefinierte Farbe an:
  1. Wählen Sie einen der Plätze für benutzerdefinierte Farben.
  2. Wählen Sie einen Punkt im Farbfeld.
  3. Wählen Sie die Helligkeit auf dem Balken rechts.
  4. Klicken Sie auf „Zu benutzerdefinierten Farben hinzufügen“ oder doppelklicken Sie auf die Farbe.

OK überträgt die gewählte Farbe zurück ins Hauptfenster, in die gerade bearbeitete Eigenschaft. „Abbrechen“ ändert nichts.

Die benutzerdefinierten Farben lassen sich über das Menü Datei des Hauptfensters in einer Datei speichern und wieder laden.</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Paste</source>
        <translation>Kopieren &amp;&amp; Einfügen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Huedora was written for web authors who pick the colours of a page by eye: move the sliders, watch the preview, and copy the attributes straight into the BODY tag.

It began as a small tool for the first desktop web editors and is kept small on purpose: one window, four colours, and the clipboard.</source>
        <translation>Huedora wurde für Webautoren geschrieben, die die Farben einer Seite nach Augenmaß wählen: Regler bewegen, die Vorschau beobachten und die Attribute direkt in das BODY-Tag kopieren.

Es begann als kleines Werkzeug für die ersten Desktop-Webeditoren und bleibt mit Absicht klein: ein Fenster, vier Farben und die Zwischenablage.</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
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
        <translation>
Willkommen bei Color Huedora %1

Huedora erzeugt die hexadezimalen Farbwerte, die HTML-Dokumente für die Farben von Hintergrund, Text, Links und besuchten Links einer Seite verwenden.

Funktionen:
  Speichert 16 benutzerdefinierte Farben.
  Fügt ein BODY-Tag aus der Zwischenablage ein.
  Kopiert die Hexziffern einer Farbe oder das Farbschema als CSS in die Zwischenablage.
  Nimmt eingetippte Werte an und lässt sich mit der Tastatur bedienen.
  Prüft beim Bearbeiten den Kontrast des Farbschemas.
  Es ist kostenlos.</translation>
    </message>
    <message>
        <source>Screen Items:
  Scroll Bars - set the red, green and blue level of the colour being edited.
  Hex Boxes - show each level as two hexadecimal digits; type two digits (0-9, A-F) to set it.
  Dec Boxes - show each level as a decimal number from 0 to 255; type a number to set it.
  Value Box - the strip at the bottom shows the current scheme: the hex digits of the background, text, link and visited link colours.
  Colour Tile - the preview: the background colour with a sample of text, a link and a visited link on it.
  Speed Buttons - Copy, Paste, Pick from Screen, Custom Colors, Help &amp; Quit.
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
  In a hex or dec box, Ctrl+C copies the selected text, and Ctrl+V types a value the box takes; with nothing selected, or another text on the clipboard, they copy and paste the scheme.
  Ctrl+N - clear the custom colours.    Ctrl+O - open a custom colour file.
  Ctrl+S - save it.    Ctrl+Shift+S - save it under a new name.
  F1 - this help.    Ctrl+Q - quit.
  Ctrl+Z - undo the last change of the scheme.    Ctrl+Shift+Z - redo it (Ctrl+Y too).
  Ctrl+Shift+P - pick a colour from the screen.    Ctrl+Shift+H - pick the whole scheme from the screen.    Ctrl+E - type a colour.

Contrast Window:
  Shows, while you edit, how well the text and the links read on the background (the WCAG levels AA, AAA and AA for large text) and whether the links can be told from the text. Each row says its ratio and the target it needs. Choose AA or AAA for the fixes. A row that fails has a Fix button: it changes that colour to the nearest one that passes, keeping its hue and every other passing row. Fix All (also in the Edit menu) changes the text and link colours to the nearest scheme in which all five rows pass; where no such scheme keeps the background, it says why and offers one that moves the background too.
  Check &quot;Links are underlined&quot; when the page underlines its links: the rows of links against the text are then shown for information and count for nothing. At AAA they count for nothing either, because 7:1 on the background and 3:1 against the text cannot both hold: links must be underlined or otherwise marked. In the contrast window Esc closes it, and the keys to undo, redo, copy, paste and show the help work as in the main window.

Undo:
  Edit &gt; Undo takes back any change of the scheme: a slider drag or a run of keys on one slider, a typed value, a paste, a custom colour, a Fix or a Fix All. Edit &gt; Redo makes it again.

Colours From Anywhere:
  Edit &gt; Pick from Screen (or the eyedropper button) picks the colour of one pixel anywhere on the screen for the property the sliders edit: a magnifier beside the cross-shaped pointer shows the pixels around it, the colour&apos;s hex digits and its contrast. Click, Enter or Space picks; the arrow keys move the pointer by one pixel, with Shift by ten; Esc or a right click cancels. Edit &gt; Pick Scheme from Screen asks for four picks in a row, the page background, the text, a link and a visited link; Esc ends early and keeps the picks made. For the text and the links, Tab switches the magnifier between the pixel and the text colour: the ink of the letters near the pointer, not their blurred edges. The wheel and + or - zoom the magnifier. Where the desktop lets no program read the screen, its own picker is used; Esc stops waiting for it. File &gt; Pick from Image opens a picture, a screenshot say, in a window of its own to pick from in the same way; so does an image dropped on the window, or pasted while the clipboard holds no text.
  A paste of a single colour (#1a2b3c, rgb(26 43 60), a colour name, six hex digits, or one declaration of it as a browser&apos;s developer tools copy it) sets the property the sliders edit. Edit &gt; Enter Color types one in the same forms. A paste that finds no colour says so at the top of the window, and so does one whose colours are neither a scheme nor one colour, with how many it found.

Simulate:
  Options &gt; Simulate shows the preview as readers with protanopia, deuteranopia, tritanopia or achromatopsia see it; the sliders and values keep the real colours, and the contrast window says whether the links can still be told from the text.

Slider Spaces:
  Options &gt; Sliders chooses what the three sliders set: RGB (red, green and blue, as above), HSL (hue 0 to 360°, saturation and lightness 0 to 100 %) or OKLCH (lightness 0 to 100 %, chroma 0 to 0.4, hue 0 to 360°). In HSL and OKLCH each slider&apos;s box shows its value in its unit; type a number to set it. The arrow keys move a slider by one unit, Page Up and Page Down by ten, and moving one channel never moves the other two. The value strip, the preview and the saved colours stay in hex.
  Each slider&apos;s track shows the colours its channel gives with the other two where they are. Where the scheme would fail the contrast check (at the contrast window&apos;s level, and with its &quot;Links are underlined&quot;), the track is dimmed and hatched, with a tick where the verdict changes. In OKLCH the stretch outside sRGB has a band of squares above and below: a value there shows as Chromium paints it, each channel clipped.</source>
        <translation>Bildschirmelemente:
  Schieberegler - stellen den Rot-, Grün- und Blauanteil der bearbeiteten Farbe ein.
  Hex-Felder - zeigen jeden Anteil als zwei hexadezimale Ziffern; tippen Sie zwei Ziffern (0-9, A-F) ein, um ihn zu setzen.
  Dez-Felder - zeigen jeden Anteil als Dezimalzahl von 0 bis 255; tippen Sie eine Zahl ein, um ihn zu setzen.
  Wertefeld - die Leiste unten zeigt das aktuelle Farbschema: die Hexziffern der Farben von Hintergrund, Text, Link und besuchtem Link.
  Farbkachel - die Vorschau: die Hintergrundfarbe mit einer Probe von Text, einem Link und einem besuchten Link darauf.
  Schnellschaltflächen - Kopieren, Einfügen, Farbe vom Bildschirm aufnehmen, Benutzerdefinierte Farbe, Hilfe &amp; Beenden.
  Farbregler - ziehen Sie sie, klicken Sie auf ihre Pfeile oder ihre Schiene, oder benutzen Sie die Tastatur.
  Eigenschaftsschaltflächen - wählen, welche der Eigenschaften BGColor, Text, Link und VLink die Regler ändern.

Bildschirmfunktionen:
  Ein Klick auf die Farbkachel öffnet den Dialog für benutzerdefinierte Farben.
  Ein Doppelklick auf einen Wert in der Leiste unten kopiert diesen Wert in die Zwischenablage.
  Das Menü Datei legt Einstellungen für benutzerdefinierte Farben an, lädt oder leert sie.
  Bearbeiten &gt; Kontrast prüfen öffnet das Kontrastfenster (siehe unten).

Eingetippte Werte:
  Tippen Sie einen Wert in ein Hex- oder Dez-Feld; die Eingabetaste oder das Verlassen des Felds übernimmt ihn, genau wie es das Verschieben des Reglers dorthin täte. Esc stellt den vorher angezeigten Wert wieder her.

Tasten:
  Tab - geht Zeile für Zeile von einem Regler zu seinem Hex- und Dez-Feld, dann weiter zu den Eigenschaftsschaltflächen.
  Pfeiltasten - bewegen den Regler mit dem Fokus um 1.
  Bild aufwärts, Bild abwärts - bewegen ihn um 16; ein Klick auf die Schiene bewirkt dasselbe.
  Pos1, Ende - setzen ihn auf 0 oder 255.
  Strg+C - Farbschema kopieren.    Strg+V - Farbschema einfügen.
  In einem Hex- oder Dez-Feld kopiert Strg+C den markierten Text, und Strg+V tippt einen Wert ein, den das Feld annimmt; ist nichts markiert oder steht ein anderer Text in der Zwischenablage, kopieren sie das Farbschema bzw. fügen es ein.
  Strg+N - benutzerdefinierte Farben leeren.    Strg+O - Datei mit benutzerdefinierten Farben öffnen.
  Strg+S - sie speichern.    Strg+Umschalt+S - sie unter neuem Namen speichern.
  F1 - diese Hilfe.    Strg+Q - beenden.
  Strg+Z - letzte Änderung des Farbschemas rückgängig machen.    Strg+Umschalt+Z - sie wiederholen (auch Strg+Y).
  Strg+Umschalt+P - Farbe vom Bildschirm aufnehmen.    Strg+Umschalt+H - ganzes Farbschema vom Bildschirm aufnehmen.    Strg+E - Farbe eingeben.

Kontrastfenster:
  Zeigt während des Bearbeitens, wie gut Text und Links auf dem Hintergrund lesbar sind (die WCAG-Stufen AA, AAA und AA für großen Text) und ob sich die Links vom Text unterscheiden lassen. Jede Zeile nennt ihr Kontrastverhältnis und den Zielwert, den sie braucht. Wählen Sie AA oder AAA als Zielstufe für das Beheben. Eine Zeile, die ihren Zielwert nicht erfüllt, hat eine Schaltfläche „Beheben“: Sie ändert diese Farbe in die nächstgelegene, die den Zielwert erfüllt; dabei bleiben ihr Farbton und jede andere Zeile, die ihren Zielwert erfüllt, erhalten. „Alles beheben“ (auch im Menü Bearbeiten) ändert die Text- und Linkfarben in das nächstgelegene Farbschema, in dem alle fünf Zeilen ihren Zielwert erfüllen; gibt es kein solches Farbschema mit demselben Hintergrund, nennt es den Grund und bietet eines an, das auch den Hintergrund ändert.
  Aktivieren Sie „Links sind unterstrichen“, wenn die Seite ihre Links unterstreicht: Die Zeilen der Links gegenüber dem Text werden dann nur zur Information gezeigt und zählen nicht. Bei AAA zählen sie ebenfalls nicht, denn 7:1 auf dem Hintergrund und 3:1 gegenüber dem Text sind nicht zugleich erreichbar: Links müssen unterstrichen oder anders gekennzeichnet sein. Im Kontrastfenster schließt Esc das Fenster, und die Tasten zum Rückgängigmachen, Wiederholen, Kopieren, Einfügen und für die Hilfe funktionieren wie im Hauptfenster.

Rückgängig:
  Bearbeiten &gt; Rückgängig nimmt jede Änderung des Farbschemas zurück: das Ziehen eines Reglers oder eine Folge von Tastendrücken an einem Regler, einen eingetippten Wert, ein Einfügen, eine benutzerdefinierte Farbe, ein „Beheben“ oder ein „Alles beheben“. Bearbeiten &gt; Wiederholen führt die Änderung erneut aus.

Farben von überall:
  Bearbeiten &gt; Farbe vom Bildschirm aufnehmen (oder die Pipetten-Schaltfläche) nimmt die Farbe eines Pixels an beliebiger Stelle des Bildschirms für die Eigenschaft auf, die die Regler bearbeiten: Eine Lupe neben dem kreuzförmigen Mauszeiger zeigt die Pixel um ihn herum, die Hexziffern der Farbe und ihren Kontrast. Klick, Eingabetaste oder Leertaste nimmt auf; die Pfeiltasten bewegen den Zeiger um ein Pixel, mit Umschalt um zehn; Esc oder ein Rechtsklick bricht ab. Bearbeiten &gt; Farbschema vom Bildschirm aufnehmen bittet nacheinander um vier Farben: den Seitenhintergrund, den Text, einen Link und einen besuchten Link; Esc beendet vorzeitig und behält die schon aufgenommenen Farben. Beim Text und bei den Links wechselt Tab in der Lupe zwischen dem Pixel und der Textfarbe: der Farbe der Buchstaben nahe dem Zeiger, nicht ihrer unscharfen Ränder. Mausrad und + oder - vergrößern oder verkleinern die Lupe. Wo die Arbeitsumgebung keinem Programm erlaubt, den Bildschirm zu lesen, wird ihre eigene Farbauswahl verwendet; Esc hört auf, auf sie zu warten. Datei &gt; Farbe aus Bild aufnehmen öffnet ein Bild, etwa ein Bildschirmfoto, in einem eigenen Fenster, um daraus ebenso Farben aufzunehmen; ebenso ein auf das Fenster gezogenes Bild oder eines, das eingefügt wird, während die Zwischenablage keinen Text enthält.
  Das Einfügen einer einzelnen Farbe (#1a2b3c, rgb(26 43 60), ein Farbname, sechs Hexziffern oder eine einzelne Deklaration mit ihr, wie die Entwicklerwerkzeuge eines Browsers sie kopieren) setzt die Eigenschaft, die die Regler bearbeiten. Mit Bearbeiten &gt; Farbe eingeben tippen Sie eine Farbe in denselben Formen ein. Findet das Einfügen keine Farbe, meldet es das oben im Fenster, ebenso mit ihrer Anzahl, wenn die gefundenen Farben weder ein Farbschema noch eine einzelne Farbe sind.

Simulieren:
  Optionen &gt; Simulieren zeigt die Vorschau so, wie Menschen mit Protanopie, Deuteranopie, Tritanopie oder Achromatopsie sie sehen; Regler und Werte behalten die echten Farben, und das Kontrastfenster sagt, ob sich die Links noch vom Text unterscheiden lassen.

Schieberegler-Farbräume:
  Optionen &gt; Schieberegler legt fest, was die drei Regler einstellen: RGB (Rot, Grün und Blau, wie oben), HSL (Farbton 0 bis 360°, Sättigung und Helligkeit 0 bis 100 %) oder OKLCH (Helligkeit 0 bis 100 %, Chroma 0 bis 0,4, Farbton 0 bis 360°). In HSL und OKLCH zeigt das Feld jedes Reglers seinen Wert in seiner Einheit; eine eingegebene Zahl setzt ihn. Die Pfeiltasten bewegen einen Regler um eine Einheit, Bild auf und Bild ab um zehn, und ein bewegter Kanal bewegt nie die beiden anderen. Die Werteleiste, die Vorschau und die gespeicherten Farben bleiben hexadezimal.
  Die Leiste jedes Reglers zeigt die Farben, die sein Kanal ergibt, während die beiden anderen bleiben, wo sie sind. Wo das Farbschema die Kontrastprüfung nicht erfüllen würde (in der Stufe des Kontrastfensters und mit dessen „Links sind unterstrichen“), ist die Leiste abgedunkelt und schraffiert, mit einem Strich, wo sich das Ergebnis ändert. In OKLCH trägt der Bereich außerhalb von sRGB oben und unten ein Band aus Quadraten: Ein Wert dort erscheint, wie Chromium ihn darstellt, jeder Kanal beschnitten.</translation>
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

To paste, first copy the BODY tag of a page to the clipboard, then press the paste button: the colours of the tag become the current scheme. A whole page or its style sheet can be pasted too: its colours are read as a browser shows them, and Options &gt; Read Pages As chooses whether its light or its dark colours are taken. So can the declarations a browser&apos;s developer tools copy, or a style attribute: they are read as the style of the page&apos;s BODY.

Edit &gt; Copy Color As copies the colour the sliders edit at once, as hex (#1A2B3C), rgb(), hsl() or oklch(), with the fewest decimals that read back as the same colour. Copy as CSS writes its colours in the notation of the sliders&apos; space. The hint of a value at the bottom names its CSS colour, or the nearest one.</source>
        <translation>Die Kopierfunktionen legen HTML-Attributtext für die Farbeigenschaften in die Zwischenablage, bereit zum Einfügen in das BODY-Tag eines HTML-Dokuments.

Es gibt zwei Arten zu kopieren:
  Die Schaltfläche „Farbschema kopieren“ kopiert das ganze Farbschema: BGCOLOR, TEXT, LINK und VLINK.
  Ein Doppelklick auf eine Eigenschaft unten im Fenster kopiert nur diesen einen Wert.

Bearbeiten &gt; Als CSS kopieren kopiert das ganze Farbschema stattdessen als CSS-Regeln, bereit für ein Stylesheet:
  body { background-color: ...; color: ...; }
  a:link { color: ...; }
  a:visited { color: ...; }

Zum Einfügen kopieren Sie zuerst das BODY-Tag einer Seite in die Zwischenablage und klicken dann auf die Schaltfläche „Farbschema einfügen“: Die Farben des Tags werden zum aktuellen Farbschema. Auch eine ganze Seite oder ihr Stylesheet lässt sich einfügen: Ihre Farben werden so gelesen, wie ein Browser sie zeigt, und Optionen &gt; Seiten lesen als bestimmt, ob ihre hellen oder ihre dunklen Farben übernommen werden. Ebenso die Deklarationen, die die Entwicklerwerkzeuge eines Browsers kopieren, oder ein style-Attribut: Sie werden als Stil des BODY der Seite gelesen.

Bearbeiten &gt; Farbe kopieren als kopiert die Farbe, die die Regler bearbeiten, sofort als Hex (#1A2B3C), rgb(), hsl() oder oklch(), mit den wenigsten Nachkommastellen, die noch als dieselbe Farbe zurückgelesen werden. Als CSS kopieren schreibt seine Farben in der Schreibweise des Farbraums der Regler. Die Kurzinfo eines Werts unten nennt seine CSS-Farbe oder die nächstgelegene.</translation>
    </message>
</context>
<context>
    <name>huedora::ContrastWindow</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegenüber %2</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>%1 beheben</translation>
    </message>
    <message>
        <source>Change %1 to the nearest colour that passes.</source>
        <translation>%1 in die nächstgelegene Farbe ändern, die den Zielwert erfüllt.</translation>
    </message>
    <message>
        <source>Changes the %1 colour to the nearest one with which this row passes and the rows that pass still do.</source>
        <translation>Ändert die Farbe %1 in die nächstgelegene, mit der diese Zeile ihren Zielwert erfüllt, ohne dass eine Zeile, die ihren Zielwert schon erfüllt, ihn dann nicht mehr erfüllt.</translation>
    </message>
    <message>
        <source>Links are &amp;underlined</source>
        <translation>Links sind &amp;unterstrichen</translation>
    </message>
    <message>
        <source>Underlined links need no contrast against the text.</source>
        <translation>Unterstrichene Links brauchen keinen Kontrast zum Text.</translation>
    </message>
    <message>
        <source>When on, the rows of links against the text are for information only and count for nothing in the verdict and the fixes.</source>
        <translation>Wenn aktiviert, dienen die Zeilen der Links gegenüber dem Text nur zur Information und zählen weder für das Ergebnis noch für das Beheben.</translation>
    </message>
    <message>
        <source>Fix &amp;to:</source>
        <translation>Ziel&amp;stufe:</translation>
    </message>
    <message>
        <source>Fix to %1</source>
        <translation>Zielstufe %1</translation>
    </message>
    <message>
        <source>The level the rows on the background are held to and fixed to.</source>
        <translation>Die Stufe, die die Zeilen auf dem Hintergrund erfüllen müssen und auf die das Beheben zielt.</translation>
    </message>
    <message>
        <source>Move the &amp;Background Too</source>
        <translation>Auch den &amp;Hintergrund ändern</translation>
    </message>
    <message>
        <source>Apply the nearest passing scheme, with the background changed too.</source>
        <translation>Das nächstgelegene Farbschema übernehmen, das die Vorgaben erfüllt; dabei ändert sich auch der Hintergrund.</translation>
    </message>
    <message>
        <source>Applies the nearest scheme that passes, which changes the background.</source>
        <translation>Übernimmt das nächstgelegene Farbschema, das die Vorgaben erfüllt; es ändert den Hintergrund.</translation>
    </message>
    <message>
        <source>Fix A&amp;ll</source>
        <translation>Alles &amp;beheben</translation>
    </message>
    <message>
        <source>Change the scheme to the nearest one in which every row that counts passes.</source>
        <translation>Das Farbschema in das nächstgelegene ändern, in dem jede zählende Zeile ihren Zielwert erfüllt.</translation>
    </message>
    <message>
        <source>Changes the scheme to the nearest one in which every row that counts passes, keeping the background where it can.</source>
        <translation>Ändert das Farbschema in das nächstgelegene, in dem jede zählende Zeile ihren Zielwert erfüllt, und behält den Hintergrund, wo es geht.</translation>
    </message>
    <message>
        <source>Options &gt; Simulate shows how readers with colour blindness tell links from text.</source>
        <translation>Optionen &gt; Simulieren zeigt, wie Menschen mit Farbenblindheit Links vom Text unterscheiden.</translation>
    </message>
    <message>
        <source>Fix All</source>
        <translation>Alles beheben</translation>
    </message>
</context>
<context>
    <name>huedora::EnterColorBox</name>
    <message>
        <source>Enter Color</source>
        <translation>Farbe eingeben</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Farbfeld %1</translation>
    </message>
    <message>
        <source>Not a colour</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>No swatch</source>
        <translation>Kein Farbfeld</translation>
    </message>
</context>
<context>
    <name>huedora::Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s text: the message, ended as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Zeile zu lang</translation>
    </message>
    <message>
        <source>Too many lines</source>
        <translation>Zu viele Zeilen</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>huedora::ImageFile</name>
    <message>
        <source>Not a PNG, JPEG, WebP, BMP or GIF image: %1</source>
        <translation>Kein PNG-, JPEG-, WebP-, BMP- oder GIF-Bild: %1</translation>
    </message>
    <message>
        <source>The image is too large to open: %1 has %2 x %3 pixels, more than %4 million</source>
        <extracomment>%1 is the image&apos;s name, %2 x %3 its size, %4 the limit in millions.</extracomment>
        <translation>Das Bild ist zu groß zum Öffnen: %1 hat %2 × %3 Pixel, mehr als %4 Millionen</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete: %1</source>
        <translation>Das Bild ist beschädigt oder unvollständig: %1</translation>
    </message>
</context>
<context>
    <name>huedora::ImageView</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>huedora::ImageWindow</name>
    <message>
        <source>Pick Sc&amp;heme</source>
        <translation>&amp;Farbschema aufnehmen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An Fenster &amp;anpassen</translation>
    </message>
    <message>
        <source>Pick from Image - %1</source>
        <extracomment>The image window&apos;s title: the image&apos;s name.</extracomment>
        <translation>Farbe aus Bild aufnehmen - %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The image&apos;s zoom: &quot;100%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>huedora::Magnifier</name>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Outside the screen</source>
        <translation>Außerhalb des Bildschirms</translation>
    </message>
    <message>
        <source>Click or Enter picks, Esc cancels</source>
        <translation>Klick oder Eingabe nimmt auf, Esc bricht ab</translation>
    </message>
    <message>
        <source>Takes the pixel under the pointer</source>
        <translation>Nimmt das Pixel unter dem Zeiger</translation>
    </message>
    <message>
        <source>Takes the text colour from the marked pixel</source>
        <translation>Nimmt die Textfarbe vom markierten Pixel</translation>
    </message>
    <message>
        <source>No text here: takes the pixel under the pointer</source>
        <translation>Hier kein Text: nimmt das Pixel unter dem Zeiger</translation>
    </message>
    <message>
        <source>%1x: wheel, + or -</source>
        <extracomment>The magnifier&apos;s zoom: &quot;8x: wheel, + or -&quot;.</extracomment>
        <translation>%1x: Mausrad, + oder -</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Tab switches</source>
        <translation>Tab wechselt</translation>
    </message>
</context>
<context>
    <name>huedora::QtDesktop</name>
    <message>
        <source>Color Files (*.clr)</source>
        <extracomment>The file dialogs&apos; filter; the pattern in brackets stays as it is.</extracomment>
        <translation>Farbdateien (*.clr)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Pick from Image</source>
        <translation>Farbe aus Bild aufnehmen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <extracomment>The image dialog&apos;s filters; the patterns in brackets stay as they are.</extracomment>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>huedora::RowText</name>
    <message>
        <source>%1, seen with protanopia</source>
        <translation>%1 bei Protanopie</translation>
    </message>
    <message>
        <source>%1, seen with deuteranopia</source>
        <translation>%1 bei Deuteranopie</translation>
    </message>
    <message>
        <source>%1, seen with tritanopia</source>
        <translation>%1 bei Tritanopie</translation>
    </message>
    <message>
        <source>%1, seen with achromatopsia</source>
        <translation>%1 bei Achromatopsie</translation>
    </message>
    <message>
        <source>background</source>
        <translation>des Hintergrunds</translation>
    </message>
    <message>
        <source>text</source>
        <translation>des Texts</translation>
    </message>
    <message>
        <source>link</source>
        <translation>des Links</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>des besuchten Links</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>Text auf Hintergrund</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>Besuchter Link auf Hintergrund</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>Link gegenüber Text</translation>
    </message>
    <message>
        <source>Visited link against text</source>
        <translation>Besuchter Link gegenüber Text</translation>
    </message>
    <message>
        <source>%1 to be told from text without an underline</source>
        <translation>%1 zur Unterscheidung vom Text ohne Unterstreichung</translation>
    </message>
    <message>
        <source>%1 for normal text (%2)</source>
        <translation>%1 für normalen Text (%2)</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>erfüllt</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>nicht erfüllt</translation>
    </message>
    <message>
        <source>%1: %2; links are underlined, so no contrast against text is needed</source>
        <translation>%1: %2; Links sind unterstrichen, daher ist kein Kontrast zum Text nötig</translation>
    </message>
    <message>
        <source>%1: %2; at %3 links must be underlined or otherwise marked, so no contrast against text is needed</source>
        <translation>%1: %2; bei %3 müssen Links unterstrichen oder anders gekennzeichnet sein, daher ist kein Kontrast zum Text nötig</translation>
    </message>
    <message>
        <source>%1: %2, needs %3: %4</source>
        <translation>%1: %2, benötigt %3: %4</translation>
    </message>
    <message>
        <source>Links also need a cue other than colour, such as an underline, when hovered or focused.</source>
        <translation>Links brauchen außerdem beim Überfahren mit der Maus und im Fokus ein Merkmal außer der Farbe, etwa eine Unterstreichung.</translation>
    </message>
    <message>
        <source>At %1, links must be underlined or otherwise marked, because %2 on the background and %3 against the text cannot both hold.</source>
        <translation>Bei %1 müssen Links unterstrichen oder anders gekennzeichnet sein, denn %2 auf dem Hintergrund und %3 gegenüber dem Text sind nicht zugleich erreichbar.</translation>
    </message>
    <message>
        <source>normal text: %1 %2, %3 %4; large text: %1 %5, %3 %6</source>
        <translation>normaler Text: %1 %2, %3 %4; großer Text: %1 %5, %3 %6</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the %1 colour</source>
        <translation>die Farbe %1</translation>
    </message>
    <message>
        <source>the %1 colours</source>
        <translation>die Farben %1</translation>
    </message>
    <message>
        <source>No text and link colours pass on this background: it is too close to mid-grey.</source>
        <translation>Auf diesem Hintergrund erfüllen keine Text- und Linkfarben die Vorgaben: Er liegt zu nah am mittleren Grau.</translation>
    </message>
    <message>
        <source>No lightness of these text and link colours passes on this background: it is close to mid-grey.</source>
        <translation>Bei keiner Helligkeit erfüllen diese Text- und Linkfarben auf diesem Hintergrund die Vorgaben: Er liegt nah am mittleren Grau.</translation>
    </message>
    <message>
        <source>all five rows</source>
        <translation>alle fünf Zeilen</translation>
    </message>
    <message>
        <source>the three rows on the background</source>
        <translation>die drei Zeilen auf dem Hintergrund</translation>
    </message>
    <message>
        <source>All five rows already pass at %1.</source>
        <translation>Alle fünf Zeilen erfüllen bereits die Stufe %1.</translation>
    </message>
    <message>
        <source>The three rows on the background already pass at %1.</source>
        <translation>Die drei Zeilen auf dem Hintergrund erfüllen bereits die Stufe %1.</translation>
    </message>
    <message>
        <source>Changed %1: %2 now pass at %3.</source>
        <translation>Geändert: %1. Jetzt erfüllen %2 die Stufe %3.</translation>
    </message>
    <message>
        <source>%1 The nearest scheme that passes changes %2.</source>
        <translation>%1 Das nächstgelegene Farbschema, das die Vorgaben erfüllt, ändert %2.</translation>
    </message>
    <message>
        <source>%1 No scheme passes %2 at %3.</source>
        <translation>%1 In keinem Farbschema erfüllen %2 die Stufe %3.</translation>
    </message>
    <message>
        <source>Changed the background too: %1 now pass at %2.</source>
        <translation>Auch der Hintergrund wurde geändert: Jetzt erfüllen %1 die Stufe %2.</translation>
    </message>
    <message>
        <source>%1 already passes.</source>
        <translation>%1 erfüllt den Zielwert bereits.</translation>
    </message>
    <message>
        <source>%1 counts for nothing here.</source>
        <translation>%1 zählt hier nicht.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background and keeps %3 passing.</source>
        <translation>Bei keiner Helligkeit erreicht die Farbe %1 %2 auf dem Hintergrund, ohne dass eine dieser Zeilen ihren Zielwert nicht mehr erfüllt: %3.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text and keeps %3 passing.</source>
        <translation>Bei keiner Helligkeit erreicht die Farbe %1 %2 gegenüber dem Text, ohne dass eine dieser Zeilen ihren Zielwert nicht mehr erfüllt: %3.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background.</source>
        <translation>Bei keiner Helligkeit erreicht die Farbe %1 %2 auf dem Hintergrund.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text.</source>
        <translation>Bei keiner Helligkeit erreicht die Farbe %1 %2 gegenüber dem Text.</translation>
    </message>
</context>
<context>
    <name>huedora::TColor_Scan</name>
    <message>
        <source>Read Pages &amp;As</source>
        <translation>Seiten &amp;lesen als</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Copy %1 setting to the clipboard?</source>
        <translation>Einstellung %1 in die Zwischenablage kopieren?</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Benutzerdefinierte Farbe</translation>
    </message>
    <message>
        <source>Select Property</source>
        <translation>Eigenschaft wählen</translation>
    </message>
    <message>
        <source>Click the page background</source>
        <translation>Klicken Sie auf den Seitenhintergrund</translation>
    </message>
    <message>
        <source>Click the text</source>
        <translation>Klicken Sie auf den Text</translation>
    </message>
    <message>
        <source>Click a link</source>
        <translation>Klicken Sie auf einen Link</translation>
    </message>
    <message>
        <source>Click a visited link</source>
        <translation>Klicken Sie auf einen besuchten Link</translation>
    </message>
    <message>
        <source>P&amp;ick from Screen</source>
        <translation>Farbe vom Bildschirm auf&amp;nehmen</translation>
    </message>
    <message>
        <source>Pick Sc&amp;heme from Screen</source>
        <translation>Farbschema vom Bildschirm &amp;aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Enter Color...</source>
        <translation>Farbe ein&amp;geben...</translation>
    </message>
    <message>
        <source>Click a colour for %1</source>
        <translation>Klicken Sie auf eine Farbe für %1</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard or the pointer.</source>
        <translation>Vom Bildschirm kann nichts aufgenommen werden: Ein anderes Programm hält Tastatur oder Maus fest.</translation>
    </message>
    <message>
        <source>Pick Scheme</source>
        <translation>Farbschema aufnehmen</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Das Desktop-Portal hat keine Farbe geliefert.</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop portal, which this desktop does not offer.</source>
        <translation>Zum Aufnehmen vom Bildschirm braucht es das Desktop-Portal, das diese Arbeitsumgebung nicht bietet.</translation>
    </message>
    <message>
        <source>No colours found in the clipboard.</source>
        <translation>Keine Farben in der Zwischenablage gefunden.</translation>
    </message>
    <message>
        <source>Enter Color</source>
        <translation>Farbe eingeben</translation>
    </message>
    <message>
        <source>&amp;Normal Vision</source>
        <translation>&amp;Normales Sehen</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopie</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>T&amp;ritanopia</source>
        <translation>T&amp;ritanopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Achromatopsie</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Si&amp;mulate</source>
        <translation>Si&amp;mulieren</translation>
    </message>
    <message>
        <source>Huedora - %1</source>
        <extracomment>The window&apos;s title while a simulation is on: the program, the simulation.</extracomment>
        <translation>Huedora – %1</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>Alles &amp;beheben</translation>
    </message>
    <message>
        <source>Red Level</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>Green Level</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>Blue Level</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>Sets the red level of the selected colour, from 0 to 255.</source>
        <translation>Setzt den Rotanteil der gewählten Farbe, von 0 bis 255.</translation>
    </message>
    <message>
        <source>Sets the green level of the selected colour, from 0 to 255.</source>
        <translation>Setzt den Grünanteil der gewählten Farbe, von 0 bis 255.</translation>
    </message>
    <message>
        <source>Sets the blue level of the selected colour, from 0 to 255.</source>
        <translation>Setzt den Blauanteil der gewählten Farbe, von 0 bis 255.</translation>
    </message>
    <message>
        <source>The red level in hexadecimal: type two digits and press Enter.</source>
        <translation>Der Rotanteil hexadezimal: zwei Ziffern eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>The green level in hexadecimal: type two digits and press Enter.</source>
        <translation>Der Grünanteil hexadezimal: zwei Ziffern eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>The blue level in hexadecimal: type two digits and press Enter.</source>
        <translation>Der Blauanteil hexadezimal: zwei Ziffern eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>The red level in decimal: type 0 to 255 and press Enter.</source>
        <translation>Der Rotanteil dezimal: 0 bis 255 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>The green level in decimal: type 0 to 255 and press Enter.</source>
        <translation>Der Grünanteil dezimal: 0 bis 255 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>The blue level in decimal: type 0 to 255 and press Enter.</source>
        <translation>Der Blauanteil dezimal: 0 bis 255 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Edit the background colour with the sliders.</source>
        <translation>Die Hintergrundfarbe mit den Reglern bearbeiten.</translation>
    </message>
    <message>
        <source>Edit the text colour with the sliders.</source>
        <translation>Die Textfarbe mit den Reglern bearbeiten.</translation>
    </message>
    <message>
        <source>Edit the link colour with the sliders.</source>
        <translation>Die Linkfarbe mit den Reglern bearbeiten.</translation>
    </message>
    <message>
        <source>Edit the visited link colour with the sliders.</source>
        <translation>Die Farbe besuchter Links mit den Reglern bearbeiten.</translation>
    </message>
    <message>
        <source>The background colour as copied; double-click to copy it.</source>
        <translation>Die Hintergrundfarbe, wie sie kopiert wird; Doppelklick kopiert sie.</translation>
    </message>
    <message>
        <source>The text colour as copied; double-click to copy it.</source>
        <translation>Die Textfarbe, wie sie kopiert wird; Doppelklick kopiert sie.</translation>
    </message>
    <message>
        <source>The link colour as copied; double-click to copy it.</source>
        <translation>Die Linkfarbe, wie sie kopiert wird; Doppelklick kopiert sie.</translation>
    </message>
    <message>
        <source>The visited link colour as copied; double-click to copy it.</source>
        <translation>Die Farbe besuchter Links, wie sie kopiert wird; Doppelklick kopiert sie.</translation>
    </message>
    <message>
        <source>The scheme&apos;s four values, as they are copied.</source>
        <translation>Die vier Werte des Farbschemas, wie sie kopiert werden.</translation>
    </message>
    <message>
        <source>Copies the whole scheme to the clipboard as BODY attributes.</source>
        <translation>Kopiert das ganze Farbschema als BODY-Attribute in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Reads a scheme from the clipboard: BODY attributes or CSS.</source>
        <translation>Liest ein Farbschema aus der Zwischenablage: BODY-Attribute oder CSS.</translation>
    </message>
    <message>
        <source>Picks the selected colour from anywhere on the screen.</source>
        <translation>Nimmt die gewählte Farbe von einer beliebigen Stelle des Bildschirms auf.</translation>
    </message>
    <message>
        <source>Opens the colour dialog with the sixteen custom colours.</source>
        <translation>Öffnet den Farbdialog mit den sechzehn benutzerdefinierten Farben.</translation>
    </message>
    <message>
        <source>Shows the help.</source>
        <translation>Zeigt die Hilfe.</translation>
    </message>
    <message>
        <source>Ends Huedora.</source>
        <translation>Beendet Huedora.</translation>
    </message>
    <message>
        <source>The scheme&apos;s text and links on its background. Click it for the colour dialog.</source>
        <translation>Text und Links des Farbschemas auf seinem Hintergrund. Klicken Sie darauf für den Farbdialog.</translation>
    </message>
    <message>
        <source>How regular text shows on the background.</source>
        <translation>So erscheint normaler Text auf dem Hintergrund.</translation>
    </message>
    <message>
        <source>How links show on the background.</source>
        <translation>So erscheinen Links auf dem Hintergrund.</translation>
    </message>
    <message>
        <source>How visited links show on the background.</source>
        <translation>So erscheinen besuchte Links auf dem Hintergrund.</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 Rot</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 Grün</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1 Blau</translation>
    </message>
    <message>
        <source>%1: %2, %3 %4</source>
        <translation>%1: %2, %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>%n colours found, but not as a scheme or one colour. Copy one of them.</source>
        <translation>
            <numerusform>%n Farbe gefunden, aber weder als Farbschema noch als einzelne Farbe. Kopieren Sie nur diese Farbe.</numerusform>
            <numerusform>%n Farben gefunden, aber weder als Farbschema noch als einzelne Farbe. Kopieren Sie eine davon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick from &amp;Image...</source>
        <translation>Farbe aus B&amp;ild aufnehmen...</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s colour picker. Esc cancels.</source>
        <translation>Warten auf die Farbauswahl der Arbeitsumgebung. Esc bricht ab.</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its screenshot portal is version %1, picking needs version %2.</source>
        <translation>Das Desktop-Portal ist zu alt zum Aufnehmen von Farben: Sein Bildschirmfoto-Portal hat Version %1, das Aufnehmen braucht Version %2.</translation>
    </message>
    <message>
        <source>Pick the colour from an image instead (a screenshot, say)?</source>
        <translation>Stattdessen die Farbe aus einem Bild aufnehmen (etwa einem Bildschirmfoto)?</translation>
    </message>
    <message>
        <source>the clipboard&apos;s image</source>
        <translation>das Bild aus der Zwischenablage</translation>
    </message>
    <message>
        <source>the dropped image</source>
        <translation>das abgelegte Bild</translation>
    </message>
    <message>
        <source>Sli&amp;ders</source>
        <translation>Schiebe&amp;regler</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;HSL</source>
        <translation>&amp;HSL</translation>
    </message>
    <message>
        <source>&amp;OKLCH</source>
        <translation>&amp;OKLCH</translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation>&amp;Farbe kopieren als</translation>
    </message>
    <message>
        <source>He&amp;x</source>
        <translation>He&amp;x</translation>
    </message>
    <message>
        <source>&amp;rgb()</source>
        <translation>&amp;rgb()</translation>
    </message>
    <message>
        <source>&amp;hsl()</source>
        <translation>&amp;hsl()</translation>
    </message>
    <message>
        <source>&amp;oklch()</source>
        <translation>&amp;oklch()</translation>
    </message>
    <message>
        <source>near %1 (%2 apart in Oklab)</source>
        <extracomment>The nearest CSS colour name, and how far the colour is from it.</extracomment>
        <translation>nahe %1 (Abstand %2 in Oklab)</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Change the hue.</source>
        <translation>Farbton ändern.</translation>
    </message>
    <message>
        <source>%1 hue</source>
        <translation>%1 Farbton</translation>
    </message>
    <message>
        <source>Sets the hue of the selected colour, from 0° to 360°.</source>
        <translation>Setzt den Farbton der gewählten Farbe, von 0° bis 360°.</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Hue value</source>
        <translation>Farbtonwert</translation>
    </message>
    <message>
        <source>Hue in degrees.</source>
        <translation>Farbton in Grad.</translation>
    </message>
    <message>
        <source>The hue in degrees: type 0 to 360 and press Enter.</source>
        <translation>Der Farbton in Grad: 0 bis 360 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Change the saturation.</source>
        <translation>Sättigung ändern.</translation>
    </message>
    <message>
        <source>%1 saturation</source>
        <translation>%1 Sättigung</translation>
    </message>
    <message>
        <source>Sets the saturation of the selected colour, from 0 % to 100 %.</source>
        <translation>Setzt die Sättigung der gewählten Farbe, von 0 % bis 100 %.</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Sättigungswert</translation>
    </message>
    <message>
        <source>Saturation in percent.</source>
        <translation>Sättigung in Prozent.</translation>
    </message>
    <message>
        <source>The saturation in percent: type 0 to 100 and press Enter.</source>
        <translation>Die Sättigung in Prozent: 0 bis 100 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Change the lightness.</source>
        <translation>Helligkeit ändern.</translation>
    </message>
    <message>
        <source>%1 lightness</source>
        <translation>%1 Helligkeit</translation>
    </message>
    <message>
        <source>Sets the lightness of the selected colour, from 0 % to 100 %.</source>
        <translation>Setzt die Helligkeit der gewählten Farbe, von 0 % bis 100 %.</translation>
    </message>
    <message>
        <source>lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Lightness value</source>
        <translation>Helligkeitswert</translation>
    </message>
    <message>
        <source>Lightness in percent.</source>
        <translation>Helligkeit in Prozent.</translation>
    </message>
    <message>
        <source>The lightness in percent: type 0 to 100 and press Enter.</source>
        <translation>Die Helligkeit in Prozent: 0 bis 100 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Change the chroma.</source>
        <translation>Chroma ändern.</translation>
    </message>
    <message>
        <source>%1 chroma</source>
        <translation>%1 Chroma</translation>
    </message>
    <message>
        <source>Sets the chroma of the selected colour, from 0 to 0.4.</source>
        <translation>Setzt das Chroma der gewählten Farbe, von 0 bis 0,4.</translation>
    </message>
    <message>
        <source>chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Chroma value</source>
        <translation>Chromawert</translation>
    </message>
    <message>
        <source>Chroma, from 0 to 0.4.</source>
        <translation>Chroma, von 0 bis 0,4.</translation>
    </message>
    <message>
        <source>The chroma: type 0 to 0.4 and press Enter.</source>
        <translation>Das Chroma: 0 bis 0,4 eingeben und die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Outside sRGB: shows as #%1, each channel clipped, as Chromium paints it.</source>
        <extracomment>The box&apos;s hint where an OKLCH value lies outside sRGB: the colour Chromium paints for it, in hex.</extracomment>
        <translation>Außerhalb von sRGB: erscheint als #%1, jeder Kanal beschnitten, wie Chromium es darstellt.</translation>
    </message>
    <message>
        <source>at %1</source>
        <extracomment>One position of a slider where the scheme passes: &quot;at 46°&quot;.</extracomment>
        <translation>bei %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>A stretch of a slider where the scheme passes: &quot;from 0 % to 46 %&quot;.</extracomment>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>Fails %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2: %1 bei keinem Wert erfüllt.</translation>
    </message>
    <message>
        <source>Passes %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2: %1 bei jedem Wert erfüllt.</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the stretches where the scheme passes.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>Passes %1 %2 %3.</source>
        <extracomment>%1: the level (AA, AAA), %2: where (&quot;from 0 % to 46 %&quot;), %3: the channel (&quot;lightness&quot;): &quot;Passes AA from 0 % to 46 % lightness.&quot;</extracomment>
        <translation>%3: %1 erfüllt %2.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The channels of the RGB sliders, in the passes sentence.</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>huedora::THelpForm</name>
    <message>
        <source>Help pages</source>
        <translation>Hilfeseiten</translation>
    </message>
</context>
</TS>
