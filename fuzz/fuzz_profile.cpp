// The settings file reader and writer on arbitrary bytes: they must never
// crash, hang or read out of bounds. A write must read back as written, leave
// every other key reading as before, and a second identical write must change
// nothing.

#include "PrivateProfile.h"
#include "colour.h"

#include <QBuffer>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

using huedora::PrivateProfile;

namespace {

struct Name {
    QStringView section;
    QStringView key;
};

// The program's own entries.
constexpr std::array<Name, 9> Names {{{u"Colors", u"BGCOLOR"}, {u"Colors", u"TEXT"},
    {u"Colors", u"LINK"}, {u"Colors", u"VLINK"}, {u"Options", u"Hints"}, {u"Options", u"ToolBar"},
    {u"Options", u"SaveSettings"}, {u"General", u"X"}, {u"General", u"Y"}}};

std::optional<QString> read(const QByteArray &bytes, const Name &name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    const std::optional<QString> value = PrivateProfile::findValue(buffer, name.section, name.key);
    if (value) {
        qsizetype characters = 0;
        for (qsizetype i = 0; i < value->size(); ++i)
            characters += value->at(i).isLowSurrogate() ? 0 : 1;
        if (static_cast<std::size_t>(characters) > huedora::MaxText)
            std::abort();
    }
    return value;
}

QByteArray write(const QByteArray &bytes, const Name &name, QStringView value)
{
    QBuffer in;
    in.setData(bytes);
    QByteArray written;
    QBuffer out(&written);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
        !PrivateProfile::copyWithValue(&in, out, name.section, name.key, value))
        std::abort();
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    std::array<std::optional<QString>, Names.size()> before;
    for (std::size_t i = 0; i < Names.size(); ++i)
        before[i] = read(bytes, Names[i]);

    const std::size_t target = size % Names.size();
    const QStringView value = u"00FF80";
    const QByteArray once = write(bytes, Names[target], value);
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const std::optional<QString> after = read(once, Names[i]);
        if (i == target ? after != value : after != before[i])
            std::abort();
    }
    if (write(once, Names[target], value) != once)
        std::abort();
    return 0;
}
