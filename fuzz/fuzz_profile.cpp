// The settings file reader and writer on arbitrary bytes and values: they
// must never crash, hang or read out of bounds. Several writes made in one
// batch must leave the bytes the same writes made one at a time leave. After
// them every key must read as a reference says: the last value written to it
// (trimmed, cut at its line end and to 255 characters), or else what it read
// before; and the same batch again must change nothing. Some runs go through
// real files and the file functions, which must agree with the devices and
// leave nothing but the file, its mode kept.

#include "core/color.h"
#include "core/errors.h"
#include "core/text.h"
#include "storage/PrivateProfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using huedora::PrivateProfile;

namespace {

struct Name {
    const char *section;
    const char *key;
};

// The program's own entries, then a few names of other forms: the last ones
// do not read back as themselves, so only the batch's bytes are checked
// where they take part.
constexpr std::array<Name, 9> ProgramNames {{{"Colors", "BGCOLOR"}, {"Colors", "TEXT"},
    {"Colors", "LINK"}, {"Colors", "VLINK"}, {"Options", "Hints"}, {"Options", "ToolBar"},
    {"Options", "SaveSettings"}, {"General", "X"}, {"General", "Y"}}};
constexpr std::array<Name, 4> OtherPlainNames {
    {{"Colors", ""}, {"", "X"}, {"Other", "Key"}, {"A b", "c d"}}};
constexpr std::array<Name, 5> NamesNotReadBack {
    {{"Colors", "A=B"}, {"S]x", "K"}, {"Colors", " pad "}, {"Colors", "[H]"}, {"C", "a\nb"}}};
constexpr std::size_t NameCount =
    ProgramNames.size() + OtherPlainNames.size() + NamesNotReadBack.size();

Name nameAt(std::size_t i)
{
    if (i < ProgramNames.size())
        return ProgramNames[i];
    i -= ProgramNames.size();
    if (i < OtherPlainNames.size())
        return OtherPlainNames[i];
    return NamesNotReadBack[i - OtherPlainNames.size()];
}

bool readsBack(std::size_t i)
{
    return i < ProgramNames.size() + OtherPlainNames.size();
}

// The name with the ASCII letters whose bits are set flipped in case.
QString spelled(const char *name, std::uint32_t flips)
{
    QString text = QString::fromLatin1(name);
    for (qsizetype i = 0; i < text.size() && i < 32; ++i) {
        const QChar c = text.at(i);
        if ((flips >> i & 1u) && c.isLetter())
            text[i] = c.isUpper() ? c.toLower() : c.toUpper();
    }
    return text;
}

struct Write {
    std::size_t name;
    QString section;
    QString key;
    QByteArray value;
};

QBuffer *reader(QBuffer &buffer, const QByteArray &bytes)
{
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    return &buffer;
}

std::optional<QByteArray> readBytes(const QByteArray &bytes, const Write &w)
{
    QBuffer buffer;
    return PrivateProfile::findBytes(*reader(buffer, bytes), w.section, w.key);
}

std::optional<QString> readText(const QByteArray &bytes, const Write &w)
{
    QBuffer buffer;
    const std::optional<QString> value =
        PrivateProfile::findValue(*reader(buffer, bytes), w.section, w.key);
    if (value) {
        qsizetype characters = 0;
        for (qsizetype i = 0; i < value->size(); ++i)
            characters += value->at(i).isLowSurrogate() ? 0 : 1;
        if (static_cast<std::size_t>(characters) > huedora::MaxText)
            std::abort();
    }
    return value;
}

QByteArray apply(const QByteArray &bytes, const PrivateProfile::Batch &batch)
{
    QBuffer in;
    QByteArray written;
    QBuffer out(&written);
    if (!out.open(QIODevice::WriteOnly) ||
        !PrivateProfile::copyWithValues(reader(in, bytes), out, batch))
        std::abort();
    return written;
}

// What a write of the value reads back as.
QByteArray expectedRead(const QByteArray &value)
{
    std::string text = value.toStdString();
    text.resize(std::min(text.find_first_of("\r\n"), text.size()));
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    const std::string_view kept(text.data() + begin, end - begin);
    const std::string_view cut = huedora::FirstCharacters(kept, huedora::MaxText);
    return QByteArray(cut.data(), static_cast<qsizetype>(cut.size()));
}

// A folder for the runs through files, in memory where the system has one:
// every write is synced to the disk.
const QString &folder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/fuzz_profile-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/fuzz_profile-XXXXXX"));
    if (!dir.isValid())
        std::abort();
    static const QString path = dir.path();
    return path;
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

void throughFiles(const QByteArray &bytes, const std::vector<Write> &writes,
    const PrivateProfile::Batch &batch, const QByteArray &batched)
{
    const QString path = folder() + QStringLiteral("/Huedora.ini");
    if (!putFile(path, bytes))
        std::abort();
    const QFile::Permissions mode = QFile::permissions(path);
    PrivateProfile profile(path);
    for (const Write &w : writes) {
        if (profile.readString(w.section, w.key, QStringLiteral("<none>")) !=
            readText(bytes, w).value_or(QStringLiteral("<none>")))
            std::abort();
        if (profile.readBytes(w.section, w.key, "<none>") != readBytes(bytes, w).value_or("<none>"))
            std::abort();
        // Reached for their conversions; what they give follows from the text.
        profile.readInt(w.section, w.key, 7);
        profile.readBool(w.section, w.key, true);
    }
    try {
        profile.write(batch);
    } catch (const huedora::Error &) {
        std::abort();
    }
    if (fileBytes(path) != batched)
        std::abort();
    // The save leaves nothing beside the file, and the file's mode as it was.
    if (QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
            QDir::NoDotAndDotDot) != QStringList {QStringLiteral("Huedora.ini")} ||
        QFile::permissions(path) != mode)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Seldom through files: every write there is synced.
    const bool files = input.ConsumeIntegralInRange<int>(0, 15) == 15;
    const int count = input.ConsumeIntegralInRange<int>(0, 12);
    std::vector<Write> writes;
    PrivateProfile::Batch batch;
    bool plain = true;
    for (int i = 0; i < count; ++i) {
        const auto name = input.ConsumeIntegralInRange<std::size_t>(0, NameCount - 1);
        const auto flips = input.ConsumeIntegral<std::uint32_t>();
        const std::string value = input.ConsumeRandomLengthString(1100);
        const Name n = nameAt(name);
        Write w {name, spelled(n.section, flips), spelled(n.key, flips >> 16),
            QByteArray(value.data(), static_cast<qsizetype>(value.size()))};
        batch.writeBytes(w.section, w.key, w.value);
        plain = plain && readsBack(name);
        writes.push_back(std::move(w));
    }
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), static_cast<qsizetype>(rest.size()));

    const QByteArray batched = apply(bytes, batch);
    QByteArray single = bytes;
    for (const Write &w : writes) {
        PrivateProfile::Batch one;
        one.writeBytes(w.section, w.key, w.value);
        single = apply(single, one);
    }
    if (batched != single)
        std::abort();

    if (plain) {
        // Every name that reads back: what it read before, or the last
        // value written to it. Such names come first in the table.
        const std::size_t readable = ProgramNames.size() + OtherPlainNames.size();
        for (std::size_t i = 0; i < readable; ++i) {
            const Write n {
                i, QString::fromLatin1(nameAt(i).section), QString::fromLatin1(nameAt(i).key), {}};
            std::optional<QByteArray> expected = readBytes(bytes, n);
            for (const Write &w : writes) {
                if (w.name == i)
                    expected = expectedRead(w.value);
            }
            if (readBytes(batched, n) != expected)
                std::abort();
        }
        for (const Write &w : writes)
            readText(batched, w);
        if (apply(batched, batch) != batched)
            std::abort();
    }

    if (files)
        throughFiles(bytes, writes, batch, batched);
    return 0;
}
