#include "PrivateProfile.h"

#include "SaveFile.h"

#include "colour.h"
#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace huedora {

namespace {

// The program's message names the file by its bare name, wherever it lives.
constexpr char FileName[] = "Huedora.ini";

constexpr qint64 ChunkSize = 64 * 1024;

// Bytes of a name or value kept per line. Past them a line is only looked at
// for non-blank bytes, so a line of any length costs bounded memory. At most
// four bytes per character, this always holds the 255 characters a value is
// cut to.
constexpr std::size_t FieldLimit = 4096;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The program's names are ASCII; bytes outside it must be equal.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

enum class LineEnd { None, Lf, Cr, CrLf };

std::string_view lineEndBytes(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::None:
        break;
    }
    return {};
}

// A section name, key or value of one line, leading blanks already skipped.
struct Field {
    std::string bytes;
    bool longer = false; // non-blank bytes follow past the kept ones

    void clear()
    {
        bytes.clear();
        longer = false;
    }
    void add(char c)
    {
        if (bytes.size() < FieldLimit)
            bytes.push_back(c);
        else if (!isBlank(c))
            longer = true;
    }
    // Trailing blanks go, unless something follows them past the limit.
    void finish()
    {
        if (!longer) {
            while (!bytes.empty() && isBlank(bytes.back()))
                bytes.pop_back();
        }
    }
    bool matches(std::string_view name) const { return !longer && sameName(bytes, name); }
};

struct Line {
    enum class Kind { Other, Section, Entry };
    Kind kind = Kind::Other;
    Field name; // section name or key
    Field value;
    qint64 begin = 0; // offset of its first byte
    qint64 end = 0; // offset past its line end
    LineEnd lineEnd = LineEnd::None;
};

// Streams the device from its current position, splitting it into lines and
// parsing each as it goes by; onLine(const Line &) returns false to stop.
// False on a read error.
template<typename OnLine>
bool scanLines(QIODevice &in, OnLine &&onLine)
{
    enum class State { Lead, Header, AfterHeader, Key, ValueLead, Value, Ignore };

    Line line;
    State state = State::Lead;
    bool pendingCr = false; // a CR whose LF may come in the next chunk
    qint64 offset = 0;

    const auto endLine = [&](LineEnd lineEnd, qint64 end) {
        line.lineEnd = lineEnd;
        line.end = end;
        line.name.finish();
        line.value.finish();
        if (state == State::AfterHeader)
            line.kind = Line::Kind::Section;
        else if (state == State::ValueLead || state == State::Value)
            line.kind = Line::Kind::Entry;
        else
            line.kind = Line::Kind::Other; // also "[name" without its "]"
        const bool more = onLine(std::as_const(line));
        line.name.clear();
        line.value.clear();
        line.begin = end;
        state = State::Lead;
        return more;
    };

    // A UTF-8 byte order mark opens the first line but takes no part in it.
    const qint64 skip = in.peek(3) == "\xEF\xBB\xBF" ? 3 : 0;

    std::vector<char> buffer(static_cast<std::size_t>(ChunkSize));
    for (;;) {
        const qint64 count = in.read(buffer.data(), ChunkSize);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        for (qint64 i = 0; i < count; ++i, ++offset) {
            const char c = buffer[static_cast<std::size_t>(i)];
            if (pendingCr) {
                pendingCr = false;
                if (c == '\n') {
                    if (!endLine(LineEnd::CrLf, offset + 1))
                        return true;
                    continue;
                }
                if (!endLine(LineEnd::Cr, offset))
                    return true;
            }
            if (offset < skip)
                continue;
            if (c == '\r') {
                pendingCr = true;
                continue;
            }
            if (c == '\n') {
                if (!endLine(LineEnd::Lf, offset + 1))
                    return true;
                continue;
            }
            switch (state) {
            case State::Lead:
                if (isBlank(c))
                    break;
                if (c == '[') {
                    state = State::Header;
                } else if (c == ';' || c == '#') {
                    state = State::Ignore;
                } else if (c == '=') {
                    state = State::ValueLead;
                } else {
                    line.name.add(c);
                    state = State::Key;
                }
                break;
            case State::Header:
                if (c == ']')
                    state = State::AfterHeader;
                else if (!line.name.bytes.empty() || !isBlank(c))
                    line.name.add(c);
                break;
            case State::Key:
                if (c == '=')
                    state = State::ValueLead;
                else
                    line.name.add(c);
                break;
            case State::ValueLead:
                if (isBlank(c))
                    break;
                line.value.add(c);
                state = State::Value;
                break;
            case State::Value:
                line.value.add(c);
                break;
            case State::AfterHeader:
            case State::Ignore:
                break;
            }
        }
    }
    if (pendingCr)
        endLine(LineEnd::Cr, offset);
    else if (line.begin < offset)
        endLine(LineEnd::None, offset);
    return true;
}

