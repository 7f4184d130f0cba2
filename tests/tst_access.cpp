/*
 * Checks what people who use the keyboard or a screen reader meet in the editor and its windows:
 * shortcuts, menu letters, accessible names, descriptions and roles, and where the focus goes.
 * Tests build a fresh Editor, drive it by clicks, slider moves, pastes or triggered actions, and
 * read the result from the widgets or through QAccessible. Names that carry a colour must follow
 * the scheme, so several tests read them, change something and read them again. Tests that rely on
 * shortcuts or focus must first show the window, activate it and wait until it is active.
 */
#include "app/About.h"
#include "app/Help_frm.h"
#include "tests/EditorFixture.h"
#include "tests/ProgramVersion.h"

#include <QAccessible>
#include <QPushButton>

using namespace huedora;

// QtTest runs each private slot as a test; one whose name has a _data twin runs once per row of
// that twin's table. State is not shared between tests or rows, as they make their own Editor.
class TestAccess : public QObject {
    Q_OBJECT

private slots:
    // Called by QtTest once, before the first test.
    void initTestCase() { setProgramVersion(); }

    void shortcutsReachTheirHandlers_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        // The word picks the check in the test's chain of comparisons. "open:" and "save:" match
        // none of them and reach the last branch, where they serve as the start of the expected
        // dialog record.
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+C") << QKeySequence("Ctrl+C") << "clipboard";
        QTest::newRow("Ctrl+V") << QKeySequence("Ctrl+V") << "pasted";
        QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N") << "emptied";
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "open:";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "save:";
        // Expects the same as Ctrl+S: with no file chosen yet, both have to ask for one.
        QTest::newRow("Ctrl+Shift+S") << QKeySequence("Ctrl+Shift+S") << "save:";
        QTest::newRow("F1") << QKeySequence("F1") << "help";
        QTest::newRow("Ctrl+Q") << QKeySequence("Ctrl+Q") << "closed";
    }
    void shortcutsReachTheirHandlers()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        Editor e;
        QWidget help;
        // A bare widget in the place of the help window is enough, as the F1 row only asks whether
        // it was shown.
        e.window->setWindows(nullptr, &help, nullptr);
        // Serves two rows: Ctrl+V has a text colour to paste, and Ctrl+C must replace this text,
        // since it does not start with BGCOLOR.
        e.desktop->clipboard = "TEXT=#123456";
        e.window->show();
        e.window->activateWindow();
        // Shortcuts work only in the active window, and activation may come later than the
        // request, so the keys wait for it. The window being shown also gives the Ctrl+Q row its
        // meaning: a window never shown would pass as closed.
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        QTest::keySequence(e.window.get(), keys);
        if (effect == "clipboard")
            QVERIFY(e.desktop->clipboard.startsWith("BGCOLOR=\"#000000\""));
        else if (effect == "pasted")
            QCOMPARE(e.text("LblTextSum"), "123456");
        else if (effect == "emptied")
            QVERIFY(e.customColors().isEmpty());
        else if (effect == "help")
            QVERIFY(help.isVisible());
        else if (effect == "closed")
            QVERIFY(!e.window->isVisible());
        else // with no file chosen yet, the dialogs start at home
            QCOMPARE(e.desktop->fileDialogs, QStringList {effect + QDir::homePath()});
    }

    void menusShowTheShortcutsAndKeepTheirLetters()
    {
        Editor e;
        // The letter after & is the one that picks the item in an open menu. The texts are
        // compared whole, so a moved & fails as much as a changed word.
        const std::pair<const char *, const char *> items[] = {{"NewMnu", "&New"},
            {"OpenMnu", "&Open..."}, {"SaveMnu", "&Save"}, {"SaveAsMnu", "Save &As..."},
            {"ExitMnu", "E&xit"}, {"CopyScheme1", "&Copy Scheme"},
            {"PasteScheme1", "&Paste Scheme"}, {"HlpUsage", "&Usage"}};
        for (const auto &[name, text] : items) {
            auto *action = e.window->findChild<QAction *>(name);
            QCOMPARE(action->text(), text);
            // Asks only that some shortcut is set; which keys do what is tested by
            // shortcutsReachTheirHandlers. The name is the failure message, as the loop would not
            // otherwise tell which item it was.
            QVERIFY2(!action->shortcut().isEmpty(), name);
        }
        const QList<QAction *> edit = e.window->findChild<QMenu *>("Edit1")->actions();
        const qsizetype copy = edit.indexOf(e.window->findChild<QAction *>("CopyScheme1"));
        // The place is taken relative to Copy Scheme, so items added above it do not upset the
        // test. The CSS item takes S as its letter because C belongs to Copy Scheme in the same
        // menu.
        QCOMPARE(edit.at(copy + 1)->objectName(), "copyCssAction");
        QCOMPARE(edit.at(copy + 1)->text(), "Copy as C&SS");
    }

    void controlsHaveAccessibleNames_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const struct {
            // The expected texts hold for an Editor nobody has touched: the colours in the names
            // and the AA verdicts of the sliders belong to the starting scheme, with the
            // background selected.
            const char *control, *name, *description;
        } rows[] = {
            // The default scheme's teal link (4.49:1 on black) fails AA on
            // any background.
            {"ScrollRed", "BGColor red",
                "Sets the red level of the selected colour, from 0 to 255. "
                "Fails AA at every red."},
            {"ScrollGreen", "BGColor green",
                "Sets the green level of the selected colour, from 0 to 255. "
                "Fails AA at every green."},
            {"ScrollBlue", "BGColor blue",
                "Sets the blue level of the selected colour, from 0 to 255. "
                "Fails AA at every blue."},
            {"EditRedHex", "Red hexadecimal value",
                "The red level in hexadecimal: type two digits and press Enter."},
            {"EditGreenHex", "Green hexadecimal value",
                "The green level in hexadecimal: type two digits and press Enter."},
            {"EditBlueHex", "Blue hexadecimal value",
                "The blue level in hexadecimal: type two digits and press Enter."},
            {"EditRedDec", "Red decimal value",
                "The red level in decimal: type 0 to 255 and press Enter."},
            {"EditGreenDec", "Green decimal value",
                "The green level in decimal: type 0 to 255 and press Enter."},
            {"EditBlueDec", "Blue decimal value",
                "The blue level in decimal: type 0 to 255 and press Enter."},
            {"LblBGSum", "BGColor #000000",
                "The background colour as copied; double-click to copy it."},
            {"LblTextSum", "Text #FFFFFF", "The text colour as copied; double-click to copy it."},
            {"LblLinkSum", "Link #008080", "The link colour as copied; double-click to copy it."},
            {"LblVlinkSum", "VLink #00FFFF",
                "The visited link colour as copied; double-click to copy it."},
            {"RBBGColor", "BGColor", "Edit the background colour with the sliders."},
            {"RBVlink", "VLink", "Edit the visited link colour with the sliders."},
            {"SBCopy", "Copy Scheme",
                "Copies the whole scheme to the clipboard as BODY attributes."},
            {"SBPaste", "Paste Scheme",
                "Reads a scheme from the clipboard: BODY attributes or CSS."},
            {"SBPick", "Pick from Screen",
                "Picks the selected colour from anywhere on the screen."},
            {"SBColor", "Custom Color", "Opens the colour dialog with the sixteen custom colours."},
            {"SBHelp", "Help", "Shows the help."},
            {"SBQuit", "Quit", "Ends Huedora."},
            {"ColorPanel", "Preview",
                "The scheme's text and links on its background. Click it for the colour dialog."},
        };
        // The control's object name doubles as the row's name, so a failure says which control it
        // was. It is made a QByteArray to match its column, while QtTest stores the plain char
        // texts as QString.
        for (const auto &row : rows)
            QTest::newRow(row.control) << QByteArray(row.control) << row.name << row.description;
    }
    void controlsHaveAccessibleNames()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Editor e;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(e.get(control.constData()));
        // Stops here if the control has no accessible interface, as the next lines use it.
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
    }

    // A screen reader hears each property and its value on the value strip
    // (the text that is copied) and on the preview's sample lines (the
    // colour shown), whichever way the scheme changed.
    void schemeNamesFollowTheScheme_data()
    {
        // The first word of a change says what to do: "paste" with the text to paste, "lower" or
        // "custom" with the radio button to click; otherwise the words are radio button, slider
        // and value. An empty change leaves the scheme alone. The other two columns are the names
        // expected, joined by "|".
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("samples");
        // The samples have three entries to the strip's four, as the background has no sample line
        // of its own.
        QTest::newRow("design values") << ""
                                       << "BGColor #000000|Text #FFFFFF|Link #008080|VLink #00FFFF"
                                       << "Text #FFFFFF|Link #008080|VLink #00FFFF";
        // The last value is pasted in lower case and must be heard in upper case.
        QTest::newRow("paste") << "paste BGCOLOR=#123456 TEXT=#ABCDEF LINK=#00FF00 VLINK=#ff00ff"
                               << "BGColor #123456|Text #ABCDEF|Link #00FF00|VLink #FF00FF"
                               << "Text #ABCDEF|Link #00FF00|VLink #FF00FF";
        // The link before the bad text colour is valid, yet it must not be taken over: a paste
        // that fails leaves all four colours as they were.
        QTest::newRow("paste stopped by a bad value")
            << "paste LINK=#0000FF TEXT=#GGGGGG"
            << "BGColor #000000|Text #FFFFFF|Link #008080|VLink #00FFFF"
            << "Text #FFFFFF|Link #008080|VLink #00FFFF";
        QTest::newRow("BGColor slider") << "RBBGColor ScrollRed 255"
                                        << "BGColor #FF0000|Text #FFFFFF|Link #008080|VLink #00FFFF"
                                        << "Text #FFFFFF|Link #008080|VLink #00FFFF";
        QTest::newRow("Text slider") << "RBText ScrollGreen 0"
                                     << "BGColor #000000|Text #FF00FF|Link #008080|VLink #00FFFF"
                                     << "Text #FF00FF|Link #008080|VLink #00FFFF";
        // 16 is 10 in hexadecimal, so #00FFFF becomes #00FF10; the other two levels stay.
        QTest::newRow("VLink slider") << "RBVlink ScrollBlue 16"
                                      << "BGColor #000000|Text #FFFFFF|Link #008080|VLink #00FF10"
                                      << "Text #FFFFFF|Link #008080|VLink #00FF10";
        QTest::newRow("irregular text rewritten on selection")
            << "lower RBLink"
            << "BGColor #000000|Text #FFFFFF|Link #00808A|VLink #00FFFF"
            << "Text #FFFFFF|Link #00808A|VLink #00FFFF";
        QTest::newRow("custom colour") << "custom RBText"
                                       << "BGColor #000000|Text #336699|Link #008080|VLink #00FFFF"
                                       << "Text #336699|Link #008080|VLink #00FFFF";
    }
    void schemeNamesFollowTheScheme()
    {
        QFETCH(QString, change);
        QFETCH(QString, strip);
        QFETCH(QString, samples);
        // Only the "lower" row starts from settings of its own, whose link colour has a lower-case
        // digit; the others start with empty settings.
        Editor e(change.startsWith("lower") ? QByteArray("[Colors]\nLINK=00808a\n") : QByteArray());
        // Skipping empty parts makes an empty change an empty list, which the last branch below
        // tests before it reads words[0].
        const QStringList words = change.split(' ', Qt::SkipEmptyParts);
        if (change.startsWith("paste")) {
            // Drops "paste" and the space after it, six characters, and keeps the rest with its
            // spaces.
            e.paste(change.mid(6));
        } else if (change.startsWith("lower")) {
            // The settings gave an irregular text and the label says so;
            // selecting its property rewrites both.
            QCOMPARE(e.text("LblLinkSum"), "00808a");
            QCOMPARE(e.get("LblLinkSum")->accessibleName(), "Link #00808a");
            e.click("RBLink");
        } else if (change.startsWith("custom")) {
            // The property is selected first, as the colour chosen afterwards goes to the selected
            // one.
            e.click(qPrintable(words[1]));
            Desktop::ColorChoice choice;
            choice.accepted = true;
            // Red is in the lowest byte: 0x33 red, 0x66 green and 0x99 blue, which the table
            // expects as #336699.
            choice.color = 0x996633;
            choice.slotColors.fill(-1);
            // Has to be in place before the action is triggered, because trigger() runs the
            // connected handlers before it returns.
            e.desktop->colorAnswers = {choice};
            e.window->findChild<QAction *>("CustomColor1")->trigger();
        } else if (!words.isEmpty()) {
            e.click(qPrintable(words[0]));
            e.scroll(qPrintable(words[1]), words[2].toInt());
        }
        QStringList heard;
        for (const char *label : {"LblBGSum", "LblTextSum", "LblLinkSum", "LblVlinkSum"})
            heard << QAccessible::queryAccessibleInterface(e.get(label))->text(QAccessible::Name);
        QCOMPARE(heard.join('|'), strip);
        // The strip is heard as its four values, each once: the captions
        // beside them are left out.
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(e.get("PanelDigit"));
        heard.clear();
        for (int i = 0; i < panel->childCount(); ++i) {
            heard << panel->child(i)->text(QAccessible::Name);
            // Going from index to child and back must agree, so that a reader can find its way
            // among the four values.
            QCOMPARE(panel->indexOfChild(panel->child(i)), i);
        }
        QCOMPARE(heard.join('|'), strip);
        // The caption exists as a widget, but the strip must not own up to it as a child: -1 is
        // the answer for something that is not one.
        QCOMPARE(panel->indexOfChild(QAccessible::queryAccessibleInterface(e.get("BGLbl"))), -1);
        heard.clear();
        for (const char *label : {"LblText", "LblLink", "LblVLink"})
            heard << QAccessible::queryAccessibleInterface(e.get(label))->text(QAccessible::Name);
        QCOMPARE(heard.join('|'), samples);
    }

    // The sliders say which property they edit, and follow the selection;
    // the hint balloons keep the design's texts.
    void slidersNameTheirProperty()
    {
        Editor e;
        // Asks for the names afresh at each call, so the same lambda serves before and after a
        // change.
        const auto names = [&e] {
            QStringList out;
            for (const char *slider : {"ScrollRed", "ScrollGreen", "ScrollBlue"})
                out << QAccessible::queryAccessibleInterface(e.get(slider))
                           ->text(QAccessible::Name);
            return out.join('|');
        };
        QCOMPARE(names(), "BGColor red|BGColor green|BGColor blue");
        e.click("RBVlink");
        QCOMPARE(names(), "VLink red|VLink green|VLink blue");
        e.paste("TEXT=#123456");
        // Pasting a text colour must not move the selection: the sliders still edit VLink.
        QCOMPARE(names(), "VLink red|VLink green|VLink blue");
        e.click("RBText");
        QCOMPARE(names(), "Text red|Text green|Text blue");
        QCOMPARE(e.get("SBQuit")->toolTip(), "Bye! Bye!");
        QCOMPARE(e.get("ScrollRed")->toolTip(), "Change Red color level.");
    }

    // Each row of the contrast window shows two swatches; each names its
    // property and colour, and follows the scheme.
    void contrastSwatchesNameTheirColors()
    {
        Editor e;
        e.window->show();
        e.window->findChild<QAction *>("checkContrastAction")->trigger();
        // Looked up after the action has been triggered, by its object name among the main
        // window's descendants.
        auto *contrast = e.window->findChild<QWidget *>("ContrastWindow");
        QVERIFY(contrast && contrast->isVisible());
        const auto swatches = [contrast] {
            QStringList names;
            for (QWidget *child : contrast->findChildren<QWidget *>()) {
                // Picks the swatches by a part of their object name and leaves out the window's
                // other widgets.
                if (child->objectName().contains("Swatch"))
                    names << QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name);
            }
            return names.join('|');
        };
        // Five pairs, ten names: text, link and visited link each against the background, then
        // link and visited link against the text. The order is that in which findChildren meets
        // the swatches, so rearranging the rows changes this string.
        QCOMPARE(swatches(),
            "Text #FFFFFF|BGColor #000000|Link #008080|BGColor #000000|VLink #00FFFF|BGColor "
            "#000000|Link #008080|Text #FFFFFF|VLink #00FFFF|Text #FFFFFF");
        // Pasted while the window stays open, so the swatches have to change without the window
        // being opened again.
        e.paste("BGCOLOR=#FFFFFF TEXT=#333333 LINK=#0000EE VLINK=#551A8B");
        QCOMPARE(swatches(),
            "Text #333333|BGColor #FFFFFF|Link #0000EE|BGColor #FFFFFF|VLink #551A8B|BGColor "
            "#FFFFFF|Link #0000EE|Text #333333|VLink #551A8B|Text #333333");
    }

    // The contrast window is a dialog to a screen reader, not a filler.
    void contrastWindowIsADialog()
    {
        Editor e;
        e.window->findChild<QAction *>("checkContrastAction")->trigger();
        auto *contrast = e.window->findChild<QWidget *>("ContrastWindow");
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(contrast);
        // The role has to be given by the program's window; the name is what a reader announces
        // with it.
        QCOMPARE(a->role(), QAccessible::Dialog);
        QCOMPARE(a->text(QAccessible::Name), "Contrast");
    }

    // After Fix All the focus stays on a control that is still shown, with
    // no stops on the Fix buttons as they go, and what Fix All did is shown
    // as an alert.
    void fixAllKeepsTheFocusAndIsHeard()
    {
        Editor e;
        e.window->show();
        // All three colours are too weak on white for the 4.5:1 that AA asks of normal text:
        // #777777 just misses it at about 4.48:1, and the two others lie near 3:1 or below. So
        // there is something to fix in the first row and beyond.
        e.paste("BGCOLOR=#FFFFFF TEXT=#777777 LINK=#8888FF VLINK=#CC88CC");
        e.window->findChild<QAction *>("checkContrastAction")->trigger();
        auto *contrast = e.window->findChild<QWidget *>("ContrastWindow");
        contrast->activateWindow();
        // Without an active window setFocus() would only be remembered: hasFocus() would be false
        // and no FocusIn event would be sent.
        QVERIFY(QTest::qWaitForWindowActive(contrast));
        auto *first = contrast->findChild<QPushButton *>("Fix0");
        // The focus starts on a button that Fix All makes needless, which is the case where it
        // could get lost.
        first->setFocus(Qt::TabFocusReason);
        QVERIFY(first->hasFocus());
        // Notes the object name of whatever receives the focus, in order. Returning false lets the
        // event go on to its widget, so watching does not change what happens.
        struct Stops final : QObject {
            QStringList names;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::FocusIn)
                    names << watched->objectName();
                return false;
            }
        } stops;
        // Installed after Fix0 has taken the focus, so that its own FocusIn is not among the
        // stops.
        for (QWidget *control : contrast->findChildren<QWidget *>())
            control->installEventFilter(&stops);
        // Triggered as an action rather than clicked, as a click could itself move the focus to
        // the button and hide a failure.
        e.window->findChild<QAction *>("fixAllAction")->trigger();
        QCOMPARE(QApplication::focusWidget(), contrast->findChild<QPushButton *>("FixAll"));
        // One entry exactly: a focus that passed over another Fix button on its way would show up
        // as an extra name.
        QCOMPARE(stops.names, QStringList {"FixAll"});
        // Only the start of the message is fixed here; the whole of it is kept to compare with the
        // accessible name.
        const QString said = contrast->findChild<QLabel *>("ContrastNote")->text();
        QVERIFY(said.startsWith("Changed the "));
        // An alert, named by what it says: what screen readers say as it
        // shows (the end-to-end test hears it over AT-SPI).
        QAccessibleInterface *note =
            QAccessible::queryAccessibleInterface(contrast->findChild<QLabel *>("ContrastNote"));
        QCOMPARE(note->role(), QAccessible::AlertMessage);
        QCOMPARE(note->text(QAccessible::Name), said);
    }

    // Whatever takes the focus, in any of the program's windows, has a name
    // to be announced by.
    void everyFocusableControlHasAName()
    {
        Editor e;
        THelpForm help;
        TAboutBox about;
        e.window->setWindows(nullptr, &help, &about);
        e.window->show();
        e.window->findChild<QAction *>("checkContrastAction")->trigger();
        help.show();
        about.show();
        // The contrast window can be listed only once its action has been triggered. If it is not
        // found the entry is null, which the first check in the loop reports.
        QList<QWidget *> windows {
            e.window.get(), &help, &about, e.window->findChild<QWidget *>("ContrastWindow")};
        // Counts the controls really checked, since a walk that skipped them all would otherwise
        // pass.
        int focusable = 0;
        for (QWidget *window : windows) {
            QVERIFY(window);
            for (QWidget *control : window->findChildren<QWidget *>()) {
                // isVisibleTo() asks whether the control would show along with its window, so
                // controls the program has hidden are passed over: they cannot take the focus.
                if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(window))
                    continue;
                ++focusable;
                QAccessibleInterface *a = QAccessible::queryAccessibleInterface(control);
                QVERIFY(a);
                // The message gives window, control and class, as a control without an accessible
                // name may have no object name either.
                QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
                    qPrintable(window->objectName() + '/' + control->objectName() + ' ' +
                        control->metaObject()->className()));
            }
        }
        // The walk met the controls it is about.
        QVERIFY(focusable > 0);
    }
};

// Supplies main() with an application object and runs the tests. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestAccess)
#include "tst_access.moc"
