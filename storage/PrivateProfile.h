#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;

namespace huedora {

// The settings file, an INI file reached one value at a time by section and
// key. Every call opens the file, reads or writes, and closes it again; nothing
// is cached between calls.
//
// Sections ("[name]") and keys (the text before the first "=") are matched
// with ASCII case folding, other bytes as they stand, ignoring blanks around
// them; the first matching section and the first matching key in it win.
// Values are trimmed of surrounding blanks and decoded as UTF-8. Lines end in
// CR LF, LF or CR; a UTF-8 byte order mark is skipped. Comment lines (";" or
// "#"), lines without "=" and lines before the first section take no part.
//
// A write replaces the file as a whole through QSaveFile and keeps every other
// line byte for byte. A file of any size is streamed, never held whole.
class PrivateProfile {
public:
    explicit PrivateProfile(QString path);

    // Huedora.ini in the user's configuration folder (honours XDG_CONFIG_HOME).
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // A missing or unreadable file, section or key gives the default; a key
    // present with an empty value reads as empty. Texts are cut to 255
    // characters.
    QString readString(QStringView section, QStringView key, const QString &def) const;

    // The text read, with a leading "0x" or "0X" turned into "$", as an integer
    // literal; the default when it is missing or does not convert.
    int readInt(QStringView section, QStringView key, int def) const;

    // readInt with default 1 or 0; any non-zero value is true.
    bool readBool(QStringView section, QStringView key, bool def) const;

    // A present key is rewritten in place; a new key goes after the last entry
    // of its section, a new section at the end of the file. A value is written
    // up to its first line end, since a line can hold no more. The folder is
    // created when missing. Throws huedora::Error "Unable to write to
    // Huedora.ini" when the file cannot be replaced; it is then left as it was.
    void writeString(QStringView section, QStringView key, QStringView value);
    void writeInt(QStringView section, QStringView key, int value); // signed decimal
    void writeBool(QStringView section, QStringView key, bool value); // "1" or "0"

    // The file-free halves of the above, for any device positioned at its
    // start. findValue gives nothing for a missing section or key.
    static std::optional<QString> findValue(QIODevice &in, QStringView section, QStringView key);

    // Copies `in` (a seekable device; nullptr stands for an empty file) to `out`
    // with the key set to the value. False on any read or write failure.
    static bool copyWithValue(
        QIODevice *in, QIODevice &out, QStringView section, QStringView key, QStringView value);

private:
    QString m_path;
};

} // namespace huedora
