/*
 * Checks, against real files in a temporary folder, how PrivateProfile reads and changes an ini
 * file. The data functions build tables of file contents; the tests put each row on disk, call the
 * profile and compare the returned value or the file's bytes. The tables of the one-key reads are
 * used again for readMany, so both ways of reading must agree. The write helpers wrap one change
 * in a batch, and batches of several changes are compared with the same changes made singly.
 * Failure tests also check that the old bytes stay and no extra file is left in the folder.
 */
#include "core/errors.h"
#include "storage/PrivateProfile.h"
#include "tests/ClosedFolder.h"
#include "tests/EndedProcess.h"
#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace huedora;

namespace {

// The write error's message, or what happened instead.
template<typename Write>
QString writeError(Write &&write)
{
    // Catches Error alone; an exception of another type passes through and fails the test. When
    // nothing is thrown, the marker text is returned, which differs from WriteError, so a write
    // that wrongly succeeds shows up in the comparison.
    try {
        write();
    } catch (const Error &error) {
        return QString::fromStdString(error.what());
    }
    return QStringLiteral("<no error>");
}

// The whole message expected from a failed write, whatever the cause: a size limit, a read-only
// file, a path that is no file.
const QString WriteError = QStringLiteral("Unable to write to Huedora.ini");
// Passed as the default of text reads. No test file holds this text as a value, so getting it back
// means that the key was not found, as opposed to found with an empty value.
const QString Default = QStringLiteral("<default>");

// One value written alone, in a batch of its own, as a single change of a
// setting would be written.
void writeString(PrivateProfile &profile, QStringView section, QStringView key, QStringView value)
{
    PrivateProfile::Batch batch;
    batch.writeString(section, key, value);
    profile.write(batch);
}

// Takes raw bytes, not text, so that values which are not valid UTF-8 can be written.
void writeBytes(PrivateProfile &profile, QStringView section, QStringView key, QByteArrayView value)
{
    PrivateProfile::Batch batch;
    batch.writeBytes(section, key, value);
    profile.write(batch);
}

void writeInt(PrivateProfile &profile, QStringView section, QStringView key, int value)
{
    PrivateProfile::Batch batch;
    batch.writeInt(section, key, value);
    profile.write(batch);
}

void writeBool(PrivateProfile &profile, QStringView section, QStringView key, bool value)
{
    PrivateProfile::Batch batch;
    batch.writeBool(section, key, value);
    profile.write(batch);
}

// Writes given as "Section|Key|Value", in order, added to a batch.
PrivateProfile::Batch batchOf(const QStringList &writes)
{
    PrivateProfile::Batch batch;
    for (const QString &write : writes) {
        // The pieces after the second bar are joined again, so a value may hold bars itself:
        // "A|b|c|d" gives section A, key b and value "c|d". Section and key cannot hold one. An
        // entry needs at least one bar, since parts.at(1) must exist.
        const QStringList parts = write.split(u'|');
        batch.writeString(parts.at(0), parts.at(1), parts.mid(2).join(u'|'));
    }
    return batch;
}

// Lists hidden and system entries too, so that a leftover whose name starts with a dot, or a FIFO,
// is seen. The list is sorted by name, which lets tests compare it with a fixed list.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Keys read together with the one a test is about, so that readMany keeps
// several sections and keys in play: the program's own and some of other
// spellings.
const std::vector<KeyName> Crowd {{u"Colors", u"TEXT"}, {u"Options", u"Hints"}, {u"General", u"X"},
    {u"General", u"Y"}, {u"colors", u"LINK"}, {u"Options", u"ReadPagesAs"},
    {u"Nowhere", u"BGCOLOR"}, {u"Colors", u"VLINK"}};

// readMany of one key, alone (crowd false) or among the crowd: the same
// value either way, or a marker that says they differ.
std::optional<QByteArray> manyOf(const PrivateProfile &profile, QStringView section,
    QStringView key, std::size_t maxCharacters = MaxText)
{
    const std::vector<KeyName> alone {{section, key}};
    std::vector<KeyName> crowd = Crowd;
    // The key goes in at index 3, between the crowd's own, and its value is therefore taken from
    // many[3] below. readMany answers in the order of the keys asked for, so this position and
    // that index must change together.
    crowd.insert(crowd.begin() + 3, {section, key});
    const auto one = profile.readMany(alone, maxCharacters);
    const auto many = profile.readMany(crowd, maxCharacters);
    // The marker is a present value, not an empty optional. It therefore fails the rows that
    // expect the default as well as those that expect a text.
    if (one.size() != 1 || many.size() != crowd.size() || one[0] != many[3])
        return QByteArray("<alone and in a crowd differ>");
    return one[0];
}

// A device that hands out its bytes in reads of the sizes given, in turn.
class ChunkedDevice : public QIODevice {
public:
    // Opened unbuffered so that QIODevice does not read ahead into a buffer of its own, which
    // would hide the chosen sizes from the reader. The list of sizes must not be empty, because
    // readData takes a remainder by its length.
    ChunkedDevice(QByteArray bytes, std::vector<qint64> sizes)
        : m_bytes(std::move(bytes)), m_sizes(std::move(sizes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device has no seeking and no known length, so the code under test has to get
    // along with reading forward until nothing more comes.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 maxSize) override
    {
        // Hands out the smallest of what is asked for, the size whose turn it is and what is left.
        // With sizes 3, 1, 4096, 7 and large requests, a long input comes as 3 bytes, 1 byte, 4096
        // bytes, 7 bytes, then 3 again. At the end nothing is left, so the result is 0. A call at
        // the end uses up a turn too.
        const qint64 size =
            std::min({maxSize, m_sizes[m_turn++ % m_sizes.size()], qint64(m_bytes.size()) - m_pos});
        std::memcpy(out, m_bytes.constData() + m_pos, std::size_t(std::max<qint64>(size, 0)));
        m_pos += std::max<qint64>(size, 0);
        return std::max<qint64>(size, 0);
    }
    // QIODevice requires this function; -1 reports an error, as the device is for reading.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    std::vector<qint64> m_sizes;
    // Counts the calls of readData and is never wrapped; the remainder by the number of sizes
    // picks the entry.
    std::size_t m_turn = 0;
    // The number of bytes handed out so far, never more than the length of m_bytes.
    qint64 m_pos = 0;
};
} // namespace

// Qt Test calls each private slot as a test, takes the rows from the slot of the same name with
// _data added, and calls init before each row. Rows thus share no files. A failing QCOMPARE or
// QVERIFY returns from the function it stands in, so whatever has to be undone must be undone
// before the check or by a destructor.
class TestProfile : public QObject {
    Q_OBJECT

private:
    // Owns the folder of the current row. Replacing the pointer destroys the old object, which
    // removes its folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The path of the settings file in that folder. init sets the name but makes no file; a test
    // that needs one puts it there.
    QString m_path;

private slots:
    void init()
    {
        // Gives each row a new empty folder, so that checks of the folder's whole content hold
        // regardless of what ran before.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("Huedora.ini"));
    }