// The first `limit` characters; a surrogate pair counts as one.
QString cutCharacters(QString text, std::size_t limit)
{
    qsizetype i = 0;
    for (std::size_t count = 0; count < limit && i < text.size(); ++count) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
    }
    text.truncate(i);
    return text;
}

// Copies `limit` bytes (all that are left when negative) from in to out.
bool copyBytes(QIODevice &in, QIODevice &out, qint64 limit)
{
    std::vector<char> buffer(static_cast<std::size_t>(ChunkSize));
    qint64 left = limit;
    while (limit < 0 || left > 0) {
        const qint64 want = limit < 0 ? ChunkSize : std::min(left, ChunkSize);
        const qint64 count = in.read(buffer.data(), want);
        if (count < 0)
            return false;
        if (count == 0)
            return limit < 0; // a file that shrank since it was scanned
        if (out.write(buffer.data(), count) != count)
            return false;
        left -= count;
    }
    return true;
}

bool writeAll(QIODevice &out, const std::string &bytes)
{
    const auto size = static_cast<qint64>(bytes.size());
    return out.write(bytes.data(), size) == size;
}

[[noreturn]] void throwWriteError()
{
    throw Error(std::string("Unable to write to ") + FileName);
}

} // namespace

PrivateProfile::PrivateProfile(QString path) : m_path(std::move(path)) { }

QString PrivateProfile::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QString::fromLatin1(FileName));
}

std::optional<QString> PrivateProfile::findValue(
    QIODevice &in, QStringView section, QStringView key)
{
    const std::string sectionName = section.toUtf8().toStdString();
    const std::string keyName = key.toUtf8().toStdString();
    std::optional<QString> found;
    bool inSection = false;
    // A read error leaves nothing found: the caller's default stands.
    scanLines(in, [&](const Line &line) {
        if (line.kind == Line::Kind::Section) {
            if (inSection)
                return false; // the first matching section has ended
            inSection = line.name.matches(sectionName);
            return true;
        }
        if (inSection && line.kind == Line::Kind::Entry && line.name.matches(keyName)) {
            const std::string &bytes = line.value.bytes;
            found = cutCharacters(
                QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())), MaxText);
            return false;
        }
        return true;
    });
    return found;
}

