#include "storage/PrivateProfile.h"

#include "storage/SaveFile.h"

#include "core/color.h"
#include "core/errors.h"
#include "core/text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace huedora {

namespace {

// The program's message names the file by its bare name, wherever it lives.
constexpr char FileName[] = "Huedora.ini";

constexpr qint64 ChunkSize = 64 * 1024;

// The scan and the copy each read through a buffer of their own, made once per
// thread: one write runs several of them, and a fuzzer millions.
char *scanBuffer()
{
    thread_local const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    return buffer.get();
}

char *copyBuffer()
{
    thread_local const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    return buffer.get();
}

// Bytes of a name or value kept per line. Past them a line is only looked at
// for non-blank bytes, so a line of any length costs bounded memory. At most
// four bytes per character, this always holds the 255 characters a value is
// cut to.
constexpr std::size_t FieldLimit = 4096;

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
        else if (!IsSpaceOrTab(c))
            longer = true;
    }
    // Trailing blanks go, unless something follows them past the limit.
    void finish()
    {
        if (!longer) {
            while (!bytes.empty() && IsSpaceOrTab(bytes.back()))
                bytes.pop_back();
        }
    }
    bool matches(std::string_view name) const
    {
        return !longer && EqualsIgnoringAsciiCase(bytes, name);
    }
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

// Parses one line as its bytes go by, so that a line of any length is read
// in one pass; finding where lines end is the caller's part.
class LineParser {
public:
    // One byte of the line, not of its line end.
    void add(char c)
    {
        switch (m_state) {
        case State::Lead:
            if (IsSpaceOrTab(c))
                break;
            if (c == '[') {
                m_state = State::Header;
            } else if (c == ';' || c == '#') {
                m_state = State::Ignore;
            } else if (c == '=') {
                m_state = State::ValueLead;
            } else {
                m_line.name.add(c);
                m_state = State::Key;
            }
            break;
        case State::Header:
            if (c == ']')
                m_state = State::AfterHeader;
            else if (!m_line.name.bytes.empty() || !IsSpaceOrTab(c))
                m_line.name.add(c);
            break;
        case State::Key:
            if (c == '=')
                m_state = State::ValueLead;
            else
                m_line.name.add(c);
            break;
        case State::ValueLead:
            if (IsSpaceOrTab(c))
                break;
            m_line.value.add(c);
            m_state = State::Value;
            break;
        case State::Value:
            m_line.value.add(c);
            break;
        case State::AfterHeader:
        case State::Ignore:
            break;
        }
    }

    // The line, complete: its line end reaches to `end`.
    const Line &close(LineEnd lineEnd, qint64 end)
    {
        m_line.lineEnd = lineEnd;
        m_line.end = end;
        m_line.name.finish();
        m_line.value.finish();
        if (m_state == State::AfterHeader)
            m_line.kind = Line::Kind::Section;
        else if (m_state == State::ValueLead || m_state == State::Value)
            m_line.kind = Line::Kind::Entry;
        else
            m_line.kind = Line::Kind::Other; // also "[name" without its "]"
        return m_line;
    }

    // Starts the next line at `begin`.
    void restart(qint64 begin)
    {
        m_line.name.clear();
        m_line.value.clear();
        m_line.begin = begin;
        m_state = State::Lead;
    }

    // Whether the line holds bytes before `offset`: a last line without a
    // line end still counts.
    bool holdsBytesBefore(qint64 offset) const { return m_line.begin < offset; }

private:
    enum class State { Lead, Header, AfterHeader, Key, ValueLead, Value, Ignore };

    Line m_line;
    State m_state = State::Lead;
};

