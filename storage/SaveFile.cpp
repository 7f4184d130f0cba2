#include "SaveFile.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace huedora {

namespace {

bool syncToDisk(QSaveFile &file)
{
#ifdef Q_OS_UNIX
    // EINVAL: a file system without sync; nothing more can be done there.
    return ::fsync(file.handle()) == 0 || errno == EINVAL;
#else
    Q_UNUSED(file);
    return true;
#endif
}

} // namespace

bool CommitSaveFile(QSaveFile &file)
{
    if (!file.flush() || !syncToDisk(file)) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    return file.commit();
}

} // namespace huedora
