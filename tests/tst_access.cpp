#include "EditorFixture.h"

#include <QAccessible>

using namespace huedora;

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void shortcutsReachTheirHandlers_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+C") << QKeySequence("Ctrl+C") << "clipboard";
        QTest::newRow("Ctrl+V") << QKeySequence("Ctrl+V") << "pasted";
        QTest::newRow("Ctrl+N") << QKeySequence("Ctrl+N") << "emptied";
        QTest::newRow("Ctrl+O") << QKeySequence("Ctrl+O") << "open:";
        QTest::newRow("Ctrl+S") << QKeySequence("Ctrl+S") << "save:";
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
        e.window->setWindows(nullptr, &help, nullptr);
        e.desktop->clipboard = "TEXT=#123456";
        e.window->show();
        e.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
        QTest::keySequence(e.window.get(), keys);
        if (effect == "clipboard")
            QVERIFY(e.desktop->clipboard.startsWith("BGCOLOR=\"#000000\""));
        else if (effect == "pasted")
            QCOMPARE(e.text("LblTextSum"), "123456");
        else if (effect == "emptied")
            QVERIFY(e.window->customColors().isEmpty());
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
        const std::pair<const char *, const char *> items[] = {{"NewMnu", "&New"},
            {"OpenMnu", "&Open..."}, {"SaveMnu", "&Save"}, {"SaveAsMnu", "Save &As..."},
            {"ExitMnu", "E&xit"}, {"CopyScheme1", "&Copy Scheme"},
            {"PasteScheme1", "&Paste Scheme"}, {"HlpUsage", "&Usage"}};
        for (const auto &[name, text] : items) {
            auto *action = e.window->findChild<QAction *>(name);
            QCOMPARE(action->text(), text);
            QVERIFY2(!action->shortcut().isEmpty(), name);
        }
        const QList<QAction *> edit = e.window->findChild<QMenu *>("Edit1")->actions();
        QCOMPARE(edit.at(1)->objectName(), "copyCssAction");
        QCOMPARE(edit.at(1)->text(), "Copy as C&SS");
    }

    void controlsHaveAccessibleNames_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const struct {
            const char *control, *name, *description;
        } rows[] = {
            {"ScrollRed", "Red", "Change Red color level."},
            {"ScrollGreen", "Green", "Change Green color level."},
            {"ScrollBlue", "Blue", "Change Blue color level."},
            {"EditRedHex", "Red hexadecimal value", "Red hexadecimal value."},
            {"EditGreenHex", "Green hexadecimal value", "Green hexadecimal value."},
            {"EditBlueHex", "Blue hexadecimal value", "Blue hexadecimal value."},
            {"EditRedDec", "Red decimal value", "Red decimal value."},
            {"EditGreenDec", "Green decimal value", "Green decimal value."},
            {"EditBlueDec", "Blue decimal value", "Blue decimal value."},
            {"LblBGSum", "BGColor value", "Double-Click here to copy to clipboard!"},
            {"LblTextSum", "Text value", "Double-Click here to copy to clipboard!"},
            {"LblLinkSum", "Link value", "Double-Click here to copy to clipboard!"},
            {"LblVlinkSum", "VLink value", "Double-Click here to copy to clipboard!"},
            {"RBBGColor", "BGColor", "Change background color."},
            {"RBVlink", "VLink", "Change visted link color."},
            {"SBCopy", "Copy Scheme", "Copy Color Schemet to Windows Clipboard."},
            {"SBPaste", "Paste Scheme", "Paste colors from clipboard."},
            {"SBColor", "Custom Color", "View custom colors."},
            {"SBHelp", "Help", "Help.  What's going on here?"},
            {"SBQuit", "Quit", "Bye! Bye!"},
            {"ColorPanel", "Preview", "Press Mouse Button here for Custom Colors!"},
        };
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
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Description), description);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
