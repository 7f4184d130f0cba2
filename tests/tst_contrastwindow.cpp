/*
 * Drives the contrast window inside a complete editor: a scheme comes in by paste, slider or
 * settings text, a button or menu item acts on it, and the labels, the model and the undo stack
 * are then compared. Widgets are found by object name, so names such as Sentence0 to Sentence4 and
 * Fix0 to Fix4 have to stay in step with the window. Rows 0 to 2 are text, link and visited link
 * on the background; rows 3 and 4 are link and visited link against the text. In a SchemeColors
 * the order is background, text, link, visited link. The tests make their own Editor, so no scheme
 * or choice carries over.
 */
#include "tests/EditorFixture.h"
#include "tests/PlainFixAll.h"

#include "core/science/contrast.h"
#include "core/science/rowtext.h"
#include "core/science/simulate.h"
#include "core/science/solver.h"

#include <QUndoStack>

#include <QPushButton>

using namespace huedora;

namespace {

// Goes through the menu action as a user would, and finds the window among the main window's
// children, so the pointer is good only while the Editor lives. This helper returns a value, so
// QVERIFY cannot be used in it; qFatal ends the run instead of handing back null.
QWidget *openContrast(const Editor &e)
{
    e.window->findChild<QAction *>("checkContrastAction")->trigger();
    auto *window = e.window->findChild<QWidget *>("ContrastWindow");
    if (!window)
        qFatal("no contrast window");
    return window;
}

QString sentence(const QWidget *window, int row)
{
    return window->findChild<QLabel *>(QStringLiteral("Sentence%1").arg(row))->text();
}

// The ratio each row's sentence names.
QString ratios(const QWidget *window)
{
    // Two decimals are required so that the targets in the same sentence do not match: "4.39:1,
    // needs 4.5:1" gives only "4.39:1". The first match is taken.
    static const QRegularExpression ratio(QStringLiteral("[0-9]+\\.[0-9]{2}:1"));
    QStringList texts;
    for (int row = 0; row < 5; ++row)
        texts << ratio.match(sentence(window, row)).captured();
    return texts.join(' ');
}

// Packs the five Fix buttons into one string, "F" for a button that is shown and "-" for one that
// is not; "-F--F" offers a fix in rows 1 and 4. isVisible() is false for children of a hidden
// window, so the contrast window has to be open.
QString fixes(const QWidget *window)
{
    QString shown;
    for (int row = 0; row < 5; ++row)
        shown += window->findChild<QPushButton *>(QStringLiteral("Fix%1").arg(row))->isVisible()
            ? 'F'
            : '-';
    return shown;
}

} // namespace

