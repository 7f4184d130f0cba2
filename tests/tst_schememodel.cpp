#include "core/errors.h"
#include "editor/scheme/SchemeModel.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace huedora;

namespace {

using Parts = SchemeModel::Parts;

enum Change {
    SelectText,
    SelectAgain,
    SliderMove,
    Paste,
    PasteStopped,
    SettingsStopped,
    FixOneRow,
    FixAll,
    Undo,
};

// One change as the window makes it: what a user action does to the model,
// inside one Change where the window opens one.
void make(SchemeModel &model, Change change)
{
    const SchemeModel::Change once(model);
    switch (change) {
    case SelectText:
        model.select(SchemeProp::Text);
        break;
    case SelectAgain:
        model.select(SchemeProp::BGColor);
        break;
    case SliderMove:
        model.setPropertyColor(model.selected(), 0x0000FF);
        break;
    case Paste:
        model.applyValueTexts({"FFFFFF", "000000", std::nullopt, "800080"});
        break;
    case PasteStopped:
        try {
            model.applyValueTexts({"123456", "ZZZZZZ", "00FF00", std::nullopt});
        } catch (const ConvertError &) {
        }
        break;
    case SettingsStopped:
        try {
            model.applyValueTexts(
                {"123456", "ZZZZZZ", "00FF00", std::nullopt}, SchemeModel::Stopped::KeepsFoundText);
        } catch (const ConvertError &) {
        }
        break;
    case FixOneRow:
        model.setColors({0, 0xFFFFFF, 0x00FF00, 0xFFFF00}, true);
        break;
    case FixAll:
        model.setColors({0xFFFFFF, 0, 0xEE0000, 0x8B1A55});
        break;
    case Undo:
        model.setState(SchemeModel::State {});
        break;
    }
}

QString describe(const SchemeModel::State &state)
{
    QStringList parts;
    for (const QString &text : state.texts)
        parts << text;
    for (const TColor color : state.colors)
        parts << QString::number(color, 16);
    parts << QString::fromLatin1(PropName(state.selected)) << QString::number(state.working, 16);
    return parts.join(' ');
}

} // namespace

class TestSchemeModel : public QObject {
    Q_OBJECT

private slots:
    void startsAsTheDesign()
    {
        const SchemeModel model;
        QCOMPARE(describe(model.state()),
            "000000 FFFFFF 008080 00FFFF 0 ffffff 808000 ffff00 BGColor 0");
    }

