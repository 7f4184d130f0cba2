<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation>Nombre del programa:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TColor_Scan</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Change Red color level.</source>
        <translation>Cambiar el nivel de rojo.</translation>
    </message>
    <message>
        <source>Change Green color level.</source>
        <translation>Cambiar el nivel de verde.</translation>
    </message>
    <message>
        <source>Change Blue color level.</source>
        <translation>Cambiar el nivel de azul.</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal value.</source>
        <translation>Valor hexadecimal.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal Value.</source>
        <translation>Valor decimal.</translation>
    </message>
    <message>
        <source>Red hexadecimal value</source>
        <translation>Rojo en hexadecimal</translation>
    </message>
    <message>
        <source>Red hexadecimal value.</source>
        <translation>Nivel de rojo en hexadecimal.</translation>
    </message>
    <message>
        <source>Green hexadecimal value</source>
        <translation>Verde en hexadecimal</translation>
    </message>
    <message>
        <source>Green hexadecimal value.</source>
        <translation>Nivel de verde en hexadecimal.</translation>
    </message>
    <message>
        <source>Blue hexadecimal value</source>
        <translation>Azul en hexadecimal</translation>
    </message>
    <message>
        <source>Blue hexadecimal value.</source>
        <translation>Nivel de azul en hexadecimal.</translation>
    </message>
    <message>
        <source>Red decimal value</source>
        <translation>Rojo en decimal</translation>
    </message>
    <message>
        <source>Red decimal value.</source>
        <translation>Nivel de rojo en decimal.</translation>
    </message>
    <message>
        <source>Green decimal value</source>
        <translation>Verde en decimal</translation>
    </message>
    <message>
        <source>Green decimal value.</source>
        <translation>Nivel de verde en decimal.</translation>
    </message>
    <message>
        <source>Blue decimal value</source>
        <translation>Azul en decimal</translation>
    </message>
    <message>
        <source>Blue decimal value.</source>
        <translation>Nivel de azul en decimal.</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Change background color.</source>
        <translation>Cambiar el color de fondo.</translation>
    </message>
    <message>
        <source>Change text color.</source>
        <translation>Cambiar el color del texto.</translation>
    </message>
    <message>
        <source>Change link color.</source>
        <translation>Cambiar el color de los enlaces.</translation>
    </message>
    <message>
        <source>Change visited link color.</source>
        <translation>Cambiar el color de los enlaces visitados.</translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation>Copiar esquema</translation>
    </message>
    <message>
        <source>Copy Color Scheme to the clipboard.</source>
        <translation>Copiar el esquema de colores al portapapeles.</translation>
    </message>
    <message>
        <source>Paste Scheme</source>
        <translation>Pegar esquema</translation>
    </message>
    <message>
        <source>Paste colors from clipboard.</source>
        <translation>Pegar los colores del portapapeles.</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>View custom colors.</source>
        <translation>Ver los colores personalizados.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help.  What&apos;s going on here?</source>
        <translation>Ayuda. ¿Qué está pasando aquí?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Bye! Bye!</source>
        <translation>¡Adiós!</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Press Mouse Button here for Custom Colors!</source>
        <translation>¡Pulse aquí para los colores personalizados!</translation>
    </message>
    <message>
        <source>This is how regular text will appear.</source>
        <translation>Así se verá el texto normal.</translation>
    </message>
    <message>
        <source>Basic text colors.</source>
        <translation>Colores del texto.</translation>
    </message>
    <message>
        <source>This is how links will appear.</source>
        <translation>Así se verán los enlaces.</translation>
    </message>
    <message>
        <source>The color of places yet to be explored.</source>
        <translation>El color de los lugares aún por explorar.</translation>
    </message>
    <message>
        <source>This is how visited links will appear.</source>
        <translation>Así se verán los enlaces visitados.</translation>
    </message>
    <message>
        <source>The color of places you have already visited.</source>
        <translation>El color de los lugares que ya ha visitado.</translation>
    </message>
    <message>
        <source>Current Scheme.</source>
        <translation>Esquema actual.</translation>
    </message>
    <message>
        <source>Double-Click here to copy to clipboard!</source>
        <translation>¡Doble clic aquí para copiar al portapapeles!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy Scheme</source>
        <translation>&amp;Copiar esquema</translation>
    </message>
    <message>
        <source>Copy as C&amp;SS</source>
        <translation>Copiar como C&amp;SS</translation>
    </message>
    <message>
        <source>&amp;Paste Scheme</source>
        <translation>&amp;Pegar esquema</translation>
    </message>
    <message>
        <source>C&amp;ustom Color</source>
        <translation>Color personali&amp;zado</translation>
    </message>
    <message>
        <source>Copy &amp;Background</source>
        <translation>Copiar &amp;fondo</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>Copiar &amp;texto</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>Copiar en&amp;lace</translation>
    </message>
    <message>
        <source>Copy &amp;VLink</source>
        <translation>Copiar enlace &amp;visitado</translation>
    </message>
    <message>
        <source>Check C&amp;ontrast...</source>
        <translation>Comprobar c&amp;ontraste...</translation>
    </message>
    <message>
        <source>&amp;Hint Balloons</source>
        <translation>&amp;Globos de ayuda</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Guardar &amp;configuración</translation>
    </message>
    <message>
        <source>&amp;ToolBar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Usage</source>
        <translation>&amp;Uso</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Huedora Help</source>
        <translation>Ayuda de Huedora</translation>
    </message>
    <message>
        <source>Main Form</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation>Colores personalizados</translation>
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
        <translation>El diálogo de color ofrece una paleta de colores básicos y hasta 16 colores personalizados.