// Streams the device from its current position, splitting it into lines and
// parsing each as it goes by; onLine(const Line &) returns false to stop.
// False on a read error.
template<typename OnLine>
bool scanLines(QIODevice &in, OnLine &&onLine)
{
    LineParser parser;
    bool pendingCr = false; // a CR whose LF may come in the next chunk
    qint64 offset = 0;
    const auto endLine = [&](LineEnd lineEnd, qint64 end) {
        const bool more = onLine(parser.close(lineEnd, end));
        parser.restart(end);
        return more;
    };

    // A UTF-8 byte order mark opens the first line but takes no part in it.
    const qint64 skip = in.peek(3) == "\xEF\xBB\xBF" ? 3 : 0;

    char *const buffer = scanBuffer();
    for (;;) {
        const qint64 count = in.read(buffer, ChunkSize);
        if (count < 0)
            return false;
        if (count == 0)
            break;
        for (qint64 i = 0; i < count; ++i, ++offset) {
            const char c = buffer[i];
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
            } else if (c == '\n') {
                if (!endLine(LineEnd::Lf, offset + 1))
                    return true;
            } else {
                parser.add(c);
            }
        }
    }
    if (pendingCr)
        endLine(LineEnd::Cr, offset);
    else if (parser.holdsBytesBefore(offset))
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
    char *const buffer = copyBuffer();
    qint64 left = limit;
    while (limit < 0 || left > 0) {
        const qint64 want = limit < 0 ? ChunkSize : std::min(left, ChunkSize);
        const qint64 count = in.read(buffer, want);
        if (count < 0)
            return false;
        if (count == 0)
            return limit < 0; // a file that shrank since it was scanned
        if (out.write(buffer, count) != count)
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
    throw Error(HUEDORA_TR_NOOP("huedora::Error", "Unable to write to %1"), FileName);
}

using Entry = PrivateProfile::Batch::Entry;

std::string utf8(QStringView text)
{
    return text.toUtf8().toStdString();
}

// How the lines scanned so far end: new lines must follow the file's own.
struct LineEnds {
    std::optional<LineEnd> first; // of the first line that has one
    LineEnd last = LineEnd::None; // of the last line
    qint64 size = 0; // past the last line

    void see(const Line &line)
    {
        if (!first && line.lineEnd != LineEnd::None)
            first = line.lineEnd;
        last = line.lineEnd;
        size = line.end;
    }
    // New lines follow the file's own CR LF; LF otherwise.
    std::string newLine() const { return first == LineEnd::CrLf ? "\r\n" : "\n"; }
    // Text put at the end must first end a last line left without a line end.
    bool lastLineOpen() const { return size > 0 && last == LineEnd::None; }
};

// A change of the old file's bytes: [at, resume) replaced by the text, or the
// text put in at `at` where resume == at.
struct Edit {
    qint64 at;
    qint64 resume;
    std::string text;
};

// Copies `in` (nullptr for no file) to `out` with the edits, given in file
// order, made.
bool copyWithEdits(QIODevice *in, QIODevice &out, const std::vector<Edit> &edits)
{
    if (in && !in->seek(0))
        return false;
    qint64 pos = 0;
    for (const Edit &edit : edits) {
        if (in && !copyBytes(*in, out, edit.at - pos))
            return false;
        if (!writeAll(out, edit.text))
            return false;
        if (in && edit.resume != edit.at && !in->seek(edit.resume))
            return false;
        pos = edit.resume;
    }
    return !in || copyBytes(*in, out, -1);
}

// The kept bytes of the value, trimmed; nothing for a missing section or key
// or a read error (the caller's default stands).
std::optional<std::string> findRaw(QIODevice &in, std::string_view section, std::string_view key)
{
    std::optional<std::string> found;
    bool inSection = false;
    scanLines(in, [&](const Line &line) {
        if (line.kind == Line::Kind::Section) {
            if (inSection)
                return false; // the first matching section has ended
            inSection = line.name.matches(section);
            return true;
        }
        if (inSection && line.kind == Line::Kind::Entry && line.name.matches(key)) {
            found = line.value.bytes;
            return false;
        }
        return true;
    });
    return found;
}

// The scan for many keys at once, built for speed on a file of any size: it
// reads in large blocks, finds line ends with memchr and looks at a line only
// as far as it must (a line outside the sections asked for, only up to its
// first non-blank byte), and allocates nothing per line. Its rules are
// findRaw's: a line that a block cannot hold whole is parsed by LineParser,
// and the lines it splits otherwise (CR LF as two line ends) are lines that
// take no part.
constexpr qsizetype ManyBlockSize = 1024 * 1024;

using KeyNames = std::vector<std::pair<std::string, std::string>>; // section, key as UTF-8

