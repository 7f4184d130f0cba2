/*
 * Drives an editor window with simulated keys, mouse clicks and clipboard pastes, and checks that
 * sliders, channel boxes, preview and scheme stay in step. A test that needs the window builds its
 * own Editor, makes it active through showActive, acts on one control, and compares text snapshots
 * taken by schemeState or wholeState before and after. Where a key or a typed value must equal a
 * drag or the menu's paste, a second Editor is brought there that other way and the two snapshots
 * must match. Slots ending in _data supply rows to the slot of the same name, which runs once for
 * each row. The first two tests need no window: they check the reading of channel texts and the
 * boxes' validator against each other.
 */
#include "core/channeltext.h"
#include "editor/boxes/KeyEntry.h"
#include "tests/EditorFixture.h"

#include <QtTest>

using namespace huedora;

namespace {

// The window shown and active, so that keys and focus behave as on a desktop.
void showActive(const Editor &e)
{
    e.window->show();
    e.window->activateWindow();
    // Activation comes from the window system some time after the request. Until then the
    // application has no focus widget, so focused() would give an empty string and the tests that
    // send keys to the focus widget would have no target.
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
}

QString focused()
{
    // With nothing focused the result is an empty name, so a comparison fails and prints both
    // names instead of dereferencing null.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The scheme as the window holds it: slider positions, value strip, working
// value, preview colours.
QString schemeState(const Editor &e)
{
    // The snapshot leaves out the texts of the channel boxes on purpose: a value typed but not yet
    // entered must not change it, and several tests rely on that to show that nothing was applied
    // too early.
    QStringList parts;
    for (const char *slider : {"ScrollRed", "ScrollGreen", "ScrollBlue"})
        parts << QString::number(e.get<QScrollBar>(slider)->value());
    parts << e.valueStrip() << e.text("LblColor");
    for (const TColor color : e.model().colors())
        parts << QString::fromStdString(ValueText(color));
    // The preview is read from the backgrounds of the three samples, so a change that reaches the
    // model but not the preview still makes two snapshots differ.
    for (const char *sample : {"LblText", "LblLink", "LblVLink"})
        parts << QString::fromStdString(ValueText(e.background(sample)));
    return parts.join(' ');
}

// And with what the boxes show.
QString wholeState(const Editor &e)
{
    // sliders() brings in the hex and decimal texts, as in "FF/255/255", so this snapshot changes
    // as soon as a box is edited. Take it before typing and after the box is restored; in between
    // only schemeState can be expected to hold still.
    return e.sliders() + ' ' + schemeState(e);
}

// Puts raw bytes on the clipboard as plain text, as another program would
// (decoded as the desktop's clipboard decodes them), and pastes them into a
// box with the standard key.
void pasteInto(const Editor &e, QLineEdit *box, const QByteArray &bytes)
{
    // fromUtf8 turns malformed bytes into replacement characters, so the invalid rows of the tests
    // reach the box as text that is no digit.
    e.desktop->clipboard = QString::fromUtf8(bytes);
    QTest::keySequence(box, QKeySequence::Paste);
}

// The box focused with its text selected, as Tab leaves it.
void enter(QLineEdit *box)
{
    box->setFocus(Qt::TabFocusReason);
    // The selection matters: the first key typed replaces the old value. Without it a hex box
    // showing "00" would already be full and would take no further digit.
    box->selectAll();
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    // The value -1 stands for "no value". It cannot be mistaken for a result, since a channel runs
    // from 0 to 255. The rows also fix the length limit: "007" reads as 7, but "0255" is refused
    // although its number would fit.
    void channelValueReadsWhatBoxesHold_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("hex");
        QTest::addColumn<int>("value");
        const struct {
            const char *text;
            bool hex;
            int value;
        } rows[] = {
            {"0", true, 0},
            {"f", true, 15},
            {"0F", true, 15},
            {"ff", true, 255},
            {"Ab", true, 171},
            {"", true, -1},
            {"100", true, -1},
            {"G", true, -1},
            {"-1", true, -1},
            {" 1", true, -1},
            {"0", false, 0},
            {"7", false, 7},
            {"007", false, 7},
            {"255", false, 255},
            {"256", false, -1},
            {"300", false, -1},
            {"-1", false, -1},
            {"+1", false, -1},
            {"1e2", false, -1},
            {"", false, -1},
            {"0255", false, -1},
        };
        for (const auto &row : rows) {
            // The base is part of the row's name because texts such as "0", "-1" and the empty one
            // occur in both bases.
            QTest::addRow("%s %s", row.hex ? "hex" : "dec", row.text)
                << QByteArray(row.text) << row.hex << row.value;
        }
    }
    void channelValueReadsWhatBoxesHold()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, hex);
        QFETCH(int, value);
        const std::optional<int> read =
            ChannelValue(text.toStdString(), hex ? ChannelBase::Hex : ChannelBase::Dec);
        QCOMPARE(read.value_or(-1), value);
    }

    // What the validator lets stand as a whole text is exactly what reads as
    // a value, over every text of up to three characters from digits, hex
    // letters of both cases, a non-hex letter and signs.
    void validatorAcceptsExactlyTheValues_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::newRow("hex") << true;
        QTest::newRow("dec") << false;
    }
    void validatorAcceptsExactlyTheValues()
    {
        QFETCH(bool, hex);
        const ChannelBase base = hex ? ChannelBase::Hex : ChannelBase::Dec;
        // The validator matches the pattern against the whole text. A text that is only the
        // beginning of a match gives Intermediate, which the test counts as not accepted, just
        // like Invalid.
        const QRegularExpressionValidator validator(QRegularExpression(ChannelBoxPattern(base)));
        // Sixteen characters, chosen so that the limits are crossed: 2, 5 and 6 form both 255 and
        // 256, and the letters fall on both sides of the hex range. With the empty text this makes
        // 1 + 16 + 256 + 4096 = 4369 texts for each base.
        const QString alphabet = QStringLiteral("0125689aAfFgG-+ ");
        QStringList texts {QString()};
        for (int length = 1; length <= 3; ++length) {
            // The loop runs over a copy because its body appends to texts, which would upset an
            // iteration over the list itself. The size test picks just the texts made in the round
            // before, so no text is built twice.
            for (const QString &shorter : QStringList(texts)) {
                if (shorter.size() == length - 1) {
                    for (const QChar c : alphabet)
                        texts << shorter + c;
                }
            }
        }
        // Each text is taken by value because validate() wants a string it may change.
        for (QString text : texts) {
            int cursor = 0;
            const bool acceptable = validator.validate(text, cursor) == QValidator::Acceptable;
            const bool value = ChannelValue(text.toStdString(), base).has_value();
            // The quotes in the message make blanks and the empty text visible when a case fails.
            QVERIFY2(acceptable == value, qPrintable(QStringLiteral("'%1'").arg(text)));
        }
    }

    void tabGoesRowByRow_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("order");
        // The list starts and ends with the same slider, so it also checks that the focus wraps
        // round. Reversed, it therefore starts at that slider too, and one test body serves both
        // directions.
        const QStringList order = {"ScrollRed", "EditRedHex", "EditRedDec", "ScrollGreen",
            "EditGreenHex", "EditGreenDec", "ScrollBlue", "EditBlueHex", "EditBlueDec", "RBBGColor",
            "ScrollRed"};
        QStringList backwards = order;
        std::reverse(backwards.begin(), backwards.end());
        QTest::newRow("Tab") << true << order;
        QTest::newRow("Shift+Tab") << false << backwards;
    }
    void tabGoesRowByRow()
    {
        QFETCH(bool, forward);
        QFETCH(QStringList, order);
        Editor e;
        showActive(e);
        // The window opens with the first slider focused.
        QCOMPARE(focused(), "ScrollRed");
        e.get(qPrintable(order.first()))->setFocus(Qt::OtherFocusReason);
        QStringList visited {focused()};
        for (qsizetype i = 1; i < order.size(); ++i) {
            // The key goes to whatever has the focus now, so a wrong stop shows up in the visited
            // list and the walk carries on from there. Qt treats Shift with Key_Tab as a step
            // backwards.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                forward ? Qt::NoModifier : Qt::ShiftModifier);
            visited << focused();
        }
        QCOMPARE(visited, order);
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // The Property group is one stop; the arrows choose within it.
    void arrowsChooseTheProperty()
    {
        Editor e;
        showActive(e);
        e.get("RBBGColor")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focused(), "RBText");
        QCOMPARE(e.model().selected(), SchemeProp::Text);
        // The text colour starts as FFFFFF, so choosing it moves all three channels from 0 to 255;
        // the sliders follow the arrow key without a click.
        QCOMPARE(e.sliders(), "FF/255/255 FF/255/255 FF/255/255");
    }

    void sliderKeys_data()
    {
        QTest::addColumn<QByteArray>("slider");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        // A page is 16 steps and both ends clamp: 250 + 16 gives 255, not 266, and 10 - 16 gives
        // 0. The rows at an end check that a key with nowhere to go leaves the position alone.
        const struct {
            const char *name, *slider;
            int start, key, position;
        } rows[] = {
            {"Right", "ScrollRed", 0, Qt::Key_Right, 1},
            {"Left", "ScrollRed", 5, Qt::Key_Left, 4},
            {"Left at 0", "ScrollGreen", 0, Qt::Key_Left, 0},
            {"Up", "ScrollBlue", 9, Qt::Key_Up, 10},
            {"Down", "ScrollBlue", 9, Qt::Key_Down, 8},
            {"Right at 255", "ScrollRed", 255, Qt::Key_Right, 255},
            {"Page Up", "ScrollGreen", 0, Qt::Key_PageUp, 16},
            {"Page Up near the end", "ScrollGreen", 250, Qt::Key_PageUp, 255},
            {"Page Down", "ScrollBlue", 40, Qt::Key_PageDown, 24},
            {"Page Down near 0", "ScrollRed", 10, Qt::Key_PageDown, 0},
            {"Home", "ScrollGreen", 100, Qt::Key_Home, 0},
            {"End", "ScrollBlue", 0, Qt::Key_End, 255},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.name)
                << QByteArray(row.slider) << row.start << row.key << row.position;
        }
    }
    // A key moves the focused slider as a drag would: boxes, value strip and
    // preview follow.
    void sliderKeys()
    {
        QFETCH(QByteArray, slider);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, position);
        Editor e;
        showActive(e);
        auto *bar = e.get<QScrollBar>(slider.constData());
        // The slider is brought to its start through the fixture before it gets the focus, so that
        // the key is the only thing that differs from the dragged editor below.
        e.scroll(slider.constData(), start);
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key(key));
        QCOMPARE(bar->value(), position);

        // This second editor is never shown, so it does not take the focus from the first. It
        // passes through the same start position, so both have the same moves behind them when
        // they are compared.
        Editor dragged;
        dragged.scroll(slider.constData(), start);
        dragged.scroll(slider.constData(), position);
        QCOMPARE(wholeState(e), wholeState(dragged));
        // Dropping the six letters of "Scroll" leaves the channel: "ScrollGreen" gives "Green",
        // and from it "EditGreenHex" and "EditGreenDec".
        const QByteArray channel = slider.mid(6);
        // The hex box pads to two upper-case digits and the decimal box does not pad: position 10
        // must show as "0A" and "10".
        QCOMPARE(e.text(("Edit" + channel + "Hex").constData()),
            QStringLiteral("%1").arg(position, 2, 16, QLatin1Char('0')).toUpper());
        QCOMPARE(e.text(("Edit" + channel + "Dec").constData()), QString::number(position));
        QVERIFY(e.desktop->errors.isEmpty());
    }

    void troughClickMovesByAPage_data()
    {
        // The same page of 16 as the keys, again held at the end: 0 goes to 16, 245 to 255 and 255
        // to 239.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("position");
        QTest::newRow("right of the thumb") << 0 << true << 16;
        QTest::newRow("right, near the end") << 245 << true << 255;
        QTest::newRow("left of the thumb") << 255 << false << 239;
        QTest::newRow("left, near 0") << 100 << false << 84;
    }
    void troughClickMovesByAPage()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(int, position);
        Editor e;
        showActive(e);
        auto *bar = e.get<QScrollBar>("ScrollRed");
        e.scroll("ScrollRed", start);
        // The option is filled in by hand because the scroll bar's own initStyleOption is
        // protected. The style needs the range, the page step and the position to work out where
        // the thumb lies, and with it the trough on each side.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        // Asking the style for the trough keeps the click right whatever the look and size of the
        // bar. AddPage is the part beyond the thumb, SubPage the part before it.
        const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
            up ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage, bar);
        // With the thumb at the very end there is no trough left on that side and no centre to
        // click, which is why the row near the end starts at 245 and not at 255.
        QVERIFY(!page.isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, page.center());
        QCOMPARE(bar->value(), position);
        QCOMPARE(e.text("EditRedDec"), QString::number(position));
        // The click focuses the slider, and its frame shows where.
        QCOMPARE(focused(), "ScrollRed");
        QCOMPARE(e.window->findChild<QFocusFrame *>("FocusMark")->widget(), bar);
    }

    void focusedSliderIsFramed()
    {
        Editor e;
        showActive(e);
        auto *frame = e.window->findChild<QFocusFrame *>("FocusMark");
        QVERIFY(frame);
        for (const char *name : {"ScrollRed", "ScrollGreen", "ScrollBlue"}) {
            QWidget *slider = e.get(name);
            slider->setFocus(Qt::TabFocusReason);
            QCOMPARE(frame->widget(), slider);
            QVERIFY(frame->isVisible());
            // The frame lies around the slider, not on it.
            QVERIFY(frame->geometry().contains(slider->geometry()));
            // contains() is also true for two equal rectangles, so only this second check shows
            // that the frame reaches beyond the slider.
            QVERIFY(frame->geometry() != slider->geometry());
        }
        // The one frame serves all three sliders. When a box takes the focus it must let go of the
        // last slider, not merely stay where it was.
        e.get("EditBlueHex")->setFocus(Qt::TabFocusReason);
        QCOMPARE(frame->widget(), nullptr);
        QVERIFY(!frame->isVisible());
    }

    void typedValuesApplyAsTheSliderWould_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("strip");
        // The enum is local to this function, so the test's switch uses the bare numbers 0 to 3.
        // Keep the order here and the cases there in step.
        enum { Return, Enter, Tab, Click };
        // The strip lists background, text, link and visited link. Only the chosen colour's one
        // channel may change: with Link selected, blue 0 turns 008080 into 008000, and hex "12" in
        // the red of the text turns FFFFFF into 12FFFF.
        const struct {
            const char *name, *radio, *box, *typed;
            int leave, position;
            const char *strip;
        } rows[] = {
            {"hex lower case, Return", "RBBGColor", "EditRedHex", "ff", Return, 255,
                "FF0000 FFFFFF 008080 00FFFF"},
            {"hex upper case, Enter", "RBBGColor", "EditGreenHex", "A0", Enter, 160,
                "00A000 FFFFFF 008080 00FFFF"},
            {"one hex digit, Tab", "RBBGColor", "EditBlueHex", "c", Tab, 12,
                "00000C FFFFFF 008080 00FFFF"},
            {"decimal, Return", "RBBGColor", "EditBlueDec", "200", Return, 200,
                "0000C8 FFFFFF 008080 00FFFF"},
            {"decimal 255, click elsewhere", "RBBGColor", "EditRedDec", "255", Click, 255,
                "FF0000 FFFFFF 008080 00FFFF"},
            {"decimal with a leading 0", "RBBGColor", "EditGreenDec", "07", Tab, 7,
                "000700 FFFFFF 008080 00FFFF"},
            {"Text selected", "RBText", "EditRedHex", "12", Return, 0x12,
                "000000 12FFFF 008080 00FFFF"},
            {"Link selected", "RBLink", "EditBlueDec", "0", Tab, 0, "000000 FFFFFF 008000 00FFFF"},
            {"VLink selected, same value", "RBVlink", "EditGreenHex", "fF", Return, 255,
                "000000 FFFFFF 008080 00FFFF"},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.name)
                << QByteArray(row.radio) << QByteArray(row.box) << QString::fromLatin1(row.typed)
                << row.leave << row.position << QString::fromLatin1(row.strip);
        }
    }
    void typedValuesApplyAsTheSliderWould()
    {
        QFETCH(QByteArray, radio);
        QFETCH(QByteArray, box);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        QFETCH(int, position);
        QFETCH(QString, strip);
        Editor e;
        showActive(e);
        e.click(radio.constData());
        auto *edit = e.get<QLineEdit>(box.constData());
        enter(edit);
        QTest::keyClicks(edit, typed);
        // The text must still stand as typed, lower case or short, until the box is entered or
        // left.
        QCOMPARE(edit->text(), typed);
        switch (leave) {
        case 0:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case 2:
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(!edit->hasFocus());
            break;
        default:
            // The click goes to the radio button that is already chosen, so the selection stays
            // the same and the loss of focus alone applies the value.
            QTest::mouseClick(e.get(radio.constData()), Qt::LeftButton);
            QVERIFY(!edit->hasFocus());
            break;
        }
        QCOMPARE(e.valueStrip(), strip);

        // The same as moving the slider there.
        Editor moved;
        moved.click(radio.constData());
        // Cuts the four letters of "Edit" and the three of "Hex" or "Dec": "EditGreenHex" has 12
        // letters, and 12 - 7 = 5 leaves "Green".
        const QByteArray channel = box.mid(4, box.size() - 7);
        moved.scroll(("Scroll" + channel).constData(), position);
        // The boxes are compared as well, so the typed text must have been rewritten in the box's
        // own form: "c" as "0C", "07" as "7".
        QCOMPARE(wholeState(e), wholeState(moved));
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Esc puts back what the slider shows, and leaving the box then changes
    // nothing.
    void escapePutsBackTheShownValue_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("hex") << QByteArray("EditGreenHex") << "3";
        QTest::newRow("hex emptied") << QByteArray("EditRedHex") << "";
        QTest::newRow("decimal") << QByteArray("EditBlueDec") << "12";
    }
    void escapePutsBackTheShownValue()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, typed);
        Editor e;
        showActive(e);
        // The link colour 008080 gives the boxes different values to go back to, 00, 80 and 128
        // among them, so that putting back a fixed zero would not pass.
        e.click("RBLink");
        const QString before = wholeState(e);
        auto *edit = e.get<QLineEdit>(box.constData());
        const QString shown = edit->text();
        enter(edit);
        // The selected text is deleted first because typing replaces it only when there is
        // something to type; the row with an empty text needs the box really empty.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(edit->text(), shown);
        QVERIFY(edit->hasFocus());
        // Leaving the box would apply a text still waiting there, so this Tab shows that Esc
        // dropped the typed text altogether.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(wholeState(e), before);
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // An emptied box left without Esc gets its value back too.
    void leavingAnEmptiedBoxKeepsTheValue()
    {
        Editor e;
        showActive(e);
        e.click("RBText");
        const QString before = wholeState(e);
        auto *edit = e.get<QLineEdit>("EditGreenDec");
        enter(edit);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), "255");
        // The unchanged snapshot shows that an empty box is not read as 0, which would have turned
        // the text colour into FF00FF.
        QCOMPARE(wholeState(e), before);
    }

    // Nothing typed or pasted that is not a value gets into a box: typed, it
    // is refused, or cut to the box's width; pasted, it is a scheme text,
    // here one that names no colour. No error box, and the scheme stays as
    // it was until a value is entered.
    void badInputIsRefused_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("shows");
        const QByteArray tenKb(10240, 'F');
        // Typed keys are judged one by one, so what fits stays: "300" leaves "30", because the
        // last 0 would pass 255, and "-1" leaves "1". A paste is judged as a whole, so there the
        // box keeps its old text.
        const struct {
            const char *name, *box;
            bool pasted;
            // A byte array, not a C string, so that the NUL row keeps both its bytes. Cut at the
            // NUL it would be a plain "A", which the hex box takes.
            QByteArray input;
            const char *shows;
        } rows[] = {
            {"letters typed into hex", "EditRedHex", false, "zz", "00"},
            {"G typed into hex", "EditRedHex", false, "G", "00"},
            {"-1 typed into hex", "EditGreenHex", false, "-1", "1"},
            {"letters typed into decimal", "EditRedDec", false, "abc", "0"},
            {"300 typed", "EditBlueDec", false, "300", "30"},
            {"256 typed", "EditBlueDec", false, "256", "25"},
            {"-1 typed into decimal", "EditGreenDec", false, "-1", "1"},
            {"25600 pasted", "EditBlueDec", true, "25600", "0"},
            {"-1 pasted", "EditRedDec", true, "-1", "0"},
            {"hex with a non-hex digit pasted", "EditRedHex", true, "1G", "00"},
            {"blanks around a value pasted", "EditRedHex", true, " ff ", "00"},
            {"10 KB of letters pasted", "EditGreenHex", true, QByteArray(10240, 'x'), "00"},
            {"10 KB of hex digits pasted", "EditGreenHex", true, tenKb, "00"},
            {"10 KB of decimal digits pasted", "EditRedDec", true, QByteArray(10240, '1'), "0"},
            {"invalid UTF-8 pasted", "EditBlueHex", true, "\xff\xfe", "00"},
            {"a broken sequence after a digit", "EditBlueDec", true, "1\x80", "0"},
            {"a truncated sequence", "EditRedHex", true, "A\xc3", "00"},
            {"a NUL pasted", "EditRedHex", true, QByteArray("A\0", 2), "00"},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.name) << QByteArray(row.box) << row.pasted << row.input << row.shows;
        }
    }
    void badInputIsRefused()
    {
        QFETCH(QByteArray, box);
        QFETCH(bool, pasted);
        QFETCH(QByteArray, input);
        QFETCH(QString, shows);
        Editor e;
        showActive(e);
        const QString before = wholeState(e);
        // Both snapshots are needed. After "-1" is typed the box shows "1", so only the scheme can
        // be compared at that point; the whole state is compared once Esc has put the box back.
        const QString schemeBefore = schemeState(e);
        auto *edit = e.get<QLineEdit>(box.constData());
        const QString shown = edit->text();
        enter(edit);
        if (pasted)
            pasteInto(e, edit, input);
        else
            QTest::keyClicks(edit, QString::fromLatin1(input));
        QCOMPARE(edit->text(), shows);
        QCOMPARE(schemeState(e), schemeBefore);
        // Esc must come before the Tab: a rest such as "30" is a value, and leaving the box with
        // it would apply it.
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(edit->text(), shown);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(wholeState(e), before);
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Ctrl+C in a box copies its selected text, as text fields do, and the
    // whole scheme when nothing is selected; Ctrl+X cuts the selection.
    void copyFromABox()
    {
        Editor e;
        showActive(e);
        e.click("RBLink");
        auto *box = e.get<QLineEdit>("EditGreenHex");
        enter(box);
        QTest::keySequence(box, QKeySequence::Copy);
        QCOMPARE(e.desktop->clipboard, "80");
        // The box keeps the focus, so the same key now finds no selection and copies the scheme
        // instead.
        box->deselect();
        QTest::keySequence(box, QKeySequence::Copy);
        QCOMPARE(e.desktop->clipboard,
            "BGCOLOR=\"#000000\" TEXT=\"#FFFFFF\" LINK=\"#008080\" VLINK=\"#00FFFF\"");
        // Selects the "8" of "80", so the cut leaves "0" in the box. That is not applied either,
        // as Esc still finds 80 on the slider.
        box->setSelection(0, 1);
        QTest::keySequence(box, QKeySequence::Cut);
        QCOMPARE(e.desktop->clipboard, "8");
        QCOMPARE(box->text(), "0");
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), "80");
    }

    // Ctrl+V in a box types a text the box takes, and pastes any other as a
    // scheme, exactly as Edit > Paste Scheme: the same scheme, the same
    // undo step, the same error box.
    void pasteIntoABox_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("clipboard");
        // An empty "typed" marks a row that the box hands on as a scheme; otherwise it is what the
        // box must show.
        QTest::addColumn<QString>("typed");
        QTest::newRow("hex digits") << QByteArray("EditRedHex") << "7f"
                                    << "7f";
        QTest::newRow("one decimal digit") << QByteArray("EditBlueDec") << "9"
                                           << "9";
        QTest::newRow("a scheme") << QByteArray("EditRedHex")
                                  << "<body bgcolor=\"#123456\" text=\"#abcdef\">"
                                  << "";
        QTest::newRow("CSS") << QByteArray("EditGreenDec") << "a:link { color: #ff0000 }"
                             << "";
        QTest::newRow("a value the box cannot hold") << QByteArray("EditBlueDec") << "256"
                                                     << "";
        QTest::newRow("a scheme stopped by a bad value")
            << QByteArray("EditRedHex") << "BGCOLOR=#101010 TEXT=#ZZZZZZ"
            << "";
    }
    void pasteIntoABox()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, clipboard);
        QFETCH(QString, typed);
        Editor e;
        showActive(e);
        auto *edit = e.get<QLineEdit>(box.constData());
        enter(edit);
        // Reads are counted from here, so whatever the window read while it opened does not
        // matter.
        const int reads = e.desktop->clipboardReads;
        pasteInto(e, edit, clipboard.toUtf8());
        // A huge text is costly to fetch: the box reads it once.
        QCOMPARE(e.desktop->clipboardReads, reads + 1);
        if (!typed.isEmpty()) {
            QCOMPARE(edit->text(), typed);
            // Text put into the box is not yet a change of the scheme, so it makes no undo step.
            QCOMPARE(e.editor()->undoStack()->count(), 0);
            return;
        }
        // As the menu's paste leaves a window that started the same.
        Editor menu;
        menu.paste(clipboard);
        QCOMPARE(wholeState(e), wholeState(menu));
        // The expected errors come from the menu's paste, not from a list in the rows, so the two
        // ways must agree whether the text is taken, taken in part or refused.
        QCOMPARE(e.desktop->errors, menu.desktop->errors);
        QCOMPARE(e.editor()->undoStack()->count(), menu.editor()->undoStack()->count());
        // A paste that changed nothing leaves no step whose name could be checked.
        if (menu.editor()->undoStack()->count() > 0)
            QCOMPARE(e.editor()->undoStack()->undoText(), "Paste");
    }

    // Another window taking the focus for a while is not leaving the box:
    // the text stays as typed, and is applied when the box is left.
    void anotherWindowKeepsTheTypedText()
    {
        Editor e;
        showActive(e);
        const QString before = schemeState(e);
        auto *edit = e.get<QLineEdit>("EditGreenDec");
        enter(edit);
        QTest::keyClicks(edit, "99");
        // A second real window is needed: the box then loses the focus because its window is no
        // longer active, which must be told apart from the focus moving to another control.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(schemeState(e), before);
        e.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        QCOMPARE(focused(), "EditGreenDec");
        QCOMPARE(edit->text(), "99");
        QTest::keyClick(edit, Qt::Key_Tab);
        // Decimal 99 is hex 63 (6 * 16 + 3), so only now does the green channel move and the
        // background become 006300.
        QCOMPARE(e.sliders(), "00/0/0 63/99/99 00/0/0");
        QCOMPARE(e.text("LblBGSum"), "006300");
    }

    // A text typed but not entered when the window closes is not applied:
    // the settings keep the scheme as it was, and the window goes cleanly.
    void closingLeavesAnUnenteredValue()
    {
        // Held by pointer so that the window can be destroyed in the middle of the test, while the
        // text is still waiting in the box.
        auto e = std::make_unique<Editor>();
        showActive(*e);
        const QString before = schemeState(*e);
        auto *edit = e->get<QLineEdit>("EditRedHex");
        enter(edit);
        QTest::keyClicks(edit, "7");
        e->window->close();
        // Had the "7" been applied, the background would have been saved as 070000. The line end
        // in the search pins the whole value.
        QVERIFY(e->settingsFile().contains("BGCOLOR=000000\n"));
        // Lets events still queued by the closing run, so that a late loss of focus would show in
        // the check that follows.
        QCoreApplication::processEvents();
        QCOMPARE(schemeState(*e), before);
        QVERIFY(e->desktop->errors.isEmpty());
        e.reset();
        // Nor when the window is destroyed without closing.
        Editor gone;
        showActive(gone);
        enter(gone.get<QLineEdit>("EditBlueDec"));
        // No check follows: the editor is destroyed as the test ends, with "12" still in the
        // focused box, and the test passes by getting through that.
        QTest::keyClicks(QApplication::focusWidget(), "12");
    }
};

// The include after it brings in the meta-object code for the class. It is needed here because the
// class is declared in a source file and not in a header.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