Para crear un color personalizado:
  1. Elija una de las casillas de colores personalizados.
  2. Elija un punto en el campo de color.
  3. Elija la luminosidad en la barra de la derecha.
  4. Pulse «Añadir a los colores personalizados» o haga doble clic en el color.

Aceptar copia el color elegido a la ventana principal, en la propiedad que se está editando. Cancelar no cambia nada.

Los colores personalizados pueden guardarse en un archivo y volver a cargarse desde el menú Archivo de la ventana principal.</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Paste</source>
        <translation>Copiar &amp;&amp; pegar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Huedora was written for web authors who pick the colours of a page by eye: move the sliders, watch the preview, and copy the attributes straight into the BODY tag.

It began as a small tool for the first desktop web editors and is kept small on purpose: one window, four colours, and the clipboard.</source>
        <translation>Huedora se escribió para autores web que eligen a ojo los colores de una página: mueva los controles deslizantes, observe la vista previa y copie los atributos directamente en la etiqueta BODY.

Nació como una pequeña herramienta para los primeros editores web de escritorio y se mantiene pequeña a propósito: una ventana, cuatro colores y el portapapeles.</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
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
Le damos la bienvenida a Color Huedora %1

Huedora genera los valores de color hexadecimales que se usan en los documentos HTML para los colores de fondo, texto, enlace y enlace visitado de una página.

Características:
  Guarda 16 colores personalizados.
  Pega una etiqueta BODY desde el portapapeles.
  Copia al portapapeles los dígitos hexadecimales de un color, o el esquema como CSS.
  Acepta valores escritos y se maneja con el teclado.
  Comprueba el contraste del esquema mientras edita.
  Es gratuito.</translation>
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
        <translation>Elementos de la pantalla:
  Barras de desplazamiento - ajustan el nivel de rojo, verde y azul del color que se edita.
  Casillas Hex - muestran cada nivel como dos dígitos hexadecimales; escriba dos dígitos (0-9, A-F) para ajustarlo.
  Casillas Dec - muestran cada nivel como un número decimal de 0 a 255; escriba un número para ajustarlo.
  Casilla de valores - la franja inferior muestra el esquema actual: los dígitos hexadecimales de los colores de fondo, texto, enlace y enlace visitado.
  Mosaico de color - la vista previa: el color de fondo con una muestra de texto, un enlace y un enlace visitado encima.
  Botones rápidos - Copiar, Pegar, Tomar un color de la pantalla, Colores personalizados, Ayuda y Salir.
  Controles deslizantes de color - arrástrelos, pulse en sus flechas o en su carril, o use el teclado.
  Botones de propiedad - eligen cuál de BGColor, Text, Link y VLink cambian los controles deslizantes.

Funciones de la pantalla:
  Un clic en el mosaico de color abre el diálogo de colores personalizados.
  Un doble clic en un valor de la franja inferior copia ese valor al portapapeles.
  El menú Archivo crea, carga o borra la configuración de colores personalizados.
  Editar &gt; Comprobar contraste abre la ventana de contraste (véase más abajo).

Valores escritos:
  Escriba un valor en una casilla hex o dec; Intro, o salir de la casilla, lo aplica igual que si moviera el control deslizante hasta ese valor. Esc restablece el valor que se mostraba antes.

Teclas:
  Tab - pasa fila a fila de un control deslizante a su casilla hex y a su casilla dec, y después a los botones de propiedad.
  Teclas de flecha - mueven 1 el control deslizante que tiene el foco.
  Re Pág, Av Pág - lo mueven 16; un clic en el carril hace lo mismo.
  Inicio, Fin - lo llevan a 0 o a 255.
  Ctrl+C - copiar el esquema.    Ctrl+V - pegar un esquema.
  En una casilla hex o dec, Ctrl+C copia el texto seleccionado y Ctrl+V escribe un valor que la casilla acepte; si no hay nada seleccionado, o el portapapeles contiene otro texto, copian y pegan el esquema.
  Ctrl+N - borrar los colores personalizados.    Ctrl+O - abrir un archivo de colores personalizados.
  Ctrl+S - guardarlo.    Ctrl+Mayús+S - guardarlo con otro nombre.
  F1 - esta ayuda.    Ctrl+Q - salir.
  Ctrl+Z - deshacer el último cambio del esquema.    Ctrl+Mayús+Z - rehacerlo (también Ctrl+Y).
  Ctrl+Mayús+P - tomar un color de la pantalla.    Ctrl+Mayús+H - tomar todo el esquema de la pantalla.    Ctrl+E - escribir un color.

