#include "tests/PlainFixAll.h"
#include "tests/SchemeValues.h"

#include "core/color.h"
#include "core/science/contrast.h"
#include "core/science/oklab.h"
#include "core/science/rowtext.h"
#include "core/science/solver.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>

using namespace huedora;

Q_DECLARE_METATYPE(huedora::SchemeColors)
Q_DECLARE_METATYPE(huedora::TargetLevel)
Q_DECLARE_METATYPE(huedora::ContrastRow)
Q_DECLARE_METATYPE(huedora::FixAllOutcome)
Q_DECLARE_METATYPE(huedora::LinkMarking)

namespace {

QString schemeText(const SchemeColors &colors)
{
    QStringList parts;
    for (const TColor c : colors)
        parts << hex(c);
    return parts.join(' ');
}

SchemeColors masked(SchemeColors colors)
{
    for (TColor &c : colors)
        c &= 0xFFFFFF;
    return colors;
}

bool onPath(TColor start, TColor candidate)
{
    const std::vector<TColor> path = LightnessPath(start);
    return std::find(path.begin(), path.end(), candidate) != path.end();
}

bool rowPasses(ContrastRow row, const SchemeColors &colors, TargetLevel level)
{
    return CheckRow(row, colors).ratio >= RowTarget(row, level);
}

// The targets a fix aims at: the level, and how links are told from text.
struct Targets {
    const char *name;
    TargetLevel level;
    LinkMarking links;
};

constexpr Targets targetsOfAll[] = {
    {"AA", TargetLevel::LevelAA, LinkMarking::ColorAlone},
    {"AA, underlined", TargetLevel::LevelAA, LinkMarking::Underlined},
    {"AAA", TargetLevel::LevelAAA, LinkMarking::ColorAlone},
    {"AAA, underlined", TargetLevel::LevelAAA, LinkMarking::Underlined},
};

struct NamedScheme {
    const char *name;
    SchemeColors colors;
};

// The schemes the solver is held to: the design colours, mid-grey, black
// and white, near-misses, impossible ones, all four equal, input with bits
// above the colour, and a few pseudo-random ones.
std::vector<NamedScheme> schemes()
{
    std::vector<NamedScheme> out = {
        {"design", scheme("000000", "FFFFFF", "008080", "00FFFF")},
        {"design, light", scheme("FFFFFF", "000000", "008080", "00FFFF")},
        {"mid-grey, conflicting links", scheme("777777", "000000", "0000FF", "FF0000")},
        {"mid-grey 808080 everywhere", scheme("808080", "808080", "808080", "808080")},
        {"all black", scheme("000000", "000000", "000000", "000000")},
        {"all white", scheme("FFFFFF", "FFFFFF", "FFFFFF", "FFFFFF")},
        {"white on black", scheme("000000", "FFFFFF", "FFFFFF", "FFFFFF")},
        {"black on white", scheme("FFFFFF", "000000", "000000", "000000")},
        {"all red", scheme("FF0000", "FF0000", "FF0000", "FF0000")},
        {"all 123456", scheme("123456", "123456", "123456", "123456")},
        {"grey text, browser links", scheme("FFFFFF", "777777", "0000EE", "551A8B")},
        {"links too near text", scheme("FFFFFF", "000000", "0645AD", "0B0080")},
        {"just dark enough", scheme("2D2D2D", "FFFFFF", "008080", "00FFFF")},
        {"just too light", scheme("2E2E2E", "FFFFFF", "008080", "00FFFF")},
        {"light boundary", scheme("D4D4D4", "000000", "0000FF", "FF00FF")},
        {"already passes", scheme("000000", "FFFFFF", "808080", "8A8A8A")},
        {"equal links", scheme("F0F0E0", "303030", "3366CC", "3366CC")},
        {"text is the link", scheme("102030", "C0FFEE", "C0FFEE", "FFC0A0")},
        {"bits above the colour",
            {TColor(-1), TColor(0x7F000000), TColor(0x12345678), TColor(0x80808080)}},
    };
    std::uint32_t state = 2024;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<TColor>(state >> 8);
    };
    static const char *randomNames[] = {"random 1", "random 2", "random 3", "random 4", "random 5",
        "random 6", "random 7", "random 8"};
    for (const char *name : randomNames)
        out.push_back({name, {next(), next(), next(), next()}});
    return out;
}

} // namespace

