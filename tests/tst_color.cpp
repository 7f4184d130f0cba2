/*
 * Checks the core helpers that pack three colour channels into an integer, turn integers into hex
 * text and back, classify ASCII characters and count UTF-8 text by character. Qt Test runs a test
 * slot once per row added by the slot of the same name with _data at its end. The class has no
 * data members, so the slots share no state and depend on no order. The conversions are chained:
 * the expected error messages show a value text being reordered by digit pairs, given a dollar
 * sign and then parsed, so a change in the reordering or the parser also reaches the colour tests.
 */
#include "core/color.h"
#include "core/errors.h"
#include "core/text.h"

#include <QtTest>

using namespace huedora;

// The string given to addColumn and the name in QFETCH must agree, and so must their types. The
// compiler checks neither; a mismatch shows up when the slot runs.
class TestColor : public QObject {
    Q_OBJECT

private slots:
    // Red is the low byte of the colour, green the second and blue the third, while the text lists
    // red first. Teal is 0x80 << 8 plus 0x80 << 16, which is 0x808000, yet it reads "008080". The
    // mixed row has three different bytes, so swapping two channels can't go unnoticed as it would
    // with white.
    void sliderColor_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("valueText");
        QTest::newRow("black") << 0 << 0 << 0 << 0 << "000000";
        QTest::newRow("red") << 255 << 0 << 0 << 255 << "FF0000";
        QTest::newRow("teal") << 0 << 128 << 128 << 0x808000 << "008080";
        QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFF << "FFFFFF";
        QTest::newRow("mixed") << 0x12 << 0x34 << 0x56 << 0x563412 << "123456";
    }
    // Goes round the full circle: channels to colour, colour to text, and the same text back to
    // the colour. The last step starts from the expected text, not from the output of ValueText,
    // so the two directions are checked independently.
    void sliderColor()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(int, color);
        QFETCH(QString, valueText);
        QCOMPARE(SliderColor(red, green, blue), color);
        QCOMPARE(QString::fromStdString(ValueText(color)), valueText);
        QCOMPARE(ValueTextColor(valueText.toStdString()), color);
    }

    // The digit count is a minimum: shorter results get leading zeros and longer ones keep all
    // their digits, as the seven digits of 0x1234567 show when six are asked for.
    void hexText_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("minDigits");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero, six") << qint64(0) << 6 << "000000";
        QTest::newRow("ten, two") << qint64(10) << 2 << "0A";
        QTest::newRow("255, two") << qint64(255) << 2 << "FF";
        QTest::newRow("never cut") << qint64(0x1234567) << 6 << "1234567";
        // A negative value is written as its 32-bit two's complement, eight digits, although the
        // argument is 64 bits wide. So -1 gives FFFFFFFF and not sixteen Fs, and -256 gives
        // FFFFFF00.
        QTest::newRow("minus one") << qint64(-1) << 6 << "FFFFFFFF";
        QTest::newRow("negative unsigned") << qint64(-256) << 2 << "FFFFFF00";
        QTest::newRow("no padding") << qint64(0xFF) << 0 << "FF";
        // With no padding asked for, zero must still give one digit and not an empty string.
        QTest::newRow("zero, none") << qint64(0) << 0 << "0";
    }
    void hexText()
    {
        QFETCH(qint64, value);
        QFETCH(int, minDigits);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(HexText(value, minDigits)), text);
    }

    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("hex") << "$00FFFF" << 65535;
        QTest::newRow("lower-case hex") << "$ffffff" << 0xFFFFFF;
        // Hex input may fill all 32 bits and is then taken as a signed pattern, so $FFFFFFFF is
        // -1. Decimal input has no such wrap: 2147483648 is among the errors below.
        QTest::newRow("all bits") << "$FFFFFFFF" << -1;
        QTest::newRow("decimal") << "203" << 203;
        QTest::newRow("negative") << "-12" << -12;
        QTest::newRow("plus") << "+7" << 7;
        QTest::newRow("int max") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 doesn't fit an int, so the lowest int can't
        // be spelled as a negated int literal.
        QTest::newRow("int min") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("signed hex") << "-$10" << -16;
    }
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text.toStdString()), value);
    }

    // The whole text has to be a number: blanks before, inside or after it are refused, not
    // skipped, and so is a sign or dollar with no digit behind it. The too wide hex row needs 33
    // bits, and the too big decimal is one above the int maximum.
    void strToIntError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not hex") << "$GG0000";
        QTest::newRow("empty") << "";
        QTest::newRow("dollar alone") << "$";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("blank inside") << "$00 0FF";
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("leading blank") << " 12";
        QTest::newRow("hex too wide") << "$100000000";
        QTest::newRow("decimal too big") << "2147483648";
        QTest::newRow("c prefix") << "0x20";
        QTest::newRow("double sign") << "--1";
        QTest::newRow("letters") << "abc";
        QTest::newRow("non-ASCII") << QString::fromUtf8("$00FF\xC3\xA9");
    }
    void strToIntError()
    {
        QFETCH(QString, text);
        try {
            StrToInt(text.toStdString());
            // QFAIL leaves the slot with a return, so it is reached just when StrToInt accepted
            // the text, and the handler below doesn't see it.
            QFAIL("no error raised");
        } catch (const ConvertError &e) {
            // The message quotes the input unchanged. Reading it as UTF-8 matters for the
            // non-ASCII row, whose two bytes C3 A9 have to come back as one letter.
            QCOMPARE(QString::fromUtf8(e.what()), "'" + text + "' is not a valid integer value");
        }
    }

    // The first six characters are taken as three pairs and the pairs are put in reverse order, so
    // FF 80 00 becomes 00 80 FF. Doing it twice restores the text, and whatever follows the sixth
    // character is dropped: 12345678 gives 563412.
    void reorderHex_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("reordered");
        QTest::newRow("swap") << QByteArray("FF8000") << QByteArray("0080FF");
        QTest::newRow("back") << QByteArray("0080FF") << QByteArray("FF8000");
        QTest::newRow("extra ignored") << QByteArray("12345678") << QByteArray("563412");
        // Characters move whole.
        QTest::newRow("two-byte character") << QByteArray("A\xC3\x84"
                                                          "BCDE")
                                            << QByteArray("DEBCA\xC3\x84");
        // The literal is split after \x80 because a hex escape takes in every hex digit that
        // follows, and B to F are hex digits. Joined into one literal, the text would no longer be
        // these bytes.
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80"
                                             "BCDEF")
                               << QByteArray("EFCD\xF0\x9F\x98\x80"
                                             "B");
        // Six bytes but three characters, so the places four to six are filled with question
        // marks: the pairs are the first two letters, the third with a question mark, and two
        // question marks. Counting bytes would find nothing missing here.
        QTest::newRow("short text of wide characters")
            << QByteArray("\xC3\x84\xC3\x96\xC3\x9C") << QByteArray("??\xC3\x9C?\xC3\x84\xC3\x96");
        QTest::newRow("an invalid byte is one character") << QByteArray("\xFF"
                                                                        "BCDEF")
                                                          << QByteArray("EFCD\xFF"
                                                                        "B");
        QTest::newRow("a broken sequence is one character per byte") << QByteArray("\xE2\x82"
                                                                                   "CDEF")
                                                                     << QByteArray("EFCD\xE2\x82");
    }
    void reorderHex()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, reordered);
        // Compared as bytes, since a QString would turn the malformed input of the last two rows
        // into replacement characters and hide which bytes were moved.
        QCOMPARE(QByteArray::fromStdString(ReorderHex(text.toStdString())), reordered);
    }

    // A value text shorter than six characters must never become a colour.
    void shortValueTextFails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "'$" + QString(6, u'?') + "' is not a valid integer value";
        QTest::newRow("four") << "ABCD"
                              << "'$??CDAB' is not a valid integer value";
        QTest::newRow("five") << "FFFFF"
                              << "'$F?FFFF' is not a valid integer value";
        QTest::newRow("three") << "FFF"
                               << "'$??F?FF' is not a valid integer value";
        // This one is six characters long and isn't padded; it fails because of its non-ASCII
        // letter, which must reach the message whole.
        QTest::newRow("a two-byte character")
            << QString::fromUtf8("A\u00C4BCDE")
            << QString::fromUtf8("'$DEBCA\u00C4' is not a valid integer value");
    }
    void shortValueTextFails()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            ValueTextColor(text.toStdString());
            QFAIL("a short value text converted");
        } catch (const ConvertError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    // The ASCII character classes at the edges of their ranges, for a byte,
    // a UTF-16 unit and the end-of-text marker (-1) a reader may pass.
    void characterClasses_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("classes");
        // Most rows are a range end or its direct neighbour, such as '/' and ':' around the
        // digits, so a comparison off by one fails. 0xC1 is 'A' with the top bit set, which
        // catches a test that drops that bit.
        const std::pair<int, const char *> rows[] = {
            {'/', ""},
            {'0', "digit hex"},
            {'9', "digit hex"},
            {':', ""},
            {'@', ""},
            {'A', "letter hex"},
            {'F', "letter hex"},
            {'G', "letter"},
            {'Z', "letter"},
            {'[', ""},
            {'`', ""},
            {'a', "letter hex"},
            {'f', "letter hex"},
            {'g', "letter"},
            {'z', "letter"},
            {'{', ""},
            {' ', "blank whitespace"},
            {'\t', "blank whitespace"},
            {'\n', "blank whitespace"},
            {'\r', "blank whitespace"},
            {'\f', "whitespace"},
            {'\v', ""},
            {0, ""},
            {0x80, ""},
            {0xC1, ""},
            {0xFF, ""},
            {-1, ""},
        };
        // Rows are named by number because several of the units have no printable form.
        for (const auto &[unit, classes] : rows)
            QTest::addRow("%d", unit) << unit << QString::fromLatin1(classes);
    }
    void characterClasses()
    {
        QFETCH(int, unit);
        QFETCH(QString, classes);
        // Joins the names in a fixed order: digit, letter, hex, blank, whitespace. The strings in
        // the table must list them in that same order to compare equal. The parameter is generic
        // so that the same predicates are tried with an int, a char and a char16_t.
        const auto of = [](auto c) {
            QStringList names;
            if (IsAsciiDigit(c))
                names << "digit";
            if (IsAsciiLetter(c))
                names << "letter";
            if (IsAsciiHexDigit(c))
                names << "hex";
            if (IsAsciiBlank(c))
                names << "blank";
            if (IsAsciiWhitespace(c))
                names << "whitespace";
            return names.join(' ');
        };
        QCOMPARE(of(unit), classes);
        // The marker -1 is checked as an int alone, because narrowing it to a byte or a UTF-16
        // unit would turn it into another value.
        if (unit >= 0) {
            // A byte as a char (negative from 0x80 up) and as a UTF-16 unit.
            QCOMPARE(of(static_cast<char>(unit)), classes);
            QCOMPARE(of(static_cast<char16_t>(unit)), classes);
        }
    }

    // A character that isn't a digit in the base gives -1, so 'a' is 10 in base 16 but -1 in base
    // 10. 0xB0 is '0' with the top bit set, and may be negative as a char.
    void digitValue_data()
    {
        QTest::addColumn<char>("digit");
        QTest::addColumn<int>("hex");
        QTest::addColumn<int>("decimal");
        QTest::newRow("0") << '0' << 0 << 0;
        QTest::newRow("9") << '9' << 9 << 9;
        QTest::newRow("a") << 'a' << 10 << -1;
        QTest::newRow("F") << 'F' << 15 << -1;
        QTest::newRow("g") << 'g' << -1 << -1;
        QTest::newRow("space") << ' ' << -1 << -1;
        QTest::newRow("byte 0xB0") << '\xB0' << -1 << -1;
    }
    void digitValue()
    {
        QFETCH(char, digit);
        QFETCH(int, hex);
        QFETCH(int, decimal);
        QCOMPARE(HexDigitValue(digit), hex);
        QCOMPARE(DigitValue(digit, 16), hex);
        QCOMPARE(DigitValue(digit, 10), decimal);
    }

    // What an escape or character reference decodes to, and its UTF-8 form
    // as CodePointAt reads it back.
    void codePoints_data()
    {
        // The rows sit on both sides of the points where UTF-8 grows by a byte: 0x7F is one byte
        // and 0x80 is C2 80. The bytes EF BF BD are U+FFFD, the replacement for values that can't
        // be used: surrogates, values above 0x10FFFF, and zero, although zero is a valid code
        // point.
        QTest::addColumn<uint>("value");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("NUL") << 0u << QByteArray("\xEF\xBF\xBD");
        QTest::newRow("A") << 0x41u << QByteArray("A");
        QTest::newRow("last one-byte") << 0x7Fu << QByteArray("\x7F");
        QTest::newRow("first two-byte") << 0x80u << QByteArray("\xC2\x80");
        QTest::newRow("last two-byte") << 0x7FFu << QByteArray("\xDF\xBF");
        QTest::newRow("first three-byte") << 0x800u << QByteArray("\xE0\xA0\x80");
        QTest::newRow("below the surrogates") << 0xD7FFu << QByteArray("\xED\x9F\xBF");
        QTest::newRow("first surrogate") << 0xD800u << QByteArray("\xEF\xBF\xBD");
        QTest::newRow("last surrogate") << 0xDFFFu << QByteArray("\xEF\xBF\xBD");
        QTest::newRow("above the surrogates") << 0xE000u << QByteArray("\xEE\x80\x80");
        QTest::newRow("first four-byte") << 0x10000u << QByteArray("\xF0\x90\x80\x80");
        QTest::newRow("last code point") << 0x10FFFFu << QByteArray("\xF4\x8F\xBF\xBF");
        QTest::newRow("above U+10FFFF") << 0x110000u << QByteArray("\xEF\xBF\xBD");
    }
    void codePoints()
    {
        QFETCH(uint, value);
        QFETCH(QByteArray, utf8);
        // The value has to be made usable before it is encoded. The reading back is compared with
        // the usable value and not the fetched one, since 0xD800 comes back as 0xFFFD.
        const char32_t usable = UsableCodePoint(value);
        std::string out;
        AppendUtf8(out, usable);
        QCOMPARE(QByteArray::fromStdString(out), utf8);
        const CodePoint back = CodePointAt(out, 0);
        QCOMPARE(uint(back.value), uint(usable));
        QCOMPARE(back.length, out.size());
    }

    void firstCharacters_data()
    {
        // A well-formed sequence counts as one character whatever its length, and a count beyond
        // the end gives the whole text.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("ASCII") << QByteArray("abcdef") << 3 << QByteArray("abc");
        QTest::newRow("none") << QByteArray("abc") << 0 << QByteArray();
        QTest::newRow("more than there are") << QByteArray("abc") << 9 << QByteArray("abc");
        // The lengths are given because the constructor would otherwise stop at the NUL and leave
        // just "a".
        QTest::newRow("NUL is a character") << QByteArray("a\0bc", 4) << 2 << QByteArray("a\0", 2);
        QTest::newRow("two-byte sequences whole")
            << QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9") << 2 << QByteArray("\xC3\xA9\xC3\xA9");
        QTest::newRow("three-byte sequences whole")
            << QByteArray("\xE2\x82\xAC\xE2\x82\xAC") << 1 << QByteArray("\xE2\x82\xAC");
        QTest::newRow("four-byte sequences whole")
            << QByteArray("\xF0\x9F\x98\x80\xF0\x9F\x98\x80x") << 2
            << QByteArray("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
        QTest::newRow("lowest three-byte")
            << QByteArray("\xE0\xA0\x80z") << 1 << QByteArray("\xE0\xA0\x80");
        QTest::newRow("highest four-byte")
            << QByteArray("\xF4\x8F\xBF\xBFz") << 1 << QByteArray("\xF4\x8F\xBF\xBF");
        // A byte that starts no well-formed sequence is a character of its own.
        QTest::newRow("invalid bytes") << QByteArray("\xFF\xFE"
                                                     "ab")
                                       << 3
                                       << QByteArray("\xFF\xFE"
                                                     "a");
        QTest::newRow("stray continuation bytes") << QByteArray("\x80\x80"
                                                                "ab")
                                                  << 2 << QByteArray("\x80\x80");
        // Three bytes of a four-byte sequence followed by an ordinary letter don't form a
        // character, so each counts alone and two characters are two bytes. The first byte's
        // promised length can't be trusted without checking the bytes after it.
        QTest::newRow("sequence broken off") << QByteArray("\xF0\x9F\x98"
                                                           "ab")
                                             << 2 << QByteArray("\xF0\x9F");
        QTest::newRow("sequence cut by the end")
            << QByteArray("a\xE2\x82") << 2 << QByteArray("a\xE2");
        // C0 AF would be a slash spelled in two bytes where one is enough. Such a form is
        // malformed, so its first byte stands alone.
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << 1 << QByteArray("\xC0");
        QTest::newRow("overlong three-byte")
            << QByteArray("\xE0\x80\xAF") << 1 << QByteArray("\xE0");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << 1 << QByteArray("\xED");
        QTest::newRow("above U+10FFFF")
            << QByteArray("\xF4\x90\x80\x80") << 1 << QByteArray("\xF4");
    }
    void firstCharacters()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        QFETCH(QByteArray, first);
        // The size is passed along so that an embedded NUL doesn't end the view. The view doesn't
        // own its bytes, so text has to outlive it.
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        const std::string_view got = FirstCharacters(view, static_cast<std::size_t>(count));
        QCOMPARE(QByteArray(got.data(), static_cast<qsizetype>(got.size())), first);
    }

    void cutText_data()
    {
        // The limit is 255 characters. In UTF-8 the 300 accented letters take 600 bytes and are
        // cut to 510; the 300 emoji take 1200 and are cut to 1020.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cut");
        QTest::newRow("short") << "abc"
                               << "abc";
        QTest::newRow("exactly 255") << QString(255, 'x') << QString(255, 'x');
        QTest::newRow("ASCII") << QString(300, 'x') << QString(255, 'x');
        // Characters, not bytes: two-byte and four-byte ones stay whole.
        QTest::newRow("accents") << QString(300, QChar(0xE9)) << QString(255, QChar(0xE9));
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x8E\xA8").repeated(300)
                               << QString::fromUtf8("\xF0\x9F\x8E\xA8").repeated(255);
    }
    void cutText()
    {
        QFETCH(QString, text);
        QFETCH(QString, cut);
        QCOMPARE(QString::fromStdString(CutText(text.toStdString())), cut);
    }

    // Bytes that start no UTF-8 sequence count as one character each, as
    // everywhere else the program counts characters: the cut is bounded.
    void cutTextCountsInvalidBytes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("cut");
        QTest::newRow("stray continuation bytes")
            << QByteArray(1000, '\x80') << QByteArray(255, '\x80');
        // 254 letters and two stray bytes make 256 characters, so the cut falls between the two
        // bytes. In the next row the three bytes form one character, the 255th, and just the "y"
        // goes.
        QTest::newRow("sequence cut short at the end")
            << QByteArray(254, 'x') + "\xE2\x82" << QByteArray(254, 'x') + "\xE2";
        QTest::newRow("whole sequence at the end")
            << QByteArray(254, 'x') + "\xE2\x82\xAC" + "y" << QByteArray(254, 'x') + "\xE2\x82\xAC";
    }
    void cutTextCountsInvalidBytes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, cut);
        QCOMPARE(QByteArray::fromStdString(CutText(text.toStdString())), cut);
    }
};

// Needs no display, since this main creates a QCoreApplication. The moc include has to follow the
// class, because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestColor)
#include "tst_color.moc"
