#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace huedora {

enum class InPlace { Refuse, Allow };

// Writes a file anew without touching it before the new text is whole: the
// text goes into a copy of our own in the file's folder, which commit()
// syncs and renames over the file. The copy is a hidden file named
// ".<name>.huedora-save-<pid>-<8 letters or digits>", a name no user picks
// and one that says which process made it (see RemoveSaveLeftovers).
//
// The new file keeps what the old one had besides its bytes: its mode bits
// (setuid, setgid and sticky included), its access control list, its user
// extended attributes ("user." names) and, where the process may give them
// (root may; a user may keep a group of theirs), its owner and group. Other
// extended attributes (security., trusted.) are the system's and are not
// copied. On a file system that keeps no access control lists or extended
// attributes the copy takes the mode alone; where it keeps them but will not
// take the file's list on the copy, the save fails and the file stays, since
// without its list others would gain or lose access. setgid stays only where
// the process is in the file's group (or is root), as for any file it makes.
//
// Only a regular file is replaced: a device, FIFO or socket (notAFile()), a
// folder too, is refused. A file that is there but that this process may not
// write is refused, though a rename could replace it: that is a read-only
// file, and an editor would ask first. What counts for a user is what the
// kernel would let them do, the file's access control list included; root,
// which the kernel lets write any file, is refused a file that no one may
// write (none of the mode's write bits set; with a list, the group's bits are
// its mask). A symbolic link is followed: the file it names is replaced and
// the link stays.
//
// With InPlace::Allow, a folder that refuses the copy (the user may not make
// files there: EACCES) while the file is there and may be written has the
// file written over in place instead. That gives up most of what the copy is
// for, but never leaves the file empty: the new bytes go over the old ones
// from the start, and only once they are synced to the disk does commit()
// cut the file to their length. So a crash, kill or power cut leaves the old
// bytes, or the new ones over the start of the old (whole, or up to where
// the writing stopped, the old bytes after them), or the new file; so does a
// failure (a full disk, a file size limit, an I/O error), which commit()
// reports. cancel() cannot bring the old bytes back, and another program
// reading the file meanwhile may see part of the new text. The file keeps its
// inode, and so its owner, mode and attributes. Every other folder keeps the
// atomic replace.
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

    // Whether the last open failed because the path names something that is
    // not a regular file or folder: a device, a FIFO or a socket.
    bool notAFile() const { return m_notAFile; }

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
    bool takeOver();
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
    std::vector<std::pair<std::string, std::string>> m_attributes; // name, value
    qint64 m_written = 0;
    bool m_writeFailed = false;
    bool m_folderClosed = false;
    bool m_notAFile = false;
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
