// Options > Read Pages As: a pasted page is read in the chosen colour
// scheme, and the choice is kept in the settings file only once Dark has
// been chosen.
#include "tests/EditorFixture.h"

using namespace huedora;

namespace {

// A page that shows other colours in the dark scheme.
const QString darkAwarePage =
    QStringLiteral("<!DOCTYPE html><style>:root { color-scheme: light dark } body { background: "
                   "light-dark(#fafafa, #18181b); color: light-dark(#18181b, #fafafa) }</style>");

// Has no ReadPagesAs line, and [Options] comes last with a closing newline, so a test can append
// "ReadPagesAs=..." and have it land in that section.
const QByteArray firstRunFile = "[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\n"
                                "VLINK=00FFFF\n[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n";

// Joins the text of every checked item, so a comparison with "&Dark" also fails if Light is still
// checked ("&Light,&Dark") or if nothing is checked (an empty string).
QString choice(const Editor &e)
{
    QStringList checked;
    for (QAction *item : e.get<QMenu>("ReadAsMnu")->actions()) {
        if (item->isChecked())
            checked << item->text();
    }
    return checked.join(',');
}

} // namespace

class TestReadAs : public QObject {
    Q_OBJECT

private slots:
    void menuOffersLightAndDarkWithLightChosen()
    {
        Editor e;
        QStringList items;
        for (QAction *item : e.get<QMenu>("ReadAsMnu")->actions())
            items << item->text();
        QCOMPARE(items, QStringList({"&Light", "&Dark"}));
        QCOMPARE(choice(e), "&Light");
    }

    void pasteReadsThePageInTheChosenScheme()
    {
        Editor e;
        e.paste(darkAwarePage);
        // light-dark() gives its first colour in a light scheme: background FAFAFA, text 18181B.
        // The page sets no link colours, so the last two values are the same after both pastes.
        QCOMPARE(e.valueStrip(), "FAFAFA 18181B 008080 00FFFF");
        e.window->findChild<QAction *>("ReadAsDark")->trigger();
        QCOMPARE(choice(e), "&Dark");
        e.paste(darkAwarePage);
        QCOMPARE(e.valueStrip(), "18181B FAFAFA 008080 00FFFF");
    }

    void neverChoosingDarkWritesNoKey()
    {
        Editor e(firstRunFile);
        // Light is triggered explicitly, so even a deliberate choice of it must not add the key to
        // a file that lacks one.
        e.window->findChild<QAction *>("ReadAsLight")->trigger();
        e.window->close();
        QVERIFY(!e.settingsFile().contains("ReadPagesAs"));
    }

    void darkIsKeptAndReadBack()
    {
        // Declared outside the blocks so that the bytes written by the first editor outlive it and
        // become the second one's starting file.
        QByteArray saved;
        {
            Editor e(firstRunFile);
            e.window->findChild<QAction *>("ReadAsDark")->trigger();
            e.window->close();
            saved = e.settingsFile();
            // The newlines on both sides make this match a whole line, not part of a longer key or
            // value.
            QVERIFY(saved.contains("\nReadPagesAs=Dark\n"));
        }
        {
            Editor e(saved);
            QCOMPARE(choice(e), "&Dark");
            // Back to Light: the file that holds the key says so.
            e.window->findChild<QAction *>("ReadAsLight")->trigger();
            e.window->close();
            QVERIFY(e.settingsFile().contains("\nReadPagesAs=Light\n"));
        }
    }

    void settingsNotSavedKeepTheFileAsItWas()
    {
        const QByteArray file = firstRunFile + "ReadPagesAs=Dark\n";
        // replace() edits in place, so it works on a copy of the const array.
        Editor e(QByteArray(file).replace("SaveSettings=1", "SaveSettings=0"));
        QCOMPARE(choice(e), "&Dark");
        // Moves the choice away from the stored Dark, so a save on close would show up as a
        // changed line.
        e.window->findChild<QAction *>("ReadAsLight")->trigger();
        e.window->close();
        QVERIFY(e.settingsFile().contains("\nReadPagesAs=Dark\n"));
    }

    void anUnknownValueReadsAsLight()
    {
        Editor e(firstRunFile + "ReadPagesAs=Dusk\n");
        QCOMPARE(choice(e), "&Light");
    }
};

QTEST_MAIN(TestReadAs)
#include "tst_readas.moc"