class ManyReader {
public:
    explicit ManyReader(const KeyNames &names) : m_found(names.size())
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto section = std::find_if(m_sections.begin(), m_sections.end(),
                [&](const Section &s) { return EqualsIgnoringAsciiCase(s.name, names[i].first); });
            if (section == m_sections.end())
                section = m_sections.insert(m_sections.end(), Section {names[i].first, {}, 0});
            section->keys.push_back({names[i].second, i});
        }
        for (Section &s : m_sections)
            s.missing = s.keys.size();
        m_open = m_sections.size();
    }

    // False once every key is found or its section has ended.
    bool more() const { return m_open > 0; }

    // A section header, its name trimmed; a name longer than a field names
    // none of ours.
    void section(std::string_view name, bool tooLong)
    {
        if (m_current) {
            closeSection(*m_current);
            m_current = nullptr;
        }
        if (tooLong)
            return;
        for (Section &s : m_sections) {
            if (s.state == State::NotSeen && EqualsIgnoringAsciiCase(s.name, name)) {
                s.state = State::Inside;
                m_current = &s;
                if (s.missing == 0) // only keys of no use asked: nothing to find here
                    closeSection(s);
                return;
            }
        }
    }

    // Whether entries are looked at now: inside a section asked for.
    bool inSection() const { return m_current != nullptr; }

    void entry(std::string_view key, bool tooLong, std::string_view value)
    {
        if (!m_current || tooLong)
            return;
        for (Key &k : m_current->keys) {
            if (!m_found[k.index] && EqualsIgnoringAsciiCase(k.name, key)) {
                m_found[k.index] = std::string(value);
                if (--m_current->missing == 0) {
                    closeSection(*m_current);
                    m_current = nullptr;
                    return;
                }
            }
        }
    }

    // A line as LineParser read it.
    void line(const Line &line)
    {
        if (line.kind == Line::Kind::Section)
            section(line.name.bytes, line.name.longer);
        else if (line.kind == Line::Kind::Entry)
            entry(line.name.bytes, line.name.longer, line.value.bytes);
    }

    std::vector<std::optional<std::string>> &found() { return m_found; }

private:
    enum class State { NotSeen, Inside, Done };
    struct Key {
        std::string name;
        std::size_t index;
    };
    struct Section {
        std::string name;
        std::vector<Key> keys;
        std::size_t missing;
        State state = State::NotSeen;
    };

    void closeSection(Section &s)
    {
        if (s.state != State::Done) {
            s.state = State::Done;
            --m_open;
        }
    }

    std::vector<Section> m_sections;
    std::vector<std::optional<std::string>> m_found;
    Section *m_current = nullptr;
    std::size_t m_open = 0;
};

// The next byte c at or after a position of a buffer, found once: each byte
// is searched at most once, however the lines fall.
class NextByte {
public:
    explicit NextByte(char c) : m_c(c) { }
    // Its index in [pos, end), or -1.
    qsizetype find(const char *buffer, qsizetype pos, qsizetype end)
    {
        if (m_at >= pos)
            return m_at < end ? m_at : -1;
        const qsizetype from = std::max(pos, m_searched);
        const void *hit =
            from < end ? std::memchr(buffer + from, m_c, std::size_t(end - from)) : nullptr;
        m_at = hit ? static_cast<const char *>(hit) - buffer : -1;
        m_searched = hit ? m_at + 1 : end;
        return m_at;
    }
    // The buffer's bytes from `by` on moved to its start.
    void shift(qsizetype by)
    {
        m_at = m_at >= by ? m_at - by : -1;
        m_searched = std::max<qsizetype>(m_searched - by, 0);
    }

private:
    char m_c;
    qsizetype m_at = -1;
    qsizetype m_searched = 0;
};

const char *skipBlanks(const char *p, const char *end)
{
    while (p < end && IsSpaceOrTab(*p))
        ++p;
    return p;
}

std::string_view trimmedEnd(const char *begin, const char *end)
{
    while (end > begin && IsSpaceOrTab(end[-1]))
        --end;
    return {begin, std::size_t(end - begin)};
}

// A value as Field keeps it: its first FieldLimit bytes, trailing blanks
// trimmed unless non-blank bytes follow past the limit.
std::string_view fieldValue(const char *begin, const char *end)
{
    if (std::size_t(end - begin) <= FieldLimit)
        return trimmedEnd(begin, end);
    const char *const kept = begin + FieldLimit;
    if (skipBlanks(kept, end) < end)
        return {begin, FieldLimit};
    return trimmedEnd(begin, kept);
}

