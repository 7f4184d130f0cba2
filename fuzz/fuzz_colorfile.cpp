// The custom colour file reader on arbitrary bytes: it must end with lines or
// one of its errors, never crash, hang or read out of bounds; and what it
// reads must survive being written and read again.

#include "ColorFile.h"
#include "colour.h"
#include "errors.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace huedora;

namespace {

QStringList parse(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    return ParseColorLines(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList lines;
    try {
        lines = parse(bytes);
    } catch (const Error &) {
        return 0;
    }
    for (const QString &line : lines) {
        if (static_cast<std::size_t>(line.size()) > MaxText)
            std::abort();
        for (QChar c : line) {
            if (c == u'\r' || c == u'\n' || c.unicode() == 26 || c.unicode() > 0xFF)
                std::abort();
        }
    }
    if (parse(FormatColorLines(lines)) != lines)
        std::abort();
    return 0;
}
