/*
 * Tests SaveFile, which replaces a file through a hidden copy in the same folder or, if allowed
 * and no copy can be made, by writing over the file itself. The tests work on real files in
 * temporary folders and judge from outside, by the folder's entries and by the file's bytes, mode,
 * owner and attributes before and after. The order under test is open, write, commit; a copy that
 * is not committed has to vanish and leave the old file alone. Helpers ahead of the class read
 * that state and set the conditions, such as acting as the user nobody.
 */
#include "storage/SaveFile.h"
#include "tests/ClosedFolder.h"
#include "tests/EndedProcess.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace huedora;

namespace {

// Names of everything in a folder, sorted. Hidden is needed to see the copies, which start with a
// dot, and System to see FIFOs, sockets and devices. Tests compare the whole list, so a stray file
// fails them too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

// Acts as the user and group "nobody" for the life of the object, if asked
// to and run as root; root stays the saved id, to come back to.
class ActingAsNobody {
public:
    // Does nothing unless it is wanted and the process is root. m_switched then stays false and
    // the destructor has nothing to undo.
    explicit ActingAsNobody(bool wanted)
    {
        if (!wanted || ::geteuid() != 0)
            return;
        // Asked with size 0, getgroups only counts. A failure is -1, which max turns into 0; cast
        // to size_t as it is, it would ask for a huge vector.
        m_groups.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        const int count = ::getgroups(static_cast<int>(m_groups.size()), m_groups.data());
        m_groups.resize(static_cast<std::size_t>(std::max(count, 0)));
        // The order matters: dropping the effective user id takes away the right to change groups,
        // so the groups go first, then the group id, and the user id last. The third argument
        // keeps 0 as the saved id, without which restore() could not become root again.
        m_switched = ::setgroups(0, nullptr) == 0 && ::setresgid(NoGroup, NoGroup, 0) == 0 &&
            ::setresuid(Nobody, Nobody, 0) == 0;
        // A switch that failed halfway is undone at once, and the test goes on as root.
        if (!m_switched)
            restore();
    }
    ~ActingAsNobody()
    {
        if (m_switched)
            restore();
    }
    // A copy would restore the ids a second time, and at the wrong moment.
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

private:
    // Runs in the reverse order: the user id comes first, allowed because the saved id is still 0,
    // and brings back the right to set the group id and the supplementary groups.
    void restore()
    {
        // Going on as another user would break every later test.
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 ||
            ::setgroups(m_groups.size(), m_groups.data()) != 0)
            std::abort();
    }

    std::vector<gid_t> m_groups;
    bool m_switched = false;
};

// Follows links, so for a link it describes the target. On failure the mode is 0, which no
// existing file has, since the type bits are part of st_mode.
struct stat statOf(const QString &path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_mode = 0;
    return st;
}

// A whole save in one call. It stops at the first step that fails, a short write included, so the
// commit is not reached and the SaveFile is destroyed without it.
bool save(const QString &path, const QByteArray &bytes, InPlace inPlace = InPlace::Refuse)
{
    SaveFile file(path);
    return file.open(inPlace) && file.write(bytes) == bytes.size() && file.commit();
}

// An access control list as the kernel keeps it in the attribute
// "system.posix_acl_access" (or "system.posix_acl_default"): a version, then
// entries of tag, permission bits and id, sorted by tag and id.
constexpr char AclAccess[] = "system.posix_acl_access";
// Set on a folder; the kernel gives such a list to files made in that folder.
constexpr char AclDefault[] = "system.posix_acl_default";
enum AclTag : quint16 {
    UserObj = 0x01,
    User = 0x02,
    GroupObj = 0x04,
    Group = 0x08,
    Mask = 0x10,
    Other = 0x20
};
struct AclEntry {
    AclTag tag;
    quint16 perm; // 4 read, 2 write, 1 execute
    quint32 id = 0xFFFFFFFF; // for the owner, group, mask and others: none
};

