/*
 * Exercises ParseColorLines, ReadColorFile and WriteColorFile on real files and on small made-up
 * devices: how bytes become lines, where the limits lie, which error text comes out, and what a
 * save leaves in the folder. Most tests run in pairs, where a slot ending in _data fills a table
 * and the slot of the same name runs once per row. Failures are compared as text through errorOf,
 * with an empty string standing for a call that went through. Tests that touch the disk work in a
 * QTemporaryDir of their own, so listing it with entries() shows just what the call under test
 * left behind.
 */
#include "core/errors.h"
#include "storage/ColorFile.h"
#include "tests/ClosedFolder.h"
#include "tests/EndedProcess.h"
#include "tests/FileSizeLimit.h"
#include "tests/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace huedora;

namespace {

// QDir leaves out dot files unless Hidden is given, and FIFOs, sockets and devices unless System
// is given. Without these flags a leftover save copy, whose name starts with a dot, would go
// unseen. Sorting by name lets callers compare the result with a fixed list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Hands out one byte per read, so every line end and limit also falls on a
// read boundary.
class TrickleDevice : public QIODevice {
public:
    // Unbuffered keeps QIODevice from reading ahead into a buffer of its own, which would join the
    // single bytes up again before the parser saw them.
    explicit TrickleDevice(QByteArray bytes) : data(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // The base class reports size 0 for a random-access device, and size() is not overridden here,
    // so the device has to declare itself a stream.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 maxSize) override
    {
        // The end is reported as 0 and not as -1, which the parser turns into "Stream read error"
        // (see FailingDevice). The maxSize test keeps a request for no bytes from writing one into
        // the caller's buffer.
        if (pos >= data.size() || maxSize <= 0)
            return 0;
        *out = data.at(pos++);
        return 1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray data;
    // Index of the next byte to hand out. Inside this class the name hides QIODevice::pos().
    qsizetype pos = 0;
};

// An endless stream of one repeated byte; counts what it handed out.
class EndlessDevice : public QIODevice {
public:
    explicit EndlessDevice(char fill) : byte(fill)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Counts what was asked for, so a reader that fetches large chunks is charged for the whole
    // chunk even if it stops at the first byte of it.
    qint64 handedOut = 0;

protected:
    qint64 readData(char *out, qint64 maxSize) override
    {
        // Each request is filled completely, so there is no short read and no end of input. Only
        // the parser's own limits can stop it.
        std::fill(out, out + maxSize, byte);
        handedOut += maxSize;
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    char byte;
};

// Hands out its bytes, then fails.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray bytes) : data(std::move(bytes))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *out, qint64 maxSize) override
    {
        // With no bytes to give, the very first read fails; otherwise the first read succeeds and
        // the second one fails.
        if (given || data.isEmpty())
            return -1;
        given = true;
        // What does not fit in the first read is never handed out, so the bytes given to this
        // device should be fewer than the reader asks for at once.
        const qint64 n = std::min<qint64>(maxSize, data.size());
        std::copy_n(data.constData(), n, out);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray data;
    bool given = false;
};

} // namespace

// There is no init slot and no member data. Each slot builds what it needs, so one can be run
// alone or moved without upsetting the others.
class TestColorFile : public QObject {
    Q_OBJECT

private slots:
    // A row that expects an error has an empty line list, because a read that throws returns
    // nothing, not even the good lines before the fault.
    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");

        // Two limits meet in these rows. A line may take up to 4096 bytes before it is an error,
        // but only its first 255 characters are kept, so x4096 is expected to load as x255.
        const QByteArray x4096(4096, 'x');
        const QString x255(255, u'x');

        QTest::newRow("empty file") << QByteArray() << QStringList() << QString();
        QTest::newRow("CR LF") << bytes("a\r\nb\r\n") << QStringList {"a", "b"} << QString();
        QTest::newRow("LF only") << bytes("a\nb\n") << QStringList {"a", "b"} << QString();
        QTest::newRow("CR only") << bytes("a\rb\r") << QStringList {"a", "b"} << QString();
        QTest::newRow("no final line end")
            << bytes("a\r\nbc") << QStringList {"a", "bc"} << QString();
        QTest::newRow("mixed line ends")
            << bytes("a\r\nb\nc\rd") << QStringList {"a", "b", "c", "d"} << QString();
        QTest::newRow("LF CR is two line ends")
            << bytes("a\n\rb") << QStringList {"a", "", "b"} << QString();
        // The first CR ends "a". The second CR and the LF after it form one line end, which closes
        // an empty line.
        QTest::newRow("CR CR LF is two line ends")
            << bytes("a\r\r\nb") << QStringList {"a", "", "b"} << QString();
        // CR LF, LF and CR make three line ends and so three empty lines. Nothing follows the last
        // one, so no fourth line is added.
        QTest::newRow("empty lines") << bytes("\r\n\n\r") << QStringList {"", "", ""} << QString();
        // The literal is split because a hex escape takes in all hex digits that follow: "\x1Ac"
        // would be read as one escape and not as Ctrl-Z and a "c". The same goes for the "b" and
        // the "abc" in the next two rows.
        QTest::newRow("Ctrl-Z ends the text") << bytes("a\r\nb\x1A"
                                                       "c\r\n")
                                              << QStringList {"a", "b"} << QString();
        QTest::newRow("Ctrl-Z after a line end") << bytes("a\r\n\x1A"
                                                          "b\r\n")
                                                 << QStringList {"a"} << QString();
        QTest::newRow("Ctrl-Z first") << bytes("\x1A"
                                               "abc")
                                      << QStringList() << QString();
        // The CR has already ended "a" when Ctrl-Z stops the text, so the LF behind it is not
        // reached and gives no empty line.
        QTest::newRow("Ctrl-Z between CR and LF")
            << bytes("a\r\x1A\nb") << QStringList {"a"} << QString();
        // 5000 bytes would be over the limit of 4096, but they stand after the end of the text and
        // are not measured.
        QTest::newRow("Ctrl-Z hides a long line")
            << bytes("a\x1A") + QByteArray(5000, 'x') << QStringList {"a"} << QString();
        QTest::newRow("255 characters kept")
            << QByteArray(255, 'x') << QStringList {x255} << QString();
        // "y" is the 256th character and "z" the 257th. Both are dropped without an error, and the
        // next line starts afresh after the CR LF.
        QTest::newRow("256th character dropped")
            << QByteArray(255, 'x') + "yz\r\nb" << QStringList {x255, "b"} << QString();
        QTest::newRow("4096 bytes fit") << x4096 + "\r\nb" << QStringList {x255, "b"} << QString();
        QTest::newRow("4096 bytes then Ctrl-Z")
            << x4096 + "\x1A" << QStringList {x255} << QString();
        QTest::newRow("4097 bytes") << x4096 + "x" << QStringList() << "Line too long";
        QTest::newRow("4097 bytes after good lines")
            << "a\r\nb\r\n" + x4096 + "x\r\nc" << QStringList() << "Line too long";
        // The literals hold embedded NULs, which a QByteArray or QString made from a plain char
        // pointer would be cut at. That is why bytes() and latin1() are used here.
        QTest::newRow("NUL is a character")
            << bytes("a\0b\r\n\0\r\n") << QStringList {latin1("a\0b"), latin1("\0")} << QString();
        QTest::newRow("NUL-only line cut to 255")
            << QByteArray(300, '\0') + "\n"
            << QStringList {QString(255, QChar(0))} << QString();
        QTest::newRow("NULs count toward 4096")
            << QByteArray(4097, '\0') << QStringList() << "Line too long";
        QTest::newRow("junk slot values load as they stand")
            << bytes("ColorA=FF\r\nColorB=G1\r\ncolorc=\r\n")
            << QStringList {"ColorA=FF", "ColorB=G1", "colorc="} << QString();
        QTest::newRow("bytes as Latin-1")
            << bytes("\xE9\xFF\x80\x7F") << QStringList {latin1("\xE9\xFF\x80\x7F")} << QString();
    }

    // Each row through a whole buffer, a byte-at-a-time stream and a file.
    void readLines()
    {
        // From here on the local name hides the bytes() helper. The QBuffer below keeps a pointer
        // to this array, so it must outlive the buffer.
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);

        // got is assigned only if the read returns, so it stays empty after an error, as the table
        // expects. A QCOMPARE that fails in here leaves the lambda only, so the other readers
        // still run and report.
        auto check = [&](const std::function<QStringList()> &read) {
            QStringList got;
            QCOMPARE(errorOf([&] { got = read(); }), error);
            QCOMPARE(got, lines);
        };

        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        check([&] { return ParseColorLines(buffer); });

        TrickleDevice trickle(bytes);
        check([&] { return ParseColorLines(trickle); });

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("in.clr");
        QVERIFY(putFile(path, bytes));
        check([&] { return ReadColorFile(path); });
    }

