/*
 * Starts the editor window from the bytes of a settings file, works it through its controls, and
 * compares what it shows and what a close writes back. A test reaches actions and controls by
 * object name, so renaming one in the window breaks the lookups here. The start tests read the
 * value strip, the checked menu options and the errors the desktop collected. The close tests
 * compare the file byte for byte, so the order of sections and keys, the spelling of keys and
 * foreign lines are part of what is pinned. Options, position or colours must be changed before
 * the close, since that is when they are written.
 */
#include "tests/EditorFixture.h"
#include "tests/EndedProcess.h"

#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"

#include <QToolTip>

using namespace huedora;

namespace {

// Where the controls that move with the tool bar stand.
QString layout(const Editor &e)
{
    // y() counts from the parent widget, so a control inside a panel that moves keeps its number.
    // With the tool bar hidden the first six values drop by 25 (32 to 7, 294 to 269), LblColor
    // stays at 8, and the height after the slash drops from 320 to 295.
    QStringList tops;
    for (const char *name : {"ColorPanel", "GBProperty", "LabelRedSlide", "ScrollBlue",
             "EditBlueDec", "PanelDigit", "LblColor"})
        tops << QString::number(e.get(name)->y());
    return tops.join(' ') + " / " + QString::number(e.window->centralWidget()->height());
}

// Whether resting the pointer on the control shows its balloon.
bool showsHint(QWidget *control)
{
    // A hidden balloon lingers while it fades: remove it, so that only a new
    // one counts.
    const auto balloon = [] {
        // QTipLabel is a private class of Qt with no public header, so the balloon has to be
        // recognised by its class name among the top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel"))
                return w;
        }
        // The cast gives both returns the type QWidget *, which a lambda with a deduced return
        // type needs.
        return static_cast<QWidget *>(nullptr);
    };
    // Deleting takes the widget off the top-level list at once; when no balloon is left over, the
    // pointer is null and the delete does nothing.
    delete balloon();
    // Sending the help event directly spares the wait for the tool tip delay. It needs the same
    // point twice, in the control's own coordinates and in those of the screen.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(control, &help);
    const QWidget *shown = balloon();
    // Comparing the text as well makes sure the balloon belongs to this control and not to another
    // one.
    return shown && shown->isVisible() && QToolTip::text() == control->toolTip();
}

} // namespace

