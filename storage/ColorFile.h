#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace huedora {

// Custom colour files: plain 8-bit text, one list line per text line.
//
// Bytes map to characters as Latin-1, so every byte is one character and
// comes back as the same byte. A NUL byte is an ordinary character: it stays
// in its line and is written back as a NUL, so loading and saving a file
// gives back its lines byte for byte.

// Longest line the reader accepts, in bytes before its line end.
inline constexpr qsizetype MaxColorLineBytes = 4096;

// Most lines a file may hold, read or written. A real file holds a few dozen;
// the limit keeps a huge file of short lines from exhausting memory. It leaves
// room for the sixteen slot lines the colour dialog may add to a list read
// from a file of 65,536 lines, and the writer keeps to it too, so that every
// file the program writes opens again.
inline constexpr qsizetype MaxColorLines = 65536 + 16;

// The lines of a custom colour file read from the device's current position.
// A line ends at CR (an LF right after it belongs to the same line end), at
// LF, or where the text ends; a Ctrl-Z byte ends the text. Characters past the
// 255th of a line are dropped. A read returning no bytes ends the text.
// Throws huedora::Error "Line too long", "Too many lines" or
// "Stream read error"; the result exists only on success.
QStringList ParseColorLines(QIODevice &in);

// The bytes of a custom colour file holding these lines: each line followed by
// CR LF, the last included. A character above U+00FF cannot come from a file
// and has no byte of its own: it is written as "?".
QByteArray FormatColorLines(const QStringList &lines);

// Reading or writing a file also removes from its folder the copies that
// interrupted saves of this program left there (see
// RemoveSaveLeftoversBeside).

// Reads the file at path; throws huedora::Error "Cannot open file <path>" when
// it cannot be opened or is no regular file (a folder, a device, a FIFO or a
// socket, also through a link), or an error of ParseColorLines.
QStringList ReadColorFile(const QString &path);

// Replaces the file at path with these lines, atomically: on any failure the
// file that was there stays as it was and no partial file is left. The file
// keeps its mode, access control list and user attributes and, where it may,
// its owner (see SaveFile); a file that is read-only to this process is
// refused. Where the folder lets no new file be made but the file itself may
// be written, the file is written over in place instead (see SaveFile for
// what that path promises). Throws huedora::Error "Too many lines" for more
// than MaxColorLines lines, before anything is written, "Unable to write to
// <path>" when the path names a device, a FIFO or a socket (also through a
// link), which is left as it is, "Cannot create file <path>" or "Stream
// write error".
void WriteColorFile(const QString &path, const QStringList &lines);

} // namespace huedora