class TestSolver : public QObject {
    Q_OBJECT

private slots:
    void nearestIsThePlainOptimum_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<LinkMarking>("links");
        QTest::addColumn<bool>("moveBackground");
        for (const NamedScheme &s : schemes()) {
            for (const Targets &t : targetsOfAll) {
                QTest::addRow("%s, %s", s.name, t.name) << s.colors << t.level << t.links << false;
                QTest::addRow("%s, %s, background moves", s.name, t.name)
                    << s.colors << t.level << t.links << true;
            }
        }
    }
    void nearestIsThePlainOptimum()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(TargetLevel, level);
        QFETCH(LinkMarking, links);
        QFETCH(bool, moveBackground);
        const auto got = NearestPassingScheme(colors, level, moveBackground, links);
        const auto plain = plainfix::nearest(colors, level, moveBackground, links);
        QCOMPARE(got.has_value(), plain.has_value());
        if (!got)
            return;
        QCOMPARE(schemeText(got->colors), schemeText(plain->colors));
        QVERIFY2(
            got->distance == plain->distance, qPrintable(QString::number(got->distance, 'g', 17)));
        QVERIFY(got->minRatio == plain->minRatio);

        // What the answer promises, checked on the rows themselves: every
        // row that counts passes, and the others are not asked.
        const SchemeColors start = masked(colors);
        QVERIFY(SchemePasses(got->colors, level, links));
        for (const ContrastRow row : ContrastRows) {
            if (RowCounts(row, level, links))
                QVERIFY(rowPasses(row, got->colors, level));
        }
        QVERIFY(got->minRatio == MinimumRatio(got->colors, level, links));
        double sum = 0.0;
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY(onPath(start[i], got->colors[i]));
            sum += DeltaEOK(ToOklab(start[i]), ToOklab(got->colors[i]));
        }
        QVERIFY(std::fabs(sum - got->distance) < 1e-12);
        if (!moveBackground)
            QCOMPARE(got->colors[0], start[0]);
        if (SchemePasses(start, level, links)) {
            QCOMPARE(got->distance, 0.0);
            QCOMPARE(schemeText(got->colors), schemeText(start));
        }
    }

    // Which rows count: the two against the text only at AA with links told
    // from text by colour alone.
    void linkRowsCountOnlyAtAaByColour()
    {
        for (const Targets &t : targetsOfAll) {
            const bool linkRows =
                t.level == TargetLevel::LevelAA && t.links == LinkMarking::ColorAlone;
            for (const ContrastRow row : ContrastRows) {
                const bool againstText = RowReference(row) == SchemeProp::Text;
                QCOMPARE(RowCounts(row, t.level, t.links), !againstText || linkRows);
            }
        }
        // Links 1.25:1 from the text: the scheme fails at AA by colour
        // alone, passes with the links underlined, and its lowest ratio is
        // then the rows' on the background.
        const SchemeColors linksLikeText = scheme("000000", "FFFFFF", "EEEEEE", "EEEEEE");
        QVERIFY(!SchemePasses(linksLikeText, TargetLevel::LevelAA));
        QVERIFY(SchemePasses(linksLikeText, TargetLevel::LevelAA, LinkMarking::Underlined));
        QVERIFY(SchemePasses(linksLikeText, TargetLevel::LevelAAA));
        QCOMPARE(MinimumRatio(linksLikeText, TargetLevel::LevelAA, LinkMarking::Underlined),
            ContrastRatio(rgb("EEEEEE"), rgb("000000")));
        QCOMPARE(MinimumRatio(linksLikeText), ContrastRatio(rgb("EEEEEE"), rgb("FFFFFF")));
    }

    // Why the rows against the text are information only at AAA.
    void aaaCannotHoldLinksAgainstText()
    {
        // Three colours with 7:1 of the background between each of two and
        // it, and 3:1 between those two, would need 7 * 3 = 21:1 end to end
        // (the background outermost, else the two would be 49:1 apart): the
        // background black or white and the middle colour exactly 7:1 from
        // one end and 3:1 from the other. No 8-bit colour is.
        const TColor black = rgb("000000"), white = rgb("FFFFFF");
        for (TColor c = 0; c <= 0xFFFFFF; ++c) {
            const double fromBlack = ContrastRatio(c, black);
            const double fromWhite = ContrastRatio(c, white);
            if ((fromBlack >= AAA && fromWhite >= LinkDistinct) ||
                (fromWhite >= AAA && fromBlack >= LinkDistinct))
                QFAIL(qPrintable(hex(c)));
        }
    }

    void fixAllSaysWhatHappened_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<LinkMarking>("links");
        QTest::addColumn<FixAllOutcome>("outcome");
        QTest::addColumn<QString>("message");
        const QString midGrey =
            "No text and link colours pass on this background: it is too close to mid-grey.";
        const LinkMarking byColour = LinkMarking::ColorAlone;
        const LinkMarking underlined = LinkMarking::Underlined;
        QTest::newRow("design, AA")
            << scheme("000000", "FFFFFF", "008080", "00FFFF") << TargetLevel::LevelAA << byColour
            << FixAllOutcome::Fixed
            << "Changed the link and visited link colours: all five rows now pass at AA.";
        // Cyan is 16.74:1 on black and the text 21:1; teal (4.39:1) moves.
        QTest::newRow("design, AAA")
            << scheme("000000", "FFFFFF", "008080", "00FFFF") << TargetLevel::LevelAAA << byColour
            << FixAllOutcome::Fixed
            << "Changed the link colour: the three rows on the background now pass at AAA.";
        // Underlined, cyan may stay as near the text as it is (1.25:1).
        QTest::newRow("design, AA, underlined")
            << scheme("000000", "FFFFFF", "008080", "00FFFF") << TargetLevel::LevelAA << underlined
            << FixAllOutcome::Fixed
            << "Changed the link colour: the three rows on the background now pass at AA.";
        // 808080 (luminance 0.2159) is 3.95:1 from white and 5.32:1 from
        // black: 7:1 on either side is out of reach.
        QTest::newRow("all equal, AAA")
            << scheme("808080", "808080", "808080", "808080") << TargetLevel::LevelAAA << byColour
            << FixAllOutcome::BackgroundMoves
            << midGrey +
                " The nearest scheme that passes changes the background, text, link and visited "
                "link colours.";
        QTest::newRow("already passes")
            << scheme("000000", "FFFFFF", "808080", "8A8A8A") << TargetLevel::LevelAA << byColour
            << FixAllOutcome::AlreadyPasses << "All five rows already pass at AA.";
        // Links like the text pass on the background when underlined.
        QTest::newRow("already passes, underlined")
            << scheme("000000", "FFFFFF", "EEEEEE", "EEEEEE") << TargetLevel::LevelAA << underlined
            << FixAllOutcome::AlreadyPasses
            << "The three rows on the background already pass at AA.";
        QTest::newRow("all black")
            << scheme("000000", "000000", "000000", "000000") << TargetLevel::LevelAA << byColour
            << FixAllOutcome::Fixed
            << "Changed the text, link and visited link colours: all five rows now pass at AA.";
        QTest::newRow("grey text")
            << scheme("FFFFFF", "777777", "000000", "000000") << TargetLevel::LevelAA << byColour
            << FixAllOutcome::Fixed << "Changed the text colour: all five rows now pass at AA.";
        // 777777 has luminance 0.1845: text and links on one side of it need
        // 4.5 * 3 = 13.5 times the darker, and neither 1.05 / 0.2345 (white
        // above) nor 0.2345 / 0.05 (black below) is that much.
        QTest::newRow("mid-grey") << scheme("777777", "000000", "0000FF", "FF0000")
                                  << TargetLevel::LevelAA << byColour
                                  << FixAllOutcome::BackgroundMoves
                                  << midGrey +
                " The nearest scheme that passes changes the background, link and visited link "
                "colours.";
        // Underlined, 4.5:1 alone is within reach: black text is 4.69:1.
        QTest::newRow("mid-grey, underlined")
            << scheme("777777", "000000", "0000FF", "FF0000") << TargetLevel::LevelAA << underlined
            << FixAllOutcome::Fixed
            << "Changed the link and visited link colours: the three rows on the background now "
               "pass at AA.";
        QTest::newRow("all equal, AA")
            << scheme("808080", "808080", "808080", "808080") << TargetLevel::LevelAA << byColour
            << FixAllOutcome::BackgroundMoves
            << midGrey + " The nearest scheme that passes changes the background and text colours.";
        // 2E2E2E (luminance 0.0273) leaves room in principle: links between
        // 4.5 * 0.0773 - 0.05 = 0.298 and 1.05 / 3 - 0.05 = 0.3 with white
        // text; but no lightness of teal or cyan lands in it.
        QTest::newRow("close to mid-grey")
            << scheme("2E2E2E", "FFFFFF", "008080", "00FFFF") << TargetLevel::LevelAA << byColour
            << FixAllOutcome::BackgroundMoves
            << "No lightness of these text and link colours passes on this background: it is "
               "close to mid-grey. The nearest scheme that passes changes the background, link "
               "and visited link colours.";
    }
    void fixAllSaysWhatHappened()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(TargetLevel, level);
        QFETCH(LinkMarking, links);
        QFETCH(FixAllOutcome, outcome);
        QFETCH(QString, message);
        const FixAllAnswer answer = FixAll(colors, level, links);
        QCOMPARE(answer.outcome, outcome);
        QCOMPARE(
            QString::fromStdString(FixAllSentence(EnglishWords, answer, level, links)), message);
        QCOMPARE(answer.fix.has_value(), outcome != FixAllOutcome::NoScheme);
        if (!answer.fix)
            return;
        // The fix is the nearest with the background kept where any is,
        // and the nearest with it moving otherwise.
        const bool moves = outcome == FixAllOutcome::BackgroundMoves;
        const auto plain = plainfix::nearest(colors, level, moves, links);
        QVERIFY(plain.has_value());
        QCOMPARE(schemeText(answer.fix->colors), schemeText(plain->colors));
        if (moves)
            QVERIFY(!plainfix::nearest(colors, level, false, links));
    }

    // Bad input: any scheme gives a passing fix or the plain message, and
    // nothing in between.
    void fixAllAlwaysAnswers_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<LinkMarking>("links");
        for (const NamedScheme &s : schemes()) {
            for (const Targets &t : targetsOfAll)
                QTest::addRow("%s, %s", s.name, t.name) << s.colors << t.level << t.links;
        }
    }
    void fixAllAlwaysAnswers()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(TargetLevel, level);
        QFETCH(LinkMarking, links);
        const FixAllAnswer answer = FixAll(colors, level, links);
        const std::string sentence = FixAllSentence(EnglishWords, answer, level, links);
        QVERIFY(!sentence.empty());
        const SchemeColors start = masked(colors);
        QCOMPARE(schemeText(answer.start), schemeText(start));
        // A reason exactly when the background cannot stay.
        QCOMPARE(answer.problem.has_value(),
            answer.outcome == FixAllOutcome::BackgroundMoves ||
                answer.outcome == FixAllOutcome::NoScheme);
        switch (answer.outcome) {
        case FixAllOutcome::AlreadyPasses:
            QVERIFY(answer.fix && answer.fix->colors == start);
            break;
        case FixAllOutcome::Fixed:
            QVERIFY(answer.fix && answer.fix->colors[0] == start[0]);
            break;
        case FixAllOutcome::BackgroundMoves:
            QVERIFY(answer.fix && answer.fix->colors[0] != start[0]);
            break;
        case FixAllOutcome::NoScheme:
            QVERIFY(!answer.fix);
            QVERIFY(sentence.find("No scheme passes") != std::string::npos);
            return;
        }
        QVERIFY(SchemePasses(answer.fix->colors, level, links));
    }

    void oneRowIsThePlainNearest_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<LinkMarking>("links");
        for (const NamedScheme &s : schemes()) {
            for (const ContrastRow row : ContrastRows) {
                const QByteArray name =
                    QByteArray(s.name) + ", " + RowName(EnglishWords, row).c_str();
                for (const Targets &t : targetsOfAll)
                    QTest::newRow(name + ", " + t.name) << s.colors << row << t.level << t.links;
            }
        }
    }
    void oneRowIsThePlainNearest()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(ContrastRow, row);
        QFETCH(TargetLevel, level);
        QFETCH(LinkMarking, links);
        const SchemeColors start = masked(colors);
        const RowFix fix = FixOneRow(row, colors, level, links);
        const QString sentence =
            QString::fromStdString(RowFixSentence(EnglishWords, fix, row, level));
        const auto counts = [&](ContrastRow r) { return RowCounts(r, level, links); };
        if (!counts(row)) {
            QCOMPARE(fix.outcome, RowFixOutcome::NotCounted);
            QVERIFY(!fix.color && fix.kept.empty());
            QCOMPARE(sentence,
                RowName(EnglishWords, row).c_str() + QString(" counts for nothing here."));
            return;
        }
        if (rowPasses(row, start, level)) {
            QCOMPARE(fix.outcome, RowFixOutcome::AlreadyPasses);
            QVERIFY(!fix.color);
            QCOMPARE(sentence, RowName(EnglishWords, row).c_str() + QString(" already passes."));
            return;
        }

        // Every colour of the path, tried in turn: the row must pass and no
        // row that counts and passed may fail. Nearest, then the higher
        // minimum ratio of the rows that count, then the smaller colour.
        const auto slot = static_cast<std::size_t>(RowForeground(row));
        std::optional<SchemeFix> best;
        bool reached = false;
        for (const TColor c : LightnessPath(start[slot])) {
            SchemeColors candidate = start;
            candidate[slot] = c;
            reached = reached || rowPasses(row, candidate, level);
            bool keeps = rowPasses(row, candidate, level);
            double lowest = 1e9;
            for (const ContrastRow other : ContrastRows) {
                if (!counts(other))
                    continue;
                keeps = keeps &&
                    (!rowPasses(other, start, level) || rowPasses(other, candidate, level));
                lowest = std::min(lowest, CheckRow(other, candidate).ratio);
            }
            if (!keeps)
                continue;
            const SchemeFix f {candidate, DeltaEOK(ToOklab(start[slot]), ToOklab(c)), lowest};
            if (!best || plainfix::better(f, *best))
                best = f;
        }
        QCOMPARE(fix.color.has_value(), best.has_value());
        // The rows the fix must keep passing: those that count, passed and
        // share the colour.
        for (const ContrastRow kept : fix.kept) {
            QVERIFY(kept != row && counts(kept) && rowPasses(kept, start, level));
            QVERIFY(RowForeground(kept) == RowForeground(row) ||
                RowReference(kept) == RowForeground(row));
        }
        if (!best) {
            QCOMPARE(
                fix.outcome, reached ? RowFixOutcome::BreaksKeptRows : RowFixOutcome::OutOfReach);
            QVERIFY(sentence.startsWith("No lightness of the "));
            return;
        }
        QCOMPARE(fix.outcome, RowFixOutcome::Fixed);
        QCOMPARE(hex(*fix.color), hex(best->colors[slot]));
        QVERIFY(sentence.isEmpty());
        SchemeColors fixed = start;
        fixed[slot] = *fix.color;
        QVERIFY(rowPasses(row, fixed, level));
        for (const ContrastRow other : ContrastRows) {
            if (counts(other) && rowPasses(other, start, level))
                QVERIFY(rowPasses(other, fixed, level));
        }
    }

    void oneRowSaysWhyNot_data()
    {
        QTest::addColumn<SchemeColors>("colors");
        QTest::addColumn<ContrastRow>("row");
        QTest::addColumn<TargetLevel>("level");
        QTest::addColumn<QString>("message");
        // White link on 777777: 1.05 / 0.2345 = 4.48. 4.5:1 needs luminance
        // 0.0021 or less, and then 0.0521 / 0.05 = 1.04 against black text.
        QTest::newRow("link kept from text")
            << scheme("777777", "000000", "FFFFFF", "FFFFFF") << ContrastRow::LinkOnBackground
            << TargetLevel::LevelAA
            << "No lightness of the link reaches 4.5:1 on the background and keeps Link against "
               "text passing.";
        // 7:1 on 777777 needs 0.2345 / 7 - 0.05 < 0 or 7 * 0.2345 - 0.05 > 1.
        QTest::newRow("out of reach")
            << scheme("777777", "000000", "FFFFFF", "FFFFFF") << ContrastRow::TextOnBackground
            << TargetLevel::LevelAAA << "No lightness of the text reaches 7:1 on the background.";
        // Grey text on white needs luminance 0.1833 or less for 4.5:1; links
        // 2E2E2E (0.0273) 3:1 from it need it at 0.1819 or more, and no grey
        // lies between (767676 is 0.1812, 777777 0.1845).
        QTest::newRow("text kept from both links")
            << scheme("FFFFFF", "777777", "2E2E2E", "2E2E2E") << ContrastRow::TextOnBackground
            << TargetLevel::LevelAA
            << "No lightness of the text reaches 4.5:1 on the background and keeps Link against "
               "text and Visited link against text passing.";
        QTest::newRow("passing row")
            << scheme("000000", "FFFFFF", "008080", "00FFFF") << ContrastRow::TextOnBackground
            << TargetLevel::LevelAA << "Text on background already passes.";
    }
    void oneRowSaysWhyNot()
    {
        QFETCH(SchemeColors, colors);
        QFETCH(ContrastRow, row);
        QFETCH(TargetLevel, level);
        QFETCH(QString, message);
        const RowFix fix = FixOneRow(row, colors, level);
        QVERIFY(!fix.color);
        QCOMPARE(QString::fromStdString(RowFixSentence(EnglishWords, fix, row, level)), message);
    }
};

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
