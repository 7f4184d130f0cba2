#include "core/errors.h"
#include "editor/options/OptionsModel.h"
#include "editor/options/WindowSettings.h"
#include "editor/scheme/SchemeEditor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace huedora;

namespace {

using Channel = SchemeEditor::Channel;
using Source = SchemeEditor::ColorSource;

// A scheme with lower-case texts, which a selection or a change rebuilds, and
// Link selected, so that changes to the selected property and to others
// differ.
void startFrom(SchemeEditor &editor)
{
    editor.start(
        {"102030", "e0e0e0", "336699", "663399"}, {"102030", "e0e0e0", "336699", "663399"});
    editor.select(SchemeProp::Link);
    editor.undoStack()->clear();
}

enum Change {
    DoSelect,
    DoSlide,
    DoPaste,
    DoPasteStopped,
    DoPastedColor,
    DoEnterColor,
    DoCustomColor,
    DoPick,
    DoPickIntoScheme,
    DoFixRow,
    DoFixAll,
};

// One change as the window asks for it.
void make(SchemeEditor &editor, Change change)
{
    switch (change) {
    case DoSelect:
        editor.select(SchemeProp::Text);
        break;
    case DoSlide:
        editor.slide(Channel::Green, 0x00FF00, false);
        break;
    case DoPaste:
        editor.paste({"FFFFFF", "000000", std::nullopt, "800080"});
        break;
    case DoPasteStopped:
        try {
            editor.paste({"123456", "ZZZZZZ", "00FF00", std::nullopt});
            QFAIL("no conversion error");
        } catch (const ConvertError &) {
        }
        break;
    case DoPastedColor:
        editor.setSelectedColor(Source::Paste, 0x0A0B0C);
        break;
    case DoEnterColor:
        editor.setSelectedColor(Source::EnterColor, 0x0A0B0C);
        break;
    case DoCustomColor:
        editor.setSelectedColor(Source::CustomColor, 0x0A0B0C);
        break;
    case DoPick:
        editor.setSelectedColor(Source::Pick, 0x0A0B0C);
        break;
    case DoPickIntoScheme:
        editor.pickIntoScheme(SchemeProp::VLink, 0x0A0B0C);
        break;
    case DoFixRow:
        editor.setScheme({0x302010, 0xE0E0E0, 0xFF0000, 0x993366}, QStringLiteral("Fix"), true);
        break;
    case DoFixAll:
        editor.setScheme({0, 0xFFFFFF, 0x00FF00, 0xFFFF00}, QStringLiteral("Fix All"), false);
        break;
    }
}

} // namespace

