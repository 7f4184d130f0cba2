/*
 * Checks the main window through an Editor: its starting values, fixed size, radio buttons,
 * sliders, menus, ways to close, and the path of an exception to the error box. Selecting a
 * property loads its colour into the sliders, and moving a slider writes back to that property
 * alone, so most checks compare the sliders with the value strip before or after. The strip lists
 * background, text, link and visited link, red first; the colours read from widgets hold red in
 * the low byte. The error tests also use plain widgets and windows tied to a desktop that records
 * messages.
 */
#include "core/errors.h"
#include "tests/EditorFixture.h"
#include "widgets/Guard.h"
#include "widgets/WidgetColors.h"

#include <QtTest>

using namespace huedora;

// Each test makes its own windows, so the tests do not depend on their order.
class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void opensWithDesignValues()
    {
        Editor e;
        QCOMPARE(e.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(e.background("ColorPanel"), 0x000000);
        QCOMPARE(e.fontColor("LblText"), 0xFFFFFF);
        QCOMPARE(e.fontColor("LblLink"), 0x808000);
        QCOMPARE(e.fontColor("LblVLink"), 0xFFFF00);
        // The samples have no background of their own choosing: each must show the scheme's, here
        // black.
        for (const char *sample : {"LblText", "LblLink", "LblVLink"})
            QCOMPARE(e.background(sample), 0x000000);
        // The radio button and the model hold the selection separately, so both are checked.
        QVERIFY(e.get<QRadioButton>("RBBGColor")->isChecked());
        QCOMPARE(e.model().selected(), SchemeProp::BGColor);
        QCOMPARE(e.sliders(), "00/0/0 00/0/0 00/0/0");
    }

    // The window has one size, its layout's: the user cannot resize it, and
    // no attempt to moves a control. (The design's sizes are the look tests'.)
    void clientAreaIsFixed()
    {
        Editor e;
        e.window->show();
        // The size is read once the window is exposed, when its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        const QSize size = e.window->size();
        QCOMPARE(e.window->minimumSize(), size);
        QCOMPARE(e.window->maximumSize(), size);
        // Collects the central widget and all widgets below it at any depth, so a control moved
        // inside a panel is noticed too.
        const auto places = [&] {
            QList<QRect> all {e.window->centralWidget()->geometry()};
            for (const QWidget *w : e.window->centralWidget()->findChildren<QWidget *>())
                all << w->geometry();
            return all;
        };
        const QList<QRect> designed = places();
        // Tried larger and smaller, because the minimum and the maximum size each stop one
        // direction.
        for (const QSize other : {size + QSize(120, 80), size - QSize(120, 80)}) {
            e.window->resize(other);
            // Lets pending resize and layout events run first; otherwise a late change would be
            // missed.
            QCoreApplication::processEvents();
            QCOMPARE(e.window->size(), size);
            QCOMPARE(places(), designed);
        }
        QCOMPARE(e.window->windowTitle(), "Huedora");
        QVERIFY(!(e.window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(e.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void selectingLoadsTheProperty_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<SchemeProp>("prop");
        QTest::addColumn<QString>("sliders");
        QTest::newRow("Text") << QByteArray("RBText") << SchemeProp::Text
                              << "FF/255/255 FF/255/255 FF/255/255";
        // 008080 splits into 00, 80 and 80, and hexadecimal 80 is 128.
        QTest::newRow("Link") << QByteArray("RBLink") << SchemeProp::Link
                              << "00/0/0 80/128/128 80/128/128";
        QTest::newRow("VLink") << QByteArray("RBVlink") << SchemeProp::VLink
                               << "00/0/0 FF/255/255 FF/255/255";
        // BGColor is already selected at the start, so this row shows that choosing it again
        // changes nothing.
        QTest::newRow("BGColor") << QByteArray("RBBGColor") << SchemeProp::BGColor
                                 << "00/0/0 00/0/0 00/0/0";
    }
    void selectingLoadsTheProperty()
    {
        QFETCH(QByteArray, radio);
        QFETCH(SchemeProp, prop);
        QFETCH(QString, sliders);
        Editor e;
        e.click(radio.constData());
        QCOMPARE(e.model().selected(), prop);
        QCOMPARE(e.sliders(), sliders);
        // Loading the sliders moves them, and that must not write anything back to the scheme.
        QCOMPARE(e.valueStrip(), "000000 FFFFFF 008080 00FFFF");
    }

    // Red 12 belongs to Text alone: Link shows its own 00, and coming back reads 12FFFF from the
    // scheme, not Link's last slider positions.
    void switchingReloadsFromTheNewProperty()
    {
        Editor e;
        e.click("RBText");
        e.scroll("ScrollRed", 0x12);
        e.click("RBLink");
        QCOMPARE(e.sliders(), "00/0/0 80/128/128 80/128/128");
        e.click("RBText");
        QCOMPARE(e.sliders(), "12/18/18 FF/255/255 FF/255/255");
        QCOMPARE(e.valueStrip(), "000000 12FFFF 008080 00FFFF");
    }

    // Full red is 255, text FF0000 and TColor 0x0000FF. A new background must reach the panel and
    // all three samples at once.
    void movingRedWithBackgroundSelected()
    {
        Editor e;
        e.scroll("ScrollRed", 255);
        QCOMPARE(e.sliders(), "FF/255/255 00/0/0 00/0/0");
        QCOMPARE(e.text("LblBGSum"), "FF0000");
        QCOMPARE(e.background("ColorPanel"), 0x0000FF);
        for (const char *sample : {"LblText", "LblLink", "LblVLink"})
            QCOMPARE(e.background(sample), 0x0000FF);
        QCOMPARE(e.text("LblColor"), "FF0000");
    }

    // Red becomes 12 and blue 56 while green stays, so Link goes from 008080 to 128056. There is
    // no row for BGColor, whose change shows behind every sample.
    void movingSlidersChangesOnlyTheSelectedProperty_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QByteArray>("sample");
        QTest::newRow("Text") << QByteArray("RBText") << "000000 12FF56 008080 00FFFF"
                              << QByteArray("LblText");
        QTest::newRow("Link") << QByteArray("RBLink") << "000000 FFFFFF 128056 00FFFF"
                              << QByteArray("LblLink");
        QTest::newRow("VLink") << QByteArray("RBVlink") << "000000 FFFFFF 008080 12FF56"
                               << QByteArray("LblVLink");
    }
    void movingSlidersChangesOnlyTheSelectedProperty()
    {
        QFETCH(QByteArray, radio);
        QFETCH(QString, strip);
        QFETCH(QByteArray, sample);
        Editor e;
        e.click(radio.constData());
        e.scroll("ScrollRed", 0x12);
        e.scroll("ScrollBlue", 0x56);
        QCOMPARE(e.valueStrip(), strip);
        // The working value's text is turned back into a colour, so the sample is held to what the
        // window itself computed: 12FF56 gives 0x56FF12.
        const TColor expected = ValueTextColor(e.text("LblColor").toStdString());
        QCOMPARE(e.fontColor(sample.constData()), expected);
        QCOMPARE(e.background("ColorPanel"), 0);
        const std::pair<const char *, TColor> others[] = {
            {"LblText", 0xFFFFFF}, {"LblLink", 0x808000}, {"LblVLink", 0xFFFF00}};
        for (const auto &[name, color] : others) {
            // Compares the characters, not the pointers, since one side is a QByteArray.
            if (sample != name)
                QCOMPARE(e.fontColor(name), color);
        }
    }

    void selectingRewritesIrregularValueText()
    {
        // The saved value is in lower case and shows as read until its property is selected; then
        // it is written anew from the sliders, the same colour in capitals.
        Editor e("[Colors]\nTEXT=ffffff\n");
        QCOMPARE(e.text("LblTextSum"), "ffffff");
        e.click("RBText");
        QCOMPARE(e.text("LblTextSum"), "FFFFFF");
    }

    void workingValueNeverShows()
    {
        Editor e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        e.click("RBLink");
        e.scroll("ScrollGreen", 200);
        QVERIFY(!e.get("LblColor")->isVisible());
        // A child of a hidden window counts as not visible, so this line proves that the check
        // above is about LblColor itself.
        QVERIFY(e.get("LblBGSum")->isVisible());
    }

    // The boxes take typed values (tst_keys), no wider than the design's.
    void boxesTakeValuesOfTheirWidth()
    {
        Editor e;
        for (const char *name : {"EditRedHex", "EditGreenHex", "EditBlueHex", "EditRedDec",
                 "EditGreenDec", "EditBlueDec"}) {
            auto *box = e.get<QLineEdit>(name);
            QVERIFY2(!box->isReadOnly() && box->validator(), name);
            // Two hexadecimal digits reach FF and three decimal ones reach 255; the end of the
            // name tells which kind of box it is.
            QCOMPARE(box->maxLength(), QByteArray(name).endsWith("Hex") ? 2 : 3);
        }
    }

    // Nothing in the menus or on the tool bar is shown without working.
    void everyCommandCanBeChosen()
    {
        Editor e;
        // Undo and Redo wait for a change to take back.
        const QStringList waiting = {"UndoAction", "RedoAction"};
        // The two sides must differ: a waiting action has to be disabled (false against true) and
        // any other enabled (true against false).
        for (QAction *action : e.window->findChildren<QAction *>())
            QVERIFY2(action->isEnabled() != waiting.contains(action->objectName()),
                qPrintable(action->objectName()));
        for (QToolButton *button : e.get("PanelSB")->findChildren<QToolButton *>())
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }

    // Turns each menu into one line of text, with - for a separator and * after a checked item.
    // Only the items directly in a menu are listed, so the order, the mnemonics and the starting
    // check marks are all compared.
    void menuTree()
    {
        Editor e;
        QStringList tree;
        for (QAction *menu : e.get<QMenuBar>("MainMenu")->actions()) {
            QStringList items;
            for (QAction *item : menu->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-")
                                              : item->text() + (item->isChecked() ? "*" : ""));
            tree << menu->text() + ": " + items.join(", ");
        }
        QCOMPARE(tree,
            QStringList({"&File: &New, &Open..., &Save, Save &As..., Pick from &Image..., -, E&xit",
                "&Edit: U&ndo, &Redo, -, &Copy Scheme, Copy as C&SS, Copy Color &As, &Paste "
                "Scheme, P&ick from Screen, Pick Sc&heme from Screen, &Enter Color..., C&ustom "
                "Color, -, Copy &Background, Copy &Text, Copy &Link, Copy &VLink, Check "
                "C&ontrast..., &Fix All",
                "&Options: &Hint Balloons*, &Save Settings*, &ToolBar*, Si&mulate, Read Pages "
                "&As, Sli&ders",
                "&Help: &Usage, &About..."}));
    }

    void exitCommandsCloseTheWindowAndTheSplash_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("File > Exit") << 0;
        QTest::newRow("quit button") << 1;
        QTest::newRow("close button") << 2;
    }
    void exitCommandsCloseTheWindowAndTheSplash()
    {
        QFETCH(int, way);
        Editor e;
        QWidget splash;
        splash.show();
        // The splash has no parent, so closing the main window would not take it along by itself;
        // the window has to know it.
        e.window->setWindows(&splash, nullptr, nullptr);
        e.window->show();
        if (way == 0)
            e.window->findChild<QAction *>("ExitMnu")->trigger();
        else if (way == 1)
            QTest::mouseClick(e.get("SBQuit"), Qt::LeftButton);
        else
            e.window->close();
        QVERIFY(!e.window->isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(e.desktop->errors.isEmpty());
    }

    // Qt does not support exceptions leaving a slot, so a guarded handler has to catch them and
    // pass the message to the desktop attached to the receiver.
    void errorsReachTheErrorBox()
    {
        FakeDesktop desktop;
        QWidget receiver;
        AttachDesktop(&receiver, desktop);
        // A handler connected to a signal: the error stops it, the steps it
        // took stay done, and the emit returns normally.
        QAction sender;
        QStringList steps;
        ConnectGuarded(&sender, &QAction::triggered, &receiver, [&steps] {
            steps << "before";
            throw ConvertError("$GG0000");
        });
        sender.trigger();
        // The text added before the throw is still there: the guard reports the error and undoes
        // nothing.
        QCOMPARE(steps, QStringList {"before"});
        QCOMPARE(desktop.errors, QStringList {"'$GG0000' is not a valid integer value."});
        // A NUL quoted from a file does not cut the message short.
        Guarded(&receiver, [] { throw ConvertError(std::string("$\0XY", 4)); });
        // The lengths are given because a plain C string would end at the NUL: 4 characters are
        // quoted, and with the quotes and the 30 characters after them the message has 36.
        QCOMPARE(
            desktop.errors.last(), QString::fromUtf8("'$\0XY' is not a valid integer value.", 36));
        // The wording for this one depends on the library, so just its count and its closing full
        // stop are checked.
        Guarded(&receiver, [] { throw std::bad_alloc(); });
        QCOMPARE(desktop.errors.size(), 3);
        QVERIFY(desktop.errors.last().endsWith('.'));
    }

    // Each window's errors go to its own desktop's box, also those of the
    // windows it owns.
    void eachWindowReportsToItsOwnDesktop()
    {
        Editor first;
        Editor second;
        first.window->findChild<QAction *>("checkContrastAction")->trigger();
        auto *contrast = first.window->findChild<QWidget *>("ContrastWindow");
        QVERIFY(contrast);
        // No desktop is attached to the contrast window here; its error has to find the one of the
        // main window that owns it.
        Guarded(contrast, [] { throw ConvertError("$GG"); });
        Guarded(second.window.get(), [] { throw ConvertError("$HH"); });
        // Each list holds exactly one message, so an error sent to both desktops or to the wrong
        // one fails.
        QCOMPARE(first.desktop->errors, QStringList {"'$GG' is not a valid integer value."});
        QCOMPARE(second.desktop->errors, QStringList {"'$HH' is not a valid integer value."});
    }
};

// Supplies main() with the application object that the widgets need before any Editor is built.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
