#include "storage/ColorFile.h"

#include "storage/SaveFile.h"

#include "core/color.h"
#include "core/errors.h"

#include <QDir>
#include <QFile>

#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huedora {

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char CtrlZ = 26;

// Bytes asked of the device per read: the reader never holds more than this
// plus one kept line, whatever the file's size.
constexpr qint64 ChunkBytes = 64 * 1024;

class LineCollector {
public:
    // False once the text has ended (a Ctrl-Z byte).
    bool feed(const char *data, qsizetype size)
    {
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            if (m_afterCR) {
                m_afterCR = false;
                if (c == LF)
                    continue;
            }
            if (c == CtrlZ)
                return false;
            if (c == CR || c == LF) {
                endLine();
                m_afterCR = c == CR;
                continue;
            }
            if (++m_lineBytes > MaxColorLineBytes)
                throw Error(HUEDORA_TR_NOOP("huedora::Error", "Line too long"));
            if (m_keptBytes < m_kept.size())
                m_kept[m_keptBytes++] = c;
        }
        return true;
    }

    QStringList finish()
    {
        // A file ending in a line end has no empty line after it.
        if (m_lineBytes > 0)
            endLine();
        return std::move(m_lines);
    }

private:
    void endLine()
    {
        if (m_lines.size() >= MaxColorLines)
            throw Error(HUEDORA_TR_NOOP("huedora::Error", "Too many lines"));
        m_lines.append(QString::fromLatin1(m_kept.data(), static_cast<qsizetype>(m_keptBytes)));
        m_lineBytes = 0;
        m_keptBytes = 0;
    }

    QStringList m_lines;
    std::array<char, MaxText> m_kept {};
    static_assert(MaxText < MaxColorLineBytes);
    std::size_t m_keptBytes = 0;
    qsizetype m_lineBytes = 0;
    bool m_afterCR = false;
};

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QStringList ParseColorLines(QIODevice &in)
{
    LineCollector collector;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), ChunkBytes);
        if (got < 0)
            throw Error(HUEDORA_TR_NOOP("huedora::Error", "Stream read error"));
        if (got == 0 || !collector.feed(chunk.constData(), static_cast<qsizetype>(got)))
            break;
    }
    return collector.finish();
}

QByteArray FormatColorLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            const char16_t c = line.at(i).unicode();
            if (c <= 0xFF) {
                out.append(static_cast<char>(c));
                continue;
            }
            // One "?" per character, so a pair of surrogates gives only one.
            if (QChar::isHighSurrogate(c) && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
                ++i;
            out.append('?');
        }
        out.append(CR);
        out.append(LF);
    }
    return out;
}

QStringList ReadColorFile(const QString &path)
{
    RemoveSaveLeftoversBeside(path);
    // Only a regular file is read: a FIFO would wait for a writer, a device
    // might never end. Opening it without waiting tells which it is (a
    // regular file reads the same either way); a folder fails too, and gets
    // the same message.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info { };
    const bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    QFile file;
    if (!regular || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Cannot open file %1"),
            nativePath(path).toStdString());
    }
    return ParseColorLines(file);
}

void WriteColorFile(const QString &path, const QStringList &lines)
{
    // A file the reader would refuse is not written.
    if (lines.size() > MaxColorLines)
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Too many lines"));
    const QByteArray bytes = FormatColorLines(lines);
    RemoveSaveLeftoversBeside(path);
    SaveFile file(path);
    if (!file.open(InPlace::Allow) && file.notAFile())
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Unable to write to %1"),
            nativePath(path).toStdString());
    if (!file.isOpen())
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Cannot create file %1"),
            nativePath(path).toStdString());
    if (file.write(bytes) != bytes.size())
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Stream write error"));
    // The bytes may reach the disk only now: a full disk shows up here.
    if (!file.commit())
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Stream write error"));
}

} // namespace huedora