Ventana de contraste:
  Muestra, mientras edita, lo bien que se leen el texto y los enlaces sobre el fondo (los niveles WCAG AA, AAA y AA para texto grande) y si los enlaces se distinguen del texto. Cada fila indica su relación de contraste y el objetivo que necesita. Elija AA o AAA para los correcciones. Una fila que no cumple tiene un botón Corregir: cambia ese color por el más cercano que cumple, conservando su tono y todas las demás filas que cumplen. Corregir todo (también en el menú Editar) cambia los colores de texto y enlace por el esquema más cercano en el que cumplen las cinco filas; cuando ningún esquema así conserva el fondo, explica por qué y ofrece uno que también cambia el fondo.
  Marque «Los enlaces están subrayados» cuando la página subraye sus enlaces: las filas de los enlaces frente al texto se muestran entonces solo como información y no cuentan. En AAA tampoco cuentan, porque 7:1 sobre el fondo y 3:1 frente al texto no pueden cumplirse a la vez: los enlaces deben ir subrayados o marcados de otro modo. En la ventana de contraste, Esc la cierra, y las teclas para deshacer, rehacer, copiar, pegar y mostrar la ayuda funcionan como en la ventana principal.

Deshacer:
  Editar &gt; Deshacer revierte cualquier cambio del esquema: un arrastre de un control deslizante o una serie de pulsaciones en un mismo control, un valor escrito, un pegado, un color personalizado, un Corregir o un Corregir todo. Editar &gt; Rehacer lo vuelve a aplicar.