    // The rows fix the file format as readString sees it: matching of names, trimming, comments,
    // duplicates, line ends and the cut at 255 characters. readManyAsReadString runs the same
    // rows, so a row added here is tested both ways.
    void readString_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QString c = QStringLiteral("Colors");
        const QString k = QStringLiteral("BGCOLOR");
        QTest::newRow("found") << bytes("[Colors]\nBGCOLOR=123456\n") << c << k << "123456";
        QTest::newRow("section in other case")
            << bytes("[colors]\nBGCOLOR=1\n") << "COLORS" << k << "1";
        QTest::newRow("key in other case") << bytes("[Colors]\nbgColor=1\n") << c << k << "1";
        QTest::newRow("blanks around names and value")
            << bytes("  [ Colors ]  \n \t BGCOLOR \t=  12 34 \t\n") << c << k << "12 34";
        QTest::newRow("empty value") << bytes("[Colors]\nBGCOLOR=\n") << c << k << "";
        QTest::newRow("blank value") << bytes("[Colors]\nBGCOLOR=  \t\n") << c << k << "";
        // The line is split at its first equals sign, so "BGCOLOR==a=b" has the value "=a=b".
        QTest::newRow("first = splits") << bytes("[Colors]\nBGCOLOR==a=b\n") << c << k << "=a=b";
        QTest::newRow("missing key") << bytes("[Colors]\nTEXT=FFFFFF\n") << c << k << Default;
        QTest::newRow("missing section") << bytes("[Options]\nBGCOLOR=1\n") << c << k << Default;
        QTest::newRow("empty file") << QByteArray() << c << k << Default;
        QTest::newRow("key before any section")
            << bytes("BGCOLOR=1\n[Colors]\nTEXT=2\n") << c << k << Default;
        QTest::newRow("section ends at the next header")
            << bytes("[Colors]\n[Options]\nBGCOLOR=1\n") << c << k << Default;
        QTest::newRow("comment ;") << bytes("[Colors]\n;BGCOLOR=1\n") << c << k << Default;
        QTest::newRow("comment #") << bytes("[Colors]\n  # BGCOLOR=1\n") << c << k << Default;
        QTest::newRow("line without =") << bytes("[Colors]\nBGCOLOR\nBGCOLOR=7\n") << c << k << "7";
        // A line with nothing before its equals sign is an entry with an empty name; it must not
        // answer a request for BGCOLOR.
        QTest::newRow("empty key matches no key")
            << bytes("[Colors]\n=000000\n") << c << k << Default;
        QTest::newRow("text after ] ignored")
            << bytes("[Colors] ; x\nBGCOLOR=1\n") << c << k << "1";
        QTest::newRow("first of duplicate keys")
            << bytes("[Colors]\nBGCOLOR=1\nbgcolor=2\n") << c << k << "1";
        // Only the first section of a name counts. The next row shows the consequence: a key that
        // stands just in the second section of that name is not found at all.
        QTest::newRow("first of duplicate sections")
            << bytes("[Colors]\nBGCOLOR=1\n[COLORS]\nBGCOLOR=2\n") << c << k << "1";
        QTest::newRow("key only in the second duplicate section")
            << bytes("[Colors]\nTEXT=1\n[Colors]\nBGCOLOR=2\n") << c << k << Default;
        // A header without its closing bracket is an ordinary line, so BGCOLOR=2 still belongs to
        // Options. This row asks Colors and gets the default; the row after it asks Options and
        // gets 2.
        QTest::newRow("unclosed header starts no section")
            << bytes("[Options]\n[Colors\nBGCOLOR=2\n") << c << k << Default;
        QTest::newRow("entries after an unclosed header stay in their section")
            << bytes("[Options]\n[Colors\nBGCOLOR=2\n") << "Options" << k << "2";
        QTest::newRow("LF") << bytes("[Colors]\nX=0\nBGCOLOR=1\n") << c << k << "1";
        QTest::newRow("CR LF") << bytes("[Colors]\r\nX=0\r\nBGCOLOR=1\r\n") << c << k << "1";
        QTest::newRow("CR") << bytes("[Colors]\rX=0\rBGCOLOR=1\r") << c << k << "1";
        // CR LF counts as one line end, while a CR or LF alone counts as one each. The blank lines
        // that come of "\r\r" and "\n\r\n" are skipped.
        QTest::newRow("mixed line ends")
            << bytes("[Colors]\r\rX=0\n\r\nBGCOLOR=1") << c << k << "1";
        QTest::newRow("LF CR is two line ends")
            << bytes("[Colors]\n\rBGCOLOR=1\n\r") << c << k << "1";
        QTest::newRow("no line end at the end") << bytes("[Colors]\nBGCOLOR=1") << c << k << "1";
        QTest::newRow("byte order mark")
            << bytes("\xEF\xBB\xBF[Colors]\nBGCOLOR=1\n") << c << k << "1";
        // Away from the start of the file the mark is part of the key's name, which then is not
        // BGCOLOR. The literal is split because the B that follows is a hexadecimal digit and
        // would be taken into the escape.
        QTest::newRow("byte order mark only at the start") << bytes("[Colors]\n\xEF\xBB\xBF"
                                                                    "BGCOLOR=1\n")
                                                           << c << k << Default;
        QTest::newRow("NUL bytes on other lines")
            << bytes("\0\0\n[Colors]\n\0junk\0\nBGCOLOR=1\n") << c << k << "1";
        QTest::newRow("NUL byte in the value")
            << bytes("[Colors]\nBGCOLOR=a\0b\n") << c << k << QString::fromUtf16(u"a\0b", 3);
        QTest::newRow("binary junk lines")
            << bytes("\x01\x02\xFF\n[Colors]\n\x80\x81=\x90\n\xFF[\nBGCOLOR=1\n") << c << k << "1";
        // The byte FF is no valid UTF-8 and decodes to U+FFFD, while the letters after it stay.
        // The literal is split so that "ab" is not read as more digits of the escape.
        QTest::newRow("invalid UTF-8 in the value") << bytes("[Colors]\nBGCOLOR=\xFF"
                                                             "ab\n")
                                                    << c << k << QString::fromUtf16(u"\uFFFDab");
        QTest::newRow("UTF-8 value") << bytes("[Colors]\nBGCOLOR=gr\xC3\xBCn\n") << c << k
                                     << QString::fromUtf16(u"gr\u00FCn");
        // The ASCII letters match in either case, "Farbe" and "FARBE", while the letter outside
        // ASCII is the same in both names.
        QTest::newRow("non-ASCII name matches exactly")
            << bytes("[Farbe \xC3\x84]\nK=1\n") << QString::fromUtf16(u"FARBE \u00C4") << "k"
            << "1";
        // Here the names differ in the case of the non-ASCII letter alone, and that is enough for
        // them not to match.
        QTest::newRow("non-ASCII letters are not folded")
            << bytes("[Farbe \xC3\x84]\nK=1\n") << QString::fromUtf16(u"Farbe \u00E4") << "K"
            << Default;

        // Ends without a line end, so rows that add none also test a value that runs up to the end
        // of the file.
        const QByteArray entry = "[Colors]\nBGCOLOR=";
        QTest::newRow("value cut to 255")
            << entry + QByteArray(300, 'a') << c << k << QString(255, 'a');
        // Each character takes two bytes here. The 600 bytes in the file are cut to 255
        // characters, which are 510 bytes; a cut at 255 bytes would split a character.
        QTest::newRow("cut counts characters, not bytes")
            << entry + QByteArray("\xC3\xA9").repeated(300) << c << k << QString(255, QChar(0xE9));
        // Each character is four bytes in the file and two units in a QString, so the expected
        // text has 255 characters but a QString length of 510.
        QTest::newRow("cut counts a surrogate pair as one")
            << entry + QByteArray("\xF0\x9F\x98\x80").repeated(300) << c << k
            << QString::fromUtf16(u"\U0001F600").repeated(255);
        // Trimming comes before the cut. The 300 blanks stand before a "b", so they are part of
        // the value, and the first 255 characters are "a" and 254 blanks. Trimming after the cut
        // would leave just "a".
        QTest::newRow("inner blanks before more text are kept") << entry + "a" +
                QByteArray(300, ' ') + "b\n" << c << k << "a" + QString(254, ' ');
        QTest::newRow("long trailing blanks trimmed") << entry + "a" + QByteArray(5000, ' ') + "\n"
                                                      << c << k << "a";
        QTest::newRow("long blanks after the key") << "[Colors]\nBGCOLOR" + QByteArray(5000, ' ') +
                "=1\n" << c << k << "1";
        // The name in the file and the name asked for are the same 5000 letters, yet the default
        // is expected: names this long do not match.
        QTest::newRow("huge key matches nothing") << "[Colors]\n" + QByteArray(5000, 'B') + "=1\n"
                                                  << c << QString(5000, 'B') << Default;
        QTest::newRow("long blanks before the value") << entry + QByteArray(5000, ' ') + "1\n"
                                                      << c << k << "1";
    }
    // The file is written first, then a new profile reads it with the marker as the default.
    void readString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QVERIFY(putFile(m_path, file));
        QCOMPARE(PrivateProfile(m_path).readString(section, key, Default), expected);
    }