// Lays out the list in little-endian order whatever the machine: 4 bytes of version, then 8 per
// entry, so five entries take 44 bytes. {User, 6, Nobody} becomes 02 00 06 00 FE FF 00 00. Nothing
// is sorted here; callers have to give the entries in the kernel's order.
QByteArray aclBytes(std::initializer_list<AclEntry> entries)
{
    QByteArray bytes;
    const auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    put(2, 4);
    for (const AclEntry &e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return bytes;
}

// An attribute's bytes; nothing when the file has none of that name.
std::optional<QByteArray> attribute(const QString &path, const char *name)
{
    const QByteArray native = QFile::encodeName(path);
    // 64 KiB is the most Linux lets an attribute hold, so one read is enough. Each error gives
    // nullopt, not just a missing name.
    QByteArray value(65536, Qt::Uninitialized);
    const ssize_t size = ::getxattr(native.constData(), name, value.data(), 65536);
    if (size < 0)
        return std::nullopt;
    value.truncate(size);
    return value;
}

// Flag 0 makes the attribute or replaces it. After a false, callers look at errno to tell a file
// system without such attributes, which skips the test, from a real failure.
bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(),
               static_cast<std::size_t>(value.size()), 0) == 0;
}

// Makes a FIFO, a socket or (root only) a character device like /dev/null.
bool makeNode(const QString &path, const QString &kind)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == "fifo")
        return ::mkfifo(native.constData(), 0666) == 0;
    if (kind == "device")
        return ::mknod(native.constData(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The path has to be shorter than sun_path, so that a zero byte of the cleared address still
    // ends it.
    if (fd < 0 || static_cast<std::size_t>(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    // Binding is what makes the socket's entry in the folder. The entry stays when the descriptor
    // is closed, and no one needs to listen on it.
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

private slots:
    // The copy is hidden, named after the file and this process, and stays
    // while the save runs; the file changes only at the commit.
    void theCopyIsOurs()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("Huedora.ini");
        QVERIFY(putFile(path, "old"));
        SaveFile file(path);
        QVERIFY(file.open(InPlace::Refuse));
        QCOMPARE(file.write("new"), 3);
        const QStringList during = entries(dir.path());
        // The old file and the copy. The copy is first in the sorted list because a dot comes
        // before letters.
        QCOMPARE(during.size(), 2);
        const QRegularExpression form(
            QStringLiteral("^\\.Huedora\\.ini\\.huedora-save-%1-[0-9a-z]{8}$").arg(::getpid()));
        QVERIFY2(form.match(during.first()).hasMatch(), qPrintable(during.first()));
        // A clean-up in the middle of a save must spare the copy: the pid in its name belongs to
        // this process, which is still running.
        RemoveSaveLeftovers(dir.path());
        QCOMPARE(entries(dir.path()), during);
        QCOMPARE(fileBytes(path), QByteArray("old"));

        QVERIFY(file.commit());
        QCOMPARE(entries(dir.path()), QStringList {"Huedora.ini"});
        QCOMPARE(fileBytes(path), QByteArray("new"));
    }

    void anUnfinishedSaveLeavesNothing_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << true;
        QTest::newRow("dropped") << false;
    }
    void anUnfinishedSaveLeavesNothing()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("colors.clr");
        QVERIFY(putFile(path, "old"));
        {
            // The block ends the SaveFile's life before the checks, so the "dropped" row tests the
            // destructor alone.
            SaveFile file(path);
            // Allow only permits writing in place. In a folder where files can be made the copy is
            // still used; otherwise the old bytes would be overwritten by now, and dropping the
            // object could not bring them back.
            QVERIFY(file.open(InPlace::Allow));
            QCOMPARE(file.write("new"), 3);
            if (cancelled)
                file.cancel();
        }
        QCOMPARE(entries(dir.path()), QStringList {"colors.clr"});
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }

    // Names in a folder, and whether a clean-up leaves them there. In a name,
    // "<gone>" stands for the pid of a process that has ended, "<self>" for
    // this test's own and "<parent>" for its parent's.
    void leftovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("kept");
        const QString ours = QStringLiteral(".Huedora.ini.huedora-save-%1-a1b2c3d4");
        QTest::newRow("ours, its process gone") << ours.arg("<gone>") << "file" << false;
        QTest::newRow("ours, empty, its process gone") << ours.arg("<gone>") << "empty" << false;
        QTest::newRow("ours for another file") << ".colors.clr.huedora-save-<gone>-zz09zz09"
                                               << "file" << false;
        // Here the file's own name holds the marker. The last marker counts, with its pid and
        // eight characters up to the end; taking the first would find the 7.
        QTest::newRow("ours for a name with dots and dashes")
            << ".my-1.clr.huedora-save-7.huedora-save-<gone>-00000000"
            << "file" << false;
        QTest::newRow("ours, this process") << ours.arg("<self>") << "file" << true;
        QTest::newRow("ours, the parent process") << ours.arg("<parent>") << "file" << true;
        // Pid 1 runs as long as the system does, though an ordinary user may not signal it. Being
        // refused must not be taken for being gone.
        QTest::newRow("ours, pid 1") << ours.arg("1") << "file" << true;
        QTest::newRow("Qt's copy") << "Huedora.ini.AbCdEf"
                                   << "file" << true;
        QTest::newRow("a backup") << "Huedora.ini.backup"
                                  << "file" << true;
        QTest::newRow("a hidden backup") << ".Huedora.ini.before"
                                         << "file" << true;
        QTest::newRow("no dot in front") << "Huedora.ini.huedora-save-<gone>-a1b2c3d4"
                                         << "file" << true;
        QTest::newRow("no name") << "..huedora-save-<gone>-a1b2c3d4"
                                 << "file" << true;
        QTest::newRow("another marker") << ".Huedora.ini.other-save-<gone>-a1b2c3d4"
                                        << "file" << true;
        QTest::newRow("seven characters") << ".Huedora.ini.huedora-save-<gone>-a1b2c3d"
                                          << "file" << true;
        QTest::newRow("nine characters") << ".Huedora.ini.huedora-save-<gone>-a1b2c3d4e"
                                         << "file" << true;
        QTest::newRow("upper-case characters") << ".Huedora.ini.huedora-save-<gone>-A1B2C3D4"
                                               << "file" << true;
        QTest::newRow("something after it") << ours.arg("<gone>") + ".bak"
                                            << "file" << true;
        QTest::newRow("no pid") << ".Huedora.ini.huedora-save--a1b2c3d4"
                                << "file" << true;
        // No process to look for has pid 0; kill(), for one, takes 0 as the caller's own group.
        // The rows below are also numbers that a save does not write, and such names are left
        // alone.
        QTest::newRow("pid 0") << ours.arg("0") << "file" << true;
        QTest::newRow("a zero before the pid") << ours.arg("0<gone>") << "file" << true;
        // One more than 2147483647, the largest 32-bit signed number. Wrapped around it would turn
        // negative.
        QTest::newRow("a pid beyond any process") << ours.arg("2147483648") << "file" << true;
        QTest::newRow("a sign") << ours.arg("-<gone>") << "file" << true;
        // From here on the name fits and its process is gone, but the entry is not a regular file,
        // so it stays.
        QTest::newRow("a folder") << ours.arg("<gone>") << "folder" << true;
        QTest::newRow("a link") << ours.arg("<gone>") << "link" << true;
        QTest::newRow("a FIFO") << ours.arg("<gone>") << "fifo" << true;
    }
    void leftovers()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        const pid_t gone = EndedPid();
        QVERIFY(gone > 0);
        // A pid is known only at run time, so the table holds marks. QFETCH made a local copy of
        // the name, which may be changed here.
        name.replace("<gone>", QString::number(gone))
            .replace("<self>", QString::number(::getpid()))
            .replace("<parent>", QString::number(::getppid()));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(putFile(dir.filePath("Huedora.ini"), "mine"));
        QVERIFY(putFile(dir.filePath("target"), "target"));
        const QString path = dir.filePath(name);
        if (kind == "file")
            QVERIFY(putFile(path, "[Colors]\nBGCOLOR=2\n"));
        else if (kind == "empty")
            QVERIFY(putFile(path, QByteArray()));
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir(name));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(dir.filePath("target"), path));

        RemoveSaveLeftovers(dir.path());
        QStringList expected {"Huedora.ini", "target"};
        if (kept)
            expected << name;
        // The name's place varies: one with a dot in front sorts before "Huedora.ini", one such as
        // "Huedora.ini.backup" after it.
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
        QCOMPARE(fileBytes(dir.filePath("Huedora.ini")), QByteArray("mine"));
        QCOMPARE(fileBytes(dir.filePath("target")), QByteArray("target"));
    }

    // A name as long as a folder takes still has a copy, its name cut to
    // fit, never inside a character.
    void longNames_data()
    {
        // A name may take 255 bytes, not characters. In UTF-8 the rows take 255, 2 * 127 = 254 and
        // 4 * 63 = 252, so none leaves room for what a copy's name adds.
        QTest::addColumn<QString>("name");
        QTest::newRow("255 letters") << QString(255, u'a');
        QTest::newRow("127 two-byte characters") << QString(127, QChar(0xE9));
        // The copy adds a dot, the marker of 14 bytes, the pid, a dash and eight characters. With
        // a pid of five digits that is 29, leaving 226 bytes; as 226 is no multiple of 4, a cut by
        // bytes alone would split a character.
        QTest::newRow("63 four-byte characters") << QString::fromUtf8("\U0001F600").repeated(63);
    }
    void longNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        QVERIFY(putFile(path, "old"));
        SaveFile file(path);
        QVERIFY(file.open(InPlace::Refuse));
        const QStringList during = entries(dir.path());
        QCOMPARE(during.size(), 2);
        const QString copy = during.at(during.at(0) == name ? 1 : 0);
        QVERIFY(QFile::encodeName(copy).size() <= NAME_MAX);
        // A character cut in two would be decoded with this replacement character when the folder
        // is listed.
        QVERIFY(!copy.contains(QChar::ReplacementCharacter));
        // left() counts UTF-16 units. A four-byte character takes two of them, so 100 units are 50
        // whole characters, or 200 bytes, short of where the cut has to come.
        QVERIFY(copy.startsWith('.' + name.left(100)));
        QCOMPARE(file.write("new"), 3);
        QVERIFY(file.commit());
        QCOMPARE(entries(dir.path()), QStringList {name});
        QCOMPARE(fileBytes(path), QByteArray("new"));
    }

    // The new file keeps the old one's mode, and its owner where the process
    // may give it; a file the mode bits do not let this process write is
    // refused, though the process could replace it. "me" is the user the
    // test runs as; rows acting as "nobody" need root.
    void modeAndOwner_data()
    {
        QTest::addColumn<QString>("owner"); // of the file before: me, nobody or none
        QTest::addColumn<bool>("asNobody"); // whether the save runs as nobody
        QTest::addColumn<int>("mode"); // of the file before; the umask where there is none
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("modeAfter");
        QTest::addColumn<QString>("ownerAfter");
        QTest::newRow("0644") << "me" << false << 0644 << true << 0644 << "me";
        QTest::newRow("0600") << "me" << false << 0600 << true << 0600 << "me";
        QTest::newRow("0640") << "me" << false << 0640 << true << 0640 << "me";
        QTest::newRow("0604") << "me" << false << 0604 << true << 0604 << "me";
        QTest::newRow("0755") << "me" << false << 0755 << true << 0755 << "me";
        // Holds for root too, whom the kernel would let write: the mode bits decide, not what the
        // process could do.
        QTest::newRow("read-only 0444") << "me" << false << 0444 << false << 0444 << "me";
        QTest::newRow("read-only 0400") << "me" << false << 0400 << false << 0400 << "me";
        // With no old file the mode comes from the umask: 0666 without the bits of 022 is 0644,
        // and without those of 077 it is 0600.
        QTest::newRow("new file, umask 022") << "none" << false << 022 << true << 0644 << "me";
        QTest::newRow("new file, umask 077") << "none" << false << 077 << true << 0600 << "me";
        QTest::newRow("another's file, by root")
            << "nobody" << false << 0644 << true << 0644 << "nobody";
        QTest::newRow("another's read-only file, by root")
            << "nobody" << false << 0444 << false << 0444 << "nobody";
        // The owner's bits alone count for the owner. Here they are 4, read only, and the 6 of the
        // group does not help.
        QTest::newRow("as owner, read-only though the group may write")
            << "nobody" << true << 0464 << false << 0464 << "nobody";
        QTest::newRow("as owner, 0600") << "nobody" << true << 0600 << true << 0600 << "nobody";
        // The file is root's and others have 6, so nobody may write it. Only root can give files
        // away, so the new file belongs to nobody; the mode still stays.
        QTest::newRow("as others, who may write: the owner cannot be kept")
            << "me" << true << 0646 << true << 0646 << "nobody";
        // The process has dropped root's groups, so the 4 of others applies to it and not the 6 of
        // the group.
        QTest::newRow("as others, who may not write though the group may")
            << "me" << true << 0664 << false << 0664 << "me";
    }
    void modeAndOwner()
    {
        QFETCH(QString, owner);
        QFETCH(bool, asNobody);
        QFETCH(int, mode);
        QFETCH(bool, saved);
        QFETCH(int, modeAfter);
        QFETCH(QString, ownerAfter);
        const uid_t me = ::geteuid();
        if ((asNobody || owner == "nobody") && me != 0)
            QSKIP("Acting as another user needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QTemporaryDir makes a folder for its owner alone. Without these bits nobody could not
        // reach the folder inside.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // With the folder its own, nobody may make and rename files there. A refusal then comes
        // from the file's mode and not from the folder.
        if (asNobody)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, NoGroup), 0);
        const QString path = folder + "/Huedora.ini";
        const QByteArray native = QFile::encodeName(path);
        if (owner != "none") {
            QVERIFY(putFile(path, "old"));
            QCOMPARE(::chmod(native.constData(), static_cast<mode_t>(mode)), 0);
            if (owner == "nobody")
                QCOMPARE(::chown(native.constData(), Nobody, NoGroup), 0);
        }
        const struct stat before = statOf(path);

        bool done = false;
        {
            // The umask belongs to the whole process, so it is put back before the checks, which
            // leave the function when they fail. For rows with an old file it is 022, and a mode
            // such as 0646 must come through in spite of it.
            const mode_t oldMask = ::umask(owner == "none" ? static_cast<mode_t>(mode) : 022);
            const ActingAsNobody as(asNobody);
            done = save(path, "new");
            ::umask(oldMask);
        }
        QCOMPARE(done, saved);
        QCOMPARE(fileBytes(path), QByteArray(saved ? "new" : "old"));
        const struct stat after = statOf(path);
        // Keeps the permission, setuid, setgid and sticky bits and leaves out the file's type.
        QCOMPARE(static_cast<int>(after.st_mode & 07777), modeAfter);
        QCOMPARE(after.st_uid, ownerAfter == "nobody" ? Nobody : me);
        if (ownerAfter == "nobody")
            QCOMPARE(after.st_gid, NoGroup);
        else if (owner != "none")
            QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(entries(folder), QStringList {"Huedora.ini"});
    }

    // A save through a link replaces the file it names; the link stays. The
    // copies of saves through it are cleaned up where they are made.
    void linksStay()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString real = dir.filePath("real/Huedora.ini");
        const QString link = dir.filePath("Huedora.ini");
        QVERIFY(putFile(real, "old"));
        // A relative target counts from the link's own folder, not from the current one.
        QVERIFY(QFile::link("real/Huedora.ini", link));
        QVERIFY(save(link, "new"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(real), QByteArray("new"));
        QCOMPARE(entries(dir.filePath("real")), QStringList {"Huedora.ini"});
        QCOMPARE(entries(dir.path()), (QStringList {"Huedora.ini", "real"}));

        const pid_t gone = EndedPid();
        QVERIFY(gone > 0);
        const QString copy = QStringLiteral(".Huedora.ini.huedora-save-%1-00000000").arg(gone);
        QVERIFY(putFile(dir.filePath("real/" + copy), "left"));
        // One leftover lies beside the real file and one beside the link. A clean-up given the
        // link's path has to clear both folders.
        QVERIFY(putFile(dir.filePath(copy), "left"));
        RemoveSaveLeftoversBeside(link);
        QCOMPARE(entries(dir.filePath("real")), QStringList {"Huedora.ini"});
        QCOMPARE(entries(dir.path()), (QStringList {"Huedora.ini", "real"}));
    }

    // The new file keeps what the old one had besides its bytes: its mode
    // bits, setuid, setgid and sticky included, its access control list and
    // its user attributes, through a copy and written in place alike. A
    // list's grant counts as the right to write. Rows acting as "nobody"
    // (and those in place, as root) need root.
    void attributesKept_data()
    {
        QTest::addColumn<int>("mode"); // before the list, which sets the group's bits
        QTest::addColumn<QByteArray>("acl"); // empty for none
        QTest::addColumn<QByteArray>("note"); // "user.note"; empty for none
        QTest::addColumn<QString>("how"); // copy, as nobody, in place, default list
        const QByteArray nobodyWrites =
            aclBytes({{UserObj, 6}, {User, 6, Nobody}, {GroupObj, 4}, {Mask, 6}, {Other, 0}});
        const QByteArray groupWrites =
            aclBytes({{UserObj, 6}, {GroupObj, 0}, {Group, 6, NoGroup}, {Mask, 6}, {Other, 0}});
        // The mask caps named users and groups: 7 under a mask of 4 leaves nobody just reading.
        // The stored 7 has to survive, not the 4 that is in effect.
        const QByteArray maskDenies =
            aclBytes({{UserObj, 6}, {User, 7, Nobody}, {GroupObj, 6}, {Mask, 4}, {Other, 4}});
        QTest::newRow("a list granting another user")
            << 0640 << nobodyWrites << QByteArray() << "copy";
        QTest::newRow("a list granting another group")
            << 0600 << groupWrites << QByteArray() << "copy";
        QTest::newRow("a list whose mask takes writing away")
            << 0644 << maskDenies << QByteArray() << "copy";
        QTest::newRow("a user attribute") << 0644 << QByteArray() << QByteArray("blue") << "copy";
        QTest::newRow("a list and two user attributes")
            << 0640 << nobodyWrites << QByteArray(3000, 'x') << "copy";
        QTest::newRow("setgid") << 02664 << QByteArray() << QByteArray() << "copy";
        QTest::newRow("setgid and sticky") << 03664 << QByteArray() << QByteArray() << "copy";
        QTest::newRow("setuid") << 04644 << QByteArray() << QByteArray() << "copy";
        QTest::newRow("setgid and a list") << 02640 << nobodyWrites << QByteArray() << "copy";
        // The mode says 0644, but the list gives nobody 6 under a mask of 6. A look at the mode
        // bits of others alone would refuse this save.
        QTest::newRow("as a user the list lets write")
            << 0644 << nobodyWrites << QByteArray("blue") << "as nobody";
        QTest::newRow("in place, a list and a user attribute")
            << 0644 << nobodyWrites << QByteArray("blue") << "in place";
        // A copy made in this folder starts with the folder's default list. That has to come off
        // again, since the old file had none.
        QTest::newRow("no list of its own in a folder with a default list")
            << 0644 << QByteArray() << QByteArray() << "default list";
    }
    void attributesKept()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, acl);
        QFETCH(QByteArray, note);
        QFETCH(QString, how);
        if (how == "as nobody" && ::geteuid() != 0)
            QSKIP("Acting as another user needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = folder + "/Huedora.ini";
        QVERIFY(putFile(path, "old"));
        // The mode goes on before the list: on a file with a list, chmod sets the mask in place of
        // the group's bits and would change the list.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)), 0);
        if (!acl.isEmpty() && !setAttribute(path, AclAccess, acl)) {
            if (errno == ENOTSUP)
                QSKIP("The file system here keeps no access control lists");
            QFAIL(qPrintable(QStringLiteral("setxattr: %1").arg(std::strerror(errno))));
        }
        if (!note.isEmpty()) {
            if (!setAttribute(path, "user.note", note) || !setAttribute(path, "user.other", "2")) {
                if (errno == ENOTSUP)
                    QSKIP("The file system here keeps no user attributes");
                QFAIL(qPrintable(QStringLiteral("setxattr: %1").arg(std::strerror(errno))));
            }
        }
        // Set after the old file was made, so that file did not inherit the list and only the copy
        // can.
        if (how == "default list") {
            const QByteArray inherited =
                aclBytes({{UserObj, 7}, {User, 7, Nobody}, {GroupObj, 5}, {Mask, 7}, {Other, 5}});
            if (!setAttribute(folder, AclDefault, inherited))
                QSKIP("The file system here keeps no access control lists");
        }
        if (how == "as nobody")
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, NoGroup), 0);
        const struct stat before = statOf(path);
        const QByteArray none = "<none>";
        const QByteArray aclBefore = attribute(path, AclAccess).value_or(none);
        // Makes sure the setup worked: the file has a list exactly when the row gives one.
        QCOMPARE(aclBefore == none, acl.isEmpty());
        const QByteArray noteBefore = attribute(path, "user.note").value_or(none);
        const QByteArray otherBefore = attribute(path, "user.other").value_or(none);

        bool done = false;
        if (how == "in place") {
            // With the folder closed to new files there is no way to make a copy, so Allow leads
            // to writing in place. The guard lasts until the end of the block, before the checks.
            ClosedFolder closed(folder);
            QVERIFY(closed.active);
            done = save(path, "new", InPlace::Allow);
        } else {
            const ActingAsNobody as(how == "as nobody");
            done = save(path, "new");
        }
        QVERIFY(done);
        QCOMPARE(fileBytes(path), QByteArray("new"));
        const struct stat after = statOf(path);
        // Tells which way was taken. Writing in place keeps the inode; a copy exists beside the
        // old file and so has another inode.
        QCOMPARE(after.st_ino == before.st_ino, how == "in place");
        QCOMPARE(static_cast<int>(after.st_mode & 07777), static_cast<int>(before.st_mode & 07777));
        QCOMPARE(attribute(path, AclAccess).value_or(none), aclBefore);
        QCOMPARE(attribute(path, "user.note").value_or(none), noteBefore);
        QCOMPARE(attribute(path, "user.other").value_or(none), otherBefore);
        QCOMPARE(entries(folder), QStringList {"Huedora.ini"});
    }

    // A device, a FIFO or a socket is not a file to replace: the save is
    // refused, says why, and leaves it as it is; so through a link, and in a
    // folder that lets no file be made.
    void onlyRegularFilesAreReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("closedFolder");
        for (const char *kind : {"fifo", "socket", "device"}) {
            QTest::addRow("%s", kind) << kind << false << false;
            QTest::addRow("%s through a link", kind) << kind << true << false;
            QTest::addRow("%s in a closed folder", kind) << kind << false << true;
        }
    }
    void onlyRegularFilesAreReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QFETCH(bool, closedFolder);
        if (kind == "device" && ::geteuid() != 0)
            QSKIP("Making a device needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
        const QString folder = dir.filePath("f");
        QVERIFY(QDir(dir.path()).mkdir("f"));
        const QString node = folder + "/n.clr";
        QVERIFY(makeNode(node, kind));
        const QString path = throughLink ? dir.filePath("link.clr") : node;
        if (throughLink)
            QVERIFY(QFile::link(node, path));
        const struct stat before = statOf(node);

        // Both start at the value that fails the checks below, so they pass only if the block has
        // set them.
        bool opened = true;
        bool notAFile = false;
        {
            // Optional, so that the folder is closed just for some rows. Declared ahead of the
            // SaveFile, it is destroyed after it.
            std::optional<ClosedFolder> closed;
            if (closedFolder) {
                closed.emplace(folder);
                QVERIFY(closed->active);
            }
            SaveFile file(path);
            // Allow rules out that the save is refused merely for lack of permission to write in
            // place. A plain open of a FIFO for writing waits for a reader, so a save that tried
            // this first would hang here.
            opened = file.open(InPlace::Allow);
            notAFile = file.notAFile();
        }
        QVERIFY(!opened);
        QVERIFY(notAFile);
        const struct stat after = statOf(node);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        // The device number, the pair 1 and 3 for the device made here.
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(entries(folder), QStringList {"n.clr"});
        if (throughLink)
            QVERIFY(QFileInfo(path).isSymLink());
    }

    // Written in place, the file is never emptied: the new bytes go over the
    // old ones, and only the commit cuts it to their length.
    void inPlaceNeverEmpties_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("shorter") << QByteArray("[Colors]\nBGCOLOR=1\n; a comment\n")
                                 << QByteArray("abc");
        QTest::newRow("longer") << QByteArray("abc") << QByteArray("[Colors]\nBGCOLOR=1\n");
        QTest::newRow("as long") << QByteArray("abcdef") << QByteArray("uvwxyz");
        QTest::newRow("nothing") << QByteArray("abcdef") << QByteArray();
    }
    void inPlaceNeverEmpties()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ReadOther));
        const QString folder = dir.filePath("closed");
        QVERIFY(QDir(dir.path()).mkdir("closed"));
        const QString path = folder + "/Huedora.ini";
        QVERIFY(putFile(path, before));
        // Qt's permissions use one hex digit each for owner, current user, group and others, so
        // this is mode 0666: whoever runs the save may write the file.
        QVERIFY(QFile::setPermissions(path, QFile::Permissions(0x6666)));

        ClosedFolder closed(folder);
        QVERIFY(closed.active);
        SaveFile file(path);
        QVERIFY(file.open(InPlace::Allow));
        // Opening must not cut the file; a crash right after it would lose the old content.
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(file.write(text), text.size());
        // Before the commit the file holds the new bytes followed by what is left of the old ones:
        // "abc" over "[Colors]" reads "abclors]". If the new text is longer, mid() starts past the
        // end and adds nothing. The bytes are visible at once, so write() holds none back.
        QCOMPARE(fileBytes(path), text + before.mid(text.size()));
        QVERIFY(file.commit());
        QCOMPARE(fileBytes(path), text);
        QCOMPARE(entries(folder), QStringList {"Huedora.ini"});
    }

    void aFolderIsNoFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("colors.clr"));
        // Allow opens both ways, and both have to fail: the folder is neither replaced nor written
        // to, and no copy stays beside it.
        QVERIFY(!save(dir.filePath("colors.clr"), "new", InPlace::Allow));
        QVERIFY(QFileInfo(dir.filePath("colors.clr")).isDir());
        QCOMPARE(entries(dir.path()), QStringList {"colors.clr"});
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
