#pragma once

class QSaveFile;

namespace huedora {

// Finishes an atomic replacement: the new file takes the old one's place
// only when every byte reached the disk. Qt 6.4's QSaveFile::commit() renames
// the file even when flushing its last buffered bytes fails (a full disk, a
// file size limit) and ignores a failed sync, so both are done and checked
// first. On failure the old file stays and the new one is discarded.
bool CommitSaveFile(QSaveFile &file);

} // namespace huedora
