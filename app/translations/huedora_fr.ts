<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation>Nom du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Change Red color level.</source>
        <translation>Modifier le niveau de rouge.</translation>
    </message>
    <message>
        <source>Change Green color level.</source>
        <translation>Modifier le niveau de vert.</translation>
    </message>
    <message>
        <source>Change Blue color level.</source>
        <translation>Modifier le niveau de bleu.</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal value.</source>
        <translation>Valeur hexadécimale.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Decimal Value.</source>
        <translation>Valeur décimale.</translation>
    </message>
    <message>
        <source>Red hexadecimal value</source>
        <translation>Rouge en hexadécimal</translation>
    </message>
    <message>
        <source>Red hexadecimal value.</source>
        <translation>Niveau de rouge en hexadécimal.</translation>
    </message>
    <message>
        <source>Green hexadecimal value</source>
        <translation>Vert en hexadécimal</translation>
    </message>
    <message>
        <source>Green hexadecimal value.</source>
        <translation>Niveau de vert en hexadécimal.</translation>
    </message>
    <message>
        <source>Blue hexadecimal value</source>
        <translation>Bleu en hexadécimal</translation>
    </message>
    <message>
        <source>Blue hexadecimal value.</source>
        <translation>Niveau de bleu en hexadécimal.</translation>
    </message>
    <message>
        <source>Red decimal value</source>
        <translation>Rouge en décimal</translation>
    </message>
    <message>
        <source>Red decimal value.</source>
        <translation>Niveau de rouge en décimal.</translation>
    </message>
    <message>
        <source>Green decimal value</source>
        <translation>Vert en décimal</translation>
    </message>
    <message>
        <source>Green decimal value.</source>
        <translation>Niveau de vert en décimal.</translation>
    </message>
    <message>
        <source>Blue decimal value</source>
        <translation>Bleu en décimal</translation>
    </message>
    <message>
        <source>Blue decimal value.</source>
        <translation>Niveau de bleu en décimal.</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Change background color.</source>
        <translation>Modifier la couleur de fond.</translation>
    </message>
    <message>
        <source>Change text color.</source>
        <translation>Modifier la couleur du texte.</translation>
    </message>
    <message>
        <source>Change link color.</source>
        <translation>Modifier la couleur des liens.</translation>
    </message>
    <message>
        <source>Change visited link color.</source>
        <translation>Modifier la couleur des liens visités.</translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation>Copier le jeu de couleurs</translation>
    </message>
    <message>
        <source>Copy Color Scheme to the clipboard.</source>
        <translation>Copier le jeu de couleurs dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Paste Scheme</source>
        <translation>Coller le jeu de couleurs</translation>
    </message>
    <message>
        <source>Paste colors from clipboard.</source>
        <translation>Coller les couleurs du presse-papiers.</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>View custom colors.</source>
        <translation>Afficher les couleurs personnalisées.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help.  What&apos;s going on here?</source>
        <translation>Aide. Que se passe-t-il ici&#x202f;?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Bye! Bye!</source>
        <translation>Au revoir&#x202f;!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Press Mouse Button here for Custom Colors!</source>
        <translation>Cliquez ici pour les couleurs personnalisées&#x202f;!</translation>
    </message>
    <message>
        <source>This is how regular text will appear.</source>
        <translation>Voici le texte normal.</translation>
    </message>
    <message>
        <source>Basic text colors.</source>
        <translation>Couleurs du texte.</translation>
    </message>
    <message>
        <source>This is how links will appear.</source>
        <translation>Voici les liens.</translation>
    </message>
    <message>
        <source>The color of places yet to be explored.</source>
        <translation>La couleur des lieux encore à explorer.</translation>
    </message>
    <message>
        <source>This is how visited links will appear.</source>
        <translation>Voici les liens visités.</translation>
    </message>
    <message>
        <source>The color of places you have already visited.</source>
        <translation>La couleur des lieux déjà visités.</translation>
    </message>
    <message>
        <source>Current Scheme.</source>
        <translation>Jeu de couleurs actuel.</translation>
    </message>
    <message>
        <source>Double-Click here to copy to clipboard!</source>
        <translation>Double-cliquez ici pour copier dans le presse-papiers&#x202f;!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy Scheme</source>
        <translation>&amp;Copier le jeu de couleurs</translation>
    </message>
    <message>
        <source>Copy as C&amp;SS</source>
        <translation>Copier en C&amp;SS</translation>
    </message>
    <message>
        <source>&amp;Paste Scheme</source>
        <translation>C&amp;oller le jeu de couleurs</translation>
    </message>
    <message>
        <source>C&amp;ustom Color</source>
        <translation>Co&amp;uleur personnalisée</translation>
    </message>
    <message>
        <source>Copy &amp;Background</source>
        <translation>Copier le &amp;fond</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Copier le &amp;texte</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>Copier le &amp;lien</translation>
    </message>
    <message>
        <source>Copy &amp;VLink</source>
        <translation>Copier le lien &amp;visité</translation>
    </message>
    <message>
        <source>Check C&amp;ontrast...</source>
        <translation>Vérifier le contrast&amp;e...</translation>
    </message>
    <message>
        <source>&amp;Hint Balloons</source>
        <translation>&amp;Infobulles</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>&amp;Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>&amp;ToolBar</source>
        <translation>Barre d’&amp;outils</translation>
    </message>
    <message>
        <source>&amp;Usage</source>
        <translation>&amp;Utilisation</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever une couleur à l’écran</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Huedora Help</source>
        <translation>Aide de Huedora</translation>
    </message>
    <message>
        <source>Main Form</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation>Couleurs personnalisées</translation>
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
        <translation>La boîte de dialogue des couleurs propose une palette de couleurs de base et jusqu’à 16 couleurs personnalisées.

