// The custom colour file reader on arbitrary bytes: it must end with lines or
// one of its errors, never crash, hang or read out of bounds; and what it
// reads must survive being written and read again. Runs made of as many
// empty lines as a file may hold reach the line limit, and a few lines added,
// as the colour dialog adds its slot lines, cross it: every list the writer
// takes must open again, and a list it refuses must leave the file as it was.
// Some runs go through real files and the file functions, whose saves leave
// nothing beside the files.

#include "core/color.h"
#include "core/errors.h"
#include "storage/ColorFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using namespace huedora;

namespace {

// Two bytes that start a run with many empty lines: rare among random bytes,
// since such a run takes a thousand times as long as most.
constexpr std::uint16_t RepeatMark = 0x4C4C;

QStringList parse(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    return ParseColorLines(buffer);
}

// The lines, or the error's message.
struct Reading {
    QStringList lines;
    std::optional<std::string> error;
};

template<typename Read>
Reading reading(Read &&read)
{
    try {
        return {read(), std::nullopt};
    } catch (const Error &e) {
        return {{}, e.message()};
    }
}

// A folder for the runs through files, in memory where the system has one:
// every write is synced to the disk.
const QString &folder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/fuzz_colorfile-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/fuzz_colorfile-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    static const QString path = dir.path();
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Seldom through files: every write there is synced.
    const bool files = input.ConsumeIntegralInRange<int>(0, 15) == 15;
    const int added = input.ConsumeIntegralInRange<int>(0, 24);
    // About as many empty lines as a file may hold, then the input's own
    // bytes: the limit is reached in few runs and cheaply, since an empty line
    // costs the reader next to nothing.
    const bool repeat = input.ConsumeIntegral<std::uint16_t>() == RepeatMark;
    const auto repeats =
        input.ConsumeIntegralInRange<qsizetype>(MaxColorLines - 32, MaxColorLines + 32);
    static const std::array<QByteArray, 3> lineEnds {"\n", "\r", "\r\n"};
    const QByteArray &lineEnd = lineEnds[input.ConsumeIntegralInRange<std::size_t>(0, 2)];
    // Nothing after the empty lines: each way of ending them is then one
    // run for the corpus, not hundreds of slow ones.
    const std::string rest = repeat ? std::string() : input.ConsumeRemainingBytesAsString();
    QByteArray bytes = repeat ? lineEnd.repeated(repeats) : QByteArray();
    bytes.append(rest.data(), static_cast<qsizetype>(rest.size()));

    Reading read = reading([&] { return parse(bytes); });
    if (read.error && *read.error != "Line too long" && *read.error != "Too many lines")
        std::abort();
    if (files && !repeat) {
        // The file function reads as the device does.
        const QString path = folder() + QStringLiteral("/in.clr");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
        file.close();
        const Reading fromFile = reading([&] { return ReadColorFile(path); });
        if (fromFile.lines != read.lines || fromFile.error != read.error)
            std::abort();
    }
    if (read.error)
        return 0;

    const QStringList &lines = read.lines;
    if (lines.size() > MaxColorLines)
        std::abort();
    for (const QString &line : lines) {
        if (static_cast<std::size_t>(line.size()) > MaxText)
            std::abort();
        for (QChar c : line) {
            if (c == u'\r' || c == u'\n' || c.unicode() == 26 || c.unicode() > 0xFF)
                std::abort();
        }
    }

    // Lines added as the colour dialog adds its slot lines; the lines read
    // come first, so they are written and read back too.
    QStringList list = std::move(read.lines);
    for (int i = 0; i < added; ++i)
        list << QStringLiteral("Color%1=FFFFFFFF").arg(QChar(u'A' + i % 16));
    const bool fits = list.size() <= MaxColorLines;
    if (!files && !repeat) {
        if (fits && parse(FormatColorLines(list)) != list)
            std::abort();
        return 0;
    }
    const QString path = folder() + QStringLiteral("/out.clr");
    const QByteArray old = "ColorA=0\r\n";
    QFile oldFile(path);
    if (!oldFile.open(QIODevice::WriteOnly) || oldFile.write(old) != old.size())
        std::abort();
    oldFile.close();
    const Reading written = reading([&] {
        WriteColorFile(path, list);
        return QStringList();
    });
    if (fits) {
        if (written.error || ReadColorFile(path) != list)
            std::abort();
    } else if (written.error != "Too many lines" || fileBytes(path) != old) {
        std::abort();
    }
    // Saves leave nothing beside the files.
    const QStringList left = QDir(folder()).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!left.contains(QStringLiteral("out.clr")) || left.size() > 2 ||
        (left.size() == 2 && !left.contains(QStringLiteral("in.clr"))))
        std::abort();
    return 0;
}
