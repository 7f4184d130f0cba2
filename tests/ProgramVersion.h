#pragma once

#include "HuedoraVersion.h"

#include <QCoreApplication>
#include <QString>

// The application's version as the entry sets it, for tests that build the
// program's windows: they show it. Tests compare with HUEDORA_VERSION, the
// project's own, so a window that showed nothing would not pass.
inline void setProgramVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(HUEDORA_VERSION));
}