Colores de cualquier parte:
  Editar &gt; Tomar color de la pantalla (o el botón del cuentagotas) toma el color de un píxel de cualquier parte de la pantalla para la propiedad que editan los controles deslizantes: una lupa junto al puntero en forma de cruz muestra los píxeles que lo rodean, los dígitos hexadecimales del color y su contraste. Clic, Intro o Espacio toma el color; las teclas de flecha mueven el puntero un píxel, y diez con Mayús; Esc o un clic derecho cancela. Editar &gt; Tomar esquema de la pantalla pide cuatro colores seguidos: el fondo de la página, el texto, un enlace y un enlace visitado; Esc termina antes y conserva los colores ya tomados. Para el texto y los enlaces, Tab cambia la lupa entre el píxel y el color del texto: la tinta de las letras cerca del puntero, no sus bordes borrosos. La rueda y + o - cambian el zoom de la lupa. Donde el escritorio no deja que ningún programa lea la pantalla, se usa el selector del propio escritorio; Esc deja de esperarlo. Archivo &gt; Tomar color de una imagen abre una imagen, por ejemplo una captura de pantalla, en una ventana propia para tomar colores de ella del mismo modo; lo mismo una imagen soltada sobre la ventana o pegada cuando el portapapeles no contiene texto.
  Pegar un solo color (#1a2b3c, rgb(26 43 60), un nombre de color, seis dígitos hexadecimales, o una sola declaración con él tal como la copian las herramientas para desarrolladores de un navegador) ajusta la propiedad que editan los controles deslizantes. Editar &gt; Introducir color permite escribir uno en las mismas formas. Si al pegar no se encuentra ningún color, se indica en la parte superior de la ventana, y también, con su número, si los colores encontrados no forman un esquema ni un solo color.

Simular:
  Opciones &gt; Simular muestra la vista previa como la ven las personas con protanopía, deuteranopía, tritanopía o acromatopsia; los controles deslizantes y los valores conservan los colores reales, y la ventana de contraste indica si los enlaces se siguen distinguiendo del texto.

Espacios de los deslizadores:
  Opciones &gt; Deslizadores elige qué ajustan los tres deslizadores: RGB (rojo, verde y azul, como arriba), HSL (tono de 0 a 360°, saturación y luminosidad de 0 a 100 %) u OKLCH (luminosidad de 0 a 100 %, croma de 0 a 0,4, tono de 0 a 360°). En HSL y OKLCH la casilla de cada deslizador muestra su valor en su unidad; escriba un número para ajustarlo. Las flechas mueven un deslizador una unidad, Re Pág y Av Pág diez, y mover un canal nunca mueve los otros dos. La franja de valores, la vista previa y los colores guardados siguen en hexadecimal.
  La pista de cada deslizador muestra los colores que da su canal con los otros dos donde están. Donde el esquema no pasaría la comprobación del contraste (al nivel de la ventana de contraste y según su «Los enlaces están subrayados»), la pista aparece oscurecida y rayada, con una marca donde cambia el resultado. En OKLCH el tramo fuera de sRGB lleva una banda de cuadros arriba y abajo: un valor ahí se muestra como lo pinta Chromium, con cada canal recortado.</translation>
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
        <translation>Las funciones de copia ponen en el portapapeles el texto de los atributos HTML de las propiedades de color, listo para pegarlo en la etiqueta BODY de un documento HTML.

Hay dos formas de copiar:
  El botón de copiar copia todo el esquema: BGCOLOR, TEXT, LINK y VLINK.
  Un doble clic en una propiedad de la parte inferior de la ventana copia solo ese valor.

Editar &gt; Copiar como CSS copia en cambio todo el esquema como reglas CSS, listas para una hoja de estilo:
  body { background-color: ...; color: ...; }
  a:link { color: ...; }
  a:visited { color: ...; }

Para pegar, copie primero al portapapeles la etiqueta BODY de una página y luego pulse el botón de pegar: los colores de la etiqueta pasan a ser el esquema actual. También se puede pegar una página entera o su hoja de estilo: sus colores se leen tal como los muestra un navegador, y Opciones &gt; Leer páginas como elige si se toman sus colores claros o los oscuros. También las declaraciones que copian las herramientas para desarrolladores de un navegador, o un atributo style: se leen como el estilo del BODY de la página.

Editar &gt; Copiar color como copia al instante el color que editan los deslizadores, en hexadecimal (#1A2B3C), rgb(), hsl() u oklch(), con los menos decimales que se vuelven a leer como el mismo color. Copiar como CSS escribe sus colores en la notación del espacio de los deslizadores. La sugerencia de un valor de la parte inferior nombra su color CSS, o el más cercano.</translation>
    </message>
</context>
<context>
    <name>huedora::ContrastWindow</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 frente a %2</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>Corregir %1</translation>
    </message>
    <message>
        <source>Change %1 to the nearest colour that passes.</source>
        <translation>Cambiar %1 por el color más cercano que cumple.</translation>
    </message>
    <message>
        <source>Changes the %1 colour to the nearest one with which this row passes and the rows that pass still do.</source>
        <translation>Cambia el color de %1 por el más cercano con el que esta fila cumple y las filas que ya cumplían siguen cumpliendo.</translation>
    </message>
    <message>
        <source>Links are &amp;underlined</source>
        <translation>Los enlaces están &amp;subrayados</translation>
    </message>
    <message>
        <source>Underlined links need no contrast against the text.</source>
        <translation>Los enlaces subrayados no necesitan contraste con el texto.</translation>
    </message>
    <message>
        <source>When on, the rows of links against the text are for information only and count for nothing in the verdict and the fixes.</source>
        <translation>Si está marcada, las filas de los enlaces frente al texto son solo informativas y no cuentan ni para el resultado ni para los correcciones.</translation>
    </message>
    <message>
        <source>Fix &amp;to:</source>
        <translation>Nivel &amp;objetivo:</translation>
    </message>
    <message>
        <source>Fix to %1</source>
        <translation>Nivel objetivo %1</translation>
    </message>
    <message>
        <source>The level the rows on the background are held to and fixed to.</source>
        <translation>El nivel que deben cumplir las filas sobre el fondo y al que se corrigen.</translation>
    </message>
    <message>
        <source>Move the &amp;Background Too</source>
        <translation>Mover también el &amp;fondo</translation>
    </message>
    <message>
        <source>Apply the nearest passing scheme, with the background changed too.</source>
        <translation>Aplicar el esquema más cercano que cumple, cambiando también el fondo.</translation>
    </message>
    <message>
        <source>Applies the nearest scheme that passes, which changes the background.</source>
        <translation>Aplica el esquema más cercano que cumple, que cambia el fondo.</translation>
    </message>
    <message>
        <source>Fix A&amp;ll</source>
        <translation>Corregir &amp;todo</translation>
    </message>
    <message>
        <source>Change the scheme to the nearest one in which every row that counts passes.</source>
        <translation>Cambiar el esquema por el más cercano en el que cumplen todas las filas que cuentan.</translation>
    </message>
    <message>
        <source>Changes the scheme to the nearest one in which every row that counts passes, keeping the background where it can.</source>
        <translation>Cambia el esquema por el más cercano en el que cumplen todas las filas que cuentan, conservando el fondo siempre que sea posible.</translation>
    </message>
    <message>
        <source>Options &gt; Simulate shows how readers with colour blindness tell links from text.</source>
        <translation>Opciones &gt; Simular muestra cómo distinguen los enlaces del texto las personas con daltonismo.</translation>
    </message>
    <message>
        <source>Fix All</source>
        <translation>Corregir todo</translation>
    </message>
</context>
<context>
    <name>huedora::EnterColorBox</name>
    <message>
        <source>Enter Color</source>
        <translation>Introducir color</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>Not a colour</source>
        <translation>No es un color</translation>
    </message>
    <message>
        <source>No swatch</source>
        <translation>Sin muestra</translation>
    </message>
</context>
<context>
    <name>huedora::Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s text: the message, ended as a sentence.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>Línea demasiado larga</translation>
    </message>
    <message>
        <source>Too many lines</source>
        <translation>Demasiadas líneas</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>huedora::ImageFile</name>
    <message>
        <source>Not a PNG, JPEG, WebP, BMP or GIF image: %1</source>
        <translation>No es una imagen PNG, JPEG, WebP, BMP o GIF: %1</translation>
    </message>
    <message>
        <source>The image is too large to open: %1 has %2 x %3 pixels, more than %4 million</source>
        <extracomment>%1 is the image&apos;s name, %2 x %3 its size, %4 the limit in millions.</extracomment>
        <translation>La imagen es demasiado grande para abrirla: %1 tiene %2 × %3 píxeles, más de %4 millones</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete: %1</source>
        <translation>La imagen está dañada o incompleta: %1</translation>
    </message>
</context>
<context>
    <name>huedora::ImageView</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>huedora::ImageWindow</name>
    <message>
        <source>Pick Sc&amp;heme</source>
        <translation>Tomar es&amp;quema</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Am&amp;pliar</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar a la ventana</translation>
    </message>
    <message>
        <source>Pick from Image - %1</source>
        <extracomment>The image window&apos;s title: the image&apos;s name.</extracomment>
        <translation>Tomar color de una imagen - %1</translation>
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
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Outside the screen</source>
        <translation>Fuera de la pantalla</translation>
    </message>
    <message>
        <source>Click or Enter picks, Esc cancels</source>
        <translation>Clic o Intro toma el color, Esc cancela</translation>
    </message>
    <message>
        <source>Takes the pixel under the pointer</source>
        <translation>Toma el píxel bajo el puntero</translation>
    </message>
    <message>
        <source>Takes the text colour from the marked pixel</source>
        <translation>Toma el color del texto del píxel marcado</translation>
    </message>
    <message>
        <source>No text here: takes the pixel under the pointer</source>
        <translation>Aquí no hay texto: toma el píxel bajo el puntero</translation>
    </message>
    <message>
        <source>%1x: wheel, + or -</source>
        <extracomment>The magnifier&apos;s zoom: &quot;8x: wheel, + or -&quot;.</extracomment>
        <translation>%1x: rueda, + o -</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Tab switches</source>
        <translation>Tab cambia</translation>
    </message>
</context>
<context>
    <name>huedora::QtDesktop</name>
    <message>
        <source>Color Files (*.clr)</source>
        <extracomment>The file dialogs&apos; filter; the pattern in brackets stays as it is.</extracomment>
        <translation>Archivos de colores (*.clr)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Pick from Image</source>
        <translation>Tomar color de una imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <extracomment>The image dialog&apos;s filters; the patterns in brackets stay as they are.</extracomment>
        <translation>Imágenes (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>huedora::RowText</name>
    <message>
        <source>%1, seen with protanopia</source>
        <translation>%1, visto con protanopía</translation>
    </message>
    <message>
        <source>%1, seen with deuteranopia</source>
        <translation>%1, visto con deuteranopía</translation>
    </message>
    <message>
        <source>%1, seen with tritanopia</source>
        <translation>%1, visto con tritanopía</translation>
    </message>
    <message>
        <source>%1, seen with achromatopsia</source>
        <translation>%1, visto con acromatopsia</translation>
    </message>
    <message>
        <source>background</source>
        <translation>fondo</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>link</source>
        <translation>enlace</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>enlace visitado</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>Texto sobre el fondo</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>Enlace sobre el fondo</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>Enlace visitado sobre el fondo</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>Enlace frente al texto</translation>
    </message>
    <message>
        <source>Visited link against text</source>
        <translation>Enlace visitado frente al texto</translation>
    </message>
    <message>
        <source>%1 to be told from text without an underline</source>
        <translation>%1 para distinguirse del texto sin subrayado</translation>
    </message>
    <message>
        <source>%1 for normal text (%2)</source>
        <translation>%1 para texto normal (%2)</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>cumple</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>no cumple</translation>
    </message>
    <message>
        <source>%1: %2; links are underlined, so no contrast against text is needed</source>
        <translation>%1: %2; los enlaces están subrayados, así que no se necesita contraste con el texto</translation>
    </message>
    <message>
        <source>%1: %2; at %3 links must be underlined or otherwise marked, so no contrast against text is needed</source>
        <translation>%1: %2; en el nivel %3 los enlaces deben ir subrayados o marcados de otro modo, así que no se necesita contraste con el texto</translation>
    </message>
    <message>
        <source>%1: %2, needs %3: %4</source>
        <translation>%1: %2, necesita %3: %4</translation>
    </message>
    <message>
        <source>Links also need a cue other than colour, such as an underline, when hovered or focused.</source>
        <translation>Al pasar el puntero o con el foco, un enlace también necesita una señal distinta del color, como un subrayado.</translation>
    </message>
    <message>
        <source>At %1, links must be underlined or otherwise marked, because %2 on the background and %3 against the text cannot both hold.</source>
        <translation>En el nivel %1, los enlaces deben ir subrayados o marcados de otro modo, porque %2 sobre el fondo y %3 frente al texto no pueden cumplirse a la vez.</translation>
    </message>
    <message>
        <source>normal text: %1 %2, %3 %4; large text: %1 %5, %3 %6</source>
        <translation>texto normal: %1 %2, %3 %4; texto grande: %1 %5, %3 %6</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the %1 colour</source>
        <translation>el color de %1</translation>
    </message>
    <message>
        <source>the %1 colours</source>
        <translation>los colores de %1</translation>
    </message>
    <message>
        <source>No text and link colours pass on this background: it is too close to mid-grey.</source>
        <translation>Ningún color de texto y enlace cumple sobre este fondo: está demasiado cerca del gris medio.</translation>
    </message>
    <message>
        <source>No lightness of these text and link colours passes on this background: it is close to mid-grey.</source>
        <translation>Ninguna luminosidad de estos colores de texto y enlace cumple sobre este fondo: está cerca del gris medio.</translation>
    </message>
    <message>
        <source>all five rows</source>
        <translation>las cinco filas</translation>
    </message>
    <message>
        <source>the three rows on the background</source>
        <translation>las tres filas sobre el fondo</translation>
    </message>
    <message>
        <source>All five rows already pass at %1.</source>
        <translation>Las cinco filas ya cumplen el nivel %1.</translation>
    </message>
    <message>
        <source>The three rows on the background already pass at %1.</source>
        <translation>Las tres filas sobre el fondo ya cumplen el nivel %1.</translation>
    </message>
    <message>
        <source>Changed %1: %2 now pass at %3.</source>
        <translation>Cambios en %1: %2 cumplen ahora el nivel %3.</translation>
    </message>
    <message>
        <source>%1 The nearest scheme that passes changes %2.</source>
        <translation>%1 El esquema más cercano que cumple cambia %2.</translation>
    </message>
    <message>
        <source>%1 No scheme passes %2 at %3.</source>
        <translation>%1 Ningún esquema consigue que %2 cumplan el nivel %3.</translation>
    </message>
    <message>
        <source>Changed the background too: %1 now pass at %2.</source>
        <translation>Se ha cambiado también el fondo: %1 cumplen ahora el nivel %2.</translation>
    </message>
    <message>
        <source>%1 already passes.</source>
        <translation>%1 ya cumple.</translation>
    </message>
    <message>
        <source>%1 counts for nothing here.</source>
        <translation>%1 no cuenta aquí.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background and keeps %3 passing.</source>
        <translation>Ninguna luminosidad del %1 alcanza %2 sobre el fondo sin que falle alguna de estas filas: %3.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text and keeps %3 passing.</source>
        <translation>Ninguna luminosidad del %1 alcanza %2 frente al texto sin que falle alguna de estas filas: %3.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background.</source>
        <translation>Ninguna luminosidad del %1 alcanza %2 sobre el fondo.</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text.</source>
        <translation>Ninguna luminosidad del %1 alcanza %2 frente al texto.</translation>
    </message>
</context>
<context>
    <name>huedora::TColor_Scan</name>
    <message>
        <source>Read Pages &amp;As</source>
        <translation>&amp;Leer páginas como</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>Copy %1 setting to the clipboard?</source>
        <translation>¿Copiar el valor de %1 al portapapeles?</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>Color personalizado</translation>
    </message>
    <message>
        <source>Select Property</source>
        <translation>Elegir propiedad</translation>
    </message>
    <message>
        <source>Click the page background</source>
        <translation>Pulse en el fondo de la página</translation>
    </message>
    <message>
        <source>Click the text</source>
        <translation>Pulse en el texto</translation>
    </message>
    <message>
        <source>Click a link</source>
        <translation>Pulse en un enlace</translation>
    </message>
    <message>
        <source>Click a visited link</source>
        <translation>Pulse en un enlace visitado</translation>
    </message>
    <message>
        <source>P&amp;ick from Screen</source>
        <translation>Tomar color de la pa&amp;ntalla</translation>
    </message>
    <message>
        <source>Pick Sc&amp;heme from Screen</source>
        <translation>Tomar es&amp;quema de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Enter Color...</source>
        <translation>&amp;Introducir color...</translation>
    </message>
    <message>
        <source>Click a colour for %1</source>
        <translation>Pulse en un color para %1</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard or the pointer.</source>
        <translation>No se puede tomar de la pantalla: otro programa retiene el teclado o el puntero.</translation>
    </message>
    <message>
        <source>Pick Scheme</source>
        <translation>Tomar esquema</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Tomar color</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>El portal del escritorio no ha dado ningún color.</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop portal, which this desktop does not offer.</source>
        <translation>Tomar colores de la pantalla requiere el portal del escritorio, que este escritorio no ofrece.</translation>
    </message>
    <message>
        <source>No colours found in the clipboard.</source>
        <translation>No se han encontrado colores en el portapapeles.</translation>
    </message>
    <message>
        <source>Enter Color</source>
        <translation>Introducir color</translation>
    </message>
    <message>
        <source>&amp;Normal Vision</source>
        <translation>Visión &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>&amp;Protanopía</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>&amp;Deuteranopía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>T&amp;ritanopia</source>
        <translation>T&amp;ritanopía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>&amp;Acromatopsia</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>Si&amp;mulate</source>
        <translation>Si&amp;mular</translation>
    </message>
    <message>
        <source>Huedora - %1</source>
        <extracomment>The window&apos;s title while a simulation is on: the program, the simulation.</extracomment>
        <translation>Huedora – %1</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>Corre&amp;gir todo</translation>
    </message>
    <message>
        <source>Red Level</source>
        <translation>Nivel de rojo</translation>
    </message>
    <message>
        <source>Green Level</source>
        <translation>Nivel de verde</translation>
    </message>
    <message>
        <source>Blue Level</source>
        <translation>Nivel de azul</translation>
    </message>
    <message>
        <source>Sets the red level of the selected colour, from 0 to 255.</source>
        <translation>Ajusta el nivel de rojo del color seleccionado, de 0 a 255.</translation>
    </message>
    <message>
        <source>Sets the green level of the selected colour, from 0 to 255.</source>
        <translation>Ajusta el nivel de verde del color seleccionado, de 0 a 255.</translation>
    </message>
    <message>
        <source>Sets the blue level of the selected colour, from 0 to 255.</source>
        <translation>Ajusta el nivel de azul del color seleccionado, de 0 a 255.</translation>
    </message>
    <message>
        <source>The red level in hexadecimal: type two digits and press Enter.</source>
        <translation>El nivel de rojo en hexadecimal: escriba dos dígitos y pulse Intro.</translation>
    </message>
    <message>
        <source>The green level in hexadecimal: type two digits and press Enter.</source>
        <translation>El nivel de verde en hexadecimal: escriba dos dígitos y pulse Intro.</translation>
    </message>
    <message>
        <source>The blue level in hexadecimal: type two digits and press Enter.</source>
        <translation>El nivel de azul en hexadecimal: escriba dos dígitos y pulse Intro.</translation>
    </message>
    <message>
        <source>The red level in decimal: type 0 to 255 and press Enter.</source>
        <translation>El nivel de rojo en decimal: escriba de 0 a 255 y pulse Intro.</translation>
    </message>
    <message>
        <source>The green level in decimal: type 0 to 255 and press Enter.</source>
        <translation>El nivel de verde en decimal: escriba de 0 a 255 y pulse Intro.</translation>
    </message>
    <message>
        <source>The blue level in decimal: type 0 to 255 and press Enter.</source>
        <translation>El nivel de azul en decimal: escriba de 0 a 255 y pulse Intro.</translation>
    </message>
    <message>
        <source>Edit the background colour with the sliders.</source>
        <translation>Editar el color de fondo con los controles deslizantes.</translation>
    </message>
    <message>
        <source>Edit the text colour with the sliders.</source>
        <translation>Editar el color del texto con los controles deslizantes.</translation>
    </message>
    <message>
        <source>Edit the link colour with the sliders.</source>
        <translation>Editar el color de los enlaces con los controles deslizantes.</translation>
    </message>
    <message>
        <source>Edit the visited link colour with the sliders.</source>
        <translation>Editar el color de los enlaces visitados con los controles deslizantes.</translation>
    </message>
    <message>
        <source>The background colour as copied; double-click to copy it.</source>
        <translation>El color de fondo tal como se copia; haga doble clic para copiarlo.</translation>
    </message>
    <message>
        <source>The text colour as copied; double-click to copy it.</source>
        <translation>El color del texto tal como se copia; haga doble clic para copiarlo.</translation>
    </message>
    <message>
        <source>The link colour as copied; double-click to copy it.</source>
        <translation>El color de los enlaces tal como se copia; haga doble clic para copiarlo.</translation>
    </message>
    <message>
        <source>The visited link colour as copied; double-click to copy it.</source>
        <translation>El color de los enlaces visitados tal como se copia; haga doble clic para copiarlo.</translation>
    </message>
    <message>
        <source>The scheme&apos;s four values, as they are copied.</source>
        <translation>Los cuatro valores del esquema, tal como se copian.</translation>
    </message>
    <message>
        <source>Copies the whole scheme to the clipboard as BODY attributes.</source>
        <translation>Copia todo el esquema al portapapeles como atributos de BODY.</translation>
    </message>
    <message>
        <source>Reads a scheme from the clipboard: BODY attributes or CSS.</source>
        <translation>Lee un esquema del portapapeles: atributos de BODY o CSS.</translation>
    </message>
    <message>
        <source>Picks the selected colour from anywhere on the screen.</source>
        <translation>Toma el color seleccionado de cualquier parte de la pantalla.</translation>
    </message>
    <message>
        <source>Opens the colour dialog with the sixteen custom colours.</source>
        <translation>Abre el diálogo de color con los dieciséis colores personalizados.</translation>
    </message>
    <message>
        <source>Shows the help.</source>
        <translation>Muestra la ayuda.</translation>
    </message>
    <message>
        <source>Ends Huedora.</source>
        <translation>Cierra Huedora.</translation>
    </message>
    <message>
        <source>The scheme&apos;s text and links on its background. Click it for the colour dialog.</source>
        <translation>El texto y los enlaces del esquema sobre su fondo. Púlselo para abrir el diálogo de color.</translation>
    </message>
    <message>
        <source>How regular text shows on the background.</source>
        <translation>Cómo se ve el texto normal sobre el fondo.</translation>
    </message>
    <message>
        <source>How links show on the background.</source>
        <translation>Cómo se ven los enlaces sobre el fondo.</translation>
    </message>
    <message>
        <source>How visited links show on the background.</source>
        <translation>Cómo se ven los enlaces visitados sobre el fondo.</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 rojo</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 verde</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1 azul</translation>
    </message>
    <message>
        <source>%1: %2, %3 %4</source>
        <translation>%1: %2, %3 %4</translation>
    </message>
    <message numerus="yes">
        <source>%n colours found, but not as a scheme or one colour. Copy one of them.</source>
        <translation>
            <numerusform>Se ha encontrado %n color, pero no como esquema ni como un solo color. Cópielo solo.</numerusform>
            <numerusform>Se han encontrado %n colores, pero no como esquema ni como un solo color. Copie uno de ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick from &amp;Image...</source>
        <translation>Tomar color de una &amp;imagen...</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s colour picker. Esc cancels.</source>
        <translation>Esperando al selector de color del escritorio. Esc cancela.</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its screenshot portal is version %1, picking needs version %2.</source>
        <translation>El portal del escritorio es demasiado antiguo para tomar colores: su portal de capturas de pantalla es la versión %1 y tomar colores requiere la versión %2.</translation>
    </message>
    <message>
        <source>Pick the colour from an image instead (a screenshot, say)?</source>
        <translation>¿Tomar el color de una imagen en su lugar (una captura de pantalla, por ejemplo)?</translation>
    </message>
    <message>
        <source>the clipboard&apos;s image</source>
        <translation>la imagen del portapapeles</translation>
    </message>
    <message>
        <source>the dropped image</source>
        <translation>la imagen soltada</translation>
    </message>
    <message>
        <source>Sli&amp;ders</source>
        <translation>&amp;Deslizadores</translation>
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
        <translation>Copiar color co&amp;mo</translation>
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
        <translation>cerca de %1 (a %2 en Oklab)</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Change the hue.</source>
        <translation>Cambiar el tono.</translation>
    </message>
    <message>
        <source>%1 hue</source>
        <translation>%1 tono</translation>
    </message>
    <message>
        <source>Sets the hue of the selected colour, from 0° to 360°.</source>
        <translation>Ajusta el tono del color seleccionado, de 0° a 360°.</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>tono</translation>
    </message>
    <message>
        <source>Hue value</source>
        <translation>Valor del tono</translation>
    </message>
    <message>
        <source>Hue in degrees.</source>
        <translation>Tono en grados.</translation>
    </message>
    <message>
        <source>The hue in degrees: type 0 to 360 and press Enter.</source>
        <translation>El tono en grados: escriba de 0 a 360 y pulse Intro.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Change the saturation.</source>
        <translation>Cambiar la saturación.</translation>
    </message>
    <message>
        <source>%1 saturation</source>
        <translation>%1 saturación</translation>
    </message>
    <message>
        <source>Sets the saturation of the selected colour, from 0 % to 100 %.</source>
        <translation>Ajusta la saturación del color seleccionado, de 0 % a 100 %.</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>saturación</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>Valor de la saturación</translation>
    </message>
    <message>
        <source>Saturation in percent.</source>
        <translation>Saturación en porcentaje.</translation>
    </message>
    <message>
        <source>The saturation in percent: type 0 to 100 and press Enter.</source>
        <translation>La saturación en porcentaje: escriba de 0 a 100 y pulse Intro.</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Change the lightness.</source>
        <translation>Cambiar la luminosidad.</translation>
    </message>
    <message>
        <source>%1 lightness</source>
        <translation>%1 luminosidad</translation>
    </message>
    <message>
        <source>Sets the lightness of the selected colour, from 0 % to 100 %.</source>
        <translation>Ajusta la luminosidad del color seleccionado, de 0 % a 100 %.</translation>
    </message>
    <message>
        <source>lightness</source>
        <translation>luminosidad</translation>
    </message>
    <message>
        <source>Lightness value</source>
        <translation>Valor de la luminosidad</translation>
    </message>
    <message>
        <source>Lightness in percent.</source>
        <translation>Luminosidad en porcentaje.</translation>
    </message>
    <message>
        <source>The lightness in percent: type 0 to 100 and press Enter.</source>
        <translation>La luminosidad en porcentaje: escriba de 0 a 100 y pulse Intro.</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>Change the chroma.</source>
        <translation>Cambiar el croma.</translation>
    </message>
    <message>
        <source>%1 chroma</source>
        <translation>%1 croma</translation>
    </message>
    <message>
        <source>Sets the chroma of the selected colour, from 0 to 0.4.</source>
        <translation>Ajusta el croma del color seleccionado, de 0 a 0,4.</translation>
    </message>
    <message>
        <source>chroma</source>
        <translation>croma</translation>
    </message>
    <message>
        <source>Chroma value</source>
        <translation>Valor del croma</translation>
    </message>
    <message>
        <source>Chroma, from 0 to 0.4.</source>
        <translation>Croma, de 0 a 0,4.</translation>
    </message>
    <message>
        <source>The chroma: type 0 to 0.4 and press Enter.</source>
        <translation>El croma: escriba de 0 a 0,4 y pulse Intro.</translation>
    </message>
    <message>
        <source>Outside sRGB: shows as #%1, each channel clipped, as Chromium paints it.</source>
        <extracomment>The box&apos;s hint where an OKLCH value lies outside sRGB: the colour Chromium paints for it, in hex.</extracomment>
        <translation>Fuera de sRGB: se muestra como #%1, con cada canal recortado, como lo pinta Chromium.</translation>
    </message>
    <message>
        <source>at %1</source>
        <extracomment>One position of a slider where the scheme passes: &quot;at 46°&quot;.</extracomment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>A stretch of a slider where the scheme passes: &quot;from 0 % to 46 %&quot;.</extracomment>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Fails %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2: ningún valor cumple %1.</translation>
    </message>
    <message>
        <source>Passes %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2: todos los valores cumplen %1.</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the stretches where the scheme passes.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source>Passes %1 %2 %3.</source>
        <extracomment>%1: the level (AA, AAA), %2: where (&quot;from 0 % to 46 %&quot;), %3: the channel (&quot;lightness&quot;): &quot;Passes AA from 0 % to 46 % lightness.&quot;</extracomment>
        <translation>%3: cumple %1 %2.</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The channels of the RGB sliders, in the passes sentence.</extracomment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
</context>
<context>
    <name>huedora::THelpForm</name>
    <message>
        <source>Help pages</source>
        <translation>Páginas de ayuda</translation>
    </message>
</context>
</TS>
