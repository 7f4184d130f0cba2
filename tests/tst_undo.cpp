#include "tests/EditorFixture.h"

#include "core/science/contrast.h"
#include "core/science/simulate.h"
#include "core/science/solver.h"

#include <QUndoStack>

using namespace huedora;

namespace {

// Everything an undo must put back, in one comparable line: the value
// strip, the working value, the selected property, the boxes and sliders,
// the colours and what the preview shows.
QString wholeState(const Editor &e)
{
    QStringList parts {e.valueStrip(), e.text("LblColor"),
        QString::fromLatin1(PropName(e.model().selected())), e.sliders()};
    for (const TColor color : e.model().colors())
        parts << QString::fromStdString(ValueText(color));
    parts << QString::fromStdString(ValueText(e.background("ColorPanel")));
    for (const char *sample : {"LblText", "LblLink", "LblVLink"})
        parts << QString::fromStdString(ValueText(e.fontColor(sample)));
    for (const char *radio : {"RBBGColor", "RBText", "RBLink", "RBVlink"})
        parts << (e.get<QRadioButton>(radio)->isChecked() ? "x" : "o");
    return parts.join(' ');
}

QAction *action(const Editor &e, const char *name)
{
    return e.window->findChild<QAction *>(QString::fromLatin1(name));
}

void showActive(const Editor &e)
{
    e.window->show();
    e.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
}

// A mouse gesture on a slider: the press, the moves the platform reports,
// the release.
void drag(const Editor &e, const char *name, const QList<int> &positions)
{
    auto *slider = e.get<QScrollBar>(name);
    const QPoint handle(slider->width() / 2, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    for (const int position : positions)
        slider->setValue(position);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle);
}

void keys(const Editor &e, const char *name, Qt::Key key, int times)
{
    auto *slider = e.get<QScrollBar>(name);
    slider->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < times; ++i)
        QTest::keyClick(slider, key);
}

void type(const Editor &e, const char *box, const QString &value)
{
    auto *edit = e.get<QLineEdit>(box);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, value);
    QTest::keyClick(edit, Qt::Key_Return);
}

