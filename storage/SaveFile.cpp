#include "storage/SaveFile.h"

#include "core/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

constexpr int LeftoverLetters = 6;

} // namespace

bool OpenSaveFile(QSaveFile &file, InPlace inPlace)
{
    // Qt falls back only where creating the temporary file failed with
    // EACCES, and then only if the target itself opens for writing.
    file.setDirectWriteFallback(inPlace == InPlace::Allow);
    return file.open(QIODevice::WriteOnly);
}

bool CommitSaveFile(QSaveFile &file)
{
    if (!file.flush() || !syncToDisk(file)) {
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return false;
    }
    return file.commit();
}

void RemoveSaveLeftovers(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + u'.';
    const QDir folder = target.absoluteDir();
    // No name filter: the file's name may hold wildcard characters.
    const QFileInfoList candidates =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        const QString name = candidate.fileName();
        if (name.size() != prefix.size() + LeftoverLetters || !name.startsWith(prefix))
            continue;
        bool letters = true;
        for (qsizetype i = prefix.size(); i < name.size(); ++i)
            letters = letters && IsAsciiLetter(name.at(i).unicode());
        // Nothing to report if it cannot go: the next start tries again.
        if (letters && candidate.isFile() && !candidate.isSymLink())
            QFile::remove(candidate.filePath());
    }
}

} // namespace huedora