// A slot whose name ends in _data fills the table for the slot without that ending, which then
// runs once per row. The windows are locals of the slots, so no row inherits the state of the row
// before.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void toolBarMovesTheWindowContents()
    {
        Editor e;
        e.window->show();
        // The corner and the width are noted before the first toggle, because hiding and showing
        // the tool bar may change the height but must leave these two alone.
        const QPoint corner = e.window->pos();
        const int width = e.window->width();
        QCOMPARE(layout(e), "32 184 196 256 256 294 8 / 320");
        auto *toolBar = e.window->findChild<QAction *>("ToolBarMnu");
        toolBar->trigger();
        QVERIFY(!toolBar->isChecked());
        QVERIFY(!e.get("PanelSB")->isVisible());
        QCOMPARE(layout(e), "7 159 171 231 231 269 8 / 295");
        toolBar->trigger();
        QVERIFY(toolBar->isChecked());
        QVERIFY(e.get("PanelSB")->isVisible());
        QCOMPARE(layout(e), "32 184 196 256 256 294 8 / 320");
        QCOMPARE(e.window->pos(), corner);
        QCOMPARE(e.window->width(), width);
    }

    void toggledTwiceEveryControlIsBack()
    {
        Editor e;
        // The geometries are keyed by object name, so the controls need distinct names: of two
        // that share one, the later would overwrite the earlier.
        QHash<QString, QRect> before;
        for (QWidget *w : e.window->centralWidget()->findChildren<QWidget *>())
            before[w->objectName()] = w->geometry();
        e.window->findChild<QAction *>("ToolBarMnu")->trigger();
        e.window->findChild<QAction *>("ToolBarMnu")->trigger();
        for (QWidget *w : e.window->centralWidget()->findChildren<QWidget *>())
            QCOMPARE(w->geometry(), before[w->objectName()]);
    }

    void hintsOffAndOnForTheListedControls()
    {
        Editor e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        // The list is gathered while the hints are on and reused for all three rounds, so the
        // round with hints off asks exactly the controls that showed a balloon before.
        QList<QWidget *> withHints;
        for (QWidget *w : e.window->centralWidget()->findChildren<QWidget *>()) {
            if (!w->toolTip().isEmpty())
                withHints << w;
        }
        // The count keeps the loops from passing on an empty or shortened list. Giving a control a
        // hint, or taking one away, means changing this number.
        QCOMPARE(withHints.size(), 34);
        for (QWidget *w : withHints)
            QVERIFY2(showsHint(w), qPrintable(w->objectName()));
        auto *hints = e.window->findChild<QAction *>("HlpHints");
        hints->trigger();
        QVERIFY(!hints->isChecked());
        for (QWidget *w : withHints)
            QVERIFY2(!showsHint(w), qPrintable(w->objectName()));
        hints->trigger();
        QVERIFY(hints->isChecked());
        for (QWidget *w : withHints)
            QVERIFY2(showsHint(w), qPrintable(w->objectName()));
    }

    void startsFromTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("options");
        // The options column names the checked menu items in the fixed order hints, toolbar, save;
        // an empty string means all three are off. The errors column holds the messages joined by
        // spaces.
        QTest::addColumn<QString>("errors");
        QTest::newRow("no file") << QByteArray() << "000000 FFFFFF 008080 00FFFF"
                                 << "hints toolbar save"
                                 << "";
        QTest::newRow("saved scheme and options")
            << QByteArray("[Colors]\nBGCOLOR=102030\nTEXT=405060\nLINK=708090\nVLINK=A0B0C0\n"
                          "[Options]\nHints=0\nToolBar=0\nSaveSettings=0\n")
            << "102030 405060 708090 A0B0C0"
            << ""
            << "";
        // Section and key names are found in any case, and the value text is shown with the case
        // it has in the file.
        QTest::newRow("lower-case hex kept until selected")
            << QByteArray("[colors]\ntext=ffffff\n") << "000000 ffffff 008080 00FFFF"
            << "hints toolbar save"
            << "";
        QTest::newRow("long value cut by the search")
            << QByteArray("[Colors]\nBGCOLOR=ABCDEFGH\n") << "ABCDEF FFFFFF 008080 00FFFF"
            << "hints toolbar save"
            << "";
        QTest::newRow("short value stays as the file holds it")
            << QByteArray("[Colors]\nBGCOLOR=FFF\n[Options]\nToolBar=0\nHints=0\n")
            << "FFF FFFFFF 008080 00FFFF"
            << "save"
            << "'$??F?FF' is not a valid integer value.";
        // 0x0 and 0X1 are read as hexadecimal 0 and 1, with either case of the x. The text abc
        // leaves the tool bar on, as it is without a file.
        QTest::newRow("integer forms")
            << QByteArray("[Options]\nHints=0x0\nToolBar=abc\nSaveSettings=0X1\n")
            << "000000 FFFFFF 008080 00FFFF"
            << "toolbar save"
            << "";
        // The section header has no closing bracket, so the BGCOLOR line below it does not count
        // as part of Colors and the default 000000 stands.
        QTest::newRow("broken file")
            << QByteArray("\x00\xff\xfe garbage\n[Colors\nBGCOLOR=123456\n=\n[\n\x01\x02", 36)
            << "000000 FFFFFF 008080 00FFFF"
            << "hints toolbar save"
            << "";
    }
    void startsFromTheSettingsFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, strip);
        QFETCH(QString, options);
        QFETCH(QString, errors);
        Editor e(file);
        e.window->show();
        QCOMPARE(e.valueStrip(), strip);
        QStringList on;
        if (e.window->findChild<QAction *>("HlpHints")->isChecked())
            on << "hints";
        if (e.window->findChild<QAction *>("ToolBarMnu")->isChecked())
            on << "toolbar";
        if (e.window->findChild<QAction *>("SaveSettings")->isChecked())
            on << "save";
        QCOMPARE(on.join(' '), options);
        QCOMPARE(e.desktop->errors.join(' '), errors);
        // The options are in effect, whatever the scheme did.
        QCOMPARE(e.get("PanelSB")->isVisible(), options.contains("toolbar"));
        // 295 is the full height of 320 less the 25 that the contents move up when the tool bar is
        // hidden.
        QCOMPARE(e.window->centralWidget()->height(), options.contains("toolbar") ? 320 : 295);
        QCOMPARE(showsHint(e.get("ScrollRed")), options.contains("hints"));
        // The preview shows the scheme that converted.
        if (errors.isEmpty()) {
            // Rows with an error are left out, because a text that does not convert has no colour
            // to compare with the preview.
            QCOMPARE(e.fontColor("LblText"), ValueTextColor(e.text("LblTextSum").toStdString()));
            QCOMPARE(e.background("ColorPanel"), ValueTextColor(e.text("LblBGSum").toStdString()));
        }
    }

    // Stored text is shown as it stands, never drawn as markup.
    void storedMarkupIsShownAsPlainText()
    {
        Editor e("[Colors]\nTEXT=<b>bold</b>\n");
        auto *label = e.get<QLabel>("LblTextSum");
        QVERIFY(label->text().startsWith("<b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // The value is first cut to six characters, <b>bol, and its pairs <b, >b and ol then
        // appear in reverse order. Comparing the whole list also pins that there is one message
        // and no second.
        QCOMPARE(e.desktop->errors, QStringList {"'$ol>b<b' is not a valid integer value."});
    }

    void lowerCaseValueIsRewrittenWhenSelected()
    {
        Editor e("[Colors]\nTEXT=ffffff\n");
        // The colour is already right before the click, so selecting Text changes the case of the
        // caption and not the colour.
        QCOMPARE(e.fontColor("LblText"), 0xFFFFFF);
        e.click("RBText");
        QCOMPARE(e.text("LblTextSum"), "FFFFFF");
    }

    void savedPositionStaysOnScreen_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("position");
        // Both hexadecimal spellings are accepted: 0x20 is 32 and $30 is 48.
        QTest::newRow("hex") << QByteArray("[General]\nX=0x20\nY=$30\n") << QPoint(32, 48);
        QTest::newRow("decimal") << QByteArray("[General]\nX=203\nY=135\n") << QPoint(203, 135);
    }
    void savedPositionStaysOnScreen()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, position);
        Editor e(file);
        QCOMPARE(e.window->pos(), position);
    }

    void positionOfAMissingMonitorIsPulledBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Here just X lies off the screen, while the next row has both coordinates outside, on the
        // negative side.
        QTest::newRow("far right") << QByteArray("[General]\nX=30000\nY=40\n");
        QTest::newRow("far left") << QByteArray("[General]\nX=-4000\nY=-4000\n");
    }
    void positionOfAMissingMonitorIsPulledBack()
    {
        QFETCH(QByteArray, file);
        Editor e(file);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The rectangle is built from the size hint, so the whole window has to fit into the
        // available area and not merely its corner.
        QVERIFY2(area.contains(QRect(e.window->pos(), e.window->sizeHint())),
            qPrintable(QStringLiteral("%1,%2").arg(e.window->x()).arg(e.window->y())));
    }

    void firstCloseWritesTheFileInOrder()
    {
        Editor e;
        // The move gives the window a known position, which the X and Y lines of the expected file
        // repeat.
        e.window->move(203, 135);
        e.window->close();
        QCOMPARE(e.settingsFile(),
            QByteArray("[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                       "[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n"
                       "[General]\nX=203\nY=135\n"));
    }

    void closeSavesTheRunIntoAnExistingFile()
    {
        // The lower-case section and key are reused as they are spelled, and the comment, the
        // foreign section and Extra stay. Missing keys go to the end of their section, after
        // Extra, and missing sections to the end of the file.
        Editor e("; my notes\n[Other]\nKey=kept\n[colors]\nbgcolor=000000\nExtra=1\n");
        e.scroll("ScrollRed", 0xFF);
        e.window->findChild<QAction *>("ToolBarMnu")->trigger();
        e.window->move(10, 20);
        e.window->close();
        QCOMPARE(e.settingsFile(),
            QByteArray("; my notes\n[Other]\nKey=kept\n[colors]\nbgcolor=FF0000\nExtra=1\n"
                       "TEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                       "[Options]\nHints=1\nToolBar=0\nSaveSettings=1\n"
                       "[General]\nX=10\nY=20\n"));
    }

    void withoutSaveSettingsTheStartValuesAreKept()
    {
        Editor e("[Colors]\nBGCOLOR=112233\n[Options]\nToolBar=0\n[General]\nX=50\nY=60\n");
        // Saving is switched off before the other changes, yet the close still writes the file:
        // with the values from the start, and with SaveSettings=0 so that the choice lasts.
        e.window->findChild<QAction *>("SaveSettings")->trigger();
        e.scroll("ScrollRed", 0xFF);
        e.window->findChild<QAction *>("HlpHints")->trigger();
        e.window->findChild<QAction *>("ToolBarMnu")->trigger();
        e.window->move(300, 300);
        e.window->close();
        QCOMPARE(e.settingsFile(),
            QByteArray("[Colors]\nBGCOLOR=112233\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                       "[Options]\nToolBar=0\nHints=1\nSaveSettings=0\n"
                       "[General]\nX=50\nY=60\n"));
        // The next start shows the colours of the start before.
        Editor next(e.settingsFile());
        // A second window started from the written bytes shows that 112233 survived, although the
        // red slider had been moved in the first run.
        QCOMPARE(next.valueStrip(), "112233 FFFFFF 008080 00FFFF");
        QVERIFY(!next.window->findChild<QAction *>("SaveSettings")->isChecked());
    }

    void withoutSaveSettingsAnUnsavedPositionStaysUnsaved()
    {
        Editor e;
        e.window->findChild<QAction *>("SaveSettings")->trigger();
        e.window->move(300, 300);
        e.window->close();
        // The start file held no position, so there is no start value to put back and the section
        // is left out altogether.
        QVERIFY(!e.settingsFile().contains("[General]"));
        QVERIFY(e.settingsFile().contains("SaveSettings=0"));
    }

    // With "Save Settings" off a stored value goes back as the file held it,
    // cut to six characters.
    void keptValuesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");
        // One emoji takes four bytes in UTF-8 but counts as one character in the cut to six, so
        // ABCDE with an emoji is just long enough to stay whole.
        const QByteArray emoji = "\xF0\x9F\x98\x80";
        QTest::newRow("emoji") << "ABCDE" + emoji << "ABCDE" + emoji;
        // The literal is split because C and D are hexadecimal digits and would otherwise be read
        // as part of the \xFE escape.
        QTest::newRow("invalid UTF-8") << QByteArray("AB\xFF\xFE"
                                                     "CD")
                                       << QByteArray("AB\xFF\xFE"
                                                     "CD");
        QTest::newRow("cut after an emoji") << "ABCDE" + emoji + "G"
                                            << "ABCDE" + emoji;
        // Seven emoji are 28 bytes and six are 24, so the cut falls between characters and not
        // after six bytes.
        QTest::newRow("six emoji of seven") << emoji.repeated(7) << emoji.repeated(6);
        // A byte that is not valid UTF-8 counts as one character by itself, so six of the eight
        // remain.
        QTest::newRow("six invalid bytes of eight")
            << QByteArray(8, '\xFF') << QByteArray(6, '\xFF');
        // The three bytes of the unfinished sequence count one by one: with A, B and C they make
        // six, and D is cut off.
        QTest::newRow("a broken sequence") << QByteArray("\xF0\x9F\x98"
                                                         "ABCD")
                                           << QByteArray("\xF0\x9F\x98"
                                                         "ABC");
        // The length is given because a literal with a zero byte would otherwise end there. The
        // value must come back with all five bytes.
        QTest::newRow("NUL") << QByteArray("AB\0CD", 5) << QByteArray("AB\0CD", 5);
    }
    void keptValuesKeepTheirBytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        Editor e("[Colors]\nBGCOLOR=" + stored + "\nTEXT=ffffff\n");
        e.window->findChild<QAction *>("SaveSettings")->trigger();
        e.click("RBText"); // rewrites the caption as "FFFFFF"
        e.window->close();
        // TEXT goes back as ffffff although the caption now reads FFFFFF. ToolBar and the position
        // are absent, since the file had neither and saving is off.
        QCOMPARE(e.settingsFile(),
            "[Colors]\nBGCOLOR=" + written + "\nTEXT=ffffff\nLINK=008080\nVLINK=00FFFF\n" +
                "[Options]\nHints=1\nSaveSettings=0\n");
    }

    // With "Save Settings" on, a stored value the run did not change goes
    // back as the file held it, also one that does not convert or is no
    // UTF-8; one the run changed is written anew.
    void unchangedValuesKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("error");
        QTest::newRow("short") << QByteArray("ABC") << QByteArray("ABC") << true;
        QTest::newRow("invalid UTF-8")
            << QByteArray("\xff\xfe\xc0\xaf") << QByteArray("\xff\xfe\xc0\xaf") << true;
        QTest::newRow("lower case") << QByteArray("abcdef") << QByteArray("abcdef") << false;
        QTest::newRow("cut by the search")
            << QByteArray("ABCDEFGH") << QByteArray("ABCDEF") << false;
    }
    void unchangedValuesKeepTheirBytes()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        QFETCH(bool, error);
        Editor e("[Colors]\nTEXT=" + stored + "\nBGCOLOR=102030\n");
        QCOMPARE(e.desktop->errors.size(), error ? 1 : 0);
        // BGColor is converted before Text, whatever their order in the file, so its 102030 is in
        // place even in the rows where Text fails, and full red makes it FF2030.
        e.scroll("ScrollRed", 0xFF); // changes BGColor, not Text
        e.window->move(10, 20);
        e.window->close();
        QCOMPARE(e.settingsFile(),
            "[Colors]\nTEXT=" + written +
                "\nBGCOLOR=FF2030\nLINK=008080\nVLINK=00FFFF\n"
                "[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n[General]\nX=10\nY=20\n");
    }

    // The copies that interrupted saves of this program left go at the
    // start once their process is gone; nothing else in the folder does.
    void leftoversOfInterruptedSavesGo()
    {
        // The folder is set up by hand here, because the leftovers must lie in it before the
        // window is constructed, and the variable must point to it by then.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QByteArray ini = "[Colors]\nBGCOLOR=102030\n";
        QVERIFY(putFile(config.filePath("Huedora.ini"), ini));
        // The copy named after an ended process is the one to be removed; the copy with this
        // test's own process id belongs to a running process and has to stay.
        const pid_t gone = EndedPid();
        QVERIFY(gone > 0);
        const QString copy = QStringLiteral(".Huedora.ini.huedora-save-%1-abcd1234");
        // The names stand in the order in which the sorted listing further down returns them, so a
        // new name must be put in its sorted place.
        const QStringList kept {copy.arg(::getpid()), "Huedora.ini", "Huedora.ini.AbCdEf",
            "Huedora.ini.backup", "colors.clr", "colors.clr.AbCdEf"};
        // mid(2) skips the first two names: the settings file is already written, and the copy of
        // the running process is added back next to that of the ended one. All these files hold
        // FFFFFF, so reading one by mistake would show in the label.
        for (const QString &name : kept.mid(2) + QStringList {kept.first(), copy.arg(gone)})
            QVERIFY(putFile(config.filePath(name), "[Colors]\nBGCOLOR=FFFFFF\n"));

        TColor_Scan window(std::make_unique<FakeDesktop>());
        QCOMPARE(window.findChild<QLabel *>("LblBGSum")->text(), "102030");
        // The copies begin with a dot, so without QDir::Hidden the listing would miss them.
        QCOMPARE(QDir(config.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
        QCOMPARE(fileBytes(config.filePath("Huedora.ini")), ini);
    }

    // A close that cannot write all its values writes none of them.
    void aFailedCloseKeepsTheOldFile()
    {
        const QByteArray old = "[Colors]\nBGCOLOR=000000\n;" + QByteArray(100, '-') + "\n";
        Editor e(old);
        e.scroll("ScrollRed", 0xFF);
        {
            // The old file has 126 bytes, so the limit is 134. The missing line TEXT=FFFFFF alone
            // needs 12 bytes more, so the new contents cannot fit. The inner block ends the
            // limit's lifetime before the results are checked.
            FileSizeLimit full(static_cast<rlim_t>(old.size() + 8));
            QVERIFY(full.active);
            e.window->close();
        }
        QCOMPARE(e.desktop->errors, QStringList {"Unable to write to Huedora.ini."});
        QCOMPARE(e.settingsFile(), old);
        // Hidden files are listed too, so a half-written copy left behind by the failed save would
        // be noticed.
        QCOMPARE(QDir(e.config.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList {"Huedora.ini"});
    }

    void aCloseThatCannotWriteStillEnds()
    {
        Editor e;
        // A folder with the name of the settings file makes the write fail whatever rights the
        // user has.
        QVERIFY(QDir(e.config.path()).mkdir("Huedora.ini"));
        QWidget splash;
        splash.show();
        e.window->setWindows(&splash, nullptr, nullptr);
        e.window->show();
        e.window->close();
        QCOMPARE(e.desktop->errors, QStringList {"Unable to write to Huedora.ini."});
        QVERIFY(!e.window->isVisible());
        // The second window handed over by setWindows must be hidden as well, which shows that the
        // close went on after the error.
        QVERIFY(!splash.isVisible());
    }
};

// These tests use widgets, so they need the QApplication that QTEST_MAIN creates; the variant
// without a GUI would not do.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
