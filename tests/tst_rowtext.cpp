#include "core/color.h"
#include "core/science/rowtext.h"

#include "tests/SchemeValues.h"

#include <QtTest>

using namespace huedora;

Q_DECLARE_METATYPE(huedora::SchemeColors)
Q_DECLARE_METATYPE(huedora::TargetLevel)
Q_DECLARE_METATYPE(huedora::ContrastRow)
Q_DECLARE_METATYPE(huedora::Vision)

namespace {

const SchemeColors design = {0x000000, 0xFFFFFF, 0x808000, 0xFFFF00};

} // namespace

class TestRowText : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << ContrastRow::TextOnBackground << "Text on background";
        QTest::newRow("link") << ContrastRow::LinkOnBackground << "Link on background";
        QTest::newRow("vlink") << ContrastRow::VLinkOnBackground << "Visited link on background";
        QTest::newRow("link/text") << ContrastRow::LinkAgainstText << "Link against text";
        QTest::newRow("vlink/text") << ContrastRow::VLinkAgainstText << "Visited link against text";
    }
    void names()
    {
        QFETCH(ContrastRow, row);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(RowName(row)), name);
    }

    void sentences_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<QString>("sentence");
        // The design scheme: teal on black 0.219969 / 0.05 = 4.3994, cyan
        // on black 16.748, teal against white 4.7734, cyan 1.2539.
        QTest::newRow("link on background, AA")
            << design << ContrastRow::LinkOnBackground << TargetLevel::LevelAA
            << "Link on background: 4.39:1, needs 4.5:1 for normal text (AA): fails";
        QTest::newRow("link on background, AAA")
            << design << ContrastRow::LinkOnBackground << TargetLevel::LevelAAA
            << "Link on background: 4.39:1, needs 7:1 for normal text (AAA): fails";
        QTest::newRow("text on background, AAA")
            << design << ContrastRow::TextOnBackground << TargetLevel::LevelAAA
            << "Text on background: 21.00:1, needs 7:1 for normal text (AAA): passes";
        QTest::newRow("visited link on background")
            << design << ContrastRow::VLinkOnBackground << TargetLevel::LevelAA
            << "Visited link on background: 16.74:1, needs 4.5:1 for normal text (AA): passes";
        QTest::newRow("link against text")
            << design << ContrastRow::LinkAgainstText << TargetLevel::LevelAA
            << "Link against text: 4.77:1, needs 3:1 to be told from text without an underline: "
               "passes";
        // The link rows keep 3:1 at AAA.
        QTest::newRow("visited link against text, AAA")
            << design << ContrastRow::VLinkAgainstText << TargetLevel::LevelAAA
            << "Visited link against text: 1.25:1, needs 3:1 to be told from text without an "
               "underline: fails";
        // BBBBBB has luminance 0.496933: 1.05 / 0.546933 = 1.9198.
        QTest::newRow("grey link against white text")
            << scheme("000000", "FFFFFF", "BBBBBB", "BBBBBB") << ContrastRow::LinkAgainstText
            << TargetLevel::LevelAA
            << "Link against text: 1.91:1, needs 3:1 to be told from text without an underline: "
               "fails";
    }
    void sentences()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(ContrastRow, row);
        QFETCH(TargetLevel, level);
        QFETCH(QString, sentence);
        QCOMPARE(QString::fromStdString(RowSentence(CheckRow(row, colors), level)), sentence);
        QCOMPARE(QString::fromStdString(SimulatedRowSentence(row, colors, Vision::Normal, level)),
            sentence);
    }

    void levels_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<QString>("levels");
        QTest::newRow("4.39")
            << design << ContrastRow::LinkOnBackground
            << "normal text: AA fails, AAA fails; large text: AA passes, AAA fails";
        QTest::newRow("16.74") << design << ContrastRow::VLinkOnBackground
                               << "normal text: AA passes, AAA passes; large text: AA passes, AAA "
                                  "passes";
        // 767676 on white 4.5422: AA, not AAA; large text both.
        QTest::newRow("4.54") << scheme("FFFFFF", "767676", "000000", "000000")
                              << ContrastRow::TextOnBackground
                              << "normal text: AA passes, AAA fails; large text: AA passes, AAA "
                                 "passes";
        // 959595 on white 2.9953: nothing.
        QTest::newRow("2.99")
            << scheme("FFFFFF", "959595", "000000", "000000") << ContrastRow::TextOnBackground
            << "normal text: AA fails, AAA fails; large text: AA fails, AAA fails";
        QTest::newRow("against text") << design << ContrastRow::LinkAgainstText << "";
    }
    void levels()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(ContrastRow, row);
        QFETCH(QString, levels);
        QCOMPARE(QString::fromStdString(RowLevels(CheckRow(row, colors))), levels);
    }

    void simulated_data()
    {
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QString>("sentence");
        // Cyan with deuteranopia is D0DDFF (luminance 0.723428), white stays
        // white: 1.05 / 0.773428 = 1.3576.
        QTest::newRow("visited link, deuteranopia")
            << ContrastRow::VLinkAgainstText << Vision::Deuteranopia
            << "Visited link against text, seen with deuteranopia: 1.35:1, needs 3:1 to be told "
               "from text without an underline: fails";
        // Teal is 676E81 (0.156204): 1.05 / 0.206204 = 5.0920.
        QTest::newRow("link, deuteranopia")
            << ContrastRow::LinkAgainstText << Vision::Deuteranopia
            << "Link against text, seen with deuteranopia: 5.09:1, needs 3:1 to be told from text "
               "without an underline: passes";
        // Teal is 737373 (0.171441): 1.05 / 0.221441 = 4.7417.
        QTest::newRow("link, achromatopsia")
            << ContrastRow::LinkAgainstText << Vision::Achromatopsia
            << "Link against text, seen with achromatopsia: 4.74:1, needs 3:1 to be told from "
               "text without an underline: passes";
        // 676E81 on black: 0.206204 / 0.05 = 4.1241.
        QTest::newRow("link on background, deuteranopia")
            << ContrastRow::LinkOnBackground << Vision::Deuteranopia
            << "Link on background, seen with deuteranopia: 4.12:1, needs 4.5:1 for normal text "
               "(AA): fails";
    }
    void simulated()
    {
        QFETCH(ContrastRow, row);
        QFETCH(Vision, vision);
        QFETCH(QString, sentence);
        QCOMPARE(
            QString::fromStdString(SimulatedRowSentence(row, design, vision, TargetLevel::LevelAA)),
            sentence);
    }

    void targets_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("AA") << AA << "4.5:1";
        QTest::newRow("AAA") << AAA << "7:1";
        QTest::newRow("3:1") << LinkDistinct << "3:1";
    }
    void targets()
    {
        QFETCH(double, target);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(TargetText(target)), text);
    }
};

QTEST_GUILESS_MAIN(TestRowText)
#include "tst_rowtext.moc"