Pour créer une couleur personnalisée&#xa0;:
  1. Choisissez une des cases de couleur personnalisée.
  2. Choisissez un point dans le champ de couleurs.
  3. Choisissez la nuance sur la barre de droite.
  4. Appuyez sur «&#xa0;Ajouter aux couleurs personnalisées&#xa0;», ou double-cliquez sur la couleur.

OK renvoie la couleur choisie à la fenêtre principale, dans la propriété en cours de modification. Annuler ne change rien.

Les couleurs personnalisées peuvent être enregistrées dans un fichier et rechargées depuis le menu Fichier de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Paste</source>
        <translation>Copier &amp;&amp; coller</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Huedora was written for web authors who pick the colours of a page by eye: move the sliders, watch the preview, and copy the attributes straight into the BODY tag.

It began as a small tool for the first desktop web editors and is kept small on purpose: one window, four colours, and the clipboard.</source>
        <translation>Huedora a été écrit pour les auteurs web qui choisissent les couleurs d’une page à l’œil&#xa0;: déplacez les curseurs, regardez l’aperçu et copiez les attributs directement dans la balise BODY.

Il est né comme un petit outil pour les premiers éditeurs web de bureau et reste petit à dessein&#xa0;: une fenêtre, quatre couleurs et le presse-papiers.</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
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
Bienvenue dans Color Huedora %1

Huedora génère les valeurs de couleur hexadécimales utilisées dans les documents HTML pour les couleurs de fond, de texte, de lien et de lien visité d’une page.

Fonctionnalités&#xa0;:
  Conserve 16 couleurs personnalisées.
  Colle une balise BODY depuis le presse-papiers.
  Copie les chiffres hexadécimaux d’une couleur dans le presse-papiers, ou le jeu de couleurs en CSS.
  Accepte les valeurs saisies et s’utilise au clavier.
  Vérifie le contraste du jeu de couleurs pendant la modification.
  Il est gratuit.</translation>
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
        <translation>Éléments de l’écran&#xa0;:
  Barres de défilement - règlent les niveaux de rouge, de vert et de bleu de la couleur en cours de modification.
  Cases Hex - affichent chaque niveau en deux chiffres hexadécimaux&#x202f;; saisissez deux chiffres (0-9, A-F) pour le régler.
  Cases Déc - affichent chaque niveau en nombre décimal de 0 à 255&#x202f;; saisissez un nombre pour le régler.
  Zone des valeurs - la bande du bas affiche le jeu de couleurs actuel&#xa0;: les chiffres hexadécimaux des couleurs de fond, de texte, de lien et de lien visité.
  Vignette de couleur - l’aperçu&#xa0;: la couleur de fond avec un exemple de texte, un lien et un lien visité.
  Boutons rapides - Copier, Coller, Prélever à l’écran, Couleur personnalisée, Aide et Quitter.
  Curseurs de couleur - faites-les glisser, cliquez sur leurs flèches ou sur leur rail, ou utilisez le clavier.
  Boutons de propriété - choisissent laquelle des propriétés BGColor, Text, Link et VLink les curseurs modifient.

Fonctions de l’écran&#xa0;:
  Un clic sur la vignette de couleur ouvre la boîte de dialogue des couleurs personnalisées.
  Un double-clic sur une valeur de la bande du bas copie cette valeur dans le presse-papiers.
  Le menu Fichier crée, charge ou efface les paramètres de couleurs personnalisées.
  Édition &gt; Vérifier le contraste ouvre la fenêtre de contraste (voir plus bas).

Valeurs saisies&#xa0;:
  Saisissez une valeur dans une case Hex ou Déc&#x202f;; Entrée, ou quitter la case, l’applique comme si le curseur y avait été déplacé. Échap remet la valeur affichée auparavant.

Touches&#xa0;:
  Tab - passe ligne par ligne d’un curseur à sa case Hex et à sa case Déc, puis aux boutons de propriété.
  Touches fléchées - déplacent de 1 le curseur qui a le focus.
  Page précédente, Page suivante - le déplacent de 16&#x202f;; un clic dans le rail fait de même.
  Début, Fin - le placent à 0 ou à 255.
  Ctrl+C - copier le jeu de couleurs.    Ctrl+V - coller un jeu de couleurs.
  Dans une case Hex ou Déc, Ctrl+C copie le texte sélectionné, et Ctrl+V saisit une valeur que la case accepte&#x202f;; sans sélection, ou avec un autre texte dans le presse-papiers, ils copient et collent le jeu de couleurs.
  Ctrl+N - effacer les couleurs personnalisées.    Ctrl+O - ouvrir un fichier de couleurs personnalisées.
  Ctrl+S - l’enregistrer.    Ctrl+Maj+S - l’enregistrer sous un nouveau nom.
  F1 - cette aide.    Ctrl+Q - quitter.
  Ctrl+Z - annuler la dernière modification du jeu de couleurs.    Ctrl+Maj+Z - la rétablir (Ctrl+Y aussi).
  Ctrl+Maj+P - prélever une couleur à l’écran.    Ctrl+Maj+H - prélever tout le jeu de couleurs à l’écran.    Ctrl+E - saisir une couleur.

