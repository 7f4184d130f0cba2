#include "storage/SaveFile.h"

#include "core/text.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huedora {

namespace {

// A copy's name: "." + the file's name + Marker + pid + "-" + RandomLength
// characters of RandomCharacters.
constexpr std::string_view Marker = ".huedora-save-";
constexpr std::size_t RandomLength = 8;
constexpr std::string_view RandomCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
// Digits of the largest pid_t.
constexpr std::size_t MaxPidDigits = 10;
// Links followed to the file they name, as QSaveFile did.
constexpr int MaxLinkDepth = 128;
// Names tried before giving up, should another file hold each one.
constexpr int CopyAttempts = 16;

bool isRandomCharacter(char c)
{
    return RandomCharacters.find(c) != std::string_view::npos;
}

QByteArray copyName(QByteArray name)
{
    QByteArray tail = QByteArray(Marker.data(), qsizetype(Marker.size())) +
        QByteArray::number(qint64(::getpid())) + '-';
    for (std::size_t i = 0; i < RandomLength; ++i)
        tail += RandomCharacters[QRandomGenerator::global()->bounded(int(RandomCharacters.size()))];
    // Within the longest name a folder takes: a long name is cut, where it
    // can be, between two UTF-8 sequences.
    const qsizetype room = NAME_MAX - 1 - tail.size();
    if (name.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut > 0 ? cut : room);
    }
    return '.' + name + tail;
}

// The pid a copy's name holds; 0 for a name of any other form.
pid_t copyOwner(std::string_view name)
{
    constexpr std::size_t shortest = 2 + Marker.size() + 1 + 1 + RandomLength;
    if (name.size() < shortest || name.front() != '.')
        return 0;
    for (const char c : name.substr(name.size() - RandomLength)) {
        if (!isRandomCharacter(c))
            return 0;
    }
    name.remove_suffix(RandomLength);
    if (name.back() != '-')
        return 0;
    name.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < name.size() && IsAsciiDigit(name[name.size() - 1 - digits]))
        ++digits;
    const std::string_view pidText = name.substr(name.size() - digits);
    name.remove_suffix(digits);
    // "." and a name of at least one byte before the marker.
    if (digits == 0 || digits > MaxPidDigits || pidText.front() == '0' ||
        name.size() < 2 + Marker.size() || !name.ends_with(Marker))
        return 0;
    long long pid = 0;
    std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    return pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// Whether a process of this pid runs: a process of another user is there
