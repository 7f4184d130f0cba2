/*
 * Drives the colour dialog, its sixteen custom slots and the colour files through an Editor whose
 * desktop answers dialogs from lists and records what it was asked. A test fills colorAnswers or
 * fileAnswers, triggers an action or a click, then compares the window's state with the recorded
 * dialogs and errors. The answers must be in place before the trigger, since the dialog is over
 * when the trigger returns. A TColor holds red in its low byte while the window's texts put red
 * first, so 0x563412 reads as 123456. Every test builds its own Editor, so no state passes from
 * one to the next.
 */
#include "tests/EditorFixture.h"

#include "storage/ColorFile.h"
#include "storage/CustomColors.h"
#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"

using namespace huedora;

namespace {

// An answer for the colour dialog. With accepted false it still carries a colour, so a test of
// Cancel can tell that the colour was ignored.
Desktop::ColorChoice chosen(TColor color, bool accepted = true)
{
    Desktop::ColorChoice choice;
    choice.accepted = accepted;
    choice.color = color;
    // -1 marks an empty slot. The list holds it as the 32-bit pattern FFFFFFFF, which is what
    // tests expect for slots they do not set.
    choice.slotColors.fill(-1);
    return choice;
}

} // namespace

// Qt Test runs the private slots as tests; one with a partner named _data runs once for each row
// added there.
class TestCustom : public QObject {
    Q_OBJECT

private slots:
    void everyWayOpensTheDialogOnTheSliderColor_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("tile click") << 0;
        QTest::newRow("sample line click") << 1;
        QTest::newRow("tool-bar button") << 2;
        QTest::newRow("Edit > Custom Color") << 3;
    }
    void everyWayOpensTheDialogOnTheSliderColor()
    {
        QFETCH(int, way);
        Editor e;
        e.window->show();
        // Link is selected because its colour differs from the black background: 008080 must
        // arrive as 0x808000, so a dialog opened on the wrong property shows up.
        e.click("RBLink");
        switch (way) {
        case 0:
            QTest::mouseClick(e.get("ColorPanel"), Qt::LeftButton, {}, QPoint(300, 120));
            break;
        case 1:
            QTest::mouseClick(e.get("LblText"), Qt::LeftButton);
            break;
        case 2:
            QTest::mouseClick(e.get("SBColor"), Qt::LeftButton);
            break;
        default:
            e.window->findChild<QAction *>("CustomColor1")->trigger();
        }
        // Exactly one dialog, so a click that got handled twice would fail here too.
        QCOMPARE(e.desktop->colorDialogs, 1);
        QCOMPARE(e.desktop->colorShown, 0x808000);
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // BGColor is selected at the start, so the accepted colour must reach the panel and the
    // background behind a sample as well as the value text.
    void okPutsTheColorEverywhere()
    {
        Editor e;
        e.desktop->colorAnswers = {chosen(0x0000FF)};
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        QCOMPARE(e.sliders(), "FF/255/255 00/0/0 00/0/0");
        QCOMPARE(e.text("LblBGSum"), "FF0000");
        QCOMPARE(e.background("ColorPanel"), 0x0000FF);
        QCOMPARE(e.background("LblVLink"), 0x0000FF);
    }

    // Three different bytes reveal swapped channels: 0x563412 gives red 12 = 18, green 34 = 52 and
    // blue 56 = 86. With VLink selected the sample's font takes the colour and the panel stays
    // black.
    void okWithAnotherPropertySelected()
    {
        Editor e;
        e.click("RBVlink");
        e.desktop->colorAnswers = {chosen(0x563412)};
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        QCOMPARE(e.sliders(), "12/18/18 34/52/52 56/86/86");
        QCOMPARE(e.valueStrip(), "000000 FFFFFF 008080 123456");
        QCOMPARE(e.fontColor("LblVLink"), 0x563412);
        QCOMPARE(e.background("ColorPanel"), 0);
    }

    void cancelLeavesTheScheme()
    {
        Editor e;
        e.click("RBText");
        // Moves the text away from its design colour before the strip and sliders are noted, so
        // going back to the design values would fail as surely as taking the cancelled red.
        e.scroll("ScrollGreen", 0x40);
        const QString strip = e.valueStrip();
        const QString sliders = e.sliders();
        e.desktop->colorAnswers = {chosen(0x0000FF, false)};
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.sliders(), sliders);
        QCOMPARE(e.fontColor("LblText"), 0xFF40FF);
    }

    void slotsComeFromAndGoBackToTheList()
    {
        Editor e;
        // Before the first dialog the list has no slot lines; the sixteen lines expected below are
        // added after the design's own.
        QCOMPARE(e.customColors(), DesignColorList());
        Desktop::ColorChoice answer = chosen(0);
        // The first and the last slot are set, which catches an index that is off by one at either
        // end.
        answer.slotColors[0] = 0xFF;
        answer.slotColors[15] = 0xFFFFFF;
        e.desktop->colorAnswers = {answer};
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        QStringList expected = DesignColorList();
        // Values are written without leading zeros: 0xFF becomes FF, while the untouched slots
        // become FFFFFFFF.
        for (int slot = 0; slot < SlotCount; ++slot)
            expected << SlotName(slot) + "=" +
                    (slot == 0           ? "FF"
                            : slot == 15 ? "FFFFFF"
                                         : "FFFFFFFF");
        QCOMPARE(e.customColors(), expected);
        // The next opening shows them, and the list does not grow.
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        // The texts are read back as numbers, FF as 0xFF and FFFFFFFF as -1. The slot lines
        // already present are reused, so the list keeps its length.
        QCOMPARE(e.desktop->slotsShown[0], 0xFF);
        QCOMPARE(e.desktop->slotsShown[1], -1);
        QCOMPARE(e.desktop->slotsShown[15], 0xFFFFFF);
        QCOMPARE(e.customColors(), expected);
    }

    // Slot values are parsed when the dialog is about to open, not when the file is read. The file
    // therefore opens without complaint and the error comes with the click.
    void aBadSlotValueStopsBeforeTheDialog()
    {
        Editor e;
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.clr");
        QVERIFY(putFile(path, "ColorA=XYZ\r\n"));
        e.desktop->fileAnswers = {path};
        e.window->findChild<QAction *>("OpenMnu")->trigger();
        QVERIFY(e.desktop->errors.isEmpty());
        QTest::mouseClick(e.get("SBColor"), Qt::LeftButton);
        // The quoted text has a $ that the file lacks: it is put before the slot's value for the
        // hexadecimal conversion.
        QCOMPARE(e.desktop->errors, QStringList {"'$XYZ' is not a valid integer value."});
        QCOMPARE(e.desktop->colorDialogs, 0);
        QCOMPARE(e.sliders(), "00/0/0 00/0/0 00/0/0");
    }

    void saveNewOpenGivesTheListBack()
    {
        Editor e;
        QTemporaryDir dir;
        const QString path = dir.filePath("mine.clr");
        e.desktop->colorAnswers = {chosen(0)};
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        const QStringList list = e.customColors();
        // Two answers, used in order: the first for Save As, the second for Open.
        e.desktop->fileAnswers = {path, path};
        e.window->findChild<QAction *>("SaveAsMnu")->trigger();
        // A colour line is seven characters and a line end, nine bytes. Three of them make 27, and
        // "Col" from the first slot line fills up the 30.
        QCOMPARE(fileBytes(path).left(30), QByteArray("$FFFFFF\r\n$FF00FF\r\n$00FF00\r\nCol"));
        // ColorP is the sixteenth slot, and the last line has its line end too.
        QVERIFY(fileBytes(path).endsWith("ColorP=FFFFFFFF\r\n"));
        // The list has to be emptied in between, or the comparison after Open could pass on what
        // was still in memory.
        e.window->findChild<QAction *>("NewMnu")->trigger();
        QVERIFY(e.customColors().isEmpty());
        e.window->findChild<QAction *>("OpenMnu")->trigger();
        QCOMPARE(e.customColors(), list);
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // After New the list has no slot lines at all; a slot that is missing from it counts as empty
    // and is shown as -1.
    void newEmptiesEverySlot()
    {
        Editor e;
        e.window->findChild<QAction *>("NewMnu")->trigger();
        e.window->findChild<QAction *>("CustomColor1")->trigger();
        for (TColor slot : e.desktop->slotsShown)
            QCOMPARE(slot, -1);
        // Opening the dialog puts all sixteen lines in the list, although no answer was queued
        // here, and nothing else is in it.
        QCOMPARE(e.customColors().size(), 16);
        QCOMPARE(e.customColors().constFirst(), "ColorA=FFFFFFFF");
    }

    // "Save" writes the file last opened; without one it asks, and saving
    // elsewhere does not change that.
    void saveUsesTheFileLastOpened()
    {
        Editor e;
        QTemporaryDir dir;
        const QString opened = dir.filePath("opened.clr");
        const QString other = dir.filePath("other.clr");
        auto *save = e.window->findChild<QAction *>("SaveMnu");
        auto *saveAs = e.window->findChild<QAction *>("SaveAsMnu");

        e.window->findChild<QAction *>("NewMnu")->trigger();
        e.desktop->fileAnswers = {other};
        save->trigger(); // no current file: asks, and writes an empty file
        QCOMPARE(e.desktop->fileDialogs, QStringList {"save:" + QDir::homePath()});
        QCOMPARE(fileBytes(other), QByteArray());

        e.desktop->fileAnswers = {other};
        save->trigger(); // still none: asks again, proposing the name used last
        QCOMPARE(e.desktop->fileDialogs.last(), "save:" + other);

        // The file gets content so that the later check for zero bytes proves it was written over.
        QVERIFY(putFile(opened, "$123\r\n"));
        e.desktop->fileAnswers = {opened};
        e.window->findChild<QAction *>("OpenMnu")->trigger();
        // Counted after Open, so that the checks below see just the dialogs that saving adds.
        const qsizetype asked = e.desktop->fileDialogs.size();
        // New empties the list but keeps the current file, so the Save that follows writes an
        // empty list into it without asking.
        e.window->findChild<QAction *>("NewMnu")->trigger();
        save->trigger();
        QCOMPARE(e.desktop->fileDialogs.size(), asked);
        QCOMPARE(fileBytes(opened), QByteArray());

        // Save As asks once more and leaves the current file in place, so the plain Save after it
        // adds no dialog.
        e.desktop->fileAnswers = {other};
        saveAs->trigger();
        QCOMPARE(e.desktop->fileDialogs.size(), asked + 1);
        save->trigger();
        QCOMPARE(e.desktop->fileDialogs.size(), asked + 1);
    }

    // The file dialogs start in the folder of the current colour file, else
    // in the folder last used in this run, else at home; a name used in that
    // folder is proposed with it. Steps are "open" or "save" with the file
    // chosen (none: cancelled), in folders A and B; each proposal follows.
    void fileDialogsStartWhereTheFilesAre_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("proposed");
        QTest::newRow("nothing chosen yet")
            << QStringList {"open", "save"} << QStringList {"open:~", "save:~"};
        // A cancelled dialog leaves no folder behind, so each one starts at home again.
        QTest::newRow("cancelled")
            << QStringList {"open", "save", "open"} << QStringList {"open:~", "save:~", "open:~"};
        QTest::newRow("after an open") << QStringList {"open A/a.clr", "open", "save"}
                                       << QStringList {"open:~", "open:A/a.clr", "save:A/a.clr"};
        // A saved file does not become the current one: Open is offered just the folder, while
        // Save is offered the name it used there.
        QTest::newRow("after a save") << QStringList {"save A/b.clr", "open", "save"}
                                      << QStringList {"save:~", "open:A", "save:A/b.clr"};
        QTest::newRow("an open that failed still used the folder")
            << QStringList {"open B/missing.clr", "open", "save"}
            << QStringList {"open:~", "open:B", "save:B"};
        // The save in B is passed over, because a current file in A decides the folder for both
        // dialogs.
        QTest::newRow("the current file's folder comes first")
            << QStringList {"open A/a.clr", "save B/b.clr", "open", "save"}
            << QStringList {"open:~", "save:A/a.clr", "open:A/a.clr", "save:A/a.clr"};
        // Here the name saved last lies in the current file's folder, so it replaces a.clr in the
        // proposal.
        QTest::newRow("the last save in the current file's folder")
            << QStringList {"open A/a.clr", "save A/b.clr", "save"}
            << QStringList {"open:~", "save:A/a.clr", "save:A/b.clr"};
        QTest::newRow("the folder last used, not the one before")
            << QStringList {"save A/b.clr", "save B/c.clr", "open"}
            << QStringList {"save:~", "save:A/b.clr", "open:B"};
    }
    void fileDialogsStartWhereTheFilesAre()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, proposed);
        Editor e;
        QTemporaryDir a;
        QTemporaryDir b;
        // This is the one file that exists; "open B/missing.clr" fails because nothing is put in
        // B.
        QVERIFY(putFile(a.filePath("a.clr"), "$123456\r\n"));
        // "open:A/a.clr" -> "open:" + folder A + "/a.clr"; "~" is home.
        const auto path = [&](const QString &text) {
            // In "open:A/a.clr" the colon is at 4, so start is 5: the text up to there is kept,
            // the letter at 5 is replaced by its folder, and "/a.clr" from 6 on is appended.
            const qsizetype start = text.indexOf(':') + 1;
            const QChar folder = text.at(start);
            const QString root =
                folder == 'A' ? a.path() : (folder == 'B' ? b.path() : QDir::homePath());
            return text.left(start) + root + text.mid(start + 1);
        };
        for (const QString &step : steps) {
            const QStringList words = step.split(' ');
            // path() looks for a colon, so one is put in front of the name and cut off again
            // afterwards. A step of one word gives a null string, which cancels the dialog.
            e.desktop->fileAnswers = {words.size() > 1 ? path(':' + words[1]).mid(1) : QString()};
            e.window->findChild<QAction *>(words[0] == "open" ? "OpenMnu" : "SaveAsMnu")->trigger();
        }
        QStringList expected;
        for (const QString &proposal : proposed)
            expected << path(proposal);
        // The whole record is compared, so a dialog too many or too few fails as well.
        QCOMPARE(e.desktop->fileDialogs, expected);
    }

    // A save that comes up short (a full disk) says so, and the file that was
    // there stays as it was.
    void aShortWriteKeepsTheOldFile()
    {
        Editor e;
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.clr");
        QVERIFY(putFile(path, "$ABCDEF\r\n"));
        e.desktop->colorAnswers = {chosen(0)};
        e.window->findChild<QAction *>("CustomColor1")
            ->trigger(); // nineteen lines: more than the limit lets through
        e.desktop->fileAnswers = {path};
        {
            // Three colour lines of 9 bytes and sixteen slot lines such as "ColorA=FFFFFFFF" of 17
            // make 299 bytes, far over 64. The block ends the object's life before the checks
            // below.
            const FileSizeLimit full(64);
            // Without a limit in force the save would go through and the test would show nothing.
            QVERIFY(full.active);
            e.window->findChild<QAction *>("SaveAsMnu")->trigger();
        }
        QCOMPARE(e.desktop->errors, QStringList {"Stream write error."});
        QCOMPARE(fileBytes(path), QByteArray("$ABCDEF\r\n"));
        // No partly written file may remain beside the old one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"kept.clr"});
    }

    // Opened, the colour dialog used, saved: the file opens again, or the
    // save is refused and the file stays as it was.
    void aSavedFileOpensAgain_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("error");
        QTest::newRow("65,536 lines") << 65536 << QString();
        // The file itself may still be opened; the sixteen slot lines are what takes the list over
        // the maximum.
        QTest::newRow("as many lines as a file may hold")
            << int(MaxColorLines) << "Too many lines.";
    }
    void aSavedFileOpensAgain()
    {
        QFETCH(int, lines);
        QFETCH(QString, error);
        Editor e;
        QTemporaryDir dir;
        const QString path = dir.filePath("many.clr");
        const QByteArray before = QByteArray("$FFFFFF\r\n").repeated(lines);
        QVERIFY(putFile(path, before));
        auto *open = e.window->findChild<QAction *>("OpenMnu");
        e.desktop->fileAnswers = {path};
        open->trigger();
        e.desktop->colorAnswers = {chosen(0)};
        e.window->findChild<QAction *>("CustomColor1")->trigger(); // sixteen slot lines more
        const QStringList list = e.customColors();
        // Holds for both rows, for example 65536 + 16 = 65552: the list in memory may pass the
        // maximum, and the save is where it is refused.
        QCOMPARE(list.size(), lines + SlotCount);
        e.window->findChild<QAction *>("SaveMnu")->trigger();
        // Joined, no errors at all give an empty text, which matches the row that expects success.
        QCOMPARE(e.desktop->errors.join(' '), error);
        if (!error.isEmpty()) {
            QVERIFY(fileBytes(path) == before);
            return;
        }
        e.window->findChild<QAction *>("NewMnu")->trigger();
        e.desktop->fileAnswers = {path};
        open->trigger();
        QVERIFY(e.desktop->errors.isEmpty());
        QVERIFY(e.customColors() == list);
    }

    void cancelledDialogsChangeNothing()
    {
        Editor e;
        // Two null names cancel both dialogs; the count of 2 below proves that both were really
        // asked.
        e.desktop->fileAnswers = {QString(), QString()};
        e.window->findChild<QAction *>("OpenMnu")->trigger();
        e.window->findChild<QAction *>("SaveAsMnu")->trigger();
        QCOMPARE(e.customColors(), DesignColorList());
        QCOMPARE(e.desktop->fileDialogs.size(), 2);
        QVERIFY(e.desktop->errors.isEmpty());
    }

    void fileErrorsReachTheErrorBox_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("open a missing file")
            << QByteArray("OpenMnu") << "missing.clr" << QByteArray() << "Cannot open file %1.";
        // The 5000 bytes contain no line end, so they form a single line.
        QTest::newRow("line too long")
            << QByteArray("OpenMnu") << "long.clr" << QByteArray(5000, 'x') << "Line too long.";
        QTest::newRow("create in a missing folder") << QByteArray("SaveAsMnu") << "nowhere/new.clr"
                                                    << QByteArray() << "Cannot create file %1.";
    }
    void fileErrorsReachTheErrorBox()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        Editor e;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Rows without content create no file, which is what keeps missing.clr missing.
        if (!content.isEmpty())
            QVERIFY(putFile(path, content));
        e.desktop->fileAnswers = {path};
        e.window->findChild<QAction *>(command)->trigger();
        // The path replaces %1 in the form the platform writes it. "Line too long." has no %1 and
        // stays as it is.
        QCOMPARE(e.desktop->errors, QStringList {error.arg(QDir::toNativeSeparators(path))});
        // A failed open must leave the list as it was, not empty or half filled.
        QCOMPARE(e.customColors(), DesignColorList());
    }
};

// The generated moc code is included after this because a class with Q_OBJECT is defined in a
// source file.
QTEST_MAIN(TestCustom)
#include "tst_custom.moc"