Fenêtre de contraste&#xa0;:
  Montre, pendant la modification, la lisibilité du texte et des liens sur le fond (les niveaux WCAG AA, AAA et AA pour le texte de grande taille) et si les liens se distinguent du texte. Chaque ligne indique son rapport de contraste et la cible qu’elle doit atteindre. Choisissez AA ou AAA pour les corrections. Une ligne non conforme a un bouton Corriger&#xa0;: il remplace cette couleur par la plus proche qui est conforme, en gardant sa teinte et toutes les autres lignes conformes. Tout corriger (aussi dans le menu Édition) remplace les couleurs du texte et des liens par le jeu de couleurs le plus proche dans lequel les cinq lignes sont conformes&#x202f;; quand aucun jeu de ce genre ne garde le fond, il explique pourquoi et en propose un qui modifie aussi le fond.
  Cochez «&#xa0;Les liens sont soulignés&#xa0;» quand la page souligne ses liens&#xa0;: les lignes des liens face au texte sont alors données à titre indicatif et ne comptent pas. Au niveau AAA, elles ne comptent pas non plus, car 7:1 sur le fond et 3:1 face au texte ne peuvent pas être atteints en même temps&#xa0;: les liens doivent être soulignés ou marqués autrement. Dans la fenêtre de contraste, Échap la ferme, et les touches pour annuler, rétablir, copier, coller et afficher l’aide fonctionnent comme dans la fenêtre principale.

Annuler&#xa0;:
  Édition &gt; Annuler revient sur toute modification du jeu de couleurs&#xa0;: un glissement de curseur ou une suite de touches sur un même curseur, une valeur saisie, un collage, une couleur personnalisée, un Corriger ou un Tout corriger. Édition &gt; Rétablir la refait.