// too (EPERM). Only ESRCH says that none is; a zombie still counts.
bool processRuns(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool inOurGroups(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int got = ::getgroups(count, groups.data());
    groups.resize(static_cast<std::size_t>(std::max(got, 0)));
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// Whether the mode bits let this process write the file: those of the file's
// owner, its group or others, whichever the process is. Root passes every
// check the kernel makes, so access(2) says yes to it for any file; to root
// a read-only file is one that no one may write.
bool modeAllowsWriting(const struct stat &file)
{
    const uid_t user = ::geteuid();
    if (user == 0)
        return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (file.st_uid == user)
        return (file.st_mode & S_IWUSR) != 0;
    if (inOurGroups(file.st_gid))
        return (file.st_mode & S_IWGRP) != 0;
    return (file.st_mode & S_IWOTH) != 0;
}

// The file a path names once its links are followed, even a file not made
// yet, so that a save through a link replaces the file and keeps the link.
QFileInfo resolved(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < MaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QFileInfo(path) : info;
}

// A folder that may be entered but not listed still takes the copy: it is
// then reached by path only, and cannot be synced.
int openFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

bool syncToDisk(int fd)
{
    // EINVAL: a file system without sync; nothing more can be done there.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

SaveFile::SaveFile(QString path) : m_path(std::move(path)) { }

SaveFile::~SaveFile()
{
    cancel();
}

bool SaveFile::open(InPlace inPlace)
{
    if (isOpen())
        return false;
    m_folderClosed = false;
    m_writeFailed = false;
    const QFileInfo target = resolved(m_path);
    m_name = QFile::encodeName(target.fileName());
    m_folder = m_name.isEmpty() ? -1 : openFolder(target.absolutePath());
    if (m_folder < 0)
        return false;

    struct stat old { };
    m_replacing = ::fstatat(m_folder, m_name.constData(), &old, 0) == 0;
    const bool refused =
        m_replacing ? S_ISDIR(old.st_mode) || !modeAllowsWriting(old) : errno != ENOENT;
    if (refused) {
        closeFolder();
        return false;
    }
    m_owner = old.st_uid;
    m_group = old.st_gid;
    m_mode = old.st_mode;

    // Private until it takes the old file's mode; a new file is made as any
    // other, under the umask.
    const mode_t mode = m_replacing ? 0600 : 0666;
    int error = EEXIST;
    for (int attempt = 0; attempt < CopyAttempts && error == EEXIST; ++attempt) {
        const QByteArray name = copyName(m_name);
        m_file =
            ::openat(m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        error = m_file >= 0 ? 0 : errno;
        if (m_file >= 0)
            m_copyName = name;
    }
    // Qt's rule for the fallback: no right to make a file, and a file there;
    // a regular one, since opening a FIFO to write would wait for a reader.
    const bool closed = error == EACCES && m_replacing && S_ISREG(old.st_mode);
    if (error != 0 && closed && inPlace == InPlace::Allow)
        m_file = ::openat(m_folder, m_name.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (m_file < 0) {
        m_folderClosed = closed;
        closeFolder();
        return false;
    }
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SaveFile::readData(char *, qint64)
{
    return -1;
}

qint64 SaveFile::writeData(const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t count = ::write(m_file, data + done, static_cast<std::size_t>(size - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            m_writeFailed = true;
            return -1;
        }
        done += count;
    }
    return done;
}

bool SaveFile::commit()
{
    if (m_file < 0)
        return false;
    bool ok = !m_writeFailed;
    if (ok && m_replacing && !m_copyName.isEmpty()) {
        // The owner first: a change of owner may clear mode bits. Where the
        // owner cannot be kept, a group of ours may be.
        if (::fchown(m_file, m_owner, m_group) != 0 &&
            ::fchown(m_file, static_cast<uid_t>(-1), m_group) != 0) {
            // The copy stays ours, as a new file would be.
        }
        ok = ::fchmod(m_file, m_mode & 0777) == 0;
    }
    // A failed sync or close may be the first to report a full disk.
    ok = ok && syncToDisk(m_file);
    ok = closeFile() && ok;
    QIODevice::close();
    if (!m_copyName.isEmpty()) {
        ok = ok && ::renameat(m_folder, m_copyName.constData(), m_folder, m_name.constData()) == 0;
        if (!ok)
            ::unlinkat(m_folder, m_copyName.constData(), 0);
        m_copyName.clear();
        // The rename itself reaches the disk with the folder. A folder
        // reached by path only cannot be synced; the file is in place anyway.
        if (ok)
            ::fsync(m_folder);
    }
    closeFolder();
    return ok;
}

void SaveFile::cancel()
{
    if (isOpen())
        QIODevice::close();
    closeFile();
    if (!m_copyName.isEmpty()) {
        ::unlinkat(m_folder, m_copyName.constData(), 0);
        m_copyName.clear();
    }
    closeFolder();
}

bool SaveFile::closeFile()
{
    if (m_file < 0)
        return true;
    // The descriptor is gone after EINTR too.
    const bool ok = ::close(m_file) == 0 || errno == EINTR;
    m_file = -1;
    return ok;
}

void SaveFile::closeFolder()
{
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

void RemoveSaveLeftovers(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *const listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent *entry = ::readdir(listing)) {
        const pid_t pid = copyOwner(entry->d_name);
        struct stat file { };
        // A link, folder or other special file of that name is no copy of ours.
        if (pid > 0 && ::fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(file.st_mode) && !processRuns(pid))
            leftovers.emplace_back(entry->d_name);
    }
    for (const std::string &name : leftovers)
        ::unlinkat(fd, name.c_str(), 0);
    ::closedir(listing);
}

void RemoveSaveLeftoversBeside(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    RemoveSaveLeftovers(folder);
    const QString target = resolved(path).absolutePath();
    if (target != folder)
        RemoveSaveLeftovers(target);
}

} // namespace huedora
