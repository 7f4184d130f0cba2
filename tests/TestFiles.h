#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// Small file fixtures, byte strings and the message of an error, for the tests.

// A byte string from a literal, embedded NUL bytes included: the literal's
// size, not its first NUL, ends it.
template<qsizetype N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// The same bytes as Latin-1 characters, one a byte.
template<qsizetype N>
QString latin1(const char (&literal)[N])
{
    return QString::fromLatin1(literal, N - 1);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot open>";
    return file.readAll();
}

inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The message of the huedora::Error an action raises; empty when none.
inline QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const huedora::Error &e) {
        return QString::fromStdString(e.message());
    }
    return {};
}