Couleurs prises n’importe où&#xa0;:
  Édition &gt; Prélever à l’écran (ou le bouton pipette) prélève la couleur d’un pixel n’importe où à l’écran pour la propriété que modifient les curseurs&#xa0;: une loupe à côté du pointeur en croix montre les pixels qui l’entourent, les chiffres hexadécimaux de la couleur et son contraste. Un clic, Entrée ou Espace prélève&#x202f;; les touches fléchées déplacent le pointeur d’un pixel, de dix avec Maj&#x202f;; Échap ou un clic droit annule. Édition &gt; Prélever le jeu de couleurs à l’écran demande quatre prélèvements à la suite&#xa0;: le fond de la page, le texte, un lien et un lien visité&#x202f;; Échap arrête avant la fin et garde les prélèvements déjà faits. Pour le texte et les liens, Tab fait passer la loupe du pixel à la couleur du texte&#xa0;: l’encre des lettres près du pointeur, non leurs bords flous. La molette et + ou - règlent le zoom de la loupe. Là où le bureau ne laisse aucun programme lire l’écran, c’est son propre sélecteur qui est utilisé&#x202f;; Échap cesse de l’attendre. Fichier &gt; Prélever dans une image ouvre une image, une capture d’écran par exemple, dans une fenêtre à part pour y prélever de la même façon&#x202f;; de même pour une image déposée sur la fenêtre, ou collée quand le presse-papiers ne contient aucun texte.
  Le collage d’une seule couleur (#1a2b3c, rgb(26 43 60), un nom de couleur, six chiffres hexadécimaux, ou une seule déclaration de cette couleur telle que la copient les outils de développement d’un navigateur) règle la propriété que modifient les curseurs. Édition &gt; Saisir une couleur permet d’en taper une sous les mêmes formes. Un collage qui ne trouve aucune couleur le signale en haut de la fenêtre, de même qu’un collage dont les couleurs ne forment ni un jeu de couleurs ni une couleur unique, avec leur nombre.

Simuler&#xa0;:
  Options &gt; Simuler montre l’aperçu tel que le voient les lecteurs atteints de protanopie, de deutéranopie, de tritanopie ou d’achromatopsie&#x202f;; les curseurs et les valeurs gardent les vraies couleurs, et la fenêtre de contraste indique si les liens se distinguent encore du texte.

Espaces des curseurs&#xa0;:
  Options &gt; Curseurs choisit ce que règlent les trois curseurs&#xa0;: RGB (rouge, vert et bleu, comme ci-dessus), HSL (teinte de 0 à 360°, saturation et luminosité de 0 à 100&#xa0;%) ou OKLCH (luminosité de 0 à 100&#xa0;%, chroma de 0 à 0,4, teinte de 0 à 360°). En HSL et en OKLCH, la case de chaque curseur montre sa valeur dans son unité&#x202f;; saisissez un nombre pour la régler. Les flèches déplacent un curseur d’une unité, Page précédente et Page suivante de dix, et déplacer un canal ne déplace jamais les deux autres. La bande des valeurs, l’aperçu et les couleurs enregistrées restent en hexadécimal.
  La glissière de chaque curseur montre les couleurs que donne son canal, les deux autres restant où ils sont. Là où le jeu de couleurs échouerait à la vérification du contraste (au niveau de la fenêtre de contraste, et selon sa case «&#xa0;Les liens sont soulignés&#xa0;»), la glissière est assombrie et hachurée, avec un trait là où le verdict change. En OKLCH, la partie hors de sRGB porte une bande de carrés en haut et en bas&#xa0;: une valeur s’y affiche comme Chromium la peint, chaque canal écrêté.</translation>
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
        <translation>Les fonctions de copie placent dans le presse-papiers le texte des attributs HTML des propriétés de couleur, prêt à être collé dans la balise BODY d’un document HTML.

Il y a deux façons de copier&#xa0;:
  Le bouton de copie copie tout le jeu de couleurs&#xa0;: BGCOLOR, TEXT, LINK et VLINK.
  Un double-clic sur une propriété en bas de la fenêtre copie cette seule valeur.

Édition &gt; Copier en CSS copie plutôt tout le jeu de couleurs sous forme de règles CSS, prêtes pour une feuille de style&#xa0;:
  body { background-color: ...; color: ...; }
  a:link { color: ...; }
  a:visited { color: ...; }

Pour coller, copiez d’abord la balise BODY d’une page dans le presse-papiers, puis appuyez sur le bouton de collage&#xa0;: les couleurs de la balise deviennent le jeu de couleurs actuel. Une page entière ou sa feuille de style peuvent aussi être collées&#xa0;: leurs couleurs sont lues comme un navigateur les affiche, et Options &gt; Lire les pages en choisit si ce sont leurs couleurs claires ou sombres qui sont prises. De même pour les déclarations que copient les outils de développement d’un navigateur, ou pour un attribut style&#xa0;: elles sont lues comme le style du BODY de la page.

Édition &gt; Copier la couleur en copie aussitôt la couleur que règlent les curseurs, en hexadécimal (#1A2B3C), rgb(), hsl() ou oklch(), avec le moins de décimales qui se relisent comme la même couleur. Copier en CSS écrit ses couleurs dans la notation de l’espace des curseurs. L’infobulle d’une valeur en bas nomme sa couleur CSS, ou la plus proche.</translation>
    </message>
</context>
<context>
    <name>huedora::ContrastWindow</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 face à %2</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>Corriger %1</translation>
    </message>
    <message>
        <source>Change %1 to the nearest colour that passes.</source>
        <translation>Remplacer %1 par la couleur conforme la plus proche.</translation>
    </message>
    <message>
        <source>Changes the %1 colour to the nearest one with which this row passes and the rows that pass still do.</source>
        <translation>Remplace la couleur de %1 par la plus proche avec laquelle cette ligne devient conforme et les lignes conformes le restent.</translation>
    </message>
    <message>
        <source>Links are &amp;underlined</source>
        <translation>Les liens sont &amp;soulignés</translation>
    </message>
    <message>
        <source>Underlined links need no contrast against the text.</source>
        <translation>Les liens soulignés n’ont besoin d’aucun contraste face au texte.</translation>
    </message>
    <message>
        <source>When on, the rows of links against the text are for information only and count for nothing in the verdict and the fixes.</source>
        <translation>Si la case est cochée, les lignes des liens face au texte sont données à titre indicatif et ne comptent ni dans le verdict ni dans les corrections.</translation>
    </message>
    <message>
        <source>Fix &amp;to:</source>
        <translation>Corriger au &amp;niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Fix to %1</source>
        <translation>Corriger au niveau %1</translation>
    </message>
    <message>
        <source>The level the rows on the background are held to and fixed to.</source>
        <translation>Le niveau exigé des lignes sur le fond et visé par les corrections.</translation>
    </message>
    <message>
        <source>Move the &amp;Background Too</source>
        <translation>Modifier aussi le &amp;fond</translation>
    </message>
    <message>
        <source>Apply the nearest passing scheme, with the background changed too.</source>
        <translation>Appliquer le jeu de couleurs conforme le plus proche, en modifiant aussi le fond.</translation>
    </message>
    <message>
        <source>Applies the nearest scheme that passes, which changes the background.</source>
        <translation>Applique le jeu de couleurs conforme le plus proche, qui modifie le fond.</translation>
    </message>
    <message>
        <source>Fix A&amp;ll</source>
        <translation>Tout corri&amp;ger</translation>
    </message>
    <message>
        <source>Change the scheme to the nearest one in which every row that counts passes.</source>
        <translation>Remplacer le jeu de couleurs par le plus proche dans lequel chaque ligne qui compte est conforme.</translation>
    </message>
    <message>
        <source>Changes the scheme to the nearest one in which every row that counts passes, keeping the background where it can.</source>
        <translation>Remplace le jeu de couleurs par le plus proche dans lequel chaque ligne qui compte est conforme, en gardant le fond si possible.</translation>
    </message>
    <message>
        <source>Options &gt; Simulate shows how readers with colour blindness tell links from text.</source>
        <translation>Options &gt; Simuler montre comment les lecteurs daltoniens distinguent les liens du texte.</translation>
    </message>
    <message>
        <source>Fix All</source>
        <translation>Tout corriger</translation>
    </message>
</context>
<context>
    <name>huedora::EnterColorBox</name>
    <message>
        <source>Enter Color</source>
        <translation>Saisir une couleur</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Échantillon %1</translation>
    </message>
    <message>
        <source>Not a colour</source>
        <translation>Pas une couleur</translation>
    </message>
    <message>
        <source>No swatch</source>
        <translation>Pas d’échantillon</translation>
    </message>
</context>
<context>
    <name>huedora::Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s text: the message, ended as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Ligne trop longue</translation>
    </message>
    <message>
        <source>Too many lines</source>
        <translation>Trop de lignes</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>huedora::ImageFile</name>
    <message>
        <source>Not a PNG, JPEG, WebP, BMP or GIF image: %1</source>
        <translation>Ce n’est pas une image PNG, JPEG, WebP, BMP ou GIF&#xa0;: %1</translation>
    </message>
    <message>
        <source>The image is too large to open: %1 has %2 x %3 pixels, more than %4 million</source>
        <extracomment>%1 is the image&apos;s name, %2 x %3 its size, %4 the limit in millions.</extracomment>
        <translation>L’image est trop grande pour être ouverte&#xa0;: %1 compte %2 × %3 pixels, plus de %4 millions</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete: %1</source>
        <translation>L’image est endommagée ou incomplète&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>huedora::ImageView</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>huedora::ImageWindow</name>
    <message>
        <source>Pick Sc&amp;heme</source>
        <translation>Prélever le &amp;jeu de couleurs</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajuster à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>Pick from Image - %1</source>
        <extracomment>The image window&apos;s title: the image&apos;s name.</extracomment>
        <translation>Prélever dans une image - %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The image&apos;s zoom: &quot;100%&quot;.</extracomment>
        <translation>%1&#x202f;%</translation>
    </message>
</context>
<context>
    <name>huedora::Magnifier</name>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Outside the screen</source>
        <translation>Hors de l’écran</translation>
    </message>
    <message>
        <source>Click or Enter picks, Esc cancels</source>
        <translation>Clic ou Entrée prélève, Échap annule</translation>
    </message>
    <message>
        <source>Takes the pixel under the pointer</source>
        <translation>Prend le pixel sous le pointeur</translation>
    </message>
    <message>
        <source>Takes the text colour from the marked pixel</source>
        <translation>Prend la couleur du texte au pixel marqué</translation>
    </message>
    <message>
        <source>No text here: takes the pixel under the pointer</source>
        <translation>Pas de texte ici&#xa0;: prend le pixel sous le pointeur</translation>
    </message>
    <message>
        <source>%1x: wheel, + or -</source>
        <extracomment>The magnifier&apos;s zoom: &quot;8x: wheel, + or -&quot;.</extracomment>
        <translation>%1x&#xa0;: molette, + ou -</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Tab switches</source>
        <translation>Tab bascule</translation>
    </message>
</context>
<context>
    <name>huedora::QtDesktop</name>
    <message>
        <source>Color Files (*.clr)</source>
        <extracomment>The file dialogs&apos; filter; the pattern in brackets stays as it is.</extracomment>
        <translation>Fichiers de couleurs (*.clr)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Pick from Image</source>
        <translation>Prélever dans une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <extracomment>The image dialog&apos;s filters; the patterns in brackets stay as they are.</extracomment>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>huedora::RowText</name>
    <message>
        <source>%1, seen with protanopia</source>
        <translation>%1, vu avec une protanopie</translation>
    </message>
    <message>
        <source>%1, seen with deuteranopia</source>
        <translation>%1, vu avec une deutéranopie</translation>
    </message>
    <message>
        <source>%1, seen with tritanopia</source>
        <translation>%1, vu avec une tritanopie</translation>
    </message>
    <message>
        <source>%1, seen with achromatopsia</source>
        <translation>%1, vu avec une achromatopsie</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fond</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>link</source>
        <translation>lien</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>lien visité</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>Texte sur le fond</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>Lien sur le fond</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>Lien visité sur le fond</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>Lien face au texte</translation>
    </message>
    <message>
        <source>Visited link against text</source>
        <translation>Lien visité face au texte</translation>
    </message>
    <message>
        <source>%1 to be told from text without an underline</source>
        <translation>%1 pour se distinguer du texte sans soulignement</translation>
    </message>
    <message>
        <source>%1 for normal text (%2)</source>
        <translation>%1 pour le texte normal (%2)</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>conforme</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>non conforme</translation>
    </message>
    <message>
        <source>%1: %2; links are underlined, so no contrast against text is needed</source>
        <translation>%1&#xa0;: %2&#x202f;; les liens sont soulignés, aucun contraste face au texte n’est donc exigé</translation>
    </message>
    <message>
        <source>%1: %2; at %3 links must be underlined or otherwise marked, so no contrast against text is needed</source>
        <translation>%1&#xa0;: %2&#x202f;; au niveau %3, les liens doivent être soulignés ou marqués autrement, aucun contraste face au texte n’est donc exigé</translation>
    </message>
    <message>
        <source>%1: %2, needs %3: %4</source>
        <translation>%1&#xa0;: %2, exige %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Links also need a cue other than colour, such as an underline, when hovered or focused.</source>
        <translation>Au survol et au focus, un lien a aussi besoin d’un repère autre que la couleur, comme un soulignement.</translation>
    </message>
    <message>
        <source>At %1, links must be underlined or otherwise marked, because %2 on the background and %3 against the text cannot both hold.</source>
        <translation>Au niveau %1, les liens doivent être soulignés ou marqués autrement, car %2 sur le fond et %3 face au texte ne peuvent pas être atteints en même temps.</translation>
    </message>
    <message>
        <source>normal text: %1 %2, %3 %4; large text: %1 %5, %3 %6</source>
        <translation>texte normal&#xa0;: %1 %2, %3 %4&#x202f;; texte de grande taille&#xa0;: %1 %5, %3 %6</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the %1 colour</source>
        <translation>couleur de %1</translation>
    </message>
    <message>
        <source>the %1 colours</source>
        <translation>couleurs de %1</translation>
    </message>
    <message>
        <source>No text and link colours pass on this background: it is too close to mid-grey.</source>
        <translation>Aucune couleur de texte et de lien n’est conforme sur ce fond&#xa0;: il est trop proche du gris moyen.</translation>
    </message>
    <message>
        <source>No lightness of these text and link colours passes on this background: it is close to mid-grey.</source>
        <translation>Aucune luminosité de ces couleurs de texte et de lien n’est conforme sur ce fond&#xa0;: il est proche du gris moyen.</translation>
    </message>
    <message>
        <source>all five rows</source>
        <translation>les cinq lignes</translation>
    </message>
    <message>
        <source>the three rows on the background</source>
        <translation>les trois lignes sur le fond</translation>
    </message>
    <message>
        <source>All five rows already pass at %1.</source>
        <translation>Les cinq lignes sont déjà conformes au niveau %1.</translation>
    </message>
    <message>
        <source>The three rows on the background already pass at %1.</source>
        <translation>Les trois lignes sur le fond sont déjà conformes au niveau %1.</translation>
    </message>
    <message>
        <source>Changed %1: %2 now pass at %3.</source>
        <translation>Changement de %1&#xa0;: %2 sont maintenant conformes au niveau %3.</translation>
    </message>
    <message>
        <source>%1 The nearest scheme that passes changes %2.</source>
        <translation>%1 Le jeu de couleurs conforme le plus proche demande un changement de %2.</translation>
    </message>
    <message>
        <source>%1 No scheme passes %2 at %3.</source>
        <translation>%1 Aucun jeu de couleurs ne rend conformes %2 au niveau %3.</translation>
    </message>
    <message>
        <source>Changed the background too: %1 now pass at %2.</source>
        <translation>Le fond a aussi été modifié&#xa0;: %1 sont maintenant conformes au niveau %2.</translation>
    </message>
    <message>
        <source>%1 already passes.</source>
        <translation>La ligne «&#xa0;%1&#xa0;» est déjà conforme.</translation>
    </message>
    <message>
        <source>%1 counts for nothing here.</source>
        <translation>La ligne «&#xa0;%1&#xa0;» ne compte pas ici.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background and keeps %3 passing.</source>
        <translation>Aucune luminosité de la couleur de %1 n’atteint %2 sur le fond sans faire échouer %3.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text and keeps %3 passing.</source>
        <translation>Aucune luminosité de la couleur de %1 n’atteint %2 face au texte sans faire échouer %3.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background.</source>
        <translation>Aucune luminosité de la couleur de %1 n’atteint %2 sur le fond.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text.</source>
        <translation>Aucune luminosité de la couleur de %1 n’atteint %2 face au texte.</translation>
    </message>
</context>
<context>
    <name>huedora::TColor_Scan</name>
    <message>
        <source>Read Pages &amp;As</source>
        <translation>&amp;Lire les pages en</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>Copy %1 setting to the clipboard?</source>
        <translation>Copier la valeur de %1 dans le presse-papiers&#x202f;?</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Select Property</source>
        <translation>Choisir la propriété</translation>
    </message>
    <message>
        <source>Click the page background</source>
        <translation>Cliquez sur le fond de la page</translation>
    </message>
    <message>
        <source>Click the text</source>
        <translation>Cliquez sur le texte</translation>
    </message>
    <message>
        <source>Click a link</source>
        <translation>Cliquez sur un lien</translation>
    </message>
    <message>
        <source>Click a visited link</source>
        <translation>Cliquez sur un lien visité</translation>
    </message>
    <message>
        <source>P&amp;ick from Screen</source>
        <translation>&amp;Prélever à l’écran</translation>
    </message>
    <message>
        <source>Pick Sc&amp;heme from Screen</source>
        <translation>Prélever le &amp;jeu de couleurs à l’écran</translation>
    </message>
    <message>
        <source>&amp;Enter Color...</source>
        <translation>Sa&amp;isir une couleur...</translation>
    </message>
    <message>
        <source>Click a colour for %1</source>
        <translation>Cliquez sur une couleur pour %1</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard or the pointer.</source>
        <translation>Impossible de prélever à l’écran&#xa0;: un autre programme retient le clavier ou le pointeur.</translation>
    </message>
    <message>
        <source>Pick Scheme</source>
        <translation>Prélever le jeu de couleurs</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Prélever</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>Le portail du bureau n’a donné aucune couleur.</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop portal, which this desktop does not offer.</source>
        <translation>Prélever à l’écran demande le portail du bureau, que cet environnement n’offre pas.</translation>
    </message>
    <message>
        <source>No colours found in the clipboard.</source>
        <translation>Aucune couleur trouvée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Enter Color</source>
        <translation>Saisir une couleur</translation>
    </message>
    <message>
        <source>&amp;Normal Vision</source>
        <translation>Vision &amp;normale</translation>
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
        <translation>&amp;Deutéranopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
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
        <translation>Si&amp;muler</translation>
    </message>
    <message>
        <source>Huedora - %1</source>
        <extracomment>The window&apos;s title while a simulation is on: the program, the simulation.</extracomment>
        <translation>Huedora – %1</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>Tout corri&amp;ger</translation>
    </message>
    <message>
        <source>Red Level</source>
        <translation>Niveau de rouge</translation>
    </message>
    <message>
        <source>Green Level</source>
        <translation>Niveau de vert</translation>
    </message>
    <message>
        <source>Blue Level</source>
        <translation>Niveau de bleu</translation>
    </message>
    <message>
        <source>Sets the red level of the selected colour, from 0 to 255.</source>
        <translation>Règle le niveau de rouge de la couleur sélectionnée, de 0 à 255.</translation>
    </message>
    <message>
        <source>Sets the green level of the selected colour, from 0 to 255.</source>
        <translation>Règle le niveau de vert de la couleur sélectionnée, de 0 à 255.</translation>
    </message>
    <message>
        <source>Sets the blue level of the selected colour, from 0 to 255.</source>
        <translation>Règle le niveau de bleu de la couleur sélectionnée, de 0 à 255.</translation>
    </message>
    <message>
        <source>The red level in hexadecimal: type two digits and press Enter.</source>
        <translation>Le niveau de rouge en hexadécimal&#xa0;: saisissez deux chiffres et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The green level in hexadecimal: type two digits and press Enter.</source>
        <translation>Le niveau de vert en hexadécimal&#xa0;: saisissez deux chiffres et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The blue level in hexadecimal: type two digits and press Enter.</source>
        <translation>Le niveau de bleu en hexadécimal&#xa0;: saisissez deux chiffres et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The red level in decimal: type 0 to 255 and press Enter.</source>
        <translation>Le niveau de rouge en décimal&#xa0;: saisissez un nombre de 0 à 255 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The green level in decimal: type 0 to 255 and press Enter.</source>
        <translation>Le niveau de vert en décimal&#xa0;: saisissez un nombre de 0 à 255 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The blue level in decimal: type 0 to 255 and press Enter.</source>
        <translation>Le niveau de bleu en décimal&#xa0;: saisissez un nombre de 0 à 255 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Edit the background colour with the sliders.</source>
        <translation>Modifier la couleur de fond avec les curseurs.</translation>
    </message>
    <message>
        <source>Edit the text colour with the sliders.</source>
        <translation>Modifier la couleur du texte avec les curseurs.</translation>
    </message>
    <message>
        <source>Edit the link colour with the sliders.</source>
        <translation>Modifier la couleur des liens avec les curseurs.</translation>
    </message>
    <message>
        <source>Edit the visited link colour with the sliders.</source>
        <translation>Modifier la couleur des liens visités avec les curseurs.</translation>
    </message>
    <message>
        <source>The background colour as copied; double-click to copy it.</source>
        <translation>La couleur de fond telle qu’elle est copiée&#x202f;; double-cliquez pour la copier.</translation>
    </message>
    <message>
        <source>The text colour as copied; double-click to copy it.</source>
        <translation>La couleur du texte telle qu’elle est copiée&#x202f;; double-cliquez pour la copier.</translation>
    </message>
    <message>
        <source>The link colour as copied; double-click to copy it.</source>
        <translation>La couleur des liens telle qu’elle est copiée&#x202f;; double-cliquez pour la copier.</translation>
    </message>
    <message>
        <source>The visited link colour as copied; double-click to copy it.</source>
        <translation>La couleur des liens visités telle qu’elle est copiée&#x202f;; double-cliquez pour la copier.</translation>
    </message>
    <message>
        <source>The scheme&apos;s four values, as they are copied.</source>
        <translation>Les quatre valeurs du jeu de couleurs, telles qu’elles sont copiées.</translation>
    </message>
    <message>
        <source>Copies the whole scheme to the clipboard as BODY attributes.</source>
        <translation>Copie tout le jeu de couleurs dans le presse-papiers sous forme d’attributs BODY.</translation>
    </message>
    <message>
        <source>Reads a scheme from the clipboard: BODY attributes or CSS.</source>
        <translation>Lit un jeu de couleurs dans le presse-papiers&#xa0;: attributs BODY ou CSS.</translation>
    </message>
    <message>
        <source>Picks the selected colour from anywhere on the screen.</source>
        <translation>Prélève la couleur sélectionnée n’importe où à l’écran.</translation>
    </message>
    <message>
        <source>Opens the colour dialog with the sixteen custom colours.</source>
        <translation>Ouvre la boîte de dialogue des couleurs avec les seize couleurs personnalisées.</translation>
    </message>
    <message>
        <source>Shows the help.</source>
        <translation>Affiche l’aide.</translation>
    </message>
    <message>
        <source>Ends Huedora.</source>
        <translation>Quitte Huedora.</translation>
    </message>
    <message>
        <source>The scheme&apos;s text and links on its background. Click it for the colour dialog.</source>
        <translation>Le texte et les liens du jeu de couleurs sur son fond. Cliquez dessus pour ouvrir la boîte de dialogue des couleurs.</translation>
    </message>
    <message>
        <source>How regular text shows on the background.</source>
        <translation>L’aspect du texte normal sur le fond.</translation>
    </message>
    <message>
        <source>How links show on the background.</source>
        <translation>L’aspect des liens sur le fond.</translation>
    </message>
    <message>
        <source>How visited links show on the background.</source>
        <translation>L’aspect des liens visités sur le fond.</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rouge</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 vert</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1 bleu</translation>
    </message>
    <message>
        <source>%1: %2, %3 %4</source>
        <translation>%1&#xa0;: %2, %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>%n colours found, but not as a scheme or one colour. Copy one of them.</source>
        <translation>
            <numerusform>%n couleur trouvée, mais ni sous forme de jeu de couleurs, ni sous forme de couleur unique. Copiez-la seule.</numerusform>
            <numerusform>%n couleurs trouvées, mais ni sous forme de jeu de couleurs, ni sous forme de couleur unique. Copiez-en une seule.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick from &amp;Image...</source>
        <translation>Prélever dans une &amp;image...</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s colour picker. Esc cancels.</source>
        <translation>En attente du sélecteur de couleur du bureau. Échap annule.</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its screenshot portal is version %1, picking needs version %2.</source>
        <translation>Le portail du bureau est trop ancien pour prélever des couleurs&#xa0;: son portail de capture d’écran est en version %1, le prélèvement demande la version %2.</translation>
    </message>
    <message>
        <source>Pick the colour from an image instead (a screenshot, say)?</source>
        <translation>Prélever plutôt la couleur dans une image (une capture d’écran, par exemple)&#x202f;?</translation>
    </message>
    <message>
        <source>the clipboard&apos;s image</source>
        <translation>l’image du presse-papiers</translation>
    </message>
    <message>
        <source>the dropped image</source>
        <translation>l’image déposée</translation>
    </message>
    <message>
        <source>Sli&amp;ders</source>
        <translation>&amp;Curseurs</translation>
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
        <translation>Copier la couleur e&amp;n</translation>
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
        <translation>proche de %1 (écart de %2 en Oklab)</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Change the hue.</source>
        <translation>Modifier la teinte.</translation>
    </message>
    <message>
        <source>%1 hue</source>
        <translation>%1 teinte</translation>
    </message>
    <message>
        <source>Sets the hue of the selected colour, from 0° to 360°.</source>
        <translation>Règle la teinte de la couleur sélectionnée, de 0° à 360°.</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>teinte</translation>
    </message>
    <message>
        <source>Hue value</source>
        <translation>Valeur de teinte</translation>
    </message>
    <message>
        <source>Hue in degrees.</source>
        <translation>Teinte en degrés.</translation>
    </message>
    <message>
        <source>The hue in degrees: type 0 to 360 and press Enter.</source>
        <translation>La teinte en degrés&#xa0;: saisissez un nombre de 0 à 360 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Change the saturation.</source>
        <translation>Modifier la saturation.</translation>
    </message>
    <message>
        <source>%1 saturation</source>
        <translation>%1 saturation</translation>
    </message>
    <message>
        <source>Sets the saturation of the selected colour, from 0 % to 100 %.</source>
        <translation>Règle la saturation de la couleur sélectionnée, de 0&#xa0;% à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>saturation</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Valeur de saturation</translation>
    </message>
    <message>
        <source>Saturation in percent.</source>
        <translation>Saturation en pourcentage.</translation>
    </message>
    <message>
        <source>The saturation in percent: type 0 to 100 and press Enter.</source>
        <translation>La saturation en pourcentage&#xa0;: saisissez un nombre de 0 à 100 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Change the lightness.</source>
        <translation>Modifier la luminosité.</translation>
    </message>
    <message>
        <source>%1 lightness</source>
        <translation>%1 luminosité</translation>
    </message>
    <message>
        <source>Sets the lightness of the selected colour, from 0 % to 100 %.</source>
        <translation>Règle la luminosité de la couleur sélectionnée, de 0&#xa0;% à 100&#xa0;%.</translation>
    </message>
    <message>
        <source>lightness</source>
        <translation>luminosité</translation>
    </message>
    <message>
        <source>Lightness value</source>
        <translation>Valeur de luminosité</translation>
    </message>
    <message>
        <source>Lightness in percent.</source>
        <translation>Luminosité en pourcentage.</translation>
    </message>
    <message>
        <source>The lightness in percent: type 0 to 100 and press Enter.</source>
        <translation>La luminosité en pourcentage&#xa0;: saisissez un nombre de 0 à 100 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Chroma</translation>
    </message>
    <message>
        <source>Change the chroma.</source>
        <translation>Modifier le chroma.</translation>
    </message>
    <message>
        <source>%1 chroma</source>
        <translation>%1 chroma</translation>
    </message>
    <message>
        <source>Sets the chroma of the selected colour, from 0 to 0.4.</source>
        <translation>Règle le chroma de la couleur sélectionnée, de 0 à 0,4.</translation>
    </message>
    <message>
        <source>chroma</source>
        <translation>chroma</translation>
    </message>
    <message>
        <source>Chroma value</source>
        <translation>Valeur de chroma</translation>
    </message>
    <message>
        <source>Chroma, from 0 to 0.4.</source>
        <translation>Chroma, de 0 à 0,4.</translation>
    </message>
    <message>
        <source>The chroma: type 0 to 0.4 and press Enter.</source>
        <translation>Le chroma&#xa0;: saisissez un nombre de 0 à 0,4 et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Outside sRGB: shows as #%1, each channel clipped, as Chromium paints it.</source>
        <extracomment>The box&apos;s hint where an OKLCH value lies outside sRGB: the colour Chromium paints for it, in hex.</extracomment>
        <translation>Hors de sRGB&#xa0;: s’affiche en #%1, chaque canal écrêté, comme l’affiche Chromium.</translation>
    </message>
    <message>
        <source>at %1</source>
        <extracomment>One position of a slider where the scheme passes: &quot;at 46°&quot;.</extracomment>
        <translation>à %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>A stretch of a slider where the scheme passes: &quot;from 0 % to 46 %&quot;.</extracomment>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>Fails %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2&#xa0;: aucune valeur n’est conforme %1.</translation>
    </message>
    <message>
        <source>Passes %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2&#xa0;: toute valeur est conforme %1.</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the stretches where the scheme passes.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>Passes %1 %2 %3.</source>
        <extracomment>%1: the level (AA, AAA), %2: where (&quot;from 0 % to 46 %&quot;), %3: the channel (&quot;lightness&quot;): &quot;Passes AA from 0 % to 46 % lightness.&quot;</extracomment>
        <translation>%3&#xa0;: conforme %1 %2.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The channels of the RGB sliders, in the passes sentence.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
</context>
<context>
    <name>huedora::THelpForm</name>
    <message>
        <source>Help pages</source>
        <translation>Pages d’aide</translation>
    </message>
</context>
</TS>
