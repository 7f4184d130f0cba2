<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Program Name:</source>
        <translation>プログラム名：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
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
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Change Red color level.</source>
        <translation>赤の値を変更します。</translation>
    </message>
    <message>
        <source>Change Green color level.</source>
        <translation>緑の値を変更します。</translation>
    </message>
    <message>
        <source>Change Blue color level.</source>
        <translation>青の値を変更します。</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>Hexadecimal value.</source>
        <translation>16進数の値です。</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>10進</translation>
    </message>
    <message>
        <source>Decimal Value.</source>
        <translation>10進数の値です。</translation>
    </message>
    <message>
        <source>Red hexadecimal value</source>
        <translation>赤の16進数の値</translation>
    </message>
    <message>
        <source>Red hexadecimal value.</source>
        <translation>赤の16進数の値です。</translation>
    </message>
    <message>
        <source>Green hexadecimal value</source>
        <translation>緑の16進数の値</translation>
    </message>
    <message>
        <source>Green hexadecimal value.</source>
        <translation>緑の16進数の値です。</translation>
    </message>
    <message>
        <source>Blue hexadecimal value</source>
        <translation>青の16進数の値</translation>
    </message>
    <message>
        <source>Blue hexadecimal value.</source>
        <translation>青の16進数の値です。</translation>
    </message>
    <message>
        <source>Red decimal value</source>
        <translation>赤の10進数の値</translation>
    </message>
    <message>
        <source>Red decimal value.</source>
        <translation>赤の10進数の値です。</translation>
    </message>
    <message>
        <source>Green decimal value</source>
        <translation>緑の10進数の値</translation>
    </message>
    <message>
        <source>Green decimal value.</source>
        <translation>緑の10進数の値です。</translation>
    </message>
    <message>
        <source>Blue decimal value</source>
        <translation>青の10進数の値</translation>
    </message>
    <message>
        <source>Blue decimal value.</source>
        <translation>青の10進数の値です。</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Change background color.</source>
        <translation>背景色を変更します。</translation>
    </message>
    <message>
        <source>Change text color.</source>
        <translation>テキストの色を変更します。</translation>
    </message>
    <message>
        <source>Change link color.</source>
        <translation>リンクの色を変更します。</translation>
    </message>
    <message>
        <source>Change visited link color.</source>
        <translation>訪問済みリンクの色を変更します。</translation>
    </message>
    <message>
        <source>Copy Scheme</source>
        <translation>配色をコピー</translation>
    </message>
    <message>
        <source>Copy Color Scheme to the clipboard.</source>
        <translation>配色をクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Paste Scheme</source>
        <translation>配色を貼り付け</translation>
    </message>
    <message>
        <source>Paste colors from clipboard.</source>
        <translation>クリップボードから色を貼り付けます。</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>View custom colors.</source>
        <translation>カスタムカラーを表示します。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help.  What&apos;s going on here?</source>
        <translation>ヘルプ：この画面でできることを説明します。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Bye! Bye!</source>
        <translation>さようなら！</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Press Mouse Button here for Custom Colors!</source>
        <translation>ここをクリックするとカスタムカラーを選べます！</translation>
    </message>
    <message>
        <source>This is how regular text will appear.</source>
        <translation>通常のテキストはこう見えます。</translation>
    </message>
    <message>
        <source>Basic text colors.</source>
        <translation>テキストの色です。</translation>
    </message>
    <message>
        <source>This is how links will appear.</source>
        <translation>リンクはこう見えます。</translation>
    </message>
    <message>
        <source>The color of places yet to be explored.</source>
        <translation>まだ訪れていない場所の色です。</translation>
    </message>
    <message>
        <source>This is how visited links will appear.</source>
        <translation>訪問済みリンクはこう見えます。</translation>
    </message>
    <message>
        <source>The color of places you have already visited.</source>
        <translation>すでに訪れた場所の色です。</translation>
    </message>
    <message>
        <source>Current Scheme.</source>
        <translation>現在の配色です。</translation>
    </message>
    <message>
        <source>Double-Click here to copy to clipboard!</source>
        <translation>ダブルクリックでクリップボードにコピーします！</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy Scheme</source>
        <translation>配色をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy as C&amp;SS</source>
        <translation>CSSとしてコピー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Paste Scheme</source>
        <translation>配色を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>C&amp;ustom Color</source>
        <translation>カスタムカラー(&amp;M)</translation>
    </message>
    <message>
        <source>Copy &amp;Background</source>
        <translation>背景色をコピー(&amp;B)</translation>
    </message>
    <message>
        <source>Copy &amp;Text</source>
        <translation>テキストの色をコピー(&amp;T)</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <translation>リンクの色をコピー(&amp;L)</translation>
    </message>
    <message>
        <source>Copy &amp;VLink</source>
        <translation>訪問済みリンクの色をコピー(&amp;V)</translation>
    </message>
    <message>
        <source>Check C&amp;ontrast...</source>
        <translation>コントラストを確認(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Hint Balloons</source>
        <translation>ヒントを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>設定を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;ToolBar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Usage</source>
        <translation>使い方(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>画面から色を取得</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Huedora Help</source>
        <translation>Huedora ヘルプ</translation>
    </message>
    <message>
        <source>Main Form</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Custom Colors</source>
        <translation>カスタムカラー</translation>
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
        <translation>色の選択ダイアログには、基本カラーのパレットと、自分で作れる最大16色のカスタムカラーがあります。

カスタムカラーを作るには：
  1. カスタムカラーの枠を1つ選びます。
  2. 色のフィールドで1点を選びます。
  3. 右側のバーで濃淡を選びます。
  4. 「カスタムカラーに追加」を押すか、色をダブルクリックします。

「OK」を押すと、選んだ色がメインウィンドウに戻され、編集中の対象に入ります。「キャンセル」では何も変わりません。

カスタムカラーは、メインウィンドウのファイルメニューからファイルに保存し、また読み込むことができます。</translation>
    </message>
    <message>
        <source>Cut &amp;&amp; Paste</source>
        <translation>コピー &amp;&amp; 貼り付け</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Huedora was written for web authors who pick the colours of a page by eye: move the sliders, watch the preview, and copy the attributes straight into the BODY tag.

It began as a small tool for the first desktop web editors and is kept small on purpose: one window, four colours, and the clipboard.</source>
        <translation>Huedora は、ページの色を目で見て決める Web 制作者のために作られました。スライダーを動かし、プレビューを見て、属性をそのまま BODY タグにコピーします。

初期のデスクトップ向け Web エディターのための小さなツールとして生まれ、あえて小さいままにしてあります。ウィンドウが1つ、色が4つ、そしてクリップボード。</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>はじめに</translation>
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
Color Huedora %1 へようこそ

Huedora は、HTML 文書でページの背景、テキスト、リンク、訪問済みリンクの色に使う16進数の色の値を作成します。

機能：
  16色のカスタムカラーを保存できます。
  クリップボードから BODY タグを貼り付けられます。
  色の16進数をクリップボードに、または配色を CSS としてコピーできます。
  値を直接入力でき、キーボードだけで操作できます。
  編集しながら配色のコントラストを確認できます。
  無料です。</translation>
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
        <translation>画面の項目：
  スクロールバー - 編集中の色の赤、緑、青の値を設定します。
  16進ボックス - 各値を2桁の16進数で表示します。2桁 (0-9, A-F) を入力して設定します。
  10進ボックス - 各値を0～255の10進数で表示します。数値を入力して設定します。
  値ボックス - 下端の帯に現在の配色、つまり背景、テキスト、リンク、訪問済みリンクの色の16進数を表示します。
  カラータイル - プレビューです。背景色の上に、テキスト、リンク、訪問済みリンクの見本を表示します。
  ツールバーのボタン - 配色をコピー、配色を貼り付け、画面から色を取得、カスタムカラー、ヘルプ、終了。
  カラースライダー - ドラッグするか、矢印や溝をクリックするか、キーボードで操作します。
  対象ボタン - スライダーで変更する対象を BGColor、Text、Link、VLink から選びます。

画面の機能：
  カラータイルをクリックすると、カスタムカラーのダイアログが開きます。
  下端の帯の値をダブルクリックすると、その値をクリップボードにコピーします。
  ファイルメニューで、カスタムカラーの設定を新規作成、読み込み、消去します。
  「編集 &gt; コントラストを確認」でコントラストウィンドウが開きます (下記参照)。

値の入力：
  16進または10進のボックスに値を入力します。Enter を押すかボックスから移ると、スライダーをその位置に動かしたのと同じように適用されます。Esc を押すと、前に表示されていた値に戻ります。

キー：
  Tab - スライダーからその16進ボックス、10進ボックスへと行ごとに移動し、その後は対象ボタンへ移ります。
  矢印キー - フォーカスのあるスライダーを1ずつ動かします。
  Page Up、Page Down - 16ずつ動かします。溝をクリックしても同じです。
  Home、End - 0または255に動かします。
  Ctrl+C - 配色をコピー。    Ctrl+V - 配色を貼り付け。
  16進・10進ボックスでは、Ctrl+C は選択中のテキストをコピーし、Ctrl+V はボックスが受け付ける値を入力します。何も選択していないとき、またはクリップボードにそれ以外のテキストがあるときは、配色をコピー・貼り付けします。
  Ctrl+N - カスタムカラーを消去。    Ctrl+O - カスタムカラーのファイルを開く。
  Ctrl+S - 保存。    Ctrl+Shift+S - 名前を付けて保存。
  F1 - このヘルプ。    Ctrl+Q - 終了。
  Ctrl+Z - 配色の最後の変更を元に戻す。    Ctrl+Shift+Z - やり直し (Ctrl+Y も可)。
  Ctrl+Shift+P - 画面から色を取得。    Ctrl+Shift+H - 画面から配色全体を取得。    Ctrl+E - 色を入力。

コントラストウィンドウ：
  編集中に、テキストとリンクが背景の上でどれだけ読みやすいか (WCAG のレベル AA、AAA、大きな文字の AA) と、リンクをテキストと見分けられるかを表示します。各行には、コントラスト比と必要な目標値が表示されます。修正の基準には AA か AAA を選びます。不適合の行には「修正」ボタンがあり、色相と他の適合している行を保ったまま、その色を適合する最も近い色に変更します。「すべて修正」(編集メニューにもあります) は、テキストとリンクの色を、5行すべてが適合する最も近い配色に変更します。背景を保ったままではそのような配色がない場合は、その理由を示し、背景も変える配色を提案します。
  ページがリンクに下線を引いている場合は「リンクに下線あり」をオンにします。このとき、テキストに対するリンクの行は参考として表示され、判定の対象になりません。AAA でも同じく対象外です。背景に対する 7:1 とテキストに対する 3:1 は両立できないので、リンクに下線などの目印が必要だからです。コントラストウィンドウでは Esc で閉じ、元に戻す、やり直し、コピー、貼り付け、ヘルプ表示のキーはメインウィンドウと同じように使えます。

元に戻す：
  「編集 &gt; 元に戻す」で、配色のどの変更も取り消せます。スライダーのドラッグや1つのスライダーでの続けてのキー操作、入力した値、貼り付け、カスタムカラー、「修正」や「すべて修正」が対象です。「編集 &gt; やり直し」で再び実行します。

どこからでも色を取得：
  「編集 &gt; 画面から色を取得」(またはスポイトのボタン) で、画面上の任意の1ピクセルの色を、スライダーで編集中の対象に取得します。十字形のポインターの横の拡大鏡に、周囲のピクセル、色の16進数、そのコントラストが表示されます。クリック、Enter または Space で取得し、矢印キーでポインターを1ピクセルずつ、Shift を押しながらなら10ピクセルずつ動かします。Esc または右クリックで取り消します。「編集 &gt; 画面から配色を取得」では、ページの背景、テキスト、リンク、訪問済みリンクの順に4回続けて取得します。Esc を押すと途中で終わり、それまでに取得した色は残ります。テキストとリンクでは、Tab キーで拡大鏡の取得対象をピクセルとテキストの色の間で切り替えます。テキストの色とは、ポインター付近の文字そのものの色で、ぼやけた縁の色ではありません。ホイールまたは + / - で拡大鏡の倍率を変えます。デスクトップがどのプログラムにも画面の読み取りを許可しない場合は、デスクトップ自身の色の取得機能が使われます。Esc を押すと待つのをやめます。「ファイル &gt; 画像から色を取得」では、スクリーンショットなどの画像を専用のウィンドウで開き、同じように色を取得できます。ウィンドウにドロップした画像や、クリップボードにテキストがないときに貼り付けた画像も同様に開きます。
  1つの色 (#1a2b3c、rgb(26 43 60)、色の名前、6桁の16進数、またはブラウザーの開発者ツールがコピーする、その色の宣言1つ) を貼り付けると、スライダーで編集中の対象に設定されます。「編集 &gt; 色を入力」では、同じ形式で色を入力できます。貼り付けたものに色が見つからない場合は、ウィンドウの上部にそう表示されます。色が見つかっても配色としても1つの色としても読み取れない場合は、見つかった数とともにそう表示されます。

シミュレーション：
  「オプション &gt; シミュレーション」は、P型色覚、D型色覚、T型色覚、1色覚の読者に見えるようにプレビューを表示します。スライダーと値は実際の色のままで、コントラストウィンドウには、それでもリンクをテキストと見分けられるかどうかが表示されます。

スライダーの色空間：
  「オプション &gt; スライダー」で3本のスライダーが設定するものを選びます。RGB（赤・緑・青、上記のとおり）、HSL（色相 0～360°、彩度と明度 0～100 %）、OKLCH（明度 0～100 %、クロマ 0～0.4、色相 0～360°）です。HSL と OKLCH では、各スライダーのボックスに値がその単位で表示されます。数値を入力すると設定できます。矢印キーでスライダーが1単位、Page Up と Page Down で10単位動きます。1つのチャンネルを動かしても、ほかの2つは動きません。下端の値、プレビュー、保存される色は16進数のままです。
  各スライダーのトラックには、ほかの2つのチャンネルを今の位置のままにしたときの色が表示されます。配色がコントラストの確認に不⁠適⁠合になる範囲（コントラストウィンドウのレベルと「リンクに下線あり」の設定による）は暗く斜線で示され、判定が変わる位置に目盛りが付きます。OKLCH では sRGB の範囲外の部分の上下に四角の帯が付きます。そこでの値は、各チャンネルを切り詰めて Chromium が描画する色で表示されます。</translation>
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
        <translation>コピー機能は、各対象の色を HTML の属性のテキストとしてクリップボードに置きます。そのまま HTML 文書の BODY タグに貼り付けられます。

コピーの方法は2つあります：
  コピーボタンは、配色全体 (BGCOLOR、TEXT、LINK、VLINK) をコピーします。
  ウィンドウ下端の対象をダブルクリックすると、その値だけをコピーします。

「編集 &gt; CSSとしてコピー」は、配色全体を代わりに CSS のルールとしてコピーします。そのままスタイルシートに使えます：
  body { background-color: ...; color: ...; }
  a:link { color: ...; }
  a:visited { color: ...; }

貼り付けるには、まずページの BODY タグをクリップボードにコピーしてから、貼り付けボタンを押します。タグの色が現在の配色になります。ページ全体やそのスタイルシートも貼り付けられます。色はブラウザーでの表示どおりに読み取られ、ライトとダークのどちらの色を使うかは「オプション &gt; ページの配色モード」で選びます。ブラウザーの開発者ツールがコピーする宣言や style 属性も貼り付けられます。これらはページの BODY のスタイルとして読み取られます。

「編集 &gt; 形式を指定して色をコピー」は、スライダーで編集中の色を、16進数 (#1A2B3C)、rgb()、hsl()、oklch() のいずれかで、同じ色として読み戻せる最少の小数の桁数で、すぐにコピーします。「CSSとしてコピー」は、スライダーの色空間の表記で色を書きます。下端の値のヒントには、その CSS の色名、またはいちばん近い色名が表示されます。</translation>
    </message>
</context>
<context>
    <name>huedora::ContrastWindow</name>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上の %1</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%2 に対する %1</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>%1 を修正</translation>
    </message>
    <message>
        <source>Change %1 to the nearest colour that passes.</source>
        <translation>%1 を、適合する最も近い色に変更します。</translation>
    </message>
    <message>
        <source>Changes the %1 colour to the nearest one with which this row passes and the rows that pass still do.</source>
        <translation>%1の色を、この行が適合し、適合している行も適合したままになる最も近い色に変更します。</translation>
    </message>
    <message>
        <source>Links are &amp;underlined</source>
        <translation>リンクに下線あり(&amp;U)</translation>
    </message>
    <message>
        <source>Underlined links need no contrast against the text.</source>
        <translation>下線付きのリンクには、テキストに対するコントラストは不要です。</translation>
    </message>
    <message>
        <source>When on, the rows of links against the text are for information only and count for nothing in the verdict and the fixes.</source>
        <translation>オンにすると、テキストに対するリンクの行は参考として表示されるだけで、判定にも修正にも使われません。</translation>
    </message>
    <message>
        <source>Fix &amp;to:</source>
        <translation>修正の基準(&amp;T)：</translation>
    </message>
    <message>
        <source>Fix to %1</source>
        <translation>%1 を基準に修正</translation>
    </message>
    <message>
        <source>The level the rows on the background are held to and fixed to.</source>
        <translation>背景上の行の判定と修正に使うレベルです。</translation>
    </message>
    <message>
        <source>Move the &amp;Background Too</source>
        <translation>背景も変更(&amp;B)</translation>
    </message>
    <message>
        <source>Apply the nearest passing scheme, with the background changed too.</source>
        <translation>背景も変えて、適合する最も近い配色を適用します。</translation>
    </message>
    <message>
        <source>Applies the nearest scheme that passes, which changes the background.</source>
        <translation>適合する最も近い配色を適用します。背景も変わります。</translation>
    </message>
    <message>
        <source>Fix A&amp;ll</source>
        <translation>すべて修正(&amp;L)</translation>
    </message>
    <message>
        <source>Change the scheme to the nearest one in which every row that counts passes.</source>
        <translation>判定対象の行がすべて適合する、最も近い配色に変更します。</translation>
    </message>
    <message>
        <source>Changes the scheme to the nearest one in which every row that counts passes, keeping the background where it can.</source>
        <translation>判定対象の行がすべて適合する最も近い配色に変更します。背景はできる限りそのままにします。</translation>
    </message>
    <message>
        <source>Options &gt; Simulate shows how readers with colour blindness tell links from text.</source>
        <translation>「オプション &gt; シミュレーション」で、色覚の異なる読者がリンクをテキストと見分けられるかを確認できます。</translation>
    </message>
    <message>
        <source>Fix All</source>
        <translation>すべて修正</translation>
    </message>
</context>
<context>
    <name>huedora::EnterColorBox</name>
    <message>
        <source>Enter Color</source>
        <translation>色を入力</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>色(&amp;C)：</translation>
    </message>
    <message>
        <source>Swatch %1</source>
        <translation>色見本 %1</translation>
    </message>
    <message>
        <source>Not a colour</source>
        <translation>色ではありません</translation>
    </message>
    <message>
        <source>No swatch</source>
        <translation>色見本なし</translation>
    </message>
</context>
<context>
    <name>huedora::Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The error box&apos;s text: the message, ended as a sentence.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>Line too long</source>
        <translation>行が長すぎます</translation>
    </message>
    <message>
        <source>Too many lines</source>
        <translation>行が多すぎます</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>huedora::ImageFile</name>
    <message>
        <source>Not a PNG, JPEG, WebP, BMP or GIF image: %1</source>
        <translation>PNG、JPEG、WebP、BMP、GIF のいずれの画像でもありません：%1</translation>
    </message>
    <message>
        <source>The image is too large to open: %1 has %2 x %3 pixels, more than %4 million</source>
        <extracomment>%1 is the image&apos;s name, %2 x %3 its size, %4 the limit in millions.</extracomment>
        <translation>画像が大きすぎて開けません：%1 は %2 × %3 ピクセルで、上限の %4 メガピクセルを超えています</translation>
    </message>
    <message>
        <source>The image is damaged or incomplete: %1</source>
        <translation>画像が壊れているか不完全です：%1</translation>
    </message>
</context>
<context>
    <name>huedora::ImageView</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>huedora::ImageWindow</name>
    <message>
        <source>Pick Sc&amp;heme</source>
        <translation>配色の取得(&amp;H)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>ウィンドウに合わせる(&amp;F)</translation>
    </message>
    <message>
        <source>Pick from Image - %1</source>
        <extracomment>The image window&apos;s title: the image&apos;s name.</extracomment>
        <translation>画像から色を取得 - %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The image&apos;s zoom: &quot;100%&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>huedora::Magnifier</name>
    <message>
        <source>Magnifier</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>Outside the screen</source>
        <translation>画面の外です</translation>
    </message>
    <message>
        <source>Click or Enter picks, Esc cancels</source>
        <translation>クリックまたは Enter で取得、Esc で取り消し</translation>
    </message>
    <message>
        <source>Takes the pixel under the pointer</source>
        <translation>ポインターの下のピクセルを取得します</translation>
    </message>
    <message>
        <source>Takes the text colour from the marked pixel</source>
        <translation>印を付けたピクセルからテキストの色を取得します</translation>
    </message>
    <message>
        <source>No text here: takes the pixel under the pointer</source>
        <translation>ここにはテキストがありません：ポインターの下のピクセルを取得します</translation>
    </message>
    <message>
        <source>%1x: wheel, + or -</source>
        <extracomment>The magnifier&apos;s zoom: &quot;8x: wheel, + or -&quot;.</extracomment>
        <translation>%1 倍：ホイール、+ または -</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>テキストの色</translation>
    </message>
    <message>
        <source>Tab switches</source>
        <translation>Tab で切り替え</translation>
    </message>
</context>
<context>
    <name>huedora::QtDesktop</name>
    <message>
        <source>Color Files (*.clr)</source>
        <extracomment>The file dialogs&apos; filter; the pattern in brackets stays as it is.</extracomment>
        <translation>カラーファイル (*.clr)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Pick from Image</source>
        <translation>画像から色を取得</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <extracomment>The image dialog&apos;s filters; the patterns in brackets stay as they are.</extracomment>
        <translation>画像 (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>huedora::RowText</name>
    <message>
        <source>%1, seen with protanopia</source>
        <translation>%1 (P型色覚での見え方)</translation>
    </message>
    <message>
        <source>%1, seen with deuteranopia</source>
        <translation>%1 (D型色覚での見え方)</translation>
    </message>
    <message>
        <source>%1, seen with tritanopia</source>
        <translation>%1 (T型色覚での見え方)</translation>
    </message>
    <message>
        <source>%1, seen with achromatopsia</source>
        <translation>%1 (1色覚での見え方)</translation>
    </message>
    <message>
        <source>background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>visited link</source>
        <translation>訪問済みリンク</translation>
    </message>
    <message>
        <source>Text on background</source>
        <translation>背景上のテキスト</translation>
    </message>
    <message>
        <source>Link on background</source>
        <translation>背景上のリンク</translation>
    </message>
    <message>
        <source>Visited link on background</source>
        <translation>背景上の訪問済みリンク</translation>
    </message>
    <message>
        <source>Link against text</source>
        <translation>テキストに対するリンク</translation>
    </message>
    <message>
        <source>Visited link against text</source>
        <translation>テキストに対する訪問済みリンク</translation>
    </message>
    <message>
        <source>%1 to be told from text without an underline</source>
        <translation>下線なしでテキストと見分けるには %1</translation>
    </message>
    <message>
        <source>%1 for normal text (%2)</source>
        <translation>通常の文⁠字で %1 (%2)</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>適⁠合</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>不⁠適⁠合</translation>
    </message>
    <message>
        <source>%1: %2; links are underlined, so no contrast against text is needed</source>
        <translation>%1：%2。リンクに下線があるため、テキストに対するコントラストは不要です。</translation>
    </message>
    <message>
        <source>%1: %2; at %3 links must be underlined or otherwise marked, so no contrast against text is needed</source>
        <translation>%1：%2。%3 ではリンクに下線などの目印が必要なため、テキストに対するコントラストは不要です。</translation>
    </message>
    <message>
        <source>%1: %2, needs %3: %4</source>
        <translation>%1：%2、%3 が必⁠要：%4</translation>
    </message>
    <message>
        <source>Links also need a cue other than colour, such as an underline, when hovered or focused.</source>
        <translation>リンクには、ホバー時やフォーカス時にも下線など色以外の手がかりが必要です。</translation>
    </message>
    <message>
        <source>At %1, links must be underlined or otherwise marked, because %2 on the background and %3 against the text cannot both hold.</source>
        <translation>%1 では、背景に対する %2 とテキストに対する %3 を両立できないため、リンクに下線などの目印が必要です。</translation>
    </message>
    <message>
        <source>normal text: %1 %2, %3 %4; large text: %1 %5, %3 %6</source>
        <translation>通常の文⁠字：%1 %2、%3 %4 / 大きな文⁠字：%1 %5、%3 %6</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>the %1 colour</source>
        <translation>%1の色</translation>
    </message>
    <message>
        <source>the %1 colours</source>
        <translation>%1の色</translation>
    </message>
    <message>
        <source>No text and link colours pass on this background: it is too close to mid-grey.</source>
        <translation>この背景は中間のグレーに近すぎるため、適合するテキストとリンクの色がありません。</translation>
    </message>
    <message>
        <source>No lightness of these text and link colours passes on this background: it is close to mid-grey.</source>
        <translation>この背景は中間のグレーに近いため、このテキストとリンクの色では、どの明度でも適合しません。</translation>
    </message>
    <message>
        <source>all five rows</source>
        <translation>5行すべて</translation>
    </message>
    <message>
        <source>the three rows on the background</source>
        <translation>背景上の3行</translation>
    </message>
    <message>
        <source>All five rows already pass at %1.</source>
        <translation>5行すべてがすでに %1 に適合しています。</translation>
    </message>
    <message>
        <source>The three rows on the background already pass at %1.</source>
        <translation>背景上の3行はすでに %1 に適合しています。</translation>
    </message>
    <message>
        <source>Changed %1: %2 now pass at %3.</source>
        <translation>%1を変更しました。これで%2が %3 に適合します。</translation>
    </message>
    <message>
        <source>%1 The nearest scheme that passes changes %2.</source>
        <translation>%1適合する最も近い配色では、%2が変わります。</translation>
    </message>
    <message>
        <source>%1 No scheme passes %2 at %3.</source>
        <translation>%1%2が %3 に適合する配色はありません。</translation>
    </message>
    <message>
        <source>Changed the background too: %1 now pass at %2.</source>
        <translation>背景も変更しました。これで%1が %2 に適合します。</translation>
    </message>
    <message>
        <source>%1 already passes.</source>
        <translation>%1はすでに適合しています。</translation>
    </message>
    <message>
        <source>%1 counts for nothing here.</source>
        <translation>%1はここでは判定の対象外です。</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background and keeps %3 passing.</source>
        <translation>%1の色をどの明度にしても、背景に対して %2 に達し、かつ%3を適合したまま保つことはできません。</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text and keeps %3 passing.</source>
        <translation>%1の色をどの明度にしても、テキストに対して %2 に達し、かつ%3を適合したまま保つことはできません。</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 on the background.</source>
        <translation>%1の色をどの明度にしても、背景に対して %2 に達しません。</translation>
    </message>
    <message>
        <source>No lightness of the %1 reaches %2 against the text.</source>
        <translation>%1の色をどの明度にしても、テキストに対して %2 に達しません。</translation>
    </message>
</context>
<context>
    <name>huedora::TColor_Scan</name>
    <message>
        <source>Read Pages &amp;As</source>
        <translation>ページの配色モード(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>ライト(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ダーク(&amp;D)</translation>
    </message>
    <message>
        <source>Copy %1 setting to the clipboard?</source>
        <translation>%1 の設定をクリップボードにコピーしますか？</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Custom Color</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <source>Select Property</source>
        <translation>対象の選択</translation>
    </message>
    <message>
        <source>Click the page background</source>
        <translation>ページの背景をクリックしてください</translation>
    </message>
    <message>
        <source>Click the text</source>
        <translation>テキストをクリックしてください</translation>
    </message>
    <message>
        <source>Click a link</source>
        <translation>リンクをクリックしてください</translation>
    </message>
    <message>
        <source>Click a visited link</source>
        <translation>訪問済みリンクをクリックしてください</translation>
    </message>
    <message>
        <source>P&amp;ick from Screen</source>
        <translation>画面から色を取得(&amp;I)</translation>
    </message>
    <message>
        <source>Pick Sc&amp;heme from Screen</source>
        <translation>画面から配色を取得(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Enter Color...</source>
        <translation>色を入力(&amp;E)...</translation>
    </message>
    <message>
        <source>Click a colour for %1</source>
        <translation>%1 の色をクリックしてください</translation>
    </message>
    <message>
        <source>Cannot pick from the screen: another program holds the keyboard or the pointer.</source>
        <translation>画面から取得できません。別のプログラムがキーボードかポインターを占有しています。</translation>
    </message>
    <message>
        <source>Pick Scheme</source>
        <translation>配色の取得</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>色の取得</translation>
    </message>
    <message>
        <source>The desktop portal gave no colour.</source>
        <translation>デスクトップポータルから色を受け取れませんでした。</translation>
    </message>
    <message>
        <source>Picking from the screen needs the desktop portal, which this desktop does not offer.</source>
        <translation>画面から色を取得するにはデスクトップポータルが必要ですが、このデスクトップにはありません。</translation>
    </message>
    <message>
        <source>No colours found in the clipboard.</source>
        <translation>クリップボードに色が見つかりません。</translation>
    </message>
    <message>
        <source>Enter Color</source>
        <translation>色を入力</translation>
    </message>
    <message>
        <source>&amp;Normal Vision</source>
        <translation>一般色覚(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Protanopia</source>
        <translation>P型色覚(&amp;P)</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>P型色覚</translation>
    </message>
    <message>
        <source>&amp;Deuteranopia</source>
        <translation>D型色覚(&amp;D)</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>D型色覚</translation>
    </message>
    <message>
        <source>T&amp;ritanopia</source>
        <translation>T型色覚(&amp;R)</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>T型色覚</translation>
    </message>
    <message>
        <source>&amp;Achromatopsia</source>
        <translation>1色覚(&amp;A)</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1色覚</translation>
    </message>
    <message>
        <source>Si&amp;mulate</source>
        <translation>シミュレーション(&amp;M)</translation>
    </message>
    <message>
        <source>Huedora - %1</source>
        <extracomment>The window&apos;s title while a simulation is on: the program, the simulation.</extracomment>
        <translation>Huedora – %1</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>すべて修正(&amp;F)</translation>
    </message>
    <message>
        <source>Red Level</source>
        <translation>赤の値</translation>
    </message>
    <message>
        <source>Green Level</source>
        <translation>緑の値</translation>
    </message>
    <message>
        <source>Blue Level</source>
        <translation>青の値</translation>
    </message>
    <message>
        <source>Sets the red level of the selected colour, from 0 to 255.</source>
        <translation>選択中の色の赤の値を0～255の範囲で設定します。</translation>
    </message>
    <message>
        <source>Sets the green level of the selected colour, from 0 to 255.</source>
        <translation>選択中の色の緑の値を0～255の範囲で設定します。</translation>
    </message>
    <message>
        <source>Sets the blue level of the selected colour, from 0 to 255.</source>
        <translation>選択中の色の青の値を0～255の範囲で設定します。</translation>
    </message>
    <message>
        <source>The red level in hexadecimal: type two digits and press Enter.</source>
        <translation>赤の値を16進数で表示します。2桁を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>The green level in hexadecimal: type two digits and press Enter.</source>
        <translation>緑の値を16進数で表示します。2桁を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>The blue level in hexadecimal: type two digits and press Enter.</source>
        <translation>青の値を16進数で表示します。2桁を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>The red level in decimal: type 0 to 255 and press Enter.</source>
        <translation>赤の値を10進数で表示します。0～255を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>The green level in decimal: type 0 to 255 and press Enter.</source>
        <translation>緑の値を10進数で表示します。0～255を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>The blue level in decimal: type 0 to 255 and press Enter.</source>
        <translation>青の値を10進数で表示します。0～255を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>Edit the background colour with the sliders.</source>
        <translation>スライダーで背景色を編集します。</translation>
    </message>
    <message>
        <source>Edit the text colour with the sliders.</source>
        <translation>スライダーでテキストの色を編集します。</translation>
    </message>
    <message>
        <source>Edit the link colour with the sliders.</source>
        <translation>スライダーでリンクの色を編集します。</translation>
    </message>
    <message>
        <source>Edit the visited link colour with the sliders.</source>
        <translation>スライダーで訪問済みリンクの色を編集します。</translation>
    </message>
    <message>
        <source>The background colour as copied; double-click to copy it.</source>
        <translation>コピーされる形式の背景色です。ダブルクリックでコピーします。</translation>
    </message>
    <message>
        <source>The text colour as copied; double-click to copy it.</source>
        <translation>コピーされる形式のテキストの色です。ダブルクリックでコピーします。</translation>
    </message>
    <message>
        <source>The link colour as copied; double-click to copy it.</source>
        <translation>コピーされる形式のリンクの色です。ダブルクリックでコピーします。</translation>
    </message>
    <message>
        <source>The visited link colour as copied; double-click to copy it.</source>
        <translation>コピーされる形式の訪問済みリンクの色です。ダブルクリックでコピーします。</translation>
    </message>
    <message>
        <source>The scheme&apos;s four values, as they are copied.</source>
        <translation>配色の4つの値を、コピーされる形式で表示します。</translation>
    </message>
    <message>
        <source>Copies the whole scheme to the clipboard as BODY attributes.</source>
        <translation>配色全体を BODY の属性としてクリップボードにコピーします。</translation>
    </message>
    <message>
        <source>Reads a scheme from the clipboard: BODY attributes or CSS.</source>
        <translation>クリップボードから配色 (BODY の属性または CSS) を読み込みます。</translation>
    </message>
    <message>
        <source>Picks the selected colour from anywhere on the screen.</source>
        <translation>選択中の対象の色を、画面上の任意の場所から取得します。</translation>
    </message>
    <message>
        <source>Opens the colour dialog with the sixteen custom colours.</source>
        <translation>16色のカスタムカラーがある色の選択ダイアログを開きます。</translation>
    </message>
    <message>
        <source>Shows the help.</source>
        <translation>ヘルプを表示します。</translation>
    </message>
    <message>
        <source>Ends Huedora.</source>
        <translation>Huedora を終了します。</translation>
    </message>
    <message>
        <source>The scheme&apos;s text and links on its background. Click it for the colour dialog.</source>
        <translation>配色の背景の上にテキストとリンクを表示します。クリックすると色の選択ダイアログが開きます。</translation>
    </message>
    <message>
        <source>How regular text shows on the background.</source>
        <translation>背景の上で通常のテキストがどう見えるかを示します。</translation>
    </message>
    <message>
        <source>How links show on the background.</source>
        <translation>背景の上でリンクがどう見えるかを示します。</translation>
    </message>
    <message>
        <source>How visited links show on the background.</source>
        <translation>背景の上で訪問済みリンクがどう見えるかを示します。</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 赤</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 緑</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1 青</translation>
    </message>
    <message>
        <source>%1: %2, %3 %4</source>
        <translation>%1：%2、%4 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n colours found, but not as a scheme or one colour. Copy one of them.</source>
        <translation>
            <numerusform>色が %n 個見つかりましたが、配色としても単一の色としても読み取れません。色を 1 つだけコピーしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick from &amp;Image...</source>
        <translation>画像から色を取得(&amp;I)...</translation>
    </message>
    <message>
        <source>Waiting for the desktop&apos;s colour picker. Esc cancels.</source>
        <translation>デスクトップのカラーピッカーを待っています。Esc で取り消します。</translation>
    </message>
    <message>
        <source>The desktop portal is too old to pick colours: its screenshot portal is version %1, picking needs version %2.</source>
        <translation>デスクトップポータルが古いため色を取得できません：スクリーンショットポータルはバージョン %1 で、色の取得にはバージョン %2 が必要です。</translation>
    </message>
    <message>
        <source>Pick the colour from an image instead (a screenshot, say)?</source>
        <translation>代わりに画像（スクリーンショットなど）から色を取得しますか？</translation>
    </message>
    <message>
        <source>the clipboard&apos;s image</source>
        <translation>クリップボードの画像</translation>
    </message>
    <message>
        <source>the dropped image</source>
        <translation>ドロップされた画像</translation>
    </message>
    <message>
        <source>Sli&amp;ders</source>
        <translation>スライダー(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;RGB</source>
        <translation>RGB(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;HSL</source>
        <translation>HSL(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;OKLCH</source>
        <translation>OKLCH(&amp;O)</translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation>形式を指定して色をコピー(&amp;A)</translation>
    </message>
    <message>
        <source>He&amp;x</source>
        <translation>16進数(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;rgb()</source>
        <translation>rgb()(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;hsl()</source>
        <translation>hsl()(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;oklch()</source>
        <translation>oklch()(&amp;O)</translation>
    </message>
    <message>
        <source>near %1 (%2 apart in Oklab)</source>
        <extracomment>The nearest CSS colour name, and how far the colour is from it.</extracomment>
        <translation>%1 に近い色（Oklab での差 %2）</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Change the hue.</source>
        <translation>色相を変更します。</translation>
    </message>
    <message>
        <source>%1 hue</source>
        <translation>%1 色相</translation>
    </message>
    <message>
        <source>Sets the hue of the selected colour, from 0° to 360°.</source>
        <translation>選択中の色の色相を0°～360°の範囲で設定します。</translation>
    </message>
    <message>
        <source>hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Hue value</source>
        <translation>色相の値</translation>
    </message>
    <message>
        <source>Hue in degrees.</source>
        <translation>色相（度）です。</translation>
    </message>
    <message>
        <source>The hue in degrees: type 0 to 360 and press Enter.</source>
        <translation>色相を度で表示します。0～360を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Change the saturation.</source>
        <translation>彩度を変更します。</translation>
    </message>
    <message>
        <source>%1 saturation</source>
        <translation>%1 彩度</translation>
    </message>
    <message>
        <source>Sets the saturation of the selected colour, from 0 % to 100 %.</source>
        <translation>選択中の色の彩度を0 %～100 %の範囲で設定します。</translation>
    </message>
    <message>
        <source>saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>彩度の値</translation>
    </message>
    <message>
        <source>Saturation in percent.</source>
        <translation>彩度（パーセント）です。</translation>
    </message>
    <message>
        <source>The saturation in percent: type 0 to 100 and press Enter.</source>
        <translation>彩度をパーセントで表示します。0～100を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Change the lightness.</source>
        <translation>明度を変更します。</translation>
    </message>
    <message>
        <source>%1 lightness</source>
        <translation>%1 明度</translation>
    </message>
    <message>
        <source>Sets the lightness of the selected colour, from 0 % to 100 %.</source>
        <translation>選択中の色の明度を0 %～100 %の範囲で設定します。</translation>
    </message>
    <message>
        <source>lightness</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Lightness value</source>
        <translation>明度の値</translation>
    </message>
    <message>
        <source>Lightness in percent.</source>
        <translation>明度（パーセント）です。</translation>
    </message>
    <message>
        <source>The lightness in percent: type 0 to 100 and press Enter.</source>
        <translation>明度をパーセントで表示します。0～100を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>クロマ</translation>
    </message>
    <message>
        <source>Change the chroma.</source>
        <translation>クロマを変更します。</translation>
    </message>
    <message>
        <source>%1 chroma</source>
        <translation>%1 クロマ</translation>
    </message>
    <message>
        <source>Sets the chroma of the selected colour, from 0 to 0.4.</source>
        <translation>選択中の色のクロマを0～0.4の範囲で設定します。</translation>
    </message>
    <message>
        <source>chroma</source>
        <translation>クロマ</translation>
    </message>
    <message>
        <source>Chroma value</source>
        <translation>クロマの値</translation>
    </message>
    <message>
        <source>Chroma, from 0 to 0.4.</source>
        <translation>クロマ（0～0.4）です。</translation>
    </message>
    <message>
        <source>The chroma: type 0 to 0.4 and press Enter.</source>
        <translation>クロマを表示します。0～0.4を入力して Enter を押してください。</translation>
    </message>
    <message>
        <source>Outside sRGB: shows as #%1, each channel clipped, as Chromium paints it.</source>
        <extracomment>The box&apos;s hint where an OKLCH value lies outside sRGB: the colour Chromium paints for it, in hex.</extracomment>
        <translation>sRGB の範囲外です。各チャンネルを切り詰め、Chromium が描画する #%1 で表示されます。</translation>
    </message>
    <message>
        <source>at %1</source>
        <extracomment>One position of a slider where the scheme passes: &quot;at 46°&quot;.</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <extracomment>A stretch of a slider where the scheme passes: &quot;from 0 % to 46 %&quot;.</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>Fails %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2：どの値でも %1 に不⁠適⁠合です。</translation>
    </message>
    <message>
        <source>Passes %1 at every %2.</source>
        <extracomment>%1: the level (AA, AAA), %2: the channel (&quot;lightness&quot;).</extracomment>
        <translation>%2：すべての値で %1 に適⁠合します。</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the stretches where the scheme passes.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Passes %1 %2 %3.</source>
        <extracomment>%1: the level (AA, AAA), %2: where (&quot;from 0 % to 46 %&quot;), %3: the channel (&quot;lightness&quot;): &quot;Passes AA from 0 % to 46 % lightness.&quot;</extracomment>
        <translation>%3：%2 で %1 に適⁠合します。</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>The channels of the RGB sliders, in the passes sentence.</extracomment>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>huedora::THelpForm</name>
    <message>
        <source>Help pages</source>
        <translation>ヘルプのページ</translation>
    </message>
</context>
</TS>
