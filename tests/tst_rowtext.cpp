/*
 * Checks the English sentences that report a colour scheme's contrast, each naming a pair of
 * colours, its ratio and its verdict, plain or as seen with a colour vision deficiency. Where a
 * slot has a twin ending in _data, Qt Test lets the twin fill a table first and then runs the slot
 * once per row. CheckRow measures a pair and RowSentence or RowLevels words the result;
 * SimulatedRowSentence does both for a given vision. Expected texts are written out in full, and a
 * sweep over pseudo-random schemes compares the two sentence functions with each other.
 */
#include "core/color.h"
#include "core/science/rowtext.h"
#include "core/science/simulate.h"

#include "tests/SchemeValues.h"

#include <QtTest>

#include <cstdint>

using namespace huedora;

// addColumn and QFETCH carry values as Qt metatypes, so these types need a declaration to serve as
// columns. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(huedora::SchemeColors)
Q_DECLARE_METATYPE(huedora::TargetLevel)
Q_DECLARE_METATYPE(huedora::ContrastRow)
Q_DECLARE_METATYPE(huedora::Vision)
Q_DECLARE_METATYPE(huedora::LinkMarking)

namespace {

// Background, text, link and visited link, in that order. A TColor holds red in its lowest byte,
// so 0x808000 is red 0, green 128, blue 128: teal, not olive. The hex strings given to scheme()
// and rgb() run red first.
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
        QCOMPARE(QString::fromStdString(RowName(EnglishWords, row)), name);
    }

    void sentences_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<LinkMarking>("links");
        QTest::addColumn<QString>("sentence");
        const LinkMarking byColour = LinkMarking::ColorAlone;
        const LinkMarking underlined = LinkMarking::Underlined;
        // The design scheme: teal on black 0.219969 / 0.05 = 4.3994, cyan
        // on black 16.748, teal against white 4.7734, cyan 1.2539.
        QTest::newRow("link on background, AA")
            << design << ContrastRow::LinkOnBackground << TargetLevel::LevelAA << byColour
            << "Link on background: 4.39:1, needs 4.5:1 for normal text (AA): fails";
        QTest::newRow("link on background, AAA")
            << design << ContrastRow::LinkOnBackground << TargetLevel::LevelAAA << byColour
            << "Link on background: 4.39:1, needs 7:1 for normal text (AAA): fails";
        // White on black is the widest contrast there is: (1 + 0.05) / (0 + 0.05) = 21. Ratios
        // keep two decimals even when whole; targets do not.
        QTest::newRow("text on background, AAA")
            << design << ContrastRow::TextOnBackground << TargetLevel::LevelAAA << byColour
            << "Text on background: 21.00:1, needs 7:1 for normal text (AAA): passes";
        // Ratios are cut to two decimals, not rounded: 16.748 reads 16.74. Rounding up could print
        // 4.50:1 beside a failed target of 4.5:1.
        QTest::newRow("visited link on background")
            << design << ContrastRow::VLinkOnBackground << TargetLevel::LevelAA << byColour
            << "Visited link on background: 16.74:1, needs 4.5:1 for normal text (AA): passes";
        // An underline helps to tell a link from text, not to read it, so a row on the background
        // keeps its target and verdict.
        QTest::newRow("link on background, underlined")
            << design << ContrastRow::LinkOnBackground << TargetLevel::LevelAA << underlined
            << "Link on background: 4.39:1, needs 4.5:1 for normal text (AA): fails";
        QTest::newRow("link against text")
            << design << ContrastRow::LinkAgainstText << TargetLevel::LevelAA << byColour
            << "Link against text: 4.77:1, needs 3:1 to be told from text without an underline: "
               "passes";
        // At AAA the rows against the text are information.
        QTest::newRow("visited link against text, AAA")
            << design << ContrastRow::VLinkAgainstText << TargetLevel::LevelAAA << byColour
            << "Visited link against text: 1.25:1; at AAA links must be underlined or otherwise "
               "marked, so no contrast against text is needed";
        // BBBBBB has luminance 0.496933: 1.05 / 0.546933 = 1.9198.
        QTest::newRow("grey link against white text")
            << scheme("000000", "FFFFFF", "BBBBBB", "BBBBBB") << ContrastRow::LinkAgainstText
            << TargetLevel::LevelAA << byColour
            << "Link against text: 1.91:1, needs 3:1 to be told from text without an underline: "
               "fails";
        // Same colours and ratio as the failing row above. The ratio is still told, but target and
        // verdict give way to the reason why none is needed.
        QTest::newRow("grey link against white text, underlined")
            << scheme("000000", "FFFFFF", "BBBBBB", "BBBBBB") << ContrastRow::LinkAgainstText
            << TargetLevel::LevelAA << underlined
            << "Link against text: 1.91:1; links are underlined, so no contrast against text is "
               "needed";
        // Both the level and the underline would excuse this row; the sentence names the
        // underline.
        QTest::newRow("visited link against text, AAA, underlined")
            << design << ContrastRow::VLinkAgainstText << TargetLevel::LevelAAA << underlined
            << "Visited link against text: 1.25:1; links are underlined, so no contrast against "
               "text is needed";
    }
    void sentences()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(ContrastRow, row);
        QFETCH(TargetLevel, level);
        QFETCH(LinkMarking, links);
        QFETCH(QString, sentence);
        QCOMPARE(
            QString::fromStdString(RowSentence(EnglishWords, CheckRow(row, colors), level, links)),
            sentence);
        // Normal vision has to leave no trace: the same sentence, without "seen with" and without
        // a digit moved by the simulation.
        QCOMPARE(QString::fromStdString(
                     SimulatedRowSentence(EnglishWords, row, colors, Vision::Normal, level, links)),
            sentence);
    }

    void notes()
    {
        QCOMPARE(QString::fromStdString(LinkCueSentence(EnglishWords)),
            "Links also need a cue other than colour, such as an underline, when hovered or "
            "focused.");
        // This assumes that the text itself also keeps 7:1. Whether the link's luminance lies
        // between text and background or beyond the text, the targets then multiply to 7 * 3 = 21,
        // all that black against white offers.
        QCOMPARE(QString::fromStdString(AaaLinksSentence(EnglishWords)),
            "At AAA, links must be underlined or otherwise marked, because 7:1 on the background "
            "and 3:1 against the text cannot both hold.");
    }

    void levels_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<QString>("levels");
        // Large text has the lower WCAG targets, 3:1 for AA and 4.5:1 for AAA, so 4.39 meets one
        // of the four. The rows below fall on other sides of these limits.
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
        QCOMPARE(QString::fromStdString(RowLevels(EnglishWords, CheckRow(row, colors))), levels);
    }

    // The rows name no colours and no level, because simulated() takes the design scheme at AA for
    // all of them.
    void simulated_data()
    {
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<Vision>("vision");
        QTest::addColumn<QString>("sentence");
        // From linear light before rounding. Cyan (0, 1, 1) with
        // deuteranopia: 0.632678, 0.719914, 1.011821 clamped to 1, luminance
        // 0.134507 + 0.514882 + 0.0722 = 0.721589; white stays white:
        // 1.05 / 0.771589 = 1.3608 (rounded to D0DDFF it would read 1.35).
        QTest::newRow("visited link, deuteranopia")
            << ContrastRow::VLinkAgainstText << Vision::Deuteranopia
            << "Visited link against text, seen with deuteranopia: 1.36:1, needs 3:1 to be told "
               "from text without an underline: fails";
        // Teal (0, 0.2158605, 0.2158605): 0.136570, 0.155401, 0.218412,
        // luminance 0.029035 + 0.111143 + 0.015769 = 0.155947:
        // 1.05 / 0.205947 = 5.0984.
        QTest::newRow("link, deuteranopia")
            << ContrastRow::LinkAgainstText << Vision::Deuteranopia
            << "Link against text, seen with deuteranopia: 5.09:1, needs 3:1 to be told from text "
               "without an underline: passes";
        // Without colour vision the luminance contrast is what is seen: the
        // scheme's own 4.7734 (rounded to 737373 it would read 4.74).
        QTest::newRow("link, achromatopsia")
            << ContrastRow::LinkAgainstText << Vision::Achromatopsia
            << "Link against text, seen with achromatopsia: 4.77:1, needs 3:1 to be told from "
               "text without an underline: passes";
        // 0.205947 / 0.05 = 4.1189.
        QTest::newRow("link on background, deuteranopia")
            << ContrastRow::LinkOnBackground << Vision::Deuteranopia
            << "Link on background, seen with deuteranopia: 4.11:1, needs 4.5:1 for normal text "
               "(AA): fails";
    }
    void simulated()
    {
        QFETCH(ContrastRow, row);
        QFETCH(Vision, vision);
        QFETCH(QString, sentence);
        // The marking is left to its default; the expected texts, which speak of links without an
        // underline, hold that default to colour alone.
        QCOMPARE(QString::fromStdString(
                     SimulatedRowSentence(EnglishWords, row, design, vision, TargetLevel::LevelAA)),
            sentence);
    }

    // A reader without colour vision sees the scheme's own contrast: the
    // simulated row's ratio and verdict are the row's, for every pair.
    // #0081A2 on white is 4.50:1 and passes; its grey, rounded to 8 bits,
    // would read 4.47:1 and fail.
    void achromatopsiaKeepsTheRowsVerdict()
    {
        const SchemeColors edge = scheme("FFFFFF", "0081A2", "0000EE", "551A8B");
        QCOMPARE(
            QString::fromStdString(SimulatedRowSentence(EnglishWords, ContrastRow::TextOnBackground,
                edge, Vision::Achromatopsia, TargetLevel::LevelAA)),
            "Text on background, seen with achromatopsia: 4.50:1, needs 4.5:1 for normal text "
            "(AA): passes");
        // Shows that the edge colour is worth testing: the grey from Simulate, already rounded to
        // 8 bits, falls below 4.5. If this stops holding, the comparison above no longer tells the
        // exact way from the rounded one.
        QVERIFY(ContrastRatio(Simulate(rgb("0081A2"), Vision::Achromatopsia), rgb("FFFFFF")) < AA);
        std::uint32_t state = 19;
        // A linear congruential generator whose modulus is the 2^32 at which unsigned numbers
        // wrap. Its low bits repeat soon, so the shift drops eight and leaves the 24 of a colour.
        // From the fixed seed, the first step gives 19 * 1664525 + 1013904223 = 1045530198,
        // shifted 0x3E5186.
        const auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<TColor>(state >> 8);
        };
        for (int i = 0; i < 20000; ++i) {
            // Braces fix the order of the four calls from left to right, so the seed gives the
            // same schemes with each compiler.
            const SchemeColors s = {next(), next(), next(), next()};
            for (const ContrastRow row : ContrastRows) {
                const std::string own =
                    RowSentence(EnglishWords, CheckRow(row, s), TargetLevel::LevelAA);
                const std::string seen = SimulatedRowSentence(
                    EnglishWords, row, s, Vision::Achromatopsia, TargetLevel::LevelAA);
                // The sentences may differ in their opening alone. For "Text on background", 18
                // characters are cut from the plain one and 18 + 25 from the simulated one, so
                // both remainders start at the colon.
                const std::string name = RowName(EnglishWords, row);
                QCOMPARE(seen.substr(name.size() + std::string(", seen with achromatopsia").size()),
                    own.substr(name.size()));
            }
        }
    }

    void targets_data()
    {
        // The rows use the named constants, so they pin the constants' values as well as the text:
        // 7:1 without decimals, 4.5:1 with one.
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
        QCOMPARE(QString::fromStdString(TargetText(EnglishWords, target)), text);
    }
};

QTEST_GUILESS_MAIN(TestRowText)
#include "tst_rowtext.moc"
