/*
 * Checks how sixteen colour slots travel between text lines of the form ColorX=hex, an array of
 * TColor and the 32-bit RGB values of a dialog. ReadSlots turns a line list into the array or
 * throws ConvertError, WriteSlots edits a line list in place, and SlotsToDialog and
 * SlotsFromDialog convert to and from the dialog's values. The data functions build their rows
 * with the small helpers at the top. The round-trip tests chain the functions, so what one of them
 * writes the next has to read back unchanged.
 */
#include "core/errors.h"
#include "tests/TestFiles.h"
#include "widgets/DialogSlots.h"

#include <QtTest>

#include <functional>

using namespace huedora;

namespace {

// Has the same 32 bits as FFFFFFFF, the text an empty slot is written as. It differs from white,
// 0xFFFFFF, which is a colour like any other.
constexpr TColor Empty = -1;

// Sixteen slots, all empty but the ones given as {slot, colour}.
SlotColors slotsWith(std::initializer_list<std::pair<int, TColor>> set = {})
{
    SlotColors colors;
    // Slots that are not named must hold Empty and not 0, because 0 is black and would be written
    // as a colour.
    colors.fill(Empty);
    for (const auto &[slot, color] : set)
        colors[slot] = color;
    return colors;
}

QList<int> asList(const SlotColors &colors)
{
    // A QList<int> can be a test column, and QCOMPARE names the first index at which two of them
    // differ.
    return QList<int>(colors.begin(), colors.end());
}

// Slot lines "ColorA=<value>" .. "ColorP=<value>" with the given values.
QStringList slotLines(const QStringList &values)
{
    QStringList lines;
    // The position picks the letter: index 0 gives A and index 15 gives P. The values must
    // therefore be in slot order, with at most sixteen of them.
    for (qsizetype i = 0; i < values.size(); ++i)
        lines << QString("Color%1=%2").arg(QChar(static_cast<char16_t>(u'A' + i)), values.at(i));
    return lines;
}

QStringList sixteen(const QString &value)
{
    return QStringList(SlotCount, value);
}

} // namespace

// QTest runs the private slots as tests, and a slot whose name ends in _data fills the rows for
// the test of the same name. The column names given there must match those in QFETCH.
class TestCustomColors : public QObject {
    Q_OBJECT

private slots:
    void readSlots_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<int>>("colors");

