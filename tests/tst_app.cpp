/*
 * Drives the splash, help, about and editor windows through Qt Test, finding their widgets and
 * actions by object name and checking what a user would see or trigger. Each test builds its own
 * windows on the stack, so the temporary configuration folder and the program version, set once
 * before the first test, are the setup they share. An editor receives a FakeDesktop when it is
 * built, and setWindows then links it to the splash, help and about windows it shows or hides.
 * Where a method has a twin ending in _data, Qt Test runs it once for each row the twin adds.
 */
#include "app/About.h"
#include "app/Help_frm.h"
#include "app/Splash.h"
#include "editor/main/Colr_frm.h"
#include "tests/FakeDesktop.h"
#include "tests/ProgramVersion.h"
#include "widgets/WidgetColors.h"

#include <QtTest>
#include <QtWidgets>

using namespace huedora;

class TestApp : public QObject {
    Q_OBJECT

    QTemporaryDir config;

private slots:
    // Qt Test calls this once before the other slots, so the environment variable is in place
    // before any window is built. Whatever resolves its settings folder through XDG_CONFIG_HOME
    // then lands in the temporary folder, which is removed together with the test object.
    void initTestCase()
    {
        // A failed check here makes Qt Test skip the remaining tests, so none runs without a
        // usable temporary folder.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        setProgramVersion();
    }

    // Calls the timer's slot by hand on a splash that is not shown, so the steps are counted
    // exactly and no real time passes. After each of the first steps the version label must carry
    // the same color as the splash reports.
    void splashAnimationSteps()
    {
        TFormSplash splash;
        auto *version = splash.findChild<QLabel *>("LblVersion");
        QCOMPARE(splash.color(), 0);
        QCOMPARE(WidgetColor(version, QPalette::WindowText), 0);
        // Each step adds 0x080CF0 to the whole number, not to separate channels: twice that is
        // 0x1019E0 and four times is 0x2033C0.
        const TColor first[] = {0x080CF0, 0x1019E0, 0x1826D0, 0x2033C0};
        for (TColor expected : first) {
            splash.TmrColorTimer();
            QCOMPARE(splash.color(), expected);
            QCOMPARE(WidgetColor(version, QPalette::WindowText), expected);
        }
        // The 32nd step passes $FFFFFF: back to black, and the cycle restarts.
        for (int step = 5; step < 32; ++step) {
            // Covers steps 5 to 31. Step 31 gives 527600 * 31 = 16355600, still below 0xFFFFFF
            // (16777215), while step 32 would give 16883200 and so wraps to black.
            splash.TmrColorTimer();
            QVERIFY(splash.color() > 0 && splash.color() <= 0xFFFFFF);
        }
        splash.TmrColorTimer();
        QCOMPARE(splash.color(), 0);
        QCOMPARE(WidgetColor(version, QPalette::WindowText), 0);
        // One step further shows that the wrap leaves nothing over: the cycle begins with the same
        // first color as before.
        splash.TmrColorTimer();
        QCOMPARE(splash.color(), 0x080CF0);
    }