// One whole line without its line end, as LineParser would read it.
void readLine(ManyReader &reader, const char *p, const char *end)
{
    p = skipBlanks(p, end);
    if (p == end || *p == ';' || *p == '#')
        return;
    if (*p == '[') {
        const auto *close =
            static_cast<const char *>(std::memchr(p + 1, ']', std::size_t(end - p - 1)));
        if (!close)
            return; // "[name" without its "]" is no header
        const std::string_view name = trimmedEnd(skipBlanks(p + 1, close), close);
        reader.section(name, name.size() > FieldLimit);
        return;
    }
    if (!reader.inSection())
        return;
    const auto *equals = static_cast<const char *>(std::memchr(p, '=', std::size_t(end - p)));
    if (!equals)
        return;
    const std::string_view key = trimmedEnd(p, equals);
    reader.entry(key, key.size() > FieldLimit, fieldValue(skipBlanks(equals + 1, end), end));
}

// Streams the device from its current position through the reader. False on
// a read error.
bool scanMany(QIODevice &in, ManyReader &reader)
{
    const auto buffer = std::make_unique_for_overwrite<char[]>(std::size_t(ManyBlockSize));
    char *const b = buffer.get();
    qsizetype filled = 0; // bytes in the buffer
    qsizetype pos = 0; // start of the line being read
    bool first = true; // the byte order mark not yet looked for
    bool eof = false;
    std::optional<LineParser> longLine; // a line longer than the buffer, being parsed
    NextByte lf('\n');
    NextByte cr('\r');
    while (reader.more()) {
        if (filled == ManyBlockSize) {
            if (pos == 0 && !longLine) {
                // The whole buffer is one line: parse it as it goes by.
                longLine.emplace();
                longLine->restart(0);
                for (qsizetype i = 0; i < filled; ++i)
                    longLine->add(b[i]);
                pos = filled;
            }
            std::memmove(b, b + pos, std::size_t(filled - pos));
            lf.shift(pos);
            cr.shift(pos);
            filled -= pos;
            pos = 0;
        }
        const qint64 got = in.read(b + filled, ManyBlockSize - filled);
        if (got < 0)
            return false;
        eof = got == 0;
        filled += qsizetype(got);
        if (first) {
            if (filled < 3 && !eof)
                continue;
            first = false;
            if (filled >= 3 && std::memcmp(b, "\xEF\xBB\xBF", 3) == 0)
                pos = 3;
        }
        while (reader.more() && pos < filled) {
            const qsizetype atLf = lf.find(b, pos, filled);
            const qsizetype atCr = cr.find(b, pos, atLf < 0 ? filled : atLf);
            const qsizetype end = atCr >= 0 ? atCr : atLf;
            if (end < 0)
                break;
            if (longLine) {
                for (qsizetype i = pos; i < end; ++i)
                    longLine->add(b[i]);
                reader.line(longLine->close(LineEnd::Lf, 0));
                longLine.reset();
            } else {
                readLine(reader, b + pos, b + end);
            }
            pos = end + 1;
        }
        if (longLine) {
            for (qsizetype i = pos; i < filled; ++i)
                longLine->add(b[i]);
            pos = filled;
        }
        if (eof) {
            // The last line, without a line end.
            if (longLine)
                reader.line(longLine->close(LineEnd::None, 0));
            else if (pos < filled)
                readLine(reader, b + pos, b + filled);
            break;
        }
    }
    return true;
}

// Where one write goes in the old file, as far as its scan read.
struct OnePlace {
    enum class Mode { AppendSection, InsertKey, ReplaceKey };
    Mode mode = Mode::AppendSection;
    qint64 cut = 0; // bytes kept before the new text
    qint64 resume = 0; // where the old bytes carry on after it, for ReplaceKey
    LineEnd cutLineEnd = LineEnd::None; // of the line ending at or starting from `cut`
    std::string fileKey; // the key as the file spells it
    LineEnds ends;
};