    // A huge file never has to be read whole, nor its lines kept.
    void endlessInputStopsEarly_data()
    {
        // "x" and NUL never end a line and so run into the byte limit. LF and CR end one with each
        // byte and so run into the limit on lines.
        QTest::addColumn<char>("fill");
        QTest::addColumn<QString>("error");
        QTest::newRow("one endless line") << 'x' << "Line too long";
        QTest::newRow("endless NULs") << '\0' << "Line too long";
        QTest::newRow("endless empty lines") << '\n' << "Too many lines";
        QTest::newRow("endless CRs") << '\r' << "Too many lines";
    }
    void endlessInputStopsEarly()
    {
        QFETCH(char, fill);
        QFETCH(QString, error);
        EndlessDevice in(fill);
        QCOMPARE(errorOf([&] { ParseColorLines(in); }), error);
        // With LF or CR each byte is a line, so this bound holds only while MaxColorLines and the
        // reader's last chunk together stay under 1,048,576 bytes.
        QVERIFY2(in.handedOut < 1024 * 1024, QByteArray::number(in.handedOut));
    }

    void lineLimitIsExact()
    {
        // One LF per line makes exactly MaxColorLines empty lines, the most that may pass. The "a"
        // added further down has no line end, yet it counts as one line more.
        QByteArray most(MaxColorLines, '\n');
        QBuffer full(&most);
        QVERIFY(full.open(QIODevice::ReadOnly));
        QCOMPARE(ParseColorLines(full).size(), MaxColorLines);

        QByteArray tooMany = most + "a";
        QBuffer over(&tooMany);
        QVERIFY(over.open(QIODevice::ReadOnly));
        QCOMPARE(errorOf([&] { ParseColorLines(over); }), QString("Too many lines"));
    }