        QTest::newRow("empty list") << QStringList() << asList(slotsWith());
        QTest::newRow("design list") << DesignColorList() << asList(slotsWith());
        // Hex digits are read in either case, and ffffffff wraps to -1, which is Empty. Red is the
        // lowest byte, so 563412 means red 12, green 34, blue 56. 1000000 lies beyond the 24 bits
        // of a colour and is still kept as read.
        QTest::newRow("value forms") << QStringList {"ColorA=FF", "ColorB=0", "ColorC=FFFFFF",
                                            "ColorD=ffffffff", "ColorE=563412", "ColorF=1000000"}
                                     << asList(slotsWith({{0, 0xFF}, {1, 0}, {2, 0xFFFFFF},
                                            {3, Empty}, {4, 0x563412}, {5, 0x1000000}}));
        QTest::newRow("names in any case") << QStringList {"colora=1", "COLORP=2", "cOlOrH=3"}
                                           << asList(slotsWith({{0, 1}, {15, 2}, {7, 3}}));
        // Later lines of a slot are not even converted: ColorB=XYZ would throw if it came first.
        QTest::newRow("first line wins")
            << QStringList {"ColorB=1", "colorb=2", "ColorB=XYZ"} << asList(slotsWith({{1, 1}}));
        QTest::newRow("empty first line wins")
            << QStringList {"ColorB=", "ColorB=FF"} << asList(slotsWith());
        // The name must start the line, end in one letter from A to P and be followed directly by
        // the equals sign; Q and @ lie just outside that range. U+212A is the Kelvin sign, which
        // Unicode case folding turns into k, so a plain case-insensitive match could take it for
        // ColorK.
        QTest::newRow("lines that name no slot")
            << QStringList {"ColorA", "ColorA =1", " ColorA=2", "xColorA=3", "ColorQ=4", "Color=5",
                   "ColorAA=6", "=ColorA", "Color@=7", QString::fromUtf8("Color\u212A=8")}
            << asList(slotsWith());
        QTest::newRow("slot lines among others")
            << QStringList {"$FFFFFF", "ColorC=C", "note", "ColorA=A"}
            << asList(slotsWith({{0, 0xA}, {2, 0xC}}));
    }
    void readSlots()
    {
        QFETCH(QStringList, list);
        QFETCH(QList<int>, colors);
        QCOMPARE(asList(ReadSlots(list)), colors);
    }

    // The dialog is never shown with these: the error comes first.
    void readSlotsRejectsJunk_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("error");
        QTest::newRow("not hex") << QStringList {"ColorA=XYZ"}
                                 << "'$XYZ' is not a valid integer value";
        QTest::newRow("value not trimmed")
            << QStringList {"ColorA= FF"} << "'$ FF' is not a valid integer value";
        QTest::newRow("second = in the value")
            << QStringList {"ColorA=B=C"} << "'$B=C' is not a valid integer value";
        QTest::newRow("sign") << QStringList {"ColorA=-1"} << "'$-1' is not a valid integer value";
        // This is 2 to the power of 32, one more than ffffffff, the largest value that is
        // accepted.
        QTest::newRow("over 32 bits")
            << QStringList {"ColorA=100000000"} << "'$100000000' is not a valid integer value";
        QTest::newRow("a later slot") << QStringList {"ColorA=FF", "ColorB=0", "ColorP=G"}
                                      << "'$G' is not a valid integer value";
        QTest::newRow("Latin-1 letter")
            << QStringList {QString::fromLatin1("ColorA=\xC9")}
            << QString::fromLatin1("'$\xC9' is not a valid integer value");
    }
    void readSlotsRejectsJunk()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, error);
        QCOMPARE(errorOf([&] { ReadSlots(list); }), error);
        // The message alone does not show the exception's type, so a second call checks that.
        QVERIFY_THROWS_EXCEPTION(ConvertError, ReadSlots(list));
    }

    void readSlotsRejectsNul()
    {
        // The explicit length of 9 keeps the NUL after the eight visible characters; without it
        // the text would end at F, a valid value.
        QVERIFY_THROWS_EXCEPTION(ConvertError, ReadSlots({QString::fromLatin1("ColorA=F\0", 9)}));
    }

    void writeSlots_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QList<int>>("colors");
        QTest::addColumn<QStringList>("result");

        QTest::newRow("empty list gets sixteen lines")
            << QStringList() << asList(slotsWith()) << slotLines(sixteen("FFFFFFFF"));
        QTest::newRow("first use after the design lines")
            << DesignColorList() << asList(slotsWith())
            << DesignColorList() + slotLines(sixteen("FFFFFFFF"));

        QStringList values = sixteen("FFFFFFFF");
        values[0] = "FFFFFF";
        values[1] = "FF";
        values[2] = "0";
        values[3] = "563412";
        values[4] = "1000000";
        QTest::newRow("upper-case hex without padding")
            << DesignColorList()
            << asList(slotsWith({{0, 0xFFFFFF}, {1, 0xFF}, {2, 0}, {3, 0x563412}, {4, 0x1000000}}))
            << DesignColorList() + slotLines(values);

        QStringList used = DesignColorList() + slotLines(sixteen("FFFFFFFF"));
        QStringList reused = used;
        // The three design lines come first, so slot 7, which is H, stands at index 10.
        reused[3 + 7] = "ColorH=ABC";
        QTest::newRow("second use replaces in place")
            << used << asList(slotsWith({{7, 0xABC}})) << reused;

        // Slots C and A keep their places and the other lines stay. The missing slots follow in
        // order: mid(1, 1) is the line for B, and mid(3) gives D to P.
        QTest::newRow("lines replaced where they stand, canonical name")
            << QStringList {"x", "colorc=ff", "y", "COLORA="} << asList(slotsWith({{2, 0x12}}))
            << QStringList {"x", "ColorC=12", "y", "ColorA=FFFFFFFF"} +
                slotLines(sixteen("FFFFFFFF")).mid(1, 1) + slotLines(sixteen("FFFFFFFF")).mid(3);

        QTest::newRow("only the first line of a slot")
            << QStringList {"ColorA=1", "ColorA=2"} << asList(slotsWith({{0, 3}}))
            << QStringList {"ColorA=3", "ColorA=2"} + slotLines(sixteen("FFFFFFFF")).mid(1);
    }
    void writeSlots()
    {
        QFETCH(QStringList, list);
        QFETCH(QList<int>, colors);
        QFETCH(QStringList, result);
        SlotColors slotColors;
        std::copy(colors.begin(), colors.end(), slotColors.begin());
        // Changes the fetched list itself, which is why the list is compared afterwards and not a
        // return value.
        WriteSlots(list, slotColors);
        QCOMPARE(list, result);
    }

    // Opening the dialog again and again on the same list.
    void repeatedUseKeepsTheList()
    {
        QStringList list = DesignColorList();
        WriteSlots(list, ReadSlots(list));
        QCOMPARE(list.size(), 3 + SlotCount);
        const QStringList first = list;

        WriteSlots(list, ReadSlots(list));
        QCOMPARE(list, first);

        SlotColors changed = ReadSlots(list);
        changed[15] = 0xFF;
        WriteSlots(list, changed);
        QCOMPARE(list.size(), 3 + SlotCount);
        QCOMPARE(list.last(), QString("ColorP=FF"));
        QCOMPARE(asList(ReadSlots(list)), asList(changed));
    }

    // One slot through the dialog; every other slot is empty and untouched.
    void dialogRoundTrip_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("before");
        QTest::addColumn<uint>("shown");
        QTest::addColumn<uint>("returned");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("line");

        const uint white = 0xFFFFFFFF;
        QTest::newRow("empty, untouched")
            << 0 << Empty << white << white << Empty << "ColorA=FFFFFFFF";
        QTest::newRow("empty, set to red")
            << 1 << Empty << white << 0xFFFF0000u << 0xFF << "ColorB=FF";
        QTest::newRow("empty, set to blue")
            << 15 << Empty << white << 0xFF0000FFu << 0xFF0000 << "ColorP=FF0000";
        QTest::newRow("colour, untouched")
            << 2 << 0x563412 << 0xFF123456u << 0xFF123456u << 0x563412 << "ColorC=563412";
        QTest::newRow("colour, set to white")
            << 3 << 0xFF << 0xFFFF0000u << white << 0xFFFFFF << "ColorD=FFFFFF";
        QTest::newRow("white, untouched")
            << 4 << 0xFFFFFF << white << white << 0xFFFFFF << "ColorE=FFFFFF";
        QTest::newRow("black, untouched")
            << 5 << 0 << 0xFF000000u << 0xFF000000u << 0 << "ColorF=0";
        // A value beyond 24 bits is shown as white, like an empty slot, but comes back as it was
        // when the dialog leaves it alone.
        QTest::newRow("not a colour, untouched")
            << 6 << 0x1000000 << white << white << 0x1000000 << "ColorG=1000000";
        QTest::newRow("not a colour, set to green")
            << 7 << 0x1000000 << white << 0xFF00FF00u << 0xFF00 << "ColorH=FF00";
        // The returned value differs from the shown white in its alpha byte alone, so the slot
        // counts as untouched and stays Empty instead of becoming FFFFFF.
        QTest::newRow("alpha ignored")
            << 8 << Empty << white << 0x00FFFFFFu << Empty << "ColorI=FFFFFFFF";
    }
    void dialogRoundTrip()
    {
        QFETCH(int, slot);
        QFETCH(int, before);
        QFETCH(uint, shown);
        QFETCH(uint, returned);
        QFETCH(int, after);
        QFETCH(QString, line);

        const SlotColors in = slotsWith({{slot, before}});
        const DialogSlotColors dialog = SlotsToDialog(in);
        for (int i = 0; i < SlotCount; ++i)
            QCOMPARE(dialog[i], i == slot ? shown : 0xFFFFFFFFu);

        DialogSlotColors back = dialog;
        back[slot] = returned;
        // The old slots are passed along with the dialog's values because white is ambiguous:
        // unchanged white keeps what the slot held, while a slot changed to white becomes
        // 0xFFFFFF.
        const SlotColors out = SlotsFromDialog(in, back);
        QCOMPARE(asList(out), asList(slotsWith({{slot, after}})));

        QStringList list;
        WriteSlots(list, out);
        // The list started empty, so the lines were appended in slot order and the index equals
        // the slot.
        QCOMPARE(list.at(slot), line);
        QCOMPARE(asList(ReadSlots(list)), asList(out));
    }

    void slotNames()
    {
        QCOMPARE(SlotName(0), QString("ColorA"));
        QCOMPARE(SlotName(SlotCount - 1), QString("ColorP"));
    }
};

QTEST_GUILESS_MAIN(TestCustomColors)
#include "tst_customcolors.moc"