// The scan for one write: its key's line in the first matching section, else
// that section's last entry, else the file's end. It stops as soon as it
// knows. False on a read error.
bool findOnePlace(QIODevice &in, const Entry &entry, OnePlace &place)
{
    bool inSection = false;
    return scanLines(in, [&](const Line &line) {
        place.ends.see(line);
        if (line.kind == Line::Kind::Section) {
            if (inSection)
                return false;
            if (line.name.matches(entry.section)) {
                inSection = true;
                place.mode = OnePlace::Mode::InsertKey;
                place.cut = line.end;
                place.cutLineEnd = line.lineEnd;
            }
            return true;
        }
        if (inSection && line.kind == Line::Kind::Entry) {
            if (line.name.matches(entry.key)) {
                place.mode = OnePlace::Mode::ReplaceKey;
                place.cut = line.begin;
                place.resume = line.end;
                place.cutLineEnd = line.lineEnd;
                place.fileKey = line.name.bytes;
                return false;
            }
            place.cut = line.end;
            place.cutLineEnd = line.lineEnd;
        }
        return true;
    });
}

// The one write as an edit at its place. A replaced line keeps the file's
// spelling of the key and its own line end.
Edit oneEdit(const OnePlace &place, const Entry &entry)
{
    const std::string newLine = place.ends.newLine();
    std::string text;
    switch (place.mode) {
    case OnePlace::Mode::ReplaceKey:
        text = place.fileKey + "=" + entry.value + std::string(lineEndBytes(place.cutLineEnd));
        return {place.cut, place.resume, std::move(text)};
    case OnePlace::Mode::InsertKey:
        if (place.cutLineEnd == LineEnd::None)
            text = newLine; // after a last line without a line end
        text += entry.key + "=" + entry.value + newLine;
        return {place.cut, place.cut, std::move(text)};
    case OnePlace::Mode::AppendSection:
        break;
    }
    if (place.ends.lastLineOpen())
        text = newLine;
    text += "[" + entry.section + "]" + newLine + entry.key + "=" + entry.value + newLine;
    return {place.ends.size, place.ends.size, std::move(text)};
}

// One write: copies `in` to `out` with the entry's key set.
bool copyWithOne(QIODevice *in, QIODevice &out, const Entry &entry)
{
    OnePlace place;
    if (in && !findOnePlace(*in, entry, place))
        return false;
    return copyWithEdits(in, out, {oneEdit(place, entry)});
}

// Names whose written line reads back as that name, so that a later write in
// the same batch finds what an earlier one wrote. The program's own names all
// are; a name with a line end, "]" in a section, "=" or a leading "[", ";" or
// "#" in a key, or blanks around it is not.
bool isPlainName(std::string_view name, bool section)
{
    if (name.size() > FieldLimit)
        return false;
    if (!name.empty() && (IsSpaceOrTab(name.front()) || IsSpaceOrTab(name.back())))
        return false;
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return false;
    if (section)
        return name.find(']') == std::string_view::npos;
    return name.find('=') == std::string_view::npos &&
        (name.empty() || (name.front() != '[' && name.front() != ';' && name.front() != '#'));
}

// A key a batch writes, and where the scan found its line.
struct KeyWrite {
    const std::string *name; // as the first write spells it
    const std::string *value; // of the last write
    bool found = false;
    qint64 begin = 0;
    qint64 end = 0;
    LineEnd lineEnd = LineEnd::None;
    std::string fileName; // as the file spells it
};

// A section a batch writes to, its keys, and where the scan found it.
struct SectionWrites {
    const std::string *name;
    std::vector<KeyWrite> keys;
    bool found = false;
    qint64 cut = 0; // past its last entry, or its header
    LineEnd cutLineEnd = LineEnd::None;
};

// The batch's sections and keys in the order of their first writes, each key
// with the value of its last write.
std::vector<SectionWrites> groupWrites(const std::vector<Entry> &entries)
{
    std::vector<SectionWrites> sections;
    for (const Entry &entry : entries) {
        auto section = std::find_if(sections.begin(), sections.end(), [&](const SectionWrites &s) {
            return EqualsIgnoringAsciiCase(*s.name, entry.section);
        });
        if (section == sections.end())
            section = sections.insert(
                sections.end(), SectionWrites {&entry.section, {}, false, 0, LineEnd::None});
        auto key = std::find_if(section->keys.begin(), section->keys.end(),
            [&](const KeyWrite &k) { return EqualsIgnoringAsciiCase(*k.name, entry.key); });
        if (key == section->keys.end())
            section->keys.push_back(
                KeyWrite {&entry.key, &entry.value, false, 0, 0, LineEnd::None, {}});
        else
            key->value = &entry.value;
    }
    return sections;
}