// Wording is compared with fixed strings in some tests and with the result of the core functions
// in others. The second kind shows that the window passes on the right row, level and colours, not
// that the calculation is right.
class TestContrastWindow : public QObject {
    Q_OBJECT

private slots:
    void opensFromTheMenuOnTheScheme()
    {
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), "Contrast");
        QVERIFY(!window->isModal());
        // Ratios are cut to two decimals and not rounded. The cyan visited link on black works out
        // at (0.7874 + 0.05) / 0.05 = 16.748 and shows as 16.74.
        QCOMPARE(ratios(window), "21.00:1 4.39:1 16.74:1 4.77:1 1.25:1");
        // Row 1 is under 4.5:1 and row 4 under 3:1, so just these two offer a fix.
        QCOMPARE(fixes(window), "-F--F");
        QCOMPARE(sentence(window, 1),
            "Link on background: 4.39:1, needs 4.5:1 for normal text (AA): fails");
        QCOMPARE(window->findChild<QLabel *>("Levels1")->text(),
            "normal text: AA fails, AAA fails; large text: AA passes, AAA fails");
        QCOMPARE(sentence(window, 4),
            "Visited link against text: 1.25:1, needs 3:1 to be told from text without an "
            "underline: fails");
        // The rows against the text have no WCAG levels to show.
        QVERIFY(!window->findChild<QLabel *>("Levels3"));
        // On the screen, and beside the main window where there is room.
        const QRect area = e.window->screen()->availableGeometry();
        QVERIFY(area.contains(window->frameGeometry()));
        // Whether the windows overlap is checked only where the screen has room for both frames
        // side by side and 8 pixels more.
        if (area.width() >= e.window->frameGeometry().width() + window->frameGeometry().width() + 8)
            QVERIFY(!window->frameGeometry().intersects(e.window->frameGeometry()));
    }

    void followsSlidersAndPaste()
    {
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        e.click("RBText");
        e.scroll("ScrollRed", 0);
        e.scroll("ScrollGreen", 0);
        // Text is now blue on black: (0.0722 + 0.05) / 0.05 = 2.444.
        QCOMPARE(ratios(window).left(6), "2.44:1");
        QCOMPARE(fixes(window).at(0), 'F');
        e.paste("<body bgcolor=white text=black link=#0000ee vlink=#551a8b>");
        QCOMPARE(ratios(window).left(7), "21.00:1");
        // Links dark enough for a white background come too close to black text: #0000EE is about
        // 2.23:1 against it, under the 3:1 that rows 3 and 4 need.
        QCOMPARE(fixes(window), "---FF");
    }

    // A new ratio repaints only the lines that changed: what the window
    // then holds is what painting it whole gives, key after key, in each
    // property and as verdicts and line counts change.
    void repaintsWhatChangedOnly_data()
    {
        QTest::addColumn<QString>("radio");
        // A new background changes the three rows measured on it, while a new link colour changes
        // rows 1 and 3 only. The two cases leave different lines to be repainted.
        QTest::newRow("background") << "RBBGColor";
        QTest::newRow("link") << "RBLink";
    }
    void repaintsWhatChangedOnly()
    {
        QFETCH(QString, radio);
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        e.click(radio.toLatin1().constData());
        auto *slider = e.get<QScrollBar>("ScrollGreen");
        // The order matters, as each picture builds on what the last one left. Neighbours such as
        // 0x80 and 0x81 barely move the ratio; jumps such as 0xFF to 0x7F can turn verdicts over.
        for (const int value : {0x10, 0x11, 0x40, 0x80, 0x81, 0xC0, 0xFF, 0x7F}) {
            slider->setValue(value);
            QApplication::processEvents();
            // grabWindow copies the pixels the window has on screen, while grab() below paints all
            // of it anew. A line that should have been repainted and was not shows up as a
            // difference between the two. This needs the window exposed and its pending paint
            // events handled first.
            const QImage held = window->screen()
                                    ->grabWindow(window->winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(held.size(), whole.size());
            QVERIFY2(held == whole, qPrintable(QStringLiteral("after green %1").arg(value)));
        }
    }

    void aFixIsAnOrdinaryEdit()
    {
        Editor e;
        e.window->show();
        // The link is selected before the fix so that the sliders show the property that row 1
        // changes.
        e.click("RBLink");
        QWidget *window = openContrast(e);
        QTest::mouseClick(window->findChild<QPushButton *>("Fix1"), Qt::LeftButton);
        const SchemeColors scheme = e.model().colors();
        // A TColor has red in its lowest byte and green in the next, while the value text reads
        // RRGGBB. ValueText does the turning round, so the number must not be printed directly.
        const QString link = QString::fromStdString(ValueText(scheme[2]));
        QVERIFY(link != "008080");
        QCOMPARE(e.text("LblLinkSum"), link);
        QCOMPARE(e.fontColor("LblLink"), scheme[2]);
        QVERIFY(CheckRow(ContrastRow::LinkOnBackground, scheme).passes);
        QCOMPARE(fixes(window).at(1), '-');
        // The sliders follow the selected property, and the copy has it.
        QCOMPARE(e.get<QScrollBar>("ScrollGreen")->value(), (scheme[2] >> 8) & 0xFF);
        e.window->findChild<QAction *>("CopyScheme1")->trigger();
        QVERIFY(e.desktop->clipboard.contains("LINK=\"#" + link + "\""));
    }

    // Where a link cannot meet its row against the text without failing on
    // the background, the Fix changes nothing and says so.
    void aFixNeverMakesAPassingRowFail()
    {
        Editor e;
        // No link colour can satisfy both rows here. With 0.05 added to each luminance, #333 is
        // about 0.083, so 3:1 against it needs at least 0.249, while 4.5:1 on white allows at most
        // 1.05 / 4.5 = 0.233.
        e.paste("<body bgcolor=white text=#333 link=#0645ad>");
        QWidget *window = openContrast(e);
        QCOMPARE(fixes(window).at(3), 'F');
        const SchemeColors before = e.model().colors();
        const QString strip = e.valueStrip();
        // Taken before the click to show that a refused fix does not leave an empty undo step.
        const int steps = e.editor()->undoStack()->count();
        QTest::mouseClick(window->findChild<QPushButton *>("Fix3"), Qt::LeftButton);
        QCOMPARE(e.model().colors(), before);
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.editor()->undoStack()->count(), steps);
        QVERIFY(CheckRow(ContrastRow::LinkOnBackground, before).passes);
        const QString note = window->findChild<QLabel *>("ContrastNote")->text();
        QVERIFY2(note.startsWith("No lightness of the link"), qPrintable(note));
        // The next change of the scheme clears it.
        e.click("RBBGColor");
        // The background is white, so red really moves, from 0xFF to 0xF0. Setting a slider to the
        // value it already has would change nothing and so would not clear the note.
        e.scroll("ScrollRed", 0xF0);
        QVERIFY(window->findChild<QLabel *>("ContrastNote")->text().isEmpty());
    }

    // A Fix changes its row's colour and value only: a text of another
    // property that failed to convert stays as it is.
    void aFixChangesItsOwnValueOnly()
    {
        // As the settings file held it: a paste leaves no such text.
        Editor e("[Colors]\nBGCOLOR=FFFFFF\nTEXT=000000\nLINK=00AAFF\nVLINK=GG1A8B\n");
        // One error is expected, for VLINK, the only value above that is not a hex number.
        QCOMPARE(e.desktop->errors.size(), 1);
        // Selects a property other than the one Fix1 changes. The sliders then belong to the text
        // and must stand still while the link moves.
        e.click("RBText");
        QWidget *window = openContrast(e);
        const SchemeColors before = e.model().colors();
        const QString sliders = e.sliders();
        QCOMPARE(fixes(window).at(1), 'F');
        window->findChild<QPushButton *>("Fix1")->click();
        const SchemeColors after = e.model().colors();
        QVERIFY(after[2] != before[2]);
        QCOMPARE(after[0], before[0]);
        QCOMPARE(after[1], before[1]);
        QCOMPARE(after[3], before[3]);
        // The bad text is still there letter for letter. A fix that wrote all four values back
        // from the colours would have replaced it.
        QCOMPARE(e.valueStrip(),
            "FFFFFF 000000 " + QString::fromStdString(ValueText(after[2])) + " GG1A8B");
        QCOMPARE(e.sliders(), sliders);
        QVERIFY(CheckRow(ContrastRow::LinkOnBackground, after).passes);
    }

    void keepsOneWidthWhateverTheVerdicts_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        const QString allPass = "<body bgcolor=white text=black link=#0000a0 vlink=#600060>";
        const QString allFail = "<body bgcolor=#777777 text=#787878 link=#797979 vlink=#7a7a7a>";
        const QString largeOnly = "<body bgcolor=white text=#888888 link=#999999 vlink=#aaaaaa>";
        const QString noteShown = "<body bgcolor=white text=#333 link=#0645ad>";
        QTest::newRow("all fail, then all pass") << allFail << allPass;
        QTest::newRow("all pass, then all fail") << allPass << allFail;
        QTest::newRow("all fail, then AA large only") << allFail << largeOnly;
        QTest::newRow("all fail, then a fix with a note") << allFail << noteShown;
    }
    void keepsOneWidthWhateverTheVerdicts()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        Editor e;
        e.paste(first);
        e.window->show();
        QWidget *window = openContrast(e);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int width = window->width();
        // Left edges of the Fix buttons. They are compared along with the width, because a column
        // could shift inside a window that keeps its size.
        const auto fixPlaces = [window] {
            QList<int> lefts;
            for (int row = 0; row < 5; ++row)
                lefts << window->findChild<QPushButton *>(QStringLiteral("Fix%1").arg(row))->x();
            return lefts;
        };
        const QList<int> lefts = fixPlaces();
        const QString before = ratios(window);
        e.paste(then);
        // Only the scheme with this link colour brings up a note, and only after Fix3 is pressed.
        // The test recognises the row by that text, so the two must be changed together.
        if (then.contains("#0645ad"))
            QTest::mouseClick(window->findChild<QPushButton *>("Fix3"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Makes sure the second scheme has arrived. Without this, a paste that did nothing would
        // pass the two comparisons below.
        QVERIFY(ratios(window) != before);
        QCOMPARE(window->width(), width);
        QCOMPARE(fixPlaces(), lefts);
    }

    // Fix all, from the button or the Edit menu, answers every scheme with a
    // whole passing scheme as one step, or with its message and no change.
    void fixAllIsOneStepOrAPlainAnswer_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("aaa");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<int>("outcome");
        const int fixed = int(FixAllOutcome::Fixed);
        const int moves = int(FixAllOutcome::BackgroundMoves);
        const int passes = int(FixAllOutcome::AlreadyPasses);
        const QString design = "BGCOLOR=#000000 TEXT=#FFFFFF LINK=#008080 VLINK=#00FFFF";
        QTest::newRow("design colours, button") << design << false << false << fixed;
        QTest::newRow("design colours, menu") << design << false << true << fixed;
        QTest::newRow("design colours at AAA") << design << true << false << fixed;
        // With 0.05 added, #777777 has a luminance of about 0.2345. For 4.5:1 a colour would need
        // 1.055, more than white's 1.05, or at most 0.052, which is almost black. Text and links
        // would all end up near black and could not be 3:1 apart, so the background has to move.
        QTest::newRow("all four mid-grey")
            << "BGCOLOR=#777777 TEXT=#777777 LINK=#777777 VLINK=#777777" << false << false << moves;
        QTest::newRow("all black")
            << "BGCOLOR=#000000 TEXT=#000000 LINK=#000000 VLINK=#000000" << false << true << fixed;
        QTest::newRow("all white")
            << "BGCOLOR=#FFFFFF TEXT=#FFFFFF LINK=#FFFFFF VLINK=#FFFFFF" << false << false << fixed;
        QTest::newRow("all white at AAA")
            << "BGCOLOR=#FFFFFF TEXT=#FFFFFF LINK=#FFFFFF VLINK=#FFFFFF" << true << true << fixed;
        QTest::newRow("already passing")
            << "BGCOLOR=#FFFFFF TEXT=#000000 LINK=#3366CC VLINK=#9040A0" << false << false
            << passes;
        // The settings held it: a paste leaves no such value.
        QTest::newRow("a value that failed to convert")
            << "[Colors]\nBGCOLOR=FFFFFF\nTEXT=777777\nLINK=QQ0000\n"
            << false << true << fixed;
    }
    void fixAllIsOneStepOrAPlainAnswer()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, aaa);
        QFETCH(bool, fromMenu);
        QFETCH(int, outcome);
        // A scheme text that starts with "[Colors]" goes in as the settings file; the others are
        // pasted once the editor is up.
        const bool stored = scheme.startsWith("[Colors]");
        Editor e(stored ? scheme.toLatin1() : QByteArray());
        e.window->show();
        if (!stored)
            e.paste(scheme);
        QWidget *window = openContrast(e);
        if (aaa)
            window->findChild<QRadioButton *>("LevelAAA")->click();
        const TargetLevel level = aaa ? TargetLevel::LevelAAA : TargetLevel::LevelAA;
        const SchemeColors before = e.model().colors();
        const QString strip = e.valueStrip();
        QUndoStack *stack = e.editor()->undoStack();
        // A paste may already have added steps, so the test compares positions relative to this
        // one and not with fixed numbers.
        const int index = stack->index();
        if (fromMenu)
            e.window->findChild<QAction *>("fixAllAction")->trigger();
        else
            window->findChild<QPushButton *>("FixAll")->click();
        const QString note = window->findChild<QLabel *>("ContrastNote")->text();
        auto *offer = window->findChild<QPushButton *>("ApplyOffer");
        // Worked out from the colours as they were before the click; the scheme now in the model
        // would lead to another answer.
        const FixAllAnswer answer = FixAll(before, level);
        QCOMPARE(int(answer.outcome), outcome);
        QCOMPARE(note, QString::fromStdString(FixAllSentence(EnglishWords, answer, level)));
        QCOMPARE(offer->isVisible(), outcome == int(FixAllOutcome::BackgroundMoves));
        // Both other outcomes leave the scheme alone at this point. With BackgroundMoves, the
        // change comes only if the offer is taken, as it is below.
        if (outcome != int(FixAllOutcome::Fixed)) {
            QCOMPARE(e.model().colors(), before);
            QCOMPARE(e.valueStrip(), strip);
            QCOMPARE(stack->index(), index);
        }
        if (outcome == int(FixAllOutcome::BackgroundMoves)) {
            // Its answer stays while another simulation is chosen.
            e.window->findChild<QAction *>("SimulateTritanopia")->trigger();
            QCOMPARE(window->findChild<QLabel *>("ContrastNote")->text(), note);
            QVERIFY(offer->isVisible());
            offer->click();
            // Taking the offer must move the background itself, as no passing scheme exists with
            // the old one.
            QVERIFY(e.model().colors()[0] != before[0]);
            QCOMPARE(window->findChild<QLabel *>("ContrastNote")->text(),
                QString("Changed the background too: all five rows now pass at %1.")
                    .arg(aaa ? "AAA" : "AA"));
        }
        // Accepting the offer has to end like a plain fix: a passing scheme in a single undo step.
        if (outcome == int(FixAllOutcome::Fixed) ||
            outcome == int(FixAllOutcome::BackgroundMoves)) {
            const SchemeColors after = e.model().colors();
            QVERIFY(SchemePasses(after, level));
            QCOMPARE(fixes(window), "-----");
            // The whole scheme, value texts included, is the fix.
            QStringList texts;
            for (const TColor color : after)
                texts << QString::fromStdString(ValueText(color));
            QCOMPARE(e.valueStrip(), texts.join(' '));
            QCOMPARE(stack->index(), index + 1);
            QCOMPARE(stack->undoText(), "Fix All");
            // One undo must bring back the value texts as well as the colours, including a text
            // such as QQ0000 that stands for no colour.
            stack->undo();
            QCOMPARE(e.model().colors(), before);
            QCOMPARE(e.valueStrip(), strip);
        }
    }

    // The level applies to the rows' targets and to the fixes; the link rows
    // keep 3:1 against the text.
    void theLevelChoiceSetsTheTargets()
    {
        Editor e;
        // #767676 on white is about 4.54:1, just enough for 4.5:1 and well short of 7:1, so
        // changing the level alone turns row 0 over.
        e.paste("BGCOLOR=#FFFFFF TEXT=#767676 LINK=#0000EE VLINK=#551A8B");
        QWidget *window = openContrast(e);
        QVERIFY(window->findChild<QRadioButton *>("LevelAA")->isChecked());
        QVERIFY(sentence(window, 0).contains("needs 4.5:1 for normal text (AA): passes"));
        QCOMPARE(fixes(window).at(0), '-');
        window->findChild<QRadioButton *>("LevelAAA")->click();
        QVERIFY(sentence(window, 0).contains("needs 7:1 for normal text (AAA): fails"));
        QVERIFY(sentence(window, 3).contains("so no contrast against text is needed"));
        QCOMPARE(fixes(window).at(0), 'F');
        window->findChild<QPushButton *>("Fix0")->click();
        const SchemeColors fixed = e.model().colors();
        // Measured on the model's colours and not read from the sentence, whose ratio is cut to
        // two decimals.
        QVERIFY(ContrastRatio(fixed[1], fixed[0]) >= 7.0);
        QCOMPARE(fixes(window).at(0), '-');
        // A colour that reaches 7:1 passes at AA too, so going back needs no further fix.
        window->findChild<QRadioButton *>("LevelAA")->click();
        QVERIFY(sentence(window, 0).contains("(AA): passes"));
    }

    // A simulation changes the preview and the title; the controls that
    // edit keep the real colours, and the contrast window says whether the
    // links are still told from the text as seen that way.
    void simulationShowsInThePreviewOnly_data()
    {
        QTest::addColumn<int>("vision");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("normal") << int(Vision::Normal) << "SimulateNormalvision"
                                << "Huedora";
        QTest::newRow("protanopia") << int(Vision::Protanopia) << "SimulateProtanopia"
                                    << "Huedora - Protanopia";
        QTest::newRow("deuteranopia") << int(Vision::Deuteranopia) << "SimulateDeuteranopia"
                                      << "Huedora - Deuteranopia";
        QTest::newRow("tritanopia") << int(Vision::Tritanopia) << "SimulateTritanopia"
                                    << "Huedora - Tritanopia";
        QTest::newRow("achromatopsia") << int(Vision::Achromatopsia) << "SimulateAchromatopsia"
                                       << "Huedora - Achromatopsia";
    }
    void simulationShowsInThePreviewOnly()
    {
        QFETCH(int, vision);
        QFETCH(QString, item);
        QFETCH(QString, title);
        Editor e;
        e.paste("BGCOLOR=#FFFFF0 TEXT=#202020 LINK=#D00000 VLINK=#008000");
        e.click("RBLink");
        QWidget *window = openContrast(e);
        const QString strip = e.valueStrip();
        const QString sliders = e.sliders();
        const SchemeColors scheme = e.model().colors();
        // Another simulation is switched on first. The "normal" row therefore tests that the
        // preview finds its way back, and the other rows that one simulation takes the place of
        // another instead of being added to it.
        e.window->findChild<QAction *>("SimulateDeuteranopia")->trigger();
        e.window->findChild<QAction *>(item)->trigger();
        QVERIFY(e.window->findChild<QAction *>(item)->isChecked());
        QCOMPARE(e.window->windowTitle(), title);
        // The expected preview comes from the real scheme. The checks below split in two: panel
        // and samples must show these colours, while value texts, sliders and model must keep the
        // real ones.
        const SchemeColors seen = SimulateScheme(scheme, Vision(vision));
        QCOMPARE(e.background("ColorPanel"), seen[0]);
        for (const char *sample : {"LblText", "LblLink", "LblVLink"})
            QCOMPARE(e.background(sample), seen[0]);
        QCOMPARE(e.fontColor("LblText"), seen[1]);
        QCOMPARE(e.fontColor("LblLink"), seen[2]);
        QCOMPARE(e.fontColor("LblVLink"), seen[3]);
        QCOMPARE(e.valueStrip(), strip);
        QCOMPARE(e.sliders(), sliders);
        QCOMPARE(e.model().colors(), scheme);
        const QString said = window->findChild<QLabel *>("SimulationNote")->text();
        if (Vision(vision) != Vision::Normal) {
            // One sentence for each of the two rows against the text, link first, with a line
            // break between them.
            QCOMPARE(said,
                QString::fromStdString(SimulatedRowSentence(EnglishWords,
                    ContrastRow::LinkAgainstText, scheme, Vision(vision), TargetLevel::LevelAA)) +
                    '\n' +
                    QString::fromStdString(
                        SimulatedRowSentence(EnglishWords, ContrastRow::VLinkAgainstText, scheme,
                            Vision(vision), TargetLevel::LevelAA)));
        }
        // An edit under a simulation keeps the real colour in the value.
        e.scroll("ScrollRed", 0x10);
        // Red is the lowest byte of a TColor. The slider value has to arrive in the model
        // unchanged, and only the sample shows its simulated form.
        QCOMPARE(e.model().colors()[2] & 0xFF, 0x10);
        QCOMPARE(e.fontColor("LblLink"), Simulate(e.model().colors()[2], Vision(vision)));
        QVERIFY(e.text("LblLinkSum").startsWith("10"));
    }

    // Links marked by an underline need no contrast against the text: the
    // two rows say so and count for nothing, not in the Fix buttons and not
    // in Fix All. Left unchecked, they keep 3:1 and say what links also
    // need.
    void underlinedLinksCountForNothing()
    {
        Editor e;
        e.window->show();
        // Both links are nearly black. They pass easily on white but cannot be told from black
        // text, so only rows 3 and 4 ask for a fix.
        e.paste("BGCOLOR=#FFFFFF TEXT=#000000 LINK=#1A1A1A VLINK=#2B2B2B");
        QWidget *window = openContrast(e);
        auto *underlined = window->findChild<QCheckBox *>("LinksUnderlined");
        QVERIFY(!underlined->isChecked());
        QCOMPARE(underlined->text(), "Links are &underlined");
        QCOMPARE(fixes(window), "---FF");
        QVERIFY(sentence(window, 3).contains("needs 3:1 to be told from text"));
        QCOMPARE(window->findChild<QLabel *>("Detail3")->text(),
            "Links also need a cue other than colour, such as an underline, when hovered or "
            "focused.");
        underlined->click();
        QCOMPARE(fixes(window), "-----");
        const SchemeColors scheme = e.model().colors();
        // The expected sentence is built with LinkMarking::Underlined, which shows that the check
        // box reaches the wording and does not just hide the buttons.
        QCOMPARE(sentence(window, 3),
            QString::fromStdString(
                RowSentence(EnglishWords, CheckRow(ContrastRow::LinkAgainstText, scheme),
                    TargetLevel::LevelAA, LinkMarking::Underlined)));
        QVERIFY(sentence(window, 3).endsWith("links are underlined, so no contrast against text "
                                             "is needed"));
        QVERIFY(window->findChild<QLabel *>("Detail3")->isHidden());
        // The scheme passes as it is: Fix All changes nothing and says so.
        const int steps = e.editor()->undoStack()->count();
        // Only the rows on the background count while the box is ticked, so Fix All has nothing to
        // do even though links and text are almost the same colour.
        window->findChild<QPushButton *>("FixAll")->click();
        QCOMPARE(e.model().colors(), scheme);
        QCOMPARE(e.editor()->undoStack()->count(), steps);
        QCOMPARE(window->findChild<QLabel *>("ContrastNote")->text(),
            "The three rows on the background already pass at AA.");
        // Clearing the box brings the same two fixes back, as the scheme itself was not touched.
        underlined->click();
        QCOMPARE(fixes(window), "---FF");
    }

    // At AAA the rows against the text are information, the window says
    // why, and Fix All finds the nearest scheme with the three rows on the
    // background at 7:1.
    void aaaLeadsSomewhere()
    {
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        auto *note = window->findChild<QLabel *>("LevelNote");
        QVERIFY(note->isHidden());
        window->findChild<QRadioButton *>("LevelAAA")->click();
        QVERIFY(note->isVisible());
        // With link and text on the same side of the background, a link at 7:1 and text 3:1 beyond
        // it would need 7 * 3 = 21, the whole range from black to white.
        QCOMPARE(note->text(),
            "At AAA, links must be underlined or otherwise marked, because 7:1 on the background "
            "and 3:1 against the text cannot both hold.");
        // Row 1 is measured against 7:1 now. Row 4 is still at 1.25:1 but offers no fix, since at
        // AAA the rows against the text are information only.
        QCOMPARE(fixes(window), "-F---");
        const SchemeColors before = e.model().colors();
        window->findChild<QPushButton *>("FixAll")->click();
        const SchemeColors after = e.model().colors();
        // The expected scheme comes from the tests' own search here, and not from FixAll as in
        // fixAllIsOneStepOrAPlainAnswer. It can come back empty, so it is checked before use.
        const auto plain = plainfix::nearest(before, TargetLevel::LevelAAA, false);
        QVERIFY(plain);
        QCOMPARE(after, plain->colors);
        for (const ContrastRow row : {ContrastRow::TextOnBackground, ContrastRow::LinkOnBackground,
                 ContrastRow::VLinkOnBackground})
            QVERIFY(CheckRow(row, after).ratio >= AAA);
        QCOMPARE(window->findChild<QLabel *>("ContrastNote")->text(),
            "Changed the link colour: the three rows on the background now pass at AAA.");
    }

    // The choice outlives the run, and is written to the settings only once
    // it has been turned on: everyone else's file stays as it was.
    void linksUnderlinedIsKeptOnceChosen()
    {
        // The file as a run leaves it when the box is not touched, used below as the base for
        // comparison. It is read after the window is closed.
        const QByteArray untouched = [] {
            Editor e;
            e.window->close();
            return e.settingsFile();
        }();
        QVERIFY(!untouched.contains("LinksUnderlined"));
        QByteArray chosen;
        {
            Editor e;
            openContrast(e)->findChild<QCheckBox *>("LinksUnderlined")->click();
            e.window->close();
            chosen = e.settingsFile();
        }
        // Where the window was is beside the point here.
        const auto options = [](const QByteArray &file) {
            return file.left(file.indexOf("[General]"));
        };
        // The equality is exact: the choice adds one line at the end of the options and alters
        // nothing before it.
        QCOMPARE(options(chosen), options(untouched) + "LinksUnderlined=1\n");
        // Read back at the next start, and turned off again it is written
        // as off.
        Editor again(chosen);
        auto *box = openContrast(again)->findChild<QCheckBox *>("LinksUnderlined");
        QVERIFY(box->isChecked());
        // Once the choice is in the file, turning it off writes 0 and does not take the line out.
        box->click();
        again.window->close();
        QVERIFY(again.settingsFile().contains("LinksUnderlined=0\n"));
        // With the settings not saved, the start's choice is written back.
        Editor unsaved(chosen);
        openContrast(unsaved)->findChild<QCheckBox *>("LinksUnderlined")->click();
        // Triggering this action turns saving off. The click above had cleared the box, yet the
        // file still says 1, the value this editor was started with.
        unsaved.window->findChild<QAction *>("SaveSettings")->trigger();
        unsaved.window->close();
        QVERIFY(unsaved.settingsFile().contains("LinksUnderlined=1\n"));
    }

    // The window can be made larger or smaller, and its sentences wrap to
    // its width; each row's sentence is whole, as a screen reader hears it.
    void rowsWrapToTheWidth()
    {
        Editor e;
        e.window->show();
        QWidget *window = openContrast(e);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A fixed size would make minimum and maximum equal, and the resizes below would do
        // nothing.
        QVERIFY(window->minimumWidth() < window->maximumWidth());
        QVERIFY(window->minimumHeight() < window->maximumHeight());
        auto *text = window->findChild<QLabel *>("Sentence4");
        QVERIFY(text->wordWrap());
        QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
            "Visited link against text: 1.25:1, needs 3:1 to be told from text without an "
            "underline: fails");
        // This is the label's height in pixels, which stands in for its number of lines. Narrowing
        // the window must make it grow, and three times the minimum width must bring it back to
        // this or less.
        const int lines = text->height();
        window->resize(window->minimumWidth(), window->height());
        // Lets the layout act on the new width before the height is read.
        QCoreApplication::processEvents();
        QVERIFY(text->height() > lines);
        window->resize(3 * window->minimumWidth(), window->height());
        QCoreApplication::processEvents();
        QVERIFY(text->height() <= lines);
    }

    // The main window's commands work from here with their keys: undo and
    // redo, copy and paste the scheme, help; Esc closes.
    void keysWorkHereToo_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+Z") << QKeySequence("Ctrl+Z") << "undone";
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence("Ctrl+Shift+Z") << "redone";
        QTest::newRow("Ctrl+Y") << QKeySequence("Ctrl+Y") << "redone";
        QTest::newRow("Ctrl+C") << QKeySequence("Ctrl+C") << "copied";
        QTest::newRow("Ctrl+V") << QKeySequence("Ctrl+V") << "pasted";
        QTest::newRow("F1") << QKeySequence("F1") << "help";
        QTest::newRow("Esc") << QKeySequence("Esc") << "closed";
    }
    void keysWorkHereToo()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        Editor e;
        QWidget help;
        // A bare widget takes the place of the help window, so F1 can be judged by whether this
        // widget is shown.
        e.window->setWindows(nullptr, &help, nullptr);
        e.window->show();
        e.paste("TEXT=#123456");
        QWidget *window = openContrast(e);
        window->activateWindow();
        // Key presses have to reach the contrast window and not the main one, so it must be active
        // before any are sent.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The paste is the only step on the stack, so there is something to redo only after it has
        // been undone.
        if (effect == "redone")
            e.editor()->undoStack()->undo();
        // Set after the paste so that no row can pass on old content. "copied" must replace this
        // text, and "pasted" must bring it into the link value.
        e.desktop->clipboard = "LINK=#654321";
        QTest::keySequence(window, keys);
        if (effect == "undone")
            QCOMPARE(e.text("LblTextSum"), "FFFFFF");
        if (effect == "redone")
            QCOMPARE(e.text("LblTextSum"), "123456");
        if (effect == "copied")
            QVERIFY(e.desktop->clipboard.contains("TEXT=\"#123456\""));
        if (effect == "pasted")
            QCOMPARE(e.text("LblLinkSum"), "654321");
        if (effect == "help")
            QVERIFY(help.isVisible());
        if (effect == "closed")
            QVERIFY(!window->isVisible());
        else
            QVERIFY(window->isVisible());
    }

    // Closing must not destroy the window: opening it again has to give the same object, so a
    // pointer to it stays good across a close.
    void closingOnlyHides()
    {
        Editor e;
        QWidget *window = openContrast(e);
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(openContrast(e), window);
        QVERIFY(window->isVisible());
    }
};

// Widgets need a QApplication, which this macro creates, unlike the guiless one used for tests
// without windows.
QTEST_MAIN(TestContrastWindow)
#include "tst_contrastwindow.moc"