    // Every change is reported once, with what it touched, however many
    // properties it sets; a change that touches nothing is not reported.
    void everyChangeReportsOnce_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("after");
        QTest::newRow("select") << int(SelectText)
                                << int(SchemeModel::Selection | SchemeModel::Working)
                                << "000000 FFFFFF 008080 00FFFF 0 ffffff 808000 ffff00 Text ffffff";
        QTest::newRow("select the selected")
            << int(SelectAgain) << 0
            << "000000 FFFFFF 008080 00FFFF 0 ffffff 808000 ffff00 BGColor 0";
        QTest::newRow("slider move")
            << int(SliderMove)
            << int(SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Working)
            << "FF0000 FFFFFF 008080 00FFFF ff ffffff 808000 ffff00 BGColor ff";
        // The selected BGColor is selected again: the sliders follow it.
        QTest::newRow("paste")
            << int(Paste) << int(SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Working)
            << "FFFFFF 000000 008080 800080 ffffff 0 808000 800080 BGColor ffffff";
        // A paste leaves Text as it was, text and colour; BGColor keeps what
        // it received, and Link is not reached.
        QTest::newRow("paste stopped by a bad value")
            << int(PasteStopped)
            << int(SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Working)
            << "123456 FFFFFF 008080 00FFFF 563412 ffffff 808000 ffff00 BGColor 563412";
        // The settings' texts at the start: Text keeps the text found and its
        // old colour.
        QTest::newRow("settings stopped by a bad value")
            << int(SettingsStopped)
            << int(SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Working)
            << "123456 ZZZZZZ 008080 00FFFF 563412 ffffff 808000 ffff00 BGColor 563412";
        QTest::newRow("fix one row")
            << int(FixOneRow) << int(SchemeModel::Texts | SchemeModel::Colors)
            << "000000 FFFFFF 00FF00 00FFFF 0 ffffff ff00 ffff00 BGColor 0";
        QTest::newRow("fix all")
            << int(FixAll) << int(SchemeModel::Texts | SchemeModel::Colors | SchemeModel::Working)
            << "FFFFFF 000000 0000EE 551A8B ffffff 0 ee0000 8b1a55 BGColor ffffff";
        QTest::newRow("undo to an empty state")
            << int(Undo) << int(SchemeModel::Texts | SchemeModel::Colors)
            << "    0 0 0 0 BGColor 0";
    }
    void everyChangeReportsOnce()
    {
        QFETCH(int, change);
        QFETCH(int, parts);
        QFETCH(QString, after);
        SchemeModel model;
        QSignalSpy reports(&model, &SchemeModel::changed);
        make(model, Change(change));
        QCOMPARE(describe(model.state()), after);
        QCOMPARE(reports.size(), parts ? 1 : 0);
        if (parts)
            QCOMPARE(int(reports.at(0).at(0).value<Parts>()), parts);
    }

    // An undo step puts back exactly the state before its change, and redo
    // the state after it, whatever kind of change it was.
    void undoRestoresEachChange_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("select") << int(SelectText);
        QTest::newRow("slider move") << int(SliderMove);
        QTest::newRow("paste") << int(Paste);
        QTest::newRow("paste stopped by a bad value") << int(PasteStopped);
        QTest::newRow("settings stopped by a bad value") << int(SettingsStopped);
        QTest::newRow("fix one row") << int(FixOneRow);
        QTest::newRow("fix all") << int(FixAll);
    }
    void undoRestoresEachChange()
    {
        QFETCH(int, change);
        SchemeModel model;
        // From a scheme whose Link text failed to convert: the undo must
        // bring the text back as it was.
        try {
            model.applyValueTexts(
                {"336699", "FFFFFF", "#GGGGG", "ABCDEF"}, SchemeModel::Stopped::KeepsFoundText);
        } catch (const ConvertError &) {
        }
        model.select(SchemeProp::VLink);
        const SchemeModel::State before = model.state();
        QCOMPARE(model.valueText(SchemeProp::Link), "#GGGGG");

        make(model, Change(change));
        const SchemeModel::State after = model.state();
        QVERIFY(after != before);
        QUndoStack stack;
        stack.push(new SchemeStep(model, QStringLiteral("change"), before, after));
        QCOMPARE(model.state(), after);

        QSignalSpy reports(&model, &SchemeModel::changed);
        stack.undo();
        QCOMPARE(describe(model.state()), describe(before));
        QCOMPARE(reports.size(), 1);
        stack.redo();
        QCOMPARE(describe(model.state()), describe(after));
        QCOMPARE(reports.size(), 2);
    }

    // Steps of one run join into one; a run back to where it began is no
    // step at all.
    void runsJoin()
    {
        SchemeModel model;
        QUndoStack stack;
        const auto move = [&](TColor to, bool joins) {
            const SchemeModel::State before = model.state();
            model.setPropertyColor(SchemeProp::BGColor, to);
            stack.push(new SchemeStep(
                model, QStringLiteral("Red Level"), before, model.state(), 1, joins));
        };
        move(1, false);
        move(2, true);
        QCOMPARE(stack.count(), 1);
        stack.undo();
        QCOMPARE(model.color(SchemeProp::BGColor), 0);
        stack.redo();
        QCOMPARE(model.color(SchemeProp::BGColor), 2);
        move(1, true);
        move(0, true);
        QCOMPARE(stack.count(), 0);
        QCOMPARE(model.color(SchemeProp::BGColor), 0);
    }
};

QTEST_GUILESS_MAIN(TestSchemeModel)
#include "tst_schememodel.moc"
