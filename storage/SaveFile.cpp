#include "storage/SaveFile.h"

#include "core/text.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// Whether this process may write the file: for a user, the kernel's own
// answer, which weighs the file's access control list too. Root passes every
// check the kernel makes, so access(2) says yes to it for any file; to root
// a read-only file is one that no one may write (the group's bits are the
// list's mask, so a write the list grants anyone counts).
bool mayWrite(int folder, const char *name, const struct stat &file)
{
    if (::geteuid() == 0)
        return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return ::faccessat(folder, name, W_OK, AT_EACCESS) == 0;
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

// The attribute that holds a file's access control list.
constexpr char AclName[] = "system.posix_acl_access";

// What a file system says when it keeps no such attributes at all.
bool unsupported(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// The attributes a copy takes over: the access control list, and those of
// the namespace any owner may set. The others (security., trusted.) are the
// system's to give, and a copy of them could grant what the file never had.
bool copiedAttribute(std::string_view name)
{
    return name == AclName || name.starts_with("user.");
}

// The bytes of one attribute of the file at path (links not followed:
// path is already the file itself); nothing when it is gone or unreadable.
std::optional<std::string> attributeOf(const char *path, const char *name)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::lgetxattr(path, name, nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::lgetxattr(path, name, value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return value;
        }
        if (errno != ERANGE) // ERANGE: it grew in between
            return std::nullopt;
    }
    return std::nullopt;
}

// The attributes a copy of the file at path takes over, by name. A file
// system that keeps none gives none, and so does a file whose list cannot
// be had; a user attribute the process may not read is left out.
std::vector<std::pair<std::string, std::string>> attributesOf(const char *path)
{
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string names;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = ::llistxattr(path, nullptr, 0);
        if (size <= 0)
            return attributes;
        names.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::llistxattr(path, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        names.clear();
        if (errno != ERANGE)
            return attributes;
    }
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = std::min(names.find('\0', at), names.size());
        const std::string name = names.substr(at, end - at);
        at = end + 1;
        if (!copiedAttribute(name))
            continue;
        if (std::optional<std::string> value = attributeOf(path, name.c_str()))
            attributes.emplace_back(name, std::move(*value));
    }
    return attributes;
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
    m_notAFile = false;
    m_writeFailed = false;
    const QFileInfo target = resolved(m_path);
    m_name = QFile::encodeName(target.fileName());
    m_folder = m_name.isEmpty() ? -1 : openFolder(target.absolutePath());
    if (m_folder < 0)
        return false;

    struct stat old { };
    m_replacing = ::fstatat(m_folder, m_name.constData(), &old, 0) == 0;
    // A device, FIFO or socket is no file to replace: the save would turn it
    // into one, and opening it to write in place might wait for a reader.
    m_notAFile = m_replacing && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode);
    const bool refused = m_replacing
        ? !S_ISREG(old.st_mode) || !mayWrite(m_folder, m_name.constData(), old)
        : errno != ENOENT;
    if (refused) {
        closeFolder();
        return false;
    }
    m_owner = old.st_uid;
    m_group = old.st_gid;
    m_mode = old.st_mode;
    m_attributes.clear();
    if (m_replacing)
        m_attributes = attributesOf(QFile::encodeName(target.absoluteFilePath()).constData());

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
    // Qt's rule for the fallback: no right to make a file, and a file there.
    // It is not emptied: the new bytes go over the old ones, and the commit
    // cuts what is left of the old ones off once they are on the disk.
    const bool closed = error == EACCES && m_replacing;
    if (error != 0 && closed && inPlace == InPlace::Allow)
        m_file = ::openat(m_folder, m_name.constData(), O_WRONLY | O_CLOEXEC);
    if (m_file < 0) {
        m_folderClosed = closed;
        closeFolder();
        return false;
    }
    m_written = 0;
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
    m_written += done;
    return done;
}

bool SaveFile::commit()
{
    if (m_file < 0)
        return false;
    bool ok = !m_writeFailed;
    if (ok && m_replacing && !m_copyName.isEmpty())
        ok = takeOver();
    // A failed sync or close may be the first to report a full disk.
    ok = ok && syncToDisk(m_file);
    // Written in place, the new bytes lie over the old ones: only once they
    // are on the disk is the rest of the old text cut off, so that a kill or
    // power cut leaves the old bytes or the new ones, never an empty file.
    if (ok && m_copyName.isEmpty())
        ok = ::ftruncate(m_file, m_written) == 0 && syncToDisk(m_file);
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

bool SaveFile::takeOver()
{
    // The owner first: a change of owner may clear mode bits. Where the
    // owner cannot be kept, a group of ours may be.
    if (::fchown(m_file, m_owner, m_group) != 0 &&
        ::fchown(m_file, static_cast<uid_t>(-1), m_group) != 0) {
        // The copy stays ours, as a new file would be.
    }
    // A copy made in a folder with a default access control list has one
    // of its own; the file's replaces it, and a file without one has none.
    bool hasAcl = false;
    for (const auto &[name, value] : m_attributes) {
        const bool acl = name == AclName;
        hasAcl = hasAcl || acl;
        if (::fsetxattr(m_file, name.c_str(), value.data(), value.size(), 0) == 0 || !acl)
            continue;
        // Without the list the group's bits would be its mask: those who
        // may read or write the file would change. Only a file system that
        // keeps no lists at all is no reason to stop.
        if (!unsupported(errno))
            return false;
    }
    if (!hasAcl && ::fremovexattr(m_file, AclName) != 0 && errno != ENODATA && !unsupported(errno))
        return false;
    // Last, with setuid, setgid and sticky bits: a process outside the
    // file's group cannot give it setgid, and the kernel then drops the bit
    // without an error, as it does for any file such a process makes.
    return ::fchmod(m_file, m_mode & 07777) == 0;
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