enum Change { Paste, BadPaste, Drag, KeyRun, Typed, Dialog, RowFixButton, FixAllItem, Select };

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    // Each change is one step, undo puts back the whole state before it and
    // redo the state after it. The window starts from a pasted scheme with a
    // value that failed to convert, which the undo must bring back as text.
    void everyChangeIsOneStep_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("paste") << int(Paste) << "U&ndo Paste";
        QTest::newRow("paste stopped by a bad value") << int(BadPaste) << "U&ndo Paste";
        QTest::newRow("slider drag") << int(Drag) << "U&ndo Green Level";
        QTest::newRow("run of keys on one slider") << int(KeyRun) << "U&ndo Blue Level";
        QTest::newRow("typed value") << int(Typed) << "U&ndo Red Level";
        QTest::newRow("colour dialog") << int(Dialog) << "U&ndo Custom Color";
        QTest::newRow("single-row fix") << int(RowFixButton) << "U&ndo Fix Link on background";
        QTest::newRow("Edit > Fix All") << int(FixAllItem) << "U&ndo Fix All";
        QTest::newRow("selecting a property rebuilds its text")
            << int(Select) << "U&ndo Select Property";
    }
    void everyChangeIsOneStep()
    {
        QFETCH(int, change);
        QFETCH(QString, undoText);
        // A paste leaves a value that does not convert as it was; the
        // settings keep one as the file holds it.
        Editor e("[Colors]\nBGCOLOR=FFFFFF\nTEXT=333333\nLINK=0000EE\nVLINK=GG0000\n");
        showActive(e);
        QCOMPARE(e.desktop->errors.size(), 1);
        QVERIFY(e.valueStrip().contains("GG0000"));
        e.click("RBLink");
        const QString before = wholeState(e);
        QUndoStack *stack = e.editor()->undoStack();
        const int index = stack->index();

        switch (Change(change)) {
        case Paste:
            e.paste("BGCOLOR=#000000 TEXT=#FFFFFF LINK=#FFFF00 VLINK=#00FF00");
            break;
        case BadPaste:
            // BGColor is applied, then LINK stops it.
            e.paste("BGCOLOR=#101010 LINK=#XYZ VLINK=#00FF00");
            break;
        case Drag:
            drag(e, "ScrollGreen", {10, 40, 90});
            break;
        case KeyRun:
            keys(e, "ScrollBlue", Qt::Key_Left, 5);
            break;
        case Typed:
            type(e, "EditRedHex", "7F");
            break;
        case Dialog:
            e.desktop->colorAnswers.push_back({true, 0x123456, {}});
            action(e, "CustomColor1")->trigger();
            break;
        case RowFixButton:
            e.paste("BGCOLOR=#FFFFFF TEXT=#000000 LINK=#00AAFF VLINK=#551A8B");
            QCOMPARE(stack->index(), index + 1);
            e.window->findChild<QAction *>("checkContrastAction")->trigger();
            e.window->findChild<QWidget *>("ContrastWindow")
                ->findChild<QPushButton *>("Fix1")
                ->click();
            break;
        case FixAllItem:
            action(e, "fixAllAction")->trigger();
            break;
        case Select:
            // The text that failed to convert is rebuilt from the colour.
            e.click("RBVlink");
            break;
        }
        const int added = change == RowFixButton ? 2 : 1;
        QCOMPARE(stack->index(), index + added);
        QCOMPARE(action(e, "UndoAction")->text(), undoText);
        const QString after = wholeState(e);
        QVERIFY(after != before);
        action(e, "UndoAction")->trigger();
        if (change == RowFixButton)
            action(e, "UndoAction")->trigger();
        QCOMPARE(wholeState(e), before);
        if (change == RowFixButton)
            action(e, "RedoAction")->trigger();
        action(e, "RedoAction")->trigger();
        QCOMPARE(wholeState(e), after);
    }

    // A drag is one step however far it goes; a run of keys on one slider
    // joins up until another slider or another change comes between.
    void runsJoinUp_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("steps");
        QTest::newRow("one drag") << "drag" << 1;
        QTest::newRow("two drags") << "drag drag" << 2;
        QTest::newRow("keys on one slider") << "red red red" << 1;
        QTest::newRow("keys on two sliders") << "red red green green" << 2;
        QTest::newRow("keys, another slider, keys again") << "red green red" << 3;
        QTest::newRow("keys, a typed value, keys") << "red typed red" << 3;
        QTest::newRow("keys, an undo, keys") << "red red undo red" << 1;
    }
    void runsJoinUp()
    {
        QFETCH(QString, moves);
        QFETCH(int, steps);
        Editor e;
        showActive(e);
        e.scroll("ScrollRed", 100);
        e.scroll("ScrollGreen", 100);
        QUndoStack *stack = e.editor()->undoStack();
        const int start = stack->index();
        int dragged = 110;
        for (const QString &move : moves.split(' ')) {
            if (move == "drag") {
                drag(e, "ScrollRed", {dragged, dragged + 5});
                dragged += 20;
            } else if (move == "red") {
                keys(e, "ScrollRed", Qt::Key_Right, 1);
            } else if (move == "green") {
                keys(e, "ScrollGreen", Qt::Key_Right, 1);
            } else if (move == "typed") {
                type(e, "EditBlueDec", "7");
            } else if (move == "undo") {
                action(e, "UndoAction")->trigger();
            }
        }
        QCOMPARE(stack->index() - start, steps);
    }

    // A run of keys that comes back where it started leaves no step.
    void aRunBackToItsStartIsNoStep()
    {
        Editor e;
        showActive(e);
        const int start = e.editor()->undoStack()->index();
        const QString before = wholeState(e);
        keys(e, "ScrollRed", Qt::Key_Right, 3);
        keys(e, "ScrollRed", Qt::Key_Left, 3);
        QCOMPARE(wholeState(e), before);
        QCOMPARE(e.editor()->undoStack()->index(), start);
    }

    // The custom colour list and the settings are not the editing state.
    void undoLeavesTheCustomColorsAlone()
    {
        Editor e;
        SlotColors slotColors {};
        slotColors[0] = 0xABCDEF;
        e.desktop->colorAnswers.push_back({true, 0x123456, slotColors});
        action(e, "CustomColor1")->trigger();
        QCOMPARE(e.model().colors()[0], 0x123456);
        const QStringList custom = e.customColors();
        action(e, "UndoAction")->trigger();
        QCOMPARE(e.customColors(), custom);
        QVERIFY(e.model().colors()[0] != 0x123456);
    }

    // Loading the settings at the start is not a step.
    void startIsNoStep()
    {
        Editor e("[Colors]\nBGColor=123456\nText=GGGGGG\n");
        QCOMPARE(e.editor()->undoStack()->count(), 0);
        QVERIFY(!action(e, "UndoAction")->isEnabled());
    }

    // The oldest steps go once a thousand are kept: after 1,001 changes a
    // thousand undos lead back to the state after the first, and no further.
    void keepsAThousandSteps()
    {
        Editor e;
        QString afterFirst;
        for (int step = 0; step < 1001; ++step) {
            e.scroll("ScrollRed", step % 255 + 1);
            if (step == 0)
                afterFirst = wholeState(e);
        }
        int undone = 0;
        while (action(e, "UndoAction")->isEnabled()) {
            action(e, "UndoAction")->trigger();
            ++undone;
        }
        QCOMPARE(undone, 1000);
        QCOMPARE(wholeState(e), afterFirst);
    }

    void undoKeys()
    {
        Editor e;
        QCOMPARE(action(e, "UndoAction")->shortcut(), QKeySequence("Ctrl+Z"));
        QCOMPARE(action(e, "RedoAction")->shortcuts(),
            QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