// A section header: the first of the batch's sections not found yet that it
// names is found here; nullptr when it names none.
SectionWrites *claimSection(std::vector<SectionWrites> &sections, const Line &line)
{
    for (SectionWrites &s : sections) {
        if (!s.found && line.name.matches(*s.name)) {
            s.found = true;
            s.cut = line.end;
            s.cutLineEnd = line.lineEnd;
            return &s;
        }
    }
    return nullptr;
}

// An entry of a section the batch writes to: the first of its keys not found
// yet that the entry names is found here, and new keys go after it.
void claimKey(SectionWrites &section, const Line &line)
{
    for (KeyWrite &k : section.keys) {
        if (!k.found && line.name.matches(*k.name)) {
            k.found = true;
            k.begin = line.begin;
            k.end = line.end;
            k.lineEnd = line.lineEnd;
            k.fileName = line.name.bytes;
            break;
        }
    }
    section.cut = line.end;
    section.cutLineEnd = line.lineEnd;
}

// One pass over the whole file finds every section and key of the batch as
// the first of their writes would find them. False on a read error.
bool findPlaces(QIODevice &in, std::vector<SectionWrites> &sections, LineEnds &ends)
{
    SectionWrites *current = nullptr;
    return scanLines(in, [&](const Line &line) {
        ends.see(line);
        if (line.kind == Line::Kind::Section)
            current = claimSection(sections, line);
        else if (current && line.kind == Line::Kind::Entry)
            claimKey(*current, line);
        return true;
    });
}

// The batch's edits in file order. Lines replaced end no later than the next
// insertion point, and a section's new keys go in before new sections at the
// same place.
std::vector<Edit> planEdits(const std::vector<SectionWrites> &sections, const LineEnds &ends)
{
    std::vector<Edit> edits;
    const std::string newLine = ends.newLine();
    bool insertedAtEnd = false;
    std::string appended;
    for (const SectionWrites &s : sections) {
        std::string inserted;
        for (const KeyWrite &k : s.keys) {
            if (k.found) {
                edits.push_back({k.begin, k.end,
                    k.fileName + "=" + *k.value + std::string(lineEndBytes(k.lineEnd))});
            } else {
                inserted += *k.name + "=" + *k.value + newLine;
            }
        }
        if (!s.found) {
            appended += "[" + *s.name + "]" + newLine + inserted;
        } else if (!inserted.empty()) {
            if (s.cutLineEnd == LineEnd::None)
                inserted.insert(0, newLine); // after a last line without a line end
            insertedAtEnd = insertedAtEnd || s.cut == ends.size;
            edits.push_back({s.cut, s.cut, std::move(inserted)});
        }
    }
    if (!appended.empty()) {
        if (ends.lastLineOpen() && !insertedAtEnd)
            appended.insert(0, newLine);
        edits.push_back({ends.size, ends.size, std::move(appended)});
    }
    std::stable_sort(
        edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at < b.at; });
    return edits;
}

// Several writes with plain names in one pass over the file. Each key's line
// is found as the first of the writes to it would find it; later writes to
// the same key only change the value it gets, as they would rewrite the line
// in place. New keys of a section follow its last entry in the order of their
// first writes, new sections the file's end likewise.
bool copyWithMany(QIODevice *in, QIODevice &out, const std::vector<Entry> &entries)
{
    std::vector<SectionWrites> sections = groupWrites(entries);
    LineEnds ends;
    if (in && !findPlaces(*in, sections, ends))
        return false;
    return copyWithEdits(in, out, planEdits(sections, ends));
}

// Any writes one after the other, each copy read by the next. The copies in
// between are held in memory; only single writes and names the program never
// uses come here.
bool copyInSteps(QIODevice *in, QIODevice &out, const std::vector<Entry> &entries)
{
    QByteArray held[2];
    QBuffer source;
    QIODevice *from = in;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 == entries.size())
            return copyWithOne(from, out, entries[i]);
        QByteArray &copy = held[i % 2];
        copy.clear();
        QBuffer sink(&copy);
        if (!sink.open(QIODevice::WriteOnly) || !copyWithOne(from, sink, entries[i]))
            return false;
        sink.close();
        source.close();
        source.setBuffer(&copy);
        if (!source.open(QIODevice::ReadOnly))
            return false;
        from = &source;
    }
    return !in || (in->seek(0) && copyBytes(*in, out, -1)); // no writes at all
}