class TestParts : public QObject {
    Q_OBJECT

private slots:
    // Every change of the scheme is reported once, is one undo step, and
    // undo and redo put back the states before and after it exactly.
    void everyChangeIsOneStepAndOneReport_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("name");
        QTest::newRow("select") << int(DoSelect) << "Select Property";
        QTest::newRow("slide") << int(DoSlide) << "Green Level";
        QTest::newRow("paste") << int(DoPaste) << "Paste";
        QTest::newRow("paste stopped") << int(DoPasteStopped) << "Paste";
        QTest::newRow("pasted colour") << int(DoPastedColor) << "Paste";
        QTest::newRow("enter colour") << int(DoEnterColor) << "Enter Color";
        QTest::newRow("colour dialog") << int(DoCustomColor) << "Custom Color";
        QTest::newRow("pick") << int(DoPick) << "Pick";
        QTest::newRow("pick into the scheme") << int(DoPickIntoScheme) << "Pick Scheme";
        QTest::newRow("fix a row") << int(DoFixRow) << "Fix";
        QTest::newRow("fix all") << int(DoFixAll) << "Fix All";
    }
    void everyChangeIsOneStepAndOneReport()
    {
        QFETCH(int, change);
        QFETCH(QString, name);
        SchemeEditor editor;
        startFrom(editor);
        const SchemeModel::State before = editor.model().state();
        QSignalSpy reports(&editor.model(), &SchemeModel::changed);
        make(editor, Change(change));
        const SchemeModel::State after = editor.model().state();
        QVERIFY(after != before);
        QCOMPARE(reports.count(), 1);
        QUndoStack *stack = editor.undoStack();
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->text(0), name);
        stack->undo();
        QVERIFY(editor.model().state() == before);
        stack->redo();
        QVERIFY(editor.model().state() == after);
    }

    // A colour into the selected property is the sliders' too; a pick into
    // another property leaves them where they were.
    void aColorGoesWhereItIsAsked()
    {
        SchemeEditor editor;
        startFrom(editor);
        editor.setSelectedColor(Source::Pick, 0x0A0B0C);
        QCOMPARE(editor.model().color(SchemeProp::Link), 0x0A0B0C);
        QCOMPARE(editor.model().working(), 0x0A0B0C);
        QCOMPARE(editor.model().valueText(SchemeProp::Link), "0C0B0A");
        editor.pickIntoScheme(SchemeProp::BGColor, 0x112233);
        QCOMPARE(editor.model().color(SchemeProp::BGColor), 0x112233);
        QCOMPARE(editor.model().working(), 0x0A0B0C);
        QCOMPARE(editor.model().selected(), SchemeProp::Link);
    }

    // Key presses on one slider run into one step, until another slider,
    // an end of the run, an undo or another kind of change comes between.
    void runsJoinUntilSomethingComesBetween_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<int>("steps");
        QTest::newRow("nothing") << "" << 1;
        QTest::newRow("another slider") << "blue" << 3;
        QTest::newRow("the run ends") << "end" << 2;
        QTest::newRow("an undo and a redo") << "undo" << 2;
        QTest::newRow("a paste") << "paste" << 3;
        QTest::newRow("a move by the mouse") << "mouse" << 3;
    }
    void runsJoinUntilSomethingComesBetween()
    {
        QFETCH(QString, between);
        QFETCH(int, steps);
        SchemeEditor editor;
        startFrom(editor);
        editor.slide(Channel::Red, 0x000001, true);
        if (between == "blue")
            editor.slide(Channel::Blue, 0x010001, true);
        else if (between == "end")
            editor.endRun();
        else if (between == "undo") {
            editor.undoStack()->undo();
            editor.undoStack()->redo();
        } else if (between == "paste")
            editor.paste({"FFFFFF", std::nullopt, std::nullopt, std::nullopt});
        else if (between == "mouse")
            editor.slide(Channel::Red, 0x000005, false);
        editor.slide(Channel::Red, 0x000002, true);
        QCOMPARE(editor.undoStack()->count(), steps);
    }

    // A mouse gesture is one step, taken when it ends; one that comes back
    // to where it started is none.
    void aGestureIsOneStep()
    {
        SchemeEditor editor;
        startFrom(editor);
        const SchemeModel::State start = editor.model().state();
        editor.beginGesture();
        QVERIFY(editor.inGesture());
        for (const TColor color : {0x10, 0x20, 0x30})
            editor.slide(Channel::Red, color, false);
        QCOMPARE(editor.undoStack()->count(), 0);
        editor.endGesture(Channel::Red);
        QCOMPARE(editor.undoStack()->count(), 1);
        QCOMPARE(editor.undoStack()->text(0), "Red Level");
        editor.undoStack()->undo();
        QVERIFY(editor.model().state() == start);

        editor.beginGesture();
        editor.slide(Channel::Red, 0x10, false);
        editor.slide(Channel::Red, start.working, false);
        editor.endGesture(Channel::Red);
        QCOMPARE(editor.undoStack()->index(), 0);
    }

    // The picks of a run are one step, which never joins the step before.
    void aRunOfPicksIsOneStep()
    {
        SchemeEditor editor;
        startFrom(editor);
        editor.slide(Channel::Red, 0x01, true);
        editor.endRun();
        for (const SchemeProp prop : SchemeProps)
            editor.pickIntoScheme(prop, 0x111111 * (int(prop) + 1));
        QCOMPARE(editor.undoStack()->count(), 2);
        QCOMPARE(editor.undoStack()->text(1), "Pick Scheme");
    }

    // The start is no step; a stored text that does not convert stops it
    // with the error and stays as it was found, the texts before it
    // converted.
    void theStartIsNoStep()
    {
        SchemeEditor editor;
        QSignalSpy reports(&editor.model(), &SchemeModel::changed);
        QVERIFY_THROWS_EXCEPTION(ConvertError,
            editor.start({"102030", "ZZZZ", "abc", "00FF00"}, {"102030", "ZZZZ", "abc", "00FF00"}));
        QCOMPARE(reports.count(), 1);
        QCOMPARE(editor.undoStack()->count(), 0);
        QCOMPARE(editor.model().color(SchemeProp::BGColor), ValueTextColor("102030"));
        QCOMPARE(editor.model().valueText(SchemeProp::Text), "ZZZZ");
        QCOMPARE(editor.model().valueText(SchemeProp::Link), "abc");
        QCOMPARE(editor.model().color(SchemeProp::Link), ValueTextColor("008080"));
    }

    // Each option is reported once by its own signal when it changes, and
    // not at all when it is set to what it holds.
    void eachOptionIsReportedOnce()
    {
        OptionsModel options;
        const QList<QSignalSpy *> spies = {
            new QSignalSpy(&options, &OptionsModel::levelChanged),
            new QSignalSpy(&options, &OptionsModel::linksUnderlinedChanged),
            new QSignalSpy(&options, &OptionsModel::visionChanged),
            new QSignalSpy(&options, &OptionsModel::readAsChanged),
            new QSignalSpy(&options, &OptionsModel::hintsChanged),
            new QSignalSpy(&options, &OptionsModel::toolBarChanged),
            new QSignalSpy(&options, &OptionsModel::saveSettingsChanged),
            new QSignalSpy(&options, &OptionsModel::magnifierZoomChanged),
            new QSignalSpy(&options, &OptionsModel::pickTextColorChanged),
        };
        const std::function<void(bool)> setters[] = {
            [&](bool on) { options.setLevel(on ? TargetLevel::LevelAAA : TargetLevel::LevelAA); },
            [&](bool on) { options.setLinksUnderlined(on); },
            [&](bool on) { options.setVision(on ? Vision::Tritanopia : Vision::Normal); },
            [&](bool on) {
                options.setReadAs(on ? PreferredScheme::Dark : PreferredScheme::Light);
            },
            [&](bool on) { options.setHints(!on); },
            [&](bool on) { options.setToolBar(!on); },
            [&](bool on) { options.setSaveSettings(!on); },
            [&](bool on) { options.setMagnifierZoom(on ? 16 : 8); },
            [&](bool on) { options.setPickTextColor(on); },
        };
        for (std::size_t i = 0; i < std::size(setters); ++i) {
            setters[i](false); // as it starts
            setters[i](true);
            setters[i](true);
            for (std::size_t j = 0; j < std::size(setters); ++j)
                QCOMPARE(spies[qsizetype(j)]->count(), j <= i ? 1 : 0);
        }
        QCOMPARE(options.level(), TargetLevel::LevelAAA);
        QCOMPARE(options.linkMarking(), LinkMarking::Underlined);
        qDeleteAll(spies);
    }

    // Every key of the settings goes into the file and comes back as it was
    // written.
    void everySettingComesBack()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Huedora.ini"));
        SchemeEditor editor;
        editor.start({"abcdef", "ZZZ", "336699", "663399"}, {});
        OptionsModel options;
        options.setHints(false);
        options.setToolBar(false);
        options.setReadAs(PreferredScheme::Dark);
        options.setLinksUnderlined(true);
        options.setMagnifierZoom(12);
        options.setPickTextColor(true);
        WindowSettings first(path);
        first.read();
        first.write(editor.model(), options, QPoint(-20, 3000));

        WindowSettings second(path);
        second.read();
        const std::array<QString, 4> texts = {"abcdef", "ZZZ", "336699", "663399"};
        QCOMPARE(second.storedTexts(), texts);
        QCOMPARE(second.position(), QPoint(-20, 3000));
        OptionsModel read;
        second.loadOptions(read);
        QCOMPARE(read.hints(), false);
        QCOMPARE(read.toolBar(), false);
        QCOMPARE(read.saveSettings(), true);
        QCOMPARE(read.readAs(), PreferredScheme::Dark);
        QCOMPARE(read.linksUnderlined(), true);
        QCOMPARE(read.magnifierZoom(), 12);
        QCOMPARE(read.pickTextColor(), true);

        // Without Save Settings the start's values go back, and only the
        // choice itself changes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        second.setStartPosition(*second.position());
        SchemeEditor changed;
        OptionsModel off;
        off.setSaveSettings(false);
        second.write(changed.model(), off, QPoint(1, 1));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(saved).replace("SaveSettings=1", "SaveSettings=0"));
    }

    // The choices written only once made stay out of a file that never held
    // them while they are left as they start.
    void unmadeChoicesAreNotWritten()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Huedora.ini"));
        WindowSettings settings(path);
        settings.read();
        SchemeEditor editor;
        OptionsModel options;
        settings.write(editor.model(), options, QPoint(5, 6));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        for (const SettingKey &key : SettingKeys) {
            const QByteArray line = QByteArray(key.key.data(), qsizetype(key.key.size())) + '=';
            QCOMPARE(written.contains(line), !key.writtenOnlyOnceSet);
        }
    }
};

QTEST_GUILESS_MAIN(TestParts)
#include "tst_parts.moc"