bool PrivateProfile::copyWithValue(
    QIODevice *in, QIODevice &out, QStringView section, QStringView key, QStringView value)
{
    const std::string sectionName = section.toUtf8().toStdString();
    const std::string keyName = key.toUtf8().toStdString();
    std::string valueText = value.toUtf8().toStdString();
    valueText.resize(std::min(valueText.find_first_of("\r\n"), valueText.size()));

    enum class Mode { AppendSection, InsertKey, ReplaceKey };
    Mode mode = Mode::AppendSection;
    qint64 cut = 0; // bytes kept before the new text
    qint64 resume = 0; // where the old bytes carry on after it
    LineEnd cutLineEnd = LineEnd::None; // of the line ending at or starting from `cut`
    std::string fileKey; // the key as the file spells it
    std::optional<LineEnd> firstLineEnd;
    LineEnd lastLineEnd = LineEnd::None;
    qint64 size = 0;

    if (in) {
        bool inSection = false;
        const bool read = scanLines(*in, [&](const Line &line) {
            if (!firstLineEnd && line.lineEnd != LineEnd::None)
                firstLineEnd = line.lineEnd;
            lastLineEnd = line.lineEnd;
            size = line.end;
            if (line.kind == Line::Kind::Section) {
                if (inSection)
                    return false;
                if (line.name.matches(sectionName)) {
                    inSection = true;
                    mode = Mode::InsertKey;
                    cut = line.end;
                    cutLineEnd = line.lineEnd;
                }
                return true;
            }
            if (inSection && line.kind == Line::Kind::Entry) {
                if (line.name.matches(keyName)) {
                    mode = Mode::ReplaceKey;
                    cut = line.begin;
                    resume = line.end;
                    cutLineEnd = line.lineEnd;
                    fileKey = line.name.bytes;
                    return false;
                }
                cut = line.end;
                cutLineEnd = line.lineEnd;
            }
            return true;
        });
        if (!read)
            return false;
    }

    // New lines follow the file's own CR LF; LF otherwise.
    const std::string newLine = firstLineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    std::string text;
    switch (mode) {
    case Mode::ReplaceKey:
        text = fileKey + "=" + valueText + std::string(lineEndBytes(cutLineEnd));
        break;
    case Mode::InsertKey:
        if (cutLineEnd == LineEnd::None)
            text = newLine; // after a last line without a line end
        text += keyName + "=" + valueText + newLine;
        resume = cut;
        break;
    case Mode::AppendSection:
        if (size > 0 && lastLineEnd == LineEnd::None)
            text = newLine;
        text += "[" + sectionName + "]" + newLine + keyName + "=" + valueText + newLine;
        cut = resume = size;
        break;
    }

    if (in && (!in->seek(0) || !copyBytes(*in, out, cut)))
        return false;
    if (!writeAll(out, text))
        return false;
    return !in || (in->seek(resume) && copyBytes(*in, out, -1));
}

QString PrivateProfile::readString(QStringView section, QStringView key, const QString &def) const
{
    // Only a regular file is read: a FIFO would block, a device might never end.
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly))
        return def;
    return findValue(file, section, key).value_or(def);
}

int PrivateProfile::readInt(QStringView section, QStringView key, int def) const
{
    std::string text = readString(section, key, QString()).toStdString();
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");
    try {
        return StrToInt(text);
    } catch (const ConvertError &) {
        return def;
    }
}

bool PrivateProfile::readBool(QStringView section, QStringView key, bool def) const
{
    return readInt(section, key, def ? 1 : 0) != 0;
}

void PrivateProfile::writeString(QStringView section, QStringView key, QStringView value)
{
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        throwWriteError();

    // A file that is there but cannot be read must not be replaced by one
    // holding only the new value.
    const QFileInfo info(m_path);
    QFile old(m_path);
    const bool hasOld = info.exists();
    if (hasOld && (!info.isFile() || !old.open(QIODevice::ReadOnly)))
        throwWriteError();

    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        throwWriteError();
    if (!copyWithValue(hasOld ? &old : nullptr, out, section, key, value)) {
        out.cancelWriting();
        throwWriteError();
    }
    if (!CommitSaveFile(out))
        throwWriteError();
}

void PrivateProfile::writeInt(QStringView section, QStringView key, int value)
{
    writeString(section, key, QString::fromStdString(DecText(value)));
}

void PrivateProfile::writeBool(QStringView section, QStringView key, bool value)
{
    writeString(section, key, value ? u"1" : u"0");
}

} // namespace huedora