    // readMany finds what the one-key reads find, and the conversions of its
    // bytes give what they give: over the tables of the one-key reads.
    void readManyAsReadString_data() { readString_data(); }
    // manyOf asks for the key alone and among others. The first comparison holds the result
    // against the table, the second against readString on the same profile.
    void readManyAsReadString()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QVERIFY(putFile(m_path, file));
        const PrivateProfile profile(m_path);
        QCOMPARE(PrivateProfile::stringOf(manyOf(profile, section, key), Default), expected);
        QCOMPARE(PrivateProfile::stringOf(manyOf(profile, section, key), Default),
            profile.readString(section, key, Default));
    }

    void readManyAsReadBytes_data() { readBytes_data(); }
    void readManyAsReadBytes()
    {
        QFETCH(QByteArray, file);
        // The column is an int because the table is written with plain numbers; the reads take a
        // size_t.
        QFETCH(int, maxCharacters);
        QFETCH(QByteArray, expected);
        QVERIFY(putFile(m_path, file));
        const PrivateProfile profile(m_path);
        const auto max = static_cast<std::size_t>(maxCharacters);
        // The limit is applied twice, by readMany and by bytesOf, and the second cut must take
        // nothing more away. Six characters ending in an emoji are nine bytes, so a limit counted
        // in bytes would show here.
        QCOMPARE(
            PrivateProfile::bytesOf(manyOf(profile, u"colors", u"bgcolor", max), "<default>", max),
            expected);
        // Read with the default cut and cut again, as a caller wanting both
        // a text and its first bytes does.
        QCOMPARE(PrivateProfile::bytesOf(manyOf(profile, u"colors", u"bgcolor"), "<default>", max),
            expected);
    }

    void readManyAsReadInt_data() { readInt_data(); }
    // The names are asked for in lower case while the file has "General" and "X", so the rows also
    // cover matching without regard to case.
    void readManyAsReadInt()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, def);
        QFETCH(int, expected);
        QVERIFY(putFile(m_path, "[General]\n" + line + "\n"));
        const PrivateProfile profile(m_path);
        QCOMPARE(PrivateProfile::intOf(manyOf(profile, u"general", u"x"), def), expected);
    }

    void readManyAsReadBool_data() { readBool_data(); }
    void readManyAsReadBool()
    {
        // The line stands for the whole content of the section, so a row can leave the key out by
        // giving another one.
        QFETCH(QByteArray, line);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        QVERIFY(putFile(m_path, "[Options]\n" + line + "\n"));
        const PrivateProfile profile(m_path);
        QCOMPARE(PrivateProfile::boolOf(manyOf(profile, u"Options", u"Hints"), def), expected);
    }

    void readManyWithoutFile_data() { readWithoutFile_data(); }
    void readManyWithoutFile()
    {
        QFETCH(QString, setup);
        QString path = m_path;
        if (setup == "folder")
            path = m_dir->filePath("no/such/Huedora.ini");
        if (setup == "directory")
            QVERIFY(QDir(m_dir->path()).mkdir("Huedora.ini"));
        // A plain open for reading of a FIFO that has no writer blocks. Were the path opened that
        // way, this row would hang rather than fail.
        if (setup == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        if (setup == "parent") {
            QVERIFY(putFile(m_path, "[Colors]\nBGCOLOR=1\n"));
            path = m_path + "/Huedora.ini";
        }
        // A file that cannot be read is no error: the result still has one entry for each key
        // asked for, and each entry is empty.
        const auto values = PrivateProfile(path).readMany(Crowd);
        QCOMPARE(values.size(), Crowd.size());
        for (const auto &value : values)
            QVERIFY(!value);
    }

    // The program's key table reads in one pass as each of its keys does
    // alone, in the table's order.
    void readManyOfTheKeyTable_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("a file the program wrote")
            << bytes("[Colors]\nBGCOLOR=102030\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                     "[Options]\nHints=1\nToolBar=0\nSaveSettings=1\n[General]\nX=100\nY=80\n");
        QTest::newRow("by hand, other order and case, keys missing")
            << bytes("; mine\r\n[general]\r\ny=5\r\n[OPTIONS]\r\nreadpagesas = Dark \r\n"
                     "LinksUnderlined=1\r\n[colors]\r\nbgcolor=ABC\r\n");
        // The marker stands for no file at all. An empty array would make an empty file instead.
        QTest::newRow("no file") << QByteArray("<none>");
    }
    void readManyOfTheKeyTable()
    {
        QFETCH(QByteArray, file);
        if (file != "<none>")
            QVERIFY(putFile(m_path, file));
        const PrivateProfile profile(m_path);
        // Entry i of the result belongs to entry i of SettingKeys, which is why the loop can use
        // one index for both. The sizes are compared first so that the loop stays inside the
        // result.
        const auto values = profile.readMany(SettingKeys);
        QCOMPARE(values.size(), SettingKeys.size());
        for (std::size_t i = 0; i < SettingKeys.size(); ++i) {
            // The table's names are Latin-1 text, while the one-key reads take UTF-16 views, so
            // they are converted for the comparison.
            const QString section = QString::fromLatin1(SettingKeys[i].section);
            const QString key = QString::fromLatin1(SettingKeys[i].key);
            QCOMPARE(PrivateProfile::bytesOf(values[i], "<default>"),
                profile.readBytes(section, key, "<default>"));
            QCOMPARE(PrivateProfile::stringOf(values[i], Default),
                profile.readString(section, key, Default));
        }
    }
    // The rows carry no expected values, since the test works them out with the one-key scan.
    // Inputs can therefore be random or very large without anyone writing down the right answers.
    void readManyMatchesOneKeyScans_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Fragments of the format, put together at random. They make headers with blanks or
        // without a bracket, lines with several equals signs, mixed line ends, and UTF-8 sequences
        // that are complete, cut short or torn apart.
        const char *const pieces[] = {"[Colors]", "[colors ]", "[ COLORS]", "[Options]",
            "[General]", "[Colors", "]", "[", "BGCOLOR", "bgcolor", "TEXT", "Hints", "X", "Y", "=",
            "==", " ", "\t", "  ", "\r", "\n", "\r\n", "\n\r", ";", "#", "1", "abc", "\xEF\xBB\xBF",
            "\xFF", "\xC3", "\xA9", "\xF0\x9F\x98\x80", "\xE0\x80", "\0"};
        // The fixed seed gives the same 300 files in each run, so a failing row can be run again
        // by its name. Changing the pieces or the order of the random calls changes the files
        // behind the names.
        QRandomGenerator random(20240611);
        for (int row = 0; row < 300; ++row) {
            QByteArray file;
            // The upper bound is excluded, so a file is made of 1 to 119 pieces.
            const int count = random.bounded(1, 120);
            for (int i = 0; i < count; ++i)
                file += pieces[random.bounded(int(std::size(pieces)))];
            QTest::addRow("random %d", row) << file;
        }
        // Past the block of a megabyte: a line across its end at several
        // offsets, a line longer than a block, CR LF split between blocks.
        const qsizetype block = 1024 * 1024;
        // The megabyte is 1048576 bytes, so the first three offsets are 1048575, 1048576 and
        // 1048577. The other two lie seven bytes before the first boundary and five bytes after
        // the third.
        for (const qsizetype at : {block - 1, block, block + 1, block - 7, 3 * block + 5}) {
            // "[Colors]" with its line end and "; " make 11 bytes, so the CR lands exactly at
            // offset "at". For block - 1 the CR is the last byte of the first megabyte and its LF
            // the first byte of the next; the pair must still count as one line end.
            QByteArray file = "[Colors]\n; " + QByteArray(at - 11, 'x') + "\r\nBGCOLOR=1\n";
            QTest::addRow("a line end at %lld", static_cast<long long>(at)) << file;
            QByteArray split = "[Colors]\nTEXT=2\n" + QByteArray(at - 15, ';');
            split += "\r\n[Options]\nHints=0\n";
            QTest::addRow("CR LF across a block at %lld", static_cast<long long>(at)) << split;
        }
        // BGCOLOR=2 stands under the three-megabyte header and no longer under Colors, so losing
        // the header on the way would give Colors a key it does not have.
        QTest::newRow("a header longer than a block")
            << "[Colors]\nTEXT=1\n[" + QByteArray(3 * block, 'a') + "]\nBGCOLOR=2\n";
        // The long key must be passed over as one line, and BGCOLOR after it must still be found.
        QTest::newRow("a key longer than a block")
            << "[Colors]\n" + QByteArray(2 * block, 'k') + "=1\nBGCOLOR=2\n";
        QTest::newRow("a value longer than a block")
            << "[Colors]\nBGCOLOR=" + QByteArray(2 * block, 'v') + " \nTEXT=3";
        // The name ends long before its equals sign, so the name has to be kept while more than a
        // block of blanks goes by.
        QTest::newRow("blanks longer than a block after a key")
            << "[Colors]\nBGCOLOR" + QByteArray(2 * block, ' ') + "=4\n";
        QTest::newRow("blanks longer than a block after a value")
            << "[Colors]\nBGCOLOR=5" + QByteArray(2 * block, ' ') + "\n";
        // The four bytes repeated 400000 times make 1600000, more than a block, without a single
        // LF. Lines have to be found by CR alone across the boundary.
        QTest::newRow("CR only, many lines")
            << "[Colors]\r" + QByteArray("; c\r").repeated(400000) + "BGCOLOR=6\r";
        // At the limit of what a line's field keeps.
        QTest::newRow("a value with blanks across the field limit") << "[Colors]\nBGCOLOR=v" +
                QByteArray(5000, ' ') + "b\nTEXT=v" + QByteArray(5000, ' ') + "\n";
        // One value is 4096 bytes, the other a byte longer, which puts them on either side of the
        // limit. The second also runs up to the end of the file.
        QTest::newRow("a value as long as the field limit")
            << "[Colors]\nBGCOLOR=" + QByteArray(4096, 'v') + "\nTEXT=" + QByteArray(4097, 'v');
        QTest::newRow("names longer than the field limit")
            << "[" + QByteArray(5000, 'S') + "]\nK=1\n[Colors]\n" + QByteArray(5000, 'K') + "=2\n";
        // The two blanks after the 4096 letters must not count as part of the name, or a name of
        // just the allowed length would be taken for one that is too long.
        QTest::newRow("names as long as the field limit") << "[" + QByteArray(4096, 'S') +
                "]\nK=1\n[Colors]\n" + QByteArray(4096, 'K') + "  =2\n";
        // The comment line is longer than a block and comes between two sections, so the header
        // after it has to be recognized at the start of a line whose predecessor began in another
        // block.
        QTest::newRow("a header after a long last line")
            << "[General]\nX=1\n" + QByteArray(block + 3, '#') + "\n[Colors]\nBGCOLOR=7";
    }
    void readManyMatchesOneKeyScans()
    {
        QFETCH(QByteArray, file);
        // These names equal those in the rows about the field limit: 5000 letters lie beyond it,
        // 4096 exactly on it. Both sides of the comparison have to treat them alike.
        const QString LongSection(5000, 'S');
        const QString LongKey(5000, 'K');
        const QString LimitSection(4096, 'S');
        const QString LimitKey(4096, 'K');
        // Colors/BGCOLOR appears in two spellings, so one entry in the file has to fill two places
        // of the result. Empty sections and keys are asked for too, as are names that most rows do
        // not contain.
        const std::vector<KeyName> keys {{u"Colors", u"BGCOLOR"}, {u"Colors", u"TEXT"},
            {u"Options", u"Hints"}, {u"General", u"X"}, {u"general", u"Y"}, {u"Colors", u"X"},
            {u"colors", u"bgcolor"}, {u"", u""}, {u"Colors", u""}, {u"", u"BGCOLOR"},
            {LongSection, u"K"}, {u"Colors", LongKey}, {LimitSection, u"K"}, {u"Colors", LimitKey}};
        // With the largest limit no value is cut to a number of characters, so differences far
        // into a long value are compared as well.
        constexpr std::size_t Uncut = std::numeric_limits<std::size_t>::max();
        std::vector<std::optional<QByteArray>> expected;
        // The one-key scan gives the expected values. Each key gets a new buffer because a scan
        // moves the position in its device, and the next one has to start at the first byte.
        for (const KeyName &k : keys) {
            QBuffer one(&file);
            QVERIFY(one.open(QIODevice::ReadOnly));
            expected.push_back(PrivateProfile::findBytes(one, k.section, k.key, Uncut));
        }
        // The same file in four patterns of reads: as much as is asked for, single bytes, small
        // uneven pieces, and a megabyte followed by five bytes. The result must not depend on
        // where a read happens to end.
        for (const std::vector<qint64> &sizes :
            std::vector<std::vector<qint64>> {{1 << 30}, {1}, {3, 1, 4096, 7}, {1 << 20, 5}}) {
            // One byte a read is slow for the megabyte rows; they are read in
            // the larger sizes only.
            if (sizes.front() == 1 && file.size() > 100000)
                continue;
            // A new device for each pattern, since a sequential one cannot be rewound.
            ChunkedDevice in(file, sizes);
            const auto got = PrivateProfile::findMany(in, keys, Uncut);
            QCOMPARE(got.size(), keys.size());
            for (std::size_t i = 0; i < keys.size(); ++i) {
                // The message names the key's index and the first size of the pattern. Values are
                // shortened to 40 bytes and percent-encoded, so that megabytes of data and control
                // bytes do not end up in the test's output.
                QVERIFY2(got[i] == expected[i],
                    qPrintable(
                        QStringLiteral("key %1 in reads of %2: %3 instead of %4")
                            .arg(i)
                            .arg(sizes.front())
                            .arg(QString::fromLatin1(
                                     got[i].value_or("<none>").left(40).toPercentEncoding()),
                                QString::fromLatin1(
                                    expected[i].value_or("<none>").left(40).toPercentEncoding()))));
            }
        }
        // And the text as readString decodes and cuts it.
        QVERIFY(putFile(m_path, file));
        // The second part goes through the file and the default limit, where the first part used
        // devices and no cut.
        const PrivateProfile profile(m_path);
        const auto values = profile.readMany(keys);
        for (std::size_t i = 0; i < keys.size(); ++i)
            QCOMPARE(PrivateProfile::stringOf(values[i], Default),
                profile.readString(keys[i].section, keys[i].key, Default));
    }

    // The rows name a situation, not a path; the test builds it, because the folder exists only
    // once init has run.
    void readWithoutFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing file") << "none";
        QTest::newRow("missing folder") << "folder";
        QTest::newRow("path is a directory") << "directory";
        QTest::newRow("parent is a regular file") << "parent";
        QTest::newRow("path is a FIFO") << "fifo";
    }
    void readWithoutFile()
    {
        QFETCH(QString, setup);
        QString path = m_path;
        if (setup == "folder")
            path = m_dir->filePath("no/such/Huedora.ini");
        if (setup == "directory")
            QVERIFY(QDir(m_dir->path()).mkdir("Huedora.ini"));
        // With no writer at the other end, a plain open for reading would wait forever, so this
        // row also checks that reading does not block.
        if (setup == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        // The path leads through a regular file, so no file can exist there. This differs from a
        // missing folder, which could be made.
        if (setup == "parent") {
            QVERIFY(putFile(m_path, "[Colors]\nBGCOLOR=1\n"));
            path = m_path + "/Huedora.ini";
        }
        const PrivateProfile profile(path);
        QCOMPARE(profile.readString(u"Colors", u"BGCOLOR", Default), Default);
        // Each default differs from what a fallback to zero or false would give, so the tests can
        // tell the caller's default from a made-up value.
        QCOMPARE(profile.readInt(u"General", u"X", 7), 7);
        QCOMPARE(profile.readBool(u"Options", u"Hints", true), true);
    }

    // Texts that are no number, or one that does not fit, give the default. It is 9 in those rows
    // and 0 in most of the others, so the two outcomes cannot be confused.
    void readInt_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << QByteArray("X=203") << 0 << 203;
        QTest::newRow("negative") << QByteArray("X=-5") << 0 << -5;
        QTest::newRow("plus sign") << QByteArray("X=+7") << 0 << 7;
        QTest::newRow("0x") << QByteArray("X=0x20") << 0 << 32;
        QTest::newRow("0X") << QByteArray("X=0X1f") << 0 << 31;
        QTest::newRow("$") << QByteArray("X=$20") << 0 << 32;
        // The default is 1 here because the expected value is 0; with a default of 0 the row would
        // pass even if the text were refused.
        QTest::newRow("0x0") << QByteArray("X=0x0") << 1 << 0;
        // Hexadecimal numbers may fill all 32 bits, and the pattern is taken as a signed int,
        // which makes this one -1. The row with nine hexadecimal digits needs 33 bits and is
        // refused.
        QTest::newRow("all 32 bits") << QByteArray("X=0xFFFFFFFF") << 0 << -1;
        QTest::newRow("lowest") << QByteArray("X=-2147483648") << 0 << INT_MIN;
        QTest::newRow("blanks trimmed") << QByteArray("X=  12 \t") << 0 << 12;
        QTest::newRow("letters") << QByteArray("X=abc") << 9 << 9;
        QTest::newRow("empty") << QByteArray("X=") << 9 << 9;
        QTest::newRow("missing") << QByteArray("Y=1") << 9 << 9;
        QTest::newRow("0x alone") << QByteArray("X=0x") << 9 << 9;
        QTest::newRow("0x with a non-digit") << QByteArray("X=0x1G") << 9 << 9;
        // A sign and a hexadecimal prefix do not go together, although each is accepted by itself.
        QTest::newRow("0x only at the start") << QByteArray("X=-0x10") << 9 << 9;
        QTest::newRow("x without 0") << QByteArray("X=x20") << 9 << 9;
        QTest::newRow("inner blank") << QByteArray("X=1 2") << 9 << 9;
        // One more than INT_MAX. As a decimal number it is refused, not wrapped to a negative one.
        QTest::newRow("too large") << QByteArray("X=2147483648") << 9 << 9;
        QTest::newRow("hex too large") << QByteArray("X=0x100000000") << 9 << 9;
        // Ten thousand digits do not fit in an int, and neither do their first 255, so the default
        // is expected whether or not the text is cut before it is converted.
        QTest::newRow("huge number") << "X=" + QByteArray(10000, '1') << 9 << 9;
    }
    void readInt()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, def);
        QFETCH(int, expected);
        QVERIFY(putFile(m_path, "[General]\n" + line + "\n"));
        QCOMPARE(PrivateProfile(m_path).readInt(u"general", u"x", def), expected);
    }

    // A boolean is read as a number: zero is false, any other number is true, and a text that is
    // no number gives the default. In rows with a valid number the default is the opposite of the
    // expected value, so falling back to it would fail.
    void readBool_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0x0") << QByteArray("Hints=0x0") << true << false;
        QTest::newRow("abc, default true") << QByteArray("Hints=abc") << true << true;
        QTest::newRow("abc, default false") << QByteArray("Hints=abc") << false << false;
        QTest::newRow("1") << QByteArray("Hints=1") << false << true;
        QTest::newRow("0") << QByteArray("Hints=0") << true << false;
        QTest::newRow("other non-zero") << QByteArray("Hints=2") << false << true;
        QTest::newRow("negative") << QByteArray("Hints=-1") << false << true;
        QTest::newRow("hex non-zero") << QByteArray("Hints=0x10") << false << true;
        QTest::newRow("empty") << QByteArray("Hints=") << true << true;
        // The line holds another key with the opposite value, so reading the wrong line would
        // show.
        QTest::newRow("missing, default true") << QByteArray("ToolBar=0") << true << true;
        QTest::newRow("missing, default false") << QByteArray("ToolBar=1") << false << false;
    }
    void readBool()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        QVERIFY(putFile(m_path, "[Options]\n" + line + "\n"));
        QCOMPARE(PrivateProfile(m_path).readBool(u"Options", u"Hints", def), expected);
    }

    // Writes given as "Section/Key=Value", in order, on a file that is not
    // there yet (nor is its folder).
    void writeNewFile_data()
    {
        // Sections and keys are expected in the order of their first write, not sorted.
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("closing with settings saved")
            << QStringList {"Colors/BGCOLOR=000000", "Colors/TEXT=FFFFFF", "Colors/LINK=008080",
                   "Colors/VLINK=00FFFF", "Options/Hints=1", "Options/ToolBar=1",
                   "Options/SaveSettings=1", "General/X=203", "General/Y=135"}
            << QByteArray("[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                          "[Options]\nHints=1\nToolBar=1\nSaveSettings=1\n"
                          "[General]\nX=203\nY=135\n");
        QTest::newRow("closing without saving")
            << QStringList {"General/X=0", "General/Y=0", "Colors/BGCOLOR=000000",
                   "Colors/TEXT=FFFFFF", "Colors/LINK=008080", "Colors/VLINK=00FFFF",
                   "Options/Hints=1", "Options/SaveSettings=0"}
            << QByteArray("[General]\nX=0\nY=0\n"
                          "[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                          "[Options]\nHints=1\nSaveSettings=0\n");
        // The later writes use other spellings and must find the existing lines: "general/x=3"
        // changes X to 3 in its old place and leaves the name as it was first written.
        QTest::newRow("a rewrite keeps its place")
            << QStringList {"General/X=1", "General/Y=2", "Options/Hints=1", "general/x=3",
                   "OPTIONS/HINTS=0"}
            << QByteArray("[General]\nX=3\nY=2\n[Options]\nHints=0\n");
    }
    void writeNewFile()
    {
        QFETCH(QStringList, writes);
        QFETCH(QByteArray, expected);
        // Neither "config" nor "deeper" exists, so the first write has to make both folders.
        const QString path = m_dir->filePath("config/deeper/Huedora.ini");
        PrivateProfile profile(path);
        for (const QString &write : writes) {
            // For "General/X=203" the slash is at 7 and the equals sign at 9, which gives the
            // section General, a key of 9 - 7 - 1 = 1 letter, and the value 203. Each change is
            // written by itself, so the file is rewritten once per entry.
            const qsizetype slash = write.indexOf('/');
            const qsizetype equals = write.indexOf('=');
            writeString(profile, write.left(slash), write.mid(slash + 1, equals - slash - 1),
                write.mid(equals + 1));
        }
        QCOMPARE(fileBytes(path), expected);
        // Nothing but the file is left behind in its folder.
        QCOMPARE(QDir(QFileInfo(path).absolutePath())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList {"Huedora.ini"});
    }

    // Each row is a file, one change and the exact bytes expected afterwards. Comparing all bytes
    // shows that lines the change does not concern are kept as they are, odd ones included.
    void writeExisting_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        const QString c = QStringLiteral("Colors");
        const QString k = QStringLiteral("BGCOLOR");
        QTest::newRow("replaced in place, the rest kept")
            << bytes("; mine\n[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\n\n[General]\nX=1\n") << c << k
            << "ABCDEF"
            << bytes("; mine\n[Colors]\nBGCOLOR=ABCDEF\nTEXT=FFFFFF\n\n[General]\nX=1\n");
        // A replaced line is built anew from the name in the file and the new value. The
        // indentation and the blanks around the equals sign go, but the spelling "bgColor" stays.
        QTest::newRow("replaced key keeps the file's spelling")
            << bytes("[colors]\n  bgColor = 1  \nTEXT=2\n") << c << k << "9"
            << bytes("[colors]\nbgColor=9\nTEXT=2\n");
        // The replaced line keeps its own line end, even in a file that mixes CR LF and LF.
        QTest::newRow("replaced line keeps its CR LF")
            << bytes("[Colors]\r\nBGCOLOR=1\r\nTEXT=2\n") << c << k << "9"
            << bytes("[Colors]\r\nBGCOLOR=9\r\nTEXT=2\n");
        QTest::newRow("replaced line keeps its CR")
            << bytes("[Colors]\rBGCOLOR=1\rTEXT=2\r") << c << k << "9"
            << bytes("[Colors]\rBGCOLOR=9\rTEXT=2\r");
        QTest::newRow("replaced last line without a line end")
            << bytes("[Colors]\nBGCOLOR=1") << c << k << "9" << bytes("[Colors]\nBGCOLOR=9");
        QTest::newRow("first of duplicate keys replaced")
            << bytes("[Colors]\nBGCOLOR=1\nbgcolor=3\n") << c << k << "9"
            << bytes("[Colors]\nBGCOLOR=9\nbgcolor=3\n");
        // A new key goes right after the last line that is an entry. "no equals" is not one, so
        // BGCOLOR lands before it and not at the end of the section.
        QTest::newRow("new key after the last entry, before blanks and comments")
            << bytes("[Colors]\nTEXT=1\nno equals\n\n; next\n[Options]\nHints=1\n") << c << k << "9"
            << bytes("[Colors]\nTEXT=1\nBGCOLOR=9\nno equals\n\n; next\n[Options]\nHints=1\n");
        QTest::newRow("new key in a section without entries")
            << bytes("[Colors]\n;BGCOLOR=1\n[Options]\n") << c << k << "9"
            << bytes("[Colors]\nBGCOLOR=9\n;BGCOLOR=1\n[Options]\n");
        QTest::newRow("new key in the last section")
            << bytes("[Options]\n[Colors]\nTEXT=1\n") << c << k << "9"
            << bytes("[Options]\n[Colors]\nTEXT=1\nBGCOLOR=9\n");
        // The last line first gets the line end it lacks; otherwise the new entry would run on
        // from its value as "TEXT=1BGCOLOR=9".
        QTest::newRow("new key after a last line without a line end")
            << bytes("[Colors]\nTEXT=1") << c << k << "9" << bytes("[Colors]\nTEXT=1\nBGCOLOR=9\n");
        QTest::newRow("new key after a header without a line end")
            << bytes("[Colors]") << c << k << "9" << bytes("[Colors]\nBGCOLOR=9\n");
        QTest::newRow("new key into the first of duplicate sections")
            << bytes("[Colors]\nTEXT=1\n[colors]\nBGCOLOR=1\n") << c << k << "9"
            << bytes("[Colors]\nTEXT=1\nBGCOLOR=9\n[colors]\nBGCOLOR=1\n");
        // "=x" has an empty name but still counts as an entry when the place for a new key is
        // looked for, so the new line follows it.
        QTest::newRow("an empty key is an entry of its own")
            << bytes("[Colors]\n=x\n") << c << k << "9" << bytes("[Colors]\n=x\nBGCOLOR=9\n");
        QTest::newRow("new section at the end")
            << bytes("[Options]\nHints=1\n") << c << k << "9"
            << bytes("[Options]\nHints=1\n[Colors]\nBGCOLOR=9\n");
        QTest::newRow("new section after a last line without a line end")
            << bytes("[Options]\nHints=1") << c << k << "9"
            << bytes("[Options]\nHints=1\n[Colors]\nBGCOLOR=9\n");
        QTest::newRow("unclosed header is no section")
            << bytes("[Colors\nBGCOLOR=1\n") << c << k << "9"
            << bytes("[Colors\nBGCOLOR=1\n[Colors]\nBGCOLOR=9\n");
        QTest::newRow("lines before the first section kept")
            << bytes("BGCOLOR=1\n\n[Colors]\n") << c << k << "9"
            << bytes("BGCOLOR=1\n\n[Colors]\nBGCOLOR=9\n");
        QTest::newRow("CR LF file gets CR LF lines")
            << bytes("[Options]\r\nHints=1\r\n") << c << k << "9"
            << bytes("[Options]\r\nHints=1\r\n[Colors]\r\nBGCOLOR=9\r\n");
        QTest::newRow("CR LF file without a last line end")
            << bytes("[Colors]\r\nTEXT=1") << c << k << "9"
            << bytes("[Colors]\r\nTEXT=1\r\nBGCOLOR=9\r\n");
        // New lines end in CR LF or LF. A file that uses CR alone gets LF for the added lines,
        // while its old lines keep their CR.
        QTest::newRow("CR file gets LF lines")
            << bytes("[Options]\rHints=1\r") << c << k << "9"
            << bytes("[Options]\rHints=1\r[Colors]\nBGCOLOR=9\n");
        QTest::newRow("byte order mark kept")
            << bytes("\xEF\xBB\xBF[Colors]\nBGCOLOR=1\n") << c << k << "9"
            << bytes("\xEF\xBB\xBF[Colors]\nBGCOLOR=9\n");
        QTest::newRow("binary junk, NUL bytes and invalid UTF-8 kept")
            << bytes("\xFF\xFE\0\n[Colors]\n\x80=\xC3\n\0\0\nBGCOLOR=1\n\x01\x02\r\n") << c << k
            << "9" << bytes("\xFF\xFE\0\n[Colors]\n\x80=\xC3\n\0\0\nBGCOLOR=9\n\x01\x02\r\n");
        QTest::newRow("empty file")
            << QByteArray() << c << k << "9" << bytes("[Colors]\nBGCOLOR=9\n");
        QTest::newRow("blank lines only")
            << bytes("\n\n") << c << k << "9" << bytes("\n\n[Colors]\nBGCOLOR=9\n");
        QTest::newRow("empty value")
            << bytes("[Colors]\nBGCOLOR=1\n") << c << k << "" << bytes("[Colors]\nBGCOLOR=\n");
        // The value ends at its first line end, so "[X]" does not become a header of its own and
        // one write cannot add more than its own line.
        QTest::newRow("value written up to its LF")
            << QByteArray() << c << k << "AB\n[X]" << bytes("[Colors]\nBGCOLOR=AB\n");
        QTest::newRow("value written up to its CR") << bytes("[Colors]\nBGCOLOR=1\n") << c << k
                                                    << "AB\rCD" << bytes("[Colors]\nBGCOLOR=AB\n");
        QTest::newRow("UTF-8 value") << QByteArray() << c << k << QString::fromUtf16(u"gr\u00FCn")
                                     << bytes("[Colors]\nBGCOLOR=gr\xC3\xBCn\n");
    }
    // Reads the whole file back after a single write, since a lookup by key would not notice
    // changes in other lines.
    void writeExisting()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QVERIFY(putFile(m_path, before));
        PrivateProfile profile(m_path);
        writeString(profile, section, key, value);
        QCOMPARE(fileBytes(m_path), after);
    }

    // One replace with several writes leaves the bytes the same writes made
    // one at a time leave.
    void batchMatchesSingleWrites_data()
    {
        // Tells a missing file from an empty one, as both have no bytes in the "before" column.
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("writes");

        const QStringList saved {"Colors|BGCOLOR|000000", "Colors|TEXT|FFFFFF",
            "Colors|LINK|008080", "Colors|VLINK|00FFFF", "Options|Hints|1", "Options|ToolBar|1",
            "Options|SaveSettings|1", "General|X|203", "General|Y|135"};
        const QStringList kept {"General|X|0", "General|Y|0", "Colors|BGCOLOR|000000",
            "Colors|TEXT|FFFFFF", "Colors|LINK|008080", "Colors|VLINK|00FFFF", "Options|Hints|1",
            "Options|SaveSettings|0"};
        QTest::newRow("close with settings saved, no file") << false << QByteArray() << saved;
        QTest::newRow("close without saving, no file") << false << QByteArray() << kept;
        QTest::newRow("empty file") << true << QByteArray() << saved;
        QTest::newRow("close into a hand-written file")
            << true << bytes("; my notes\n[Other]\nKey=kept\n[colors]\nbgcolor=000000\nExtra=1\n")
            << saved;
        QTest::newRow("close without saving into a full file")
            << true
            << bytes("[Colors]\nBGCOLOR=112233\nTEXT=FFFFFF\nLINK=008080\nVLINK=00FFFF\n"
                     "[Options]\nToolBar=0\nHints=1\nSaveSettings=1\n[General]\nX=50\nY=60\n")
            << kept;
        QTest::newRow("CR LF file")
            << true << bytes("[Colors]\r\nBGCOLOR=1\r\n[General]\r\nX=1\r\n") << saved;
        QTest::newRow("CR file") << true << bytes("[Colors]\rBGCOLOR=1\rTEXT=2\r") << saved;
        QTest::newRow("last entry without a line end, replaced, then a key added")
            << true << bytes("[Colors]\nBGCOLOR=1")
            << QStringList {"Colors|BGCOLOR|2", "Colors|TEXT|3", "Options|Hints|1"};
        // The header lacks its line end when the section is added behind it. After both writes the
        // file should be "[Colors]", "TEXT=2", "[Options]", "Hints=1", each on its own line: the
        // later key still goes under the first header.
        QTest::newRow("header at the end, a section added before its key")
            << true << bytes("[Colors]") << QStringList {"Options|Hints|1", "Colors|TEXT|2"};
        QTest::newRow("header at the end, its key added before a section")
            << true << bytes("[Colors]") << QStringList {"Colors|TEXT|2", "Options|Hints|1"};
        QTest::newRow("entry at the end, a section added before a key")
            << true << bytes("[Options]\nHints=1")
            << QStringList {"Colors|BGCOLOR|1", "Options|ToolBar|0", "Colors|TEXT|2"};
        QTest::newRow("junk at the end without a line end")
            << true << bytes("\x01junk") << QStringList {"Colors|BGCOLOR|1", "General|X|2"};
        // The last value wins in the place of the first: BGCOLOR=3, then TEXT=2. The third write
        // has to find the line that the first one changed within the same batch.
        QTest::newRow("a key written twice")
            << true << bytes("[Colors]\nBGCOLOR=0\n")
            << QStringList {"Colors|BGCOLOR|1", "Colors|TEXT|2", "colors|bgcolor|3"};
        // The second spelling has to find a line that so far exists only in the batch. The result
        // keeps "Extra" as first written, with the value 3, after TEXT=2.
        QTest::newRow("a new key written twice in two spellings")
            << true << bytes("[Colors]\nTEXT=0\n")
            << QStringList {"Colors|Extra|1", "Colors|TEXT|2", "COLORS|EXTRA|3"};
        QTest::newRow("a new section written in three spellings")
            << false << QByteArray()
            << QStringList {"Options|Hints|1", "options|ToolBar|0", "OPTIONS|hints|0"};
        // The writes jump between sections, but each lands in its own: A gets a=2 and new=3, B
        // gets b=4 and new=1, C gets c=1, and the new section D comes last with d=1 and e=2.
        QTest::newRow("sections interleaved")
            << true << bytes("[A]\na=1\n[B]\nb=1\n[C]\n")
            << QStringList {"B|new|1", "A|a|2", "D|d|1", "C|c|1", "A|new|3", "D|e|2", "B|b|4"};
        // All three writes concern the first section. Its first BGCOLOR ends as 7, the second
        // "bgcolor=2" stays, and TEXT=8 is added there although the later duplicate section has a
        // TEXT.
        QTest::newRow("duplicate sections and keys in the file")
            << true << bytes("[Colors]\nBGCOLOR=1\nbgcolor=2\n[colors]\nTEXT=1\n")
            << QStringList {"Colors|BGCOLOR|9", "Colors|TEXT|8", "Colors|bgcolor|7"};
        QTest::newRow("comments, blanks and junk")
            << true
            << bytes(
                   "\xEF\xBB\xBF; c\n\n[Colors]\n junk\n  BGCOLOR = 1 \n;x\n\n[Options\n\x00\xFF\n"
                   "[General]  \nX=1")
            << saved;
        QTest::newRow("byte order mark only") << true << bytes("\xEF\xBB\xBF") << saved;
        QTest::newRow("values cut at their line ends")
            << true << bytes("[Colors]\nBGCOLOR=1\n")
            << QStringList {"Colors|BGCOLOR|a\nb", "Colors|TEXT|c\rd", "Options|Hints|\r"};
        QTest::newRow("empty names") << true << bytes("[Colors]\n=1\n")
                                     << QStringList {"||1", "Colors||2", "||3", "Colors|K|4"};
        // Names whose lines read back as other names, or as none.
        QTest::newRow("names that do not read back")
            << true << bytes("[Colors]\nTEXT=1\n")
            << QStringList {"Colors|A=B|1", "Colors|A=B|2", "S]x|K|1", "S]x|K|2",
                   "Colors| padded |1", "Colors| padded |2", "Colors|[Head]|1", "Colors|TEXT|2",
                   "Colors|;c|1", "Colors|;c|2", "Colors|two\nlines|1", "Colors|two|2"};
    }
    void batchMatchesSingleWrites()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QStringList, writes);
        // The single writes go to a copy in a folder of its own, so that both files can have the
        // same name and the listing at the end can cover both. Where no file is to exist, the
        // folder is left for the write to make.
        const QString singlePath = m_dir->filePath("single/Huedora.ini");
        if (exists) {
            QVERIFY(putFile(m_path, before));
            QVERIFY(QDir(m_dir->path()).mkdir("single"));
            QVERIFY(putFile(singlePath, before));
        }

        PrivateProfile single(singlePath);
        for (const QString &write : writes) {
            // Takes the third part alone, whereas batchOf joins the rest; the rows must therefore
            // keep bars out of their values, or the two files would be given different ones.
            const QStringList parts = write.split(u'|');
            writeString(single, parts.at(0), parts.at(1), parts.at(2));
        }
        // The expected bytes come from the single writes. Names such as "A=B" matter here: their
        // line "A=B=1" reads back as the key A, so a second write adds another line, and a batch
        // has to do the same and not remember the name it was given.
        PrivateProfile(m_path).write(batchOf(writes));
        QCOMPARE(fileBytes(m_path), fileBytes(singlePath));
        QCOMPARE(folderEntries(m_dir->path()), (QStringList {"Huedora.ini", "single"}));
    }

    // A batch that cannot be written as a whole writes nothing, though its
    // first value alone would have fitted.
    void failedBatchWritesNothing()
    {
        const QByteArray content = "[Options]\nHints=0\n";
        QVERIFY(putFile(m_path, content));
        PrivateProfile profile(m_path);
        QString error;
        {
            // The file has 18 bytes, so the limit is 26. Changing Hints leaves 18 bytes and fits,
            // but the new section adds 118 and does not.
            FileSizeLimit limit(static_cast<rlim_t>(content.size() + 8));
            QVERIFY(limit.active);
            error = writeError([&] {
                profile.write(batchOf({"Options|Hints|1", "Colors|BGCOLOR|" + QString(100, 'a')}));
            });
            QCOMPARE(fileBytes(m_path), content);
            // Under the same limit the first change now succeeds alone. This shows that the batch
            // failed because of its size as a whole, not because the limit stops all writing.
            writeBool(profile, u"Options", u"Hints", true);
        }
        QCOMPARE(error, WriteError);
        QCOMPARE(fileBytes(m_path), QByteArray("[Options]\nHints=1\n"));
        QCOMPARE(folderEntries(m_dir->path()), QStringList {"Huedora.ini"});
    }

    void emptyBatchLeavesTheFileAlone()
    {
        // The path has no file, so writing one out for an empty batch would create it, and that is
        // what the check looks for.
        PrivateProfile(m_path).write(PrivateProfile::Batch());
        QVERIFY(!QFileInfo::exists(m_path));
    }

    // Values as the file holds them: trimmed, cut at characters, never decoded.
    void readBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("maxCharacters");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray entry = "[Colors]\nBGCOLOR=";
        const QByteArray emoji = "\xF0\x9F\x98\x80";
        QTest::newRow("plain") << entry + "123456\n" << 255 << QByteArray("123456");
        QTest::newRow("emoji kept") << entry + "ABCDE" + emoji + "\n" << 255 << "ABCDE" + emoji;
        QTest::newRow("invalid UTF-8 kept") << entry +
                "\xFF\xFE"
                "ab\xC3\n" << 255
                                            << QByteArray("\xFF\xFE"
                                                          "ab\xC3");
        // The length is given because the literal holds a NUL byte, at which a conversion from a
        // plain char pointer would stop.
        QTest::newRow("NUL kept") << entry + QByteArray("a\0b\n", 4) << 255
                                  << QByteArray("a\0b", 3);
        QTest::newRow("blanks trimmed") << entry + " \t x y \t\n" << 255 << QByteArray("x y");
        QTest::newRow("empty value") << entry + "\n" << 255 << QByteArray("");
        QTest::newRow("missing key")
            << QByteArray("[Colors]\nTEXT=1\n") << 255 << QByteArray("<default>");
        // Five letters and the emoji are six characters but nine bytes; the G after them is the
        // seventh character and is cut off.
        QTest::newRow("cut to six characters") << entry + "ABCDE" + emoji + "G\n"
                                               << 6 << "ABCDE" + emoji;
        QTest::newRow("six emoji") << entry + emoji.repeated(7) + "\n" << 6 << emoji.repeated(6);
        // The first three bytes of an emoji without its fourth count as three characters. With A,
        // B and C that makes six, so the value is cut before the D.
        QTest::newRow("an invalid byte is one character") << entry +
                "AB\xF0\x9F\x98"
                "CDEF\n" << 6
                                                          << QByteArray("AB\xF0\x9F\x98"
                                                                        "C");
        QTest::newRow("255 two-byte characters") << entry + QByteArray("\xC3\xA9").repeated(300)
                                                 << 255 << QByteArray("\xC3\xA9").repeated(255);
        // No byte here is valid UTF-8, so characters and bytes are the same number and the cut
        // keeps 255 bytes.
        QTest::newRow("255 invalid bytes")
            << entry + QByteArray(300, '\xFF') << 255 << QByteArray(255, '\xFF');
        QTest::newRow("255 emoji") << entry + emoji.repeated(300) << 255 << emoji.repeated(255);
    }
    void readBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, maxCharacters);
        QFETCH(QByteArray, expected);
        QVERIFY(putFile(m_path, file));
        QCOMPARE(PrivateProfile(m_path).readBytes(
                     u"colors", u"bgcolor", "<default>", static_cast<std::size_t>(maxCharacters)),
            expected);
    }

    // Bytes written back as they were read come back unchanged.
    void writeBytesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("emoji") << QByteArray("ABCDE\xF0\x9F\x98\x80");
        QTest::newRow("invalid UTF-8") << QByteArray("\xFF\xFE\x80\xC3");
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
        QTest::newRow("empty") << QByteArray("");
    }
    void writeBytesRoundTrip()
    {
        // The values must hold no line end, since they are put between two lines of the file as
        // they are.
        QFETCH(QByteArray, value);
        QVERIFY(putFile(m_path, "[Colors]\nBGCOLOR=" + value + "\nTEXT=1\n"));
        PrivateProfile profile(m_path);
        const QByteArray read = profile.readBytes(u"Colors", u"BGCOLOR", "<default>");
        QCOMPARE(read, value);
        // Written to another key than the one read. The final comparison therefore checks both the
        // untouched original and the copy that the write produced.
        writeBytes(profile, u"Colors", u"TEXT", read);
        QCOMPARE(fileBytes(m_path), "[Colors]\nBGCOLOR=" + value + "\nTEXT=" + value + "\n");
    }

    void writeBytesUpToTheLineEnd()
    {
        PrivateProfile profile(m_path);
        // The value stops at its CR, so the two bytes before it are written and "[X]" is not. The
        // file does not exist yet; the write makes it.
        writeBytes(profile, u"Colors", u"BGCOLOR",
            QByteArray("\xFF"
                       "a\r\n[X]"));
        QCOMPARE(fileBytes(m_path),
            QByteArray("[Colors]\nBGCOLOR=\xFF"
                       "a\n"));
    }

    // Only the copies that saves of this program left, once their process
    // is gone, go from the settings folder; a user's own files of any name
    // stay, and so do the copies that earlier versions left under Qt's
    // names, which look just like a user's backups.
    void saveLeftoversRemoved()
    {
        // The id of a process that has already ended, which makes the copy named after it a
        // leftover.
        const pid_t gone = EndedPid();
        QVERIFY(gone > 0);
        const QString ours = QStringLiteral(".Huedora.ini.huedora-save-%1-k3j9x2qa");
        // The last name has the form of a save's copy but carries the id of this running process,
        // so it must stay. The others merely resemble it.
        const QStringList kept {"Huedora.ini", "Huedora.ini.ABCDEF", "Huedora.ini.backup",
            "Huedora.ini.before", "Huedora.ini.pretty", ours.arg(::getpid())};
        QVERIFY(putFile(m_path, "[Colors]\nBGCOLOR=1\n"));
        // Skips the settings file itself, which has been written with another value. The check at
        // the end can then tell whether a leftover was put in its place.
        for (const QString &name : kept.mid(1) + QStringList {ours.arg(gone)})
            QVERIFY(putFile(m_dir->filePath(name), "[Colors]\nBGCOLOR=2\n"));

        PrivateProfile(m_path).removeSaveLeftovers();
        // The folder listing comes sorted by name, so the expected names are sorted as well.
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(folderEntries(m_dir->path()), expected);
        QCOMPARE(fileBytes(m_path), QByteArray("[Colors]\nBGCOLOR=1\n"));
    }

    // A file that is read-only to this process is not replaced, though a
    // rename could (root passes every check of the kernel); a write keeps
    // the file's mode.
    void modeKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("error");
        QTest::newRow("0644") << 0644 << QString();
        QTest::newRow("0640") << 0640 << QString();
        QTest::newRow("0600") << 0600 << QString();
        QTest::newRow("0444") << 0444 << WriteError;
        QTest::newRow("0400") << 0400 << WriteError;
    }
    void modeKept()
    {
        QFETCH(int, mode);
        QFETCH(QString, error);
        const QByteArray old = "[Colors]\nBGCOLOR=1\n";
        QVERIFY(putFile(m_path, old));
        const QByteArray native = QFile::encodeName(m_path);
        // The mode is set after the content has been put there, because the read-only modes are
        // meant to stop later writes.
        QCOMPARE(::chmod(native.constData(), static_cast<mode_t>(mode)), 0);
        PrivateProfile profile(m_path);
        // A write that succeeds is expected to give an empty text here, unlike writeError, which
        // returns a marker.
        QCOMPARE(errorOf([&] { writeString(profile, u"Colors", u"BGCOLOR", u"2"); }), error);
        QCOMPARE(fileBytes(m_path), error.isEmpty() ? QByteArray("[Colors]\nBGCOLOR=2\n") : old);
        struct stat st { };
        QCOMPARE(::stat(native.constData(), &st), 0);
        // The mask drops the bits for the file's type and keeps the permissions together with the
        // set-id and sticky bits.
        QCOMPARE(static_cast<int>(st.st_mode & 07777), mode);
        QCOMPARE(folderEntries(m_dir->path()), QStringList {"Huedora.ini"});
    }

    // In a folder that lets no file be made, a file the user may write is
    // written over in place; nothing else is written there.
    void writeInAClosedFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("writable file") << "writable" << bytes("[Colors]\nBGCOLOR=1\n") << QString()
                                       << bytes("[Colors]\nBGCOLOR=9\nTEXT=8\n[General]\nX=7\n");
        // The new lines make the text grow in the middle, so everything behind them, more than 300
        // kilobytes, has to move within the same file without loss.
        QTest::newRow("large writable file")
            << "writable"
            << "[Colors]\nBGCOLOR=1\n" + QByteArray(300 * 1024, ';') + "\n"
            << QString()
            << "[Colors]\nBGCOLOR=9\nTEXT=8\n" + QByteArray(300 * 1024, ';') + "\n[General]\nX=7\n";
        QTest::newRow("read-only file") << "read-only" << bytes("[Colors]\nBGCOLOR=1\n")
                                        << WriteError << bytes("[Colors]\nBGCOLOR=1\n");
        QTest::newRow("no file") << "none" << QByteArray() << WriteError << QByteArray();
    }
    void writeInAClosedFolder()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, before);
        QFETCH(QString, error);
        QFETCH(QByteArray, after);
        // QTemporaryDir makes its folder for the owner alone. These bits let other users list it
        // and pass through to the folder inside.
        QVERIFY(QFile::setPermissions(
            m_dir->path(), QFile::permissions(m_dir->path()) | QFile::ExeOther | QFile::ReadOther));
        const QString folder = m_dir->filePath("config");
        QVERIFY(QDir(m_dir->path()).mkdir("config"));
        const QString path = folder + "/Huedora.ini";
        if (file != "none") {
            QVERIFY(putFile(path, before));
            // These are Qt's permission flags in hexadecimal, not a Unix mode in octal: each digit
            // stands for one class of users, with 4 for reading and 2 for writing.
            QVERIFY(QFile::setPermissions(path,
                file == "writable" ? QFile::Permissions(0x6666) : QFile::Permissions(0x4444)));
        }

        QString got;
        {
            // The folder is closed for this block alone. The result is kept in a variable outside,
            // and the checks follow once the object is gone.
            ClosedFolder closed(folder);
            QVERIFY(closed.active);
            got = errorOf([&] {
                PrivateProfile(path).write(
                    batchOf({"Colors|BGCOLOR|9", "Colors|TEXT|8", "General|X|7"}));
            });
        }
        QCOMPARE(got, error);
        if (file == "none")
            QVERIFY(!QFileInfo::exists(path));
        else
            QVERIFY(fileBytes(path) == after);
        QCOMPARE(
            folderEntries(folder), file == "none" ? QStringList() : QStringList {"Huedora.ini"});
    }

    void writeEncodings_data()
    {
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("integer") << false << 203 << QByteArray("203");
        QTest::newRow("zero") << false << 0 << QByteArray("0");
        QTest::newRow("negative integer") << false << -5 << QByteArray("-5");
        QTest::newRow("lowest integer") << false << INT_MIN << QByteArray("-2147483648");
        QTest::newRow("true") << true << 1 << QByteArray("1");
        QTest::newRow("false") << true << 0 << QByteArray("0");
    }
    void writeEncodings()
    {
        QFETCH(bool, boolean);
        QFETCH(int, value);
        QFETCH(QByteArray, text);
        PrivateProfile profile(m_path);
        if (boolean) {
            writeBool(profile, u"Options", u"Hints", value != 0);
            // The default is the opposite of what was written, so a value that was not found
            // cannot pass for the right one. The integer branch does the same with value + 1,
            // which is why INT_MAX must not be used in a row.
            QCOMPARE(profile.readBool(u"Options", u"Hints", value == 0), value != 0);
        } else {
            writeInt(profile, u"Options", u"Hints", value);
            QCOMPARE(profile.readInt(u"Options", u"Hints", value + 1), value);
        }
        QCOMPARE(fileBytes(m_path), "[Options]\nHints=" + text + "\n");
    }

    // Each call opens the file anew: a change made in between is seen.
    void readsTheFileEachTime()
    {
        // Made before the file exists, and then used for all reads and writes below, so anything
        // it remembered about the file would be out of date.
        PrivateProfile profile(m_path);
        QVERIFY(putFile(m_path, "[General]\nX=1\n"));
        QCOMPARE(profile.readInt(u"General", u"X", 0), 1);
        QVERIFY(putFile(m_path, "[General]\nX=2\n"));
        QCOMPARE(profile.readInt(u"General", u"X", 0), 2);
        writeInt(profile, u"General", u"Y", 3);
        // Changes X behind the profile's back between two of its writes. The next write has to
        // start from the file's present bytes, or it would bring back X=2.
        QVERIFY(putFile(m_path, fileBytes(m_path).replace("X=2", "X=4")));
        writeInt(profile, u"General", u"Y", 5);
        QCOMPARE(fileBytes(m_path), QByteArray("[General]\nX=4\nY=5\n"));
    }

    void hugeValueLine()
    {
        const QByteArray huge(10 * 1024 * 1024, 'a');
        const QByteArray before = "[Colors]\nBGCOLOR=" + huge + "\nTEXT=FFFFFF\n";
        QVERIFY(putFile(m_path, before));
        PrivateProfile profile(m_path);
        QCOMPARE(profile.readString(u"Colors", u"BGCOLOR", Default), QString(255, 'a'));
        // The key after the ten-megabyte line must still be found, so the cut of the long value
        // must not end the reading.
        QCOMPARE(profile.readString(u"Colors", u"TEXT", Default), "FFFFFF");

        writeString(profile, u"Colors", u"LINK", u"008080");
        // QVERIFY and not QCOMPARE, so that a failure reports the expression and not the huge
        // contents.
        QVERIFY(fileBytes(m_path) == before + "LINK=008080\n");
        // Replacing the huge value makes the file small: none of the old line may stay behind.
        writeString(profile, u"Colors", u"BGCOLOR", u"000000");
        QCOMPARE(
            fileBytes(m_path), QByteArray("[Colors]\nBGCOLOR=000000\nTEXT=FFFFFF\nLINK=008080\n"));
    }

    void hugeJunkLine()
    {
        // Ten megabytes of binary without a line end: no section, nothing to read.
        QByteArray junk(10 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < junk.size(); ++i) {
            // The step of 7 has no factor in common with 256, so the bytes run through all 256
            // values: 1, 8, 15 and so on. LF and CR are replaced by FF, which keeps everything on
            // one line although brackets and equals signs occur in it.
            const auto byte = static_cast<unsigned char>(i * 7 + 1);
            junk[i] = static_cast<char>(byte == '\n' || byte == '\r' ? 0xFF : byte);
        }
        QVERIFY(putFile(m_path, junk));
        PrivateProfile profile(m_path);
        QCOMPARE(profile.readString(u"Colors", u"BGCOLOR", Default), Default);
        QCOMPARE(profile.readInt(u"General", u"X", 5), 5);

        writeString(profile, u"Colors", u"BGCOLOR", u"000000");
        // The junk stays byte for byte and gets a line end, without which the new header would not
        // start a line of its own and could not be found by the read that follows.
        QVERIFY(fileBytes(m_path) == junk + "\n[Colors]\nBGCOLOR=000000\n");
        QCOMPARE(profile.readString(u"Colors", u"BGCOLOR", Default), "000000");
    }

    void writeFailsWhenParentIsAFile()
    {
        const QByteArray content = "[Colors]\nBGCOLOR=1\n";
        QVERIFY(putFile(m_path, content));
        // Part of the path is a regular file, so the missing folder "sub" cannot be made. The
        // write must report this and leave that file as it is.
        PrivateProfile profile(m_path + "/sub/Huedora.ini");
        QCOMPARE(
            writeError([&] { writeString(profile, u"Colors", u"BGCOLOR", u"2"); }), WriteError);
        QCOMPARE(fileBytes(m_path), content);
    }

    void writeFailsWhenPathIsNoFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("directory") << false;
        QTest::newRow("FIFO") << true;
    }
    void writeFailsWhenPathIsNoFile()
    {
        QFETCH(bool, fifo);
        // A rename would replace a FIFO without complaint, so the write itself has to refuse it.
        // The directory gets a folder inside, whose presence afterwards shows that nothing was
        // removed.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else
            QVERIFY(QDir(m_dir->path()).mkpath("Huedora.ini/inside"));
        PrivateProfile profile(m_path);
        QCOMPARE(writeError([&] { writeBool(profile, u"Options", u"Hints", true); }), WriteError);
        if (fifo)
            QVERIFY(!QFileInfo(m_path).isFile() && QFileInfo(m_path).exists());
        else
            QVERIFY(QFileInfo(m_path + "/inside").isDir());
        QCOMPARE(
            QDir(m_dir->path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList {"Huedora.ini"});
    }

    // A full disk, made with a file size limit (permission bits do not stop
    // root): the write fails and the old file stays as it was.
    void failedWriteKeepsOldFile_data()
    {
        // Both columns are in bytes. The first row's content is four times the limit, so much of
        // it is written before the failure. The second row's file is 120 bytes against a limit of
        // 40, little enough to sit in a buffer, so the error may come as late as the flush.
        QTest::addColumn<int>("filler");
        QTest::addColumn<int>("limit");
        QTest::newRow("fails while writing") << 256 * 1024 << 64 * 1024;
        QTest::newRow("fails when committing") << 100 << 40;
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(int, filler);
        QFETCH(int, limit);
        const QByteArray content = "[Colors]\nBGCOLOR=1\n" + QByteArray(filler, 'x') + "\n";
        QVERIFY(putFile(m_path, content));
        PrivateProfile profile(m_path);

        QString error;
        {
            // Set after the old file has been written, which itself is larger than the limit, and
            // given up at the end of the block, before the results are checked.
            const FileSizeLimit full(static_cast<rlim_t>(limit));
            QVERIFY(full.active);
            error = writeError([&] { writeString(profile, u"Colors", u"BGCOLOR", u"2"); });
        }

        QCOMPARE(error, WriteError);
        QVERIFY(fileBytes(m_path) == content);
        QCOMPARE(
            QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList {"Huedora.ini"});
    }

    void defaultPathIsInTheConfigFolder()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // Asked for separately because an unset variable and an empty one both give an empty
        // array, and they have to be restored differently.
        const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()));
        const QString path = PrivateProfile::defaultPath();
        // The variable is restored before the comparison, since a failing QCOMPARE returns at once
        // and would leave the changed folder to the tests that follow.
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(path, m_dir->filePath("Huedora.ini"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which has to be compiled here because the class is declared in this source
// file.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
