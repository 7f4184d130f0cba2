#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

namespace huedora {

enum class InPlace { Refuse, Allow };

// Writes a file anew without touching it before the new text is whole: the
// text goes into a copy of our own in the file's folder, which commit()
// syncs and renames over the file. The copy is a hidden file named
// ".<name>.huedora-save-<pid>-<8 letters or digits>", a name no user picks
// and one that says which process made it (see RemoveSaveLeftovers).
//
// The new file keeps the old one's permission bits and, where the process
// may give them (root may; a user may keep a group of theirs), its owner and
// group. A file that is there but that its mode bits do not let this process
// write is refused, though a rename could replace it: that is a read-only
// file, and an editor would ask first. The bits that count are those of the
// owner, the group or others, whichever the process is; root, which the
// kernel lets write any file, is refused a file that no one may write.
// Access control lists are not looked at. A symbolic link is followed: the
// file it names is replaced and the link stays.
//
// With InPlace::Allow, a folder that refuses the copy (the user may not make
// files there: EACCES) while the file is there and may be written has the
// file overwritten in place instead, as a plain save would. That gives up
// what the copy is for: the file is emptied when it is opened, so a failure
// after that (a full disk, a file size limit, an I/O error) or a crash, kill
// or power cut before the last byte leaves it torn or empty, cancel() cannot
// bring the old bytes back, and another program reading it meanwhile may see
// part of the new text. Every other folder keeps the atomic replace.
class SaveFile : public QIODevice {
public:
    explicit SaveFile(QString path);
    // A copy not committed is removed.
    ~SaveFile() override;
    SaveFile(const SaveFile &) = delete;
    SaveFile &operator=(const SaveFile &) = delete;

    bool open(InPlace inPlace);

    // Whether the last open failed only because the folder lets no new file
    // be made while the file itself may be written: writing in place would
    // have been possible.
    bool folderClosed() const { return m_folderClosed; }

    // Finishes the save: the new file takes the old one's place only when
    // every byte was written and synced to the disk. On failure the old file
    // stays (unless written in place) and the copy is removed.
    bool commit();

    // Ends the save without a change; the copy is removed.
    void cancel();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    using QIODevice::open;
    void close() override { cancel(); }
    bool closeFile();
    void closeFolder();

    QString m_path;
    int m_folder = -1; // the file's folder, where the copy lives
    int m_file = -1; // the copy, or the file itself when written in place
    QByteArray m_name; // the file's name in its folder
    QByteArray m_copyName; // empty when writing in place or when none is left
    bool m_replacing = false; // a file was there, whose owner and mode the copy takes
    uid_t m_owner = 0;
    gid_t m_group = 0;
    mode_t m_mode = 0;
    bool m_writeFailed = false;
    bool m_folderClosed = false;
};

// Removes from the folder what saves of this program that were interrupted
// (a kill, a crash, a power cut) left there: regular files named as a
// SaveFile names its copies whose process is no longer running. A copy whose
// process still runs is being written, or was left by a process that will
// end some time; it stays, and the next clean-up after that removes it. No
// other file is touched: the copies earlier versions left under Qt's names
// (the file's name, a dot and six letters) stay too, since a user's own
// "Huedora.ini.backup" looks just the same, and a stray copy costs less than
// a lost backup. Nothing is reported: what cannot go now goes another time.
// A pid speaks only for its own system: the copy of a save that a program
// on another machine sharing the folder, or in another pid namespace, is
// making may be taken for a leftover. That save then fails with its error
// at the rename, and the file stays as it was.
void RemoveSaveLeftovers(const QString &folder);

// RemoveSaveLeftovers for the folder of the file at path and, where path is a
// link, for the folder of the file it names, where saves of it make their
// copies.
void RemoveSaveLeftoversBeside(const QString &path);

} // namespace huedora
