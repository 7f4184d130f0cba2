#pragma once

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// Closes a folder for the life of the object: no file can be made or removed
// in it, while the files it holds stay as writable as their own modes say.
// Root passes every permission check, so a test run as root also acts as the
// user and group "nobody" meanwhile (root stays the saved id, to come back
// to). The folder and its parents must let others in, and files meant to be
// written must let others write.
class ClosedFolder {
public:
    static constexpr uid_t Nobody = 65534;

    explicit ClosedFolder(const QString &folder) : path(QFile::encodeName(folder))
    {
        closed = ::chmod(path.constData(), 0555) == 0;
        if (closed && ::geteuid() == 0) {
            groups.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
            const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
            groups.resize(static_cast<std::size_t>(std::max(count, 0)));
            switched = ::setgroups(0, nullptr) == 0 && ::setresgid(Nobody, Nobody, 0) == 0 &&
                ::setresuid(Nobody, Nobody, 0) == 0;
            if (!switched)
                restore();
        }
        active = closed && (switched || ::geteuid() != 0);
    }
    ~ClosedFolder()
    {
        if (switched)
            restore();
        if (closed)
            ::chmod(path.constData(), 0755);
    }
    ClosedFolder(const ClosedFolder &) = delete;
    ClosedFolder &operator=(const ClosedFolder &) = delete;

    // False when the folder could not be closed to this process.
    bool active = false;

private:
    void restore()
    {
        // Going on as another user would break every later test.
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0 ||
            ::setgroups(groups.size(), groups.data()) != 0)
            std::abort();
    }

    QByteArray path;
    std::vector<gid_t> groups;
    bool closed = false;
    bool switched = false;
};