    void readFailure_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("at once") << QByteArray();
        // The first read gives all four bytes and the second fails. The unfinished "b" must not be
        // taken for a last line without a line end.
        QTest::newRow("after some lines") << bytes("a\r\nb");
    }
    void readFailure()
    {
        QFETCH(QByteArray, before);
        FailingDevice in(before);
        QCOMPARE(errorOf([&] { ParseColorLines(in); }), QString("Stream read error"));
    }

    void openFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing.clr";
        QTest::newRow("folder") << "folder.clr";
        QTest::newRow("inside a file") << "plain.clr/x.clr";
        // A FIFO without a writer would hold the open for ever.
        QTest::newRow("FIFO") << "fifo.clr";
        QTest::newRow("link to a FIFO") << "fifo-link.clr";
        QTest::newRow("device") << "device.clr";
    }
    void openFailure()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // All the obstacles are made for each row, and only the one called name is opened. The
        // device is the exception, as it needs root.
        QVERIFY(QDir(dir.path()).mkdir("folder.clr"));
        QVERIFY(putFile(dir.filePath("plain.clr"), "ColorA=0\r\n"));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.clr")).constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath("fifo.clr"), dir.filePath("fifo-link.clr")));
        if (name == "device.clr") {
            // In a test with a data table QSKIP passes over the current row only, so the other
            // rows still run without root.
            if (::geteuid() != 0)
                QSKIP("Making a device needs root");
            QCOMPARE(::mknod(QFile::encodeName(dir.filePath(name)).constData(), S_IFCHR | 0666,
                         ::makedev(1, 3)),
                0);
        }
        const QString path = dir.filePath(name);
        QCOMPARE(errorOf([&] { ReadColorFile(path); }),
            "Cannot open file " + QDir::toNativeSeparators(path));
    }

    // The writer ends each line with CR LF, the last one included. That keeps an empty list (0
    // bytes) apart from a list of one empty line (2 bytes).
    void writeLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty list") << QStringList() << QByteArray();
        QTest::newRow("one empty line") << QStringList {""} << bytes("\r\n");
        QTest::newRow("last line ended too")
            << QStringList {"$FFFFFF", "ColorA=FF"} << bytes("$FFFFFF\r\nColorA=FF\r\n");
        QTest::newRow("NUL written as NUL") << QStringList {latin1("a\0b")} << bytes("a\0b\r\n");
        QTest::newRow("Latin-1 as bytes")
            << QStringList {latin1("\xE9\xFF\x80")} << bytes("\xE9\xFF\x80\r\n");
        QTest::newRow("above U+00FF as ?")
            << QStringList {QString::fromUtf8("a\u0100b\u20AC")} << bytes("a?b?\r\n");
        // U+1F600 takes two QChars in a QString, but it is one character and gives one "?".
        QTest::newRow("surrogate pair as one ?")
            << QStringList {QString::fromUtf8("a\U0001F600b")} << bytes("a?b\r\n");
        // The "b" between the two halves keeps them from forming a pair, so each half gives a "?"
        // of its own.
        QTest::newRow("lone surrogate as ?")
            << QStringList {QString(QChar(0xD800)) + "b" + QChar(0xDC00)} << bytes("?b?\r\n");
    }
    void writeLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("out.clr");
        WriteColorFile(path, lines);
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(entries(dir.path()), QStringList {"out.clr"});
    }

    void writeReplacesWholeFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("out.clr");
        // The old content is far longer than the new: writing 3 bytes over it without cutting it
        // would leave 997 of the "z" behind.
        QVERIFY(putFile(path, QByteArray(1000, 'z')));
        WriteColorFile(path, {"a"});
        QCOMPARE(fileBytes(path), bytes("a\r\n"));
        WriteColorFile(path, {});
        QCOMPARE(fileBytes(path), QByteArray());
    }

    void createFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder in the way") << "folder.clr";
        QTest::newRow("parent is a file") << "plain.clr/x.clr";
        QTest::newRow("missing folder") << "missing/x.clr";
    }
    void createFailure()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("folder.clr"));
        const QByteArray plain = "ColorA=0\r\n";
        QVERIFY(putFile(dir.filePath("plain.clr"), plain));
        const QString path = dir.filePath(name);

        QCOMPARE(errorOf([&] { WriteColorFile(path, {"ColorA=FF"}); }),
            "Cannot create file " + QDir::toNativeSeparators(path));
        // The list has no "missing" in it, so a save does not make the parent folder, and no
        // temporary file is left beside the target either.
        QCOMPARE(entries(dir.path()), (QStringList {"folder.clr", "plain.clr"}));
        QVERIFY(QFileInfo(dir.filePath("folder.clr")).isDir());
        QVERIFY(entries(dir.filePath("folder.clr")).isEmpty());
        QCOMPARE(fileBytes(dir.filePath("plain.clr")), plain);
    }

    // A device, a FIFO or a socket named as the file to save, or reached
    // through a link, is refused and left as it is.
    void specialFilesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        for (const char *kind : {"fifo", "socket", "device"}) {
            QTest::addRow("%s", kind) << kind << false;
            QTest::addRow("%s through a link", kind) << kind << true;
        }
    }
    void specialFilesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        if (kind == "device" && ::geteuid() != 0)
            QSKIP("Making a device needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString node = dir.filePath("node.clr");
        const QByteArray native = QFile::encodeName(node);
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        } else if (kind == "device") {
            QCOMPARE(::mknod(native.constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
        } else {
            // Binding a UNIX socket makes its node in the file system, and the node stays after
            // the descriptor is closed. No listener is needed for the save to meet it.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // sun_path is a short fixed array. The strict comparison leaves room for the final
            // NUL, which the zeroed struct supplies, so a very long temporary path fails here
            // instead of running over the array.
            QVERIFY(static_cast<std::size_t>(native.size()) < sizeof address.sun_path);
            std::memcpy(
                address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            ::close(fd);
        }
        struct stat before { };
        QCOMPARE(::stat(native.constData(), &before), 0);
        const QString path = throughLink ? dir.filePath("link.clr") : node;
        if (throughLink)
            QVERIFY(QFile::link(node, path));

        QCOMPARE(errorOf([&] { WriteColorFile(path, {"ColorA=FF"}); }),
            "Unable to write to " + QDir::toNativeSeparators(path));
        struct stat after { };
        QCOMPARE(::stat(native.constData(), &after), 0);
        // A save that renamed a new file over the node would change the inode. Mode and device
        // number show that the node is still of the same kind.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(entries(dir.path()).size(), throughLink ? 2 : 1);
    }

    // A write that comes up short (a full disk) keeps the old file and leaves
    // no partial one.
    void shortWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("old.clr");
        const QByteArray old = bytes("$FFFFFF\r\nColorA=FF\r\n");
        QVERIFY(putFile(path, old));
        // 200 lines of 255 characters and CR LF make 200 * 257 = 51,400 bytes, well over the 4096
        // allowed below.
        const QStringList big(200, QString(255, u'c'));

        // Declared outside the block so that the limit object is gone before the comparisons run.
        QString error;
        {
            FileSizeLimit limit(4096);
            QVERIFY(limit.active);
            error = errorOf([&] { WriteColorFile(path, big); });
        }
        QCOMPARE(error, QString("Stream write error"));
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(entries(dir.path()), QStringList {"old.clr"});
    }

    // Every list the writer takes opens again; a longer one is refused
    // before anything is written.
    void writerKeepsToTheReadersLimit_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        QStringList slotLines;
        // "A" to "P" gives sixteen lines, so the first row has 65,536 + 16 = 65,552 lines.
        // MaxColorLines must not fall below that.
        for (char letter = 'A'; letter <= 'P'; ++letter)
            slotLines << QString("Color%1=FFFFFFFF").arg(QChar(letter));
        QTest::newRow("a file of 65,536 lines and the dialog's sixteen")
            << QStringList(65536, QStringLiteral("$FFFFFF")) + slotLines << QString();
        QTest::newRow("as many lines as a file may hold")
            << QStringList(MaxColorLines, QString()) << QString();
        QTest::newRow("one line more")
            << QStringList(MaxColorLines + 1, QStringLiteral("x")) << "Too many lines";
    }
    void writerKeepsToTheReadersLimit()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("colors.clr");
        const QByteArray old = bytes("ColorA=0\r\n");
        QVERIFY(putFile(path, old));

        QCOMPARE(errorOf([&] { WriteColorFile(path, lines); }), error);
        // Null and empty QStrings compare equal, so the row built from QString() matches the empty
        // lines read back. A refused list must leave the old bytes untouched, not a file cut
        // short.
        if (error.isEmpty())
            QVERIFY(ReadColorFile(path) == lines);
        else
            QCOMPARE(fileBytes(path), old);
        QCOMPARE(entries(dir.path()), QStringList {"colors.clr"});
    }

    // In a folder that lets no file be made, a file the user may write is
    // written over in place; nothing else is written there.
    void writeInAClosedFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("after");
        const QByteArray old = bytes("$FFFFFF\r\nColorA=FF\r\nColorB=0\r\n");
        // "%1" in the two rows below stands for the path, which is known only once the test has
        // made its folder.
        QTest::newRow("writable file") << "writable" << QString() << bytes("ColorA=123\r\n");
        QTest::newRow("read-only file") << "read-only"
                                        << "Cannot create file %1" << old;
        QTest::newRow("no file") << "none"
                                 << "Cannot create file %1" << QByteArray();
    }
    void writeInAClosedFolder()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QTemporaryDir makes its folder for the owner alone. Reading and searching it are opened
        // to others here, so that a process running as another user could still reach "closed"
        // inside it.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
        const QString folder = dir.filePath("closed");
        QVERIFY(QDir(dir.path()).mkdir("closed"));
        const QString path = folder + "/colors.clr";
        if (file != "none") {
            QVERIFY(putFile(path, bytes("$FFFFFF\r\nColorA=FF\r\nColorB=0\r\n")));
            // These are Qt flags in hex and not an octal mode: one digit each for owner, user,
            // group and other, with 4 for reading and 2 for writing. 0x6666 lets all of them read
            // and write, 0x4444 only read.
            QVERIFY(QFile::setPermissions(path,
                file == "writable" ? QFile::Permissions(0x6666) : QFile::Permissions(0x4444)));
        }

        QString got;
        {
            ClosedFolder closed(folder);
            QVERIFY(closed.active);
            got = errorOf([&] { WriteColorFile(path, {"ColorA=123"}); });
        }
        // Calling arg() on a string without "%1" prints a warning, so the empty text of a
        // successful save is compared as it is.
        QCOMPARE(got, error.isEmpty() ? error : error.arg(QDir::toNativeSeparators(path)));
        if (file == "none")
            QVERIFY(!QFileInfo::exists(path));
        else
            QCOMPARE(fileBytes(path), after);
        QCOMPARE(entries(folder), file == "none" ? QStringList() : QStringList {"colors.clr"});
    }

    // Opening or saving a file removes from its folder the copies that saves
    // of this program left there once their process is gone, whichever file
    // they were for; nothing else goes, and the file is read or written as
    // ever.
    void leftoversGo_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void leftoversGo()
    {
        QFETCH(bool, saving);
        // The ID of a process that has already ended, to set against getpid(), which belongs to
        // one that is surely running.
        const pid_t gone = EndedPid();
        QVERIFY(gone > 0);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("colors.clr");
        const QByteArray old = bytes("$FFFFFF\r\nColorA=FF\r\n");
        QVERIFY(putFile(path, old));
        const QString copy = QStringLiteral(".%1.huedora-save-%2-0a1b2c3d");
        // These must stay: two names that merely resemble a save copy, and a real copy name that
        // carries the ID of this live process.
        const QStringList kept {"colors.clr", "colors.clr.AbCdEf", "colors.clr.bak",
            copy.arg("colors.clr").arg(::getpid())};
        const QStringList gones {copy.arg("colors.clr").arg(gone), copy.arg("other.clr").arg(gone)};
        // mid(1) leaves out colors.clr, which has its content already and would be overwritten
        // here.
        for (const QString &name : kept.mid(1) + gones)
            QVERIFY(putFile(dir.filePath(name), "ColorA=0\r\n"));

        if (saving) {
            WriteColorFile(path, {"ColorB=1"});
            QCOMPARE(fileBytes(path), bytes("ColorB=1\r\n"));
        } else {
            QCOMPARE(ReadColorFile(path), (QStringList {"$FFFFFF", "ColorA=FF"}));
            QCOMPARE(fileBytes(path), old);
        }
        QStringList expected = kept;
        // entries() returns names in order, so the expected ones are sorted too. That moves the
        // name with the leading dot to the front.
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
    }

    // A file that is read-only to this process is not replaced, though a
    // rename could (root passes every check of the kernel); a save keeps the
    // file's mode.
    void modeKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("saved");
        QTest::newRow("0644") << 0644 << true;
        QTest::newRow("0660") << 0660 << true;
        QTest::newRow("0444") << 0444 << false;
        QTest::newRow("0440") << 0440 << false;
    }
    void modeKept()
    {
        QFETCH(int, mode);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("colors.clr");
        const QByteArray old = bytes("ColorA=FF\r\n");
        QVERIFY(putFile(path, old));
        const QByteArray native = QFile::encodeName(path);
        // Set with chmod, which the umask does not touch, so the file has exactly the mode of the
        // row before the save.
        QCOMPARE(::chmod(native.constData(), static_cast<mode_t>(mode)), 0);
        QCOMPARE(errorOf([&] { WriteColorFile(path, {"ColorA=0"}); }),
            saved ? QString() : "Cannot create file " + QDir::toNativeSeparators(path));
        QCOMPARE(fileBytes(path), saved ? bytes("ColorA=0\r\n") : old);
        struct stat st { };
        QCOMPARE(::stat(native.constData(), &st), 0);
        // st_mode also holds the file type. The mask keeps the permission, set-ID and sticky bits
        // only.
        QCOMPARE(static_cast<int>(st.st_mode & 07777), mode);
        QCOMPARE(entries(dir.path()), QStringList {"colors.clr"});
    }

    void saveNewOpenRoundTrip_data()
    {
        // Only lists that can survive the trip belong here: no line ends or Ctrl-Z in a line,
        // nothing above U+00FF, and at most 255 characters, which the last row reaches exactly.
        QTest::addColumn<QStringList>("lines");
        QStringList used = {"$FFFFFF", "$FF00FF", "$00FF00"};
        for (char letter = 'A'; letter <= 'P'; ++letter)
            used << QString("Color%1=FFFFFFFF").arg(QChar(letter));
        QTest::newRow("design lines and slots") << used;
        QTest::newRow("empty") << QStringList();
        QTest::newRow("empty lines") << QStringList {"", "a", "", ""};
        QTest::newRow("odd characters")
            << QStringList {latin1("\0x\0"), latin1("\xE9\xFF\t"), QString(255, u'w')};
    }
    void saveNewOpenRoundTrip()
    {
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("colors.clr");
        QStringList list = lines;
        WriteColorFile(path, list);
        list.clear();
        list = ReadColorFile(path);
        QCOMPARE(list, lines);
    }

    // A file in the form this program writes loads and saves back byte for byte.
    void loadSaveKeepsBytes_data()
    {
        // Each row ends in CR LF. The writer would add a missing line end, and the bytes would
        // then differ.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("slots") << bytes("$FFFFFF\r\nColorA=0\r\ncolorb=FF\r\n");
        QTest::newRow("NULs") << bytes("\0\r\na\0\0b\r\n\r\n");
        QTest::newRow("every other byte") << [] {
            QByteArray all;
            for (int b = 0; b < 256; ++b) {
                // LF, CR and Ctrl-Z cannot stand inside a line. The other 253 values fit on one
                // line, under the 255 characters that are kept.
                if (b != 10 && b != 13 && b != 26)
                    all.append(static_cast<char>(b));
            }
            return all + "\r\n";
        }();
    }
    void loadSaveKeepsBytes()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString in = dir.filePath("in.clr");
        const QString out = dir.filePath("out.clr");
        QVERIFY(putFile(in, bytes));
        WriteColorFile(out, ReadColorFile(in));
        QCOMPARE(fileBytes(out), bytes);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestColorFile)
#include "tst_colorfile.moc"
