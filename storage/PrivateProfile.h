#pragma once

#include "core/color.h"
#include "storage/SettingKeys.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <string>
#include <vector>

class QIODevice;

namespace huedora {

// A key of the settings file by section and key name.
struct KeyName {
    QStringView section;
    QStringView key;
};

// The settings file, an INI file reached by section and key: read one value
// at a time or many in one pass, written a batch of values at a time. Every
// call opens the file, reads or writes, and closes it again; nothing is
// cached between calls.
//
// Sections ("[name]") and keys (the text before the first "=") are matched
// with ASCII case folding, other bytes as they stand, ignoring blanks around
// them; the first matching section and the first matching key in it win.
// Values are trimmed of surrounding blanks and decoded as UTF-8. Lines end in
// CR LF, LF or CR; a UTF-8 byte order mark is skipped. Comment lines (";" or
// "#"), lines without "=" and lines before the first section take no part.
//
// A write replaces the file as a whole through a SaveFile and keeps every other
// line byte for byte. A file of any size is streamed, never held whole; only
// a batch with names of forms the program never uses ("=" in a key, "]" in a
// section, blanks around one) is made in memory, one write after another.
class PrivateProfile {
public:
    // Writes gathered to be made in one replace of the file. The file written
    // is byte for byte the one the same writes made one at a time, in the
    // order given, would leave; but a crash leaves the old file or the new
    // one, never a mix of the two (save where the file is written in place:
    // see write()).
    class Batch {
    public:
        // A value is written up to its first line end, since a line can hold
        // no more.
        void writeString(QStringView section, QStringView key, QStringView value); // as UTF-8
        void writeBytes(QStringView section, QStringView key, QByteArrayView value);
        void writeInt(QStringView section, QStringView key, int value); // signed decimal
        void writeBool(QStringView section, QStringView key, bool value); // "1" or "0"
        bool isEmpty() const { return m_entries.empty(); }

        // One write: names as UTF-8, the value's bytes up to its first line end.
        struct Entry {
            std::string section;
            std::string key;
            std::string value;
        };
        const std::vector<Entry> &entries() const { return m_entries; }

    private:
        std::vector<Entry> m_entries;
    };

    explicit PrivateProfile(QString path);

    // Huedora.ini in the user's configuration folder (honours XDG_CONFIG_HOME).
    static QString defaultPath();

    const QString &path() const { return m_path; }

    // A missing or unreadable file, section or key gives the default; a key
    // present with an empty value reads as empty. Texts are cut to 255
    // characters.
    QString readString(QStringView section, QStringView key, const QString &def) const;

    // The value's bytes as the file holds them (trimmed, not decoded), so that
    // writing them back gives the same bytes, invalid UTF-8 included. Cut to
    // maxCharacters characters as FirstCharacters counts them. The default is
    // given back as it stands.
    QByteArray readBytes(QStringView section, QStringView key, QByteArrayView def,
        std::size_t maxCharacters = MaxText) const;

    // The text read, with a leading "0x" or "0X" turned into "$", as an integer
    // literal; the default when it is missing or does not convert.
    int readInt(QStringView section, QStringView key, int def) const;

    // readInt with default 1 or 0; any non-zero value is true.
    bool readBool(QStringView section, QStringView key, bool def) const;

    // Many keys in one pass over the file: for each key, in the order given,
    // its value's bytes as readBytes gives them (cut to maxCharacters
    // characters), or nothing where the file, its section or the key is
    // missing or the file cannot be read. The same rules find each value as
    // the one-key reads do. The file is streamed through one large block, so
    // that the scan costs about one memchr pass over the file, and stops as
    // soon as every key is found or its section has ended.
    std::vector<std::optional<QByteArray>> readMany(
        std::span<const KeyName> keys, std::size_t maxCharacters = MaxText) const;
    // The same for keys of the program's table (SettingKeys), in its order.
    std::vector<std::optional<QByteArray>> readMany(
        std::span<const SettingKey> keys, std::size_t maxCharacters = MaxText) const;

    // What the one-key reads make of a value readMany gave, with their
    // rules and their defaults for nothing: for a value read with the
    // default maxCharacters, stringOf(readMany(...)[i], def) equals
    // readString(section, key, def), bytesOf(..., def, n) equals
    // readBytes(section, key, def, n) for n up to that maxCharacters,
    // intOf and boolOf equal readInt and readBool.
    static QString stringOf(const std::optional<QByteArray> &value, const QString &def);
    static QByteArray bytesOf(const std::optional<QByteArray> &value, QByteArrayView def,
        std::size_t maxCharacters = MaxText);
    static int intOf(const std::optional<QByteArray> &value, int def);
    static bool boolOf(const std::optional<QByteArray> &value, bool def);

    // All of the batch's writes in one replace; an empty batch leaves the
    // file alone. A present key is rewritten in place; a new key goes after
    // the last entry of its section, a new section at the end of the file.
    // The folder is created when missing. Throws huedora::Error "Unable to
    // write to Huedora.ini" when the file cannot be replaced, for a file that
    // is read-only to this process and for anything but a regular file (a
    // folder, a device, a FIFO, a socket); it is then left as it was. The file
    // keeps its mode bits, access control list and user attributes and, where
    // it may, its owner (see SaveFile).
    //
    // Where the folder lets no new file be made but the file itself may be
    // written, the file is written over in place, which cannot be atomic: a
    // crash or kill, a full disk or an I/O error there may leave a mix of the
    // old and the new bytes, but never an empty file. The new text is made
    // whole in a temporary file elsewhere first, then written over the old
    // bytes from the start and synced, and only then is the file cut to the
    // new text's length. Stopped before that, the file is the old one; while
    // writing, the new text up to where it stopped with the old bytes after
    // it; before the cut, the new text whole followed by the old file's bytes
    // past its length (a reader finds the new values first). A failure is
    // reported as any other.
    void write(const Batch &batch);

    // Removes from this file's folder the copies that interrupted saves of
    // this program left there (see RemoveSaveLeftoversBeside).
    void removeSaveLeftovers() const;

    // The file-free halves of the above, for any device positioned at its
    // start. findValue and findBytes give nothing for a missing section or key.
    static std::optional<QString> findValue(QIODevice &in, QStringView section, QStringView key);
    static std::optional<QByteArray> findBytes(
        QIODevice &in, QStringView section, QStringView key, std::size_t maxCharacters = MaxText);
    static std::vector<std::optional<QByteArray>> findMany(
        QIODevice &in, std::span<const KeyName> keys, std::size_t maxCharacters = MaxText);

    // Copies `in` (a seekable device; nullptr stands for an empty file) to `out`
    // with all of the batch's writes made. False on any read or write failure.
    static bool copyWithValues(QIODevice *in, QIODevice &out, const Batch &batch);

private:
    QString m_path;
};

} // namespace huedora