    // Complements the stepping test by letting the real timer run: showing the splash starts it,
    // and hiding stops it.
    void splashTimerTicksEvery100ms()
    {
        TFormSplash splash;
        splash.show();
        auto *timer = splash.findChild<QTimer *>("TmrColor");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);
        // Keeps the event loop turning until the first tick has changed the color; a plain
        // comparison would run before any tick could be delivered.
        QTRY_COMPARE(splash.color(), 0x080CF0);
        splash.hide();
        QVERIFY(!timer->isActive());
    }

    // Checks the splash straight after showPainted, with no wait in between, because it has to be
    // visible while the caller is still busy building the main window.
    void splashShowsAtOnceCentredAndOnTop()
    {
        TFormSplash splash;
        splash.showPainted();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.size(), QSize(310, 113));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!splash.findChild<QLabel *>("ProgramIcon")->pixmap().isNull());
        QCOMPARE(splash.findChild<QLabel *>("LblVersion")->text(), HUEDORA_VERSION);
        const QRect screen = splash.screen()->availableGeometry();
        // One pixel of tolerance is needed because QRect::center rounds to whole pixels: a window
        // 310 wide has its true middle between two of them.
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
    }

    void handOverShowsTheEditorOnce()
    {
        TFormSplash splash;
        splash.showPainted();
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        // The help and about windows are passed as null, since this test is about the exchange
        // between splash and editor alone.
        editor.setWindows(&splash, nullptr, nullptr);
        auto *timer = editor.findChild<QTimer *>("TmrSplash");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(splash.isVisible());
        QVERIFY(!editor.isVisible());
        // The five seconds pass at once: the timer fires at the next turn of
        // the event loop, and the hand-over follows from that tick.
        QSignalSpy ticks(timer, &QTimer::timeout);
        // Restarting with 0 also replaces the interval of 5000 but leaves the timer single-shot.
        // The spy has to exist before this, or the tick could not be counted.
        timer->start(0);
        QVERIFY(ticks.wait());
        QVERIFY(editor.isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.findChild<QTimer *>("TmrColor")->isActive());
        QVERIFY(!timer->isActive());
        // Shown again later by hand, the splash stays: nothing hands over
        // twice. A timer left running would tick again at every turn of the
        // loop, its interval now being 0.
        splash.show();
        // Runs the event loop for 100 ms and expects no further signal, so the count below stays
        // at the one tick from the hand-over.
        QVERIFY(!ticks.wait(100));
        QCOMPARE(ticks.count(), 1);
        QVERIFY(splash.isVisible());
    }

    void splashHandsOverAtOnceWhenTouched_data()
    {
        // A row describes either a click or a key press: key 0 means a left click on the named
        // widget, and any other key goes to the splash itself with no target.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("key");
        // Touched while the main window is still being built.
        QTest::addColumn<bool>("early");
        QTest::newRow("click on a letter") << QByteArray("Label4") << 0 << false;
        QTest::newRow("click on the picture") << QByteArray("ProgramIcon") << 0 << false;
        QTest::newRow("click on the version") << QByteArray("LblVersion") << 0 << false;
        QTest::newRow("click on the panel") << QByteArray("Panel1") << 0 << false;
        QTest::newRow("Escape") << QByteArray() << int(Qt::Key_Escape) << false;
        QTest::newRow("space") << QByteArray() << int(Qt::Key_Space) << false;
        QTest::newRow("a letter key") << QByteArray() << int(Qt::Key_H) << false;
        QTest::newRow("early click on a letter") << QByteArray("Label4") << 0 << true;
        QTest::newRow("early click on the panel") << QByteArray("Panel1") << 0 << true;
        QTest::newRow("early key") << QByteArray() << int(Qt::Key_Space) << true;
    }
    // The hand-over can be asked for at two moments. A late touch reaches a splash already linked
    // to the editor and acts at once; an early one comes before the editor exists, so the splash
    // has to remember it until setWindows is called.
    void splashHandsOverAtOnceWhenTouched()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, key);
        QFETCH(bool, early);
        TFormSplash splash;
        splash.showPainted();
        const auto touch = [&] {
            if (key)
                QTest::keyClick(&splash, Qt::Key(key));
            else
                QTest::mouseClick(splash.findChild<QWidget *>(target), Qt::LeftButton);
        };
        if (early)
            touch();
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        auto *timer = editor.findChild<QTimer *>("TmrSplash");
        // The timer already runs from the editor's construction, before any splash is linked, so
        // an immediate hand-over has to stop it as well.
        QVERIFY(timer->isActive());
        // The last argument carries an early touch across: for those rows this call itself must
        // show the editor and hide the splash.
        editor.setWindows(&splash, nullptr, nullptr, splash.handOverAsked());
        if (!early)
            touch();
        // At once, not at the next tick of any timer.
        QVERIFY(editor.isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(!timer->isActive());
        QVERIFY(!splash.findChild<QTimer *>("TmrColor")->isActive());
        // Touched again after the hand-over, nothing happens a second time.
        editor.hide();
        // Brings back the state from before the hand-over, splash visible and editor hidden, so
        // that a second hand-over would show up in both checks below.
        splash.show();
        QTest::mouseClick(splash.findChild<QWidget *>("Panel1"), Qt::LeftButton);
        QVERIFY(splash.isVisible());
        QVERIFY(!editor.isVisible());
    }

    // The seven letters of the name side by side in their own font, from
    // the first letter's design place.
    void lettersStandByTheirAdvances_data()
    {
        // The numbers are pixels inside the window: left is the design x of the first letter, top
        // the y of the letters after it, pixels the font size, and width the right edge the name
        // must not pass.
        QTest::addColumn<bool>("splash");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("width");
        QTest::newRow("splash") << true << 112 << -2 << 48 << 310;
        QTest::newRow("About") << false << 200 << 22 << 11 << 281;
    }
    void lettersStandByTheirAdvances()
    {
        QFETCH(bool, splash);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, pixels);
        QFETCH(int, width);
        // Both windows are built for either row, but just the one under test is shown.
        TFormSplash splashWindow;
        TAboutBox about;
        QWidget *window = splash ? static_cast<QWidget *>(&splashWindow) : &about;
        if (splash)
            splashWindow.showPainted();
        else
            about.show();
        // Positions are read after the window is exposed, when it has been laid out with its final
        // fonts.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<QLabel *> letters;
        QString name;
        for (const char *label :
            {"Label1", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"}) {
            letters << window->findChild<QLabel *>(label);
            name += letters.last()->text();
        }
        // Proves that the labels were listed in reading order, which the neighbor comparisons
        // below rely on.
        QCOMPARE(name, "Huedora");
        // From the design's place, or where the caption's text is wider
        // than its place, after it: the caption keeps its font.
        if (splash) {
            QCOMPARE(letters.front()->x(), left);
        } else {
            auto *caption = about.findChild<QLabel *>("ProductName");
            QCOMPARE(caption->font().pixelSize(), pixels);
            // The x just past the caption's text. With an end of 150 the first letter stays at
            // 200; with an end of 203 it must lie from 204 to 207.
            const int end =
                caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
            QVERIFY(letters.front()->x() >= left);
            QVERIFY(letters.front()->x() > end);
            QVERIFY(letters.front()->x() == left || letters.front()->x() - end <= 4);
        }
        const QFont font = letters.front()->font();
        QCOMPARE(font.pixelSize(), pixels);
        QVERIFY(font.bold() && font.italic());
        const QFontMetrics metrics(font);
        // Starts at the second letter, since each is compared with the one before it. If the first
        // stood at 112 and its advance were 35, the second would have to stand at 147.
        for (qsizetype i = 1; i < letters.size(); ++i) {
            const QLabel *before = letters[i - 1];
            QCOMPARE(letters[i]->font(), font);
            QCOMPARE(letters[i]->x(), before->x() + metrics.horizontalAdvance(before->text()));
            QCOMPARE(letters[i]->y(), top);
        }
        // The whole name fits across its panel, each letter in its label.
        QVERIFY(letters.back()->x() + metrics.horizontalAdvance(letters.back()->text()) <= width);
        for (QLabel *letter : letters)
            QVERIFY(metrics.horizontalAdvance(letter->text()) <= letter->width());
    }

    // The starting page is chosen on the first show only. Closing hides the form without
    // destroying it, so a page picked by the user survives to the next show.
    void helpOpensOnIntroductionThenKeepsThePage()
    {
        THelpForm help;
        auto *tabs = help.findChild<QTabWidget *>("TabbedNotebook");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        // The doubled ampersand is Qt's escape for a literal one; a single one would mark a
        // mnemonic. The order matters too, because the checks below address pages by index.
        QCOMPARE(captions,
            QStringList({"Main Form", "Custom Colors", "Cut && Paste", "About", "Introduction"}));
        QCOMPARE(help.windowTitle(), "Huedora Help");
        help.show();
        QCOMPARE(tabs->currentIndex(), 4);
        // The names must match the widgets' object names letter for letter, since findChild gives
        // null otherwise; the message then tells which box failed.
        for (const char *memo : {"MemoMain", "MemoCsutom", "MemoCnP", "MemoAbout", "MemoIntro"}) {
            auto *box = help.findChild<QPlainTextEdit *>(memo);
            QVERIFY2(box && box->isReadOnly() && !box->toPlainText().isEmpty(), memo);
        }
        QVERIFY(help.findChild<QPlainTextEdit *>("MemoIntro")
                    ->toPlainText()
                    .startsWith("\nWelcome to Color Huedora " HUEDORA_VERSION "\n"));
        tabs->setCurrentIndex(2);
        help.close();
        QVERIFY(!help.isVisible());
        help.show();
        QCOMPARE(tabs->currentIndex(), 2);
    }

    void aboutBoxOkHides()
    {
        TAboutBox about;
        QCOMPARE(about.windowTitle(), "About");
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *ok = about.findChild<QPushButton *>("OKButton");
        // Focus is checked after the window is exposed, because a widget in a window that is not
        // yet active does not report it.
        QVERIFY(ok->hasFocus());
        QVERIFY(ok->isDefault());
        QCOMPARE(about.findChild<QLabel *>("Label2")->text(), HUEDORA_VERSION);
        QVERIFY(!about.findChild<QLabel *>("ProgramIcon")->pixmap().isNull());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        // The same object is shown again, which proves that OK merely hides the box and that it
        // can be reused.
        about.show();
        QVERIFY(about.isVisible());
    }

    void textsSayWhatTheProgramIs_data()
    {
        // An empty control means the window's title is compared. For About the text is the label's
        // own, for Main it is the tool tip.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("text");
        const struct {
            const char *window, *control, *text;
        } rows[] = {
            {"Help", "", "Huedora Help"},
            {"About", "Label2", HUEDORA_VERSION},
            {"Main", "SBCopy", "Copy Color Scheme to the clipboard."},
            {"Main", "HexLbl", "Hexadecimal value."},
            {"Main", "RBVlink", "Change visited link color."},
            {"Main", "LblVLink", "The color of places you have already visited."},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s %s", row.window, row.control)
                << QString::fromLatin1(row.window) << QByteArray(row.control) << row.text;
        }
    }
    void textsSayWhatTheProgramIs()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, control);
        QFETCH(QString, text);
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        THelpForm help;
        TAboutBox about;
        QWidget *form = window == "Help" ? static_cast<QWidget *>(&help)
            : window == "About"          ? static_cast<QWidget *>(&about)
                                         : static_cast<QWidget *>(&editor);
        if (control.isEmpty()) {
            QCOMPARE(form->windowTitle(), text);
            return;
        }
        QWidget *widget = form->findChild<QWidget *>(QString::fromLatin1(control));
        QVERIFY(widget);
        auto *label = qobject_cast<QLabel *>(widget);
        // The window has to be tested as well as the type, because a label in the main window is
        // checked by its tool tip, not by its text.
        QCOMPARE(label && window == "About" ? label->text() : widget->toolTip(), text);
    }

    // The program runs on Linux desktops: no title, text or hint of any
    // window names another system.
    void noTextNamesWindows()
    {
        TFormSplash splash;
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        THelpForm help;
        TAboutBox about;
        QStringList texts;
        for (QWidget *window : {static_cast<QWidget *>(&splash), static_cast<QWidget *>(&editor),
                 static_cast<QWidget *>(&help), static_cast<QWidget *>(&about)}) {
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            // findChildren returns descendants only, so the window itself is added for its title
            // and tool tip.
            widgets.prepend(window);
            for (QWidget *w : widgets) {
                texts << w->windowTitle() << w->toolTip() << w->accessibleDescription();
                if (auto *label = qobject_cast<QLabel *>(w))
                    texts << label->text();
                if (auto *button = qobject_cast<QAbstractButton *>(w))
                    texts << button->text();
                if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                    texts << memo->toPlainText();
            }
            for (QAction *action : window->findChildren<QAction *>())
                texts << action->text() << action->toolTip();
        }
        // Guards against an empty harvest, with which the loop below would pass without checking
        // anything.
        QVERIFY(texts.join(' ').contains("Huedora"));
        // The match ignores case and looks inside the text, so even the ordinary plural "windows"
        // in a help page fails this test.
        for (const QString &text : texts)
            QVERIFY2(!text.contains("Windows", Qt::CaseInsensitive), qPrintable(text));
    }

    // The help pages tell of every shortcut the menus show, and of the keys,
    // typed values and windows the program adds.
    void helpTellsOfWhatTheProgramAdds()
    {
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        THelpForm help;
        QString pages;
        for (QPlainTextEdit *memo : help.findChildren<QPlainTextEdit *>())
            pages += memo->toPlainText() + '\n';
        int shortcuts = 0;
        for (QAction *action : editor.findChildren<QAction *>()) {
            if (action->shortcut().isEmpty())
                continue;
            ++shortcuts;
            // The portable form does not depend on platform or translation. A shortcut such as
            // Ctrl+C must appear in the help as "Ctrl+C - ", so one mentioned without that dash
            // does not count.
            const QString keys = action->shortcut().toString(QKeySequence::PortableText);
            QVERIFY2(pages.contains(keys + " - "), qPrintable(keys));
        }
        // Without this, an editor whose actions had lost their shortcuts would pass with nothing
        // compared.
        QVERIFY(shortcuts > 0);
        for (const char *phrase : {"Tab", "Arrow keys", "Page Up", "Page Down", "Home", "End",
                 "Enter", "Esc", "type two digits", "type a number", "Check Contrast", "Fix",
                 "Copy as CSS", "a:visited"})
            QVERIFY2(pages.contains(QLatin1String(phrase)), phrase);
        // Ampersands are stripped first because they mark the menu mnemonic and would split the
        // words being compared.
        QVERIFY(editor.findChild<QAction *>("copyCssAction")->text().remove('&') == "Copy as CSS");
        QVERIFY(editor.findChild<QAction *>("checkContrastAction")
                    ->text()
                    .remove('&')
                    .startsWith("Check Contrast"));
    }

    void helpAndAboutCommandsShowTheirWindows()
    {
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        THelpForm help;
        TAboutBox about;
        editor.setWindows(nullptr, &help, &about);
        editor.show();
        editor.findChild<QAction *>("HlpUsage")->trigger();
        QVERIFY(help.isVisible());
        // Hidden first, so that the tool-bar button has to show the window by its own effect.
        help.hide();
        QTest::mouseClick(editor.findChild<QToolButton *>("SBHelp"), Qt::LeftButton);
        QVERIFY(help.isVisible());
        QVERIFY(!about.isVisible());
        editor.findChild<QAction *>("HlpAbout")->trigger();
        // All three are visible at once after trigger has returned, so the commands must not block
        // in a modal loop.
        QVERIFY(editor.isVisible() && help.isVisible() && about.isVisible());
        help.close();
        about.close();
        QVERIFY(editor.isVisible());
    }
};

// Generates main with the application object that widgets need. The moc include after it supplies
// the meta-object of the class, through which Qt Test finds the private slots.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
