#pragma once

class QSaveFile;
class QString;

namespace huedora {

enum class InPlace { Refuse, Allow };

// Opens the file to write its target anew through a temporary file in the
// target's folder, which commit() renames over the target.
//
// With InPlace::Allow, a folder that refuses the temporary file (the user may
// not create files there: EACCES) while the target is a file the user may
// write has the target overwritten in place instead, as a plain save would.
// That gives up what the temporary file is for: the target is emptied when it
// is opened, so a failure after that (a full disk, a file size limit, an I/O
// error) or a crash, kill or power cut before the last byte leaves it torn or
// empty, cancelWriting() cannot bring the old bytes back, and another program
// reading it meanwhile may see part of the new text. Every other folder keeps
// the atomic replace.
bool OpenSaveFile(QSaveFile &file, InPlace inPlace);

// Finishes an atomic replacement: the new file takes the old one's place
// only when every byte reached the disk. Qt 6.4's QSaveFile::commit() renames
// the file even when flushing its last buffered bytes fails (a full disk, a
// file size limit) and ignores a failed sync, so both are done and checked
// first. On failure the old file stays and the new one is discarded.
bool CommitSaveFile(QSaveFile &file);

// Removes what saves of the file at `path` that were interrupted left next to
// it: QSaveFile's temporary copies, which Qt 6 names after the file, a ".",
// and six ASCII letters. Only regular files named exactly so go; other files,
// folders and links stay.
void RemoveSaveLeftovers(const QString &path);

} // namespace huedora