// Replaces the file with what `copy` makes of the old one (nullptr when
// there is none).
template<typename Copy>
void replaceFile(const QString &path, Copy &&copy)
{
    // Made only when missing: mkdir says EACCES, not EEXIST, for a folder
    // whose parent is closed.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throwWriteError();

    // A file that is there but cannot be read must not be replaced by one
    // holding only the new values; nor may a file that could not be looked
    // at (an I/O error): only "no such file" says that there is none.
    struct stat info { };
    QFile old(path);
    const bool hasOld = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    if (!hasOld && errno != ENOENT)
        throwWriteError();
    if (hasOld && (!S_ISREG(info.st_mode) || !old.open(QIODevice::ReadOnly)))
        throwWriteError();
    QIODevice *const in = hasOld ? &old : nullptr;

    SaveFile out(path);
    if (out.open(InPlace::Refuse)) {
        if (!copy(in, out) || !out.commit())
            throwWriteError();
        return;
    }
    if (!out.folderClosed())
        throwWriteError();

    // The folder lets no new file be made while the file itself can be
    // written over. Opening it that way empties it, so the new text is
    // made whole elsewhere first.
    QTemporaryFile staged;
    if (!staged.open() || !copy(in, staged) || !staged.flush() || !staged.seek(0))
        throwWriteError();
    old.close();
    SaveFile direct(path);
    if (!direct.open(InPlace::Allow) || !copyBytes(staged, direct, -1) || !direct.commit())
        throwWriteError();
}

} // namespace

void PrivateProfile::Batch::writeString(QStringView section, QStringView key, QStringView value)
{
    writeBytes(section, key, QByteArrayView(value.toUtf8()));
}

void PrivateProfile::Batch::writeBytes(QStringView section, QStringView key, QByteArrayView value)
{
    std::string bytes(value.data(), static_cast<std::size_t>(value.size()));
    bytes.resize(std::min(bytes.find_first_of("\r\n"), bytes.size()));
    m_entries.push_back({utf8(section), utf8(key), std::move(bytes)});
}

void PrivateProfile::Batch::writeInt(QStringView section, QStringView key, int value)
{
    writeBytes(section, key, QByteArrayView(DecText(value)));
}

void PrivateProfile::Batch::writeBool(QStringView section, QStringView key, bool value)
{
    writeBytes(section, key, value ? "1" : "0");
}

PrivateProfile::PrivateProfile(QString path) : m_path(std::move(path)) { }

QString PrivateProfile::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QString::fromLatin1(FileName));
}

std::optional<QString> PrivateProfile::findValue(
    QIODevice &in, QStringView section, QStringView key)
{
    const std::optional<std::string> raw = findRaw(in, utf8(section), utf8(key));
    if (!raw)
        return std::nullopt;
    return cutCharacters(
        QString::fromUtf8(raw->data(), static_cast<qsizetype>(raw->size())), MaxText);
}

std::optional<QByteArray> PrivateProfile::findBytes(
    QIODevice &in, QStringView section, QStringView key, std::size_t maxCharacters)
{
    const std::optional<std::string> raw = findRaw(in, utf8(section), utf8(key));
    if (!raw)
        return std::nullopt;
    const std::string_view cut = FirstCharacters(*raw, maxCharacters);
    return QByteArray(cut.data(), static_cast<qsizetype>(cut.size()));
}

namespace {

std::vector<std::optional<QByteArray>> findManyOf(
    QIODevice &in, const KeyNames &names, std::size_t maxCharacters)
{
    ManyReader reader(names);
    // A read error ends the scan; what was found before it stands, as for
    // one key.
    scanMany(in, reader);
    std::vector<std::optional<QByteArray>> values(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (const std::optional<std::string> &raw = reader.found()[i]) {
            const std::string_view cut = FirstCharacters(*raw, maxCharacters);
            values[i] = QByteArray(cut.data(), static_cast<qsizetype>(cut.size()));
        }
    }
    return values;
}

// Only a regular file is read: a FIFO would block, a device might never end.
std::vector<std::optional<QByteArray>> readManyOf(
    const QString &path, const KeyNames &names, std::size_t maxCharacters)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::vector<std::optional<QByteArray>>(names.size());
    return findManyOf(file, names, maxCharacters);
}

