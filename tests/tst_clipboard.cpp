/*
 * Exercises copying and pasting of color schemes through the editor's menu actions, buttons and
 * labels. The Editor fixture pairs a window with a fake desktop that holds the clipboard text,
 * supplies answers to confirmations and records questions, errors and writes, so no test touches
 * the real clipboard or waits on a dialog. Results are read back as a strip of four hex values in
 * the order background, text, link, visited link, together with the preview colors and the
 * sliders. A fresh editor starts at 000000 FFFFFF 008080 00FFFF, which is why these values recur
 * wherever a paste leaves a property alone.
 */
#include "tests/EditorFixture.h"

#include <QUndoStack>

using namespace huedora;

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    // The button and the menu entry are separate routes to one result, so each has its own row.
    void copySchemeNeedsNoConfirmation_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("tool-bar button") << false;
        QTest::newRow("Edit > Copy Scheme") << true;
    }
    void copySchemeNeedsNoConfirmation()
    {
        QFETCH(bool, fromMenu);
        Editor e;
        if (fromMenu)
            e.window->findChild<QAction *>("CopyScheme1")->trigger();
        else
            QTest::mouseClick(e.get("SBCopy"), Qt::LeftButton);
        // The whole text is compared, so attribute order, quotes and the number sign are part of
        // what other programs receive.
        QCOMPARE(e.desktop->clipboard,
            "BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"");
        QVERIFY(e.desktop->confirmations.isEmpty());
    }

    void copyAsCss_data()
    {
        // The settings are INI text handed to the fixture at construction; colors they do not name
        // keep their design values, as the empty row shows for all four.
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("css");
        QTest::newRow("design values") << QByteArray()
                                       << "body { background-color: #000000; color: #FFFFFF; }\n"
                                          "a:link { color: #008080; }\n"
                                          "a:visited { color: #00FFFF; }";
        // The value texts go out as they stand: one in lower case, one that
        // failed to convert at the start.
        QTest::newRow("irregular values") << QByteArray("[Colors]\nTEXT=abcdef\nLINK=ZZZZZZ\n")
                                          << "body { background-color: #000000; color: #abcdef; }\n"
                                             "a:link { color: #ZZZZZZ; }\n"
                                             "a:visited { color: #00FFFF; }";
    }
    void copyAsCss()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, css);
        // The settings must go in through the constructor, because the value labels are filled
        // from them at startup.
        Editor e(settings);
        e.window->findChild<QAction *>("copyCssAction")->trigger();
        QCOMPARE(e.desktop->clipboard, css);
        QVERIFY(e.desktop->confirmations.isEmpty());
    }

    void copyPropertyAsksFirst_data()
    {
        // Each property can be copied from its caption, its value label or its menu entry, so four
        // properties give twelve rows with the same question and result per property.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("copied");
        const struct {
            const char *caption, *value, *item, *keyword, *text;
        } props[] = {
            {"BGLbl", "LblBGSum", "CopyBackground1", "BGCOLOR", "BGCOLOR=\"#000000\""},
            {"TextLbl", "LblTextSum", "CopyText1", "TEXT", "TEXT=\"#FFFFFF\""},
            {"LinkLbl", "LblLinkSum", "CopyLink1", "LINK", "LINK=\"#008080\""},
            {"VLinkLbl", "LblVlinkSum", "CopyVLink1", "VLINK", "VLINK=\"#00FFFF\""},
        };
        for (const auto &p : props) {
            const QString question =
                QStringLiteral("Copy %1 setting to the clipboard?").arg(p.keyword);
            QTest::newRow(p.caption) << QByteArray(p.caption) << false << question << p.text;
            QTest::newRow(p.value) << QByteArray(p.value) << false << question << p.text;
            QTest::newRow(p.item) << QByteArray(p.item) << true << question << p.text;
        }
    }
    void copyPropertyAsksFirst()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, menu);
        QFETCH(QString, question);
        QFETCH(QString, copied);
        // Each answer gets a new editor, so the lists and the write counter start from zero both
        // times.
        for (const bool yes : {false, true}) {
            Editor e;
            // A known text is planted first, so that a refused copy can be told from one that
            // emptied the clipboard.
            e.desktop->clipboard = "kept";
            e.desktop->confirmAnswers = {yes};
            if (menu)
                e.window->findChild<QAction *>(source)->trigger();
            else
                QTest::mouseDClick(e.get(source.constData()), Qt::LeftButton);
            QCOMPARE(e.desktop->confirmations, QStringList {question});
            QCOMPARE(e.desktop->clipboard, yes ? copied : QStringLiteral("kept"));
            // Counting the writes also catches a refused copy that writes the old text back, or an
            // accepted one that writes twice.
            QCOMPARE(e.desktop->clipboardWrites, yes ? 1 : 0);
        }
    }

    void pasteAppliesABodyTag()
    {
        Editor e;
        e.desktop->clipboard =
            "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" vlink=\"#800080\">";
        QTest::mouseClick(e.get("SBPaste"), Qt::LeftButton);
        QCOMPARE(e.valueStrip(), "FFFFFF 000000 0000FF 800080");
        QCOMPARE(e.background("ColorPanel"), 0xFFFFFF);
        // The three sample labels are drawn on the page background, so they must change along with
        // the panel.
        for (const char *sample : {"LblText", "LblLink", "LblVLink"})
            QCOMPARE(e.background(sample), 0xFFFFFF);
        QCOMPARE(e.fontColor("LblText"), 0x000000);
        // A TColor holds its bytes as blue, green, red, so the HTML value 0000FF becomes 0xFF0000.
        // The visited value 800080 reads the same both ways.
        QCOMPARE(e.fontColor("LblLink"), 0xFF0000);
        QCOMPARE(e.fontColor("LblVLink"), 0x800080);
        // The sliders show the background, the property selected at the start; of the four pasted
        // values only that one has FF in all channels.
        QCOMPARE(e.sliders(), "FF/255/255 FF/255/255 FF/255/255");
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Tags as real pages write them; the paste reads them as browsers do.
    void pasteReadsRealTags_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("strip");
        QTest::newRow("named colours")
            << "<BODY BGCOLOR=\"white\" TEXT=\"black\" LINK=\"blue\" VLINK=\"purple\">"
            << "FFFFFF 000000 0000FF 800080";
        // Three-digit shorthand doubles each digit, so #c00 becomes CC0000. A bare 000000 without
        // the number sign is accepted as well.
        QTest::newRow("unquoted, shorthand, bare hex")
            << "<body bgcolor=#fff text=000000 link='#c00' vlink=navy>"
            << "FFFFFF 000000 CC0000 000080";
        // The name link also ends vlink and alink, so a plain substring search would take 551a8b
        // as the link color. The missing text attribute leaves FFFFFF.
        QTest::newRow("vlink and alink before link")
            << "<body vlink=\"#551a8b\" alink=\"#ff0000\" link=\"#0000ee\" bgcolor=\"#e0e0e0\">"
            << "E0E0E0 FFFFFF 0000EE 551A8B";
        QTest::newRow("line breaks and blanks")
            << "<body\r\n  bgcolor = \"#102030\"\n\ttext\n=\n'#405060'>"
            << "102030 405060 008080 00FFFF";
        QTest::newRow("attributes past 255 characters")
            << "<body onload=\"" + QString(300, 'x') + "\" bgcolor=\"#123456\" link=\"#abcdef\">"
            << "123456 FFFFFF ABCDEF 00FFFF";
        // Both text and link occur in the head before the tag, as a content type and as an
        // element, and must not be taken for the attributes.
        QTest::newRow("a page's head before the tag")
            << "<html><head><meta content=\"text/html\"><link rel=\"stylesheet\" href=\"a.css\">"
               "</head><body text=\"#333333\" link=\"#0066cc\">"
            << "000000 333333 0066CC 00FFFF";
        // Neither value names a color to apply, so these properties keep their old values without
        // an error and the paste goes on to the link.
        QTest::newRow("transparent and empty values are not found")
            << "<body bgcolor=\"transparent\" text=\"\" link=\"#010203\">"
            << "000000 FFFFFF 010203 00FFFF";
    }
    void pasteReadsRealTags()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, strip);
        Editor e;
        e.paste(clipboard);
        QCOMPARE(e.valueStrip(), strip);
        QVERIFY(e.desktop->errors.isEmpty());
        // The preview follows the labels.
        QCOMPARE(e.background("ColorPanel"), ValueTextColor(e.text("LblBGSum").toStdString()));
        QCOMPARE(e.fontColor("LblLink"), ValueTextColor(e.text("LblLinkSum").toStdString()));
    }

    // One value is moved off its default first, so the round trip cannot pass merely because the
    // paste restored the starting scheme.
    void pastingTheOwnSchemeChangesNothing()
    {
        Editor e;
        e.click("RBLink");
        e.scroll("ScrollRed", 0x42);
        const QString strip = e.valueStrip();
        const QString sliders = e.sliders();
        e.window->findChild<QAction *>("CopyScheme1")->trigger();
        e.window->findChild<QAction *>("PasteScheme1")->trigger();
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.sliders(), sliders);
    }

    void pastingOneValueReloadsItsSliders()
    {
        Editor e;
        // The text is selected so that the sliders display the property being pasted; with the
        // background selected they would stay at zero.
        e.click("RBText");
        e.paste("TEXT=\"#FF0000\"");
        QCOMPARE(e.valueStrip(), "000000 FF0000 008080 00FFFF");
        QCOMPARE(e.fontColor("LblText"), 0x0000FF);
        QCOMPARE(e.sliders(), "FF/255/255 00/0/0 00/0/0");
        // The pasted text holds no BGCOLOR, so the panel must stay black.
        QCOMPARE(e.background("ColorPanel"), 0);
    }

    // A value that does not convert stops the paste with the error box and
    // leaves its property as it was, text and colour; the properties before
    // it keep what they received, and those after it are not looked at.
    void aBadValueStopsThePaste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("error");
        QTest::newRow("bad background") << "BGCOLOR=\"#ZZZZZZ\" TEXT=\"#111111\" LINK=\"#222222\""
                                        << "000000 FFFFFF 008080 00FFFF"
                                        << "'$ZZZZZZ' is not a valid integer value.";
        // Properties are applied in the order background, text, link. The error shows the digits
        // in TColor order: GG0000 is split into GG, 00, 00 and reversed to 0000GG.
        QTest::newRow("earlier properties kept")
            << "BGCOLOR=\"#112233\" TEXT=\"#GG0000\" LINK=\"#445566\""
            << "112233 FFFFFF 008080 00FFFF"
            << "'$0000GG' is not a valid integer value.";
        // Without quotes, six characters are taken after the number sign: "FFF TE" runs into the
        // next word. Its pairs FF, "F " and TE in reverse order give the text in the message.
        QTest::newRow("short compact value") << "BGCOLOR#FFF TEXT#123456"
                                             << "000000 FFFFFF 008080 00FFFF"
                                             << "'$TEF FF' is not a valid integer value.";
    }
    void aBadValueStopsThePaste()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, strip);
        QFETCH(QString, error);
        Editor e;
        // Taken before the paste, since a text value that fails to convert must leave the preview
        // color as well as the label unchanged.
        const TColor textBefore = e.fontColor("LblText");
        const QString sliders = e.sliders();
        const bool backgroundStops = clipboard.startsWith("BGCOLOR=\"#ZZ");
        e.paste(clipboard);
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.desktop->errors, QStringList {error});
        // This is the starting link color 008080 with its bytes reversed; no row gets as far as
        // applying a link.
        QCOMPARE(e.fontColor("LblLink"), 0x808000);
        QCOMPARE(e.fontColor("LblText"), textBefore);
        if (backgroundStops) {
            QCOMPARE(e.background("ColorPanel"), 0);
            QCOMPARE(e.sliders(), sliders);
        }
        // What is copied is what the preview shows.
        e.window->findChild<QAction *>("CopyScheme1")->trigger();
        // The strip has a blank after each six digits, so position 0 starts the background and
        // position 7 the text: "112233 FFFFFF" gives the two values expected in the copy.
        QVERIFY(e.desktop->clipboard.startsWith(
            "BGCOLOR=\"#" + strip.left(6) + "\" TEXT=\"#" + strip.mid(7, 6) + "\""));
    }

    // The step holds what was applied: undo puts back the scheme before
    // the paste and redo the properties it applied, never the bad value. A
    // paste stopped at its first value changes nothing and is no step.
    void aStoppedPasteUndoesWhatItApplied()
    {
        Editor e;
        QUndoStack *stack = e.editor()->undoStack();
        // The text value is valid, but the background before it fails, so nothing is applied and
        // no undo step may appear.
        e.paste("<body bgcolor=\"#zzzzzz\" text=\"lime\">");
        QCOMPARE(e.desktop->errors, QStringList {"'$ZZZZZZ' is not a valid integer value."});
        QCOMPARE(e.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(stack->count(), 0);
        e.paste("<body bgcolor=\"#123456\" text=\"#zz0000\" link=\"lime\">");
        QCOMPARE(e.valueStrip(), "123456 FFFFFF 008080 00FFFF");
        // The background was applied before the text failed, so this paste does make a step,
        // holding that one change and not the valid link after it.
        QCOMPARE(stack->count(), 1);
        stack->undo();
        QCOMPARE(e.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(e.background("ColorPanel"), 0);
        stack->redo();
        QCOMPARE(e.valueStrip(), "123456 FFFFFF 008080 00FFFF");
        // Redo must restore the preview as well as the label: 123456 in TColor byte order is
        // 0x563412.
        QCOMPARE(e.background("ColorPanel"), 0x563412);
        e.window->findChild<QAction *>("CopyScheme1")->trigger();
        QCOMPARE(e.desktop->clipboard,
            "BGCOLOR=\"#123456\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"");
    }

    // CSS sets what it sets, over the BODY attributes; an attribute is read,
    // and can fail to convert, only for a property the CSS leaves unset.
    void pasteReadsCss_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QStringList>("errors");
        // The style sheet sets background and visited link, so these come from it; text and link
        // fall back to the attributes.
        QTest::newRow("CSS over attributes")
            << "<body bgcolor=\"#ffffff\" text=\"#000000\" link=\"#0000ff\" vlink=\"#800080\">"
               "<style>body { background: #102030 } a:visited { color: #405060 }</style>"
            << "102030 000000 0000FF 405060" << QStringList();
        QTest::newRow("a style sheet alone") << "a:link { color: #ff0000 }"
                                             << "000000 FFFFFF FF0000 00FFFF" << QStringList();
        QTest::newRow("bad attribute that CSS overrides")
            << "<body bgcolor=\"#ZZZZZZ\" text=\"#111111\">"
               "<style>body { background: #123456 }</style>"
            << "123456 111111 008080 00FFFF" << QStringList();
        // The background from the CSS is applied, then the text attribute fails and ends the
        // paste. The link keeps 008080 although its CSS value is valid, because the order of
        // properties counts, not the source.
        QTest::newRow("bad attribute that CSS leaves unset")
            << "<body text=\"#GG0000\"><style>body { background: #123456 } a { color: #445566 "
               "}</style>"
            << "123456 FFFFFF 008080 00FFFF"
            << QStringList {"'$0000GG' is not a valid integer value."};
        // Declarations that cannot be read are dropped, as CSS requires, so they neither change a
        // value nor bring up the error box.
        QTest::newRow("invalid CSS raises nothing")
            << "<style>body { color: #12345; background: rgb(1, 2) } a { color: bluish }</style>"
            << "000000 FFFFFF 008080 00FFFF" << QStringList();
        QTest::newRow("invalid CSS leaves the attribute")
            << "<body text=\"#abcdef\"><style>body { color: #12345 }</style>"
            << "000000 ABCDEF 008080 00FFFF" << QStringList();
    }
    void pasteReadsCss()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, strip);
        QFETCH(QStringList, errors);
        Editor e;
        e.paste(clipboard);
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.desktop->errors, errors);
        QCOMPARE(e.background("ColorPanel"), ValueTextColor(e.text("LblBGSum").toStdString()));
        // Label and preview are compared for every property when nothing failed; the one row with
        // an error fails on the text, which is what the other branch checks.
        if (errors.isEmpty()) {
            QCOMPARE(e.fontColor("LblText"), ValueTextColor(e.text("LblTextSum").toStdString()));
            QCOMPARE(e.fontColor("LblLink"), ValueTextColor(e.text("LblLinkSum").toStdString()));
            QCOMPARE(e.fontColor("LblVLink"), ValueTextColor(e.text("LblVlinkSum").toStdString()));
        } else {
            // The failed property keeps its old colour.
            QCOMPARE(e.fontColor("LblText"), 0xFFFFFF);
        }
    }

    void pastingTheOwnCssChangesNothing()
    {
        Editor e;
        // Two properties are altered, so the copied CSS differs from the design values in more
        // than one rule.
        e.click("RBVlink");
        e.scroll("ScrollGreen", 0x42);
        e.click("RBBGColor");
        e.scroll("ScrollBlue", 0x9a);
        const QString strip = e.valueStrip();
        e.window->findChild<QAction *>("copyCssAction")->trigger();
        const QString css = e.desktop->clipboard;
        e.paste(QStringLiteral("BGCOLOR=\"#FFFFFF\""));
        // Confirms that the paste in between really changed the scheme; otherwise the next paste
        // would have nothing to restore.
        QVERIFY(e.valueStrip() != strip);
        // Lower-case input must give the same strip, so the paste accepts either case and stores
        // upper-case digits.
        e.paste(css.toLower());
        QCOMPARE(e.valueStrip(), strip);
        // The background is the property selected last, so the sliders show it: its blue channel
        // 9A is 154 in decimal.
        QCOMPARE(e.sliders(), "00/0/0 00/0/0 9A/154/154");
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Whatever the clipboard holds, the paste ends in a clear state.
    void anyClipboardTextIsSafe_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("strip");
        QTest::newRow("empty") << QString() << "000000 FFFFFF 008080 00FFFF";
        // The length is passed explicitly because the bytes contain zeros, at which a plain C
        // string would end.
        QTest::newRow("binary") << QString::fromLatin1(QByteArray("\0\x01\xff#BGCOLOR\0=\x7f", 13))
                                << "000000 FFFFFF 008080 00FFFF";
        // fromUtf8 turns malformed bytes into replacement characters, so odd text reaches the
        // parser instead of a failed conversion. The background stays, while the text becomes
        // 000000.
        QTest::newRow("invalid UTF-8")
            << QString::fromUtf8("\xc3(bgcolor=\xe2\x82 text=#\xf0\x9f\x98\x80zz")
            << "000000 000000 008080 00FFFF";
        // A tag at the very start is applied although ten million characters follow it.
        QTest::newRow("10 MB, tag first") << "<body bgcolor=\"#0a0b0c\">" + QString(10'000'000, 'y')
                                          << "0A0B0C FFFFFF 008080 00FFFF";
        // Here 70,000 characters come before the tag, which lies beyond the part that is read, so
        // nothing changes.
        QTest::newRow("10 MB, tag past the limit")
            << QString(70'000, 'y') + "<body bgcolor=\"#0a0b0c\">"
            << "000000 FFFFFF 008080 00FFFF";
        // The text ends right after the keyword, so a search for its value must stop at the end
        // instead of reading on.
        QTest::newRow("keyword at the end") << "x BGCOLOR"
                                            << "000000 FFFFFF 008080 00FFFF";
    }
    void anyClipboardTextIsSafe()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, strip);
        Editor e;
        e.paste(clipboard);
        QCOMPARE(e.valueStrip(), strip);
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