KeyNames namesOf(std::span<const KeyName> keys)
{
    KeyNames names;
    names.reserve(keys.size());
    for (const KeyName &k : keys)
        names.emplace_back(utf8(k.section), utf8(k.key));
    return names;
}

} // namespace

std::vector<std::optional<QByteArray>> PrivateProfile::findMany(
    QIODevice &in, std::span<const KeyName> keys, std::size_t maxCharacters)
{
    return findManyOf(in, namesOf(keys), maxCharacters);
}

QString PrivateProfile::stringOf(const std::optional<QByteArray> &value, const QString &def)
{
    if (!value)
        return def;
    return cutCharacters(QString::fromUtf8(*value), MaxText);
}

QByteArray PrivateProfile::bytesOf(
    const std::optional<QByteArray> &value, QByteArrayView def, std::size_t maxCharacters)
{
    if (!value)
        return def.toByteArray();
    const std::string_view cut = FirstCharacters(
        std::string_view(value->constData(), std::size_t(value->size())), maxCharacters);
    return QByteArray(cut.data(), static_cast<qsizetype>(cut.size()));
}

namespace {

// A value as an integer: decimal, or hexadecimal after "$" or "0x"; def
// where it is none.
int intOfText(const QString &value, int def)
{
    std::string text = value.toStdString();
    if (text.size() >= 2 && text[0] == '0' && AsciiLower(text[1]) == 'x')
        text.replace(0, 2, "$");
    try {
        return StrToInt(text);
    } catch (const ConvertError &) {
        return def;
    }
}

} // namespace

int PrivateProfile::intOf(const std::optional<QByteArray> &value, int def)
{
    return intOfText(stringOf(value, QString()), def);
}

bool PrivateProfile::boolOf(const std::optional<QByteArray> &value, bool def)
{
    return intOf(value, def ? 1 : 0) != 0;
}

bool PrivateProfile::copyWithValues(QIODevice *in, QIODevice &out, const Batch &batch)
{
    const std::vector<Entry> &entries = batch.entries();
    const bool plain = std::all_of(entries.begin(), entries.end(),
        [](const Entry &e) { return isPlainName(e.section, true) && isPlainName(e.key, false); });
    if (entries.size() > 1 && plain)
        return copyWithMany(in, out, entries);
    return copyInSteps(in, out, entries);
}

QString PrivateProfile::readString(QStringView section, QStringView key, const QString &def) const
{
    // Only a regular file is read: a FIFO would block, a device might never end.
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly))
        return def;
    return findValue(file, section, key).value_or(def);
}

std::vector<std::optional<QByteArray>> PrivateProfile::readMany(
    std::span<const KeyName> keys, std::size_t maxCharacters) const
{
    return readManyOf(m_path, namesOf(keys), maxCharacters);
}

std::vector<std::optional<QByteArray>> PrivateProfile::readMany(
    std::span<const SettingKey> keys, std::size_t maxCharacters) const
{
    KeyNames names;
    names.reserve(keys.size());
    for (const SettingKey &k : keys)
        names.emplace_back(std::string(k.section), std::string(k.key));
    return readManyOf(m_path, names, maxCharacters);
}

QByteArray PrivateProfile::readBytes(
    QStringView section, QStringView key, QByteArrayView def, std::size_t maxCharacters) const
{
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly))
        return def.toByteArray();
    return findBytes(file, section, key, maxCharacters).value_or(def.toByteArray());
}

int PrivateProfile::readInt(QStringView section, QStringView key, int def) const
{
    return intOfText(readString(section, key, QString()), def);
}

bool PrivateProfile::readBool(QStringView section, QStringView key, bool def) const
{
    return readInt(section, key, def ? 1 : 0) != 0;
}

void PrivateProfile::write(const Batch &batch)
{
    if (batch.isEmpty())
        return;
    replaceFile(
        m_path, [&](QIODevice *in, QIODevice &out) { return copyWithValues(in, out, batch); });
}

void PrivateProfile::removeSaveLeftovers() const
{
    RemoveSaveLeftoversBeside(m_path);
}

} // namespace huedora
